// The segment of a contest that an entry of a section of a few hours counts
// (IARU Region 1's "6 HOURS": at most two periods, the first pause of two
// hours or more between two consecutive QSOs ending the first).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contest/ContestRules.h"

namespace qadrix::contest {

// Minutes since 2000 (QsoFields.h); both ends of a period belong to it.
struct TSegment {
  std::int32_t FirstBegin = 0;
  std::int32_t FirstEnd = 0;
  std::optional<std::int32_t> SecondBegin;  // the second period, when there is one
  std::int32_t SecondEnd = 0;

  bool Contains(std::int32_t Minute) const;
  // "2026-09-05 14:00 to 2026-09-05 17:12 and 2026-09-05 20:10 to 2026-09-05 23:58 UTC"
  std::string Text() const;
};

// The segment of Section for an entry's QSO minutes, sorted; the first
// starts it, the Section's hours from there. With two periods, the first
// pause of Section.PauseMinutes or more between consecutive minutes ends
// the first period at the minute before it, when that lies within the
// hours, and the second lasts what the first left of them. None without a
// minute.
std::optional<TSegment> SegmentOf(const TContestSection& Section, const std::vector<std::int32_t>& SortedMinutes);

}  // namespace qadrix::contest
