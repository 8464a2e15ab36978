// The distance between two locators on one earth model alone, for one pair
// or for many: what a face offers a caller who asks for one model, at the
// cost of that model only. The locators are read as the C library and the
// Python module read them: blanks and control characters around them are
// ignored and ASCII letters count in either case ("jo65fr " is "JO65FR").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/Calculation.h"

namespace qadrix::jobs {

using qadrix::TEarthModel;

enum class TDistanceStatus {
  Calculated,
  LocatorAInvalid,  // locator A is not a locator (B may be neither)
  LocatorBInvalid,  // locator B is not a locator, A is
  Faulted,          // the model's arithmetic faulted (points nearly antipodal)
};

// One model's numbers for a pair, each the full calculation's value of that
// model rounded once from 80 bits to double, in the form of the calculation
// log: -1 where the model gives no result (WGS 84 where Vincenty's iteration
// does not settle; the sphere between identical centres) and for both
// azimuths of International 1924, which gives none. All 0 unless Calculated.
struct TPairDistance {
  TDistanceStatus Status = TDistanceStatus::LocatorAInvalid;
  double Distance = 0;   // km
  double AzimuthAB = 0;  // degrees at A towards B, clockwise from north
  double AzimuthBA = 0;  // degrees at B towards A
};

// In the caller's floating-point environment, which must be the default one
// (rounding to nearest, 80-bit x87 precision, no trap enabled): the models
// detect their faults through its flags.
TPairDistance PairDistance(TEarthModel Model, std::string_view LocatorA, std::string_view LocatorB);

// Many pairs as a face holds them. The job's threads read the texts and hand
// back the numbers at the same time, each thread for the pairs of its own
// run only, so nothing here may touch what another pair's call touches.
class TManyPairs {
 public:
  virtual ~TManyPairs() = default;
  virtual std::size_t Count() const = 0;
  // The texts of the locators of pair Index. Room is the calling thread's
  // own, for a text that has to be made first; the text lives until the next
  // call with the same Room.
  virtual std::string_view LocatorA(std::size_t Index, std::string& Room) const = 0;
  virtual std::string_view LocatorB(std::size_t Index, std::string& Room) const = 0;
  virtual void Keep(std::size_t Index, const TPairDistance& Distance) = 0;
};

// PairDistance of every pair of Pairs, kept at its index. Threads threads of
// the job's own (0: one for each processor this process may run on; never
// more than there are runs of a few thousand pairs) take the pairs in
// blocks of a thousand, each thread the next block as it finishes one, and
// compute in the default floating-point environment whatever the caller's.
// The numbers do not depend on Threads.
void ManyPairDistances(TEarthModel Model, TManyPairs& Pairs, unsigned Threads);

}  // namespace qadrix::jobs
