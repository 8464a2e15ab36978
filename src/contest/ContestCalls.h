// Call signs as a contest matches them: a station is its base call, and a
// miscopied call is one slip away from the real one.
#pragma once

#include <string>
#include <string_view>

namespace qadrix::contest {

// The longest part of Call between slashes, in capitals, blanks around it
// removed: DL/S50AAA/P is S50AAA (an added prefix or suffix makes no other
// station). Of two parts of one length the first. Empty for a call of
// slashes and blanks only.
std::string BaseCall(std::string_view Call);

// The same part of Call as it is written, in its case.
std::string_view BaseCallPart(std::string_view Call);

// True when B is A with one character changed, added or dropped, or two
// neighbouring characters swapped; false for equal calls.
bool OneSlipApart(std::string_view A, std::string_view B);

}  // namespace qadrix::contest
