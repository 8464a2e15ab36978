/*
 * Writes a judged contest as one line of JSON, either into one string or in pieces handed to a
 * callback as the entries arrive. Both ways join the same start, entry objects and end by hand and
 * let the library serialise the smaller parts, so no JSON tree of the whole contest is built. The
 * sink needs Begin, then Take from index 0 upward, then Finish.
 */
#include "forms/ContestJson.h"

#include <nlohmann/json.hpp>

#include "forms/ContestNames.h"
#include "text/ShownBytes.h"
#include "text/ShownField.h"

namespace qadrix::forms {

namespace {

using TJson = nlohmann::ordered_json;

// The ordered JSON type keeps the keys in the order written here; the library's default type would
// sort them.
std::string QsoJson(const jobs::TContestQso& Qso) {
  return TJson{{"Line", Qso.Line},
               {"Call", ShownField(Qso.Call)},
               {"Verdict", jobs::VerdictWord(Qso.Verdict)},
               {"Points", Qso.Points},
               {"Reason", ShownBytes(Qso.Reason)}}
      .dump();
}

// The entry's longest QSO that keeps points, or null.
TJson BestDxJson(const jobs::TContestEntry& Entry) {
  if (!Entry.BestDx) return nullptr;
  // BestDx is an index into Entry.Qsos, and at() throws if it is out of range.
  const jobs::TContestQso& Best = Entry.Qsos.at(*Entry.BestDx);
  return TJson{{"Call", ShownField(Best.Call)},
               {"Locator", ShownField(Best.Locator)},
               {"Km", Best.DistanceKm ? TJson(*Best.DistanceKm) : TJson(nullptr)}};
}

// The entry's object, its QSOs written one after the other into Out.
void AppendEntryJson(const jobs::TContestEntry& Entry, std::string& Out) {
  const std::string Heading = TJson{{"File", ShownBytes(Entry.File)},
                                    {"Call", ShownField(Entry.Call)},
                                    {"Band", Entry.BandMhz},
                                    {"Section", ShownSection(Entry)},
                                    {"Locator", ShownField(Entry.Locator)},
                                    {"Rank", Entry.CheckLog ? TJson(nullptr) : TJson(Entry.Rank)},
                                    {"CheckLog", Entry.CheckLog},
                                    {"CheckLogReason", ShownBytes(Entry.CheckLogReason)},
                                    {"ClaimedQsos", Entry.ClaimedQsos},
                                    {"ValidQsos", Entry.ValidQsos},
                                    {"LostQsos", Entry.ClaimedQsos - Entry.ValidQsos},
                                    {"ClaimedPoints", Entry.ClaimedPoints},
                                    {"Points", Entry.Points},
                                    {"BestDx", BestDxJson(Entry)}}
                                  .dump();
  // Leaving the brace off lets the QSOs join the same object: {"File":...,"BestDx":null} continues
  // as ,"Qsos":[...]}. Each QSO is turned into text on its own, and an entry without QSOs gets an
  // empty array.
  Out.append(Heading, 0, Heading.size() - 1);  // without its closing brace
  Out += ",\"Qsos\":[";
  for (std::size_t Index = 0; Index < Entry.Qsos.size(); ++Index) {
    if (Index > 0) Out += ',';
    Out += QsoJson(Entry.Qsos[Index]);
  }
  Out += "]}";
}

// The end of the object: the entries' array closed, the messages after it.
std::string JsonEnd(const std::vector<std::string>& Messages) {
  TJson Shown = TJson::array();
  for (const std::string& Message : Messages) Shown.push_back(ShownBytes(Message));
  return "],\"Messages\":" + Shown.dump() + "}\n";
}

constexpr const char* JsonStart = "{\"Entries\":[";

}  // namespace

// The messages are copied because Finish is given no result to read them from.
void TContestJsonSink::Begin(const jobs::TContestResult& Ranked) {
  Messages_ = Ranked.Messages;
  Write_(JsonStart);
}

// The comma goes before every entry but index 0, so no entry has to know whether it is the last.
// Skipping index 0 would leave a comma right after the opening bracket.
void TContestJsonSink::Take(std::size_t Index, jobs::TContestEntry& Entry) {
  std::string Out = Index > 0 ? "," : "";
  AppendEntryJson(Entry, Out);
  Write_(Out);
}

void TContestJsonSink::Finish() { Write_(JsonEnd(Messages_)); }

std::string ContestJsonText(const jobs::TContestResult& Result) {
  std::string Out = JsonStart;
  for (std::size_t Index = 0; Index < Result.Entries.size(); ++Index) {
    if (Index > 0) Out += ',';
    AppendEntryJson(Result.Entries[Index], Out);
  }
  return Out + JsonEnd(Result.Messages);
}

}  // namespace qadrix::forms
