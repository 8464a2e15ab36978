// One line of standard input: two locator texts separated by blanks or a comma.
#pragma once

#include <string>
#include <string_view>

namespace qadrix::cli {

struct TPairTexts {
  std::string_view TextA;
  std::string_view TextB;
};

// Whether Line holds nothing but blanks (spaces and tabs), or nothing.
bool IsBlankLine(std::string_view Line);

// Splits Line (without its line end) into two texts. With a comma the texts
// are what stands on either side of it, blanks (spaces and tabs) around them
// removed; without one they are the two runs of non-blank characters.
// Returns false, with the reason in Problem, when the line does not hold
// exactly two texts.
bool SplitPairLine(std::string_view Line, TPairTexts& Pair, std::string& Problem);

}  // namespace qadrix::cli
