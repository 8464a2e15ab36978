#include "calc/CalculationRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/DisplayTexts.h"
#include "calc/LongPathRecord.h"
#include "calc/StoredNumbers.h"
#include "geo/Locator.h"
#include "support/RandomLocators.h"

namespace qadrix {
namespace {

// Writes down every notification, in order, as one line of text, and keeps
// the texts the window would show with its decimal separator.
class TRecordingReceiver : public TCalculationReceiver {
 public:
  explicit TRecordingReceiver(char DecimalSeparator = '.') : Separator(DecimalSeparator) {}

  char Separator;
  std::vector<std::string> Notes;
  TWgs84Texts Wgs84;
  TIe1924Texts Ie1924;
  TSphericTexts Spheric;

  void TrimmedTexts(const std::string& TextA, const std::string& TextB) override {
    Notes.push_back("trimmed [" + TextA + "] [" + TextB + "]");
  }
  void Verdict(bool BothValid) override { Notes.push_back(BothValid ? "valid" : "invalid"); }
  void Wgs84Results(const TCalculation& Record) override {
    Notes.push_back("wgs84");
    Wgs84 = Wgs84TextsOf(Record, Separator);
  }
  void Ie1924Results(const TCalculation& Record) override {
    Notes.push_back("ie1924");
    Ie1924 = Ie1924TextsOf(Record, Separator);
  }
  void SphericResults(const TCalculation& Record) override {
    Notes.push_back("spheric");
    Spheric = SphericTextsOf(Record, Separator);
  }

  // The eight captions in the order the window sets them.
  std::vector<std::string> Captions() const {
    return {Wgs84.Distance,   Wgs84.AzimuthAB,         Wgs84.AzimuthBA,   Ie1924.Distance,
            Spheric.Distance, Spheric.ContestDistance, Spheric.AzimuthAB, Spheric.AzimuthBA};
  }
};

std::vector<std::string> ValidRunNotes(const std::string& A, const std::string& B) {
  return {"trimmed [" + A + "] [" + B + "]", "valid", "wgs84", "ie1924", "spheric"};
}

// Where the expected results come from: GeographicLib's GeodSolve (Debian's
// geographiclib-tools) on the centres of the locators, which are hand
// calculations (JO65FR 55.7291666667 12.4583333333, JO55TT 55.8125 11.625,
// JO65 55.5 13, JO65FR55 55.73125 12.4625, JO66FJ44 56.39375 12.4541666667):
//   WGS 84              GeodSolve -i -p 6
//   International 1924  GeodSolve -i -p 6 -e 6378388 1/297, the geodesic; the
//                       great ellipse of the model is within 1 m of it here
//   sphere              GeodSolve -i -p 6 -e 6371290.681855 0, the radius of
//                       111.2 km per degree (111.2 km x 180 / pi)
// The azimuth B->A is GeodSolve's azi2 + 180. JO65FR-JO55TT: 53.117464 km,
// 279.596 and 99.715 degrees (WGS 84), 53.120 km (1924), 52.942349 km,
// 279.6 and 99.7 degrees (sphere); JO65-JO65FR: 42.614, 42.616 and 42.504 km,
// 307.0 and 126.6 degrees; JO65FR55-JO66FJ44: 73.767, 73.770 and 73.672 km,
// 359.600 and 179.593 degrees. Identical points: 0 km and 0 degrees by
// hand; the sphere's marker -1 shows as 0.
struct TWholeRun {
  const char* Name;
  const char* TextA;
  const char* TextB;
  std::vector<std::string> Captions;
};

class WholeRunTest : public ::testing::TestWithParam<TWholeRun> {};

TEST_P(WholeRunTest, ShowsTheCaptionsOfEveryModel) {
  TRecordingReceiver Receiver;
  const auto Record = RunCalculation(GetParam().TextA, GetParam().TextB, Receiver);
  ASSERT_TRUE(Record.has_value());
  EXPECT_EQ(Receiver.Notes, ValidRunNotes(GetParam().TextA, GetParam().TextB));
  EXPECT_EQ(Receiver.Captions(), GetParam().Captions);
  // The hints are the full values of the distances that the record holds,
  // as the log writes them.
  const TStoredNumbers Stored = StoredNumbers(*Record);
  EXPECT_EQ(Receiver.Wgs84.DistanceHint, FifteenDigitText(Stored.DistanceWGS84, '.'));
  EXPECT_EQ(Receiver.Ie1924.DistanceHint, FifteenDigitText(Stored.DistanceIE1924, '.'));
  EXPECT_EQ(Receiver.Spheric.DistanceHint, FifteenDigitText(Stored.DistanceSpheric, '.'));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WholeRunTest,
    ::testing::Values(
        TWholeRun{"Subsquares", "JO65FR", "JO55TT",
                  {"53 km", "280\xB0", "100\xB0", "53 km", "53 km", "53 km (Contest)", "280\xB0", "100\xB0"}},
        TWholeRun{"SquareWithSubsquare", "JO65", "JO65FR",
                  {"43 km", "307\xB0", "127\xB0", "43 km", "43 km", "43 km (Contest)", "307\xB0", "127\xB0"}},
        TWholeRun{"AzimuthJustBelow360ShowsAs360", "JO65FR55", "JO66FJ44",
                  {"74 km", "360\xB0", "180\xB0", "74 km", "74 km", "74 km (Contest)", "360\xB0", "180\xB0"}},
        TWholeRun{"IdenticalLocators", "JO65FR", "JO65FR",
                  {"0 km", "0\xB0", "0\xB0", "0 km", "0 km", "0 km (Contest)", "0\xB0", "0\xB0"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Centres by hand (the centre of each subsquare); distances from GeodSolve
// as above.
TEST(RunCalculationTest, RecordHoldsTheCentresAndTheReportedResults) {
  TRecordingReceiver Receiver;
  const auto Record = RunCalculation("JO65FR", "JO55TT", Receiver);
  ASSERT_TRUE(Record.has_value());
  EXPECT_EQ(Record->LocatorA, "JO65FR");
  EXPECT_EQ(Record->LocatorB, "JO55TT");
  EXPECT_NEAR(Record->LatA, 55 + 17.0L / 24 + 1.0L / 48, 1e-12L);
  EXPECT_NEAR(Record->LonA, 12 + 5.0L / 12 + 1.0L / 24, 1e-12L);
  EXPECT_NEAR(Record->LatB, 55 + 19.0L / 24 + 1.0L / 48, 1e-12L);
  EXPECT_NEAR(Record->LonB, 11 + 7.0L / 12 + 1.0L / 24, 1e-12L);
  ASSERT_TRUE(Record->Wgs84 && Record->Wgs84->Azimuths && Record->Spheric.Azimuths);
  EXPECT_NEAR(Record->Wgs84->Distance, 53.117L, 0.001L);
  EXPECT_NEAR(Record->Spheric.Distance, 52.94234864L, 1e-8L);
  EXPECT_FALSE(Record->Ie1924.Azimuths);
}

TEST(RunCalculationTest, IdenticalLocatorsShowZeroAndTheSphereHintsTheMarker) {
  TRecordingReceiver Receiver;
  const auto Record = RunCalculation("JO65FR", "JO65FR", Receiver);
  EXPECT_EQ(Receiver.Wgs84.DistanceHint, "0");
  EXPECT_EQ(Receiver.Ie1924.DistanceHint, "0");
  EXPECT_EQ(Receiver.Spheric.DistanceHint, "-1");
  // Every model alike in the record: the distance 0 and no direction.
  ASSERT_TRUE(Record && Record->Wgs84);
  for (const TModelResult* Result : {&*Record->Wgs84, &Record->Ie1924, &Record->Spheric}) {
    EXPECT_EQ(Result->Distance, 0);
    EXPECT_FALSE(Result->Azimuths);
  }
}

// CC43 and LP46 are exactly antipodal (-66.5, -131 and 66.5, 49, by hand),
// where Vincenty's iteration does not settle: no WGS 84 result, which the
// window shows as 0 km and 0° with the hint -1.
TEST(RunCalculationTest, Wgs84WithoutResultShowsZeroAndHintsTheMarker) {
  TRecordingReceiver Receiver;
  const auto Record = RunCalculation("CC43", "LP46", Receiver);
  ASSERT_TRUE(Record.has_value());
  EXPECT_FALSE(Record->Wgs84);
  EXPECT_EQ(Receiver.Wgs84.Distance, "0 km");
  EXPECT_EQ(Receiver.Wgs84.AzimuthAB, "0\xB0");
  EXPECT_EQ(Receiver.Wgs84.AzimuthBA, "0\xB0");
  EXPECT_EQ(Receiver.Wgs84.DistanceHint, "-1");
  EXPECT_TRUE(Record->Spheric.Azimuths);
}

// 53.117464 km from GeodSolve as above.
TEST(RunCalculationTest, HintsUseTheGivenSeparator) {
  TRecordingReceiver Receiver(',');
  const auto Record = RunCalculation("JO65FR", "JO55TT", Receiver);
  ASSERT_TRUE(Record.has_value());
  EXPECT_EQ(Receiver.Wgs84.DistanceHint.substr(0, 3), "53,");
  EXPECT_EQ(Receiver.Spheric.DistanceHint, FifteenDigitText(Record->Spheric.Distance, ','));
}

// JO65 (55.5 N, 13 E) and AD64 (55.5 S, 167 W) are exactly antipodal (by
// hand). Such a pair once ended the run with a fault in the 1924 step; it
// now runs through all three models.
TEST(RunCalculationTest, ExactAntipodesRunThroughAllThreeModels) {
  TRecordingReceiver Receiver;
  EXPECT_TRUE(RunCalculation("JO65", "AD64", Receiver).has_value());
  EXPECT_EQ(Receiver.Notes,
            (std::vector<std::string>{"trimmed [JO65] [AD64]", "valid", "wgs84", "ie1924", "spheric"}));
}

TEST(TrimLocatorTextTest, RemovesEveryCodeFrom0To32AtBothEnds) {
  for (int Code = 0; Code <= 32; ++Code) {
    const std::string Blank(1, static_cast<char>(Code));
    SCOPED_TRACE("code " + std::to_string(Code));
    EXPECT_EQ(TrimLocatorText(Blank + Blank + "JO65FR" + Blank), "JO65FR");
    EXPECT_EQ(TrimLocatorText(Blank + "J" + Blank + "O" + Blank), "J" + Blank + "O");
    EXPECT_EQ(TrimLocatorText(Blank + Blank), "");
  }
}

TEST(TrimLocatorTextTest, KeepsCodesAbove32) {
  EXPECT_EQ(TrimLocatorText("!JO65!"), "!JO65!");
  // Bytes of ISO 8859-1 above 127 (no-break space, y with diaeresis) are no blanks.
  EXPECT_EQ(TrimLocatorText("\xA0JO65\xFF"), "\xA0JO65\xFF");
  EXPECT_EQ(TrimLocatorText("\x7F"), "\x7F");
}

TEST(RunCalculationTest, TrimmedTextsGiveTheSameResultsAndStandInTheRecord) {
  TRecordingReceiver Plain;
  const auto Expected = RunCalculation("JO65FR", "JO55TT", Plain);
  TRecordingReceiver Padded;
  const auto Record = RunCalculation(" JO65FR", "JO55TT\t", Padded);
  ASSERT_TRUE(Record.has_value());
  EXPECT_EQ(Padded.Notes, Plain.Notes);
  EXPECT_EQ(Padded.Captions(), Plain.Captions());
  EXPECT_EQ(Record->LocatorA, "JO65FR");
  EXPECT_EQ(Record->LocatorB, "JO55TT");
  EXPECT_EQ(Record->Wgs84->Distance, Expected->Wgs84->Distance);
}

struct TInvalidPair {
  const char* Name;
  const char* TextA;
  const char* TextB;
};

class InvalidTextTest : public ::testing::TestWithParam<TInvalidPair> {};

TEST_P(InvalidTextTest, ReportsOnlyTheTrimmedTextsAndTheVerdict) {
  const TInvalidPair& Pair = GetParam();
  TRecordingReceiver Receiver;
  EXPECT_FALSE(RunCalculation(Pair.TextA, Pair.TextB, Receiver).has_value());
  EXPECT_EQ(Receiver.Notes, (std::vector<std::string>{"trimmed [" + TrimLocatorText(Pair.TextA) + "] [" +
                                                          TrimLocatorText(Pair.TextB) + "]",
                                                      "invalid"}));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InvalidTextTest,
    ::testing::Values(TInvalidPair{"EmptyA", "", "JO55TT"}, TInvalidPair{"SpacesOnlyA", "   ", "JO55TT"},
                      TInvalidPair{"OddLengthA", "JO6", "JO55TT"}, TInvalidPair{"SevenCharactersA", "JO65FR1", "JO55TT"},
                      TInvalidPair{"LowerCaseA", "jo65fr", "JO55TT"}, TInvalidPair{"FieldBeyondRA", "SA", "JO55TT"},
                      TInvalidPair{"InnerSpaceA", "JO 65", "JO55TT"}, TInvalidPair{"EmptyB", "JO65FR", ""},
                      TInvalidPair{"LowerCaseB", "JO65FR", "jo55tt"},
                      TInvalidPair{"InnerSpaceAfterTrimmingB", " JO65FR ", " JO 55 "}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The pair form runs the same steps: the same record as the window's run,
// and the same texts made from it.
TEST(CalculatePairTest, GivesTheRecordOfTheWindowsRun) {
  TRecordingReceiver Receiver(',');
  const auto Expected = RunCalculation(" JO65FR", "JO55TT\t", Receiver);
  const TPairOutcome Outcome = CalculatePair(" JO65FR", "JO55TT\t");
  ASSERT_TRUE(Outcome.Record && Expected);
  EXPECT_EQ(Outcome.LocatorA, "JO65FR");
  EXPECT_EQ(Outcome.LocatorB, "JO55TT");
  EXPECT_TRUE(Outcome.LocatorAValid && Outcome.LocatorBValid);
  EXPECT_FALSE(Outcome.Fault);
  const TDisplayTexts Texts = DisplayTextsOf(*Outcome.Record, ',');
  EXPECT_EQ(Texts.Wgs84.DistanceHint, Receiver.Wgs84.DistanceHint);
  EXPECT_EQ(Texts.Ie1924.DistanceHint, Receiver.Ie1924.DistanceHint);
  EXPECT_EQ(Texts.Spheric.ContestDistance, Receiver.Spheric.ContestDistance);
  EXPECT_EQ(Texts.Spheric.AzimuthBA, Receiver.Spheric.AzimuthBA);

  const TCalculation& Record = *Outcome.Record;
  EXPECT_EQ(Record.LocatorA, Expected->LocatorA);
  EXPECT_EQ(Record.LatB, Expected->LatB);
  EXPECT_EQ(Record.Wgs84->Distance, Expected->Wgs84->Distance);
  EXPECT_EQ(Record.Wgs84->Azimuths->BA, Expected->Wgs84->Azimuths->BA);
  EXPECT_EQ(Record.Ie1924.Distance, Expected->Ie1924.Distance);
  EXPECT_EQ(Record.Spheric.Distance, Expected->Spheric.Distance);
  EXPECT_EQ(Record.Spheric.Azimuths->AB, Expected->Spheric.Azimuths->AB);
}

struct TInvalidLocators {
  const char* Name;
  const char* TextA;
  const char* TextB;
  bool AValid;
  bool BValid;
};

class CalculatePairInvalidTest : public ::testing::TestWithParam<TInvalidLocators> {};

// Unlike the window's run, which stops at an invalid text A, the pair says
// of each text whether it is a locator.
TEST_P(CalculatePairInvalidTest, SaysWhichTextIsInvalid) {
  const TInvalidLocators& Case = GetParam();
  const TPairOutcome Outcome = CalculatePair(Case.TextA, Case.TextB);
  EXPECT_FALSE(Outcome.Record);
  EXPECT_FALSE(Outcome.Fault);
  EXPECT_EQ(Outcome.LocatorA, TrimLocatorText(Case.TextA));
  EXPECT_EQ(Outcome.LocatorB, TrimLocatorText(Case.TextB));
  EXPECT_EQ(Outcome.LocatorAValid, Case.AValid);
  EXPECT_EQ(Outcome.LocatorBValid, Case.BValid);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CalculatePairInvalidTest,
    ::testing::Values(TInvalidLocators{"AOnly", " JO6 ", "JO55TT", false, true},
                      TInvalidLocators{"BOnly", "JO65FR", "jo55tt", true, false},
                      TInvalidLocators{"Both", "", "JO 55", false, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// JO65 to AD64, exactly antipodal (by hand), once faulted in the 1924 step;
// the pair form now gives its record, and no fault.
TEST(CalculatePairTest, ExactAntipodesGiveARecordAndNoFault) {
  const TPairOutcome Outcome = CalculatePair("JO65", "AD64");
  EXPECT_TRUE(Outcome.Record);
  EXPECT_FALSE(Outcome.Fault);
}

}  // namespace
}  // namespace qadrix

namespace qadrix {
namespace {

// The contest rule scores with the sphere alone: its distance must be the
// full run's to the last bit, for random pairs, identical squares, antipodes
// and trimmed texts.
TEST(SphericDistanceTest, IsTheFullRunsSphericDistanceBitForBit) {
  test::TRandomLocators Random(20261217);
  std::vector<std::pair<std::string, std::string>> Pairs = {
      {"JO65FR", "JO65FR"}, {"JO65FR", "JO55TT"}, {"AA00AA", "RR99XX"}, {" JO65FR\t", "JN76TO44"}, {"JJ00", "AJ00"}};
  for (int Index = 0; Index < 20000; ++Index) Pairs.emplace_back(Random.NextLocator(), Random.NextLocator());
  for (const auto& [A, B] : Pairs) {
    const TPairOutcome Full = CalculatePair(A, B);
    ASSERT_TRUE(Full.Record) << A << " " << B;
    const std::optional<Extended> Sphere = SphericDistance(A, B);
    ASSERT_TRUE(Sphere) << A << " " << B;
    EXPECT_EQ(*Sphere, Full.Record->Spheric.Distance) << A << " " << B;
  }
}

bool SameResult(const TModelResult& A, const TModelResult& B) {
  if (A.Distance != B.Distance || A.Azimuths.has_value() != B.Azimuths.has_value()) return false;
  return !A.Azimuths || (A.Azimuths->AB == B.Azimuths->AB && A.Azimuths->BA == B.Azimuths->BA);
}

// A log filled with one model calculates that model alone: its results, and
// the long paths made from them, must be the full run's to the last bit.
TEST(RunOneModelTest, EachModelIsTheFullRunsBitForBit) {
  test::TRandomLocators Random(20261218);
  std::vector<std::pair<std::string, std::string>> Pairs = {
      {"JO65FR", "JO65FR"}, {"JO65FR", "JO55TT"}, {"AA00AA", "RR99XX"}, {" JO65FR\t", "JN76TO44"}, {"JJ00AA", "AI09BX"}};
  for (int Index = 0; Index < 5000; ++Index) Pairs.emplace_back(Random.NextLocator(), Random.NextLocator());
  for (const auto& [A, B] : Pairs) {
    const TPairOutcome Full = CalculatePair(A, B);
    ASSERT_TRUE(Full.Record) << A << " " << B;
    const TLongPath FullLong = LongPathOf(*Full.Record);
    const std::optional<TCalculation> Wgs84 = RunOneModel(A, B, TEarthModel::Wgs84);
    const std::optional<TCalculation> Ie1924 = RunOneModel(A, B, TEarthModel::Ie1924);
    const std::optional<TCalculation> Sphere = RunOneModel(A, B, TEarthModel::Spheric);
    ASSERT_TRUE(Wgs84 && Ie1924 && Sphere) << A << " " << B;
    EXPECT_EQ(Wgs84->Wgs84.has_value(), Full.Record->Wgs84.has_value()) << A << " " << B;
    if (Wgs84->Wgs84 && Full.Record->Wgs84) {
      EXPECT_TRUE(SameResult(*Wgs84->Wgs84, *Full.Record->Wgs84)) << A << " " << B;
    }
    EXPECT_TRUE(SameResult(Ie1924->Ie1924, Full.Record->Ie1924)) << A << " " << B;
    EXPECT_TRUE(SameResult(Sphere->Spheric, Full.Record->Spheric)) << A << " " << B;
    EXPECT_TRUE(SameResult(SphericLongPath(*Sphere), FullLong.Spheric)) << A << " " << B;
    EXPECT_TRUE(SameResult(Ie1924LongPath(*Ie1924), FullLong.Ie1924)) << A << " " << B;
    EXPECT_EQ(Sphere->LocatorA, Full.Record->LocatorA);
    EXPECT_EQ(Sphere->LatB, Full.Record->LatB);
  }
}

TEST(RunOneModelTest, NoRecordForAnInvalidLocator) {
  EXPECT_FALSE(RunOneModel("JO65F", "JO55TT", TEarthModel::Wgs84));
  EXPECT_FALSE(RunOneModel("JO65FR", "ZZ99", TEarthModel::Ie1924));
}

TEST(SphericDistanceTest, NoDistanceForAnInvalidLocator) {
  EXPECT_FALSE(SphericDistance("JO65F", "JO55TT"));
  EXPECT_FALSE(SphericDistance("JO65FR", "ZZ99"));
}

}  // namespace
}  // namespace qadrix
