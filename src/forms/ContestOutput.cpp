#include "forms/ContestOutput.h"

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/Folders.h"
#include "map/MapDrawing.h"
#include "forms/EntryFileNames.h"
#include "forms/EntryPage.h"
#include "forms/EntryPlot.h"
#include "forms/ResultsCsv.h"
#include "forms/ResultsPage.h"
#include "forms/UbnReport.h"

namespace qadrix::forms {

namespace {

std::string InFolder(const std::string& Folder, const std::string& Name) {
  return Folder.empty() || Folder.back() == '/' ? Folder + Name : Folder + "/" + Name;
}

}  // namespace

TContestOutputWriter::TContestOutputWriter(std::string Folder, TContestOutputOptions Options)
    : Folder_(std::move(Folder)),
      UbnFolder_(InFolder(Folder_, "ubn")),
      PageFolder_(InFolder(Folder_, "entries")),
      Options_(std::move(Options)) {}

void TContestOutputWriter::RefuseInput(const std::string& File) const {
  const std::optional<TFileIdentity> Identity = FileIdentity(File);
  if (Identity && Inputs_.count(*Identity) > 0)
    throw jobs::TContestError(File + ": is a log of the contest; a result file is never written over its input");
}

void TContestOutputWriter::Begin(const jobs::TContestResult& Ranked) {
  Rows_ = Ranked;
  for (jobs::TContestEntry& Row : Rows_.Entries) Row = jobs::EntryRow(Row);
  Stems_ = EntryFileStems(Ranked.Entries);
  for (const std::string& File : Ranked.Files)
    if (const std::optional<TFileIdentity> Identity = FileIdentity(File)) Inputs_.insert(*Identity);
  if (!Inputs_.empty()) {
    for (const char* Name : {"results.csv", "index.html"}) RefuseInput(InFolder(Folder_, Name));
    for (const std::string& Stem : Stems_) {
      RefuseInput(InFolder(UbnFolder_, Stem + ".txt"));
      RefuseInput(InFolder(PageFolder_, Stem + ".html"));
    }
  }
  for (const std::string& Made : {Folder_, UbnFolder_, PageFolder_}) MakeFolder(Made);
  ReplaceFileWhole(InFolder(Folder_, "results.csv"), ResultsCsv(Rows_));
}

void TContestOutputWriter::Take(std::size_t Index, jobs::TContestEntry& Entry) {
  ReplaceFileWhole(InFolder(UbnFolder_, Stems_[Index] + ".txt"), UbnReport(Entry, Rows_.ContestName));
  const std::optional<map::TMapPlot> Plot = EntryPlot(Entry, Rows_.ContestName);
  std::optional<TEntryMap> Map;
  if (Plot) Map = TEntryMap{map::DrawMapSvg(*Plot, Options_.GshhgFolder), Plot->Groups};
  ReplaceFileWhole(InFolder(PageFolder_, Stems_[Index] + ".html"),
                   EntryPage(Entry, Rows_.ContestName, Stems_[Index], Map));
  if (Options_.Progress) Options_.Progress(Index + 1, Rows_.Entries.size());
}

void TContestOutputWriter::Finish() {
  ReplaceFileWhole(InFolder(Folder_, "index.html"), ResultsPage(Rows_, Stems_));
}

void WriteContestOutput(const jobs::TContestResult& Result, const std::string& Folder,
                        const TContestOutputOptions& Options) {
  TContestOutputWriter Writer(Folder, Options);
  Writer.Begin(Result);
  for (std::size_t Index = 0; Index < Result.Entries.size(); ++Index) {
    jobs::TContestEntry Entry = Result.Entries[Index];
    Writer.Take(Index, Entry);
  }
  Writer.Finish();
}

}  // namespace qadrix::forms
