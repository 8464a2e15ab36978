// qadrix.locator_problem and qso_points: what a logger asks of each QSO as
// it is typed, from the C interface (qadrix/qadrix.h), its error codes as
// Python exceptions.
#pragma once

#include <pybind11/pybind11.h>

namespace qadrix::python {

// Adds the two functions.
void AddQsoFunctions(pybind11::module_& Module);

}  // namespace qadrix::python
