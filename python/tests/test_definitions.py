"""Definitions and levels through the Python package: the same codes and
bits as the C interface, every refusal with its line and column."""
import ctypes
import math

import pytest

import tivolen_units as tu
from tivolen_units import _library as _c

TEXT = """# in-house units
bbl_d (bbld, BOPD) = 42 gal_US_fluid/d   # oil barrels a day
stroke = 0.5 L
tank = 120 stroke
degRe = 1.25 K @ 218.52
"""


def c_convert(value, source, target):
    result = ctypes.c_double(0.0)
    assert _c.lib.tvu_convert_expression(value, source.encode(), target.encode(), result) == 0
    return result.value


def test_loads_converts_and_formats():
    d = tu.Definitions(TEXT)
    assert len(d.codes) == 4
    assert d.convert(1.0, "tank", "L") == 60.0
    assert d.convert(1.0, "bbl_d", "m3/d") == c_convert(1.0, "42 gal_US_fluid/d", "m3/d")
    assert d.convert(80.0, "degRe", "degC") == pytest.approx(100.0)
    assert d.convert_difference(8.0, "degRe", "K") == 10.0
    assert d.convert(4.0, d.code("stroke"), "Liter") == 2.0
    assert d.factor("stroke", "Liter") == 0.5
    assert d.from_si(d.to_si(3.0, "degRe"), "degRe") == 3.0
    assert d.format(42.5, "bbl_d") == "42.5 bbld"
    assert d.format(1.5, "stroke", "FixedPoint", 2) == "1.50 stroke"
    assert d.name(d.code("BOPD")) == "bbl_d"
    assert d.note("bbl_d") == "oil barrels a day"
    factor, offset, dimension, unit = d.parse("degRe")
    assert (factor, unit) == (1.25, d.code("degRe"))
    assert dimension[4] == 1


def test_codes_are_the_hash_of_the_name():
    a = tu.Definitions(TEXT)
    b = tu.Definitions("widget = 3 m\nstroke = 1 L\n")
    assert a.code("stroke") == b.code("stroke") == 0xDE64D
    assert a.code("bbl_d") == 0xF7B6C
    assert tu.Definitions().code("%") == 0xC0001


@pytest.mark.parametrize("text, problem, line, column", [
    ("stroke 0.5 L\n", "missing_equals", 1, 8),
    ("ft = 0.3 m\n", "word_in_use", 1, 1),
    ("x = 1 m\nx = 2 m\n", "duplicate", 2, 1),
    ("x (q, ) = 2 m\n", "bad_symbols", 1, 7),
    ("x = 2 mxx\n", "bad_expression", 1, 7),
    ("x = K @ y\n", "bad_offset", 1, 9),
    ("x = 1\x01 m\n", "malformed_text", 1, 6),
])
def test_refusals_leave_the_object_as_it_was(text, problem, line, column):
    d = tu.Definitions("keep = 3 m\n")
    with pytest.raises(tu.DefinitionsError) as caught:
        d.load(text)
    assert (caught.value.problem, caught.value.line, caught.value.column) == (problem, line,
                                                                              column)
    assert caught.value.reason
    assert d.convert(1.0, "keep", "m") == 3.0


def test_built_ins_read_everywhere():
    assert tu.convert(50.0, "%", "Unitless") == 0.5
    assert tu.Definitions().convert(1.0, "slug", "kg") == c_convert(1.0, "slug", "kg")


@pytest.mark.parametrize("value, source, target, expected", [
    (0.0, "dBm", "mW", 1.0),
    (30.0, "dBm", "W", 1.0),
    (20.0, "dBµV", "µV", 10.0),
    (0.0, "dBW", "dBm", 30.0),
])
def test_levels(value, source, target, expected):
    assert tu.convert_level(value, source, target) == expected


def test_level_refusals():
    assert tu.convert_level(94.0, "dB SPL", "Pa") == pytest.approx(1.0, abs=0.003)
    with pytest.raises(tu.LevelError) as caught:
        tu.convert_level(1.0, "dBm/Hz", "W")
    assert caught.value.problem == "arithmetic"
    with pytest.raises(tu.LevelError) as caught:
        tu.convert_level(math.nan, "W", "dBm")
    assert caught.value.problem == "not_positive"
    with pytest.raises(TypeError):
        tu.convert_level(1.0, None, "W")


def test_the_example_host_prints_what_the_c_host_prints():
    import os
    import subprocess
    import sys
    here = os.path.dirname(os.path.abspath(__file__))
    example = os.path.join(os.path.dirname(os.path.dirname(here)), "examples", "definitions")
    printed = subprocess.run([sys.executable, os.path.join(example, "host.py"),
                              os.path.join(example, "plant.units")],
                             capture_output=True, text=True, check=True).stdout
    with open(os.path.join(example, "expected.txt"), encoding="utf-8") as f:
        assert printed == f.read()
