// The EDI entries (REG1TEST) of ADIF exports: one entry per band, its QSO
// records scored by the IARU Region 1 rule (commenced km on the sphere of
// 111.2 km per degree from the station's 6-character square, 1 in the same
// square, times the band's multiplier), its new squares, exchanges and
// DXCC entities and duplicates marked, and its claims made. One function
// over plain options and a plain result; the faces write the entries with
// forms/EdiEntry.h.
//
// Nothing is lost: a record that cannot score (no call, no GRIDSQUARE, a
// locator of 4 characters or an invalid one) is kept with 0 points and
// named in a warning, a record without a date and time of the calendar is
// kept and named; only records outside the contest's periods and bands are
// left out, and counted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contest/ContestBand.h"
#include "contest/StationFile.h"
#include "files/FileErrors.h"
#include "jobs/EntryQso.h"

namespace qadrix::jobs {

using contest::TStation;

// What writing an entry raises (forms/EdiEntry.h).
using qadrix::TInOutError;

// The band of a text in MHz or GHz as PBand writes it (contest/ContestBand.h).
using contest::BandOfPBand;

// True when Mhz is a band's name (50, 70, 144, 432, 1296, ...) as
// TEntryOptions::Bands takes it.
bool IsBandName(int Mhz);

struct TEntryOptions {
  std::vector<std::string> AdifFiles;  // "-": standard input
  std::optional<std::string> StationFile;
  std::optional<std::string> RulesFile;  // the contest's name, periods, bands and multipliers
  std::optional<std::string> Contest;    // the contest's name without a rules file (else CONTEST_ID)
  std::optional<std::string> Section;    // over the station file's
  std::vector<int> Bands;  // the bands written, in MHz as BandOfPBand names them; none: every band found
};

struct TEntryOdx {
  std::string Call;
  std::string Locator;
  std::int64_t Km = 0;  // commenced km
};

struct TEntryClaims {
  long ScoringQsos = 0;
  std::int64_t BandMultiplier = 1;
  std::int64_t QsoPoints = 0;  // band multiplier included
  long Locators = 0;   // large squares (4 characters)
  long Exchanges = 0;
  long Dxccs = 0;      // DXCC entities of the records that carry one
  std::int64_t Score = 0;  // the QSO points: the rule adds no bonus
  std::optional<TEntryOdx> Odx;  // the first QSO at the longest distance
};

struct TEntry {
  int BandMhz = 0;
  std::string ContestName;
  std::string FirstDate;  // YYYYMMDD of the first and last QSO; empty without dates
  std::string LastDate;
  // The station file's values, those it leaves out from the records;
  // Call and Locator always hold one.
  TStation Station;
  std::vector<TEntryQso> Qsos;  // in the order of their times, those without one last
  TEntryClaims Claims;
};

enum class TEntryOutcome {
  AllScore,  // every record scores (duplicates aside)
  Warned,    // written, but the operator should look at the warnings
  Refused,   // nothing to write: Failure says why
};

struct TEntryResult {
  TEntryOutcome Outcome = TEntryOutcome::AllScore;
  std::vector<TEntry> Entries;  // by band
  // What was left out, counted: "12 QSOs outside the contest's periods".
  std::vector<std::string> Notes;
  // "log.adi: line 8: DL4XYZ: no GRIDSQUARE: 0 points", the first 20 of
  // each kind, then the count of the rest (logs/LogWarnings.h).
  std::vector<std::string> Warnings;
  // For Refused: "station.toml: line 3: key 'nmae' is unknown".
  std::string Failure;
};

// Reads the files and makes the entries. No exception leaves but
// std::bad_alloc.
TEntryResult MakeEntries(const TEntryOptions& Options);

}  // namespace qadrix::jobs
