#include "python/Contest.h"

#include <string>
#include <vector>

#include "jobs/ContestJob.h"
#include "forms/ContestJson.h"
#include "jobs/FloatingPointGuard.h"
#include "jobs/Shown.h"
#include "python/FileName.h"
#include "python/LogWarning.h"
#include "python/Threads.h"

namespace py = pybind11;

namespace qadrix::python {

namespace {

bool IsOnePath(const py::object& Path) {
  return py::isinstance<py::str>(Path) || py::isinstance<py::bytes>(Path) ||
         py::hasattr(Path, "__fspath__");
}

// Argument names the parameter in a TypeError or ValueError.
std::vector<std::string> PathsOf(const py::object& Paths, const char* Argument) {
  if (IsOnePath(Paths)) return {FileNameBytes(Paths, Argument)};
  std::vector<std::string> Names;
  for (const py::handle Path : Paths)
    Names.push_back(FileNameBytes(py::reinterpret_borrow<py::object>(Path), Argument));
  return Names;
}

// Minutes as an int; bool, though an int to Python, is no number of minutes.
int ToleranceMinutes(const py::object& Tolerance) {
  if (!py::isinstance<py::int_>(Tolerance) || py::isinstance<py::bool_>(Tolerance))
    throw py::type_error("tolerance must be an int (minutes) or None, not " + TypeName(Tolerance));
  return Tolerance.cast<int>();
}

}  // namespace

py::object Contest(const py::object& Paths, const py::object& Rules, const py::object& Tolerance,
                   const py::object& Checklogs, unsigned Threads) {
  jobs::TContestOptions Options;
  Options.Logs = PathsOf(Paths, "paths");
  Options.Checklogs = PathsOf(Checklogs, "checklogs");
  if (!Rules.is_none()) Options.RulesFile = FileNameBytes(Rules, "rules");
  if (!Tolerance.is_none()) Options.ToleranceMinutes = ToleranceMinutes(Tolerance);
  Options.Threads = ThreadsArgument(Threads);
  jobs::TContestResult Ranked;  // the entries without their QSOs
  std::string Json;
  try {
    py::gil_scoped_release Release;
    jobs::TFloatingPointGuard Guard;
    forms::TContestJsonSink Sink([&Json](const std::string& Piece) { Json += Piece; });
    Ranked = jobs::JudgeContest(Options, Sink);
    Sink.Finish();
  } catch (const jobs::TContestError& Error) {
    throw py::value_error(jobs::ShownBytes(Error.what()));
  }
  for (const std::string& Message : Ranked.Messages) WarnOfLog(jobs::ShownBytes(Message));
  return py::module_::import("json").attr("loads")(Json);
}

}  // namespace qadrix::python
