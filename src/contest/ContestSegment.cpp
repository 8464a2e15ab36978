#include "contest/ContestSegment.h"

#include "contest/QsoFields.h"

namespace qadrix::contest {

bool TSegment::Contains(std::int32_t Minute) const {
  if (Minute >= FirstBegin && Minute <= FirstEnd) return true;
  return SecondBegin && Minute >= *SecondBegin && Minute <= SecondEnd;
}

std::string TSegment::Text() const {
  std::string Text = MinuteText(FirstBegin) + " to " + MinuteText(FirstEnd);
  if (SecondBegin) Text += " and " + MinuteText(*SecondBegin) + " to " + MinuteText(SecondEnd);
  return Text + " UTC";
}

std::optional<TSegment> SegmentOf(const TContestSection& Section, const std::vector<std::int32_t>& SortedMinutes) {
  if (SortedMinutes.empty()) return std::nullopt;
  const std::int32_t Length = Section.Hours * 60;
  TSegment Segment;
  Segment.FirstBegin = SortedMinutes.front();
  Segment.FirstEnd = Segment.FirstBegin + Length;
  if (Section.SegmentPeriods < 2) return Segment;
  for (std::size_t Index = 0; Index + 1 < SortedMinutes.size(); ++Index) {
    const std::int32_t Before = SortedMinutes[Index], After = SortedMinutes[Index + 1];
    // A pause that starts after the hours are spent ends nothing: the
    // segment has ended before it.
    if (Before >= Segment.FirstEnd) break;
    if (After - Before < Section.PauseMinutes) continue;
    Segment.SecondBegin = After;
    Segment.SecondEnd = After + (Segment.FirstEnd - Before);
    Segment.FirstEnd = Before;
    break;
  }
  return Segment;
}

}  // namespace qadrix::contest
