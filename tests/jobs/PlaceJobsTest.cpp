// The jobs of a place: the locator of a position, the square and the sun,
// with the statuses that the faces turn into their errors. The grid's and
// the sun's own figures are tested in tests/geo and tests/sun.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "jobs/PositionLocatorJob.h"
#include "jobs/SquareJob.h"
#include "jobs/SunJob.h"

namespace qadrix::jobs {
namespace {

TEST(PositionLocatorJob, StatusOfEveryInput) {
  const Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
  const struct {
    Extended Lat, Lon;
    int Length;
    TPositionLocatorStatus Status;
    const char* Locator;
  } Rows[] = {
      {55.72917L, 12.45833L, 6, TPositionLocatorStatus::Found, "JO65FR"},
      {-33.868L, 151.209L, 10, TPositionLocatorStatus::Found, "QF56OD51BQ"},
      {90, 180, 2, TPositionLocatorStatus::Found, "AR"},
      {0, 0, 5, TPositionLocatorStatus::LengthInvalid, ""},
      {0, 0, 12, TPositionLocatorStatus::LengthInvalid, ""},
      {0, 0, -2, TPositionLocatorStatus::LengthInvalid, ""},
      {90.000001L, 0, 6, TPositionLocatorStatus::PositionOutOfRange, ""},
      {0, NaN, 6, TPositionLocatorStatus::PositionOutOfRange, ""},
  };
  for (const auto& Row : Rows) {
    const TPositionLocatorResult Result = PositionLocatorJob({Row.Lat, Row.Lon, Row.Length});
    EXPECT_EQ(Result.Status, Row.Status) << Row.Locator;
    EXPECT_EQ(Result.Locator, Row.Locator);
  }
}

TEST(SquareJob, ReadsAsTheCalculationReadsAndSaysWhyNot) {
  const TSquareResult Found = SquareJob({"\tqf56od51bq "});
  EXPECT_EQ(Found.Locator, "QF56OD51BQ");
  EXPECT_TRUE(Found.Problem.empty());
  ASSERT_TRUE(Found.Square);
  // Characters 9 and 10 split the 8-character square 24 x 24.
  EXPECT_NEAR(static_cast<double>(Found.Square->East - Found.Square->West), 1.0 / 2880, 1e-15);

  const TSquareResult Refused = SquareJob({"jo65fr55ay"});
  EXPECT_EQ(Refused.Locator, "JO65FR55AY");
  EXPECT_EQ(Refused.Problem, "character 10 is 'Y', not a capital letter from A to X");
  EXPECT_FALSE(Refused.Square);
}

TEST(SunJob, AtALocatorOrAPosition) {
  const TSunResult AtLocator = SunJob({"jo65fr", 0, 0, {2026, 6, 21}});
  ASSERT_EQ(AtLocator.Status, TSunStatus::Calculated);
  EXPECT_EQ(AtLocator.Locator, "JO65FR");
  EXPECT_EQ(AtLocator.Lat, LocatorSquareOf("JO65FR")->CentreLat);  // 80 bits, as the tool shows it
  const sun::TUtcMinute Sunrise{{2026, 6, 21}, 2, 25};
  EXPECT_EQ(AtLocator.Day.Sun.Rise, Sunrise);
  // Local noon at 12.46 E, with the equation of time of June (-1.7 min).
  const sun::TUtcMinute Transit{{2026, 6, 21}, 11, 12};
  EXPECT_EQ(AtLocator.Day.Transit, Transit);

  const TSunResult AtPosition = SunJob({std::nullopt, 78.5, 19, {2026, 12, 21}});
  ASSERT_EQ(AtPosition.Status, TSunStatus::Calculated);
  EXPECT_EQ(AtPosition.Day.Sun.Polar, sun::TPolar::Night);
  EXPECT_TRUE(AtPosition.Locator.empty());
}

TEST(SunJob, RefusesWhatNamesNoDay) {
  const struct {
    std::optional<std::string_view> Locator;
    double Lat, Lon;
    sun::TCalendarDate Date;
    TSunStatus Status;
  } Rows[] = {
      {"JO6", 0, 0, {2026, 6, 21}, TSunStatus::LocatorInvalid},
      {"", 0, 0, {2026, 6, 21}, TSunStatus::LocatorInvalid},
      {"JO65", 0, 0, {1599, 12, 31}, TSunStatus::DateInvalid},
      {"JO65", 0, 0, {2023, 2, 29}, TSunStatus::DateInvalid},
      {std::nullopt, -90.5, 0, {2026, 6, 21}, TSunStatus::PositionOutOfRange},
      {std::nullopt, 0, std::nan(""), {2026, 6, 21}, TSunStatus::PositionOutOfRange},
      {std::nullopt, 0, 180, {2026, 6, 21}, TSunStatus::Calculated},
  };
  for (const auto& Row : Rows) EXPECT_EQ(SunJob({Row.Locator, Row.Lat, Row.Lon, Row.Date}).Status, Row.Status);
  EXPECT_EQ(SunJob({"JO6", 0, 0, {2026, 6, 21}}).Problem, "it has 3 characters, not 2, 4, 6, 8 or 10");
}

}  // namespace
}  // namespace qadrix::jobs
