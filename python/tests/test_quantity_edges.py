"""Quantities and units at their edges: magnitudes that are no numbers,
numpy numbers and precisions, catalogue names that are no words, and units
that must come back from a pickle as they went."""
import decimal
import pickle

import numpy as np
import pytest

import tivolen_units as tu

Q = tu.Quantity


@pytest.mark.parametrize("magnitude", [
    None, "1", decimal.Decimal("1.5"), 1 + 2j, True, np.bool_(False), np.datetime64("2020-01-01"),
    np.array(["1"]), np.array([1 + 1j]), [None], ["1"], [True], Q(1, "m"), object(),
], ids=repr)
def test_a_magnitude_that_is_no_number_is_refused_at_once(magnitude):
    with pytest.raises(TypeError):
        Q(magnitude, "m")


@pytest.mark.parametrize("magnitude", [1, 1.5, np.float32(1.5), np.int64(3), np.arange(3.0),
                                       [1.0, 2.0], (1, 2)], ids=repr)
def test_numbers_and_arrays_of_them_are_magnitudes(magnitude):
    assert Q(magnitude, "m").magnitude is not None


@pytest.mark.parametrize("magnitude, text", [
    (np.float32(1.5), "1.5 m"), (np.float64(2.25), "2.25 m"), (np.int64(3), "3 m"),
])
def test_numpy_numbers_format(magnitude, text):
    assert Q(magnitude, "m").format() == text


def test_numpy_integers_are_precisions_and_formats_but_bools_are_neither():
    assert Q(1.5, "m").format("FixedPoint", np.int64(2)) == "1.50 m"
    assert Q(1.5, "m").format(np.int32(2), 3) == "1.500 m"
    for bad in (True, np.bool_(True), 2.0, "2"):
        with pytest.raises(ValueError):
            Q(1.5, "m").format("FixedPoint", bad)
        with pytest.raises(ValueError):
            Q(1.5, "m").format(bad, 2)


@pytest.mark.parametrize("precision", [-1, -2 ** 31, 0, 17, 2 ** 31 - 1])
def test_number_takes_any_precision_as_the_c_call_does(precision):
    assert Q(3.5, "m").format("Number", precision) == "3.5 m"


def test_a_precision_beyond_a_c_int_is_refused():
    with pytest.raises(ValueError):
        Q(3.5, "m").format("Number", 2 ** 31)
    with pytest.raises(ValueError):
        Q(3.5, "m").format("FixedPoint", -1)


def test_a_unit_whose_name_is_no_word_multiplies_and_divides():
    unit = tu.Unit(0x3C002)
    assert unit.name == "KipFootPerDegreePerFoot,   "
    product = Q(2.0, unit) * Q(3.0, "ft")
    assert product.magnitude == 6.0
    assert product.unit.dimension == tuple(a + b for a, b in zip(unit.dimension,
                                                                tu.Unit("ft").dimension))
    quotient = Q(2.0, unit) / Q(4.0, "s")
    assert quotient.magnitude == 0.5
    assert (1 / Q(2.0, unit)).magnitude == 0.5


@pytest.mark.parametrize("unit", [
    tu.Unit(0x437001), tu.Unit("nt"), tu.Unit("Nit"), tu.Unit("ft"), tu.Unit(0x2017),
    tu.Unit(0x202017), tu.Unit("kN/m^2"), tu.Unit("FOOT"), tu.Unit(0x3C002), tu.Unit("degC"),
], ids=str)
def test_a_pickled_unit_comes_back_as_it_went(unit):
    back = pickle.loads(pickle.dumps(unit))
    assert back == unit
    assert (back.code, back.symbol, str(back), back.text, back.expression) == (
        unit.code, unit.symbol, str(unit), unit.text, unit.expression)


def test_a_pickled_quantity_keeps_its_symbol():
    q = Q(63.5, 0x437001)
    back = pickle.loads(pickle.dumps(q))
    assert back.format() == q.format() == "63.5 nt"
