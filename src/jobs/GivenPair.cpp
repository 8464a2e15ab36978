/*
 * Turns the ASCII letters of typed locators into capitals before they are calculated or located.
 */
#include "jobs/GivenPair.h"

#include "geo/Locator.h"
#include "text/AsciiCase.h"

namespace qadrix::jobs {

std::string LocatorInput(std::string_view Text) {
  return AsciiCapitals(TrimLocatorText(Text));
}

TPairOutcome CalculateGivenPair(std::string_view TextA, std::string_view TextB) {
  return CalculatePair(AsciiCapitals(TextA), AsciiCapitals(TextB));
}

std::optional<TCentre> LocatorCentre(std::string_view Text) {
  const std::string Locator = LocatorInput(Text);
  // Kind 0 means no locator, so the conversion below gets only text that is one.
  if (LocatorKind(Locator) == 0) return std::nullopt;
  TCentre Centre;
  LocatorToLatLon(Locator, Centre.Lat, Centre.Lon);
  return Centre;
}

}  // namespace qadrix::jobs
