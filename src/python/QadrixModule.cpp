// The Python module qadrix: the window's calculation and its long path, the
// place functions (the locator of a position, the square, the sun), the EDI
// check of `qadrix-cli edi --json` and the ADIF fill of `qadrix-cli adif`,
// over libqadrix, and what a logger asks of each QSO (locator_problem,
// qso_points). Locators are read in either case, as in the C interface.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "jobs/CResult.h"
#include "jobs/FloatingPointGuard.h"
#include "jobs/GivenPair.h"
#include "jobs/WorkerThreads.h"
#include "python/AdifFill.h"
#include "python/CalculateMany.h"
#include "python/Contest.h"
#include "python/Entry.h"
#include "python/EdiCheck.h"
#include "python/LogWarning.h"
#include "python/Map.h"
#include "python/Place.h"
#include "python/QsoPoints.h"
#include "qadrix/qadrix.h"

namespace py = pybind11;

namespace {

using namespace qadrix;

qadrix_result Calculate(const std::string& LocatorA, const std::string& LocatorB) {
  jobs::TFloatingPointGuard Guard;
  const TPairOutcome Outcome = jobs::CalculateGivenPair(LocatorA, LocatorB);
  if (!Outcome.Record) {
    // The reason as qadrix-cli gives it.
    const std::string Failure = EscapedText(FailureText(Outcome));
    if (Outcome.Fault) {
      PyErr_SetString(PyExc_ArithmeticError, Failure.c_str());
      throw py::error_already_set();
    }
    throw py::value_error(Failure);
  }
  return jobs::ResultOf(*Outcome.Record);
}

qadrix_long_path_result LongPath(const std::string& LocatorA, const std::string& LocatorB) {
  qadrix_long_path_result Result;
  if (qadrix_long_path(LocatorA.c_str(), LocatorB.c_str(), &Result) != QADRIX_OK) {
    // The same pair gives calculate() no result either: its exception.
    Calculate(LocatorA, LocatorB);
    throw std::runtime_error("the long path gave no result");
  }
  return Result;
}

std::string LongPathText(const qadrix_long_path_result& L) {
  return py::str("qadrix.LongPath(distance_ie1924={}, distance_spheric={}, azimuth_ab_spheric={}, "
                 "azimuth_ba_spheric={})")
      .format(L.distance_ie1924, L.distance_spheric, L.azimuth_ab_spheric, L.azimuth_ba_spheric);
}

std::string ResultText(const qadrix_result& R) {
  return py::str("qadrix.Result(distance_wgs84={}, azimuth_ab_wgs84={}, azimuth_ba_wgs84={}, distance_ie1924={}, "
                 "distance_spheric={}, contest_km={})")
      .format(R.distance_wgs84, R.azimuth_ab_wgs84, R.azimuth_ba_wgs84, R.distance_ie1924, R.distance_spheric,
              R.contest_km);
}

}  // namespace

PYBIND11_MODULE(qadrix, Module) {
  Module.doc() =
      "Distance and azimuths between two Maidenhead locators, as the Qadrix window computes them.\n\n"
      "calculate(a, b) gives the results of the three earth models and long_path(a, b) the way round\n"
      "the other side; calculate_many(a, b, model=...) one model over many pairs on every processor;\n"
      "locator_from_position(lat, lon), square(locator) and sun_times(place, date) give a place on\n"
      "the grid as `qadrix-cli locator`, `square` and `sun` do; map(output, ...) draws the map of a\n"
      "pair or of logs as `qadrix-cli map` does; check_edi(path) checks an EDI\n"
      "contest log as `qadrix-cli edi --json` does; fill_adif(path, ...) fills DISTANCE into an ADIF\n"
      "log as `qadrix-cli adif` does; contest(paths) judges a whole contest as `qadrix-cli contest\n"
      "--json` does; entry(adif, ...) writes the EDI entries of ADIF exports as `qadrix-cli entry` does.";
  Module.attr("__version__") = qadrix_version();
  // The heap of qadrix-cli: under a limit of the address space, threads
  // share the main heap.
  jobs::ShareHeapUnderAddressLimit();
  python::AddLogWarning(Module);

  py::class_<qadrix_result>(Module, "Result",
                            "One calculation: the fields of the C struct qadrix_result (qadrix/qadrix.h). Where a\n"
                            "model gives no result (WGS 84 not settling, the sphere for identical centres) its\n"
                            "distance and azimuths are -1; wgs84_settled is False where WGS 84 did not settle.")
      .def_readonly("lat_a", &qadrix_result::lat_a, "centre of locator A, degrees north")
      .def_readonly("lon_a", &qadrix_result::lon_a, "centre of locator A, degrees east")
      .def_readonly("lat_b", &qadrix_result::lat_b, "centre of locator B, degrees north")
      .def_readonly("lon_b", &qadrix_result::lon_b, "centre of locator B, degrees east")
      .def_readonly("distance_wgs84", &qadrix_result::distance_wgs84, "km along the WGS 84 geodesic, or -1")
      .def_readonly("azimuth_ab_wgs84", &qadrix_result::azimuth_ab_wgs84, "degrees at A towards B, or -1")
      .def_readonly("azimuth_ba_wgs84", &qadrix_result::azimuth_ba_wgs84, "degrees at B towards A, or -1")
      .def_readonly("distance_ie1924", &qadrix_result::distance_ie1924, "km on the International Ellipsoid of 1924")
      .def_readonly("distance_spheric", &qadrix_result::distance_spheric, "km on the sphere of 111.2 km/degree, or -1")
      .def_readonly("azimuth_ab_spheric", &qadrix_result::azimuth_ab_spheric, "degrees at A towards B, or -1")
      .def_readonly("azimuth_ba_spheric", &qadrix_result::azimuth_ba_spheric, "degrees at B towards A, or -1")
      .def_property_readonly(
          "wgs84_settled", [](const qadrix_result& R) { return R.wgs84_settled != 0; },
          "False where Vincenty's iteration did not settle")
      .def_readonly("contest_km", &qadrix_result::contest_km, "commenced km of the spheric distance; 0 for -1")
      .def("__repr__", &ResultText);

  Module.def("calculate", &Calculate, py::arg("a"), py::arg("b"),
             "The results from locator a to locator b (2, 4, 6 or 8 characters, either case) as a Result.\n"
             "Raises ValueError with qadrix-cli's reason for an invalid locator, ArithmeticError where an\n"
             "earth model's arithmetic faults.");

  py::class_<qadrix_long_path_result>(
      Module, "LongPath",
      "The long path: the fields of the C struct qadrix_long_path_result. WGS 84 has none; between\n"
      "identical centres the sphere's azimuths are -1.")
      .def_readonly("distance_ie1924", &qadrix_long_path_result::distance_ie1924,
                    "km: the perimeter of the International 1924 great ellipse less the short path")
      .def_readonly("distance_spheric", &qadrix_long_path_result::distance_spheric, "km: 40032 less the short path")
      .def_readonly("azimuth_ab_spheric", &qadrix_long_path_result::azimuth_ab_spheric,
                    "degrees at A: the short path's turned by 180, or -1")
      .def_readonly("azimuth_ba_spheric", &qadrix_long_path_result::azimuth_ba_spheric,
                    "degrees at B: the short path's turned by 180, or -1")
      .def("__repr__", &LongPathText);

  Module.def("long_path", &LongPath, py::arg("a"), py::arg("b"),
             "The long path from locator a to locator b as a LongPath, as `qadrix-cli --long-path` gives it:\n"
             "the other way round the earth on International 1924 and on the sphere. Raises as calculate()\n"
             "does.");

  python::AddPlaceFunctions(Module);
  python::AddQsoFunctions(Module);

  Module.def("calculate_many", &python::CalculateMany, py::arg("a"), py::arg("b"), py::kw_only(),
             py::arg("model") = "wgs84", py::arg("threads") = 0u,
             "One earth model from each locator of a to the locator of b at the same index, on every\n"
             "processor: a and b are sequences of str of one length (lists, tuples, numpy arrays of str\n"
             "in either byte order); model 'wgs84', '1924' or 'sphere'; threads 0 for one for each\n"
             "processor, at most 256 (the values do not depend on it). Only the model asked for is\n"
             "calculated, with the GIL released.\n"
             "Returns a dict of 'distance' (km) and, for 'wgs84' and 'sphere', 'azimuth_ab' and\n"
             "'azimuth_ba' (degrees): numpy float64 arrays, or lists of float where numpy is not\n"
             "installed. Every value is the field of calculate(a[i], b[i]) for the model, bit for bit,\n"
             "-1 included (WGS 84 not settling, the sphere for identical centres). A pair with an invalid\n"
             "locator gives NaN in every array, so one bad line of a large log spoils only its own row;\n"
             "so does a pair whose model's arithmetic faults. Raises TypeError for an item that is not\n"
             "a str, naming its index, and ValueError for a and b of different lengths, an unknown\n"
             "model or threads over 256.");

  Module.def("check_edi", &python::CheckEdi, py::arg("path"),
             "The check of one EDI log: the dict that `qadrix-cli edi --json` gives for the file, the same\n"
             "keys and values (Qsos, ComputedTotal, AllAgree, ...). A file that cannot be checked gives\n"
             "{'File': ..., 'Error': ...}, as the tool does; nothing is raised for it.");

  Module.def("fill_adif", &python::FillAdif, py::arg("path"), py::arg("output") = py::none(), py::kw_only(),
             py::arg("model") = "wgs84", py::arg("decimals") = 1, py::arg("overwrite_distance") = false,
             py::arg("my_locator") = py::none(),
             "Fills DISTANCE (km) into the records of the ADI log at path, as `qadrix-cli adif` does: model\n"
             "'wgs84', '1924' or 'sphere'; decimals 0 to 9; overwrite_distance replaces a DISTANCE present;\n"
             "my_locator for records without MY_GRIDSQUARE. With output, writes the filled log there (whole\n"
             "or not at all, never over path). Returns a dict: Log (the filled log as bytes; None with\n"
             "output, where the log is in the file), Refused (the tool's lines naming each record that got\n"
             "no distance, the first 20 of each kind), Summary (the tool's summary line), Records, Filled,\n"
             "Overwritten, Kept, Skipped, and Failed (records with locators that got no distance; the\n"
             "tool's exit status is 1 when not 0). my_locator is read as calculate() reads a locator; path\n"
             "and output take str, bytes or os.PathLike. Raises TypeError for an argument of a wrong type,\n"
             "ValueError for a wrong value (a file name with a NUL byte, as open() does) or a log that\n"
             "cannot be read as ADIF, OSError when a file cannot be read or written.");
  Module.def("contest", &python::Contest, py::arg("paths"), py::arg("rules") = py::none(),
             py::arg("tolerance") = py::none(), py::kw_only(), py::arg("checklogs") = py::tuple(),
             py::arg("received") = py::none(), py::arg("threads") = 0u,
             "Judges a whole contest: every QSO of the EDI logs at paths (one path, or a list of files and\n"
             "folders) cross-checked against the other logs, as `qadrix-cli contest --json` does. rules: a\n"
             "TOML rules file, or None for the default rules; tolerance: minutes of time error allowed, an\n"
             "int over the rules' own (None, the default, takes the rules', 10 without rules); checklogs:\n"
             "check logs, judged and confirming others' QSOs but given no place; received: a CSV file\n"
             "File,Received of when each log came, a log after the rules' deadline being a check log;\n"
             "threads: 0 for every processor, at most 256, the result the same on any number. Returns the\n"
             "dict of the tool's JSON: Entries, each with File, Call, Band, Section, Locator, Rank (None for\n"
             "a check log), CheckLog, CheckLogReason, ClaimedQsos, ValidQsos, LostQsos, ClaimedPoints,\n"
             "Points, BestDx (None without one) and Qsos (Line, Call, Verdict, Points, Reason), and Messages.\n"
             "The messages about the logs (warnings, logs left out) come as LogWarning (a UserWarning) too,\n"
             "pointing at the caller's line. Raises ValueError with the\n"
             "tool's reason when the contest cannot be judged or for threads over 256, TypeError for a\n"
             "tolerance that is not an int.");

  Module.def("entry", &python::Entry, py::arg("adif"), py::kw_only(), py::arg("station") = py::none(),
             py::arg("rules") = py::none(), py::arg("contest") = py::none(), py::arg("section") = py::none(),
             py::arg("bands") = py::none(), py::arg("output") = ".",
             "Turns ADIF exports into the EDI entries of a contest as `qadrix-cli entry` does: one EDI log\n"
             "(REG1TEST) per band found, or per band of bands (MHz: 144, 432, 1296, ...), written into the\n"
             "folder output (made when missing) as CALL_BAND.edi, each whole or not at all. adif: one path\n"
             "or a list of paths of ADI files; station: a TOML station file (call, locator, section, name,\n"
             "...); rules: the contest's TOML rules file (name, periods, bands and multipliers); contest:\n"
             "the contest's name without rules (default: the records' CONTEST_ID); section: PSect over the\n"
             "station file's. Each QSO scores by the IARU Region 1 rule (commenced km on the sphere of\n"
             "111.2 km per degree, times the band's multiplier); a record that cannot score is written with\n"
             "0 points and named in Warnings. Returns a dict: Entries (File, Call, Band, Locator, Records,\n"
             "Qsos, Multiplier, Points, Locators, Exchanges, Dxccs, Score, Odx), Warnings, Notes (what was\n"
             "left out) and AllScore; the warnings come as UserWarning too. Raises ValueError with the\n"
             "tool's reason when nothing is written, OSError when an entry cannot be written, TypeError for\n"
             "an argument of a wrong type.");

  Module.def("map", &python::Map, py::arg("output"), py::arg("a") = py::none(), py::arg("b") = py::none(),
             py::kw_only(), py::arg("edi") = py::none(), py::arg("adif") = py::none(), py::arg("radius") = py::none(),
             py::arg("size") = py::none(), py::arg("my_locator") = py::none(),
             "Draws the azimuthal-equidistant map that `qadrix-cli map` draws and writes it to output (str,\n"
             "bytes or os.PathLike), SVG, PNG or PDF by its name's ending (.svg, .png, .pdf), whole or not\n"
             "at all and never over a log being mapped. The map is of exactly one of: the pair of locators\n"
             "a and b (either case; a is the centre), edi (one path or a list of paths of EDI logs of one\n"
             "station), adif (the path of one ADI log; my_locator stands for a missing MY_GRIDSQUARE).\n"
             "radius: km from 10 to 20016 (default: the farthest point, rounded up to a range ring);\n"
             "size: pixels of a PNG from 64 to 8192 (default 1200). Returns the tool's message, e.g.\n"
             "'map of 2 points written'. Raises ValueError naming a locator or a log that cannot be\n"
             "mapped, or for a wrong argument; OSError when a file cannot be read or written;\n"
             "RuntimeError when the coasts (package gmt-gshhg-low), the map's module or the rendering\n"
             "fail; TypeError for an argument of a wrong type. The GIL is released while the map is drawn.");
}
