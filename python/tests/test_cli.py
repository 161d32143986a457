"""python3 -m tivolen_units: one conversion, as unitsconv makes it."""
import os
import subprocess
import sys

import pytest

from tivolen_units.__main__ import shortest


def run(*args):
    done = subprocess.run([sys.executable, "-m", "tivolen_units", *args],
                          capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout, done.stderr


@pytest.mark.parametrize("args, output", [
    (["12", "ft", "m"], "3.6576\n"),                      # the exact result, as unitsconv prints
    (["--contract", "12", "ft", "m"], "3.6576000000000004\n"),
    (["--show", "100", "degC", "DegreeFahrenheit"], "100 degC = 212 DegreeFahrenheit\n"),
    (["--show", "--contract", "100", "degC", "DegreeFahrenheit"],
     "100 degC = 211.99999999999997 DegreeFahrenheit\n"),
    (["--show", " +5.50", "ft", "in"], "+5.50 ft = 66 in\n"),  # the value as typed
    (["-p", "3", "12", "ft", "m"], "3.66\n"),
    (["--precision=17", "1", "in", "m"], "0.025399999999999999\n"),
    (["--contract", "--precision=17", "1", "in", "m"], "0.025400000000000002\n"),
    (["-40", "degC", "degF"], "-40\n"),   # degF only ignoring case: DegF
    (["12", "0x2017", "0x2001"], "3.6576\n"),
    (["--", "-1", "m", "m"], "-1\n"),
    (["+12", "FOOT", "m"], "3.6576\n"),  # a name in capitals
    (["1", "kN/m^2", "psi"], "0.14503773773020923\n"),
    (["--difference", "10", "DegF", "K"], "5.555555555555555\n"),
    (["-d", "--show", "10", "degC", "DegF"], "10 degC = 18 DegF\n"),
])
def test_conversions(args, output):
    assert run(*args) == (0, output, "")


@pytest.mark.parametrize("args, status, words", [
    (["12", "foo", "m"], 1, "did you mean: Foot"),
    (["12", "m", "s"], 1, "cannot convert"),
    (["x", "m", "ft"], 1, "not a number"),
    (["inf", "m", "ft"], 1, "not a finite number"),
    (["nan", "m", "ft"], 1, "not a finite number"),
    (["1e400", "m", "ft"], 1, "out of the range"),
    (["0x10", "m", "ft"], 1, "not a number"),
    (["12", "Length", "m"], 1, "group"),
    (["1", "㏋", "W"], 1, "ambiguous: it may be Horsepower_Metric (hp (metric), Power), Horsepower_European_Electrical"),
    (["1", "kN/m^x", "m"], 1, "offset 5\n  kN/m^x\n       ^\n"),
    (["12", "m/", "m"], 1, "offset 1\n  m/\n   ^\n"),
    (["1e308", "m", "in"], 1, "out of the range of a double"),
    (["12", "m"], 2, "VALUE FROM TO"),
    (["-p", "0", "12", "ft", "m"], 2, "precision"),
    (["--frobnicate", "12", "ft", "m"], 2, "unknown option"),
])
def test_refusals(args, status, words):
    code, out, err = run(*args)
    assert code == status and out == ""
    assert words in err


# Values and results a double cannot hold: (arguments, what follows the
# program's name on stderr). Exit status 1 and no output for each.
UNDERFLOW = "too close to zero for a double (it underflows to 0)"
OUT_OF_RANGE = [
    (["1e-300", "ym", "Ym"], "the result of converting '1e-300' YoctoMeter into YottaMeter is "
     + UNDERFLOW),
    (["-d", "1e-300", "ym", "Ym"], "the result of converting '1e-300' YoctoMeter into YottaMeter"
     " is " + UNDERFLOW),
    (["5e-324", "m", "km"], "the result of converting '5e-324' Meter into KiloMeter is "
     + UNDERFLOW),
    (["1e-310", "m", "Ym"], "the result of converting '1e-310' Meter into YottaMeter is "
     + UNDERFLOW),
    (["1e-300", "ym", "(Ym/s)*s"], "the result of converting '1e-300' YoctoMeter into '(Ym/s)*s' is "
     + UNDERFLOW),
    (["1e-400", "ft", "m"], "out of the range of a double: '1e-400'"),
    (["-1e-400", "ft", "m"], "out of the range of a double: '-1e-400'"),
    (["2e-324", "m", "m"], "out of the range of a double: '2e-324'"),
    (["1e308", "Ym", "ym"], "the result of converting '1e308' YottaMeter into YoctoMeter is "
     "out of the range of a double"),
    # A pair whose own factor underflows still only scales.
    (["1", "1e-300*m", "1e300*m"], "the result of converting '1' '1e-300*m' into '1e300*m' is "
     + UNDERFLOW),
    (["--contract", "1", "1e-300*m", "1e300*m"], "the result of converting '1' '1e-300*m' into "
     "'1e300*m' is " + UNDERFLOW),
]
# Small values a double does hold, and zeros that rightly come out of an offset.
IN_RANGE = [
    (["1e-310", "m", "m"], "1e-310\n"),
    (["4.9e-324", "m", "m"], "5e-324\n"),
    (["0e-400", "ft", "m"], "0\n"),
    (["0.000e-999", "ft", "m"], "0\n"),
    (["-273.15", "degC", "K"], "0\n"),
]


@pytest.mark.parametrize("args, message", OUT_OF_RANGE)
def test_out_of_range_refused(args, message):
    assert run(*args) == (1, "", "python3 -m tivolen_units: %s\n" % message)


@pytest.mark.parametrize("args, output", IN_RANGE)
def test_small_values_kept(args, output):
    assert run(*args) == (0, output, "")


UNITSCONV = os.path.join(os.path.dirname(__file__), "..", "..", "build", "default", "tools",
                         "unitsconv", "unitsconv")


# Outputs for people, which must read the same from both programs.
SAME_AS_UNITSCONV = [
    ["--show", " +5.50 ", "ft", "in"], ["--show", "1e3", "mm", "m"], ["100", "degC", "degF"],
    ["--contract", "100", "degC", "degF"], ["5.5", "mm", "cm"], ["--", "-273.15", "degC", "K"],
]


@pytest.mark.skipif(not os.access(UNITSCONV, os.X_OK), reason="unitsconv not built here")
@pytest.mark.parametrize("args", [case[0] for case in OUT_OF_RANGE + IN_RANGE] + SAME_AS_UNITSCONV)
def test_range_answers_as_unitsconv(args):
    done = subprocess.run([UNITSCONV, *args], capture_output=True, text=True, timeout=60)
    code, out, err = run(*args)
    assert (code, out) == (done.returncode, done.stdout)
    assert err.replace("python3 -m tivolen_units:", "unitsconv:") == done.stderr


def test_help_and_version():
    code, out, _ = run("--help")
    assert code == 0 and "VALUE FROM TO" in out
    assert "decimal or hexadecimal" not in out  # digits are a number, as in unitsconv
    assert run("1", "8215", "1")[:2] == (0, "8215\n")


def test_a_noted_word_gets_its_note_as_unitsconv_writes_it():
    code, out, err = run("1", "lbm/ft3", "kg/m3")
    assert (code, out) == (0, "16.018463373960138\n")
    assert err.startswith("python3 -m tivolen_units: note: unit 'lbm/ft3': lbm: ")
    assert err.count("\n") == 1 and "UnitNoteWarning" not in err and "__main__" not in err
    code, out, _ = run("--version")
    assert code == 0 and out.startswith("tivolen_units 1.")


# The tool's shortest text: fixed or exponent form, whichever is shorter, and
# whole numbers written out exactly.
@pytest.mark.parametrize("value, text", [
    (3.6576000000000004, "3.6576000000000004"), (0.0, "0"), (-0.0, "-0"), (12.0, "12"),
    (1e-05, "1e-05"), (0.0001, "1e-04"), (0.001, "0.001"), (1e21, "1e+21"), (1e16, "1e+16"),
    (123456789012345678.0, "123456789012345680"), (1.1785988955159005e+17, "117859889551590048"),
    (5e-324, "5e-324"), (1.7976931348623157e308, "1.7976931348623157e+308"),
    (123456.0, "123456"), (1234.5, "1234.5"), (2.5e-5, "2.5e-05"), (-40.00000000000001,
                                                                     "-40.00000000000001"),
])
def test_shortest_text(value, text):
    assert shortest(value) == text
