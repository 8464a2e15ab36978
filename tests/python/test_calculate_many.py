"""qadrix.calculate_many: each model's values exactly as calculate() gives
them, on lists, tuples and numpy arrays, on any number of threads; WGS 84
against pyproj's geodesic; NaN for invalid locators and the errors it
raises."""
import math
import random
import re
import subprocess
import sys

import pytest

import qadrix

numpy = pytest.importorskip("numpy")

FIELDS = {"wgs84": ("distance_wgs84", "azimuth_ab_wgs84", "azimuth_ba_wgs84"),
          "1924": ("distance_ie1924",),
          "sphere": ("distance_spheric", "azimuth_ab_spheric", "azimuth_ba_spheric")}
KEYS = ("distance", "azimuth_ab", "azimuth_ba")
RANGES = ("ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQR", "0123456789", "0123456789",
          "ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVWX", "0123456789", "0123456789")
# Where the models are at their edges: identical centres, antipodes, poles,
# the date line, one meridian.
EDGES = [("JO65FR", "JO65FR"), ("jo65fr ", "\tJO65FR"), ("JO65", "AD64"), ("AA", "JR"), ("JO65MM", "AD64LM"),
         ("RR99XX89", "RR99XX99"), ("AA00AA00", "AA00AA10"), ("RR", "AR"), ("RL99XX99", "AL00AA00"),
         ("KP20", "KP21"), ("JO65", "JN65"), ("JJ00AA", "AI09BX")]


def random_pairs(count, seed):
    rng = random.Random(seed)

    def locator():
        return "".join(rng.choice(RANGES[i]) for i in range(rng.choice((2, 4, 6, 8))))
    return [locator() for _ in range(count)], [locator() for _ in range(count)]


def same_bits(x, y):
    return x == y or (math.isnan(x) and math.isnan(y))


@pytest.mark.parametrize("model", ["wgs84", "1924", "sphere"])
def test_every_value_is_that_of_calculate(model):
    a, b = random_pairs(5000, 20261218)
    a += [x for x, _ in EDGES] + [y for _, y in EDGES]
    b += [y for _, y in EDGES] + [x for x, _ in EDGES]
    many = qadrix.calculate_many(a, b, model=model)
    assert sorted(many) == sorted(KEYS[:len(FIELDS[model])])
    for index, (x, y) in enumerate(zip(a, b)):
        one = qadrix.calculate(x, y)
        for key, field in zip(KEYS, FIELDS[model]):
            assert many[key][index] == getattr(one, field), (model, x, y, key)


def test_numpy_arrays_tuples_and_threads_give_the_same_values():
    a, b = random_pairs(20000, 7)
    expected = qadrix.calculate_many(a, b, model="sphere", threads=1)
    for given_a, given_b, threads in [(numpy.array(a), numpy.array(b), 0),
                                      (numpy.array(a, dtype="S"), numpy.array(b, dtype="S"), 3),
                                      (numpy.array(a, dtype=object), tuple(b), 2),
                                      # Code points in the other byte order than the machine's.
                                      (numpy.array(a, dtype=">U8"), numpy.array(b, dtype="<U8"), 2),
                                      (numpy.array(a, dtype="<U8"), numpy.array(b, dtype=">U8"), 1),
                                      (tuple(a), list(b), 7)]:
        many = qadrix.calculate_many(given_a, given_b, model="sphere", threads=threads)
        for key in KEYS:
            assert isinstance(many[key], numpy.ndarray) and many[key].dtype == numpy.float64
            assert numpy.array_equal(many[key], expected[key]), (key, threads)


def test_wgs84_distances_agree_with_pyproj_within_a_millimetre():
    pyproj = pytest.importorskip("pyproj")
    a, b = random_pairs(20000, 11)
    many = qadrix.calculate_many(a, b)
    centres = [qadrix.calculate(x, y) for x, y in zip(a, b)]
    lat_a, lon_a, lat_b, lon_b = (numpy.array([getattr(c, f) for c in centres])
                                  for f in ("lat_a", "lon_a", "lat_b", "lon_b"))
    _, _, metres = pyproj.Geod(ellps="WGS84").inv(lon_a, lat_a, lon_b, lat_b)
    # Vincenty's iteration does not settle near the antipode: -1 there.
    settled = many["distance"] != -1
    assert settled.sum() > 19900
    assert numpy.max(numpy.abs(many["distance"][settled] * 1000 - metres[settled])) < 0.001


def test_an_invalid_locator_gives_nan_in_its_row_only():
    many = qadrix.calculate_many(["JO65FR", "JO6", "JO65", "jo65fr", "JO65 FR"],
                                 ["JO55TT", "JO65", "SA", "JO55tt", "JO55TT"])
    for key in KEYS:
        values = list(many[key])
        assert not math.isnan(values[0]) and values[0] == values[3]
        assert all(math.isnan(v) for v in values[1:3] + values[4:])
    # A character beyond ASCII, from a numpy array of str.
    beyond = qadrix.calculate_many(numpy.array(["JO65FR", "JO65Fé"]), numpy.array(["JO55TT"] * 2), model="1924")
    assert not math.isnan(beyond["distance"][0]) and math.isnan(beyond["distance"][1])


def test_no_pairs_give_empty_arrays():
    many = qadrix.calculate_many([], [], model="1924")
    assert list(many) == ["distance"] and len(many["distance"]) == 0


@pytest.mark.parametrize("a, b, error, words", [
    (["JO65", 5], ["JO66", "JO67"], TypeError, "a[1] is int, not str"),
    (["JO65"], [None], TypeError, "b[0] is NoneType, not str"),
    ("JO65", ["JO66"], TypeError, "not a single string"),
    (5, ["JO66"], TypeError, "a must be a sequence"),
    (["JO65", "JO66"], ["JO67"], ValueError, "different lengths (2 and 1)"),
])
def test_errors_name_what_is_wrong(a, b, error, words):
    with pytest.raises(error, match=re.escape(words)):
        qadrix.calculate_many(a, b)


def test_threads_as_the_tool_takes_them():
    assert qadrix.calculate_many(["JO65"], ["JO66"], threads=256)["distance"][0] > 0
    with pytest.raises(ValueError, match="threads takes 0 .* to 256, not 257"):
        qadrix.calculate_many(["JO65"], ["JO66"], threads=257)


def test_an_unknown_model_is_a_value_error():
    with pytest.raises(ValueError, match="^model takes wgs84, 1924 or sphere$"):
        qadrix.calculate_many(["JO65"], ["JO66"], model="WGS84")


def test_without_numpy_the_values_come_as_lists():
    script = ("import math, sys; sys.modules['numpy'] = None; import qadrix; "
              "m = qadrix.calculate_many(['JO65FR', 'JO6'], ['JO55TT', 'JO55'], model='sphere'); "
              "assert all(type(m[k]) is list for k in m), m; "
              "assert m['distance'][0] == qadrix.calculate('JO65FR', 'JO55TT').distance_spheric; "
              "assert math.isnan(m['azimuth_ab'][1])")
    subprocess.run([sys.executable, "-c", script], check=True)
