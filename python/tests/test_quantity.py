"""Quantity: conversion, arithmetic, comparisons, formatting and the refusals
of offset units."""
import numpy as np
import pytest

import tivolen_units as tu
from conftest import bits

Q = tu.Quantity


def test_to_is_convert():
    q = Q(12, "ft").to("m")
    assert q.unit == tu.Unit("m") and bits(q.magnitude) == bits(3.6576000000000004)
    assert Q(100, "degC").to("DegreeFahrenheit").magnitude == 211.99999999999997
    assert Q(12, "ft").m_as("in") == tu.convert(12.0, "ft", "in")


def test_sums_convert_the_right_side_into_the_left_unit():
    total = Q(12, "ft") + Q(1, "m")
    assert total.unit == tu.Unit("ft")
    assert total.magnitude == 12.0 + tu.convert(1.0, "m", "ft")
    assert (Q(1, "m") - Q(12, "in")).magnitude == 1.0 - tu.convert(12.0, "in", "m")
    with pytest.raises(tu.IncompatibleUnitsError):
        Q(1, "m") + Q(1, "s")
    with pytest.raises(TypeError):
        Q(1, "m") + 1


def test_products_and_quotients_are_expressions():
    work = Q(3, "ft") * Q(2, "lbf")
    # Work or torque: ft*lbf names neither unit, and converts as both.
    assert work.magnitude == 6.0 and work.unit.code == 0
    assert work.unit.factor == tu.Unit("FootPoundForce").factor == tu.Unit("FootPound_Torque").factor
    assert work.to("J").magnitude == tu.convert(6.0, "ft*lbf", "J")
    speed = Q(10, "m") / Q(4, "s")
    assert speed.magnitude == 2.5 and speed.unit.dimension == (1, 0, -1, 0, 0, 0, 0)
    assert (Q(3, "ft") * 2).magnitude == 6.0 and (2 * Q(3, "ft")).unit == tu.Unit("ft")
    assert (Q(3, "ft") / 2).magnitude == 1.5
    rate = 1 / Q(4, "s")
    assert rate.magnitude == 0.25 and rate.unit.dimension == tu.Unit("Hz").dimension
    area = (Q(2, "m") * Q(3, "m")) * Q(4, "m") / Q(2, "s")
    assert area.magnitude == 12.0 and area.unit.dimension == (3, 0, -1, 0, 0, 0, 0)


def test_comparisons_convert():
    assert Q(12, "in") == Q(1, "ft") and not Q(12, "in") != Q(1, "ft")
    assert Q(1, "m") > Q(3, "ft") and Q(3, "ft") < Q(1, "m") and Q(1, "ft") <= Q(12, "in")
    assert Q(1, "m") != Q(1, "s") and not Q(1, "m") == Q(1, "s")
    with pytest.raises(tu.IncompatibleUnitsError):
        Q(1, "m") < Q(1, "s")
    assert Q(100, "degC") > Q(200, "DegreeFahrenheit")  # offsets compare
    with pytest.raises(TypeError):
        hash(Q(1, "m"))


@pytest.mark.parametrize("operation", [
    lambda: Q(10, "degC") + Q(5, "degC"),
    lambda: Q(10, "degC") - Q(5, "K"),
    lambda: Q(5, "K") + Q(10, "degC"),
    lambda: Q(10, "degC") * 2,
    lambda: 2 * Q(10, "DegreeFahrenheit"),
    lambda: Q(10, "degC") / Q(2, "s"),
    lambda: Q(1, "m") * Q(10, "degC"),
    lambda: -Q(10, "degC"),
])
def test_offset_units_refuse_arithmetic_and_point_to_differences(operation):
    with pytest.raises(tu.OffsetUnitError, match="convert_difference"):
        operation()


def test_kelvin_has_no_offset_and_adds():
    assert (Q(10, "K") + Q(5, "K")).magnitude == 15.0


def test_array_magnitudes():
    lengths = Q(np.array([[1.0, 2.0], [3.0, 4.0]]), "ft")
    metres = lengths.to("m")
    assert metres.magnitude.shape == (2, 2)
    assert [bits(v) for v in metres.magnitude.ravel()] == \
        [bits(tu.convert(v, "ft", "m")) for v in (1.0, 2.0, 3.0, 4.0)]
    assert np.array_equal((lengths + Q(1, "ft")).magnitude, lengths.magnitude + 1.0)
    assert np.array_equal((lengths * Q(2, "ft")).magnitude, lengths.magnitude * 2.0)
    assert (np.float64(2.0) * Q(3, "ft")).magnitude == 6.0
    assert list(Q(np.array([1.0, 5.0]), "m") > Q(3, "ft")) == [True, True]


@pytest.mark.parametrize("quantity, args, text", [
    (Q(3.6576000000000004, "m"), ("Number",), "3.6576000000000004 m"),
    (Q(3.6576000000000004, "m"), ("FixedPoint", 2), "3.66 m"),
    (Q(1234.5, "m"), ("Exponential", 3), "1.234E+03 m"),
    (Q(1234.5, "m"), ("exponential", 3), "1.234e+03 m"),
    (Q(100, "degC"), ("General", 4), "100 \u00b0C"),
    (Q(5.2916666666666667, "ft"), ("Number", 16, "Inch_FootPrimeDashInchDoublePrime_Fraction"),
     "5\u2032-3 1/2\u2033"),
])
def test_format(quantity, args, text):
    assert quantity.format(*args) == text


def test_format_specs():
    q = Q(3.6576000000000004, "m")
    assert f"{q}" == str(q) == "3.6576000000000004 m"
    assert f"{q:FixedPoint.2}" == "3.66 m" and f"{q:Number}" == str(q)
    assert f"{q:.3f}" == "3.658 m" and f"{q:>8.1f}" == "     3.7 m"
    assert repr(q) == "Quantity(3.6576000000000004, 'm')"


@pytest.mark.parametrize("quantity, args", [
    (Q(float("nan"), "m"), ()), (Q(float("inf"), "m"), ()), (Q(np.ones(2), "m"), ()),
    (Q(1.0, "m"), ("NoSuchFormat",)), (Q(1.0, "m"), ("FixedPoint", 1000)),
    (Q(1.0, "m"), ("FixedPoint", -1)), (Q(1.0, "m"), ("FixedPoint", 2 ** 32)),
    (Q(1.0, "m"), ("FixedPoint", 1.5)),
    (Q(1.0, "m"), (9,)), (Q(1.0, "m"), ("Number", 6, "s")),
])
def test_values_that_cannot_be_written(quantity, args):
    with pytest.raises((ValueError, tu.UnitError)):
        quantity.format(*args)


def test_texts_of_units():
    assert tu.Unit("ft").text == "ft" and tu.Unit("Foot_Prime").text == "\u2032"
    assert tu.Unit("degC").text == "\u00b0C" and tu.Unit("DegreeCelsius").ascii_text == "deg C"
    assert tu.Unit("m2").text == "m\u00b2"
    for group in tu.groups():
        for unit in tu.units(group):
            assert unit.text and unit.ascii_text.isascii()


@pytest.mark.parametrize("text, unit, value", [
    ("5\u2032-3 1/2\u2033", "Inch_FootPrimeDashInchDoublePrime_Fraction", 63.5),
    ("5'-3 1/2\"", "Inch_FootPrimeDashInchDoublePrime_Fraction", 63.5),
    ("3.66 m", "m", 3.66),
])
def test_parse_reads_what_format_writes(text, unit, value):
    q = Q.parse(text, unit)
    assert q.magnitude == value and q.unit == tu.Unit(unit)
    assert Q.parse(q.format("Number", 16), unit).magnitude == value


@pytest.mark.parametrize("text, offset", [("5'-3 x\"", 5), ("", 0), ("3.66 m\0", 6)])
def test_parse_refuses_with_the_offset(text, offset):
    with pytest.raises(tu.UnitParseError) as caught:
        Q.parse(text, "Inch_FootPrimeDashInchDoublePrime_Fraction" if "'" in text else "m")
    assert caught.value.offset == offset
