#include "python/FileName.h"

namespace py = pybind11;

namespace qadrix::python {

std::string TypeName(const py::handle& Value) {
  return py::str(py::type::handle_of(Value).attr("__name__"));
}

std::string FileNameBytes(const py::object& Path, const char* Argument) {
  py::object Encoded;
  try {
    Encoded = py::module_::import("os").attr("fsencode")(Path);
  } catch (const py::error_already_set& Error) {
    if (!Error.matches(PyExc_TypeError)) throw;
    throw py::type_error(std::string(Argument) + " takes str, bytes or os.PathLike, not " + TypeName(Path));
  }
  std::string Name = Encoded.cast<std::string>();
  if (Name.find('\0') != std::string::npos) throw py::value_error(std::string(Argument) + ": embedded null byte");
  return Name;
}

std::vector<std::string> FileNamesBytes(const pybind11::object& Paths, const char* Argument) {
  const bool OnePath = py::isinstance<py::str>(Paths) || py::isinstance<py::bytes>(Paths) ||
                       py::hasattr(Paths, "__fspath__");
  if (OnePath) return {FileNameBytes(Paths, Argument)};
  std::vector<std::string> Names;
  for (const py::handle Path : Paths)
    Names.push_back(FileNameBytes(py::reinterpret_borrow<py::object>(Path), Argument));
  return Names;
}

}  // namespace qadrix::python
