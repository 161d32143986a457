"""parse_unit(text, dialect=...): UCUM codes and UDUNITS/CF strings read as
the C interface reads them, to the same bits, and refused as it refuses."""
import ctypes
import os

import pytest

import tivolen_units as tu
from tivolen_units import _library as _c
from conftest import SOURCE_TREE

READINGS = [
    ("10*3/uL", "ucum", 1e12, (-3, 0, 0, 0, 0, 0, 0)),
    ("mm[Hg]", "ucum", 133.322, (-1, 1, -2, 0, 0, 0, 0)),
    ("[ft_i]", "ucum", 0.3048, (1, 0, 0, 0, 0, 0, 0)),
    ("kg/m2", "ucum", 1.0, (-2, 1, 0, 0, 0, 0, 0)),
    ("24.h", "ucum", 86400.0, (0, 0, 1, 0, 0, 0, 0)),
    ("/min", "ucum", 1 / 60, (0, 0, -1, 0, 0, 0, 0)),
    ("kg m-2 s-1", "udunits", 1.0, (-2, 1, -1, 0, 0, 0, 0)),
    ("W m-2 sr-1", "udunits", 1.0, (0, 1, -3, 0, 0, 0, 0)),
    ("1e-3 kg m-2", "udunits", 1e-3, (-2, 1, 0, 0, 0, 0, 0)),
    ("meters per second", "udunits", 1.0, (1, 0, -1, 0, 0, 0, 0)),
    ("kg m-2 s-1", "default", 1.0, (-2, 1, -1, 0, 0, 0, 0)),
]


def c_parse(text, dialect):
    out = _c.UnitExpression()
    offset = ctypes.c_size_t(0)
    status = _c.lib.tvu_parse_unit_dialect(text.encode(), tu.DIALECTS[dialect], out, offset)
    return status, out, offset.value


@pytest.mark.parametrize("text,dialect,factor,dimension", READINGS)
def test_reads_as_the_c_interface(text, dialect, factor, dimension):
    unit = tu.parse_unit(text, dialect=dialect)
    status, out, _ = c_parse(text, dialect)
    assert status == _c.OK
    assert unit.factor == out.factor == pytest.approx(factor, rel=1e-15)
    assert tuple(unit.dimension) == tuple(out.dimension) == dimension


def test_temperatures_keep_their_offsets():
    assert tu.parse_unit("[degF]", dialect="ucum") == tu.Unit("DegreeFahrenheit")
    assert tu.parse_unit("Cel", dialect="ucum") == tu.Unit("degC")
    assert tu.parse_unit("degree_Celsius", dialect="udunits") == tu.Unit("degC")
    assert tu.convert(98.6, tu.parse_unit("[degF]", dialect="ucum"), "degC") == \
        tu.convert(98.6, "DegF", "degC")


def test_conversions_are_the_c_interface_s():
    unit = tu.parse_unit("10*3/uL", dialect="ucum")
    assert tu.convert(2.5, unit, "1/m^3") == 2.5e12
    assert tu.convert(1.0, tu.parse_unit("kg m-2 s-1", dialect="udunits"), "kg/(m2*h)") == \
        tu.convert(1.0, "kg/(m2*s)", "kg/(m2*h)")


@pytest.mark.parametrize("text,dialect,error,offset", [
    ("W/m*K", "default", tu.AmbiguousUnitError, 3),
    ("10*3", "default", tu.AmbiguousUnitError, 0),
    ("gal", "udunits", tu.AmbiguousUnitError, 0),
    ("[pH]", "ucum", tu.UnitParseError, 0),
    ("[IU]", "ucum", tu.UnitParseError, 0),
    ("days since 1970-01-01", "udunits", tu.UnitParseError, 5),
    ("m s", "ucum", tu.UnitParseError, 1),
])
def test_refusals(text, dialect, error, offset):
    with pytest.raises(error):
        tu.parse_unit(text, dialect=dialect)
    status, _, at = c_parse(text, dialect)
    assert status == (_c.AMBIGUOUS if error is tu.AmbiguousUnitError else _c.FAILED)
    assert at == offset


def test_bad_dialects():
    with pytest.raises(ValueError):
        tu.parse_unit("m", dialect="si")
    with pytest.raises(TypeError):
        tu.parse_unit("m", dialect=1)
    with pytest.raises(TypeError):
        tu.parse_unit(3, dialect="ucum")


@pytest.mark.parametrize("text", ["W/m*K", "W/m K", "10*3", "m*10*3"])
def test_unit_of_an_ambiguous_text_is_ambiguous(text):
    with pytest.raises(tu.AmbiguousUnitError):
        tu.Unit(text)
    with pytest.raises(tu.AmbiguousUnitError):
        tu.convert(1.0, text, "W")


def test_what_is_no_trap_still_reads():
    assert tu.Unit("W/(m*K)").factor == 1.0
    assert tu.convert(1.0, "60*60 s", "h") == 1.0
    assert tu.Unit("deg F") == tu.Unit("DegF")


def c_convert(value, source, target, dialect, difference=False):
    """What the C interface gives: each text read by tvu_parse_unit_dialect,
    then the contract's steps (times the factor, plus the offset, minus the
    other's, over its factor), each rounded."""
    (s1, a, _), (s2, b, _) = c_parse(source, dialect), c_parse(target, dialect)
    assert s1 == s2 == _c.OK and tuple(a.dimension) == tuple(b.dimension)
    if difference:
        return value * a.factor / b.factor
    return (value * a.factor + a.offset - b.offset) / b.factor


CONVERSIONS = [(float(v), a, b, d) for v, a, b, d in (
    line.rstrip("\n").split("\t") for line in open(
        os.path.join(SOURCE_TREE, "tests", "expression", "data", "dialect_conversions.tsv"),
        encoding="utf-8") if line.strip() and not line.startswith("#"))]


@pytest.mark.parametrize("value,source,target,dialect", CONVERSIONS)
def test_convert_reads_both_texts_in_the_dialect(value, source, target, dialect):
    got = tu.convert(value, source, target, dialect=dialect)
    assert got.hex() == c_convert(value, source, target, dialect).hex()
    step = tu.convert_difference(value, source, target, dialect=dialect)
    assert step.hex() == c_convert(value, source, target, dialect, True).hex()
    # Arrays too, each value as the scalar gives it.
    array = tu.convert([value, -value], source, target, dialect=dialect)
    assert [x.hex() for x in array] == [got.hex(), tu.convert(-value, source, target,
                                                              dialect=dialect).hex()]


def test_convert_in_a_dialect_refuses_as_parse_unit_does():
    with pytest.raises(tu.AmbiguousUnitError):
        tu.convert(1.0, "gal", "L", dialect="udunits")
    with pytest.raises(tu.UnitParseError):
        tu.convert(1.0, "[pH]", "1", dialect="ucum")
    with pytest.raises(tu.UnitParseError):
        tu.convert(1.0, "[foot]", "m", dialect="ucum")
    with pytest.raises(ValueError):
        tu.convert(1.0, tu.Unit("m"), tu.Unit("ft"), dialect="si")
    with pytest.raises(tu.IncompatibleUnitsError):
        tu.convert(1.0, "[ft_i]", "kg", dialect="ucum")
    # A code or a Unit is taken as it is.
    assert tu.convert(1.0, 0x2017, "m", dialect="ucum") == tu.convert(1.0, "ft", "m")


# The exact path knows catalogue units' exact values only: a dialect text
# that is one catalogue unit converts exactly, any other is refused rather
# than converted under its rounded factor taken as exact.
@pytest.mark.parametrize("value, source, target, dialect, expected", [
    (100.0, "Cel", "[degF]", "ucum", 212.0),
    (5.5, "mm", "cm", "ucum", 0.55),
    (1.0, "lbm/ft3", "kg/m3", "default", 16.018463373960138),
])
def test_exact_in_a_dialect_is_exact(value, source, target, dialect, expected):
    assert tu.convert(value, source, target, dialect=dialect, exact=True) == expected


def test_exact_in_a_dialect_refuses_what_is_no_catalogue_unit():
    with pytest.raises(tu.UnitParseError):
        tu.convert(1.0, "[lb_av]/[ft_i]3", "kg/m3", dialect="ucum", exact=True)
    with pytest.raises(tu.UnitParseError):
        tu.convert_difference(1.0, "kg m-2 s-1", "kg/(m2*s)", dialect="udunits", exact=True)
    assert tu.convert(1.0, "[lb_av]/[ft_i]3", "kg/m3", dialect="ucum") == 16.01846337396014
