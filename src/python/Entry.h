// qadrix.entry: the EDI entries of ADIF exports as `qadrix-cli entry`
// writes them, and what was written as Python objects.
#pragma once

#include <pybind11/pybind11.h>

namespace qadrix::python {

// Adif: one path (str, bytes or os.PathLike) or an iterable of them;
// Station, Rules: None or a path; Contest, Section: None or a text; Bands:
// None or an iterable of bands in MHz; Output: the folder. Writes the entries
// and returns the dict of forms/EntryJson.h; the warnings about records also
// come as UserWarning. Raises ValueError when nothing is written for the
// tool's reason (a file that cannot be read or is wrong, a header text that
// is not 7-bit ASCII, two own locators on a band, a band that is none),
// OSError when an entry cannot be written.
pybind11::object Entry(const pybind11::object& Adif, const pybind11::object& Station, const pybind11::object& Rules,
                       const pybind11::object& Contest, const pybind11::object& Section, const pybind11::object& Bands,
                       const pybind11::object& Output);

}  // namespace qadrix::python
