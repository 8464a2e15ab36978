// Seeded random valid Maidenhead locators and the centres of pairs of them,
// shared by the tests and benchmarks of the earth models and of qadrix-cli.
// The same seed gives the same sequence on every run.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "geo/Extended.h"
#include "geo/Locator.h"

namespace qadrix::test {

// Two locators and the centres of their areas (degrees).
struct TCentrePair {
  std::string LocatorA;
  std::string LocatorB;
  Extended LatA = 0;
  Extended LonA = 0;
  Extended LatB = 0;
  Extended LonB = 0;
};

class TRandomLocators {
 public:
  explicit TRandomLocators(std::uint64_t Seed) : Engine_(Seed) {}

  // A valid locator of 2, 4, 6 or 8 characters, each length equally likely,
  // each character drawn evenly from those its position accepts.
  std::string NextLocator() {
    const int Length = 2 * (1 + Below(4));
    std::string Text;
    for (int Position = 0; Position < Length; ++Position) {
      const TCharacterRange& Accepted = LocatorCharacters[Position];
      Text += static_cast<char>(Accepted.First + Below(Accepted.Count()));
    }
    return Text;
  }

  TCentrePair NextPair() {
    TCentrePair Pair;
    Pair.LocatorA = NextLocator();
    Pair.LocatorB = NextLocator();
    LocatorToLatLon(Pair.LocatorA, Pair.LatA, Pair.LonA);
    LocatorToLatLon(Pair.LocatorB, Pair.LatB, Pair.LonB);
    return Pair;
  }

 private:
  // Evenly from 0 to Limit - 1 (the bias of the remainder is below 1e-17).
  int Below(int Limit) { return static_cast<int>(Engine_() % static_cast<std::uint64_t>(Limit)); }

  std::mt19937_64 Engine_;
};

// A locator of Length characters (2, 4, 6 or 8) whose area holds the point;
// Lat from -90 to 90, Lon from -180 to 180, both excluded at the top.
inline std::string LocatorOf(double Lat, double Lon, int Length) {
  static constexpr double LonStep[4] = {20, 2, 1.0 / 12, 1.0 / 120};
  static constexpr double LatStep[4] = {10, 1, 1.0 / 24, 1.0 / 240};
  double East = Lon + 180, North = Lat + 90;
  std::string Text;
  for (int Pair = 0; Pair < Length / 2; ++Pair) {
    const int LonIndex = static_cast<int>(East / LonStep[Pair]);
    const int LatIndex = static_cast<int>(North / LatStep[Pair]);
    Text += static_cast<char>(LocatorCharacters[2 * Pair].First + LonIndex);
    Text += static_cast<char>(LocatorCharacters[2 * Pair + 1].First + LatIndex);
    East -= LonIndex * LonStep[Pair];
    North -= LatIndex * LatStep[Pair];
  }
  return Text;
}

// The locator of the same length whose centre is the antipode of the centre
// of Locator: each character counted from the other end of its range, and
// the longitude of the field turned by half a turn.
inline std::string AntipodeOf(const std::string& Locator) {
  std::string Antipode = Locator;
  for (std::size_t Position = 1; Position < Locator.size(); Position += 2) {
    const TCharacterRange& Accepted = LocatorCharacters[Position];
    Antipode[Position] = static_cast<char>(Accepted.First + Accepted.Last - Locator[Position]);
  }
  const TCharacterRange& Fields = LocatorCharacters[0];
  Antipode[0] = static_cast<char>(Fields.First + (Locator[0] - Fields.First + Fields.Count() / 2) % Fields.Count());
  return Antipode;
}

// Central angle (degrees, on a sphere) between point B and the antipode of
// point A: 0 for antipodal points, 180 for identical ones.
inline double DegreesFromAntipode(const TCentrePair& Pair) {
  constexpr double DegToRad = 3.14159265358979323846 / 180;
  const double LatA = static_cast<double>(Pair.LatA) * DegToRad;
  const double LonA = static_cast<double>(Pair.LonA) * DegToRad;
  const double LatB = static_cast<double>(Pair.LatB) * DegToRad;
  const double LonB = static_cast<double>(Pair.LonB) * DegToRad;
  // Haversine formula from B to (-LatA, LonA + 180 degrees); well conditioned near 0.
  const double HalfDLat = (LatB + LatA) / 2;
  const double HalfDLon = (LonB - LonA - 3.14159265358979323846) / 2;
  const double H = std::sin(HalfDLat) * std::sin(HalfDLat) +
                   std::cos(LatA) * std::cos(LatB) * std::sin(HalfDLon) * std::sin(HalfDLon);
  return 2 * std::asin(std::sqrt(std::fmin(H, 1.0))) / DegToRad;
}

// A pair whose second locator (of the first one's length) lies within
// 2 degrees of latitude and of longitude of the antipode of the first:
// where the ellipsoid models converge slowly, give the marker or are least
// accurate. Offsets draws the two offsets.
inline TCentrePair NearlyAntipodalPair(TRandomLocators& Random, std::mt19937_64& Offsets) {
  std::uniform_real_distribution<double> Offset(-2, 2);
  TCentrePair Pair = Random.NextPair();
  const double Lat = std::clamp(-static_cast<double>(Pair.LatA) + Offset(Offsets), -89.999, 89.999);
  const double Lon = std::remainder(static_cast<double>(Pair.LonA) + 180 + Offset(Offsets), 360.0);
  Pair.LocatorB = LocatorOf(Lat, std::min(Lon, 179.999), static_cast<int>(Pair.LocatorB.size()));
  LocatorToLatLon(Pair.LocatorB, Pair.LatB, Pair.LonB);
  return Pair;
}

}  // namespace qadrix::test
