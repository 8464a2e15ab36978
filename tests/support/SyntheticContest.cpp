#include "support/SyntheticContest.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <unordered_set>

namespace qadrix::test {

namespace {

using jobs::TContestVerdict;

// 2026-09-05 14:00 UTC, the contest's start, as minutes of the generator.
constexpr int ContestMinutes = 24 * 60;

// Letters of the stations' calls: never Q, which marks a call of no station.
constexpr char CallLetters[] = "ABCDEFGHIJKLMNOPRSTUVWY";
constexpr int CallLetterCount = 23;  // a prime: the code below needs one

std::string Letters(long Number, int Count) {
  std::string Text(static_cast<std::size_t>(Count), 'A');
  for (int Index = Count - 1; Index >= 0; --Index, Number /= CallLetterCount)
    Text[static_cast<std::size_t>(Index)] = CallLetters[Number % CallLetterCount];
  return Text;
}

// S5 and five letters, (x, y, z, x+y+z, x+2y+3z) modulo 23 for the station's
// x, y, z: any two stations' calls differ in 3 letters or more (a code of
// distance 3), so no call is one slip from another and the planted truth is
// the only one (up to 12167 stations).
std::string StationCall(int Station) {
  const int X = Station % CallLetterCount, Y = Station / CallLetterCount % CallLetterCount,
            Z = Station / (CallLetterCount * CallLetterCount) % CallLetterCount;
  std::string Call = "S5";
  for (const int Letter : {X, Y, Z, (X + Y + Z) % CallLetterCount, (X + 2 * Y + 3 * Z) % CallLetterCount})
    Call += CallLetters[Letter];
  return Call;
}

// Minute 0 is 2026-09-05 14:00; a negative minute lies before it.
void SetTime(TTestQso& Qso, int Minute) {
  const int Since = 14 * 60 + Minute;  // from 2026-09-05 00:00
  const int Day = 5 + Since / (24 * 60);
  const int OfDay = Since % (24 * 60);
  char Date[16], Time[16];
  std::snprintf(Date, sizeof Date, "2609%02d", Day);
  std::snprintf(Time, sizeof Time, "%02d%02d", OfDay / 60, OfDay % 60);
  Qso.Date = Date;
  Qso.Time = Time;
}

std::string Serial(std::size_t Number) {
  char Text[8];
  std::snprintf(Text, sizeof Text, "%03zu", Number);
  return Text;
}

// The kinds of the default rules first, then those of the national rules.
enum class TPlant { None, NotInLog, Time, BustedLocator, BustedExchange, BustedCall, NoLog, Duplicate, Invalid,
                    NoDigit, Outvoted, OtherMode, OutOfPeriod, NotEligible };
constexpr int DefaultKinds = 11;
constexpr int NationalKinds = 13;

// Every 17th station sends a check log.
bool SendsCheckLog(int Station) { return Station % 17 == 5; }

class TGenerator {
 public:
  explicit TGenerator(const TSyntheticContestOptions& Options) : Options_(Options), Random_(Options.Seed) {
    Contest_.Logs.resize(static_cast<std::size_t>(Options.Stations));
    Contest_.Truth.resize(Contest_.Logs.size());
    for (int Station = 0; Station < Options.Stations; ++Station) {
      TTestLog& Log = Contest_.Logs[static_cast<std::size_t>(Station)];
      Log.Call = StationCall(Station);
      Log.File = Log.Call + ".edi";
      Log.Locator = RandomLocator();
      Log.Section = SendsCheckLog(Station) ? "CHECK LOG" : Station % 3 == 0 ? "MULTI" : "SINGLE";
      Contest_.CheckLog.push_back(SendsCheckLog(Station));
    }
    if (Options.NationalRules)
      Contest_.RulesText =
          "name = \"Synthetic national contest\"\ncalls = \"S5*\"\nuniques = \"remove\"\n"
          "[[period]]\nstart = 2026-09-05T14:00:00Z\nend = 2026-09-06T14:00:00Z\n";
  }

  TSyntheticContest Generate() {
    const long Events = static_cast<long>(Options_.Stations) * Options_.QsosPerStation / 2;
    const int Kinds = Options_.NationalRules ? NationalKinds : DefaultKinds;
    for (long Event = 0; Event < Events; ++Event) {
      const TPlant Plant = Options_.PlantEvery > 0 && Event % Options_.PlantEvery == 0
                               ? static_cast<TPlant>(1 + (Event / Options_.PlantEvery) % Kinds)
                               : TPlant::None;
      if (Plant == TPlant::Outvoted) AddOutvoted();
      else AddEvent(Plant);
    }
    return std::move(Contest_);
  }

 private:
  int Below(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(Random_); }

  std::string RandomLocator() {
    std::string Locator = {static_cast<char>('I' + Below(3)), static_cast<char>('M' + Below(3)),
                           static_cast<char>('0' + Below(10)), static_cast<char>('0' + Below(10)),
                           static_cast<char>('A' + Below(24)), static_cast<char>('A' + Below(24))};
    return Locator;
  }

  // Two stations that have not worked each other yet.
  std::pair<int, int> NewPair() {
    for (;;) {
      const int A = Below(Options_.Stations), B = Below(Options_.Stations);
      if (A == B) continue;
      if (Paired_.insert(static_cast<std::uint64_t>(std::min(A, B)) << 32 | static_cast<std::uint32_t>(std::max(A, B))).second)
        return {A, B};
    }
  }

  TTestQso& Append(int Station, const std::string& Call, const std::string& Locator, int Minute, TContestVerdict Truth) {
    TTestLog& Log = Contest_.Logs[static_cast<std::size_t>(Station)];
    TTestQso& Qso = Log.Qsos.emplace_back();
    Qso.Call = Call;
    Qso.Locator = Locator;
    Qso.SentSerial = Serial(Log.Qsos.size());
    SetTime(Qso, Minute);
    Contest_.Truth[static_cast<std::size_t>(Station)].push_back(Truth);
    return Qso;
  }

  // A QSO of A with a station without a log: fresh calls, none one slip from a station's.
  void AddWithoutLog(int A, int Minute, bool Eligible) {
    const std::string Call = (Eligible ? "S5QQ" : "9A1Q") + Letters(NextLoneCall_++, 3);
    const TContestVerdict Truth = !Eligible ? TContestVerdict::NotEligible
                                  : Options_.NationalRules ? TContestVerdict::Unique
                                                           : TContestVerdict::Unverified;
    Append(A, Call, RandomLocator(), Minute, Truth).ReceivedSerial = Serial(1 + Below(500));
  }

  // A station without a log that four logs worked: three give it one
  // locator, the fourth another, which the three outvote (unique QSOs all
  // when the rules remove them).
  void AddOutvoted() {
    const std::string Call = "S5QQ" + Letters(NextLoneCall_++, 3);
    const std::string Locator = RandomLocator();
    std::string Outvoted = Locator;
    Outvoted[5] = Outvoted[5] == 'A' ? 'B' : 'A';
    std::unordered_set<int> Voters;
    while (Voters.size() < 4) Voters.insert(Below(Options_.Stations));
    int Vote = 0;
    for (const int Voter : Voters) {
      const bool Last = ++Vote == 4;
      const TContestVerdict Truth = Options_.NationalRules ? TContestVerdict::Unique
                                    : Last                 ? TContestVerdict::BustedLocator
                                                           : TContestVerdict::Unverified;
      Append(Voter, Call, Last ? Outvoted : Locator, Below(ContestMinutes - 60), Truth).ReceivedSerial =
          Serial(1 + Below(500));
    }
  }

  void AddEvent(TPlant Plant) {
    const auto [A, B] = NewPair();
    const int Minute = Plant == TPlant::OutOfPeriod ? -60 : Below(ContestMinutes - 60);
    if (Plant == TPlant::NoLog || Plant == TPlant::NotEligible) return AddWithoutLog(A, Minute, Plant == TPlant::NoLog);
    const TTestLog& LogA = Contest_.Logs[static_cast<std::size_t>(A)];
    const TTestLog& LogB = Contest_.Logs[static_cast<std::size_t>(B)];
    const std::string CallA = LogA.Call, CallB = LogB.Call, LocatorA = LogA.Locator, LocatorB = LogB.Locator;
    const TContestVerdict Fine = Plant == TPlant::OutOfPeriod ? TContestVerdict::OutOfPeriod : TContestVerdict::Confirmed;
    const std::map<TPlant, TContestVerdict> TruthOfA = {
        {TPlant::NotInLog, TContestVerdict::NotInLog}, {TPlant::Time, TContestVerdict::Time},
        {TPlant::BustedLocator, TContestVerdict::BustedLocator}, {TPlant::BustedExchange, TContestVerdict::BustedExchange},
        {TPlant::BustedCall, TContestVerdict::BustedCall}, {TPlant::Invalid, TContestVerdict::Invalid},
        // The national rules' call pattern S5* admits no S5 without its 5.
        {TPlant::NoDigit, Options_.NationalRules ? TContestVerdict::NotEligible : TContestVerdict::BustedCall}};
    const auto Planted = TruthOfA.find(Plant);
    const TContestVerdict TruthA = Planted == TruthOfA.end() ? Fine : Planted->second;
    std::string CalledB = CallB;
    if (Plant == TPlant::BustedCall) CalledB.back() = 'Q';
    if (Plant == TPlant::NoDigit) CalledB.erase(1, 1);  // S5ABCDE as SABCDE
    std::string LocatorOfB = LocatorB;
    if (Plant == TPlant::BustedLocator) LocatorOfB.back() = LocatorOfB.back() == 'A' ? 'B' : 'A';
    if (Plant == TPlant::Invalid) LocatorOfB = LocatorB.substr(0, 3);
    TTestQso& OfA = Append(A, CalledB, LocatorOfB, Minute, TruthA);
    if (Plant == TPlant::OtherMode) OfA.Mode = "2";  // the verdict stays
    const std::string SerialOfA = OfA.SentSerial;
    if (Plant == TPlant::NotInLog) return;
    const int MinuteOfB = Plant == TPlant::Time ? Minute + 30 : Minute;
    TTestQso& OfB = Append(B, CallA, LocatorA, MinuteOfB, Plant == TPlant::Time ? TContestVerdict::Time : Fine);
    OfB.ReceivedSerial = SerialOfA;
    // OfA stays where it is: B's log is another vector.
    OfA.ReceivedSerial = Plant == TPlant::BustedExchange ? Serial(std::stoul(OfB.SentSerial) + 500) : OfB.SentSerial;
    if (Plant != TPlant::Duplicate) return;
    const std::string ReceivedSerial = OfA.ReceivedSerial;
    Append(A, CalledB, LocatorOfB, Minute + 1, TContestVerdict::Duplicate).ReceivedSerial = ReceivedSerial;
  }

  const TSyntheticContestOptions& Options_;
  std::mt19937_64 Random_;
  TSyntheticContest Contest_;
  std::unordered_set<std::uint64_t> Paired_;
  long NextLoneCall_ = 0;
};

}  // namespace

std::string TTestLog::Text() const {
  std::string Text = "[REG1TEST;1]\r\nTName=Synthetic Contest\r\nPCall=" + Call + "\r\nPWWLo=" + Locator +
                     "\r\nPSect=" + Section + "\r\nPBand=" + Band + "\r\n[Remarks]\r\n[QSORecords;" +
                     std::to_string(Qsos.size()) + "]\r\n";
  for (const TTestQso& Qso : Qsos)
    Text += Qso.Date + ";" + Qso.Time + ";" + Qso.Call + ";" + Qso.Mode + ";" + Qso.SentReport + ";" + Qso.SentSerial +
            ";" + Qso.ReceivedReport + ";" + Qso.ReceivedSerial + ";;" + Qso.Locator + ";" + Qso.ClaimedPoints + ";;N;N;" +
            Qso.DuplicateMark + "\r\n";
  return Text + "[END;Synthetic]\r\n";
}

std::vector<std::string> WriteTestLogs(const std::string& Folder, std::vector<TTestLog>& Logs) {
  std::vector<std::string> Paths;
  for (TTestLog& Log : Logs) {
    Paths.push_back(Folder + "/" + Log.File);
    std::ofstream Out(Paths.back(), std::ios::binary);
    std::string Text = Log.Text();
    if (Log.LfLineEnds)
      for (std::size_t At = Text.find("\r\n"); At != std::string::npos; At = Text.find("\r\n", At)) Text.erase(At, 1);
    Out << Text;
    if (!Out.flush()) throw std::runtime_error("cannot write " + Paths.back());
  }
  return Paths;
}

long TSyntheticContest::QsoCount() const {
  long Count = 0;
  for (const TTestLog& Log : Logs) Count += static_cast<long>(Log.Qsos.size());
  return Count;
}

TSyntheticContest GenerateContest(const TSyntheticContestOptions& Options) {
  if (Options.Stations < 2 || Options.QsosPerStation < 0 || Options.PlantEvery < 0)
    throw std::invalid_argument("a synthetic contest needs 2 or more stations, and no number below 0");
  // Each pair works once, and pairs are drawn at random until a free one
  // comes: at most half of them are used, so that one always comes soon.
  const long Pairs = static_cast<long>(Options.Stations) * (Options.Stations - 1) / 2;
  if (static_cast<long>(Options.Stations) * Options.QsosPerStation / 2 > Pairs / 2)
    throw std::invalid_argument(std::to_string(Options.QsosPerStation) + " QSOs a station are too many for " +
                                std::to_string(Options.Stations) + " stations: each pair works once, so at most " +
                                std::to_string((Options.Stations - 1) / 2) + " a station");
  return TGenerator(Options).Generate();
}

std::vector<std::string> MailedContestSenders() {
  return {"aruna.office", "virgilz.yo3vz", "ham.shack", "contest.team", "radio.club", "mm.family"};
}

std::vector<TTestLog> MailedContest() {
  const char* Calls[] = {"S51AAA", "S51AAB", "S51AAC", "S51AAD", "S51AAE", "S51AAF"};
  const char* Locators[] = {"JN76TO", "JN75XX", "JN86AA", "JN65VM", "JN76CD", "JN77AB"};
  const char* Sections[] = {"SINGLE", "single", "Single ", "MULTI", "MULTI", "SINGLE"};
  const std::vector<std::string> Senders = MailedContestSenders();
  std::vector<TTestLog> Logs;
  for (std::size_t Index = 0; Index < 6; ++Index)
    Logs.push_back({.File = "logs__" + Senders[Index] + "_" + Calls[Index] + ".edi",
                    .Call = Calls[Index],
                    .Locator = Locators[Index],
                    .Section = Sections[Index]});
  Logs[5].LfLineEnds = true;
  int Minute = 0;
  for (std::size_t A = 0; A < 6; ++A)
    for (std::size_t B = A + 1; B < 6; ++B, ++Minute) {
      TTestQso OfA{.Call = Calls[B], .Locator = Locators[B]};
      TTestQso OfB{.Call = Calls[A], .Locator = Locators[A]};
      SetTime(OfA, Minute);
      SetTime(OfB, Minute);
      OfA.SentSerial = OfB.ReceivedSerial = Serial(Logs[A].Qsos.size() + 1);
      OfB.SentSerial = OfA.ReceivedSerial = Serial(Logs[B].Qsos.size() + 1);
      Logs[A].Qsos.push_back(OfA);
      Logs[B].Qsos.push_back(OfB);
    }
  Logs[1].Qsos.erase(Logs[1].Qsos.begin());  // S51AAB's QSO with S51AAA: not in its log
  return Logs;
}

}  // namespace qadrix::test
