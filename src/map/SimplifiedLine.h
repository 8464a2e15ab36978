// A line on the page with only the points that a drawing needs: Douglas
// and Peucker's simplification keeps the first and the last point and,
// between two points kept, the point farthest from the chord joining them
// whenever it lies more than Tolerance (user units) off it, until every
// point left out lies within Tolerance of the line drawn. A coast sampled
// every few pixels, or a meridian that the projection draws straight, keeps
// a handful of points.
#pragma once

#include <vector>

#include "map/AzimuthalProjection.h"

namespace qadrix::map {

std::vector<TPagePoint> SimplifiedLine(const std::vector<TPagePoint>& Points, double Tolerance);

}  // namespace qadrix::map
