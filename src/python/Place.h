// qadrix.locator_from_position, square and sun_times: the place functions
// of the C interface (qadrix/qadrix.h) as Python objects, its error codes
// as Python exceptions.
#pragma once

#include <pybind11/pybind11.h>

namespace qadrix::python {

// Adds the three functions and the result classes Square and SunTimes.
void AddPlaceFunctions(pybind11::module_& Module);

}  // namespace qadrix::python
