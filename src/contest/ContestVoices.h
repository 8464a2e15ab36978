// What the logs of a band say of the stations they worked: how many logs
// worked each call, and for a station that sent no log the locator most of
// them received (the consensus). Gathered in one pass over the QSOs; each
// question after it is a lookup.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "contest/ContestLogs.h"

namespace qadrix::contest {

// The locator that the logs on a band give a station without a log.
struct TConsensus {
  char Locator[6] = {};  // capitals, as TIndexedQso::Locator
  std::uint32_t Votes = 0;  // the logs that gave it
  std::uint32_t Total = 0;  // the logs that gave any
};

// The worked station of a call and band; a call one slip from a call of
// many logs.
struct TPossibleCall {
  std::uint32_t Call = NoCall;
  std::uint32_t Logs = 0;  // the logs on the band that worked it
};

class TContestVoices {
 public:
  // HasLog(BandMhz, Call): the station of Call sent a log on the band.
  // Consensus: the logs that must agree (TContestRules::Consensus); 0
  // gathers nothing.
  TContestVoices(const std::vector<TContestLog>& Logs, const TCallNumbers& Calls, int Consensus,
                 const std::function<bool(int, std::uint32_t)>& HasLog);

  // The locator of a station without a log: at least Consensus logs give
  // it, and more than half of the logs that give any. Null for none.
  const TConsensus* ConsensusOf(int BandMhz, std::uint32_t Station) const;
  // The logs on the band that worked Call (a call's shape, a readable time).
  std::uint32_t LogsWorking(int BandMhz, std::uint32_t Call) const;
  // Of the calls one slip from Call that Consensus or more logs on the band
  // worked, the one most worked (of equals the first by its text); none
  // when Consensus is 0.
  TPossibleCall PossibleCall(int BandMhz, std::string_view Call) const;

 private:
  void IndexWellWorked(int BandMhz, std::uint32_t Call);

  const TCallNumbers& Calls_;
  int Consensus_;
  std::unordered_map<std::uint64_t, TConsensus> ConsensusOf_;     // band << 32 | call
  std::unordered_map<std::uint64_t, std::uint32_t> LogsWorking_;   // band << 32 | call
  // The calls worked by Consensus or more logs, under the call and under
  // each text one character shorter: two calls one slip apart share a key
  // (a swap of neighbours too), so that the few candidates are found at once.
  std::unordered_multimap<std::string, std::uint32_t> WellWorked_;  // "band:text"
};

}  // namespace qadrix::contest
