/*
 * Reduces each call to characters fit for a file name, adds the band, and numbers a repeated name
 * against the set of names already given.
 */
#include "forms/EntryFileNames.h"

#include <set>

#include "text/AsciiDigits.h"

namespace qadrix::forms {

namespace {

constexpr std::size_t LongestCallPart = 32;  // characters of the call in a stem

std::string CallPart(const std::string& Call) {
  std::string Part;
  for (const char Byte : Call) {
    if (Byte >= 'a' && Byte <= 'z') Part += static_cast<char>(Byte - 'a' + 'A');
    else if ((Byte >= 'A' && Byte <= 'Z') || IsAsciiDigit(Byte)) Part += Byte;
    else if (Byte == '/') Part += '-';
  }
  const std::size_t First = Part.find_first_not_of('-');
  if (First == std::string::npos) return "NOCALL";
  Part = Part.substr(First, Part.find_last_not_of('-') - First + 1).substr(0, LongestCallPart);
  // The cut to 32 characters can leave a '-' at the new end, so the end is trimmed a second time.
  // The part starts with a letter or digit, so something is left.
  return Part.substr(0, Part.find_last_not_of('-') + 1);
}

}  // namespace

std::vector<std::string> EntryFileStems(const std::vector<TCallOnBand>& Entries) {
  std::vector<std::string> Stems;
  std::set<std::string> Taken;
  for (const TCallOnBand& Entry : Entries) {
    const std::string Stem = CallPart(Entry.Call) + "_" + std::to_string(Entry.BandMhz);
    std::string Unique = Stem;
    // Numbers are tried from 2 until one is free, so a third equal stem gets "_3". Taken holds the
    // finished names.
    for (int Count = 2; Taken.count(Unique) > 0; ++Count) Unique = Stem + "_" + std::to_string(Count);
    Taken.insert(Unique);
    Stems.push_back(Unique);
  }
  return Stems;
}

std::vector<std::string> EntryFileStems(const std::vector<jobs::TContestEntry>& Entries) {
  std::vector<TCallOnBand> Calls;
  for (const jobs::TContestEntry& Entry : Entries) Calls.push_back({Entry.Call, Entry.BandMhz});
  return EntryFileStems(Calls);
}

}  // namespace qadrix::forms
