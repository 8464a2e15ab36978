/*
 * Holds two checks on plain words, with no shared state and no parser object involved.
 * ParseCommandLine looks for an option left empty before CLI11 sees the line, but asks for a near
 * command only once the line is read and its first operand has failed as a locator.
 */
#include "cli/args/CommandSuggestion.h"

#include <algorithm>

#include "text/AsciiCase.h"

namespace qadrix::cli {

namespace {

// Edits from A to B, an exchange of two neighbours counting as one (the
// optimal string alignment distance).
std::size_t SlipsBetween(const std::string& A, const std::string& B) {
  std::vector<std::vector<std::size_t>> Table(A.size() + 1, std::vector<std::size_t>(B.size() + 1));
  for (std::size_t I = 0; I <= A.size(); ++I) Table[I][0] = I;
  for (std::size_t J = 0; J <= B.size(); ++J) Table[0][J] = J;
  for (std::size_t I = 1; I <= A.size(); ++I) {
    for (std::size_t J = 1; J <= B.size(); ++J) {
      const std::size_t Change = A[I - 1] == B[J - 1] ? 0 : 1;
      Table[I][J] = std::min({Table[I - 1][J] + 1, Table[I][J - 1] + 1, Table[I - 1][J - 1] + Change});
      // "eid" for "edi" thus costs 1, not 2.
      if (I > 1 && J > 1 && A[I - 1] == B[J - 2] && A[I - 2] == B[J - 1])
        Table[I][J] = std::min(Table[I][J], Table[I - 2][J - 2] + 1);
    }
  }
  return Table[A.size()][B.size()];
}

}  // namespace

std::optional<std::string> NearestCommand(std::string_view Word, const std::vector<std::string>& Names) {
  const std::string Capitals = AsciiCapitals(Word);
  for (const std::string& Name : Names) {
    const std::size_t Allowed = Name.size() >= 6 ? 2 : 1;
    const std::size_t Slips = SlipsBetween(Capitals, AsciiCapitals(Name));
    // The first name within its limit wins, not the closest: "edif" is one slip from both "edi"
    // and "adif".
    if (Slips <= Allowed) return Name;  // 0: the name in other case, which CLI11 does not take
  }
  return std::nullopt;
}

std::optional<std::string> OptionWithEmptyValue(const std::vector<std::string>& Words) {
  for (const std::string& Word : Words) {
    if (Word == "--") break;
    // "--=" has no name and "--a=b=" has a value, so neither matches.
    if (Word.size() > 3 && Word.starts_with("--") && Word.back() == '=' && Word.find('=') == Word.size() - 1)
      return Word.substr(0, Word.size() - 1);
  }
  return std::nullopt;
}

}  // namespace qadrix::cli
