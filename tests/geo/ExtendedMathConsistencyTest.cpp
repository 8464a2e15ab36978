// The x87 routines of ExtendedMath.h against glibc's: on seeded random pairs
// of valid locator centres, every value that the window shows or the log
// writes must come out the same from both builds of the earth models.
//
// Disabled: the x87 variant fails it (17 of 300000 pairs differ in the 15th
// significant digit of a distance, see docs/performance.md), so the program
// stays on glibc. Run it with --gtest_also_run_disabled_tests; set
// QADRIX_CONSISTENCY_PAIRS to run a larger sample than the default.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "DisplayTexts.h"
#include "Ie1924GreatEllipse.h"
#include "NumberFormat.h"
#include "RandomLocators.h"
#include "SphericModel.h"
#include "Wgs84Geodesic.h"

// The same models built on the x87 routines (the library qadrix_geo_x87).
namespace qadrix_x87 {
using qadrix::Extended;
void GeodesicWGS84(Extended LatA, Extended LonA, Extended LatB, Extended LonB, Extended& Distance,
                   Extended& AzimuthAB, Extended& AzimuthBA);
void GreatEllipseIE1924(Extended LatA, Extended LonA, Extended LatB, Extended LonB, Extended& Distance);
void GeodesicSpheric(Extended LatA, Extended LonA, Extended LatB, Extended LonB, Extended& Distance,
                     Extended& AzimuthAB, Extended& AzimuthBA);
}  // namespace qadrix_x87

namespace qadrix {
namespace {

using test::TCentrePair;

constexpr long DefaultPairCount = 300000;

long PairCount() {
  const char* Requested = std::getenv("QADRIX_CONSISTENCY_PAIRS");
  return Requested ? std::atol(Requested) : DefaultPairCount;
}

// One earth model's entry points in one of the two builds.
struct TModels {
  decltype(&GeodesicWGS84) Wgs84;
  decltype(&GreatEllipseIE1924) Ie1924;
  decltype(&GeodesicSpheric) Spheric;
};

constexpr TModels GlibcModels{&GeodesicWGS84, &GreatEllipseIE1924, &GeodesicSpheric};
constexpr TModels X87Models{&qadrix_x87::GeodesicWGS84, &qadrix_x87::GreatEllipseIE1924,
                            &qadrix_x87::GeodesicSpheric};

// Every form in which a distance reaches the user: the whole kilometres on
// screen, the 15 significant digits of the hint and the log's whole number.
std::string DistanceForms(Extended Km) {
  return std::to_string(RoundHalfUp(Km)) + " " + FullValueText(Km, '.') + " " + FixedPointText(Km, 0, '.');
}

// An azimuth: whole degrees on screen and in the log.
std::string AzimuthForms(Extended Deg) { return std::to_string(RoundHalfUp(Deg)) + " " + FixedPointText(Deg, 0, '.'); }

// Everything shown or logged for one pair by one build; a fault shows as its
// message, since it ends the calculation with that message.
template <typename Model>
std::string Shown(Model&& Run) {
  try {
    return Run();
  } catch (const std::runtime_error& Fault) {
    return Fault.what();
  }
}

std::string ShownForms(const TModels& Models, const TCentrePair& P) {
  const std::string Wgs84 = Shown([&] {
    Extended Km, AB, BA;
    Models.Wgs84(P.LatA, P.LonA, P.LatB, P.LonB, Km, AB, BA);
    return DistanceForms(Km) + " " + AzimuthForms(AB) + " " + AzimuthForms(BA);
  });
  const std::string Ie1924 = Shown([&] {
    Extended Km;
    Models.Ie1924(P.LatA, P.LonA, P.LatB, P.LonB, Km);
    return DistanceForms(Km);
  });
  const std::string Spheric = Shown([&] {
    Extended Km, AB, BA;
    Models.Spheric(P.LatA, P.LonA, P.LatB, P.LonB, Km, AB, BA);
    return DistanceForms(Km) + " " + std::to_string(CommencedKm(Km)) + " " + AzimuthForms(AB) + " " +
           AzimuthForms(BA);
  });
  return Wgs84 + " | " + Ie1924 + " | " + Spheric;
}

TEST(ExtendedMathConsistency, DISABLED_X87ShowsAndLogsTheValuesOfGlibc) {
  const long Count = PairCount();
  test::TRandomLocators Random(80);
  long Differing = 0;
  for (long Index = 0; Index < Count; ++Index) {
    const TCentrePair Pair = Random.NextPair();
    const std::string X87 = ShownForms(X87Models, Pair);
    const std::string Glibc = ShownForms(GlibcModels, Pair);
    if (X87 == Glibc) continue;
    if (++Differing <= 10)
      ADD_FAILURE() << Pair.LocatorA << " " << Pair.LocatorB << "\n  x87:   " << X87 << "\n  glibc: " << Glibc;
  }
  std::printf("%ld of %ld pairs show or log a different value\n", Differing, Count);
  EXPECT_EQ(Differing, 0);
}

}  // namespace
}  // namespace qadrix
