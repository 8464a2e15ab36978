// qadrix.contest: the judging of a whole contest as `qadrix-cli contest
// --json` gives it, as Python objects.
#pragma once

#include <pybind11/pybind11.h>

namespace qadrix::python {

// Paths: one path (str, bytes or os.PathLike) or an iterable of them, EDI
// files or folders; Rules: None or the path of a rules file; Tolerance:
// minutes (an int) over the rules' own, or None for the rules' (10 without
// rules); Checklogs: paths as Paths, of check logs (judged and confirming
// others' QSOs, never ranked); Received: None or the path of a CSV file of
// when each log came (contest/ReceivedTimes.h); Threads: 0 for one for each
// processor, at most 256. The dict of the tool's JSON object. The messages
// about the logs (warnings, logs left out) are given as qadrix.LogWarning,
// each naming its file. Raises ValueError when the contest cannot be judged
// (a rules file that cannot be read or is wrong, no log, a tolerance out of
// range), with the tool's reason, or for more threads; TypeError for a
// tolerance of another type.
pybind11::object Contest(const pybind11::object& Paths, const pybind11::object& Rules,
                         const pybind11::object& Tolerance, const pybind11::object& Checklogs,
                         const pybind11::object& Received, unsigned Threads);

}  // namespace qadrix::python
