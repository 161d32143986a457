#!/usr/bin/env python3
"""The Python package's figures beside Pint's, from one run.

    python bench.py [--quick]

Run it with the interpreter the package is installed in (for example
.venv/bin/python python/bench/bench.py from the repository). It needs Pint
(Debian's python3-pint) and a C++ compiler for the C++ array reference.
Each figure is a median, with the quartiles of its runs; the ratios (of the
medians) are printed beside their goals, and the frame's time column by column.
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
    """(seconds inside each process, seconds of each whole process)."""
    inside, whole = [], []
    for _ in range(runs):
        start = timeit.default_timer()
        out = subprocess.run([sys.executable, "-c", code], check=True, capture_output=True,
                             text=True).stdout
        whole.append(timeit.default_timer() - start)
        inside.append(float(out))
    return inside, whole


def spread(samples, scale=1.0):
    """The median and the quartiles of some samples, scaled."""
    if len(samples) < 2:
        return samples[0] * scale, samples[0] * scale, samples[0] * scale
    low, middle, high = statistics.quantiles(samples, n=4, method="inclusive")
    return middle * scale, low * scale, high * scale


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
    """The seconds of each call of each, the two run in turn, so that a
    change in the machine's load reaches both alike."""
    a, b = [], []
    for _ in range(repeat):
        a.append(timeit.timeit(first, number=1))
        b.append(timeit.timeit(second, number=1))
    return a, b


def per_call(function, number, repeat):
    return [t / number for t in timeit.repeat(function, number=number, repeat=repeat)]


def cxx_array_reference(runs):
    """The ns per value of each run of the C++ array Convert on the library
    the package loaded."""
    package = os.path.dirname(tu.library_path)
    with tempfile.TemporaryDirectory() as work:
        program = os.path.join(work, "array_reference")
        subprocess.run(["c++", "-std=c++17", "-O2", "-I", os.path.join(SOURCE, "units", "include"),
                        os.path.join(HERE, "array_reference.cpp"), "-o", program,
                        "-L", package, "-l:" + os.path.basename(tu.library_path),
                        "-Wl,-rpath," + package], check=True)
        out = subprocess.run([program, str(runs)], check=True, capture_output=True,
                             text=True).stdout
    return [float(t) * 1e-9 for t in out.split()]


def main(argv):
    quick = "--quick" in argv
    fresh_runs = 5 if quick else 21
    import pint
    registry = pint.UnitRegistry()
    Q_ = registry.Quantity

    # (figure, our samples, scale, unit, peer, the peer's samples, goal); the
    # ratio is of the medians.
    rows = []

    ours, ours_whole = fresh_process(FRESH_TIVOLEN, fresh_runs)
    theirs, theirs_whole = fresh_process(FRESH_PINT, fresh_runs)
    rows.append(("import + first conversion, fresh process", ours, 1e3, "ms",
                 "import pint; UnitRegistry()", theirs, 0.05))
    rows.append(("  the same, whole process (interpreter start included)", ours_whole, 1e3,
                 "ms", "the same for Pint", theirs_whole, None))
    rows.append(("import + first conversion, fresh process", ours, 1e3, "ms",
                 "the goal, 10 ms", [0.010], 1.0))

    tu.convert(12.0, "ft", "m")
    scalar = per_call(lambda: tu.convert(12.0, "ft", "m"), 20000 if quick else 200000, 7)
    pint_scalar = per_call(lambda: Q_(12, "ft").to("m"), 2000 if quick else 20000, 7)
    rows.append(('convert(12.0, "ft", "m")', scalar, 1e9, "ns", 'Q_(12, "ft").to("m")',
                 pint_scalar, 0.1))

    count = 1_000_000
    values = np.random.default_rng(19).uniform(-1e4, 1e4, count)
    results = np.empty_like(values)
    repeat = 15 if quick else 101
    into = per_call(lambda: tu.convert(values, "ft", "m", out=results), 1, repeat)
    fresh = per_call(lambda: tu.convert(values, "ft", "m"), 1, repeat)
    cxx = [t * count for t in cxx_array_reference(repeat)]
    pint_array = per_call(lambda: Q_(values, "ft").to("m"), 1, repeat)
    per_value = 1e9 / count
    rows.append(("convert of 1,000,000 values, into out=", into, per_value, "ns/value",
                 "C++ array Convert", cxx, 1.2))
    rows.append(("convert of 1,000,000 values, new array", fresh, per_value, "ns/value",
                 "C++ array Convert", cxx, 1.2))
    rows.append(("convert of 1,000,000 values, new array", fresh, per_value, "ns/value",
                 'Q_(values, "ft").to("m")', pint_array, 0.2))

    # A data engineer's frame: six columns, headers in catalogue words and
    # expressions, each converted into its SI-style unit. Each side gives a
    # new frame of float64 with the input's index and columns, built without
    # pandas' consolidating copy (which would cost both alike), and pays for
    # freeing the last one; the input is left as it was.
    import pandas as pd
    rows_count = 1_000_000 if quick else 10_000_000
    frame_repeat = 5 if quick else 11
    rng = np.random.default_rng(23)
    frame = pd.DataFrame({name: rng.uniform(0.0, 1e3, rows_count) for name, *_ in COLUMNS})

    def ours_frame():
        return pd.DataFrame({name: tu.convert(frame[name], a, b)
                             for name, a, b, _pa, _pb in COLUMNS}, copy=False)

    def pint_frame():
        return pd.DataFrame({name: Q_(frame[name].to_numpy(), pa).to(pb).magnitude
                             for name, _a, _b, pa, pb in COLUMNS},
                            index=frame.index, copy=False)

    # The same work: the same numbers (Pint's BTU is the ISO one, 1.4e-7 from
    # the International Table BTU of the catalogue), the input untouched.
    before = frame.copy()
    ours_result, pint_result = ours_frame(), pint_frame()
    for name, *_ in COLUMNS:
        assert ours_result[name].dtype == pint_result[name].dtype == np.float64
        assert np.allclose(ours_result[name], pint_result[name], rtol=2e-7, atol=0.0), name
    assert ours_result.index.equals(frame.index) and pint_result.index.equals(frame.index)
    pd.testing.assert_frame_equal(frame, before)
    del ours_result, pint_result, before
    frame_ours, frame_pint = interleaved(ours_frame, pint_frame, frame_repeat)
    rows.append(("six columns of %s rows (psi, ft^3/s, BTU/h, DegF, ft/s, in), new frame"
                 % format(rows_count, ","), frame_ours, 1e3, "ms",
                 "Pint on each column's array", frame_pint, 0.5))

    # The same frame converted in place, where a user asks for it: no new
    # memory on either side (Pint's ito converts a magnitude in place).
    ours_work, pint_work = frame.copy(), frame.copy()

    def ours_in_place():
        for name, a, b, _pa, _pb in COLUMNS:
            column = ours_work[name]
            tu.convert(column, a, b, out=column.to_numpy())

    def pint_in_place():
        for name, _a, _b, pa, pb in COLUMNS:
            Q_(pint_work[name].to_numpy(), pa).ito(pb)

    in_place_ours, in_place_pint = interleaved(ours_in_place, pint_in_place, frame_repeat)
    rows.append(("  the same frame converted in place (out=)", in_place_ours, 1e3, "ms",
                 "Pint's ito on each column's array", in_place_pint, None))
    del ours_work, pint_work

    # Where the frame's time goes, column by column: a new result of ours,
    # ours into an array that exists already, Pint's, and a plain copy of the
    # column (a new array written once: what any new result costs at least).
    breakdown = []
    target = np.empty(rows_count)
    for name, a, b, pa, pb in COLUMNS:
        column = frame[name]
        array = column.to_numpy()
        new, peer = interleaved(lambda: tu.convert(column, a, b),
                                lambda: Q_(array, pa).to(pb).magnitude, frame_repeat)
        existing, copy = interleaved(lambda: tu.convert(column, a, b, out=target),
                                     lambda: array.copy(), frame_repeat)
        breakdown.append((name, a, b, new, existing, peer, copy))

    series = frame["flow"]
    array = series.to_numpy()
    series_time, array_time = interleaved(lambda: tu.convert(series, "ft", "m"),
                                          lambda: tu.convert(array, "ft", "m"), repeat)
    rows.append(("convert of a Series of %s values" % format(rows_count, ","),
                 series_time, 1e9 / rows_count, "ns/value", "convert of its numpy array",
                 array_time, 1.1))

    expression, plain = interleaved(
        lambda: tu.convert(values, "ft^3/s", "m^3/s", out=results),
        lambda: tu.convert(values, "CubicFootPerSecond", "CubicMeterPerSecond", out=results),
        repeat)
    rows.append(('convert of 1,000,000 values, "ft^3/s" to "m^3/s"', expression, per_value,
                 "ns/value", "the same units by name", plain, 1.1))

    print("tivolen_units %s (library %s), Pint %s, numpy %s, pandas %s, Python %s"
          % (tu.__version__, tu.library_path, pint.__version__, np.__version__,
             pd.__version__, sys.version.split()[0]))
    print("Medians, with the quartiles of the runs in brackets.")
    print("| figure | tivolen_units | compared with | theirs | ratio | goal |")
    print("|---|---|---|---|---|---|")
    for name, samples, scale, unit, peer, peer_samples, goal in rows:
        value, low, high = spread(samples, scale)
        peer_value, peer_low, peer_high = spread(peer_samples, scale)
        ratio = value / peer_value
        verdict = "" if goal is None else ("<= %g %s" % (goal, "met" if ratio <= goal
                                                         else "MISSED"))
        print("| %s | %.4g %s [%.3g–%.3g] | %s | %.4g %s [%.3g–%.3g] | %.3f | %s |"
              % (name, value, unit, low, high, peer, peer_value, unit, peer_low, peer_high,
                 ratio, verdict))
    print()
    print("The frame by column, ms (medians of %d runs):" % frame_repeat)
    print("| column | tivolen_units, new result | into an existing array | Pint | "
          "a copy of the column |")
    print("|---|---|---|---|---|")
    for name, a, b, new, existing, peer, copy in breakdown:
        print("| %s, %s to %s | %.2f | %.2f | %.2f | %.2f |"
              % (name, a, b, spread(new, 1e3)[0], spread(existing, 1e3)[0],
                 spread(peer, 1e3)[0], spread(copy, 1e3)[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
