#include "geo/LatitudeMemo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <thread>
#include <vector>

namespace qadrix {
namespace {

bool SameBits(Extended X, Extended Y) { return std::memcmp(&X, &Y, 10) == 0; }

int Computed = 0;

Extended CountedTangent(Extended Latitude) {
  ++Computed;
  return std::tan(Latitude);
}
using TTangents = TLatitudeMemo<Extended, CountedTangent>;

// Far more latitudes than slots, each asked twice in a row and then all
// again: a slot taken over by another latitude must never answer for the
// one it held.
TEST(LatitudeMemoTest, GivesTheFunctionsOwnBitsAndComputesARepeatedLatitudeOnce) {
  std::mt19937_64 Random(20261218);
  std::uniform_real_distribution<double> Degrees(-90, 90);
  std::vector<Extended> Latitudes;
  const Extended Radian = Extended{3.14159265358979323846L} / 180;
  for (int Index = 0; Index < 200000; ++Index) Latitudes.push_back(Degrees(Random) * Radian);
  for (int Round = 0; Round < 2; ++Round) {
    for (Extended Latitude : Latitudes) {
      const Extended Expected = std::tan(Latitude);
      ASSERT_TRUE(SameBits(TTangents::Of(Latitude), Expected)) << static_cast<double>(Latitude);
      const int Before = Computed;
      ASSERT_TRUE(SameBits(TTangents::Of(Latitude), Expected));
      ASSERT_EQ(Computed, Before);
    }
  }
}

Extended Sine(Extended Latitude) { return std::sin(Latitude); }
using TSines = TLatitudeMemo<Extended, Sine>;

// Threads sharing the slots, writing and reading the same ones at once:
// a reader never takes terms half written or written for another latitude.
TEST(LatitudeMemoTest, ThreadsSharingTheSlotsGetTheFunctionsOwnBits) {
  std::vector<Extended> Latitudes;
  std::mt19937_64 Random(3);
  std::uniform_real_distribution<double> Radians(-1.6, 1.6);
  for (int Index = 0; Index < 100000; ++Index) Latitudes.push_back(Radians(Random));
  std::atomic<int> Wrong = 0;
  {
    std::vector<std::jthread> Threads;
    for (int Thread = 0; Thread < 4; ++Thread)
      Threads.emplace_back([&, Thread] {
        for (int Round = 0; Round < 3; ++Round)
          for (std::size_t Index = 0; Index < Latitudes.size(); ++Index) {
            const Extended Latitude = Latitudes[(Index * (Thread + 1)) % Latitudes.size()];
            if (!SameBits(TSines::Of(Latitude), std::sin(Latitude))) ++Wrong;
          }
      });
  }
  EXPECT_EQ(Wrong, 0);
}

TEST(LatitudeMemoTest, KeepsNoNonFiniteLatitudeAndTellsZeroFromMinusZero) {
  EXPECT_TRUE(std::isnan(TTangents::Of(std::numeric_limits<Extended>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(TTangents::Of(std::numeric_limits<Extended>::infinity())));
  EXPECT_FALSE(std::signbit(TTangents::Of(0.0L)));
  EXPECT_TRUE(std::signbit(TTangents::Of(-0.0L)));
  EXPECT_FALSE(std::signbit(TTangents::Of(0.0L)));
}

// The sphere reads the sine of a longitude difference for the azimuths of
// both ends, and a latitude's sine and cosine come from one sincosl call:
// both rest on glibc giving these bits.
TEST(ExtendedFunctionsTest, SineIsOddAndSincosGivesTheBitsOfSineAndCosine) {
  // Called through pointers the compiler cannot see through, so that it
  // neither merges the calls nor folds them.
  long double (*volatile SineOf)(long double) = ::sinl;
  long double (*volatile CosineOf)(long double) = ::cosl;
  void (*volatile SincosOf)(long double, long double*, long double*) = ::sincosl;
  std::mt19937_64 Random(7);
  std::uniform_real_distribution<double> Coarse(-2 * 3.14159265358979323846, 2 * 3.14159265358979323846);
  for (int Index = 0; Index < 300000; ++Index) {
    // Every bit of the mantissa random, not only a double's.
    const Extended X = Coarse(Random) + static_cast<Extended>(Coarse(Random)) * 0x1p-53L;
    const Extended Sine = SineOf(X);
    ASSERT_TRUE(SameBits(SineOf(-X), -Sine)) << static_cast<double>(X);
    Extended SincosSine, SincosCosine;
    SincosOf(X, &SincosSine, &SincosCosine);
    ASSERT_TRUE(SameBits(SincosSine, Sine));
    ASSERT_TRUE(SameBits(SincosCosine, CosineOf(X)));
  }
}

}  // namespace
}  // namespace qadrix
