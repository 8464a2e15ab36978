/*
 * Gives entries whose sections differ only in spelling one common title. A first pass counts the
 * entries of each spelling under its SectionKey, a second picks the commonest spelling of a key,
 * and a third writes it back.
 */
#include "contest/SectionSpellings.h"

#include <map>

#include "text/AsciiCase.h"

namespace qadrix::contest {

namespace {

bool IsAsciiLetterOrDigit(unsigned char Byte) {
  return (Byte >= 'A' && Byte <= 'Z') || (Byte >= 'a' && Byte <= 'z') || (Byte >= '0' && Byte <= '9');
}

}  // namespace

std::string SectionKey(std::string_view PSect) {
  std::string Key;
  for (const char Byte : PSect) {
    const auto Unsigned = static_cast<unsigned char>(Byte);
    if (IsAsciiLetterOrDigit(Unsigned) || Unsigned > 127) Key += AsciiCapital(Byte);
  }
  return Key;
}

void UnifySectionSpellings(std::vector<TContestEntry>& Entries) {
  std::map<std::string, std::map<std::string, long>> SpellingsOfKey;  // key, spelling, entries
  for (const TContestEntry& Entry : Entries)
    if (!Entry.SectionOfRules) ++SpellingsOfKey[SectionKey(Entry.Section)][Entry.Section];
  std::map<std::string, const std::string*> TitleOfKey;
  for (const auto& [Key, Spellings] : SpellingsOfKey) {
    const std::pair<const std::string, long>* Commonest = nullptr;
    // The strict comparison keeps the earlier spelling of a tie, and the map runs in byte order:
    // with two "SINGLE" and two "single", "SINGLE" wins.
    for (const auto& Spelling : Spellings)
      if (!Commonest || Spelling.second > Commonest->second) Commonest = &Spelling;
    TitleOfKey[Key] = &Commonest->first;
  }
  for (TContestEntry& Entry : Entries)
    if (!Entry.SectionOfRules) Entry.Section = *TitleOfKey.at(SectionKey(Entry.Section));
}

}  // namespace qadrix::contest
