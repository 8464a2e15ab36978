#include "python/QsoPoints.h"

#include <string>

#include "qadrix/qadrix.h"

namespace py = pybind11;

namespace qadrix::python {
namespace {

// Room for any reason why a text is no locator (qadrix.h: 256 suffice).
constexpr std::size_t ProblemBufferSize = 256;

// Why Locator is no locator, as qadrix-cli says it; None for a locator.
py::object LocatorProblem(const std::string& Locator) {
  char Problem[ProblemBufferSize];
  if (qadrix_locator_problem(Locator.c_str(), Problem, sizeof Problem) == QADRIX_OK) return py::none();
  return py::str(Problem);
}

[[noreturn]] void RaiseInvalid(const char* Argument, const std::string& Locator) {
  throw py::value_error(std::string(Argument) + " " + py::repr(py::str(Locator)).cast<std::string>() +
                        " is invalid: " + LocatorProblem(Locator).cast<std::string>());
}

long QsoPoints(const std::string& OwnLocator, const std::string& QsoLocator, long BandMultiplier) {
  long Points = 0;
  switch (qadrix_qso_points(OwnLocator.c_str(), QsoLocator.c_str(), BandMultiplier, &Points)) {
    case QADRIX_OK: return Points;
    case QADRIX_ERROR_LOCATOR_A: RaiseInvalid("own_locator", OwnLocator);
    case QADRIX_ERROR_LOCATOR_B: RaiseInvalid("qso_locator", QsoLocator);
    case QADRIX_ERROR_OWN_SQUARE:
      throw py::value_error("own_locator " + py::repr(py::str(OwnLocator)).cast<std::string>() +
                            " names no 6-character square, which the points are counted from");
    case QADRIX_ERROR_ARGUMENT:
      throw py::value_error("band_multiplier takes 1 to 1000, not " + std::to_string(BandMultiplier));
    case QADRIX_ERROR_ARITHMETIC:
      PyErr_SetString(PyExc_ArithmeticError, "the sphere's arithmetic faulted");
      throw py::error_already_set();
    default: throw std::runtime_error(qadrix_strerror(QADRIX_ERROR_INTERNAL));
  }
}

}  // namespace

void AddQsoFunctions(py::module_& Module) {
  Module.def("locator_problem", &LocatorProblem, py::arg("locator"),
             "Why locator (either case) is no locator of 2, 4, 6 or 8 characters, as qadrix-cli says it,\n"
             "e.g. 'it has 3 characters, not 2, 4, 6 or 8'; None for a locator.");
  Module.def("qso_points", &QsoPoints, py::arg("own_locator"), py::arg("qso_locator"),
             py::arg("band_multiplier") = 1,
             "The points of one QSO as `qadrix-cli edi` counts them by the IARU Region 1 rule: one point\n"
             "per commenced km on the sphere of 111.2 km per degree from the centre of own_locator's\n"
             "6-character square to the centre of qso_locator's, times band_multiplier (1 to 1000). A\n"
             "QSO in the own square scores 1 point per multiplier, a qso_locator of 2 or 4 characters\n"
             "0. Raises ValueError for a text that is no locator (with the tool's reason), an\n"
             "own_locator of 2 or 4 characters, or a band_multiplier out of range.");
}

}  // namespace qadrix::python
