#include "reports/ContestOutput.h"

#include <sys/stat.h>

#include <cerrno>

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "map/MapDrawing.h"
#include "reports/EntryFileNames.h"
#include "reports/EntryPage.h"
#include "reports/EntryPlot.h"
#include "reports/ResultsCsv.h"
#include "reports/ResultsPage.h"
#include "reports/UbnReport.h"

namespace qadrix::reports {

namespace {

// Makes Folder unless it is a folder already (or a link to one).
void MakeFolder(const std::string& Folder) {
  if (::mkdir(Folder.c_str(), 0777) == 0) return;
  const int Error = errno;
  struct stat Status {};
  if (Error == EEXIST && ::stat(Folder.c_str(), &Status) == 0 && S_ISDIR(Status.st_mode)) return;
  throw TInOutError("create the folder", Folder, Error == EEXIST ? ENOTDIR : Error);
}

std::string InFolder(const std::string& Folder, const std::string& Name) {
  return Folder.empty() || Folder.back() == '/' ? Folder + Name : Folder + "/" + Name;
}

}  // namespace

void WriteContestOutput(const jobs::TContestResult& Result, const std::string& Folder,
                        const TContestOutputOptions& Options) {
  const std::string UbnFolder = InFolder(Folder, "ubn");
  const std::string PageFolder = InFolder(Folder, "entries");
  for (const std::string& Made : {Folder, UbnFolder, PageFolder}) MakeFolder(Made);
  const std::vector<std::string> Stems = EntryFileStems(Result.Entries);
  ReplaceFileWhole(InFolder(Folder, "results.csv"), ResultsCsv(Result));
  for (std::size_t Index = 0; Index < Result.Entries.size(); ++Index) {
    const jobs::TContestEntry& Entry = Result.Entries[Index];
    ReplaceFileWhole(InFolder(UbnFolder, Stems[Index] + ".txt"), UbnReport(Entry, Result.ContestName));
    const std::optional<map::TMapPlot> Plot = EntryPlot(Entry, Result.ContestName);
    std::optional<TEntryMap> Map;
    if (Plot) Map = TEntryMap{map::DrawMapSvg(*Plot, Options.GshhgFolder), Plot->Groups};
    ReplaceFileWhole(InFolder(PageFolder, Stems[Index] + ".html"),
                     EntryPage(Entry, Result.ContestName, Stems[Index], Map));
    if (Options.Progress) Options.Progress(Index + 1, Result.Entries.size());
  }
  ReplaceFileWhole(InFolder(Folder, "index.html"), ResultsPage(Result, Stems));
}

}  // namespace qadrix::reports
