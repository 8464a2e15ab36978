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

// The messages about the logs as warnings pointing at the caller.
void Warnings(const std::vector<std::string>& Messages) {
  for (const std::string& Message : Messages) WarnOfLog(jobs::ShownBytes(Message));
}

// Minutes as an int; bool, though an int to Python, is no number of minutes.
int ToleranceMinutes(const py::object& Tolerance) {
  if (!py::isinstance<py::int_>(Tolerance) || py::isinstance<py::bool_>(Tolerance))
    throw py::type_error("tolerance must be an int (minutes) or None, not " + TypeName(Tolerance));
  return Tolerance.cast<int>();
}

}  // namespace

py::object Contest(const py::object& Paths, const py::object& Rules, const py::object& Tolerance,
                   const py::object& Checklogs, const py::object& Received, unsigned Threads) {
  jobs::TContestOptions Options;
  Options.Logs = FileNamesBytes(Paths, "paths");
  Options.Checklogs = FileNamesBytes(Checklogs, "checklogs");
  if (!Rules.is_none()) Options.RulesFile = FileNameBytes(Rules, "rules");
  if (!Received.is_none()) Options.ReceivedFile = FileNameBytes(Received, "received");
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
    // Why each log was left out comes first, as the warnings of a run that judges.
    Warnings(Error.Messages());
    throw py::value_error(jobs::ShownBytes(Error.Conclusion()));
  }
  Warnings(Ranked.Messages);
  return py::module_::import("json").attr("loads")(Json);
}

}  // namespace qadrix::python
