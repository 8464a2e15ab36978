#include "python/LogWarning.h"

namespace py = pybind11;

namespace qadrix::python {
namespace {

// The class, created once at import and kept by the module as well.
PyObject* LogWarningClass = nullptr;

}  // namespace

void AddLogWarning(py::module_& Module) {
  LogWarningClass = PyErr_NewExceptionWithDoc(
      "qadrix.LogWarning",
      "A message about a log (a log left out, a second log of a station, a reader's warning), as\n"
      "qadrix-cli writes it on standard error; a UserWarning.",
      PyExc_UserWarning, nullptr);
  if (LogWarningClass == nullptr) throw py::error_already_set();
  Module.add_object("LogWarning", py::handle(LogWarningClass));
}

void WarnOfLog(const std::string& Message) {
  // Level 1 from C code is the Python frame that called the module.
  if (PyErr_WarnEx(LogWarningClass, Message.c_str(), 1) != 0) throw py::error_already_set();
}

}  // namespace qadrix::python
