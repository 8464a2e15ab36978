#include "map/LogPlots.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "calc/CalculationRun.h"
#include "calc/ContestSquare.h"
#include "calc/DisplayTexts.h"
#include "logs/AdifFields.h"
#include "logs/LogFiles.h"
#include "map/AzimuthalProjection.h"
#include "text/AsciiDigits.h"
#include "text/Utf8.h"

namespace qadrix::map {

namespace {

constexpr const char* Separator = " \u00B7 ";  // middle dot between parts of a title
constexpr const char* ProjectionWords = "azimuthal equidistant, 111.2 km per degree";

std::string Degrees(Extended Azimuth) { return std::to_string(RoundHalfUp(Azimuth)) + "\u00B0"; }

// "20260502;20260503" as "2026-05-02 to 2026-05-03"; other texts as they are.
std::string ContestDates(std::string_view Dates) {
  const auto IsDate = [](std::string_view Text) {
    return Text.size() == 8 && AllAsciiDigits(Text);
  };
  const auto Shown = [](std::string_view Date) {
    return std::string(Date.substr(0, 4)) + "-" + std::string(Date.substr(4, 2)) + "-" + std::string(Date.substr(6, 2));
  };
  const std::size_t Semicolon = Dates.find(';');
  const std::string_view First = Dates.substr(0, Semicolon);
  const std::string_view Last = Semicolon == std::string_view::npos ? First : Dates.substr(Semicolon + 1);
  if (!IsDate(First) || !IsDate(Last)) return EscapedText(Dates);
  return First == Last ? Shown(First) : Shown(First) + " to " + Shown(Last);
}

// Non-empty parts joined by Separator.
std::string Joined(const std::vector<std::string>& Parts) {
  std::string Text;
  for (const std::string& Part : Parts) {
    if (Part.empty()) continue;
    if (!Text.empty()) Text += Separator;
    Text += Part;
  }
  return Text;
}

std::string HeaderText(const TEdiLog& Log, const char* Keyword) {
  const auto Found = Log.Header.find(Keyword);
  return Found == Log.Header.end() ? std::string() : Found->second.Value;
}

std::string Counted(std::size_t Count, const char* One, const char* Many) {
  return std::to_string(Count) + " " + (Count == 1 ? One : Many);
}

}  // namespace

TMapPlot PairPlot(const std::string& LocatorA, const std::string& LocatorB) {
  TMapPlot Plot;
  Plot.Kind = TPlotKind::Pair;
  Plot.CentreLocator = LocatorA;
  Plot.Markers.push_back({LocatorB, {}, 0, TClaim::None});
  Plot.Title = LocatorA + " to " + LocatorB;
  Plot.Subtitle = "Centred on " + LocatorA + Separator + ProjectionWords;
  const TPairOutcome Outcome = CalculatePair(LocatorA, LocatorB);
  if (!Outcome.Record) {
    Plot.Notes.push_back("No distance: " + (Outcome.Fault ? std::string(Outcome.Fault->what()) : "invalid locator"));
    return Plot;
  }
  const TModelResult& Spheric = Outcome.Record->Spheric;
  if (!Spheric.Azimuths) {  // identical centres
    Plot.Notes.push_back("Both locators have the same centre: distance 0 km");
    return Plot;
  }
  if (AntipodalCentres(*Outcome.Record)) {  // every way round is as long
    Plot.Notes.push_back("The locators are antipodes: distance " + std::to_string(RoundHalfUp(Spheric.Distance)) +
                         " km (contest " + std::to_string(CommencedKm(Spheric.Distance)) + " km) in any direction");
    return Plot;
  }
  const TAzimuths& Short = *Spheric.Azimuths;
  const Extended LongPathKm = 2 * WholeEarthKm - Spheric.Distance;
  Plot.Notes.push_back("Short path " + std::to_string(RoundHalfUp(Spheric.Distance)) + " km (contest " +
                       std::to_string(CommencedKm(Spheric.Distance)) + " km), azimuth " + Degrees(Short.AB) +
                       " from " + LocatorA + ", " + Degrees(Short.BA) + " from " + LocatorB);
  Plot.Notes.push_back("Long path " + std::to_string(RoundHalfUp(LongPathKm)) + " km, azimuth " +
                       Degrees(std::fmod(Short.AB + 180, Extended{360})) + " from " + LocatorA + ", " +
                       Degrees(std::fmod(Short.BA + 180, Extended{360})) + " from " + LocatorB);
  return Plot;
}

TCheckedEdiLog CheckedEdiLog(const TEdiLog& Log) {
  TCheckedEdiLog Checked{Log.FileName,
                         {},
                         HeaderText(Log, "PCALL"),
                         HeaderText(Log, "TNAME"),
                         HeaderText(Log, "TDATE"),
                         HeaderText(Log, "PBAND"),
                         {}};
  const TEdiChecker Checker(Log);
  Checked.Check = Checker.Check();
  Checker.ForEachQso([&Checked](const TEdiQso&, const TQsoCheck& Qso) {
    if (Qso.Status != TQsoStatus::Ok && Qso.Status != TQsoStatus::Differs) return;
    Checked.Scoring.push_back(
        {Qso.Locator, EscapedText(Qso.Call), 0, Qso.Status == TQsoStatus::Ok ? TClaim::Agrees : TClaim::Differs});
  });
  return Checked;
}

TMapPlot EdiPlot(const std::vector<TCheckedEdiLog>& Logs) {
  TMapPlot Plot;
  const TCheckedEdiLog& FirstLog = Logs.front();
  Plot.CentreLocator = FirstLog.Check.Locator;
  if (Plot.CentreLocator.size() < ScoredLocatorLength)
    throw TLogError("PWWLo " + Plot.CentreLocator + " has only " + std::to_string(Plot.CentreLocator.size()) +
                    " characters: the rule measures from a 6-character square, so no QSO can be placed on the map");
  std::vector<std::string> Bands;
  std::optional<TOdx> BestDx;
  for (const TCheckedEdiLog& Checked : Logs) {
    if (Checked.Check.Locator != Plot.CentreLocator)
      throw TLogError("PWWLo " + Checked.Check.Locator + " is not " + Plot.CentreLocator + " of " +
                      FirstLog.FileName + ": a map has one centre");
    const std::string Band = EscapedText(Checked.Band);
    auto Found = std::find(Bands.begin(), Bands.end(), Band);
    const std::size_t Group = static_cast<std::size_t>(Found - Bands.begin());
    if (Found == Bands.end()) Bands.push_back(Band);
    for (const TMapMarker& Marker : Checked.Scoring) {
      Plot.Markers.push_back(Marker);
      Plot.Markers.back().Group = Group;
    }
    if (Checked.Check.ComputedOdx && (!BestDx || Checked.Check.ComputedOdx->Km > BestDx->Km))
      BestDx = Checked.Check.ComputedOdx;
  }
  if (Bands.size() > 1) Plot.Groups = Bands;
  if (BestDx) {
    const std::string Call = EscapedText(BestDx->Call);
    for (std::size_t Index = 0; Index < Plot.Markers.size() && !Plot.BestDx; ++Index)
      if (Plot.Markers[Index].Call == Call && Plot.Markers[Index].Locator == BestDx->Locator) Plot.BestDx = Index;
    Plot.BestDxLabel = "Best DX " + Call + " " + std::to_string(BestDx->Km) + " km";
  }
  Plot.Title = Joined({EscapedText(FirstLog.Call), EscapedText(FirstLog.Contest), ContestDates(FirstLog.Dates)});
  std::string BandList;
  for (const std::string& Band : Bands) BandList += (BandList.empty() ? "" : ", ") + Band;
  Plot.Subtitle = Joined({Plot.CentreLocator, BandList, Counted(Plot.Markers.size(), "scoring QSO", "scoring QSOs"),
                          ProjectionWords});
  return Plot;
}

TMapPlot AdifPlot(std::string_view Bytes, const std::string& MyLocator, TAdifMapCounts& Counts) {
  TMapPlot Plot;
  std::set<std::string> OwnLocators;
  std::string StationCall;
  std::string Contest;
  std::string FirstDate;
  std::string LastDate;
  const auto Data = [Bytes](const TAdifRecord& Record, std::string_view Name) {
    const TAdifField* Field = FindAdifField(Record, Name);
    return Field ? Bytes.substr(Field->Data.Begin, Field->Data.Length) : std::string_view();
  };
  TAdifReader Reader(Bytes);
  TAdifRecord Record;
  while (Reader.NextRecord(Record)) {
    ++Counts.Records;
    const std::string Own = FindAdifField(Record, "MY_GRIDSQUARE") ? AdifModelLocator(Data(Record, "MY_GRIDSQUARE"))
                                                                    : MyLocator;
    const std::string Other = AdifModelLocator(Data(Record, "GRIDSQUARE"));
    if (Other.empty()) {
      ++Counts.WithoutLocator;
      continue;
    }
    if (Own.empty()) {  // no MY_GRIDSQUARE and no --my-locator, or not a locator
      ++Counts.WithoutOwnLocator;
      continue;
    }
    if (!MyLocator.empty() && Own != MyLocator) {
      ++Counts.FromOtherLocator;
      continue;
    }
    OwnLocators.insert(Own);
    Plot.Markers.push_back({Other, EscapedText(Data(Record, "CALL")), 0, TClaim::None});
    if (StationCall.empty()) StationCall = EscapedText(Data(Record, "STATION_CALLSIGN"));
    if (Contest.empty()) Contest = EscapedText(Data(Record, "CONTEST_ID"));
    const std::string Date(Data(Record, "QSO_DATE"));
    if (!Date.empty() && (FirstDate.empty() || Date < FirstDate)) FirstDate = Date;
    if (!Date.empty() && Date > LastDate) LastDate = Date;
  }
  Counts.Mapped = static_cast<long>(Plot.Markers.size());
  if (!MyLocator.empty()) OwnLocators = {MyLocator};
  if (OwnLocators.size() != 1) {
    std::string Names;
    for (const std::string& Locator : OwnLocators) Names += (Names.empty() ? "" : ", ") + Locator;
    throw TLogError(OwnLocators.empty()
                        ? "no QSO with both GRIDSQUARE and MY_GRIDSQUARE: give the own locator with --my-locator"
                        : "QSOs from several own locators (MY_GRIDSQUARE " + Names +
                              "); a map has one centre: choose it with --my-locator");
  }
  Plot.CentreLocator = *OwnLocators.begin();
  Plot.Title = Joined({StationCall, Contest, FirstDate.empty() ? "" : ContestDates(FirstDate + ";" + LastDate)});
  if (Plot.Title.empty()) Plot.Title = "QSOs from " + Plot.CentreLocator;
  Plot.Subtitle = Joined({Plot.CentreLocator, Counted(Plot.Markers.size(), "QSO", "QSOs"), ProjectionWords});
  return Plot;
}

}  // namespace qadrix::map
