/*
 * Splits a line of input into the texts of a pair without judging whether they are locators. A
 * comma decides the method: if there is one, the line is cut at it, otherwise its words are
 * counted and must be two. The texts are views into the caller's line, so that line has to stay
 * alive and unchanged for as long as the pair is used.
 */
#include "cli/pairs/PairLine.h"

#include "text/Blanks.h"

namespace qadrix::cli {

namespace {

// The runs of non-blank characters, up to Limit of them; Count is the total.
std::size_t Words(std::string_view Text, std::string_view* Found, std::size_t Limit) {
  std::size_t Count = 0;
  std::size_t Position = 0;
  while (Position < Text.size()) {
    while (Position < Text.size() && IsBlank(Text[Position])) ++Position;
    // Trailing blanks bring the scan to the end without a word; without this break "JO65FR JO62 "
    // would count an empty third word and be refused.
    if (Position == Text.size()) break;
    const std::size_t Start = Position;
    while (Position < Text.size() && !IsBlank(Text[Position])) ++Position;
    // Words past Limit are counted but not stored: the array is not overrun, and the caller can
    // still report the true total.
    if (Count < Limit) Found[Count] = Text.substr(Start, Position - Start);
    ++Count;
  }
  return Count;
}

}  // namespace

bool IsBlankLine(std::string_view Line) { return WithoutBlanksAround(Line).empty(); }

// Pair is set only on success and Problem only on failure; the other one keeps what it held
// before.
bool SplitPairLine(std::string_view Line, TPairTexts& Pair, std::string& Problem) {
  const std::size_t Comma = Line.find(',');
  if (Comma != std::string_view::npos) {
    // A second comma is refused rather than left inside the second text, where it would be taken
    // for part of a locator.
    if (Line.find(',', Comma + 1) != std::string_view::npos) {
      Problem = "the line holds more than one comma; expected two locators";
      return false;
    }
    // Blanks are trimmed on each side, so "JO65FR , JO62QM" and "JO65FR,JO62QM" give the same
    // pair.
    Pair = {WithoutBlanksAround(Line.substr(0, Comma)), WithoutBlanksAround(Line.substr(Comma + 1))};
    return true;
  }
  std::string_view Found[2];
  const std::size_t Count = Words(Line, Found, 2);
  if (Count != 2) {
    // Three words give "the line holds 3 words; ..."; only a count of 1 takes the singular, so an
    // empty line reads "0 words".
    Problem = "the line holds " + std::to_string(Count) + (Count == 1 ? " word" : " words") +
              "; expected two locators separated by blanks or a comma";
    return false;
  }
  Pair = {Found[0], Found[1]};
  return true;
}

}  // namespace qadrix::cli
