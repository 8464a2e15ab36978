"""qadrix.entry: ADIF exports become EDI entries whose points are the rule's
(computed here apart, from the formula), which `qadrix-cli edi` finds right,
and an EDI log turned into ADIF as a logger writes it comes back with the
same QSO records and claims."""
import math
import os
import pathlib
import subprocess
import warnings

import pytest

import qadrix

ENTRY_FIXTURES = pathlib.Path(__file__).resolve().parents[1] / "jobs" / "fixtures" / "entry"
CLI = os.environ["QADRIX_CLI"]


def centre(locator):
    """The centre of a 6-character square in degrees (latitude, longitude)."""
    lon = (ord(locator[0]) - 65) * 20 - 180 + int(locator[2]) * 2 + (ord(locator[4]) - 65) / 12 + 1 / 24
    lat = (ord(locator[1]) - 65) * 10 - 90 + int(locator[3]) + (ord(locator[5]) - 65) / 24 + 1 / 48
    return lat, lon


def rule_points(own, other, multiplier=1):
    """Commenced km on the sphere of 111.2 km per degree (law of cosines), times the multiplier."""
    (lat1, lon1), (lat2, lon2) = (map(math.radians, centre(square)) for square in (own, other))
    cosine = math.sin(lat1) * math.sin(lat2) + math.cos(lat1) * math.cos(lat2) * math.cos(lon2 - lon1)
    km = math.degrees(math.acos(min(1.0, cosine))) * 111.2
    return (math.floor(km) + 1) * multiplier


def field(name, value):
    return f"<{name}:{len(value.encode())}>{value} "


def records_of(text):
    return text.split("[QSORecords;")[1].split("\r\n")[1:-1]


def header_of(text):
    return dict(line.split("=", 1) for line in text.split("[Remarks]")[0].split("\r\n")[1:-1])


def test_points_are_the_formulas(tmp_path):
    grids = ["JO62QM", "JN88EF", "KN07AA", "IO91WM", "JN76TN", "JN76TO"]
    adif = "export\n<EOH>\n" + "".join(
        field("CALL", f"S5{index}AA") + field("GRIDSQUARE", grid) + field("QSO_DATE", "20250906")
        + field("TIME_ON", f"15{index:02}") + field("FREQ", "432.2") + field("MODE", "CW") + "<EOR>\n"
        for index, grid in enumerate(grids))
    (tmp_path / "log.adi").write_text(adif)
    (tmp_path / "rules.toml").write_text("[[band]]\nmhz = 432\nmultiplier = 3\n")
    (tmp_path / "station.toml").write_text('call = "S59ABC"\nlocator = "JN76TO"\n')
    result = qadrix.entry(tmp_path / "log.adi", station=tmp_path / "station.toml", rules=tmp_path / "rules.toml",
                          output=tmp_path / "out")
    assert result["AllScore"] and result["Warnings"] == [] and len(result["Entries"]) == 1
    entry = result["Entries"][0]
    text = pathlib.Path(entry["File"]).read_bytes().decode("ascii")
    points = [int(record.split(";")[10]) for record in records_of(text)]
    assert points == [rule_points("JN76TO", grid, 3) for grid in grids]
    assert entry["Points"] == sum(points) and entry["Multiplier"] == 3
    assert header_of(text)["CQSOs"] == f"{len(grids)};3" and header_of(text)["PBand"] == "435 MHz"
    assert subprocess.run([CLI, "edi", entry["File"]], capture_output=True).returncode == 0


# An EDI log as the rule and a robot want it: each QSO's points, N on the
# first QSO of each large square, D on a second QSO of a base call.
HAND_WRITTEN = """[REG1TEST;1]
TName=Test Contest
TDate=20250906;20250907
PCall=OK1KHL
PWWLo=JO70FD
PBand=145 MHz
[Remarks]
[QSORecords;6]
250906;1402;S59ABC;1;59;001;59;012;;JN76TO;0;;N;;
250906;1417;DL7QY;2;599;002;599;120;;JO62QM;0;;N;;
250906;1501;DL7QY/P;2;599;003;599;121;;JO62QM;0;;;;D
250906;1744;OE5JFL;6;59;004;55;041;;JN78DL;0;;N;;
250907;0612;SP6AZT;1;59;005;59;1033;;JO81LD;0;;N;;
250907;0613;OK2KKW;7;-12;006;-08;051;;JN99CH;0;;N;;
"""
MODES = {"1": "SSB", "2": "CW", "6": "FM", "7": "FT8"}


def adif_as_a_logger_writes(edi):
    """The QSOs of the EDI log as a logger exports them: one record a line, its own locator in
    MY_GRIDSQUARE, the band in BAND and FREQ."""
    lines = []
    for record in records_of(edi.replace("\n", "\r\n")):
        date, time, call, mode, rst_sent, stx, rst_rcvd, srx, _, grid = record.split(";")[:10]
        lines.append(field("CALL", call) + field("QSO_DATE", "20" + date) + field("TIME_ON", time + "00")
                     + field("BAND", "2m") + field("FREQ", "144.300") + field("MODE", MODES[mode])
                     + field("RST_SENT", rst_sent) + field("RST_RCVD", rst_rcvd) + field("STX", str(int(stx)))
                     + field("SRX", str(int(srx))) + field("GRIDSQUARE", grid.lower())
                     + field("STATION_CALLSIGN", "OK1KHL") + field("MY_GRIDSQUARE", "JO70FD") + "<EOR>")
    return "Logger export\n<ADIF_VER:5>3.1.4 <EOH>\n" + "\n".join(lines) + "\n"


def with_rule_points(edi):
    """The hand-written log with each QSO's points by the formula (0 for the duplicate)."""
    out = []
    for line in edi.splitlines():
        fields = line.split(";")
        if len(fields) == 15:
            fields[10] = "0" if fields[14] == "D" else str(rule_points("JO70FD", fields[9]))
        out.append(";".join(fields))
    return out


def test_an_edi_log_through_a_loggers_adif_comes_back(tmp_path):
    (tmp_path / "log.adi").write_text(adif_as_a_logger_writes(HAND_WRITTEN))
    result = qadrix.entry([tmp_path / "log.adi"], contest="Test Contest", output=tmp_path)
    text = pathlib.Path(result["Entries"][0]["File"]).read_bytes().decode("ascii")
    expected = with_rule_points(HAND_WRITTEN)
    assert records_of(text) == [line for line in expected if line.count(";") == 14]
    header = header_of(text)
    scoring = [int(line.split(";")[10]) for line in expected if line.count(";") == 14 and not line.endswith("D")]
    assert (header["TName"], header["TDate"], header["PCall"], header["PWWLo"]) == (
        "Test Contest", "20250906;20250907", "OK1KHL", "JO70FD")
    assert header["CQSOs"] == f"{len(scoring)};1" and header["CQSOP"] == str(sum(scoring))
    assert header["CToSc"] == str(sum(scoring)) and header["CWWLs"] == "5;0;1"
    best = max(("DL7QY", "JO62QM"), ("S59ABC", "JN76TO"), ("OE5JFL", "JN78DL"), ("SP6AZT", "JO81LD"),
               ("OK2KKW", "JN99CH"), key=lambda qso: rule_points("JO70FD", qso[1]))
    assert header["CODXC"] == f"{best[0]};{best[1]};{rule_points('JO70FD', best[1])}"
    assert subprocess.run([CLI, "edi", result["Entries"][0]["File"]], capture_output=True).returncode == 0


def test_the_loggers_exports_become_entries_that_edi_finds_right(tmp_path):
    exports = [ENTRY_FIXTURES / name for name in ("wsjtx-2m.adi", "n1mm-2m-70cm.adi", "log4om-23cm.adi")]
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        result = qadrix.entry(exports, station=ENTRY_FIXTURES / "station.toml", output=tmp_path / "entries")
    assert not result["AllScore"]
    assert [str(warning.message) for warning in caught] == result["Warnings"]
    assert [(entry["Band"], entry["Records"]) for entry in result["Entries"]] == [(144, 9), (432, 3), (1296, 3)]
    for entry in result["Entries"]:
        run = subprocess.run([CLI, "edi", entry["File"]], capture_output=True, text=True)
        assert "Every claim agrees with the rule." in run.stdout, run.stdout


def test_refusals(tmp_path):
    (tmp_path / "station.toml").write_text('call = "S59ABC"\nnmae = "Ana"\n')
    with pytest.raises(ValueError, match=r"station.toml: line 2: key 'nmae' is unknown"):
        qadrix.entry(ENTRY_FIXTURES / "wsjtx-2m.adi", station=tmp_path / "station.toml", output=tmp_path)
    with pytest.raises(ValueError, match="145 is no band in MHz"):
        qadrix.entry(ENTRY_FIXTURES / "wsjtx-2m.adi", bands=[145], output=tmp_path)
    with pytest.raises(ValueError, match="cannot stand in an EDI header"):
        qadrix.entry(ENTRY_FIXTURES / "wsjtx-2m.adi", section="Einzelbetrieb \u00fc", output=tmp_path)
    (tmp_path / "file").write_text("")
    with pytest.raises(OSError):
        qadrix.entry(ENTRY_FIXTURES / "wsjtx-2m.adi", output=tmp_path / "file")
