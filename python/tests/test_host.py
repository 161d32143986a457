"""The host layer through the package: to and from SI, a group's SI unit,
strict conversions, display texts and the aliased units."""
import math

import numpy as np
import pytest

import tivolen_units as tu
from conftest import FACTS


@pytest.mark.parametrize("value, unit, si", [
    (1.0, "ft", 0.3048),
    (12, "Foot", 3.6576000000000004),
    (100.0, "degC", 373.15),
    (32.0, "DegF", 273.15),
    (1.0, "kN/m^2", 1000.0),          # an expression equal to a catalogue unit
    (np.float32(1.5), "m", 1.5),
])
def test_to_si_and_back(value, unit, si):
    assert tu.to_si(value, unit) == si
    back = tu.from_si(si, unit)
    assert math.isclose(back, float(value), rel_tol=1e-15)


PAIRS = [("ft", "m"), ("degC", "DegF"), ("psi", "kPa"), ("in", "mi"), ("K", "degC"),
         ("BTU/h", "W"), ("gal_US", "l")]


@pytest.mark.parametrize("a, b", PAIRS)
def test_from_si_of_to_si_is_convert_bit_for_bit(a, b):
    for value in (0.0, 1.0, -40.0, 12.5, 1e300, 5e-324, math.pi):
        assert tu.from_si(tu.to_si(value, a), b) == tu.convert(value, a, b)


def test_an_expression_equal_to_no_unit_goes_by_its_own_factor():
    assert tu.Unit("ft^5").code == 0
    assert tu.to_si(2.0, "ft^5") == tu.convert(2.0, "ft^5", "m^5")
    assert tu.from_si(tu.convert(2.0, "ft^5", "m^5"), "ft^5") == tu.convert(
        tu.convert(2.0, "ft^5", "m^5"), "m^5", "ft^5")


@pytest.mark.parametrize("value", [None, True, "1", [1.0], complex(1, 1)])
def test_to_si_takes_numbers_only(value):
    with pytest.raises(TypeError):
        tu.to_si(value, "ft")
    with pytest.raises(TypeError):
        tu.from_si(value, "ft")


def test_unknown_units_are_refused():
    with pytest.raises(tu.UnknownUnitError):
        tu.to_si(1.0, "furlongs")
    with pytest.raises(tu.UnknownUnitError):
        tu.from_si(1.0, FACTS["length_past_last_unit"])


@pytest.mark.parametrize("group, name", [
    ("Length", "Meter"), (0x2000, "Meter"), ("Pressure", "Pascal"),
    ("psi", "Pascal"), (tu.Unit("ft"), "Meter"), ("Temperature", "DegreeKelvin"),
])
def test_si_unit(group, name):
    assert tu.si_unit(group).name == name


@pytest.mark.parametrize("group", ["Lenght", FACTS["past_last_group"], FACTS["length_past_last_unit"], -1])
def test_si_unit_of_nothing(group):
    with pytest.raises(tu.UnknownUnitError):
        tu.si_unit(group)


def test_a_group_in_hexadecimal_text_is_no_group():
    # Neither a group's name nor a unit, as in C and JavaScript: a code is an int.
    with pytest.raises(tu.UnitError):
        tu.si_unit("0x2000")
    with pytest.raises(tu.UnknownUnitError):
        tu.units("0x2000")


def test_convert_strict_converts_within_a_group_bit_for_bit():
    assert tu.convert_strict(12.0, "ft", "m") == 3.6576000000000004
    assert tu.convert_strict(12, "Foot", "Meter") == 3.6576000000000004
    values = np.linspace(-50.0, 50.0, 11)
    assert (tu.convert_strict(values, "degC", "DegF") == tu.convert(values, "degC", "DegF")).all()


@pytest.mark.parametrize("a, b", [
    ("NewtonMeter_Torque", "Joule"),   # the same dimension, two groups
    ("Unitless", "ft"), ("ft", "Unitless"),
])
def test_convert_strict_refuses_other_groups(a, b):
    tu.convert(1.0, a, b)  # the plain conversion takes them
    with pytest.raises(tu.IncompatibleUnitsError, match="different groups"):
        tu.convert_strict(1.0, a, b)
    with pytest.raises(tu.IncompatibleUnitsError):
        tu.convert_strict(np.ones(3), a, b)


def test_convert_strict_refuses_other_dimensions():
    with pytest.raises(tu.IncompatibleUnitsError):
        tu.convert_strict(1.0, "ft", "kg")


@pytest.mark.parametrize("unit, text", [
    ("Foot", "ft"), (0x2017, "ft"), ("ft", "ft"), ("degC", "°C"), ("kN/m^2", "kPa"),
    ("ft*lbf/s", "ft·lbf/s"), ("ft^5", "ft^5"),
])
def test_unit_text(unit, text):
    assert tu.unit_text(unit) == text


def test_aliased_units_are_the_units_with_an_alias():
    aliased = tu.aliased_units()
    assert sorted(unit.alias for unit in aliased) == [
        "Arcminute", "Arcsecond", "Gallon", "Nit", "Pint", "Quart", "Stere"]
    assert [u.code for u in aliased] == sorted(u.code for u in aliased)
    every = [u for g in tu.groups() for u in tu.units(g)]
    assert [u for u in every if u.alias] == aliased
