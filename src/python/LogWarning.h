// qadrix.LogWarning: the category of the warnings about the logs (a
// UserWarning), so that a program can filter them from others.
#pragma once

#include <pybind11/pybind11.h>

#include <string>

namespace qadrix::python {

// Adds the class LogWarning to Module.
void AddLogWarning(pybind11::module_& Module);

// Warns with Message as a LogWarning, pointing at the line of the caller's
// code that called the module. Raises when a warnings filter turns it into
// an error.
void WarnOfLog(const std::string& Message);

}  // namespace qadrix::python
