#include "cli/commands/ContestCommand.h"

#include <new>
#include <optional>
#include <ostream>

#include "forms/ContestNames.h"
#include "cli/commands/ContestNotes.h"
#include "forms/ContestText.h"
#include "cli/ExitStatus.h"
#include "cli/ProgramName.h"
#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "logs/LogFiles.h"
#include "jobs/ContestJob.h"
#include "forms/ContestJson.h"
#include "map/GshhgLines.h"
#include "forms/ContestOutput.h"
#include "text/ShownBytes.h"

namespace qadrix::cli {

namespace {

// Hands each judged entry to the form asked for as it comes: the JSON is
// written at once, the text's line kept for the end, the result files of -o
// written, so that no entry is held after its turn.
class TCommandSink : public jobs::TContestSink {
 public:
  TCommandSink(const TContestCommandOptions& Options, std::ostream& Out, std::ostream& Err)
      : Options_(Options), Out_(Out), Err_(Err), Json_([&Out](const std::string& Piece) { Out << Piece; }) {}

  void Begin(const jobs::TContestResult& Ranked) override {
    TellMessages(Ranked);
    if (Options_.Json) Json_.Begin(Ranked);
    else Text_.emplace(forms::ShownContestName(Ranked));
    if (Options_.OutputFolder) {
      Writer_.emplace(*Options_.OutputFolder, OutputOptions());
      Writer_->Begin(Ranked);
    }
  }

  void Work(std::size_t Index, const jobs::TContestEntry& Entry) override {
    if (Writer_) Writer_->Work(Index, Entry);
  }

  void Take(std::size_t Index, jobs::TContestEntry& Entry) override {
    if (Options_.Json) Json_.Take(Index, Entry);
    else Text_->Add(Entry);
    if (Writer_) Writer_->Take(Index, Entry);
  }

  // The end of the JSON or the text, then the last files of -o.
  void Finish(std::size_t Entries) {
    if (Options_.Json) Json_.Finish();
    else Out_ << Text_->Text();
    Out_ << std::flush;
    if (!Writer_) return;
    Writer_->Finish();
    Err_ << ProgramName << ": " << ShownBytes(*Options_.OutputFolder) << ": results of " << Entries
         << (Entries == 1 ? " entry" : " entries")
         << " written (index.html, results.csv, style.css, a UBN report and a page for each)\n";
  }

  // Ends the line of progress on the terminal, when one is open, so that a
  // message starts a line of its own.
  void EndProgressLine() {
    if (ProgressLineOpen_) Err_ << "\n";
    ProgressLineOpen_ = false;
  }

 private:
  // The messages about the logs on standard error, and into the notes when
  // there are any; on a terminal, when the result files go to a folder,
  // only their count and the notes' name, in place of a screen of lines.
  void TellMessages(const jobs::TContestResult& Ranked) {
    const bool CountOnly = Options_.OutputFolder && Options_.ErrorIsTerminal && !Ranked.Messages.empty();
    if (Options_.NotesFile || CountOnly) {
      const std::string Notes = Options_.NotesFile ? *Options_.NotesFile : NotesBesideFolder(*Options_.OutputFolder);
      RefuseLog(Ranked, Notes);
      if (Options_.NotesFile) ReplaceFileWhole(Notes, ContestNotesText(Ranked));
      else ReplaceNameWhole(Notes, ContestNotesText(Ranked));
      if (CountOnly)
        Err_ << ProgramName << ": " << MessageCountText(Ranked) << ": written to " << ShownBytes(Notes) << "\n";
    }
    if (!CountOnly)
      for (const std::string& Message : Ranked.Messages) Err_ << ProgramName << ": " << ShownBytes(Message) << "\n";
    Err_ << std::flush;
  }

  // Throws TContestError when Notes is one of the contest's logs.
  static void RefuseLog(const jobs::TContestResult& Ranked, const std::string& Notes) {
    const std::optional<TFileIdentity> Identity = FileIdentity(Notes);
    if (!Identity) return;
    for (const std::string& File : Ranked.Files)
      if (FileIdentity(File) == Identity)
        throw jobs::TContestError(Notes + ": is a log of the contest; the notes are never written over a log");
  }

  // The pages written so far shown on a terminal (the maps take a while for
  // a large contest).
  forms::TContestOutputOptions OutputOptions() {
    forms::TContestOutputOptions Output;
    if (Options_.ErrorIsTerminal)
      Output.Progress = [this, Name = ShownBytes(*Options_.OutputFolder)](std::size_t Done, std::size_t Total) {
        Err_ << "\r" << ProgramName << ": " << Name << ": page " << Done << " of " << Total << std::flush;
        ProgressLineOpen_ = Done != Total;
        if (!ProgressLineOpen_) Err_ << "\n";
      };
    return Output;
  }

  const TContestCommandOptions& Options_;
  std::ostream& Out_;
  std::ostream& Err_;
  forms::TContestJsonSink Json_;
  std::optional<forms::TContestResultsText> Text_;
  std::optional<forms::TContestOutputWriter> Writer_;
  bool ProgressLineOpen_ = false;
};

}  // namespace

int RunContestCommand(const TContestCommandOptions& Options, std::ostream& Out, std::ostream& Err) {
  if (Options.OutputFolder == "-") {
    Err << ProgramName << ": -o -: the result files go into a folder, not to standard output; "
        << "name a folder (./- for one named -)\n";
    return ExitTrouble;
  }
  jobs::TContestOptions Job;
  Job.Logs = Options.Logs;
  Job.Checklogs = Options.Checklogs;
  Job.RulesFile = Options.RulesFile;
  Job.ToleranceMinutes = Options.ToleranceMinutes;
  Job.ReceivedFile = Options.ReceivedFile;
  Job.Threads = Options.Threads;
  TCommandSink Sink(Options, Out, Err);
  std::string Failure;
  try {
    const jobs::TContestResult Ranked = jobs::JudgeContest(Job, Sink);
    Sink.Finish(Ranked.Entries.size());
    return Ranked.SomeLogLeftOut ? ExitTrouble : ExitAllGood;
  } catch (const jobs::TContestError& Error) {
    Sink.EndProgressLine();
    for (const std::string& Message : Error.Messages()) Err << ProgramName << ": " << ShownBytes(Message) << "\n";
    Failure = Error.Conclusion();
  } catch (const TInOutError& Error) {
    Failure = Error.what();
  } catch (const map::TGshhgError& Error) {
    Failure = "the coasts of the maps cannot be read (package gmt-gshhg-low): " + std::string(Error.what());
  } catch (const std::bad_alloc&) {
    Failure = "out of memory: the contest's logs are too large for the memory this process may use";
  }
  Sink.EndProgressLine();
  Err << ProgramName << ": " << ShownBytes(Failure) << "\n";
  return ExitTrouble;
}

}  // namespace qadrix::cli
