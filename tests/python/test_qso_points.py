"""qadrix.qso_points and locator_problem: a QSO's points as `qadrix-cli edi`
counts them, and why a text is no locator as the tool says it."""
import os
import re
import subprocess

import pytest

import qadrix


@pytest.mark.parametrize("own, qso, multiplier, points", [
    ("JO65FR", "JO55TT", 1, 53),
    ("jo65fr", "jo55tt", 2, 106),
    ("JO65FR", "JO65FR", 3, 3),          # the own square: 1 point a multiplier
    ("JO65FR45", "JO65FR12", 1, 1),      # 8 characters: scored from the first 6
    ("JO65FR", "JO55", 1, 0),            # a QSO locator of 4 characters scores nothing
])
def test_points_of_a_qso(own, qso, multiplier, points):
    assert qadrix.qso_points(own, qso, multiplier) == points


def test_the_points_are_the_edi_checks(tmp_path):
    # The rule of `qadrix-cli edi` on a log of one QSO with a wrong claim.
    log = tmp_path / "one.edi"
    log.write_bytes(b"[REG1TEST;1]\r\nTName=Test\r\nPCall=OZ9SIG\r\nPWWLo=JO65FR\r\nPBand=432 MHz\r\n"
                    b"[QSORecords;1]\r\n260502;1400;DL1XYZ;1;59;001;59;001;;JN49WX;1;;N;N;\r\n[END;]\r\n")
    report = subprocess.run([os.environ["QADRIX_CLI"], "edi", str(log)], capture_output=True, text=True,
                            check=False).stdout
    rule = int(re.search(r"claimed 1, rule (\d+)", report).group(1))
    assert qadrix.qso_points("JO65FR", "JN49WX") == rule


@pytest.mark.parametrize("arguments, error, words", [
    (("JO6", "JO55TT"), ValueError, "own_locator 'JO6' is invalid: it has 3 characters, not 2, 4, 6 or 8"),
    (("JO65FR", "JO55T1"), ValueError, "qso_locator 'JO55T1' is invalid: character 6"),
    (("JO65", "JO55TT"), ValueError, "own_locator 'JO65' names no 6-character square"),
    (("JO65FR", "JO55TT", 0), ValueError, "band_multiplier takes 1 to 1000, not 0"),
    (("JO65FR", "JO55TT", 1001), ValueError, "band_multiplier takes 1 to 1000, not 1001"),
    (("JO65FR", "JO55TT", 1.5), TypeError, ""),
])
def test_errors_name_what_is_wrong(arguments, error, words):
    with pytest.raises(error, match=re.escape(words)):
        qadrix.qso_points(*arguments)


@pytest.mark.parametrize("locator, problem", [
    ("JO65FR", None),
    ("jo65fr45", None),
    ("JO6", "it has 3 characters, not 2, 4, 6 or 8"),
    ("JO6X", "character 4 is 'X', not a digit from 0 to 9"),
])
def test_locator_problem_as_the_tool_says_it(locator, problem):
    assert qadrix.locator_problem(locator) == problem
