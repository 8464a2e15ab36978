#!/usr/bin/python3
"""Pairs per second of qadrix.calculate_many beside pyproj's vectorised
Geod.inv on the same pairs: seeded random valid locators of 2, 4, 6 and 8
characters, and for pyproj the centres of the same locators as numpy arrays
of float64 (pyproj reads no locator). Pairs per second of wall-clock time
and per second of processor time (all threads), each the best of several
rounds taken in turn, so that a busy machine hurts all alike.

    PYTHONPATH=build/src/python python3 bench/python/calculate_many_vs_pyproj.py [PAIRS] [ROUNDS]
"""
import os
import random
import sys
import time

import numpy
import pyproj

import qadrix

FIELDS = "ABCDEFGHIJKLMNOPQR"
SUBSQUARES = "ABCDEFGHIJKLMNOPQRSTUVWX"
DIGITS = "0123456789"


def random_locator(rng):
    length = rng.choice((2, 4, 6, 8))
    ranges = (FIELDS, FIELDS, DIGITS, DIGITS, SUBSQUARES, SUBSQUARES, DIGITS, DIGITS)
    return "".join(rng.choice(ranges[position]) for position in range(length))


def rates(pairs, run):
    """Pairs per second of wall-clock time and of processor time."""
    wall, cpu = time.perf_counter(), time.process_time()
    run()
    return pairs / (time.perf_counter() - wall), pairs / max(time.process_time() - cpu, 1e-9)


def main():
    pairs = int(sys.argv[1]) if len(sys.argv) > 1 else 200_000
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    rng = random.Random(20261218)
    a = [random_locator(rng) for _ in range(pairs)]
    b = [random_locator(rng) for _ in range(pairs)]
    array_a, array_b = numpy.array(a), numpy.array(b)
    centres = [qadrix.calculate(x, y) for x, y in zip(a, b)]
    lats1 = numpy.array([r.lat_a for r in centres])
    lons1 = numpy.array([r.lon_a for r in centres])
    lats2 = numpy.array([r.lat_b for r in centres])
    lons2 = numpy.array([r.lon_b for r in centres])
    geod = pyproj.Geod(ellps="WGS84")

    runs = {
        "pyproj Geod.inv (WGS 84, centres as float64 arrays)": lambda: geod.inv(lons1, lats1, lons2, lats2),
        "calculate_many wgs84, lists of str": lambda: qadrix.calculate_many(a, b, model="wgs84"),
        "calculate_many wgs84, numpy arrays of str": lambda: qadrix.calculate_many(array_a, array_b, model="wgs84"),
        "calculate_many wgs84, one thread": lambda: qadrix.calculate_many(a, b, model="wgs84", threads=1),
        "calculate_many 1924, lists of str": lambda: qadrix.calculate_many(a, b, model="1924"),
        "calculate_many sphere, lists of str": lambda: qadrix.calculate_many(a, b, model="sphere"),
    }
    load_before = os.getloadavg()[0]
    best = {name: (0.0, 0.0) for name in runs}
    # Round after round of every run in turn: a burst of other load on the
    # machine falls on all of them.
    for _ in range(rounds):
        for name, run in runs.items():
            wall, cpu = rates(pairs, run)
            best[name] = (max(best[name][0], wall), max(best[name][1], cpu))
    print(f"{pairs} pairs, {len(os.sched_getaffinity(0))} processors, "
          f"load average {load_before:.2f} before, {os.getloadavg()[0]:.2f} after")
    for name, (wall, cpu) in best.items():
        print(f"{wall:12,.0f} pairs/s {cpu:12,.0f} pairs/cpu-s  {name}")


if __name__ == "__main__":
    main()
