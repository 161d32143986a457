#!/usr/bin/env python3
"""The Python package's figures beside Pint's, from one run.

    python bench.py [--quick]

Run it with the interpreter the package is installed in (for example
.venv/bin/python python/bench/bench.py from the repository). It needs Pint
(Debian's python3-pint) and a C++ compiler for the C++ array reference.
Each figure is a median; the ratios are printed beside their goals.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import timeit

import numpy as np

import tivolen_units as tu

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))

FRESH_TIVOLEN = """
import time
start = time.perf_counter()
import tivolen_units
tivolen_units.convert(12.0, "ft", "m")
print(time.perf_counter() - start)
"""
FRESH_PINT = """
import time
start = time.perf_counter()
import pint
registry = pint.UnitRegistry()
print(time.perf_counter() - start)
"""


def fresh_process(code, runs):
    """(median seconds inside the process, median seconds of the whole process)."""
    inside, whole = [], []
    for _ in range(runs):
        start = timeit.default_timer()
        out = subprocess.run([sys.executable, "-c", code], check=True, capture_output=True,
                             text=True).stdout
        whole.append(timeit.default_timer() - start)
        inside.append(float(out))
    return statistics.median(inside), statistics.median(whole)


# The frame's columns: (name, from, to, Pint's from, Pint's to).
COLUMNS = [
    ("pressure", "psi", "kPa", "psi", "kPa"),
    ("flow", "ft^3/s", "m^3/s", "ft**3/s", "m**3/s"),
    ("heat", "BTU/h", "W", "Btu/hour", "W"),
    ("temperature", "DegF", "degC", "degF", "degC"),
    ("speed", "ft/s", "m/s", "ft/s", "m/s"),
    ("diameter", "in", "mm", "inch", "mm"),
]


def interleaved(first, second, repeat):
    """(median seconds of one call of each), the two run in turn, so that a
    change in the machine's load reaches both alike."""
    a, b = [], []
    for _ in range(repeat):
        a.append(timeit.timeit(first, number=1))
        b.append(timeit.timeit(second, number=1))
    return statistics.median(a), statistics.median(b)


def per_call(function, number, repeat):
    return statistics.median(timeit.repeat(function, number=number, repeat=repeat)) / number


def cxx_array_reference(runs):
    """ns per value of the C++ array Convert on the library the package loaded."""
    package = os.path.dirname(tu.library_path)
    with tempfile.TemporaryDirectory() as work:
        program = os.path.join(work, "array_reference")
        subprocess.run(["c++", "-std=c++17", "-O2", "-I", os.path.join(SOURCE, "units", "include"),
                        os.path.join(HERE, "array_reference.cpp"), "-o", program,
                        "-L", package, "-l:" + os.path.basename(tu.library_path),
                        "-Wl,-rpath," + package], check=True)
        out = subprocess.run([program, str(runs)], check=True, capture_output=True,
                             text=True).stdout
    return float(out)


def main(argv):
    quick = "--quick" in argv
    fresh_runs = 5 if quick else 21
    import pint
    registry = pint.UnitRegistry()
    Q_ = registry.Quantity

    rows = []

    ours, ours_whole = fresh_process(FRESH_TIVOLEN, fresh_runs)
    theirs, theirs_whole = fresh_process(FRESH_PINT, fresh_runs)
    rows.append(("import + first conversion, fresh process", ours * 1e3, "ms",
                 "import pint; UnitRegistry()", theirs * 1e3, ours / theirs, 0.05))
    rows.append(("  the same, whole process (interpreter start included)", ours_whole * 1e3,
                 "ms", "the same for Pint", theirs_whole * 1e3, ours_whole / theirs_whole, None))
    rows.append(("import + first conversion, fresh process", ours * 1e3, "ms",
                 "the goal, 10 ms", 10.0, ours * 1e3 / 10.0, 1.0))

    tu.convert(12.0, "ft", "m")
    scalar = per_call(lambda: tu.convert(12.0, "ft", "m"), 20000 if quick else 200000, 7)
    pint_scalar = per_call(lambda: Q_(12, "ft").to("m"), 2000 if quick else 20000, 7)
    rows.append(('convert(12.0, "ft", "m")', scalar * 1e9, "ns", 'Q_(12, "ft").to("m")',
                 pint_scalar * 1e9, scalar / pint_scalar, 0.1))

    count = 1_000_000
    values = np.random.default_rng(19).uniform(-1e4, 1e4, count)
    results = np.empty_like(values)
    repeat = 15 if quick else 101
    into = per_call(lambda: tu.convert(values, "ft", "m", out=results), 1, repeat) / count
    fresh = per_call(lambda: tu.convert(values, "ft", "m"), 1, repeat) / count
    cxx = cxx_array_reference(repeat)
    pint_array = per_call(lambda: Q_(values, "ft").to("m"), 1, repeat) / count
    rows.append(("convert of 1,000,000 values, into out=", into * 1e9, "ns/value",
                 "C++ array Convert", cxx, into * 1e9 / cxx, 1.2))
    rows.append(("convert of 1,000,000 values, new array", fresh * 1e9, "ns/value",
                 "C++ array Convert", cxx, fresh * 1e9 / cxx, 1.2))
    rows.append(("convert of 1,000,000 values, new array", fresh * 1e9, "ns/value",
                 'Q_(values, "ft").to("m")', pint_array * 1e9, fresh / pint_array, 0.2))

    # A data engineer's frame: six columns, headers in catalogue words and
    # expressions, each converted into its SI-style unit.
    import pandas as pd
    rows_count = 1_000_000 if quick else 10_000_000
    frame_repeat = 5 if quick else 11
    rng = np.random.default_rng(23)
    frame = pd.DataFrame({name: rng.uniform(0.0, 1e3, rows_count) for name, *_ in COLUMNS})

    def ours_frame():
        return {name: tu.convert(frame[name], a, b) for name, a, b, _pa, _pb in COLUMNS}

    def pint_frame():
        return {name: Q_(frame[name].to_numpy(), pa).to(pb).magnitude
                for name, _a, _b, pa, pb in COLUMNS}

    ours_frame()
    pint_frame()
    frame_ours, frame_pint = interleaved(ours_frame, pint_frame, frame_repeat)
    rows.append(("six columns of %s rows (psi, ft^3/s, BTU/h, DegF, ft/s, in)"
                 % format(rows_count, ","), frame_ours * 1e3, "ms",
                 "Pint on each column's array", frame_pint * 1e3, frame_ours / frame_pint, 0.5))

    series = frame["flow"]
    array = series.to_numpy()
    series_time, array_time = interleaved(lambda: tu.convert(series, "ft", "m"),
                                          lambda: tu.convert(array, "ft", "m"), repeat)
    rows.append(("convert of a Series of %s values" % format(rows_count, ","),
                 series_time / rows_count * 1e9, "ns/value", "convert of its numpy array",
                 array_time / rows_count * 1e9, series_time / array_time, 1.1))

    expression, plain = interleaved(
        lambda: tu.convert(values, "ft^3/s", "m^3/s", out=results),
        lambda: tu.convert(values, "CubicFootPerSecond", "CubicMeterPerSecond", out=results),
        repeat)
    rows.append(('convert of 1,000,000 values, "ft^3/s" to "m^3/s"', expression / count * 1e9,
                 "ns/value", "the same units by name", plain / count * 1e9, expression / plain,
                 1.1))

    print("tivolen_units %s (library %s), Pint %s, numpy %s, Python %s"
          % (tu.__version__, tu.library_path, pint.__version__, np.__version__,
             sys.version.split()[0]))
    print("| figure | tivolen_units | compared with | theirs | ratio | goal |")
    print("|---|---|---|---|---|---|")
    for name, value, unit, peer, peer_value, ratio, goal in rows:
        verdict = "" if goal is None else ("<= %g %s" % (goal, "met" if ratio <= goal
                                                         else "MISSED"))
        print("| %s | %.4g %s | %s | %.4g %s | %.3f | %s |"
              % (name, value, unit, peer, peer_value, unit, ratio, verdict))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
