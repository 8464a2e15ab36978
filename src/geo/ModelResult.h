// What an earth model gives for two points: the distance and, where the
// model has them, the directions at both ends.
#pragma once

#include <optional>

#include "geo/Extended.h"

namespace qadrix {

struct TAzimuths {
  Extended AB = 0;  // degrees, at the first point towards the second
  Extended BA = 0;  // degrees, at the second point towards the first
};

struct TModelResult {
  Extended Distance = 0;  // km
  // None for International 1924, which gives a distance only, and between
  // identical points, where there is no direction.
  std::optional<TAzimuths> Azimuths;
};

}  // namespace qadrix
