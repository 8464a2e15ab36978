// qadrix_distance against qadrix_calculate: for every model, the same bits
// as the full calculation's fields of that model, on seeded random pairs,
// nearly antipodal ones and the pairs where the models are at their edges.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "qadrix/qadrix.h"
#include "support/RandomLocators.h"

namespace {

struct TModelFields {
  int Model;
  const char* Name;
  double qadrix_result::*Distance;
  double qadrix_result::*AzimuthAB;  // nullptr: the model gives no azimuths
  double qadrix_result::*AzimuthBA;
};

const TModelFields Models[] = {
    {QADRIX_MODEL_WGS84, "WGS 84", &qadrix_result::distance_wgs84, &qadrix_result::azimuth_ab_wgs84,
     &qadrix_result::azimuth_ba_wgs84},
    {QADRIX_MODEL_IE1924, "IE 1924", &qadrix_result::distance_ie1924, nullptr, nullptr},
    {QADRIX_MODEL_SPHERIC, "sphere", &qadrix_result::distance_spheric, &qadrix_result::azimuth_ab_spheric,
     &qadrix_result::azimuth_ba_spheric},
};

bool SameBits(double X, double Y) { return std::memcmp(&X, &Y, sizeof X) == 0; }

// Every model of qadrix_distance against qadrix_calculate for A and B.
void ExpectSameAsFull(const std::string& A, const std::string& B) {
  qadrix_result Full;
  const int FullCode = qadrix_calculate(A.c_str(), B.c_str(), &Full);
  int Faulted = 0;
  for (const TModelFields& M : Models) {
    SCOPED_TRACE(std::string(M.Name) + ": " + A + " to " + B);
    qadrix_distance_result One;
    const int Code = qadrix_distance(M.Model, A.c_str(), B.c_str(), &One);
    if (FullCode == QADRIX_ERROR_ARITHMETIC) {
      // The full calculation stops at the first model that faults; alone,
      // the others give their results.
      ASSERT_TRUE(Code == QADRIX_OK || Code == QADRIX_ERROR_ARITHMETIC) << Code;
      Faulted += Code == QADRIX_ERROR_ARITHMETIC;
      continue;
    }
    ASSERT_EQ(Code, FullCode);
    if (Code != QADRIX_OK) {
      EXPECT_TRUE(SameBits(One.distance, 0) && SameBits(One.azimuth_ab, 0) && SameBits(One.azimuth_ba, 0));
      continue;
    }
    EXPECT_TRUE(SameBits(One.distance, Full.*M.Distance)) << One.distance << " " << Full.*M.Distance;
    EXPECT_TRUE(SameBits(One.azimuth_ab, M.AzimuthAB ? Full.*M.AzimuthAB : -1)) << One.azimuth_ab;
    EXPECT_TRUE(SameBits(One.azimuth_ba, M.AzimuthBA ? Full.*M.AzimuthBA : -1)) << One.azimuth_ba;
  }
  if (FullCode == QADRIX_ERROR_ARITHMETIC) {
    EXPECT_GE(Faulted, 1) << A << " to " << B;
  }
}

TEST(CDistance, EveryModelAsTheFullCalculationOnRandomPairs) {
  qadrix::test::TRandomLocators Random(20261218);
  for (int Index = 0; Index < 20000; ++Index) {
    const qadrix::test::TCentrePair Pair = Random.NextPair();
    ExpectSameAsFull(Pair.LocatorA, Pair.LocatorB);
  }
}

TEST(CDistance, EveryModelAsTheFullCalculationNearlyAntipodal) {
  qadrix::test::TRandomLocators Random(20261219);
  std::mt19937_64 Offsets(20261219);
  for (int Index = 0; Index < 3000; ++Index) {
    const qadrix::test::TCentrePair Pair = qadrix::test::NearlyAntipodalPair(Random, Offsets);
    ExpectSameAsFull(Pair.LocatorA, Pair.LocatorB);
    ExpectSameAsFull(Pair.LocatorA, qadrix::test::AntipodeOf(Pair.LocatorA));
  }
}

TEST(CDistance, EveryModelAsTheFullCalculationAtTheEdges) {
  const std::vector<std::pair<std::string, std::string>> Pairs = {
      {"JO65FR", "JO55TT"},
      {"JO65FR", "JO65FR"},      // identical: WGS 84 0, the sphere -1
      {" jo65fr\t", "JO65FR"},   // the same centre, read in either case and trimmed
      {"JO65", "JO65FR"},        // not identical: the square's centre is no subsquare's
      {"JO65", "AD64"},          // antipodal: WGS 84 does not settle
      {"AA", "JR"},              // antipodal on the sphere's edge case
      {"JO65MM", "AD64LM"},      // near the antipode
      {"RR99XX89", "RR99XX99"},  // next to the north pole
      {"AA00AA00", "AA00AA10"},  // next to the south pole
      {"JR", "JR99XX99"},
      {"AR", "RR"},              // along the pole cap
      {"RR", "AR"},              // across the date line
      {"RL99XX99", "AL00AA00"},
      {"KP20", "KP21"},          // one meridian, due north
      {"JO65", "JN65"},          // due south
      {"JJ00AA", "AI09BX"},      // WGS 84 does not settle
      {"JO6", "JO65"},           // invalid A
      {"JO65", "JO65FR1"},       // invalid B
      {"", "JO65"},
      {"JO 65", "SA"},
  };
  for (const auto& [A, B] : Pairs) {
    ExpectSameAsFull(A, B);
    ExpectSameAsFull(B, A);
  }
}

TEST(CDistance, ValuesOfTheModels) {
  qadrix_distance_result R;
  ASSERT_EQ(qadrix_distance(QADRIX_MODEL_SPHERIC, "JO65FR", "JO55TT", &R), QADRIX_OK);
  EXPECT_NEAR(R.distance, 52.94234864, 1e-8);
  EXPECT_NEAR(R.azimuth_ab, 280.4248466, 1e-7);
  EXPECT_NEAR(R.azimuth_ba, 99.73584733, 1e-7);
  ASSERT_EQ(qadrix_distance(QADRIX_MODEL_WGS84, "JO65", "AD64", &R), QADRIX_OK);
  EXPECT_EQ(R.distance, -1);  // Vincenty's iteration does not settle
  ASSERT_EQ(qadrix_distance(QADRIX_MODEL_IE1924, "JO65FR", "JO55TT", &R), QADRIX_OK);
  EXPECT_NEAR(R.distance, 53.120, 1e-3);
  EXPECT_EQ(R.azimuth_ab, -1);
  EXPECT_EQ(R.azimuth_ba, -1);
}

TEST(CDistance, Errors) {
  qadrix_distance_result R;
  EXPECT_EQ(qadrix_distance(QADRIX_MODEL_WGS84, "JO65", "JO66", nullptr), QADRIX_ERROR_ARGUMENT);
  EXPECT_EQ(qadrix_distance(QADRIX_MODEL_WGS84, nullptr, "JO66", &R), QADRIX_ERROR_ARGUMENT);
  EXPECT_EQ(qadrix_distance(QADRIX_MODEL_WGS84, "JO65", nullptr, &R), QADRIX_ERROR_ARGUMENT);
  for (int Model : {-1, 3, 100}) {
    R.distance = 5;
    EXPECT_EQ(qadrix_distance(Model, "JO65", "JO66", &R), QADRIX_ERROR_ARGUMENT) << Model;
    EXPECT_EQ(R.distance, 0);
  }
  EXPECT_EQ(qadrix_distance(QADRIX_MODEL_SPHERIC, "JO6", "JO6", &R), QADRIX_ERROR_LOCATOR_A);
  EXPECT_EQ(qadrix_distance(QADRIX_MODEL_SPHERIC, "JO65", "JO6", &R), QADRIX_ERROR_LOCATOR_B);
}

}  // namespace
