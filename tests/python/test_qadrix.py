"""The Python module qadrix: the calculation with the C interface's field
names, the tool's reasons for invalid locators, and the EDI check and ADIF
fill against qadrix-cli itself on the log fixtures."""
import json
import os
import pathlib
import subprocess

import pytest

import qadrix

CLI = os.environ["QADRIX_CLI"]
FIXTURES = pathlib.Path(os.environ["QADRIX_LOG_FIXTURES"])
EDI_LOGS = sorted((FIXTURES / "edi").glob("*.edi"))
ADIF_LOG = FIXTURES / "adif" / "small.adi"

FIELDS = ["lat_a", "lon_a", "lat_b", "lon_b", "distance_wgs84", "azimuth_ab_wgs84",
          "azimuth_ba_wgs84", "distance_ie1924", "distance_spheric", "azimuth_ab_spheric",
          "azimuth_ba_spheric", "wgs84_settled", "contest_km"]


def tool(*arguments, stdin=None):
    return subprocess.run([CLI, *arguments], input=stdin, capture_output=True, check=False)


def test_calculate_gives_every_field_of_the_tool():
    result = qadrix.calculate("jo65fr", "JO55tt")
    record = json.loads(tool("--json", "JO65FR", "JO55TT").stdout)
    # The tool's 80-bit values have 21 digits; none of these lies near a
    # rounding boundary of double, so float() rounds them as the library does.
    for field, name in [("lat_a", "LatA"), ("lon_a", "LonA"), ("lat_b", "LatB"), ("lon_b", "LonB"),
                        ("distance_wgs84", "DistanceWGS84"), ("azimuth_ab_wgs84", "AzimuthABWGS84"),
                        ("azimuth_ba_wgs84", "AzimuthBAWGS84"), ("distance_ie1924", "DistanceIE1924"),
                        ("distance_spheric", "DistanceSpheric"), ("azimuth_ab_spheric", "AzimuthABSpheric"),
                        ("azimuth_ba_spheric", "AzimuthBASpheric")]:
        assert getattr(result, field) == float(record[name]), field
    assert result.contest_km == record["CommencedKm"] == 53
    assert result.wgs84_settled is True
    assert all(hasattr(result, field) for field in FIELDS)


def test_no_result_is_minus_one():
    identical = qadrix.calculate("JO65FR", "JO65FR")
    assert (identical.distance_wgs84, identical.distance_ie1924) == (0, 0)
    assert (identical.distance_spheric, identical.azimuth_ab_spheric, identical.azimuth_ba_spheric) == (-1, -1, -1)
    assert identical.contest_km == 0
    unsettled = qadrix.calculate("JJ00AA", "AI09BX")
    assert unsettled.wgs84_settled is False
    assert (unsettled.distance_wgs84, unsettled.azimuth_ab_wgs84, unsettled.azimuth_ba_wgs84) == (-1, -1, -1)


@pytest.mark.parametrize("a, b", [("JO6", "JO65FR"), ("JO65FR", "JO 65"), ("J\u00d665", "JO65FR"),
                                  ("", "X"), ("JO65FR", "JO65F\x01")])
def test_invalid_locator_raises_the_tools_reason(a, b):
    with pytest.raises(ValueError) as raised:
        qadrix.calculate(a, b)
    said = tool(a, b)
    assert said.returncode == 1
    assert said.stderr.decode() == f"qadrix-cli: {raised.value}\n"


def test_lower_case_reads_as_capitals():
    with pytest.raises(ValueError, match='locator A "JO6" is invalid: it has 3 characters'):
        qadrix.calculate("jo6", "JO65FR")


@pytest.mark.parametrize("log", EDI_LOGS + [FIXTURES / "edi" / "missing.edi"], ids=lambda path: path.name)
def test_check_edi_is_the_tools_json(log):
    said = tool("edi", "--json", str(log)).stdout.decode()
    assert qadrix.check_edi(log) == json.loads(said)
    assert qadrix.check_edi(str(log)) == json.loads(said)


@pytest.mark.parametrize("options, arguments", [
    ({}, []),
    ({"model": "sphere", "decimals": 3}, ["--model", "sphere", "--decimals", "3"]),
    ({"model": "1924", "overwrite_distance": True, "my_locator": "jo65fr"},
     ["--model", "1924", "--overwrite-distance", "--my-locator", "jo65fr"]),
])
def test_fill_adif_is_the_tools_fill(options, arguments, tmp_path):
    said = tool("adif", *arguments, str(ADIF_LOG))
    filled = qadrix.fill_adif(ADIF_LOG, **options)
    assert filled["Log"] == said.stdout
    assert filled["Refused"] == ["line 12: DL4XYZ: GRIDSQUARE \"JO6XAA\": character 4 is 'X', not a digit from 0 to 9"]
    assert said.stderr.decode() == "".join(f"qadrix-cli: {ADIF_LOG}: {line}\n"
                                           for line in filled["Refused"] + [filled["Summary"]])
    assert (filled["Failed"] > 0) == (said.returncode == 1)

    output = tmp_path / "filled.adi"
    written = qadrix.fill_adif(ADIF_LOG, output, **options)
    assert output.read_bytes() == said.stdout
    # The log went to the file; only the counts come back.
    assert written["Log"] is None
    assert {key: value for key, value in written.items() if key != "Log"} == \
        {key: value for key, value in filled.items() if key != "Log"}


def test_fill_adif_refuses_what_the_tool_refuses(tmp_path):
    with pytest.raises(ValueError, match="^model takes wgs84, 1924 or sphere$"):
        qadrix.fill_adif(ADIF_LOG, model="mars")
    with pytest.raises(ValueError, match="decimals takes"):
        qadrix.fill_adif(ADIF_LOG, decimals=10)
    with pytest.raises(ValueError, match="my_locator is not a valid locator: it has 3 characters"):
        qadrix.fill_adif(ADIF_LOG, my_locator="JO6")
    with pytest.raises(OSError):
        qadrix.fill_adif(tmp_path / "missing.adi")
    log = tmp_path / "log.adi"
    log.write_bytes(ADIF_LOG.read_bytes())
    with pytest.raises(ValueError, match="is the log itself"):
        qadrix.fill_adif(log, log)
    assert log.read_bytes() == ADIF_LOG.read_bytes()


def test_fill_adif_trims_my_locator_as_calculate_does():
    trimmed = qadrix.fill_adif(ADIF_LOG, my_locator="JO65FR")
    assert qadrix.fill_adif(ADIF_LOG, my_locator=" jo65fr\t") == trimmed


@pytest.mark.parametrize("call", [
    lambda tmp: qadrix.fill_adif(str(ADIF_LOG) + "\x00.evil"),
    lambda tmp: qadrix.fill_adif(ADIF_LOG, str(tmp / "out.adi") + "\x00.evil"),
    lambda tmp: qadrix.fill_adif(ADIF_LOG, os.fsencode(tmp / "out.adi") + b"\x00.evil"),
    lambda tmp: qadrix.check_edi(str(EDI_LOGS[0]) + "\x00.evil"),
], ids=["path", "output", "output bytes", "check_edi"])
def test_file_name_with_nul_is_refused_as_open_refuses_it(call, tmp_path):
    with pytest.raises(ValueError, match="embedded null byte"):
        call(tmp_path)
    assert list(tmp_path.iterdir()) == []


@pytest.mark.parametrize("call, argument", [
    (lambda: qadrix.fill_adif(ADIF_LOG, my_locator=65), "my_locator"),
    (lambda: qadrix.fill_adif(ADIF_LOG, my_locator=b"JO65FR"), "my_locator"),
    (lambda: qadrix.fill_adif(7), "path"),
    (lambda: qadrix.fill_adif(ADIF_LOG, 7.5), "output"),
    (lambda: qadrix.check_edi(None), "path"),
    (lambda: qadrix.fill_adif(ADIF_LOG, model=1924), "model"),
    (lambda: qadrix.fill_adif(ADIF_LOG, decimals="3"), "decimals"),
    (lambda: qadrix.calculate("JO65FR", 55), "b"),
])
def test_wrong_argument_type_raises_type_error_naming_it(call, argument):
    with pytest.raises(TypeError, match=argument):
        call()
