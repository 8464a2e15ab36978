"""qadrix.contest: the judging of a whole contest, on the README's example
contest, with its paths, tolerance, checklogs, warnings and errors."""
import os
import pathlib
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
        ("OZ9SIG/P", 19): "duplicate", ("OZ9SIG/P", 20): "unverified",
        ("OZ1DEF", 16): "confirmed", ("OZ1DEF", 17): "confirmed",
        ("SM7ABC", 16): "confirmed", ("SM7ABC", 17): "time", ("SM7ABC", 18): "busted-exchange",
    }
    first = result["Entries"][0]
    assert list(result) == ["Entries", "Messages"] and result["Messages"] == []
    assert list(first) == ["File", "Call", "Band", "Section", "Locator", "Rank", "CheckLog", "ClaimedQsos",
                           "ValidQsos", "LostQsos", "ClaimedPoints", "Points", "BestDx", "Qsos"]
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
    assert [entry["Call"] for entry in on_ten["Entries"]] == ["SM7ABC"]  # a checklog has no place
    assert verdicts(on_ten)[("SM7ABC", 17)] == "time"
    assert qadrix.contest([sm7abc], tolerance=None, checklogs=[dl1ghi]) == on_ten
    # 30 minutes apart is within 40: the serial decides.
    assert verdicts(qadrix.contest([sm7abc], tolerance=40, checklogs=[dl1ghi]))[("SM7ABC", 17)] == "busted-exchange"


def test_the_same_on_one_thread_and_on_several():
    assert qadrix.contest(EXAMPLE, threads=1) == qadrix.contest(EXAMPLE, threads=3)


def test_a_log_that_cannot_be_read_is_a_warning_and_the_others_are_judged():
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        result = qadrix.contest([EXAMPLE, FIXTURES / "edi" / "not-edi.edi"])
    assert len(result["Entries"]) == 4
    assert any("not-edi.edi" in str(warning.message) for warning in caught)
    assert all(warning.category is UserWarning for warning in caught)
    assert result["Messages"] == [str(warning.message) for warning in caught]


@pytest.mark.parametrize("arguments, reason", [
    ({"paths": [EXAMPLE / "no-such-log.edi"]}, "no log could be judged"),
    ({"paths": EXAMPLE, "rules": EXAMPLE / "no-such-rules.toml"}, "no-such-rules.toml"),
    ({"paths": EXAMPLE, "tolerance": -5}, "tolerance"),
])
def test_a_contest_that_cannot_be_judged_raises_the_reason(arguments, reason):
    with pytest.raises(ValueError, match=reason):
        qadrix.contest(**arguments)
