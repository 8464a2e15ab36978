"""The place functions of the module qadrix: the long path, the locator of a
position, the square and the sun times, against qadrix-cli's JSON and, for
the sun, against PyEphem."""
import datetime
import json
import math
import os
import subprocess

import ephem
import numpy
import pytest

import qadrix

CLI = os.environ["QADRIX_CLI"]


def tool(*arguments):
    return subprocess.run([CLI, *arguments], capture_output=True, check=False, text=True)





def from_tool(record, name):
    # The 80-bit value that the 21 digits name, rounded once to double as
    # the library rounds it (float() of the text could round twice).
    return float(numpy.longdouble(record[name]))


@pytest.mark.parametrize("a, b", [("JO65", "FN31"), ("jo65fr", "JO55TT"), ("JO65FR", "JO65FR"),
                                  ("JJ00AA", "AI09BX"), ("AA00", "RR99")])
def test_long_path_is_the_tools(a, b):
    record = json.loads(tool("--json", "--long-path", a.upper(), b.upper()).stdout)
    long = qadrix.long_path(a, b)
    for field, name in [("distance_ie1924", "DistanceIE1924LongPath"),
                        ("distance_spheric", "DistanceSphericLongPath"),
                        ("azimuth_ab_spheric", "AzimuthABSphericLongPath"),
                        ("azimuth_ba_spheric", "AzimuthBASphericLongPath")]:
        assert getattr(long, field) == from_tool(record, name), field
    # The sphere's long and short paths go once round: 360 degrees of 111.2 km.
    short = qadrix.calculate(a, b)
    if short.distance_spheric != -1:
        assert long.distance_spheric + short.distance_spheric == pytest.approx(40032, abs=1e-9)


@pytest.mark.parametrize("a, b", [("JO6", "JO65"), ("JO65", "JO 65")])
def test_long_path_raises_as_calculate_does(a, b):
    with pytest.raises(ValueError) as calculated:
        qadrix.calculate(a, b)
    with pytest.raises(ValueError) as long:
        qadrix.long_path(a, b)
    assert str(long.value) == str(calculated.value)


@pytest.mark.parametrize("lat, lon", [(55.72917, 12.45833), (-33.868, 151.209), (90, 180), (-90, -180),
                                      (0.3, 0.3), (-1e-6, -1e-6)])
@pytest.mark.parametrize("length", [2, 4, 6, 8, 10])
def test_locator_from_position_is_the_tools(lat, lon, length):
    said = tool("locator", "--length", str(length), "--", repr(float(lat)), repr(float(lon)))
    assert qadrix.locator_from_position(lat, lon, length) + "\n" == said.stdout


@pytest.mark.parametrize("lat, lon, length", [(90.000001, 0, 6), (0, -180.000001, 6), (math.nan, 0, 6),
                                              (0, 0, 3), (0, 0, 12), (0, 0, 0)])
def test_locator_from_position_refuses(lat, lon, length):
    with pytest.raises(ValueError):
        qadrix.locator_from_position(lat, lon, length)


@pytest.mark.parametrize("locator", ["AA", "RR99", "jo65fr", "JO65FR55", "qf56od51bq"])
def test_square_is_the_tools(locator):
    record = json.loads(tool("square", "--json", locator).stdout)
    square = qadrix.square(locator)
    for field, name in [("south", "South"), ("west", "West"), ("north", "North"), ("east", "East"),
                        ("centre_lat", "CentreLat"), ("centre_lon", "CentreLon"), ("height_km", "HeightKm"),
                        ("width_km", "WidthKm")]:
        assert getattr(square, field) == from_tool(record, name), field


@pytest.mark.parametrize("locator", ["JO6", "JO65FR55AY", "", "J\u00d665"])
def test_square_refuses_with_the_tools_reason(locator):
    with pytest.raises(ValueError) as raised:
        qadrix.square(locator)
    said = tool("square", locator)
    assert said.returncode == 2
    reason = said.stderr.split(" is invalid: ", 1)[1].splitlines()[0]
    assert str(raised.value).endswith(" is invalid: " + reason)


def minute(text):
    return None if text is None else datetime.datetime.strptime(text, "%Y-%m-%dT%H:%MZ").replace(
        tzinfo=datetime.timezone.utc)


@pytest.mark.parametrize("locator, date", [("JO65FR", "2026-06-21"), ("JQ98", "2026-12-21"), ("KP99", "2026-05-20"),
                                           ("AA00", "2026-06-21"), ("QF56OD51BQ", "1600-01-01"),
                                           ("CM87", "2400-12-31")])
def test_sun_times_are_the_tools(locator, date):
    record = json.loads(tool("sun", "--json", "--date", date, locator).stdout)
    sun = qadrix.sun_times(locator.lower(), datetime.date.fromisoformat(date))
    assert (sun.lat, sun.lon) == (from_tool(record, "Lat"), from_tool(record, "Lon"))
    assert (sun.sunrise, sun.sunset) == (minute(record["Sunrise"]), minute(record["Sunset"]))
    assert (sun.civil_dawn, sun.civil_dusk) == (minute(record["CivilDawn"]), minute(record["CivilDusk"]))
    assert (sun.polar, sun.civil_polar) == (record["Polar"], record["CivilPolar"])


def ephem_moment(value):
    return ephem.Date(value).datetime().replace(tzinfo=datetime.timezone.utc)


@pytest.mark.parametrize("lat, lon, date", [(55.729167, 12.458333, "2026-06-21"), (37.5, -121.0, "2008-01-01"),
                                            (-33.868, 151.209, "2026-12-16"), (0.0, 0.0, "2026-03-20"),
                                            (64.0, -150.0, "2030-09-01")])
def test_sun_times_are_pyephems(lat, lon, date):
    # PyEphem with the program's conventions: the sun's centre 50' (or 6
    # degrees) below the horizon, no refraction; the solar day around the
    # transit nearest to local mean noon.
    observer = ephem.Observer()
    observer.lat, observer.lon = str(lat), str(lon)
    observer.pressure = 0
    day = datetime.date.fromisoformat(date)
    mean_noon = datetime.datetime.combine(day, datetime.time(12)) - datetime.timedelta(hours=lon / 15)
    observer.date = ephem.Date(mean_noon - datetime.timedelta(hours=12))
    sun = ephem.Sun()
    transit = observer.next_transit(sun)
    observer.date = transit
    times = qadrix.sun_times((lat, lon), day)
    assert abs(times.transit - ephem_moment(transit)) <= datetime.timedelta(seconds=35)
    for horizon, rising, setting in [("-0:50", times.sunrise, times.sunset),
                                     ("-6", times.civil_dawn, times.civil_dusk)]:
        observer.horizon = horizon
        assert abs(rising - ephem_moment(observer.previous_rising(sun, use_center=True))) <= datetime.timedelta(seconds=35)
        assert abs(setting - ephem_moment(observer.next_setting(sun, use_center=True))) <= datetime.timedelta(seconds=35)


def test_sun_times_at_a_locator_are_those_at_its_centre():
    square = qadrix.square("JO65FR")
    day = datetime.date(2026, 6, 21)
    at_locator = qadrix.sun_times("JO65FR", day)
    assert (at_locator.lat, at_locator.lon) == (square.centre_lat, square.centre_lon)
    assert repr(qadrix.sun_times((square.centre_lat, square.centre_lon), day)) == repr(at_locator)


def test_sun_times_default_to_today_in_utc():
    today = datetime.datetime.now(datetime.timezone.utc).date()
    times = qadrix.sun_times("JO65FR")
    if datetime.datetime.now(datetime.timezone.utc).date() == today:
        assert times.transit.date() == today


@pytest.mark.parametrize("place, date, error", [
    ("JO6", datetime.date(2026, 6, 21), ValueError),
    ("JO65", datetime.date(1599, 12, 31), ValueError),
    ("JO65", datetime.date(2401, 1, 1), ValueError),
    ((90.5, 0), datetime.date(2026, 6, 21), ValueError),
    ((0, math.nan), datetime.date(2026, 6, 21), ValueError),
    (5, datetime.date(2026, 6, 21), TypeError),
    (("55", "12"), datetime.date(2026, 6, 21), TypeError),
    ("JO65", "2026-06-21", TypeError),
])
def test_sun_times_refuses(place, date, error):
    with pytest.raises(error):
        qadrix.sun_times(place, date)
