// File names handed from Python: str, bytes or os.PathLike, as the bytes
// that the operating system sees (os.fsencode).
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

namespace qadrix::python {

// The bytes of the file name in Path, the argument called Argument. Raises
// TypeError naming the argument for any other type, and ValueError for a
// name with a NUL byte, which the system would cut there (as open() does).
std::string FileNameBytes(const pybind11::object& Path, const char* Argument);

// The file names of Paths, one path or an iterable of them, as
// FileNameBytes reads each.
std::vector<std::string> FileNamesBytes(const pybind11::object& Paths, const char* Argument);

// The name of Value's type, for a TypeError.
std::string TypeName(const pybind11::handle& Value);

}  // namespace qadrix::python
