// EDI logs written for the tests and benchmarks of the contest judge: a log
// built from its header and records, and whole synthetic contests with
// errors planted of every verdict and the verdict each QSO must get: calls
// miscopied without their digit, a station without a log whose locator the
// other logs outvote, check logs by PSect, modes that differ.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "jobs/ContestJob.h"

namespace qadrix::test {

struct TTestQso {
  std::string Date = "260905";
  std::string Time = "1400";
  std::string Call;
  std::string SentSerial = "001";
  std::string ReceivedSerial = "001";
  std::string Locator;
  std::string SentReport = "59";
  std::string ReceivedReport = "59";
  std::string Mode = "1";
  std::string ClaimedPoints = "100";
  std::string DuplicateMark = "";  // "D" marks a duplicate the log does not claim
};

struct TTestLog {
  std::string File;  // where the log is written, or its name
  std::string Call;
  std::string Locator;
  std::string Band = "144 MHz";
  std::string Section = "SINGLE";
  std::vector<TTestQso> Qsos = {};
  bool LfLineEnds = false;  // written with LF alone, as some loggers do: a warning of the reader

  // The log as an EDI file, lines ended by CR LF.
  std::string Text() const;
};

// Writes each log to Folder under its File name; returns the paths.
std::vector<std::string> WriteTestLogs(const std::string& Folder, std::vector<TTestLog>& Logs);

struct TSyntheticContestOptions {
  int Stations = 50;
  int QsosPerStation = 40;  // on average
  std::uint64_t Seed = 1;
  int PlantEvery = 4;  // one QSO in this many gets a planted error
  // Periods, a call pattern (S5*) and uniques removed: the planted errors
  // include out-of-period and not-eligible, and uniques replace unverified.
  bool NationalRules = false;
};

struct TSyntheticContest {
  std::vector<TTestLog> Logs;  // files named by call: S51ABC.edi
  // The verdict each QSO of each log must get, in the order of its records.
  std::vector<std::vector<jobs::TContestVerdict>> Truth;
  std::vector<bool> CheckLog;  // of each log: its PSect makes it a check log
  std::string RulesText;  // the TOML rules of NationalRules; empty otherwise
  long QsoCount() const;
};

// The same options give the same contest.
TSyntheticContest GenerateContest(const TSyntheticContestOptions& Options);

// A small contest as a manager receives it by mail, for the tests of what
// the published files show: six logs on 144 MHz, each under a file name made
// from its sender's mail address ("logs__aruna.office_S51AAA.edi"); every
// station worked every other. The section SINGLE is spelled three ways
// ("SINGLE", "single", "Single "), beside MULTI; S51AAA logged a QSO with
// S51AAB that S51AAB's log lacks (not-in-log); S51AAF's log ends its lines
// in LF alone (a warning of the reader).
std::vector<TTestLog> MailedContest();

// The words of MailedContest's file names that name their senders: no
// published file may hold one.
std::vector<std::string> MailedContestSenders();

}  // namespace qadrix::test
