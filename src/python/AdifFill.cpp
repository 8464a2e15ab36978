#include "python/AdifFill.h"

#include <new>

#include "jobs/AdifJob.h"
#include "jobs/EarthModelNames.h"
#include "jobs/FloatingPointGuard.h"
#include "jobs/GivenPair.h"
#include "jobs/Shown.h"
#include "python/FileName.h"

namespace py = pybind11;

namespace qadrix::python {

namespace {

jobs::TAdifFillOptions FillOptions(const std::string& Model, int Decimals, bool OverwriteDistance,
                                   const py::object& MyLocator) {
  jobs::TAdifFillOptions Options;
  const std::optional<jobs::TEarthModel> Named = jobs::EarthModelNamed(Model);
  if (!Named) throw py::value_error(jobs::EarthModelRefusal("model"));
  Options.Model = *Named;
  if (Decimals < 0 || Decimals > jobs::MostAdifDecimals)
    throw py::value_error("decimals takes a whole number from 0 to " + std::to_string(jobs::MostAdifDecimals));
  Options.Decimals = Decimals;
  Options.Overwrite = OverwriteDistance;
  if (!MyLocator.is_none()) {
    if (!py::isinstance<py::str>(MyLocator))
      throw py::type_error("my_locator takes str or None, not " + TypeName(MyLocator));
    // Trimmed and read as capitals, as calculate() reads a locator.
    Options.OwnLocator = jobs::LocatorInput(MyLocator.cast<std::string>());
    const std::string Problem = jobs::LocatorProblem(Options.OwnLocator);
    if (!Problem.empty()) throw py::value_error("my_locator is not a valid locator: " + Problem);
  }
  return Options;
}

}  // namespace

py::dict FillAdif(const py::object& Path, const py::object& Output, const std::string& Model, int Decimals,
                  bool OverwriteDistance, const py::object& MyLocator) {
  jobs::TAdifJobOptions Job;
  Job.Fill = FillOptions(Model, Decimals, OverwriteDistance, MyLocator);
  Job.InputFile = FileNameBytes(Path, "path");
  Job.LogName = Job.InputFile;
  Job.OutputFile = Output.is_none() ? std::string() : FileNameBytes(Output, "output");
  if (!Output.is_none() && Job.OutputFile.empty()) throw py::value_error("output is an empty file name");

  jobs::TAdifJobResult Filled;
  {
    py::gil_scoped_release Release;
    jobs::TFloatingPointGuard Guard;
    Filled = jobs::RunAdifFill(Job, [&Job] { return jobs::ReadLogFile(Job.InputFile); });
  }
  switch (Filled.Outcome) {
    case jobs::TAdifOutcome::AllFilled:
    case jobs::TAdifOutcome::SomeFailed: break;
    case jobs::TAdifOutcome::OutputIsLog:
    case jobs::TAdifOutcome::LogUnusable: throw py::value_error(Filled.Failure);
    case jobs::TAdifOutcome::FileTrouble:
      PyErr_SetString(PyExc_OSError, Filled.Failure.c_str());
      throw py::error_already_set();
    case jobs::TAdifOutcome::OutOfMemory: throw std::bad_alloc();
  }

  const jobs::TAdifSummary& Summary = Filled.Summary;
  py::dict Result;
  // The log is handed back only where it went to no file.
  Result["Log"] = Job.OutputFile.empty() ? py::object(py::bytes(Filled.Log)) : py::object(py::none());
  py::list Refused;
  for (const std::string& Text : Summary.Refused.Texts()) Refused.append(jobs::ShownBytes(Text));
  Result["Refused"] = Refused;
  Result["Summary"] = jobs::AdifSummaryText(Summary);
  Result["Records"] = Summary.Records;
  Result["Filled"] = Summary.Filled;
  Result["Overwritten"] = Summary.Replaced;
  Result["Kept"] = Summary.Kept;
  Result["Skipped"] = Summary.Skipped();
  Result["Failed"] = Summary.Failed();
  return Result;
}

}  // namespace qadrix::python
