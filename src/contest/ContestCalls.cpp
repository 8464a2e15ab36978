/*
 * Reduces a call to the part that names the station, and tests whether two calls differ by a
 * single copying slip. BaseCall capitalises what BaseCallPart picks, while OneSlipApart compares
 * characters as they stand, so a difference in case counts as a change.
 */
#include "contest/ContestCalls.h"

#include <cstdlib>

#include "text/Blanks.h"
#include "text/AsciiCase.h"

namespace qadrix::contest {

namespace {

// One character dropped from Longer gives Shorter.
bool OneDropped(std::string_view Longer, std::string_view Shorter) {
  // Longer must have exactly one character more than Shorter, so Same stays a valid index into it
  // even when all of Shorter matches.
  std::size_t Same = 0;
  while (Same < Shorter.size() && Longer[Same] == Shorter[Same]) ++Same;
  return Longer.substr(Same + 1) == Shorter.substr(Same);
}

}  // namespace

std::string BaseCall(std::string_view Call) { return AsciiCapitals(BaseCallPart(Call)); }

std::string_view BaseCallPart(std::string_view Call) {
  std::string_view Longest;
  for (std::size_t Begin = 0; Begin <= Call.size();) {
    const std::size_t Slash = std::min(Call.find('/', Begin), Call.size());
    const std::string_view Part = WithoutBlanksAround(Call.substr(Begin, Slash - Begin));
    if (Part.size() > Longest.size()) Longest = Part;
    Begin = Slash + 1;
  }
  return Longest;
}

bool OneSlipApart(std::string_view A, std::string_view B) {
  if (A.size() == B.size() + 1) return OneDropped(A, B);
  if (B.size() == A.size() + 1) return OneDropped(B, A);
  if (A.size() != B.size()) return false;
  std::size_t First = 0;
  while (First < A.size() && A[First] == B[First]) ++First;
  if (First == A.size()) return false;
  // Changed: the rest is equal; swapped: the next two are crossed and the rest equal.
  if (A.substr(First + 1) == B.substr(First + 1)) return true;
  // DL1AB against DL1BA: First is 3, and the A and B there are crossed.
  return First + 1 < A.size() && A[First] == B[First + 1] && A[First + 1] == B[First] &&
         A.substr(First + 2) == B.substr(First + 2);
}

}  // namespace qadrix::contest
