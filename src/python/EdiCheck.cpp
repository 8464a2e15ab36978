#include "python/EdiCheck.h"

#include <new>
#include <string>

#include "forms/EdiCheckText.h"
#include "jobs/EdiJob.h"
#include "jobs/FloatingPointGuard.h"
#include "python/FileName.h"

namespace py = pybind11;

namespace qadrix::python {

py::object CheckEdi(const py::object& Path) {
  const std::string FileName = FileNameBytes(Path, "path");
  std::string Json;  // the line of `qadrix-cli edi --json` for the file
  jobs::TEdiCheckResult Result;
  {
    py::gil_scoped_release Release;
    jobs::TFloatingPointGuard Guard;
    jobs::TChunkedOutput Out = jobs::CollectingOutput(Json);
    Result = forms::WriteEdiCheck(forms::TEdiForm::Json, {FileName, 1},
                                  [&FileName] { return jobs::ReadLogFile(FileName); }, Out);
    Out.Flush();
  }
  if (Result.OutOfMemory) throw std::bad_alloc();
  return py::module_::import("json").attr("loads")(Json);
}

}  // namespace qadrix::python
