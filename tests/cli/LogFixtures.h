// The hand-written EDI and ADIF logs of tests/cli/fixtures, and the
// contest points of a pair by the calculation layer's pair form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qadrix::cli::testing {

// The path of a fixture, e.g. FixturePath("edi/clean.edi").
std::string FixturePath(std::string_view Name);
std::string FixtureBytes(std::string_view Name);

// Commenced km on the sphere from Own to Other by qadrix::cli::CalculatePair,
// 0 for the marker -1 of identical points plus 1: the rule's own-square 1.
std::int64_t PairFormContestKm(std::string_view Own, std::string_view Other);

}  // namespace qadrix::cli::testing
