#include "python/EdiCheck.h"

#include <string>

#include "calc/FileErrors.h"
#include "logs/EdiCheck.h"
#include "logs/EdiJson.h"
#include "logs/EdiLog.h"
#include "logs/LogFiles.h"
#include "jobs/FloatingPointGuard.h"
#include "python/FileName.h"

namespace py = pybind11;

namespace qadrix::python {

namespace {

// The JSON line of `qadrix-cli edi --json` for one file.
std::string EdiJsonOfFile(const std::string& FileName) {
  std::string Json;
  try {
    const TEdiLog Log = ReadEdiLog(FileName, ReadLogFile(FileName));
    const TEdiChecker Checker(Log);
    TChunkedOutput Out = CollectingOutput(Json);
    WriteEdiJson(Checker, Out);
    Out.Flush();
  } catch (const TLogError& Error) {
    AppendEdiJsonError(FileName, Error.what(), Json);
  } catch (const TInOutError& Error) {
    AppendEdiJsonError(FileName, Error.what(), Json);
  }
  return Json;
}

}  // namespace

py::object CheckEdi(const py::object& Path) {
  const std::string FileName = FileNameBytes(Path, "path");
  std::string Json;
  {
    py::gil_scoped_release Release;
    jobs::TFloatingPointGuard Guard;
    Json = EdiJsonOfFile(FileName);
  }
  return py::module_::import("json").attr("loads")(Json);
}

}  // namespace qadrix::python
