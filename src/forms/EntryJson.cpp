/*
 * Builds the result in memory as one ordered JSON value, an object for each entry with its path
 * and then the lists of texts, and returns it as one line without a line end.
 */
#include "forms/EntryJson.h"

#include <nlohmann/json.hpp>

#include "text/ShownBytes.h"

namespace qadrix::forms {

namespace {

nlohmann::ordered_json TextsOf(const std::vector<std::string>& Texts) {
  // A default JSON value is null; starting from array() makes an empty list come out as [].
  nlohmann::ordered_json List = nlohmann::ordered_json::array();
  for (const std::string& Text : Texts) List.push_back(ShownBytes(Text));
  return List;
}

nlohmann::ordered_json EntryObject(const jobs::TEntry& Entry, const std::string& Path) {
  const jobs::TEntryClaims& Claims = Entry.Claims;
  nlohmann::ordered_json Odx = nullptr;
  if (Claims.Odx) Odx = {{"Call", ShownBytes(Claims.Odx->Call)}, {"Locator", Claims.Odx->Locator}, {"Km", Claims.Odx->Km}};
  // The library reads a list of pairs that each begin with a string as an object, so each item
  // here must stay a key with one value.
  return {{"File", ShownBytes(Path)},
          {"Call", ShownBytes(Entry.Station.Call.value_or(""))},
          {"Band", Entry.BandMhz},
          {"Locator", Entry.Station.Locator.value_or("")},
          {"Records", Entry.Qsos.size()},
          {"Qsos", Claims.ScoringQsos},
          {"Multiplier", Claims.BandMultiplier},
          {"Points", Claims.QsoPoints},
          {"Locators", Claims.Locators},
          {"Exchanges", Claims.Exchanges},
          {"Dxccs", Claims.Dxccs},
          {"Score", Claims.Score},
          {"Odx", Odx}};
}

}  // namespace

std::string EntryJson(const jobs::TEntryResult& Result, const std::vector<std::string>& Paths) {
  nlohmann::ordered_json Entries = nlohmann::ordered_json::array();
  // Stops at the end of the shorter list, so an entry without a path is left out.
  for (std::size_t Index = 0; Index < Result.Entries.size() && Index < Paths.size(); ++Index)
    Entries.push_back(EntryObject(Result.Entries[Index], Paths[Index]));
  const nlohmann::ordered_json Object = {{"Entries", Entries},
                                 {"Warnings", TextsOf(Result.Warnings)},
                                 {"Notes", TextsOf(Result.Notes)},
                                 {"AllScore", Result.Outcome == jobs::TEntryOutcome::AllScore}};
  // dump() throws on a string that is not valid UTF-8; a text that may hold other bytes has to
  // pass ShownBytes before it is added.
  return Object.dump();
}

}  // namespace qadrix::forms
