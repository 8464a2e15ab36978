// The folder of a judged contest's results (-o DIR):
//   DIR/results.csv           the results table (ResultsCsv.h)
//   DIR/style.css             the style sheet the pages share (HtmlPage.h)
//   DIR/ubn/STEM.txt          each entry's UBN report (UbnReport.h)
//   DIR/entries/STEM.html     each entry's page with its map (EntryPage.h)
//   DIR/index.html            the results page linking them (ResultsPage.h)
// STEM is the entry's CALL_BAND (EntryFileNames.h), so no text of a log can
// name a path outside DIR. Each file is written whole or not at all; files
// of an earlier run that this one does not write are left as they are. No
// file is written over one of the contest's logs. A symbolic link found in
// DIR, DIR/ubn or DIR/entries under a name the run writes is replaced by the
// file, never written through; DIR/ubn or DIR/entries being a link is
// refused. DIR itself, named by the user, may be a link to a folder.
#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "forms/EntryFacts.h"
#include "jobs/ContestJob.h"
#include "logs/LogFiles.h"
#include "map/GshhgLines.h"

namespace qadrix::forms {

struct TContestOutputOptions {
  std::string GshhgFolder = map::GshhgFolder;  // the coasts of the maps
  // Told after each entry's page, in the order of the entries, with the number done and the number of
  // entries, for progress shown on a terminal; may be empty.
  std::function<void(std::size_t Done, std::size_t Total)> Progress;
};

// Writes the files as the entries are handed out: results.csv first, each
// entry's UBN report and page on the worker that told it (the maps drawn on
// every processor), index.html at the end from the rows kept, so that no
// more than the entries in the workers' hands are held with their QSOs.
class TContestOutputWriter : public jobs::TContestSink {
 public:
  TContestOutputWriter(std::string Folder, TContestOutputOptions Options);
  // Makes the folders, names the files and writes results.csv and style.css. Throws
  // TContestError naming a file to be written that is one of Ranked.Files,
  // before any is written, or DIR/ubn or DIR/entries when it is a link.
  void Begin(const jobs::TContestResult& Ranked) override;
  // Writes the entry's UBN report and page, its map drawn; safe on several
  // threads at once.
  void Work(std::size_t Index, const jobs::TContestEntry& Entry) override;
  // Counts the entry's verdicts for index.html and tells the progress.
  void Take(std::size_t Index, jobs::TContestEntry& Entry) override;
  // Writes index.html.
  void Finish();

 private:
  // Throws TContestError when File is one of the contest's logs.
  void RefuseInput(const std::string& File) const;

  std::string Folder_;
  std::string UbnFolder_;
  std::string PageFolder_;
  TContestOutputOptions Options_;
  std::set<TFileIdentity> Inputs_;
  std::vector<std::string> Stems_;
  jobs::TContestResult Rows_;  // the entries as rows of the results (jobs::EntryRow)
  TVerdictCounts Verdicts_{};  // of the entries taken so far
};

// Writes every file into Folder, made (with its subfolders) where missing,
// index.html last, so that it links only pages that are there. Throws
// TInOutError naming the folder or file that could not be made or written,
// map::TGshhgError when the coasts cannot be read, TContestError when a file
// would be one of Result.Files.
void WriteContestOutput(const jobs::TContestResult& Result, const std::string& Folder,
                        const TContestOutputOptions& Options);

}  // namespace qadrix::forms
