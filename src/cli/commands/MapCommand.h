// qadrix-cli map: the azimuthal-equidistant map of a pair of locators or of
// logs, as SVG, PNG or PDF (the map job, jobs/MapJob.h).
#pragma once

#include <iosfwd>

#include "jobs/MapJob.h"

namespace qadrix::cli {

using jobs::TMapOptions;
using jobs::TMapSource;

// Draws the map and writes it to Output, whole or not at all, never over an
// input log; what was drawn, or why nothing was, goes to Err, with what was
// left off (markers beyond the radius, records without locators) and the
// logs named twice, which are read once. Exit status:
// 0 when the map was written, 2 when a log cannot be read or mapped, the
// coasts cannot be read, or the map cannot be rendered or written (out of
// memory included).
int RunMapCommand(const TMapOptions& Options, std::ostream& Err);

}  // namespace qadrix::cli
