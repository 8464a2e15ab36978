#include "python/Map.h"

#include <string>
#include <type_traits>
#include <vector>

#include "jobs/FloatingPointGuard.h"
#include "jobs/MapJob.h"
#include "python/FileName.h"

namespace py = pybind11;

namespace qadrix::python {
namespace {

// One path, or each path of an iterable of them.
std::vector<std::string> Paths(const py::object& Given, const char* Argument) {
  if (py::isinstance<py::str>(Given) || py::isinstance<py::bytes>(Given) || py::hasattr(Given, "__fspath__"))
    return {FileNameBytes(Given, Argument)};
  std::vector<std::string> Names;
  for (const py::handle Item : py::iter(Given)) Names.push_back(FileNameBytes(py::reinterpret_borrow<py::object>(Item), Argument));
  if (Names.empty()) throw py::value_error(std::string(Argument) + " names no log");
  return Names;
}

std::string Text(const py::object& Given, const char* Argument) {
  if (!py::isinstance<py::str>(Given))
    throw py::type_error(std::string(Argument) + " must be a str, not " + TypeName(Given));
  return Given.cast<std::string>();
}

template <typename T>
T Number(const py::object& Given, const char* Argument) {
  const bool Whole = py::isinstance<py::int_>(Given) && !py::isinstance<py::bool_>(Given);
  if (!Whole && !(std::is_floating_point_v<T> && py::isinstance<py::float_>(Given)))
    throw py::type_error(std::string(Argument) + " must be a number, not " + TypeName(Given));
  return Given.cast<T>();
}

// The source and the operands: a pair, EDI logs or one ADIF log.
void SourceOf(const py::object& LocatorA, const py::object& LocatorB, const py::object& Edi, const py::object& Adif,
              jobs::TMapOptions& Options) {
  const bool Pair = !LocatorA.is_none() || !LocatorB.is_none();
  if (Pair + !Edi.is_none() + !Adif.is_none() != 1)
    throw py::value_error("map takes a pair of locators, edi or adif: exactly one of them");
  if (Pair) {
    if (LocatorA.is_none() || LocatorB.is_none()) throw py::value_error("a pair takes two locators, a and b");
    Options.Source = jobs::TMapSource::Pair;
    Options.Operands = {Text(LocatorA, "a"), Text(LocatorB, "b")};
  } else if (!Edi.is_none()) {
    Options.Source = jobs::TMapSource::Edi;
    Options.Operands = Paths(Edi, "edi");
  } else {
    Options.Source = jobs::TMapSource::Adif;
    Options.Operands = {FileNameBytes(Adif, "adif")};
  }
}

[[noreturn]] void Raise(const jobs::TMapError& Error) {
  const std::string Shown = Error.ShownText();
  switch (Error.Kind()) {
    case jobs::TMapError::TKind::Input: throw py::value_error(Shown);
    case jobs::TMapError::TKind::File: PyErr_SetString(PyExc_OSError, Shown.c_str()); throw py::error_already_set();
    case jobs::TMapError::TKind::Other: break;
  }
  throw std::runtime_error(Shown);
}

}  // namespace

std::string Map(const py::object& Output, const py::object& LocatorA, const py::object& LocatorB,
                const py::object& Edi, const py::object& Adif, const py::object& Radius, const py::object& Size,
                const py::object& MyLocator) {
  jobs::TMapOptions Options;
  Options.Output = FileNameBytes(Output, "output");
  const std::optional<map::TMapFormat> Format = map::MapFormatOfName(Options.Output);
  if (!Format) throw py::value_error("output needs a name ending in .svg, .png or .pdf");
  Options.Format = *Format;
  SourceOf(LocatorA, LocatorB, Edi, Adif, Options);
  if (!Radius.is_none()) Options.RadiusKm = Number<double>(Radius, "radius");
  if (!Size.is_none()) {
    if (Options.Format != map::TMapFormat::Png)
      throw py::value_error("size is for a PNG map; a PDF is A4 and an SVG scales");
    Options.SizePx = Number<int>(Size, "size");
  }
  if (!MyLocator.is_none()) {
    if (Options.Source != jobs::TMapSource::Adif) throw py::value_error("my_locator is for an ADIF log only");
    Options.MyLocator = Text(MyLocator, "my_locator");
  }
  py::gil_scoped_release Released;
  try {
    jobs::TFloatingPointGuard Guard;
    return jobs::WriteMap(Options);
  } catch (const jobs::TMapError& Error) {
    py::gil_scoped_acquire Acquired;
    Raise(Error);
  }
}

}  // namespace qadrix::python
