#include "jobs/ContestJob.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <set>
#include <unordered_map>

#include "contest/ContestJudge.h"
#include "contest/ContestRules.h"
#include "contest/SectionSpellings.h"
#include "contest/QsoFields.h"
#include "contest/ReceivedTimes.h"
#include "files/FileErrors.h"
#include "logs/LogFiles.h"
#include "text/AsciiCase.h"
#include "work/InOrderWorkers.h"
#include "work/Processors.h"

namespace qadrix::jobs {

namespace {

using contest::TContestLog;
using contest::TContestRules;

contest::TContestRules RulesOf(const TContestOptions& Options) {
  TContestRules Rules = Options.RulesFile ? contest::ReadContestRules(*Options.RulesFile) : TContestRules{};
  if (Options.ToleranceMinutes) {
    if (*Options.ToleranceMinutes < 0 || *Options.ToleranceMinutes > contest::LargestToleranceMinutes)
      throw TContestError("the tolerance must be a whole number of minutes from 0 to " +
                          std::to_string(contest::LargestToleranceMinutes));
    Rules.ToleranceMinutes = *Options.ToleranceMinutes;
  }
  return Rules;
}

bool IsEdiName(const std::filesystem::path& Path) {
  return EqualIgnoringAsciiCase(Path.extension().string(), ".edi");
}

// One file to read: a log named, or found in a folder named.
struct TGivenLog {
  std::string File;
  bool Checklog = false;
  std::optional<std::int64_t> ReceivedSecond;  // since 2000, when the times received name it
};

// The files of the paths given: a folder stands for its files named *.edi
// (in any case), by name; any other path for itself.
void AddGivenLogs(const std::vector<std::string>& Paths, bool Checklogs, std::vector<TGivenLog>& Given) {
  for (const std::string& Path : Paths) {
    std::error_code Error;
    if (!std::filesystem::is_directory(Path, Error)) {
      Given.push_back({Path, Checklogs, std::nullopt});
      continue;
    }
    std::vector<std::string> Found;
    for (const auto& Entry : std::filesystem::directory_iterator(Path, Error))
      if (IsEdiName(Entry.path()) && !Entry.is_directory(Error)) Found.push_back(Entry.path().string());
    std::sort(Found.begin(), Found.end());
    if (Found.empty()) Given.push_back({Path, Checklogs, std::nullopt});  // read as a file: the message says why not
    for (std::string& File : Found) Given.push_back({std::move(File), Checklogs, std::nullopt});
  }
}

// Leaves out each file given again (by the same path or another), saying so:
// it is read once, as given first.
void LeaveOutRepeats(std::vector<TGivenLog>& Given, std::vector<std::string>& Messages) {
  std::set<TFileIdentity> Seen;
  std::vector<TGivenLog> Once;
  for (TGivenLog& Log : Given) {
    const std::optional<TFileIdentity> Identity = FileIdentity(Log.File);
    if (Identity && !Seen.insert(*Identity).second) {
      Messages.push_back(Log.File + ": given a second time; the log is read once");
      continue;
    }
    Once.push_back(std::move(Log));
  }
  Given = std::move(Once);
}

// The row of the times received that names Log: by its path as given, or
// its file name alone.
bool NamesLog(const contest::TReceivedRow& Row, const TGivenLog& Log) {
  return Row.File == Log.File || Row.File == std::filesystem::path(Log.File).filename().string();
}

// Gives each log the time it was received. A row that names no log, or a
// log a second time, is refused; a log without a row is on time, and named
// in the messages.
void SetReceivedTimes(const std::string& FileName, const TContestRules& Rules, std::vector<TGivenLog>& Given,
                      std::vector<std::string>& Messages) {
  if (!Rules.DeadlineSecond)
    throw TContestError(FileName + ": the times received need a 'deadline' in the rules file");
  std::vector<long> LineOfLog(Given.size(), 0);
  for (const contest::TReceivedRow& Row : contest::ReadReceivedTimes(FileName)) {
    bool Named = false;
    for (std::size_t Index = 0; Index < Given.size(); ++Index) {
      if (!NamesLog(Row, Given[Index])) continue;
      if (LineOfLog[Index] != 0)
        throw TContestError(FileName + ": line " + std::to_string(Row.Line) + ": " + Given[Index].File +
                            " has a row already, on line " + std::to_string(LineOfLog[Index]));
      LineOfLog[Index] = Row.Line;
      Given[Index].ReceivedSecond = Row.Second;
      Named = true;
    }
    if (!Named)
      throw TContestError(FileName + ": line " + std::to_string(Row.Line) + ": \"" + Row.File + "\" names no log given");
  }
  for (std::size_t Index = 0; Index < Given.size(); ++Index)
    if (LineOfLog[Index] == 0)
      Messages.push_back(Given[Index].File + ": no row in " + FileName + "; the log is taken as received in time");
}

// Why a log is a check log; empty for an entry. Every reason that applies,
// joined by "; ".
std::string CheckLogReason(const TContestRules& Rules, const TGivenLog& Given, const TContestLog& Log) {
  std::vector<std::string> Reasons;
  if (Given.Checklog) Reasons.push_back("given as a check log");
  if (Rules.CheckLogSection(Log.PSect)) Reasons.push_back("PSect " + Log.PSect);
  if (Given.ReceivedSecond && Rules.DeadlineSecond && *Given.ReceivedSecond > *Rules.DeadlineSecond)
    Reasons.push_back("received " + contest::SecondText(*Given.ReceivedSecond) + " UTC, after the deadline");
  std::string Reason;
  for (const std::string& Each : Reasons) Reason += (Reason.empty() ? "" : "; ") + Each;
  return Reason;
}

// A log read, or why it could not be.
struct TReadOutcome {
  std::optional<contest::TReadContestLog> Read;
  std::string Failure;
};

TReadOutcome ReadOne(const TGivenLog& Given) {
  TReadOutcome Outcome;
  try {
    Outcome.Read = contest::ReadContestLog(Given.File, ReadLogFile(Given.File));
  } catch (const TLogError& Error) {
    Outcome.Failure = Given.File + ": " + Error.what() + "; the log is left out";
  } catch (const TInOutError& Error) {
    Outcome.Failure = std::string(Error.what()) + "; the log is left out";
  }
  return Outcome;
}

// The logs read, one a station and band: of two, the one given last, but an
// entry before a checklog.
class TLogCollector {
 public:
  TLogCollector(const TContestRules& Rules, TContestResult& Result) : Rules_(Rules), Result_(Result) {}

  void Take(const TGivenLog& Given, TReadOutcome& Outcome) {
    if (!Outcome.Read) return LeaveOut(Outcome.Failure);
    for (const std::string& Warning : Outcome.Read->Log.Edi.Warnings.Texts())
    {
      Result_.Messages.push_back(Given.File + ": warning: " + Warning);
      ++Result_.ReaderWarnings;
    }
    TContestLog Log = contest::NumberedLog(std::move(*Outcome.Read), Calls_);
    Log.CheckLogReason = CheckLogReason(Rules_, Given, Log);
    Log.Checklog = !Log.CheckLogReason.empty();
    // Not a broken log but one of another contest's band: told, and no
    // reason for the run to fail.
    if (!Rules_.BandMultiplier(Log.BandMhz)) {
      Result_.Messages.push_back(Given.File + ": the " + std::to_string(Log.BandMhz) +
                                 " MHz band is not one of the contest's; the log is left out");
      return;
    }
    const std::uint64_t Key = std::uint64_t{static_cast<std::uint32_t>(Log.BandMhz)} << 32 | Log.Station;
    const auto [Slot, New] = SlotOfStation_.try_emplace(Key, Logs_.size());
    if (New) {
      Logs_.push_back(std::move(Log));
      return;
    }
    TContestLog& Earlier = Logs_[Slot->second];
    const bool KeepEarlier = Log.Checklog && !Earlier.Checklog;
    Result_.Messages.push_back((KeepEarlier ? Given.File : Earlier.File) + ": a second log of " + Log.Call + " on " +
                               std::to_string(Log.BandMhz) + " MHz beside " + (KeepEarlier ? Earlier.File : Given.File) +
                               ", which counts; this one is left out");
    if (!KeepEarlier) Earlier = std::move(Log);
  }

  contest::TCallNumbers& Calls() { return Calls_; }
  std::vector<TContestLog>& Logs() { return Logs_; }

 private:
  void LeaveOut(std::string Message) {
    Result_.Messages.push_back(std::move(Message));
    Result_.SomeLogLeftOut = true;
  }

  const TContestRules& Rules_;
  TContestResult& Result_;
  contest::TCallNumbers Calls_;
  std::vector<TContestLog> Logs_;
  std::unordered_map<std::uint64_t, std::size_t> SlotOfStation_;
};

// The place of a section in the results: the rules' order, then others by name.
std::pair<std::size_t, std::string> SectionOrder(const TContestRules& Rules, const std::string& Section) {
  for (std::size_t Index = 0; Index < Rules.Sections.size(); ++Index)
    if (Rules.Sections[Index].Name == Section) return {Index, {}};
  return {Rules.Sections.size(), Section};
}

// Ranks Entries: sorted by band, section and points, each given its place;
// a band's check logs after its sections, by points, without a place.
// Returns where each entry was before.
std::vector<std::size_t> RankEntries(const TContestRules& Rules, std::vector<TContestEntry>& Entries) {
  std::vector<std::size_t> Order(Entries.size());
  for (std::size_t Index = 0; Index < Order.size(); ++Index) Order[Index] = Index;
  const auto Key = [&](std::size_t Index) {
    const TContestEntry& Entry = Entries[Index];
    const auto Section = Entry.CheckLog ? std::pair(std::size_t{0}, std::string()) : SectionOrder(Rules, Entry.Section);
    return std::tuple(Entry.BandMhz, Entry.CheckLog, Section, -Entry.Points, Entry.Call, Entry.File);
  };
  std::stable_sort(Order.begin(), Order.end(), [&Key](std::size_t A, std::size_t B) { return Key(A) < Key(B); });
  std::vector<TContestEntry> Ranked;
  Ranked.reserve(Entries.size());
  for (const std::size_t Index : Order) Ranked.push_back(std::move(Entries[Index]));
  Entries = std::move(Ranked);
  // Equal points share a place; the next place counts the entries before it.
  for (std::size_t Index = 0; Index < Entries.size(); ++Index) {
    TContestEntry& Entry = Entries[Index];
    if (Entry.CheckLog) continue;  // no place: Rank stays 0
    const bool SameGroup = Index > 0 && !Entries[Index - 1].CheckLog && Entries[Index - 1].BandMhz == Entry.BandMhz &&
                           Entries[Index - 1].Section == Entry.Section;
    if (!SameGroup) {
      Entry.Rank = 1;
    } else if (Entries[Index - 1].Points == Entry.Points) {
      Entry.Rank = Entries[Index - 1].Rank;
    } else {
      std::size_t GroupStart = Index;
      while (GroupStart > 0 && !Entries[GroupStart - 1].CheckLog && Entries[GroupStart - 1].BandMhz == Entry.BandMhz &&
             Entries[GroupStart - 1].Section == Entry.Section)
        --GroupStart;
      Entry.Rank = static_cast<int>(Index - GroupStart) + 1;
    }
  }
  return Order;
}

// Sections as entrants meant them: without sections of the rules, PSect's
// spellings of one section made one; with them, each PSect that matches none
// of their patterns told (the entry keeps PSect as its section); a check log
// is ranked in no section, so its PSect is not told.
void SettleSections(const TContestRules& Rules, std::vector<TContestEntry>& Entries,
                    std::vector<std::string>& Messages) {
  if (Rules.Sections.empty()) return contest::UnifySectionSpellings(Entries);
  for (const TContestEntry& Entry : Entries)
    if (!Entry.SectionOfRules && !Entry.CheckLog)
      Messages.push_back(Entry.File + ": PSect \"" + Entry.Section +
                         "\" matches no section of the rules; the entry is ranked in a section of that name");
}

// Keeps every entry handed out.
class TWholeResult : public TContestSink {
 public:
  explicit TWholeResult(TContestResult& Result) : Result_(Result) {}
  void Begin(const TContestResult& Ranked) override { Result_ = Ranked; }
  void Take(std::size_t Index, TContestEntry& Entry) override { Result_.Entries[Index] = std::move(Entry); }

 private:
  TContestResult& Result_;
};

}  // namespace

TContestResult JudgeContest(const TContestOptions& Options, TContestSink& Sink) {
  TContestResult Result;
  TContestRules Rules = RulesOf(Options);
  std::vector<TGivenLog> Given;
  AddGivenLogs(Options.Logs, false, Given);
  AddGivenLogs(Options.Checklogs, true, Given);
  LeaveOutRepeats(Given, Result.Messages);
  if (Options.ReceivedFile) SetReceivedTimes(*Options.ReceivedFile, Rules, Given, Result.Messages);
  for (const TGivenLog& Log : Given) Result.Files.push_back(Log.File);
  const unsigned Threads = WorkerThreads(Options.Threads);

  TLogCollector Collector(Rules, Result);
  ForEachInOrder<TReadOutcome>(
      Given.size(), Threads, [&Given](std::size_t Index, TReadOutcome& Outcome) { Outcome = ReadOne(Given[Index]); },
      [&](std::size_t Index, TReadOutcome& Outcome) { Collector.Take(Given[Index], Outcome); });
  // Every log is an entry; a check log's takes no place.
  const std::size_t Entries = Collector.Logs().size();
  if (Entries == 0) throw TContestError("no log could be judged: each one given was left out", Result.Messages);
  Result.ContestName = Rules.Name;
  Result.ContestNameOfRules = !Rules.Name.empty();
  if (Result.ContestName.empty()) {
    const auto& Header = Collector.Logs().front().Edi.Header;
    if (const auto Name = Header.find("TNAME"); Name != Header.end()) Result.ContestName = Name->second.Value;
  }

  const contest::TContest Contest(std::move(Rules), std::move(Collector.Calls()), std::move(Collector.Logs()));
  std::vector<contest::TJudgedLog> Judged(Entries);
  ForEachInOrder<contest::TJudgedLog>(
      Entries, Threads, [&](std::size_t Index, contest::TJudgedLog& Log) { Log = Contest.Judged(Index); },
      [&Judged](std::size_t Index, contest::TJudgedLog& Log) { Judged[Index] = std::move(Log); });
  for (std::size_t Index = 0; Index < Entries; ++Index) Result.Entries.push_back(Contest.EntryRow(Index, Judged[Index]));
  SettleSections(Contest.Rules(), Result.Entries, Result.Messages);
  const std::vector<std::size_t> Order = RankEntries(Contest.Rules(), Result.Entries);

  Sink.Begin(Result);
  // Each entry is told in words on a worker, where the sink does its work
  // with it, then handed out in the order of the results and let go; its
  // verdicts go with it.
  ForEachInOrder<TContestEntry>(
      Order.size(), Threads,
      [&](std::size_t Index, TContestEntry& Entry) {
        contest::TJudgedLog& Verdicts = Judged[Order[Index]];
        Entry = Contest.Entry(Order[Index], Verdicts);
        Entry.Section = Result.Entries[Index].Section;
        Entry.Rank = Result.Entries[Index].Rank;
        Verdicts = {};
        Sink.Work(Index, Entry);
      },
      [&Sink](std::size_t Index, TContestEntry& Entry) {
        Sink.Take(Index, Entry);
        Entry = {};
      });
  return Result;
}

TContestResult JudgeContest(const TContestOptions& Options) {
  TContestResult Result;
  TWholeResult Whole(Result);
  JudgeContest(Options, Whole);
  return Result;
}

}  // namespace qadrix::jobs
