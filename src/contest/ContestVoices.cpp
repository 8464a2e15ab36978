#include "contest/ContestVoices.h"

#include <algorithm>
#include <optional>
#include <string>

#include "contest/ContestCalls.h"

namespace qadrix::contest {

namespace {

std::uint64_t BandCallKey(int BandMhz, std::uint32_t Call) {
  return std::uint64_t{static_cast<std::uint32_t>(BandMhz)} << 32 | Call;
}

// The 6 characters of a locator as one number, so that votes sort and compare as numbers.
std::uint64_t PackedLocator(const char (&Locator)[6]) {
  std::uint64_t Packed = 0;
  for (const char Character : Locator) Packed = Packed << 8 | static_cast<unsigned char>(Character);
  return Packed;
}

void UnpackLocator(std::uint64_t Packed, char (&Locator)[6]) {
  for (int Index = 5; Index >= 0; --Index, Packed >>= 8) Locator[Index] = static_cast<char>(Packed & 0xFF);
}

// The consensus of one station's votes (one locator a log), sorted in place;
// none when no locator has Needed votes and more than half of them.
std::optional<TConsensus> ConsensusOfVotes(std::vector<std::uint64_t>& Votes, int Needed) {
  std::sort(Votes.begin(), Votes.end());
  std::uint64_t Best = 0;
  std::uint32_t BestVotes = 0;
  for (std::size_t Begin = 0; Begin < Votes.size();) {
    std::size_t End = Begin;
    while (End < Votes.size() && Votes[End] == Votes[Begin]) ++End;
    if (End - Begin > BestVotes) {
      BestVotes = static_cast<std::uint32_t>(End - Begin);
      Best = Votes[Begin];
    }
    Begin = End;
  }
  if (BestVotes < static_cast<std::uint32_t>(Needed) || 2 * std::size_t{BestVotes} <= Votes.size()) return std::nullopt;
  TConsensus Consensus;
  UnpackLocator(Best, Consensus.Locator);
  Consensus.Votes = BestVotes;
  Consensus.Total = static_cast<std::uint32_t>(Votes.size());
  return Consensus;
}

}  // namespace

TContestVoices::TContestVoices(const std::vector<TContestLog>& Logs, const TCallNumbers& Calls, int Consensus,
                               const std::function<bool(int, std::uint32_t)>& HasLog)
    : Calls_(Calls), Consensus_(Consensus) {
  if (Consensus == 0) return;
  // Each log votes once for a station without a log: with the locator of
  // its first QSO with it whose time, call and locator can be read.
  std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> Votes;  // band << 32 | station
  std::unordered_map<std::uint32_t, bool> VotedOfCall;  // of one log: the calls it worked, and whether it voted
  for (const TContestLog& Log : Logs) {
    VotedOfCall.clear();
    for (const TIndexedQso& Qso : Log.Qsos) {
      if (!Qso.CallShaped || Qso.Minute == NoNumber || Qso.Call == Log.Station) continue;
      const auto [Voted, New] = VotedOfCall.try_emplace(Qso.Call, false);
      if (New) ++LogsWorking_[BandCallKey(Log.BandMhz, Qso.Call)];
      if (Voted->second || !Qso.LocatorScores || HasLog(Log.BandMhz, Qso.Call)) continue;
      Voted->second = true;
      Votes[BandCallKey(Log.BandMhz, Qso.Call)].push_back(PackedLocator(Qso.Locator));
    }
  }
  for (auto& [Station, OfStation] : Votes)
    if (const std::optional<TConsensus> Found = ConsensusOfVotes(OfStation, Consensus)) ConsensusOf_.emplace(Station, *Found);
  for (const auto& [Key, Count] : LogsWorking_)
    if (Count >= static_cast<std::uint32_t>(Consensus))
      IndexWellWorked(static_cast<int>(Key >> 32), static_cast<std::uint32_t>(Key & 0xFFFFFFFF));
}

void TContestVoices::IndexWellWorked(int BandMhz, std::uint32_t Call) {
  const std::string Prefix = std::to_string(BandMhz) + ":";
  const std::string& Text = Calls_.Call(Call);
  WellWorked_.emplace(Prefix + Text, Call);
  for (std::size_t Dropped = 0; Dropped < Text.size(); ++Dropped)
    WellWorked_.emplace(Prefix + Text.substr(0, Dropped) + Text.substr(Dropped + 1), Call);
}

const TConsensus* TContestVoices::ConsensusOf(int BandMhz, std::uint32_t Station) const {
  const auto Found = ConsensusOf_.find(BandCallKey(BandMhz, Station));
  return Found == ConsensusOf_.end() ? nullptr : &Found->second;
}

std::uint32_t TContestVoices::LogsWorking(int BandMhz, std::uint32_t Call) const {
  const auto Found = LogsWorking_.find(BandCallKey(BandMhz, Call));
  return Found == LogsWorking_.end() ? 0 : Found->second;
}

TPossibleCall TContestVoices::PossibleCall(int BandMhz, std::string_view Call) const {
  TPossibleCall Best;
  if (Consensus_ == 0) return Best;
  const std::string Prefix = std::to_string(BandMhz) + ":";
  const auto Consider = [&](const std::string& Key) {
    const auto [Begin, End] = WellWorked_.equal_range(Key);
    for (auto Each = Begin; Each != End; ++Each) {
      const std::uint32_t Candidate = Each->second;
      if (!OneSlipApart(Calls_.Call(Candidate), Call)) continue;
      const std::uint32_t Logs = LogsWorking(BandMhz, Candidate);
      if (Logs > Best.Logs || (Logs == Best.Logs && Calls_.Call(Candidate) < Calls_.Call(Best.Call)))
        Best = {Candidate, Logs};
    }
  };
  Consider(Prefix + std::string(Call));
  for (std::size_t Dropped = 0; Dropped < Call.size(); ++Dropped)
    Consider(Prefix + std::string(Call.substr(0, Dropped)) + std::string(Call.substr(Dropped + 1)));
  return Best;
}

}  // namespace qadrix::contest
