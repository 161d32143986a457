"""Units written as expressions, and differences: the answers of the C
expression functions, for numbers and arrays alike."""
import math

import numpy as np
import pytest

import tivolen_units as tu
from conftest import bits

PAIRS = [
    ("kN/m^2", "psi"), ("ft*lbf", "N*m"), ("W/(m2\u00b7K)", "BTUIT/(h\u00b7ft2\u00b7DegF)"),
    ("degC", "DegreeFahrenheit"), ("1000 m", "km"), ("m/s", "ft/min"), ("ft", "(kN/kN)*m"),
    ("m\u00b2", "ft^2"), ("s^-1", "Hz"),
]
VALUES = np.array([0.0, -0.0, 1.0, -40.0, 12.5, 1e-310, 1e300, math.nan, math.inf, 273.15])


@pytest.mark.parametrize("difference", [False, True])
@pytest.mark.parametrize("source, target", PAIRS)
def test_numbers_and_arrays_are_the_c_answers(c_interface, source, target, difference):
    function = tu.convert_difference if difference else tu.convert
    array = function(VALUES.reshape(2, 5), source, target)
    assert array.shape == (2, 5)
    for value, got in zip(VALUES, array.ravel()):
        status, expected = c_interface.convert_texts(float(value), source, target, difference)
        assert status == 0
        assert bits(function(float(value), source, target)) == bits(expected)
        assert bits(float(got)) == bits(expected)


def test_differences():
    assert tu.convert_difference(10.0, "DegF", "K") == 5.555555555555555
    assert tu.convert_difference(10.0, "degC", "DegF") == 18.0
    assert tu.convert_difference(3.0, "ft", "m") == tu.convert(3.0, "ft", "m")


def test_an_expression_unit_and_its_facts():
    unit = tu.Unit("kN/m^2")
    assert unit.expression == "kN/m^2" and str(unit) == "kN/m^2"
    assert unit.factor == 1000.0 and unit.offset == 0.0
    assert unit.dimension == (-1, 1, -2, 0, 0, 0, 0) and unit.group == "Pressure"
    assert unit.code == tu.Unit("kPa").code and unit == tu.Unit("kPa")
    assert unit.text == "kN/m^2"
    # One that is no catalogue unit is known by its factor and dimension.
    odd = tu.Unit("ft^5")
    assert odd.code == 0 and odd == tu.Unit("ft*ft^4") and odd != tu.Unit("m^5")
    assert hash(odd) == hash(tu.Unit("ft*ft^4"))


def test_catalogue_units_have_their_factor_and_offset():
    assert tu.Unit("ft").factor == 0.3048 and tu.Unit("ft").offset == 0.0
    assert tu.Unit("degC").offset == 273.15 and tu.Unit("degC").factor == 1.0
    assert tu.Unit("ft").expression is None


@pytest.mark.parametrize("source, target, expected", [
    ("ft*lbf", "N*m", 1.3558179483314006),
    ("kN/m^2", "Pa", 1000.0),
    ("in", "ft", 0.08333333333333334),
])
def test_factors_of_expressions(source, target, expected):
    assert bits(tu.factor(source, target)) == bits(expected)


def test_factors_that_do_not_exist():
    with pytest.raises(tu.IncompatibleUnitsError):
        tu.factor("kN/m^2", "m")
    with pytest.raises(tu.IncompatibleUnitsError, match="zero points"):
        tu.factor("degC", "K*1")


@pytest.mark.parametrize("text, offset", [
    ("m/", 1), ("(m", 0), ("m^1.5", 2), ("1e999 m", 0), ("m**", 1), ("0 m", 0), ("m\x01", 1),
])
def test_expressions_that_do_not_parse_give_the_offset(text, offset):
    with pytest.raises(tu.UnitParseError) as caught:
        tu.Unit(text)
    assert caught.value.offset == offset and caught.value.text == text
    assert isinstance(caught.value, ValueError)


def test_an_unknown_word_inside_an_expression_gets_suggestions():
    with pytest.raises(tu.UnknownUnitError) as caught:
        tu.convert(1.0, "kN/Fooot", "psi")
    assert "Foot" in caught.value.suggestions and "offset 3" in str(caught.value)


def test_a_huge_expression_is_refused_quickly():
    with pytest.raises(tu.UnitError):
        tu.Unit("(" * 100_000 + "m" + ")" * 100_000)
    with pytest.raises(tu.UnitError):
        tu.Unit("m*" * 100_000)


def test_incompatible_expressions():
    with pytest.raises(tu.IncompatibleUnitsError):
        tu.convert(np.ones(3), "kN/m^2", "m/s")
    with pytest.raises(tu.IncompatibleUnitsError):
        tu.convert_difference(1.0, "degC", "m")
