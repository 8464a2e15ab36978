#include "geo/FaultWatch.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>

#include "geo/ArithmeticFault.h"
#include "geo/Wgs84Geodesic.h"

namespace qadrix {
namespace {

// Operands that the compiler cannot fold.
volatile Extended Zero = 0;
volatile Extended MinusOne = -1;
volatile Extended Largest = LDBL_MAX;
volatile double LargestDouble = DBL_MAX;

struct TFaultCase {
  const char* Fault;
  Extended (*Provoke)();
};

TEST(FaultWatch, RaisesEachFaultWithModelAndFaultInTheMessage) {
  const TFaultCase Cases[] = {
      {"floating-point division by zero", [] { return 1 / Zero; }},
      {"floating-point invalid operation", [] { return std::sqrt(MinusOne); }},
      {"floating-point overflow", [] { return Largest * 2; }},
      {"floating-point overflow", [] { return static_cast<Extended>(LargestDouble * 2); }},
  };
  for (const TFaultCase& Case : Cases) {
    const TFaultWatch Watch("Test model");
    Extended Result = Case.Provoke();
    try {
      Watch.RaiseIfFaulted("", Result);
      ADD_FAILURE() << "no fault raised for " << Case.Fault;
    } catch (const TArithmeticFault& Fault) {
      EXPECT_EQ(Fault.what(), std::string("Test model: ") + Case.Fault);
      EXPECT_EQ(Fault.Model(), "Test model");
      EXPECT_EQ(Fault.Fault(), Case.Fault);
      EXPECT_EQ(Fault.Cause(), "");
    }
  }
}

TEST(FaultWatch, AddsTheCauseToTheMessage) {
  const TFaultWatch Watch("Model");
  Extended Result = 1 / Zero;
  EXPECT_THROW(
      {
        try {
          Watch.RaiseIfFaulted("why", Result);
        } catch (const TArithmeticFault& Fault) {
          EXPECT_STREQ(Fault.what(), "Model: floating-point division by zero (why)");
          EXPECT_EQ(Fault.Cause(), "why");
          throw;
        }
      },
      TArithmeticFault);
}

TEST(FaultWatch, IgnoresUnderflowInexactAndFlagsRaisedBeforeIt) {
  std::feraiseexcept(FE_DIVBYZERO | FE_INVALID);
  const TFaultWatch Watch("Model");
  volatile Extended Tiny = LDBL_MIN;
  Extended Result = Tiny * Tiny / 3;
  EXPECT_NO_THROW(Watch.RaiseIfFaulted("", Result));
}

TEST(FaultWatch, AModelAfterAStrayFlagStillSucceeds) {
  std::feraiseexcept(FE_DIVBYZERO);
  EXPECT_NO_THROW(GeodesicWGS84(55.5L, 13, 41.5L, -73));
}

}  // namespace
}  // namespace qadrix
