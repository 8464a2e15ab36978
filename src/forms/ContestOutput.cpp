/*
 * Turns a judged contest into a folder of result files while the entries are still being handed
 * out. Begin keeps the rows and file stems, checks the planned names against the logs and writes
 * the table; Take writes one entry's report and page; Finish writes the index from the kept rows.
 * Stems_ and Rows_ are filled in Begin, so the other two depend on it having run.
 */
#include "forms/ContestOutput.h"

#include <sys/stat.h>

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
#include "forms/ContestNames.h"

namespace qadrix::forms {

namespace {

// Makes a folder that the run names inside the output folder. One that is a
// symbolic link is refused: the files written into it would land wherever
// the link points, perhaps outside the output folder.
void MakeOwnFolder(const std::string& Folder) {
  // lstat looks at the link itself, where stat would follow it; MakeFolder alone would accept a
  // link to a folder. When nothing has the name yet, lstat fails and the folder is simply made.
  struct stat Status {};
  if (::lstat(Folder.c_str(), &Status) == 0 && S_ISLNK(Status.st_mode))
    throw jobs::TContestError(Folder +
                              ": is a symbolic link; the result files are written into a folder of their own, "
                              "never through a link");
  MakeFolder(Folder);
}

std::string InFolder(const std::string& Folder, const std::string& Name) {
  // "out" and "out/" both give "out/index.html". An empty Folder gives the bare name, since adding
  // a slash would point to the root.
  return Folder.empty() || Folder.back() == '/' ? Folder + Name : Folder + "/" + Name;
}

}  // namespace

// The subfolders are built from the member Folder_, because the parameter has been moved from by
// then. This relies on Folder_ being declared before them.
TContestOutputWriter::TContestOutputWriter(std::string Folder, TContestOutputOptions Options)
    : Folder_(std::move(Folder)),
      UbnFolder_(InFolder(Folder_, "ubn")),
      PageFolder_(InFolder(Folder_, "entries")),
      Options_(std::move(Options)) {}

// Compares file identities instead of path texts. A name for which FileIdentity returns nothing
// passes.
void TContestOutputWriter::RefuseInput(const std::string& File) const {
  const std::optional<TFileIdentity> Identity = FileIdentity(File);
  if (Identity && Inputs_.count(*Identity) > 0)
    throw jobs::TContestError(File + ": is a log of the contest; a result file is never written over its input");
}

void TContestOutputWriter::Begin(const jobs::TContestResult& Ranked) {
  Rows_ = Ranked;
  for (jobs::TContestEntry& Row : Rows_.Entries) Row = jobs::EntryRow(Row);
  // One stem per entry, in the order of Ranked.Entries: Take looks its stem up by the same index.
  Stems_ = EntryFileStems(Ranked.Entries);
  for (const std::string& File : Ranked.Files)
    if (const std::optional<TFileIdentity> Identity = FileIdentity(File)) Inputs_.insert(*Identity);
  // All names are checked before the first folder is made, so a refusal leaves the output folder
  // untouched.
  if (!Inputs_.empty()) {
    for (const char* Name : {"results.csv", "index.html"}) RefuseInput(InFolder(Folder_, Name));
    for (const std::string& Stem : Stems_) {
      RefuseInput(InFolder(UbnFolder_, Stem + ".txt"));
      RefuseInput(InFolder(PageFolder_, Stem + ".html"));
    }
  }
  MakeFolder(Folder_);
  for (const std::string& Made : {UbnFolder_, PageFolder_}) MakeOwnFolder(Made);
  ReplaceNameWhole(InFolder(Folder_, "results.csv"), ResultsCsv(Rows_));
}

void TContestOutputWriter::Take(std::size_t Index, jobs::TContestEntry& Entry) {
  ReplaceNameWhole(InFolder(UbnFolder_, Stems_[Index] + ".txt"), UbnReport(Entry, ShownContestName(Rows_)));
  const std::optional<map::TMapPlot> Plot = EntryPlot(Entry, ShownContestName(Rows_));
  std::optional<TEntryMap> Map;
  // An entry without a plot still gets its page, with Map left empty.
  if (Plot) Map = TEntryMap{map::DrawMapSvg(*Plot, Options_.GshhgFolder), Plot->Groups};
  ReplaceNameWhole(InFolder(PageFolder_, Stems_[Index] + ".html"),
                   EntryPage(Entry, ShownContestName(Rows_), Stems_[Index], Map));
  // Index + 1 is the number done only when the entries come in order.
  if (Options_.Progress) Options_.Progress(Index + 1, Rows_.Entries.size());
}

void TContestOutputWriter::Finish() {
  ReplaceNameWhole(InFolder(Folder_, "index.html"), ResultsPage(Rows_, Stems_));
}

void WriteContestOutput(const jobs::TContestResult& Result, const std::string& Folder,
                        const TContestOutputOptions& Options) {
  TContestOutputWriter Writer(Folder, Options);
  Writer.Begin(Result);
  for (std::size_t Index = 0; Index < Result.Entries.size(); ++Index) {
    // Take wants an entry it may change and Result is const, so one entry at a time is copied.
    jobs::TContestEntry Entry = Result.Entries[Index];
    Writer.Take(Index, Entry);
  }
  Writer.Finish();
}

}  // namespace qadrix::forms
