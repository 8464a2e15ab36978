"""qadrix.contest: the judging of a whole contest, on the README's example
contest, with its paths, tolerance, checklogs, warnings and errors."""
import linecache
import os
import pathlib
import resource
import shutil
import subprocess
import sys
import warnings

import pytest

import qadrix

EXAMPLE = pathlib.Path(os.environ["QADRIX_EXAMPLE_CONTEST"])
FIXTURES = pathlib.Path(os.environ["QADRIX_LOG_FIXTURES"])


def verdicts(result):
    return {(entry["Call"], qso["Line"]): qso["Verdict"] for entry in result["Entries"] for qso in entry["Qsos"]}


def test_every_verdict_of_the_example_contest():
    result = qadrix.contest(EXAMPLE)
    assert verdicts(result) == {
        ("DL1GHI", 16): "confirmed", ("DL1GHI", 17): "time", ("DL1GHI", 18): "busted-call",
        ("OZ9SIG/P", 16): "confirmed", ("OZ9SIG/P", 17): "busted-locator", ("OZ9SIG/P", 18): "not-in-log",
        ("OZ9SIG/P", 19): "duplicate", ("OZ9SIG/P", 20): "confirmed",  # by LA9XYZ's check log
        ("OZ1DEF", 16): "confirmed", ("OZ1DEF", 17): "confirmed",
        ("SM7ABC", 16): "confirmed", ("SM7ABC", 17): "time", ("SM7ABC", 18): "busted-exchange",
        ("LA9XYZ", 17): "confirmed", ("LA9XYZ", 18): "unverified",
    }
    first = result["Entries"][0]
    assert list(result) == ["Entries", "Messages"] and result["Messages"] == []
    assert list(first) == ["File", "Call", "Band", "Section", "Locator", "Rank", "CheckLog", "CheckLogReason",
                           "ClaimedQsos", "ValidQsos", "LostQsos", "ClaimedPoints", "Points", "BestDx", "Qsos"]
    assert list(first["Qsos"][0]) == ["Line", "Call", "Verdict", "Points", "Reason"]
    assert (first["Band"], first["Points"], first["ClaimedPoints"]) == (144, 217, 662)
    assert (first["Rank"], first["CheckLog"], first["ClaimedQsos"]) == (1, False, len(first["Qsos"]))
    assert first["LostQsos"] == first["ClaimedQsos"] - first["ValidQsos"]


def test_paths_as_one_path_a_list_str_or_bytes_alike():
    files = sorted(EXAMPLE.glob("*.edi"))
    expected = qadrix.contest(str(EXAMPLE))
    assert qadrix.contest(EXAMPLE) == expected
    assert qadrix.contest(os.fsencode(EXAMPLE)) == expected
    assert qadrix.contest([str(path) for path in files]) == expected


def test_tolerance_and_checklogs():
    sm7abc = EXAMPLE / "sm7abc.edi"
    dl1ghi = EXAMPLE / "dl1ghi.edi"
    on_ten = qadrix.contest([sm7abc], checklogs=[dl1ghi])
    # a checklog is judged but has no place
    assert [(entry["Call"], entry["CheckLog"], entry["Rank"]) for entry in on_ten["Entries"]] == [
        ("SM7ABC", False, 1), ("DL1GHI", True, None)]
    assert verdicts(on_ten)[("SM7ABC", 17)] == "time"
    assert qadrix.contest([sm7abc], tolerance=None, checklogs=[dl1ghi]) == on_ten
    assert qadrix.contest([sm7abc], tolerance=10, checklogs=[dl1ghi]) == on_ten
    # 30 minutes apart is within 40: the serial decides.
    assert verdicts(qadrix.contest([sm7abc], tolerance=40, checklogs=[dl1ghi]))[("SM7ABC", 17)] == "busted-exchange"


def test_without_a_tolerance_the_rules_tolerance_holds(tmp_path):
    sm7abc = EXAMPLE / "sm7abc.edi"
    dl1ghi = EXAMPLE / "dl1ghi.edi"
    rules = tmp_path / "rules.toml"
    rules.write_text("tolerance = 40\n")
    # 30 minutes apart is within the rules' 40: the serial decides.
    judged = qadrix.contest([sm7abc], rules=rules, checklogs=[dl1ghi])
    assert verdicts(judged)[("SM7ABC", 17)] == "busted-exchange"
    assert verdicts(qadrix.contest([sm7abc], rules, 10, checklogs=[dl1ghi]))[("SM7ABC", 17)] == "time"


@pytest.mark.parametrize("tolerance", [2.5, "10", True, 10.0])
def test_a_tolerance_of_another_type_is_a_type_error(tolerance):
    with pytest.raises(TypeError, match="tolerance must be an int"):
        qadrix.contest(EXAMPLE, tolerance=tolerance)


def test_threads_as_the_tool_takes_them():
    with pytest.raises(ValueError, match="threads takes 0 .* to 256, not 1000000"):
        qadrix.contest(EXAMPLE, threads=10**6)
    assert qadrix.contest(EXAMPLE, threads=256) == qadrix.contest(EXAMPLE)


def test_many_threads_under_an_address_space_limit_never_abort(tmp_path):
    # 300 logs give each of 256 threads one to read; under 512 to 768 MB of
    # address space their stacks and heaps used it up, and glibc ended the
    # interpreter when a thread found no memory for its thread-local data
    # (exit 127, a third of the runs). Now the threads share the main heap,
    # and a thread that cannot start leaves its work to the others.
    for index in range(300):
        shutil.copy(EXAMPLE / "sm7abc.edi", tmp_path / f"copy{index}.edi")
    script = ("import sys, warnings, qadrix; warnings.simplefilter('ignore')\n"
              "try:\n    qadrix.contest(sys.argv[1], threads=256)\n"
              "except (MemoryError, RuntimeError, ValueError):\n    sys.exit(3)\n")
    for megabytes in (512, 640, 768) * 3:
        def limited(limit=megabytes << 20):
            resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
        run = subprocess.run([sys.executable, "-c", script, str(tmp_path)], preexec_fn=limited,
                             capture_output=True, text=True, check=False)
        assert run.returncode in (0, 3), (megabytes, run.stderr)


def test_the_same_on_one_thread_and_on_several():
    assert qadrix.contest(EXAMPLE, threads=1) == qadrix.contest(EXAMPLE, threads=3)


def test_a_log_that_cannot_be_read_is_a_warning_and_the_others_are_judged():
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        result = qadrix.contest([EXAMPLE, FIXTURES / "edi" / "not-edi.edi"])
    assert len(result["Entries"]) == 5
    assert any("not-edi.edi" in str(warning.message) for warning in caught)
    assert issubclass(qadrix.LogWarning, UserWarning)
    assert all(warning.category is qadrix.LogWarning for warning in caught)
    # Each points at the line that called the module.
    for warning in caught:
        assert warning.filename == __file__
        assert "result = qadrix.contest(" in linecache.getline(warning.filename, warning.lineno)
    assert result["Messages"] == [str(warning.message) for warning in caught]


def test_log_warnings_can_be_made_errors():
    with warnings.catch_warnings():
        warnings.simplefilter("error", qadrix.LogWarning)
        with pytest.raises(qadrix.LogWarning, match="not-edi.edi"):
            qadrix.contest([EXAMPLE, FIXTURES / "edi" / "not-edi.edi"])


@pytest.mark.parametrize("arguments, reason", [
    ({"paths": [EXAMPLE / "no-such-log.edi"]}, "no log could be judged"),
    ({"paths": EXAMPLE, "rules": EXAMPLE / "no-such-rules.toml"}, "no-such-rules.toml"),
    ({"paths": EXAMPLE, "tolerance": -5}, "tolerance"),
])
def test_a_contest_that_cannot_be_judged_raises_the_reason(arguments, reason):
    with pytest.raises(ValueError, match=reason):
        qadrix.contest(**arguments)
