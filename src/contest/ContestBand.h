// The amateur band of a log's PBand.
#pragma once

#include <optional>
#include <string>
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

// The PBand of a band (a name that BandOfPBand gives) as the contest robots
// expect it: "50 MHz", "145 MHz", "435 MHz", "1,3 GHz", "10 GHz", ...
std::string PBandText(int Mhz);

// The band of ADIF's BAND ("2m", "70cm", "23cm", any case); none for a band
// below 50 MHz or a text that is no band.
std::optional<int> BandOfAdifBand(std::string_view Band);

}  // namespace qadrix::contest
