#include "logs/AdifFields.h"

#include <algorithm>

#include "calc/LocatorProblem.h"
#include "geo/LocatorGrid.h"
#include "text/AsciiCase.h"
#include "text/AsciiDigits.h"

namespace qadrix {

namespace {

constexpr std::size_t LongestExtendedLocator = 12;  // with ADIF's extension of characters 9 to 12

constexpr std::string_view Blanks = " \t\r\n";

bool HasData(const TAdifField& Field) { return Field.Text.find_first_not_of(Blanks) != std::string_view::npos; }

const TAdifField* FindFieldOfName(const TAdifRecord& Record, std::string_view Name, bool WithData) {
  const auto Found = std::find_if(Record.Fields.begin(), Record.Fields.end(), [&](const TAdifField& Field) {
    return HasData(Field) == WithData && EqualIgnoringAsciiCase(Field.Name, Name);
  });
  return Found == Record.Fields.end() ? nullptr : &*Found;
}

// ADIF's extension of a locator beyond 8 characters: characters 9 and 10
// the grid's split (letters A to X), 11 and 12 digits.
bool IsLocatorExtension(std::string_view Extension) {
  if (Extension.size() != 2 && Extension.size() != 4) return false;
  const TCharacterRange& Split = LocatorPairs[LocatorSplitPair].Characters;
  if (!Split.Holds(static_cast<unsigned char>(Extension[0])) || !Split.Holds(static_cast<unsigned char>(Extension[1])))
    return false;
  return Extension.size() == 2 || AllAsciiDigits(Extension.substr(2));
}

}  // namespace

const TAdifField* FindAdifField(const TAdifRecord& Record, std::string_view Name) {
  return FindFieldOfName(Record, Name, true);
}

const TAdifField* FindEmptyAdifField(const TAdifRecord& Record, std::string_view Name) {
  return FindFieldOfName(Record, Name, false);
}

namespace {

// The locator of Data in capitals, cut to the models' 8 characters, and
// why it is none (Problem not empty).
struct TModelLocator {
  std::string Locator;
  std::string Problem;
};

TModelLocator ModelLocatorOf(std::string_view Data) {
  const std::size_t Begin = std::min(Data.find_first_not_of(Blanks), Data.size());
  const std::size_t End = Data.find_last_not_of(Blanks) + 1;
  if (End - Begin > LongestExtendedLocator)
    return {"", "it has " + std::to_string(End - Begin) + " characters, more than " +
                    std::to_string(LongestExtendedLocator)};
  std::string Locator = AsciiCapitals(Data.substr(Begin, End - Begin));
  if (Locator.size() > LocatorMaxLength) {
    if (!IsLocatorExtension(std::string_view(Locator).substr(LocatorMaxLength)))
      return {"", "characters 9 on are not ADIF's extension (two letters A to X, then two digits)"};
    Locator.resize(LocatorMaxLength);
  }
  std::string Problem = LocatorProblem(Locator);
  if (!Problem.empty()) Locator.clear();
  return {std::move(Locator), std::move(Problem)};
}

}  // namespace

std::string AdifModelLocator(std::string_view Data) { return ModelLocatorOf(Data).Locator; }

std::string AdifLocatorProblem(std::string_view Data) { return ModelLocatorOf(Data).Problem; }

}  // namespace qadrix
