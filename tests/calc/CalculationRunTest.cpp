#include "calc/CalculationRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/DisplayTexts.h"
#include "geo/Locator.h"

namespace qadrix {
namespace {

// Writes down every notification, in order, as one line of text, and keeps
// the texts the window would show.
class TRecordingReceiver : public TCalculationReceiver {
 public:
  std::vector<std::string> Notes;
  TWgs84Texts Wgs84;
  TIe1924Texts Ie1924;
  TSphericTexts Spheric;

  void TrimmedTexts(const std::string& TextA, const std::string& TextB) override {
    Notes.push_back("trimmed [" + TextA + "] [" + TextB + "]");
  }
  void Verdict(bool BothValid) override { Notes.push_back(BothValid ? "valid" : "invalid"); }
  void Wgs84Results(Extended, Extended, Extended, const TWgs84Texts& Texts) override {
    Notes.push_back("wgs84");
    Wgs84 = Texts;
  }
  void Ie1924Results(Extended, const TIe1924Texts& Texts) override {
    Notes.push_back("ie1924");
    Ie1924 = Texts;
  }
  void SphericResults(Extended, Extended, Extended, const TSphericTexts& Texts) override {
    Notes.push_back("spheric");
    Spheric = Texts;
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

struct TWholeRun {
  const char* Name;
  const char* TextA;
  const char* TextB;
  std::vector<std::string> Captions;
};

class WholeRunTest : public ::testing::TestWithParam<TWholeRun> {};

TEST_P(WholeRunTest, ShowsTheCaptionsOfEveryModel) {
  TRecordingReceiver Receiver;
  const auto Record = RunCalculation(GetParam().TextA, GetParam().TextB, '.', Receiver);
  ASSERT_TRUE(Record.has_value());
  EXPECT_EQ(Receiver.Notes, ValidRunNotes(GetParam().TextA, GetParam().TextB));
  EXPECT_EQ(Receiver.Captions(), GetParam().Captions);
  // The hints are the full values of the distances that the record holds.
  EXPECT_EQ(Receiver.Wgs84.DistanceHint, FullValueText(Record->DistanceWGS84, '.'));
  EXPECT_EQ(Receiver.Ie1924.DistanceHint, FullValueText(Record->DistanceIE1924, '.'));
  EXPECT_EQ(Receiver.Spheric.DistanceHint, FullValueText(Record->DistanceSpheric, '.'));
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

TEST(RunCalculationTest, RecordHoldsTheCentresAndTheReportedResults) {
  TRecordingReceiver Receiver;
  const auto Record = RunCalculation("JO65FR", "JO55TT", '.', Receiver);
  ASSERT_TRUE(Record.has_value());
  EXPECT_EQ(Record->LocatorA, "JO65FR");
  EXPECT_EQ(Record->LocatorB, "JO55TT");
  EXPECT_NEAR(Record->LatA, 55 + 17.0L / 24 + 1.0L / 48, 1e-12L);
  EXPECT_NEAR(Record->LonA, 12 + 5.0L / 12 + 1.0L / 24, 1e-12L);
  EXPECT_NEAR(Record->LatB, 55 + 19.0L / 24 + 1.0L / 48, 1e-12L);
  EXPECT_NEAR(Record->LonB, 11 + 7.0L / 12 + 1.0L / 24, 1e-12L);
  EXPECT_NEAR(Record->DistanceWGS84, 53.117L, 0.001L);
  EXPECT_NEAR(Record->DistanceSpheric, 52.94234864L, 1e-8L);
}

TEST(RunCalculationTest, IdenticalLocatorsShowZeroAndTheSphereHintsTheMarker) {
  TRecordingReceiver Receiver;
  RunCalculation("JO65FR", "JO65FR", '.', Receiver);
  EXPECT_EQ(Receiver.Wgs84.DistanceHint, "0");
  EXPECT_EQ(Receiver.Ie1924.DistanceHint, "0");
  EXPECT_EQ(Receiver.Spheric.DistanceHint, "-1");
}

TEST(RunCalculationTest, HintsUseTheGivenSeparator) {
  TRecordingReceiver Receiver;
  const auto Record = RunCalculation("JO65FR", "JO55TT", ',', Receiver);
  ASSERT_TRUE(Record.has_value());
  EXPECT_EQ(Receiver.Wgs84.DistanceHint.substr(0, 3), "53,");
  EXPECT_EQ(Receiver.Spheric.DistanceHint, FullValueText(Record->DistanceSpheric, ','));
}

// Exact antipodes, which once ended the run with a fault in the 1924 step,
// now run through all three models.
TEST(RunCalculationTest, ExactAntipodesRunThroughAllThreeModels) {
  TRecordingReceiver Receiver;
  EXPECT_TRUE(RunCalculation("JO65", "AD64", '.', Receiver).has_value());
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
  const auto Expected = RunCalculation("JO65FR", "JO55TT", '.', Plain);
  TRecordingReceiver Padded;
  const auto Record = RunCalculation(" JO65FR", "JO55TT\t", '.', Padded);
  ASSERT_TRUE(Record.has_value());
  EXPECT_EQ(Padded.Notes, Plain.Notes);
  EXPECT_EQ(Padded.Captions(), Plain.Captions());
  EXPECT_EQ(Record->LocatorA, "JO65FR");
  EXPECT_EQ(Record->LocatorB, "JO55TT");
  EXPECT_EQ(Record->DistanceWGS84, Expected->DistanceWGS84);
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
  EXPECT_FALSE(RunCalculation(Pair.TextA, Pair.TextB, '.', Receiver).has_value());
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

}  // namespace
}  // namespace qadrix
