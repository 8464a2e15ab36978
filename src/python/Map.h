// qadrix.map: the map of a pair of locators or of logs as `qadrix-cli map`
// draws it, written as SVG, PNG or PDF.
#pragma once

#include <pybind11/pybind11.h>

#include <string>

namespace qadrix::python {

// Output: the map's file (str, bytes or os.PathLike) ending in .svg, .png
// or .pdf; LocatorA and LocatorB: a pair, or None; Edi: one path or an
// iterable of paths of EDI logs of one station, or None; Adif: one path of
// an ADI log, or None; exactly one of the three. Radius: km or None; Size:
// pixels of a PNG or None; MyLocator: for an ADIF log, or None. Returns the
// tool's message, "map of 2 points written". Raises ValueError for a
// locator or log that cannot be mapped (naming it) or a wrong argument,
// OSError for a file that cannot be read or written, RuntimeError for the
// coasts, the map's module or the rendering, TypeError for an argument of
// a wrong type.
std::string Map(const pybind11::object& Output, const pybind11::object& LocatorA, const pybind11::object& LocatorB,
                const pybind11::object& Edi, const pybind11::object& Adif, const pybind11::object& Radius,
                const pybind11::object& Size, const pybind11::object& MyLocator);

}  // namespace qadrix::python
