// The pair job: the run's outcome for the faces that show it, the figures
// in each unit, the long path when asked, and the WGS 84 distance of nearly
// antipodal points where Vincenty's iteration does not settle.
#include <gtest/gtest.h>

#include "jobs/PairJob.h"
#include "logs/Wgs84Distance.h"

namespace qadrix::jobs {
namespace {

TEST(PairJob, FiguresAreTheRecordsInTheUnit) {
  const TPairResult Km = CalculatePairJob({"jo65fr", " JO55tt", false, TDistanceUnit::Kilometres});
  ASSERT_EQ(Km.Status, TPairStatus::Calculated);
  ASSERT_TRUE(Km.Outcome.Record);
  const TCalculation& Record = *Km.Outcome.Record;
  EXPECT_EQ(Record.LocatorA, "JO65FR");
  EXPECT_EQ(Record.LocatorB, "JO55TT");
  EXPECT_TRUE(Km.Figures.Wgs84Settled);
  EXPECT_EQ(Km.Figures.Wgs84.Distance, Record.Wgs84->Distance);
  EXPECT_EQ(Km.Figures.Ie1924.Distance, Record.Ie1924.Distance);
  EXPECT_EQ(Km.Figures.Spheric.Distance, Record.Spheric.Distance);
  EXPECT_EQ(Km.Figures.Spheric.Azimuths->AB, Record.Spheric.Azimuths->AB);
  EXPECT_FALSE(Km.Figures.Ie1924.Azimuths);
  EXPECT_FALSE(Km.LongPath);

  // The international mile of 1959 and the nautical mile, exact by definition.
  const TPairResult Miles = CalculatePairJob({"JO65FR", "JO55TT", true, TDistanceUnit::StatuteMiles});
  EXPECT_EQ(Miles.Figures.Wgs84.Distance, Record.Wgs84->Distance / 1.609344L);
  EXPECT_EQ(Miles.Figures.Wgs84.Azimuths->BA, Record.Wgs84->Azimuths->BA);
  const TPairResult Nautical = CalculatePairJob({"JO65FR", "JO55TT", false, TDistanceUnit::NauticalMiles});
  EXPECT_EQ(Nautical.Figures.Spheric.Distance, Record.Spheric.Distance / 1.852L);
  ASSERT_TRUE(Miles.LongPath);
  EXPECT_NEAR(static_cast<double>(Miles.LongPath->Spheric.Distance + Miles.Figures.Spheric.Distance),
              40032 / 1.609344, 1e-9);
}

TEST(PairJob, LongPathOfIdenticalCentresGoesOnceRound) {
  const TPairResult Same = CalculatePairJob({"JO65FR", "JO65FR", true});
  ASSERT_TRUE(Same.LongPath);
  EXPECT_EQ(Same.Figures.Spheric.Distance, 0);
  EXPECT_FALSE(Same.Figures.Spheric.Azimuths);
  EXPECT_EQ(Same.LongPath->Spheric.Distance, 40032);
  EXPECT_FALSE(Same.LongPath->Spheric.Azimuths);
  EXPECT_NEAR(static_cast<double>(Same.LongPath->Ie1924.Distance), 40009.153, 5e-4);
}

TEST(PairJob, FailuresAreAStatusWithTheReason) {
  const struct {
    const char* A;
    const char* B;
    TPairStatus Status;
    const char* Failure;
  } Rows[] = {
      {"JO6", "JO65", TPairStatus::LocatorAInvalid, "locator A \"JO6\" is invalid: it has 3 characters, not 2, 4, 6 or 8"},
      {"JO6", "X", TPairStatus::LocatorAInvalid, "locator A \"JO6\" is invalid"},
      {"JO65", "jo 65", TPairStatus::LocatorBInvalid, "locator B \"JO 65\" is invalid"},
  };
  for (const auto& Row : Rows) {
    const TPairResult Result = CalculatePairJob({Row.A, Row.B, true});
    EXPECT_EQ(Result.Status, Row.Status) << Row.A << ' ' << Row.B;
    EXPECT_EQ(Result.Failure.rfind(Row.Failure, 0), 0u) << Result.Failure;
    EXPECT_FALSE(Result.Outcome.Record);
    EXPECT_FALSE(Result.LongPath);
  }
}

// Where Vincenty's iteration does not settle, the distance is Karney's,
// against proj's geod (Debian's proj-bin) on the centres:
//   echo LATA LONA LATB LONB | geod +ellps=WGS84 -I -f %.9f -F %.9f +units=m
TEST(PairJob, Wgs84DistanceOfNearlyAntipodalPointsIsGeods) {
  const struct {
    const char* A;
    const char* B;
    double GeodMetres;
  } Rows[] = {
      {"JJ00AA", "AI09BX", 20003290.458372544},
      {"JO65MM", "AD64LM", 19998765.723080188},
      {"JO65", "AD64", 20003931.458625447},  // exact antipodes
  };
  for (const auto& Row : Rows) {
    const TPairResult Result = CalculatePairJob({Row.A, Row.B});
    ASSERT_EQ(Result.Status, TPairStatus::Calculated) << Row.A << ' ' << Row.B;
    EXPECT_FALSE(Result.Outcome.Record->Wgs84) << "the record keeps no WGS 84 result";
    EXPECT_FALSE(Result.Figures.Wgs84Settled);
    EXPECT_FALSE(Result.Figures.Wgs84.Azimuths);
    // Karney's method is good to 15 nm; the centres' degrees to double.
    EXPECT_NEAR(static_cast<double>(Result.Figures.Wgs84.Distance), Row.GeodMetres / 1000, 1e-9) << Row.A;
    EXPECT_EQ(Wgs84DistanceKm(*Result.Outcome.Record), Result.Figures.Wgs84.Distance);
  }
}

}  // namespace
}  // namespace qadrix::jobs
