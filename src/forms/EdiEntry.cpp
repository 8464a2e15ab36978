/*
 * Turns entries into the text of EDI logs and writes one file for each. EdiEntryText appends to
 * one string in the order of the format: the first line, the station header, the claims, the
 * remarks, then the count line and the QSO records. WriteEdiEntries settles the file names of all
 * entries together, makes the folder, and then replaces the files one by one, so an exception
 * midway leaves the files before it written.
 */
#include "forms/EdiEntry.h"

#include "contest/ContestBand.h"
#include "files/AtomicFile.h"
#include "files/Folders.h"
#include "forms/EntryFileNames.h"

namespace qadrix::forms {

namespace {

constexpr const char* LineEnd = "\r\n";

// A header line; a value left out gives an empty one, as robots expect every
// keyword.
void AddLine(std::string& Text, const char* Keyword, const std::string& Value) {
  Text += Keyword;
  Text += '=';
  Text += Value;
  Text += LineEnd;
}

// value_or gives a std::string here, so the call goes to the overload above and does not call
// itself.
void AddLine(std::string& Text, const char* Keyword, const std::optional<std::string>& Value) {
  AddLine(Text, Keyword, Value.value_or(std::string()));
}

// A missing list and an index past its end both give an empty text: an address of one line leaves
// RAdr2 empty.
std::string LineOf(const std::optional<std::vector<std::string>>& Lines, std::size_t Index) {
  return Lines && Index < Lines->size() ? (*Lines)[Index] : std::string();
}

// "count;bonus per new one;multiplier": the rule gives no bonus, every new
// one counts once.
std::string Counted(long Count) { return std::to_string(Count) + ";0;1"; }

void AddStation(std::string& Text, const jobs::TEntry& Entry) {
  const jobs::TStation& Station = Entry.Station;
  AddLine(Text, "TName", Entry.ContestName);
  // Without a first date TDate stays empty, so that no lone ';' is written.
  AddLine(Text, "TDate", Entry.FirstDate.empty() ? std::string() : Entry.FirstDate + ";" + Entry.LastDate);
  AddLine(Text, "PCall", Station.Call);
  AddLine(Text, "PWWLo", Station.Locator);
  AddLine(Text, "PExch", Station.Exchange);
  AddLine(Text, "PSect", Station.Section);
  AddLine(Text, "PBand", contest::PBandText(Entry.BandMhz));
  AddLine(Text, "PClub", Station.Club);
  AddLine(Text, "RName", Station.Name);
  const bool HasOperators = Station.Operators && !Station.Operators->empty();
  // RCall takes the first operator listed. Without a list, or with an empty one, it falls back to
  // the station's call, and to an empty value when that is missing too.
  AddLine(Text, "RCall", HasOperators ? Station.Operators->front() : Station.Call.value_or(""));
  AddLine(Text, "RAdr1", LineOf(Station.Address, 0));
  AddLine(Text, "RAdr2", LineOf(Station.Address, 1));
  AddLine(Text, "RPoCo", Station.Postcode);
  AddLine(Text, "RCity", Station.City);
  AddLine(Text, "RCoun", Station.Country);
  AddLine(Text, "RPhon", Station.Phone);
  AddLine(Text, "RHBBS", Station.Email);
  const std::optional<std::vector<std::string>> Operators =
      contest::OperatorLines(Station.Operators.value_or(std::vector<std::string>{}));
  // At most two lines of OperatorLines are written; where it gives no result, LineOf leaves both
  // keywords empty.
  AddLine(Text, "MOpe1", LineOf(Operators, 0));
  AddLine(Text, "MOpe2", LineOf(Operators, 1));
  AddLine(Text, "STXEq", Station.Transmitter);
  AddLine(Text, "SPowe", Station.Power);
  AddLine(Text, "SRXEq", Station.Receiver);
  AddLine(Text, "SAnte", Station.Antenna);
  AddLine(Text, "SAntH", Station.AntennaHeight);
}

void AddClaims(std::string& Text, const jobs::TEntryClaims& Claims) {
  AddLine(Text, "CQSOs", std::to_string(Claims.ScoringQsos) + ";" + std::to_string(Claims.BandMultiplier));
  AddLine(Text, "CQSOP", std::to_string(Claims.QsoPoints));
  AddLine(Text, "CWWLs", Counted(Claims.Locators));
  // The type is spelled out because a bare "0" converts equally well to std::string and to
  // std::optional, and the call would be ambiguous.
  AddLine(Text, "CWWLB", std::string("0"));
  AddLine(Text, "CExcs", Counted(Claims.Exchanges));
  AddLine(Text, "CExcB", std::string("0"));
  AddLine(Text, "CDXCs", Counted(Claims.Dxccs));
  AddLine(Text, "CDXCB", std::string("0"));
  AddLine(Text, "CToSc", std::to_string(Claims.Score));
  const std::optional<jobs::TEntryOdx>& Odx = Claims.Odx;
  AddLine(Text, "CODXC", Odx ? Odx->Call + ";" + Odx->Locator + ";" + std::to_string(Odx->Km) : std::string());
}

}  // namespace

std::string EdiQsoRecord(const jobs::TEntryQso& Qso) {
  std::string Record;
  // Ten fields, each closed by its own ';'. Mode is a single character, so its view is made from
  // its address and the length 1.
  for (std::string_view Field : {Qso.Date.View(), Qso.Time.View(), Qso.Call.View(), std::string_view(&Qso.Mode, 1),
                                 Qso.SentReport.View(), Qso.SentNumber.View(), Qso.ReceivedReport.View(),
                                 Qso.ReceivedNumber.View(), Qso.Exchange.View(), Qso.Locator.View()}) {
    Record += Field;
    Record += ';';
  }
  // The points follow without a ';' because each of the four flags brings one in front. An unset
  // flag still writes its ';' and keeps its place: 10 + 1 + 4 makes the 15 fields.
  Record += std::to_string(Qso.Points);
  Record += Qso.NewExchange ? ";N" : ";";
  Record += Qso.NewLocator ? ";N" : ";";
  Record += Qso.NewDxcc ? ";N" : ";";
  Record += Qso.Duplicate ? ";D" : ";";
  return Record;
}

std::string EdiEntryText(const jobs::TEntry& Entry) {
  std::string Text = "[REG1TEST;1]";
  Text += LineEnd;
  AddStation(Text, Entry);
  AddClaims(Text, Entry.Claims);
  Text += "[Remarks]";
  Text += LineEnd;
  for (const std::string& Line : Entry.Station.Remarks) Text += Line + LineEnd;
  // The number comes from the same vector as the loop below, so the declared count and the records
  // written agree.
  Text += "[QSORecords;" + std::to_string(Entry.Qsos.size()) + "]" + LineEnd;
  // Each record is at most 75 characters and its line end.
  Text.reserve(Text.size() + Entry.Qsos.size() * 77);
  for (const jobs::TEntryQso& Qso : Entry.Qsos) {
    Text += EdiQsoRecord(Qso);
    Text += LineEnd;
  }
  return Text;
}

std::vector<std::string> WriteEdiEntries(const std::vector<jobs::TEntry>& Entries, const std::string& Folder) {
  std::vector<TCallOnBand> Calls;
  for (const jobs::TEntry& Entry : Entries) Calls.push_back({Entry.Station.Call.value_or(""), Entry.BandMhz});
  // One call for all entries, since equal names can be numbered only when the earlier ones are
  // known. Stems[Index] belongs to Entries[Index].
  const std::vector<std::string> Stems = EntryFileStems(Calls);
  if (!Folder.empty()) MakeFolder(Folder);
  std::vector<std::string> Paths;
  for (std::size_t Index = 0; Index < Entries.size(); ++Index) {
    const std::string Name = Stems[Index] + ".edi";
    // A slash is added only where the folder lacks one: "out" and "out/" both give
    // "out/OK1ABC_144.edi". The empty folder is tested first, as back() needs at least one
    // character.
    Paths.push_back(Folder.empty() ? Name : Folder.back() == '/' ? Folder + Name : Folder + "/" + Name);
    ReplaceFileWhole(Paths.back(), EdiEntryText(Entries[Index]));
  }
  return Paths;
}

}  // namespace qadrix::forms
