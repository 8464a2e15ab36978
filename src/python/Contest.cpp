#include "python/Contest.h"

#include <string>
#include <vector>

#include "jobs/ContestJob.h"
#include "forms/ContestJson.h"
#include "jobs/FloatingPointGuard.h"
#include "jobs/Shown.h"
#include "python/FileName.h"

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

// The messages about the logs as warnings pointing at the caller.
void Warnings(const std::vector<std::string>& Messages) {
  const py::object Warn = py::module_::import("warnings").attr("warn");
  const py::object Category = py::module_::import("builtins").attr("UserWarning");
  for (const std::string& Message : Messages) Warn(jobs::ShownBytes(Message), Category, 2);
}

}  // namespace

py::object Contest(const py::object& Paths, const py::object& Rules, const py::object& Tolerance,
                   const py::object& Checklogs, const py::object& Received, unsigned Threads) {
  jobs::TContestOptions Options;
  Options.Logs = PathsOf(Paths, "paths");
  Options.Checklogs = PathsOf(Checklogs, "checklogs");
  if (!Rules.is_none()) Options.RulesFile = FileNameBytes(Rules, "rules");
  if (!Received.is_none()) Options.ReceivedFile = FileNameBytes(Received, "received");
  if (!Tolerance.is_none()) Options.ToleranceMinutes = Tolerance.cast<int>();
  Options.Threads = Threads;
  jobs::TContestResult Ranked;  // the entries without their QSOs
  std::string Json;
  try {
    py::gil_scoped_release Release;
    jobs::TFloatingPointGuard Guard;
    forms::TContestJsonSink Sink([&Json](const std::string& Piece) { Json += Piece; });
    Ranked = jobs::JudgeContest(Options, Sink);
    Sink.Finish();
  } catch (const jobs::TContestError& Error) {
    // Why each log was left out comes first, as the warnings of a run that judges.
    Warnings(Error.Messages());
    throw py::value_error(jobs::ShownBytes(Error.Conclusion()));
  }
  Warnings(Ranked.Messages);
  return py::module_::import("json").attr("loads")(Json);
}

}  // namespace qadrix::python
