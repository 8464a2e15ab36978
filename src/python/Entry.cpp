#include "python/Entry.h"

#include <string>
#include <vector>

#include "forms/EdiEntry.h"
#include "forms/EntryJson.h"
#include "jobs/EntryJob.h"
#include "jobs/Shown.h"
#include "python/FileName.h"
#include "python/LogWarning.h"

namespace py = pybind11;

namespace qadrix::python {

namespace {

jobs::TEntryOptions OptionsOf(const py::object& Adif, const py::object& Station, const py::object& Rules,
                              const py::object& Contest, const py::object& Section, const py::object& Bands) {
  jobs::TEntryOptions Options;
  Options.AdifFiles = FileNamesBytes(Adif, "adif");
  if (Options.AdifFiles.empty()) throw py::value_error("adif names no file");
  if (!Station.is_none()) Options.StationFile = FileNameBytes(Station, "station");
  if (!Rules.is_none()) Options.RulesFile = FileNameBytes(Rules, "rules");
  if (!Contest.is_none()) Options.Contest = Contest.cast<std::string>();
  if (!Section.is_none()) Options.Section = Section.cast<std::string>();
  if (!Bands.is_none()) {
    for (const py::handle Band : Bands) {
      const int Mhz = Band.cast<int>();
      if (!jobs::IsBandName(Mhz)) throw py::value_error(std::to_string(Mhz) + " is no band in MHz such as 144, 432, 1296");
      Options.Bands.push_back(Mhz);
    }
  }
  return Options;
}

}  // namespace

py::object Entry(const py::object& Adif, const py::object& Station, const py::object& Rules, const py::object& Contest,
                 const py::object& Section, const py::object& Bands, const py::object& Output) {
  const jobs::TEntryOptions Options = OptionsOf(Adif, Station, Rules, Contest, Section, Bands);
  const std::string Folder = FileNameBytes(Output, "output");
  std::string Json, Failure;
  std::vector<std::string> Warnings;
  bool FileTrouble = false;
  {
    py::gil_scoped_release Release;
    const jobs::TEntryResult Result = jobs::MakeEntries(Options);
    if (Result.Outcome == jobs::TEntryOutcome::Refused) {
      Failure = Result.Failure;
    } else {
      Warnings = Result.Warnings;
      try {
        Json = forms::EntryJson(Result, forms::WriteEdiEntries(Result.Entries, Folder));
      } catch (const jobs::TInOutError& Error) {
        Failure = Error.what();
        FileTrouble = true;
      }
    }
  }
  if (FileTrouble) {
    PyErr_SetString(PyExc_OSError, jobs::ShownBytes(Failure).c_str());
    throw py::error_already_set();
  }
  if (!Failure.empty()) throw py::value_error(jobs::ShownBytes(Failure));
  for (const std::string& Warning : Warnings) WarnOfLog(jobs::ShownBytes(Warning));
  return py::module_::import("json").attr("loads")(Json);
}

}  // namespace qadrix::python
