// The amateur band of a log's PBand.
#pragma once

#include <optional>
#include <string_view>

namespace qadrix::contest {

// The band in MHz by its usual name (50, 70, 144, 432, 1296, 2320, 3400,
// 5760, 10368, 24048, 47088, 76032, ...) of a frequency as logs write it:
// "144 MHz", "145", "432MHz", "1,3 GHz", "1.3 GHz", "10 GHz". A number
// without a unit is in MHz. A number written with fewer digits than the
// band's edges need is the band whose range, rounded to those digits,
// holds it: "1,2 GHz" is 1296 (1240 to 1300 MHz is 1,2 to 1,3 GHz), "122
// GHz" 122250. None when the text is no frequency, or lies in no band from
// 50 MHz to 250 GHz, or (rounded) in more than one ("0 GHz").
std::optional<int> BandOfPBand(std::string_view PBand);

}  // namespace qadrix::contest
