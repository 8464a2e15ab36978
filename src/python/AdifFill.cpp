#include "python/AdifFill.h"

#include <map>
#include <optional>

#include "calc/AtomicFile.h"
#include "calc/FileErrors.h"
#include "logs/AdifFill.h"
#include "calc/LocatorProblem.h"
#include "logs/LogFiles.h"
#include "text/ShownBytes.h"
#include "jobs/FloatingPointGuard.h"
#include "lib/LibraryCalculation.h"
#include "python/FileName.h"

namespace py = pybind11;

namespace qadrix::python {

namespace {

constexpr int MostDecimals = 9;

TAdifFillOptions FillOptions(const std::string& Model, int Decimals, bool OverwriteDistance,
                                  const py::object& MyLocator) {
  static const std::map<std::string, TEarthModel> Models = {
      {"wgs84", TEarthModel::Wgs84}, {"1924", TEarthModel::Ie1924}, {"sphere", TEarthModel::Spheric}};
  TAdifFillOptions Options;
  const auto Found = Models.find(Model);
  if (Found == Models.end()) throw py::value_error("model takes 'wgs84', '1924' or 'sphere'");
  Options.Model = Found->second;
  if (Decimals < 0 || Decimals > MostDecimals)
    throw py::value_error("decimals takes a whole number from 0 to " + std::to_string(MostDecimals));
  Options.Decimals = Decimals;
  Options.Overwrite = OverwriteDistance;
  if (!MyLocator.is_none()) {
    if (!py::isinstance<py::str>(MyLocator))
      throw py::type_error("my_locator takes str or None, not " + TypeName(MyLocator));
    // Trimmed and read as capitals, as calculate() reads a locator.
    Options.OwnLocator = lib::LocatorInput(MyLocator.cast<std::string>());
    const std::string Problem = LocatorProblem(Options.OwnLocator);
    if (!Problem.empty()) throw py::value_error("my_locator is not a valid locator: " + Problem);
  }
  return Options;
}

// What failed, for the exception raised once the interpreter is held again.
struct TFillFailure {
  PyObject* Type;
  std::string Message;
};

}  // namespace

py::dict FillAdif(const py::object& Path, const py::object& Output, const std::string& Model, int Decimals,
                  bool OverwriteDistance, const py::object& MyLocator) {
  const TAdifFillOptions Options = FillOptions(Model, Decimals, OverwriteDistance, MyLocator);
  const std::string Input = FileNameBytes(Path, "path");
  const std::string OutputName = Output.is_none() ? std::string() : FileNameBytes(Output, "output");
  if (!Output.is_none() && OutputName.empty()) throw py::value_error("output is an empty file name");

  TAdifSummary Summary;
  std::string Filled;
  std::optional<TFillFailure> Failure;
  {
    py::gil_scoped_release Release;
    jobs::TFloatingPointGuard Guard;
    try {
      if (!OutputName.empty() && IsSameFile(OutputName, Input)) {
        Failure = {PyExc_ValueError, ShownBytes(OutputName) +
                                         ": is the log itself; the filled log is never written over its input"};
      } else {
        Filled = FilledAdifLog(ReadLogFile(Input), Options, Summary);
        if (!OutputName.empty()) ReplaceFileWhole(OutputName, Filled);
      }
    } catch (const TLogError& Error) {
      Failure = {PyExc_ValueError, ShownBytes(Input) + ": " + ShownBytes(Error.what())};
    } catch (const TInOutError& Error) {
      Failure = {PyExc_OSError, ShownBytes(Error.what())};
    }
  }
  if (Failure) {
    PyErr_SetString(Failure->Type, Failure->Message.c_str());
    throw py::error_already_set();
  }

  py::dict Result;
  // The log is handed back only where it went to no file.
  Result["Log"] = OutputName.empty() ? py::object(py::bytes(Filled)) : py::object(py::none());
  py::list Refused;
  for (const std::string& Text : Summary.Refused.Texts()) Refused.append(ShownBytes(Text));
  Result["Refused"] = Refused;
  Result["Summary"] = AdifSummaryText(Summary);
  Result["Records"] = Summary.Records;
  Result["Filled"] = Summary.Filled;
  Result["Overwritten"] = Summary.Replaced;
  Result["Kept"] = Summary.Kept;
  Result["Skipped"] = Summary.Skipped();
  Result["Failed"] = Summary.Failed();
  return Result;
}

}  // namespace qadrix::python
