// qadrix.calculate_many: one earth model over many pairs of locators, on
// every processor, with the GIL released while the pairs are calculated.
#pragma once

#include <pybind11/pybind11.h>

#include <string>

namespace qadrix::python {

// A and B: sequences of str of one length (lists, tuples, numpy arrays of
// str or bytes); Model: "wgs84", "1924" or "sphere"; Threads: 0 for one
// for each processor. A dict of "distance" (km) and, for the models with
// azimuths, "azimuth_ab" and "azimuth_ba" (degrees): numpy arrays of
// float64 when numpy can be imported, else lists of float. Each value is
// qadrix.calculate's field of the model; a pair with an invalid locator
// (or whose model's arithmetic faulted) gives NaN in every array. Raises
// TypeError for an item that is not a str (naming its index), ValueError
// for sequences of two lengths or an unknown model.
pybind11::dict CalculateMany(const pybind11::object& A, const pybind11::object& B, const std::string& Model,
                             unsigned Threads);

}  // namespace qadrix::python
