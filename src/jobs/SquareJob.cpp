#include "jobs/SquareJob.h"

#include "calc/CalculationRun.h"
#include "calc/LocatorProblem.h"
#include "text/AsciiCase.h"

namespace qadrix::jobs {

TSquareResult SquareJob(const TSquareOptions& Options) {
  TSquareResult Result;
  Result.Locator = AsciiCapitals(TrimLocatorText(Options.Locator));
  Result.Problem = SquareLocatorProblem(Result.Locator);
  if (Result.Problem.empty()) Result.Square = LocatorSquareOf(Result.Locator);
  return Result;
}

}  // namespace qadrix::jobs
