#include "python/Place.h"

#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <tuple>

#include "qadrix/qadrix.h"

namespace py = pybind11;

namespace qadrix::python {

namespace {

// The longest locator of a position and its NUL.
constexpr std::size_t LocatorBufferSize = 11;
// Far more than any reason why a text names no square.
constexpr std::size_t ProblemBufferSize = 256;

std::string LocatorFromPosition(double Lat, double Lon, int Length) {
  char Locator[LocatorBufferSize];
  if (qadrix_locator_from_position(Lat, Lon, Length, Locator, sizeof Locator) == QADRIX_OK) return Locator;
  if (Length < 2 || Length > 10 || Length % 2 != 0)
    throw py::value_error("length " + std::to_string(Length) + " is not 2, 4, 6, 8 or 10");
  throw py::value_error(py::str("position {}, {} lies outside latitude -90 to 90 and longitude -180 to 180")
                            .format(Lat, Lon));
}

// The trimmed text as shown in the reason, in capitals.
[[noreturn]] void RaiseInvalidLocator(const std::string& Locator, const char* Problem) {
  throw py::value_error("locator " + py::repr(py::str(Locator)).cast<std::string>() + " is invalid: " + Problem);
}

qadrix_square_result Square(const std::string& Locator) {
  qadrix_square_result Result;
  char Problem[ProblemBufferSize];
  if (qadrix_square(Locator.c_str(), &Result, Problem, sizeof Problem) != QADRIX_OK)
    RaiseInvalidLocator(Locator, Problem);
  return Result;
}

std::string SquareText(const qadrix_square_result& S) {
  return py::str("qadrix.Square(south={}, west={}, north={}, east={}, centre_lat={}, centre_lon={}, height_km={}, "
                 "width_km={})")
      .format(S.south, S.west, S.north, S.east, S.centre_lat, S.centre_lon, S.height_km, S.width_km);
}

// qadrix_sun_result with its times as datetime.datetime in UTC (or None)
// and its polar states as the tool's words.
struct TSunTimes {
  double Lat = 0;
  double Lon = 0;
  py::object CivilDawn, Sunrise, Transit, Sunset, CivilDusk;
  py::object Polar, CivilPolar;
};

py::object DateTimeOf(const qadrix_sun_time& Time) {
  if (!Time.present) return py::none();
  const py::module_ DateTime = py::module_::import("datetime");
  return DateTime.attr("datetime")(Time.year, Time.month, Time.day, Time.hour, Time.minute, 0, 0,
                                   DateTime.attr("timezone").attr("utc"));
}

py::object PolarWord(int Polar) {
  if (Polar == QADRIX_POLAR_DAY) return py::str("day");
  if (Polar == QADRIX_POLAR_NIGHT) return py::str("night");
  return py::none();
}

// Today in UTC, as the tool takes it without --date.
py::object TodayUtc() {
  const py::module_ DateTime = py::module_::import("datetime");
  return DateTime.attr("datetime").attr("now")(DateTime.attr("timezone").attr("utc")).attr("date")();
}

TSunTimes SunTimes(const py::object& Place, const py::object& Date) {
  const py::object Day = Date.is_none() ? TodayUtc() : Date;
  if (!py::hasattr(Day, "year") || !py::hasattr(Day, "month") || !py::hasattr(Day, "day"))
    throw py::type_error("date must be a datetime.date or None");
  std::optional<std::string> Locator;
  double Lat = 0;
  double Lon = 0;
  if (py::isinstance<py::str>(Place)) {
    Locator = Place.cast<std::string>();
  } else {
    try {
      std::tie(Lat, Lon) = Place.cast<std::pair<double, double>>();
    } catch (const py::cast_error&) {
      throw py::type_error("place must be a locator (str) or a (lat, lon) pair of numbers, not " +
                           py::type::of(Place).attr("__name__").cast<std::string>());
    }
  }
  qadrix_sun_result Result;
  const int Code = qadrix_sun_times(Locator ? Locator->c_str() : nullptr, Lat, Lon, Day.attr("year").cast<int>(),
                                    Day.attr("month").cast<int>(), Day.attr("day").cast<int>(), &Result);
  if (Code == QADRIX_ERROR_LOCATOR_A) Square(*Locator);  // raises with the reason
  if (Code == QADRIX_ERROR_DATE)
    throw py::value_error(py::str("date {} lies outside the years 1600 to 2400, where the sun times hold to the "
                                  "minute")
                              .format(Day));
  if (Code == QADRIX_ERROR_ARGUMENT)
    throw py::value_error(py::str("position {}, {} lies outside latitude -90 to 90 and longitude -180 to 180")
                              .format(Lat, Lon));
  if (Code != QADRIX_OK) throw std::runtime_error(qadrix_strerror(Code));
  return {Result.lat,
          Result.lon,
          DateTimeOf(Result.civil_dawn),
          DateTimeOf(Result.sunrise),
          DateTimeOf(Result.transit),
          DateTimeOf(Result.sunset),
          DateTimeOf(Result.civil_dusk),
          PolarWord(Result.polar),
          PolarWord(Result.civil_polar)};
}

std::string SunTimesText(const TSunTimes& T) {
  return py::str("qadrix.SunTimes(lat={}, lon={}, civil_dawn={!r}, sunrise={!r}, transit={!r}, sunset={!r}, "
                 "civil_dusk={!r}, polar={!r}, civil_polar={!r})")
      .format(T.Lat, T.Lon, T.CivilDawn, T.Sunrise, T.Transit, T.Sunset, T.CivilDusk, T.Polar, T.CivilPolar);
}

}  // namespace

void AddPlaceFunctions(py::module_& Module) {
  py::class_<qadrix_square_result>(Module, "Square",
                                   "The area that a locator names: the fields of the C struct qadrix_square_result.")
      .def_readonly("south", &qadrix_square_result::south, "south edge, degrees north")
      .def_readonly("west", &qadrix_square_result::west, "west edge, degrees east")
      .def_readonly("north", &qadrix_square_result::north, "north edge, degrees north")
      .def_readonly("east", &qadrix_square_result::east, "east edge, degrees east")
      .def_readonly("centre_lat", &qadrix_square_result::centre_lat, "centre, degrees north")
      .def_readonly("centre_lon", &qadrix_square_result::centre_lon, "centre, degrees east")
      .def_readonly("height_km", &qadrix_square_result::height_km, "km along a meridian on WGS 84")
      .def_readonly("width_km", &qadrix_square_result::width_km, "km along the parallel of the centre on WGS 84")
      .def("__repr__", &SquareText);

  py::class_<TSunTimes>(Module, "SunTimes",
                        "The sun's times of one solar day: datetime.datetime in UTC to the minute, or None where\n"
                        "the sun does not cross that altitude in the day; polar and civil_polar 'day' or 'night'\n"
                        "where it crosses neither way, else None.")
      .def_readonly("lat", &TSunTimes::Lat, "the place of the times, degrees north")
      .def_readonly("lon", &TSunTimes::Lon, "the place of the times, degrees east")
      .def_readonly("civil_dawn", &TSunTimes::CivilDawn, "the sun's centre rising through 6 degrees below the horizon")
      .def_readonly("sunrise", &TSunTimes::Sunrise, "the sun's centre rising through 50' below the horizon")
      .def_readonly("transit", &TSunTimes::Transit, "the sun over the meridian, always given")
      .def_readonly("sunset", &TSunTimes::Sunset, "the sun's centre setting through 50' below the horizon")
      .def_readonly("civil_dusk", &TSunTimes::CivilDusk, "the sun's centre setting through 6 degrees below the horizon")
      .def_readonly("polar", &TSunTimes::Polar, "'day', 'night' or None, of sunrise and sunset")
      .def_readonly("civil_polar", &TSunTimes::CivilPolar, "'day', 'night' or None, of civil dawn and dusk")
      .def("__repr__", &SunTimesText);

  Module.def("locator_from_position", &LocatorFromPosition, py::arg("lat"), py::arg("lon"), py::arg("length") = 6,
             "The locator (capitals) of the square that holds the position lat (-90 to 90) and lon (-180\n"
             "to 180), degrees, with length 2, 4, 6, 8 or 10 characters, as `qadrix-cli locator` gives\n"
             "it. A square holds its south and west edges. Raises ValueError for another length or a\n"
             "position out of range (NaN included).");
  Module.def("square", &Square, py::arg("locator"),
             "The Square of a locator of 2, 4, 6, 8 or 10 characters (either case), as `qadrix-cli square`\n"
             "gives it: corners and centre in degrees, height and width in km on WGS 84. Raises\n"
             "ValueError with the tool's reason for a text that names no square.");
  Module.def("sun_times", &SunTimes, py::arg("place"), py::arg("date") = py::none(),
             "The SunTimes of the solar day whose local noon falls on date (a datetime.date in the years\n"
             "1600 to 2400; None for today in UTC), as `qadrix-cli sun` calculates them: at the centre of\n"
             "the square of place, a locator (str), or at place, a (lat, lon) pair in degrees. Raises\n"
             "ValueError for a locator that names no square (with the tool's reason), a date or a\n"
             "position out of range, TypeError for a place or date of another type.");
}

}  // namespace qadrix::python
