"""What convert takes as values: real numbers only, in every container, and
pandas columns without a copy where their dtype allows."""
import ctypes
import datetime
import decimal

import numpy as np
import pandas as pd
import pytest

import tivolen_units as tu
from conftest import bits

NOT_NUMBERS = [None, True, False, "12", np.datetime64("2020-01-01"), 1 + 2j,
               datetime.date(2020, 1, 1), b"1", np.bool_(True), np.complex128(1)]


@pytest.mark.parametrize("item", NOT_NUMBERS, ids=repr)
def test_a_list_with_anything_but_numbers_is_refused(item):
    with pytest.raises(TypeError):
        tu.convert([1.0, item], "ft", "in")
    with pytest.raises(TypeError):
        tu.convert((item,), "ft", "in")


def test_the_issues_list_is_refused_whole():
    with pytest.raises(TypeError, match="NoneType"):
        tu.convert([None, True, "12", np.datetime64("2020-01-01")], "ft", "in")


def test_lists_of_numbers_convert_as_arrays_do():
    values = [1, 2.5, np.float32(3.25), np.int64(-4), 12.0]
    got = tu.convert(values, "ft", "in")
    expected = tu.convert(np.array([1.0, 2.5, 3.25, -4.0, 12.0]), "ft", "in")
    assert got.dtype == np.float64 and list(map(bits, got)) == list(map(bits, expected))
    nested = tu.convert([[1, 2], [3.5, 4]], "ft", "in")
    assert nested.shape == (2, 2) and nested[1, 0] == tu.convert(3.5, "ft", "in")
    with pytest.raises(OverflowError):
        tu.convert([2 ** 1100], "ft", "in")


SERIES_NOT_NUMBERS = {
    "datetime": pd.Series(pd.to_datetime(["2020-01-01", "2021-06-30"])),
    "timedelta": pd.Series(pd.to_timedelta([1, 2], unit="s")),
    "bool": pd.Series([True, False]),
    "boolean": pd.Series([True, None], dtype="boolean"),
    "strings": pd.Series(["12", "13"]),
    "string": pd.Series(["12", "13"], dtype="string"),
    "complex": pd.Series([1 + 2j, 3 + 0j]),
    "category": pd.Series([1.0, 2.0], dtype="category"),
    "objects with None": pd.Series([1.0, None], dtype=object),
    "decimals": pd.Series([decimal.Decimal("1.5")]),
    "datetime with zone": pd.Series(pd.to_datetime(["2020-01-01"]).tz_localize("UTC")),
}


@pytest.mark.parametrize("name", sorted(SERIES_NOT_NUMBERS))
def test_a_series_of_anything_but_numbers_is_refused(name):
    series = SERIES_NOT_NUMBERS[name]
    with pytest.raises(TypeError):
        tu.convert(series, "ft", "in")
    frame = pd.DataFrame({"length": [1.0] * len(series), "other": series})
    with pytest.raises(TypeError, match="other"):
        tu.convert(frame, "ft", "in")


def _spy_pointers(monkeypatch):
    seen = []
    original = tu._convert._tvu_convert_array

    def spy(values, source, results, target, count):
        seen.append(ctypes.cast(values, ctypes.c_void_p).value)
        return original(values, source, results, target, count)

    monkeypatch.setattr(tu._convert, "_tvu_convert_array", spy)
    return seen


def test_a_float64_series_goes_to_the_library_without_a_copy(monkeypatch):
    series = pd.Series([1.0, np.nan, 12.0, -3.5], index=list("abcd"), name="span_ft")
    seen = _spy_pointers(monkeypatch)
    got = tu.convert(series, "ft", "m")
    assert seen == [series.to_numpy().ctypes.data]
    assert list(got.index) == list("abcd") and got.name == "span_ft"
    assert np.isnan(got["b"]) and got["c"] == 3.6576000000000004


def test_nullable_columns_give_nan_for_missing_values():
    for dtype in ("Int64", "Float64", "UInt8"):
        series = pd.Series([12, None, 3], dtype=dtype, index=[10, 20, 30])
        got = tu.convert(series, "ft", "in")
        assert got.dtype == np.float64 and list(got.index) == [10, 20, 30]
        assert got[10] == 144.0 and np.isnan(got[20]) and got[30] == 36.0


def test_an_object_series_of_numbers_converts():
    got = tu.convert(pd.Series([1, 2.5], dtype=object), "ft", "in")
    assert list(got) == [12.0, tu.convert(2.5, "ft", "in")]


def test_a_float64_frame_goes_to_the_library_without_a_copy(monkeypatch):
    frame = pd.DataFrame(np.random.default_rng(3).uniform(-9, 9, (50, 3)), columns=list("xyz"),
                         index=range(100, 150))
    frame.iloc[4, 1] = np.nan
    block = frame.to_numpy()
    seen = _spy_pointers(monkeypatch)
    got = tu.convert(frame, "ft", "m")
    assert seen == [block.T.ctypes.data]
    assert list(got.columns) == list("xyz") and list(got.index) == list(range(100, 150))
    for column in "xyz":
        assert list(map(bits, got[column])) == list(map(bits, tu.convert(frame[column].to_numpy(),
                                                                         "ft", "m")))


def test_a_frame_of_mixed_number_dtypes_converts_column_by_column():
    frame = pd.DataFrame({"a": np.arange(4, dtype=np.int32), "b": [0.5, np.nan, 2.0, 3.0],
                          "c": pd.Series([1, None, 3, 4], dtype="Int64")})
    got = tu.convert(frame, "ft", "in")
    assert list(got["a"]) == [0.0, 12.0, 24.0, 36.0]
    assert np.isnan(got["b"][1]) and np.isnan(got["c"][1]) and got["c"][3] == 48.0


def test_a_fortran_ordered_array_converts_without_a_copy(monkeypatch):
    values = np.asfortranarray(np.arange(12.0).reshape(3, 4))
    seen = _spy_pointers(monkeypatch)
    got = tu.convert(values, "ft", "m")
    assert seen == [values.ctypes.data]
    expected = tu.convert(np.ascontiguousarray(values), "ft", "m")
    assert got.shape == (3, 4) and (got.view(np.uint64) == expected.view(np.uint64)).all()
