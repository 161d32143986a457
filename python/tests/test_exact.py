"""The exact path through Python: ``exact=True`` on convert, convert_difference
and Quantity.to, with the contract's bits unchanged beside it."""
import numpy as np
import pandas as pd
import pytest

import tivolen_units as tu

# (value, from, to, exact result, contract result)
EXAMPLES = [
    (1.0, "L", "mL", 1000.0, 1000.0000000000001),
    (100.0, "degC", "degF", 212.0, 211.99999999999997),
    (-40.0, "degC", "degF", -40.0, -40.00000000000001),
    (5.5, "mm", "cm", 0.55, 0.5499999999999999),
    (1.0, "Acre", "ft2", 43560.0, 43560.00000000001),
    (1.0, "Gallon", "L", 3.785411784, 3.7854117840000003),
    (12.0, "ft", "m", 3.6576, 3.6576000000000004),
    (1.0, "kN/m^2", "Pa", 1000.0, 1000.0),
    # Built-in definitions, as exact as their definitions.
    (1.0, "slug", "kg", 14.593902937206364, 14.593902937206366),
    (3.0, "%", "1", 0.03, 0.03),
]


@pytest.mark.parametrize("value,source,target,exact,contract", EXAMPLES)
def test_examples_exact_and_contract(value, source, target, exact, contract):
    assert tu.convert(value, source, target, exact=True) == exact
    assert tu.convert(value, source, target) == contract


def test_arrays_series_and_lists_match_the_scalar_answers():
    values = np.linspace(-50.0, 150.0, 1001)
    expected = [tu.convert(float(v), "degC", "degF", exact=True) for v in values]
    assert tu.convert(values, "degC", "degF", exact=True).tolist() == expected
    series = pd.Series(values, index=range(10, 1011))
    converted = tu.convert(series, "degC", "degF", exact=True)
    assert converted.tolist() == expected and list(converted.index) == list(series.index)
    assert tu.convert([100, -40], "degC", "degF", exact=True).tolist() == [212.0, -40.0]


def test_difference_and_quantity():
    assert tu.convert_difference(9.0, "DegF", "K", exact=True) == 5.0
    assert tu.convert_difference(10.0, "DegF", "K", exact=True) == 5.555555555555555
    q = tu.Quantity(5.5, "mm")
    assert q.to("cm", exact=True).magnitude == 0.55
    assert q.to("cm").magnitude == 0.5499999999999999


def test_failures_are_the_contracts():
    with pytest.raises(tu.IncompatibleUnitsError):
        tu.convert(1.0, "ft", "s", exact=True)
    with pytest.raises(tu.UnknownUnitError):
        tu.convert(1.0, "no such unit", "m", exact=True)
