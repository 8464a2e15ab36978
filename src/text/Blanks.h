// Blanks, space and tab, as the lines of logs and of pairs hold them around
// and between their fields: the one rule for every field of every log format
// (EDI, ADIF, the contest's cross-check) and of the pairs and positions.
#pragma once

#include <string_view>

namespace qadrix {

inline bool IsBlank(char Character) { return Character == ' ' || Character == '\t'; }

inline std::string_view WithoutBlanksAround(std::string_view Text) {
  while (!Text.empty() && IsBlank(Text.front())) Text.remove_prefix(1);
  while (!Text.empty() && IsBlank(Text.back())) Text.remove_suffix(1);
  return Text;
}

}  // namespace qadrix
