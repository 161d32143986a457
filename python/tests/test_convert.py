"""convert and factor: exact doubles, arrays bit for bit the scalar C answers,
pandas and the failure answers."""
import ctypes
import math

import numpy as np
import pandas as pd
import pytest

import tivolen_units as tu
from conftest import FACTS, bits

FOOT, METER, INCH = 0x2017, 0x2001, 0x2016


@pytest.mark.parametrize("value, source, target, expected", [
    (12.0, "ft", "m", 3.6576000000000004),
    (12, "Foot", "Meter", 3.6576000000000004),
    (1.0, 0x202017, 0x2001, 0.3048),               # a symbol code
    (1.0, "m", "ft", 3.280839895013123),
    (100.0, "degC", "DegreeFahrenheit", 211.99999999999997),
    (212.0, "DegreeFahrenheit", "degC", 100.0),
    (0.0, "degC", "DegreeKelvin", 273.15),
    (1.0, "Kilohertz", "Baud", 1000.0),           # different groups, same dimension
    (2.5, "Unitless", "m", 2.5),                   # the pass-through of the C interface
    (1.0, tu.Unit("in"), 0x2001, 0.025400000000000002),
    (np.float32(12.0), "ft", "m", 3.6576000000000004),
    (np.int64(12), "ft", "m", 3.6576000000000004),
])
def test_exact_scalars(value, source, target, expected):
    result = tu.convert(value, source, target)
    assert type(result) is float
    assert bits(result) == bits(expected)


def test_special_values_pass_as_the_c_interface_gives_them(c_interface):
    for value in (math.nan, math.inf, -math.inf, -0.0, 5e-324, 1.7976931348623157e308):
        status, expected = c_interface.convert(value, FOOT, METER)
        assert status == 0
        assert bits(tu.convert(value, "ft", "m")) == bits(expected)


# Each unit pair of these groups gets one of the layouts below in turn, so
# every layout meets many pairs and every pair is checked.
GROUPS = ["Length", "Temperature", "Pressure", "Angle"]
VALUES = np.array([0.0, -0.0, 1.0, -1.0, 12.0, 0.1, 273.15, -40.0, 1e-310, 1e300,
                   math.nan, math.inf, -math.inf, 3.25, 1e5, -7.5, 0.3048, 2.0 ** 53])


def layouts():
    finite = VALUES[np.isfinite(VALUES) & (np.abs(VALUES) < 1e6)]
    whole = np.array([0, 1, -1, 12, 100, -40, 255, 7])
    yield "scalar array", np.array(12.5)
    yield "1-d", VALUES.copy()
    yield "2-d", VALUES.reshape(3, 6).copy()
    yield "3-d", VALUES.reshape(3, 2, 3).copy()
    yield "Fortran order", np.asfortranarray(VALUES.reshape(3, 6))
    yield "every other", VALUES[::2]
    yield "reversed", VALUES[::-1]
    yield "transposed", VALUES.reshape(3, 6).T
    yield "empty", np.zeros((0, 3))
    yield "big-endian", VALUES.astype(">f8")
    yield "float32", finite.astype(np.float32)
    yield "float16", np.array([1.5, -2.0, 0.1, 65504.0], dtype=np.float16)
    yield "int64", whole.astype(np.int64)
    yield "int32", whole.reshape(2, 4).astype(np.int32)
    yield "uint8", np.abs(whole).astype(np.uint8)


def pairs():
    for group in GROUPS:
        units = tu.units(group)
        for source in units:
            for target in units:
                yield source.code, target.code


def test_arrays_of_every_layout_are_bit_for_bit_the_scalar_answers(c_interface):
    cases = list(layouts())
    checked = 0
    for index, (source, target) in enumerate(pairs()):
        name, array = cases[index % len(cases)]
        result = tu.convert(array, source, target)
        assert result.shape == array.shape and result.dtype == np.float64, name
        for value, got in zip(array.astype(np.float64).ravel(), result.ravel()):
            status, expected = c_interface.convert(float(value), source, target)
            assert status == 0
            assert bits(float(got)) == bits(expected), (name, hex(source), hex(target), value)
        checked += 1
    assert checked > FACTS["length_units"] ** 2


def test_a_float64_array_goes_to_the_library_without_a_copy(monkeypatch):
    values = np.linspace(0.0, 10.0, 11)
    seen = []
    original = tu._convert._tvu_convert_array

    def spy(values_pointer, source, results_pointer, target, count):
        seen.append(values_pointer)
        return original(values_pointer, source, results_pointer, target, count)

    monkeypatch.setattr(tu._convert, "_tvu_convert_array", spy)
    tu.convert(values, "ft", "m")
    assert [ctypes.cast(pointer, ctypes.c_void_p).value for pointer in seen] == [values.ctypes.data]


def test_out_may_be_the_input(c_interface):
    values = VALUES.copy()
    expected = [c_interface.convert(float(v), FOOT, METER)[1] for v in values]
    assert tu.convert(values, "ft", "m", out=values) is values
    assert [bits(float(v)) for v in values] == [bits(e) for e in expected]


@pytest.mark.parametrize("out", [
    np.empty(3), np.empty(len(VALUES), dtype=np.float32), np.empty((2, len(VALUES)))[:, 0],
    [0.0] * len(VALUES),
])
def test_an_unfit_out_is_refused(out):
    with pytest.raises(ValueError):
        tu.convert(VALUES, "ft", "m", out=out)


def test_lists_give_arrays():
    result = tu.convert([1, 2.5, 12], "ft", "m")
    assert isinstance(result, np.ndarray)
    assert result[2] == 3.6576000000000004


def test_series_and_frames_keep_their_index_and_names():
    series = pd.Series([12.0, 1.0, np.nan], index=["a", "b", "c"], name="length")
    result = tu.convert(series, "ft", "m")
    assert isinstance(result, pd.Series)
    assert list(result.index) == ["a", "b", "c"] and result.name == "length"
    assert result["a"] == 3.6576000000000004 and math.isnan(result["c"])

    frame = pd.DataFrame({"x": [12, 24], "y": [1.0, 2.0]}, index=[10, 20])
    result = tu.convert(frame, "ft", "m")
    assert list(result.columns) == ["x", "y"] and list(result.index) == [10, 20]
    assert result.loc[10, "x"] == 3.6576000000000004

    nullable = pd.Series([12, None], dtype="Int64")
    result = tu.convert(nullable, "ft", "m")
    assert result[0] == 3.6576000000000004 and math.isnan(result[1])


def _frames():
    """Frames of each storage pandas gives them: one float64 block, several
    float64 blocks (columns added one by one), mixed dtypes, a nullable
    column with a missing value."""
    rng = np.random.default_rng(5)
    a, b = rng.uniform(-1e4, 1e4, 9), np.append(VALUES[:8], np.nan)
    yield "one block", pd.DataFrame({"a": a, "b": b}, index=list("pqrstuvwx"))
    several = pd.DataFrame({"a": a}, index=list("pqrstuvwx"))
    several["b"] = b
    yield "several blocks", several
    yield "mixed dtypes", pd.DataFrame({"a": a, "n": np.arange(9), "f": a.astype(np.float32)})
    yield "nullable", pd.DataFrame({"a": a, "i": pd.array([1, None, 3, 4, 5, 6, 7, 8, 9],
                                                           dtype="Int64")})


def _expected_frame(frame, source, target):
    return {name: tu.convert(frame[name].to_numpy(dtype=np.float64, na_value=np.nan),
                             source, target) for name in frame.columns}


def _same_bits(got, want):
    return np.array_equal(np.asarray(got, dtype=np.float64).view(np.uint64),
                          np.asarray(want, dtype=np.float64).view(np.uint64))


@pytest.mark.parametrize("name, frame", list(_frames()), ids=[n for n, _ in _frames()])
def test_frames_of_every_storage_convert_each_column_and_leave_the_input(name, frame):
    before = frame.copy(deep=True)
    expected = _expected_frame(frame, "ft", "m")
    result = tu.convert(frame, "ft", "m")
    pd.testing.assert_frame_equal(frame, before)  # never converted in place unasked
    assert list(result.columns) == list(frame.columns) and result.index.equals(frame.index)
    for column in frame.columns:
        assert result[column].dtype == np.float64
        assert _same_bits(result[column], expected[column]), column
    # Into out, C or Fortran order, the same bits.
    for order in "CF":
        out = np.full(frame.shape, -1.0, order=order)
        into = tu.convert(frame, "ft", "m", out=out)
        pd.testing.assert_frame_equal(frame, before)
        assert np.shares_memory(into.to_numpy(), out)
        for i, column in enumerate(frame.columns):
            assert _same_bits(out[:, i], expected[column]), (order, column)


def test_a_frame_converts_in_place_into_its_own_block_when_asked():
    frame = pd.DataFrame({"a": VALUES, "b": VALUES[::-1].copy()})
    expected = _expected_frame(frame, "psi", "kPa")
    block = frame.to_numpy()  # one float64 block: a Fortran-ordered view of it
    tu.convert(frame, "psi", "kPa", out=block)
    for column in frame.columns:
        assert _same_bits(frame[column], expected[column])


def test_a_series_converts_into_out_or_in_place():
    series = pd.Series(VALUES, index=np.arange(len(VALUES)) * 2, name="span")
    before = series.copy()
    expected = tu.convert(VALUES, "ft", "m")
    out = np.empty(len(VALUES))
    result = tu.convert(series, "ft", "m", out=out)
    assert result.name == "span" and result.index.equals(series.index)
    assert np.shares_memory(result.to_numpy(), out) and _same_bits(out, expected)
    pd.testing.assert_series_equal(series, before)
    tu.convert(series, "ft", "m", out=series.to_numpy())
    assert _same_bits(series, expected)
    with pytest.raises(ValueError):
        tu.convert(series, "ft", "m", out=np.empty(3))
    with pytest.raises(ValueError):
        tu.convert(pd.DataFrame({"a": VALUES}), "ft", "m", out=np.empty(len(VALUES)))


@pytest.mark.parametrize("value", [
    VALUES[::2], VALUES.reshape(3, 6).T, VALUES.astype(np.float32), VALUES.astype(">f8"),
    np.arange(9), pd.Series(VALUES), pd.Series(np.arange(9)), pd.Series(VALUES[:9], dtype="Float64"),
    pd.Series(pd.array([1.5, None, 3.0], dtype="Float64")), pd.Series([1, 2.5], dtype=object),
], ids=["strided", "transposed", "float32", "big-endian", "int", "float64 Series", "int Series",
        "Float64 Series", "Float64 Series with NA", "object Series"])
def test_the_input_is_never_written_without_out(value):
    before = value.copy()
    plain = (value.to_numpy(dtype=np.float64, na_value=np.nan) if isinstance(value, pd.Series)
             else np.array(value, dtype=np.float64))
    expected = tu.convert(plain, "ft", "m")
    result = tu.convert(value, "ft", "m")
    assert _same_bits(result, expected)
    if isinstance(value, pd.Series):
        pd.testing.assert_series_equal(value, before)
    else:
        assert value.dtype == before.dtype and np.array_equal(value, before, equal_nan=True)


def test_an_array_converts_into_a_fortran_ordered_out():
    values = VALUES.reshape(3, 6)
    out = np.empty((3, 6), order="F")
    assert tu.convert(values, "ft", "m", out=out) is out
    assert _same_bits(out, tu.convert(values, "ft", "m"))
    transposed = np.asfortranarray(values)
    tu.convert(transposed, "ft", "m", out=transposed)
    assert _same_bits(transposed, out)


@pytest.mark.parametrize("value", [
    "12", None, True, np.array(["a"]), np.array([1 + 2j]), np.array([True, False]),
    {"a": 1}, np.array([object()]),
])
def test_values_that_are_no_numbers_are_refused(value):
    with pytest.raises(TypeError):
        tu.convert(value, "ft", "m")


class BigInt(int):
    pass


HUGE = 10 ** 400


# An int beyond a double is refused as Python's float() refuses it, by every
# function that takes a value, whatever the units and whatever holds it.
SCALAR_CALLS = [
    lambda v: tu.convert(v, "ft", "m"),
    lambda v: tu.convert(v, "kN/m^2", "psi"),
    lambda v: tu.convert(v, tu.Unit("ft"), 0x2001),
    lambda v: tu.convert_difference(v, "DegF", "K"),
    lambda v: tu.Quantity(v, "ft"),
    lambda v: tu.Quantity(1.0, "ft") * v,
    lambda v: tu.Quantity(1.0, "ft") / v,
]
COLLECTION_CALLS = SCALAR_CALLS[:4]


@pytest.mark.parametrize("call", SCALAR_CALLS)
@pytest.mark.parametrize("value", [HUGE, -HUGE, BigInt(HUGE)], ids=["int", "negative", "subclass"])
def test_an_int_beyond_a_double_is_an_overflow_error(call, value):
    with pytest.raises(OverflowError):
        call(value)


@pytest.mark.parametrize("call", COLLECTION_CALLS)
@pytest.mark.parametrize("value", [[1, HUGE], (HUGE,), np.array([1, HUGE], dtype=object),
                                   pd.Series([1, HUGE], dtype=object)],
                         ids=["list", "tuple", "object array", "object series"])
def test_a_collection_holding_such_an_int_is_refused_by_kind(call, value):
    with pytest.raises((OverflowError, TypeError)):
        call(value)


@pytest.mark.parametrize("value, expected", [(2 ** 53 + 1, 2.0 ** 53), (-(2 ** 1023), -2.0 ** 1023)])
def test_an_int_within_a_double_is_rounded_as_float_rounds_it(value, expected):
    assert bits(tu.convert(value, "m", "m")) == bits(expected)
    assert bits(tu.convert(value, "m", "(m/s)*s")) == bits(expected)


@pytest.mark.parametrize("value", [1.0, np.ones(4), pd.Series([1.0, 2.0])])
def test_incompatible_units_are_refused_whatever_the_value(value):
    with pytest.raises(tu.IncompatibleUnitsError) as caught:
        tu.convert(value, "m", "s")
    assert caught.value.from_unit == "m" and caught.value.to_unit == "s"
    assert "Length" in str(caught.value) and "Time" in str(caught.value)


def test_an_unknown_unit_is_refused_before_any_value_is_looked_at():
    with pytest.raises(tu.UnknownUnitError):
        tu.convert("not even a number", "ft", "Fooot")


@pytest.mark.parametrize("source, target, expected", [
    ("in", "ft", 0.08333333333333334),
    ("Foot", "m", 0.3048),
    ("DegreeKelvin", "Rankine", 1.7999999999999998),
    ("degC", "degC", 1.0),
    (INCH, METER, 0.025400000000000002),
])
def test_exact_factors(source, target, expected):
    assert bits(tu.factor(source, target)) == bits(expected)


@pytest.mark.parametrize("source, target, words", [
    ("degC", "DegreeFahrenheit", "zero points"),
    ("DegreeKelvin", "degC", "zero points"),
    ("Unitless", "m", "Unitless"),
    ("m", "s", "Length"),
])
def test_pairs_without_a_factor_are_refused(source, target, words):
    with pytest.raises(tu.IncompatibleUnitsError, match=words):
        tu.factor(source, target)


def test_factor_is_the_c_factor_for_every_pair_of_a_group(c_interface):
    units = tu.units("Area")
    for source in units:
        for target in units:
            expected = c_interface.factor(source.code, target.code)
            assert expected != 0.0
            assert bits(tu.factor(source, target)) == bits(expected)


def test_threads_converting_at_once_get_the_single_thread_answers():
    # Arrays run with the GIL released; every thread must still get exactly
    # the answers one thread gets.
    from concurrent.futures import ThreadPoolExecutor

    rng = np.random.default_rng(3)
    jobs = [(rng.uniform(-1e6, 1e6, 200_000), source, target)
            for source, target in [("ft", "m"), ("degC", "DegreeFahrenheit"), ("psi", "kPa"),
                                   ("kN/m^2", "psi")] * 4]
    expected = [tu.convert(values, source, target) for values, source, target in jobs]
    with ThreadPoolExecutor(max_workers=8) as pool:
        results = list(pool.map(lambda job: tu.convert(*job), jobs))
    for got, want in zip(results, expected):
        assert np.array_equal(got.view(np.uint64), want.view(np.uint64))
