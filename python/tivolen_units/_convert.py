"""Conversion of numbers, numpy arrays, pandas and Dask collections."""
from __future__ import annotations

import ctypes
import sys

from . import _library as _c
from ._errors import IncompatibleUnitsError
from ._unit import Unit
from ._unit import codes as _codes

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Any, Callable, Optional, Tuple

    from ._unit import UnitLike

_lib = _c.lib
_tvu_convert = _lib.tvu_convert
_tvu_convert_array = _lib.tvu_convert_array
_c_double = ctypes.c_double
_UNITLESS = 0x1001


def _refused(status: int, from_unit: "UnitLike", to_unit: "UnitLike") -> Exception:
    source, target = Unit(from_unit), Unit(to_unit)
    if status == _c.INCOMPATIBLE_UNITS:
        return IncompatibleUnitsError(
            from_unit, to_unit, "cannot convert %s (%s, %s) into %s (%s, %s)" % (
                source, source.group or "no group", source.dimension,
                target, target.group or "no group", target.dimension))
    return IncompatibleUnitsError(from_unit, to_unit, "cannot convert %s into %s (code %d)"
                                  % (from_unit, to_unit, status))


def _text_of(unit: Unit) -> bytes:
    # What the expression functions read as this unit.
    return (unit.expression or unit._word or unit.name).encode("utf-8")


# The calls over texts: (difference, exact) -> the scalar and the array
# call, by name, each bound when first used rather than at import.
_TEXT_CALLS = {
    (False, False): ("tvu_convert_expression", "tvu_convert_expression_array"),
    (True, False): ("tvu_convert_difference", "tvu_convert_difference_array"),
    (False, True): ("tvu_convert_expression_exact", "tvu_convert_expression_exact_array"),
    (True, True): ("tvu_convert_difference_exact", "tvu_convert_difference_exact_array"),
}


class _Pair:
    """A resolved pair of units: one call for a scalar, one for a block."""

    __slots__ = ("scalar", "block", "from_unit", "to_unit")

    def __init__(self, from_unit: "UnitLike", to_unit: "UnitLike", difference: bool,
                 exact: bool = False) -> None:
        self.from_unit, self.to_unit = from_unit, to_unit
        source, target = Unit(from_unit), Unit(to_unit)
        a: object
        b: object
        if difference or source._expression or target._expression:
            # Expressions, and every difference, go by their texts.
            a, b = _text_of(source), _text_of(target)
            names = _TEXT_CALLS[difference, exact]
            one, many = getattr(_lib, names[0]), getattr(_lib, names[1])
        else:
            a, b = source._code, target._code
            one, many = ((_lib.tvu_convert_exact, _lib.tvu_convert_exact_array) if exact
                         else (_tvu_convert, _tvu_convert_array))
        self.scalar: "Callable[[float], float]" = lambda v: self._scalar(one, v, a, b)
        self.block: "Callable[[int, int, int], None]" = lambda p, r, n: self._block(
            many, p, a, r, b, n)

    def _scalar(self, function, value, a, b) -> float:
        result = _c_double()
        status = function(value, a, b, result)
        if status != _c.OK:
            raise _refused(status, self.from_unit, self.to_unit)
        return result.value

    def _block(self, function, values, a, results, b, count) -> None:
        status = function(values, a, results, b, count)
        if status != _c.OK:
            raise _refused(status, self.from_unit, self.to_unit)

    def check(self) -> None:
        self.scalar(1.0)


def _check_out(out: "Any", shape: "Tuple[int, ...]", np: "Any") -> None:
    if (not isinstance(out, np.ndarray) or out.dtype != np.float64 or out.shape != shape
            or not (out.flags.c_contiguous or out.flags.f_contiguous)
            or not out.flags.writeable):
        raise ValueError("out must be a writeable contiguous float64 array (C or Fortran "
                         "order) of shape %s" % (shape,))


def _convert_ndarray(values: "Any", pair: _Pair, out: "Optional[Any]") -> "Any":
    np = sys.modules["numpy"]
    if values.dtype.kind not in "iuf":
        raise TypeError("convert takes real numbers, not an array of dtype %s" % values.dtype)
    # float64 in C or Fortran order goes to the library as it is (a Fortran
    # array as its C-ordered transpose, which is the same block of memory);
    # anything else is converted once into such an array. A Fortran-ordered
    # out is written through its transpose alike.
    if out is not None:
        _check_out(out, values.shape, np)
        if not out.flags.c_contiguous:
            _convert_ndarray(values.T, pair, out.T)
            return out
    elif (values.dtype == np.float64 and values.flags.f_contiguous
            and not values.flags.c_contiguous):
        return _convert_ndarray(values.T, pair, None).T
    source = np.asarray(values, dtype=np.float64, order="C")
    if out is not None:
        result = out
    elif source is not values and not np.may_share_memory(source, values):
        result = source  # a float64 copy made here: the results go into it, not a third array
    else:
        result = np.empty_like(source)
    pair.block(source.ctypes.data_as(_c.c_double_p), result.ctypes.data_as(_c.c_double_p),
               source.size)
    return result


def _is_real(item: object, np: "Any") -> bool:
    kind = type(item)
    return kind is float or kind is int or (
        isinstance(item, (int, float, np.integer, np.floating)) and not isinstance(item, bool))


def _real_objects(items: "Any", np: "Any", what: str) -> "Any":
    """A float64 array of the numbers in a list, or in an object array or
    column; TypeError when any item is no real number (None, a bool, a text,
    a date, a complex number), OverflowError for an int beyond a double."""
    array = np.asarray(items, dtype=object)
    for item in array.flat:
        if not _is_real(item, np):
            raise TypeError("convert takes real numbers, not %s holding %s %r"
                            % (what, type(item).__name__, item))
    return array.astype(np.float64)


def _column_values(column: "Any", np: "Any", pd: "Any", what: str) -> "Any":
    """The values of a Series as a float64 array, without a copy where its
    dtype is float64 already; pandas' missing values become NaN."""
    dtype = column.dtype
    if isinstance(dtype, np.dtype):
        if dtype == np.float64:
            return column.to_numpy(copy=False)
        if dtype.kind in "iuf":
            return column.to_numpy(dtype=np.float64)
        if dtype.kind == "O":
            return _real_objects(column.to_numpy(), np, what)
    elif (pd.api.types.is_numeric_dtype(dtype) and not pd.api.types.is_bool_dtype(dtype)
          and not pd.api.types.is_complex_dtype(dtype)
          and not isinstance(dtype, pd.CategoricalDtype)):
        return column.to_numpy(dtype=np.float64, na_value=np.nan)  # Int64, Float64, ...
    raise TypeError("convert takes real numbers, not %s of dtype %s" % (what, dtype))


def _convert_pandas(value: "Any", pair: _Pair, np: "Any", pd: "Any",
                    out: "Optional[Any]") -> "Any":
    if isinstance(value, pd.Series):
        values = _column_values(value, np, pd, "a Series")
        # numpy values of another dtype were copied into float64 here, so the
        # copy takes the results; pandas' own arrays (Float64, Int64) may hand
        # out their memory as it is, and are never written.
        if out is None and isinstance(value.dtype, np.dtype) and value.dtype != np.float64:
            out = values
        converted = _convert_ndarray(values, pair, out)
        return pd.Series(converted, index=value.index, name=value.name, copy=False)
    if out is not None:
        _check_out(out, value.shape, np)
    dtypes = list(value.dtypes)
    if dtypes and all(isinstance(d, np.dtype) and d == np.float64 for d in dtypes):
        # One float64 block: a view of it, converted into a new array. Several
        # blocks: a copy of them, which is the package's own and so is
        # converted where it stands rather than into yet another array.
        values = value.to_numpy()
        if out is None and not np.may_share_memory(values, value.iloc[:, 0].to_numpy()):
            out = values
    else:
        values = np.empty(value.shape, dtype=np.float64, order="F") if out is None else out
        for i, name in enumerate(value.columns):
            values[:, i] = _column_values(value.iloc[:, i], np, pd, "a column %r" % (name,))
        out = values
    converted = _convert_ndarray(values, pair, out)
    return pd.DataFrame(converted, index=value.index, columns=value.columns, copy=False)


def _apply(value: "Any", pair: _Pair, out: "Optional[Any]", again: "Callable") -> "Any":
    kind = type(value)
    if kind is float:
        return pair.scalar(value)
    if kind is int:
        return pair.scalar(float(value))  # OverflowError beyond a double
    np = sys.modules.get("numpy")
    if np is not None:
        if isinstance(value, np.ndarray):
            return _convert_ndarray(value, pair, out)
        if isinstance(value, (np.floating, np.integer)):
            return pair.scalar(float(value))
    pd = sys.modules.get("pandas")
    if pd is not None and isinstance(value, (pd.Series, pd.DataFrame)):
        return _convert_pandas(value, pair, sys.modules["numpy"], pd, out)  # pandas imports numpy
    if type(value).__module__.startswith("dask."):
        # The pair is checked now, so that a bad unit fails here rather than
        # inside a worker later.
        pair.check()
        if hasattr(value, "map_partitions"):
            return value.map_partitions(again, pair.from_unit, pair.to_unit)
        if hasattr(value, "map_blocks"):
            return value.map_blocks(again, pair.from_unit, pair.to_unit, dtype="float64")
    if isinstance(value, bool):
        raise TypeError("convert takes numbers, not bool")
    if isinstance(value, (int, float)):  # subclasses of the built-in numbers
        return pair.scalar(float(value))
    if isinstance(value, (list, tuple)):
        import numpy
        return _convert_ndarray(_real_objects(value, numpy, "a list"), pair, out)
    raise TypeError("convert takes a number, a numpy array, a pandas or Dask collection or a "
                    "list, not %s" % kind.__name__)


def convert(value: "Any", from_unit: "UnitLike", to_unit: "UnitLike", *,
            out: "Optional[Any]" = None, expected: "Optional[object]" = None,
            exact: bool = False, dialect: "Optional[str]" = None) -> "Any":
    """Converts ``value`` from one unit into another.

    ``value`` is a number (the answer is a ``float``), a numpy array of any
    shape (the answer is a new float64 array of the same shape, or ``out``
    when given), a pandas ``Series`` or ``DataFrame`` (index and columns kept;
    its values are a new array, or ``out``), a Dask array or data frame
    (converted lazily, block by block), or a list (answered as a numpy
    array). ``out`` is a writeable float64 array of the value's shape in C or
    Fortran order, and may be the input's own memory
    (``out=series.to_numpy()`` converts a float64 Series in place); the input
    is never changed otherwise. Every result is bit for bit what the C
    interface gives for that value (``tvu_convert`` for catalogue units,
    ``tvu_convert_expression`` when either unit is an expression).

    Units are names, aliases, symbols, codes, expressions (``"kN/m^2"``) or
    :class:`Unit` objects. Raises :class:`UnknownUnitError` for a unit the
    catalogue lacks, :class:`UnitParseError` for an expression that does not
    parse and :class:`IncompatibleUnitsError` for different dimensions;
    ``OverflowError`` for an ``int`` (or a list of them) beyond the range of a
    double, and ``TypeError`` for a value that is no number.

    ``expected`` (a group's name or code, or a unit) is the quantity both
    units are meant to be: it resolves words that are ambiguous alone
    (``convert(2, "t", "kg", expected="Mass")`` reads ``t`` as the tonne) and
    refuses a unit of another quantity with :class:`OtherGroupError`.

    ``exact=True`` takes the exact path instead of the contract path: each
    result is the double nearest the true value of converting the given
    double under the units' exact values (``tvu_convert_exact``,
    ``tvu_convert_expression_exact``): ``convert(100, "degC", "degF",
    exact=True)`` is 212.0 where the contract gives 211.99999999999997.

    ``dialect`` (``"default"``, ``"ucum"`` or ``"udunits"``) is the language
    both unit texts are written in, read as :func:`parse_unit` reads them
    (``tvu_parse_unit_dialect``): ``convert(1, "10*3/uL", "/L",
    dialect="ucum")`` is 1e9. Units given as codes or :class:`Unit` objects
    are taken as they are.
    """
    if dialect is not None:  # kept off the scalar path's way
        from_unit, to_unit = (_in_dialect(from_unit, dialect, exact),
                              _in_dialect(to_unit, dialect, exact))
    if expected is not None:
        from_unit, to_unit = Unit(from_unit, expected), Unit(to_unit, expected)
    if exact:
        return _apply(value, _Pair(from_unit, to_unit, False, True), out, _convert_exact)
    kind = type(value)
    if kind is int:
        value = float(value)  # OverflowError beyond a double, as Python's float() raises
        kind = float
    if kind is float:  # the fast path: a number between catalogue units
        try:
            source = _codes[from_unit]
            target = _codes[to_unit]
        except (KeyError, TypeError):  # not words seen before: Units, codes, expressions
            source = _catalogue_code(from_unit)
            target = _catalogue_code(to_unit)
        if source and target:
            result = _c_double()
            if _tvu_convert(value, source, target, result) == _c.OK:
                return result.value
    return _apply(value, _Pair(from_unit, to_unit, False), out, convert)


def _in_dialect(unit: "UnitLike", dialect: str, exact: bool = False) -> "UnitLike":
    """A unit text read in ``dialect``; anything else as it is. For the
    exact path a text must be one catalogue unit (see ``_exact_unit``)."""
    from ._dialects import _dialect, _exact_unit, parse_unit
    _dialect(dialect)  # an unknown dialect is refused whatever the units are
    if not isinstance(unit, str):
        return unit
    return _exact_unit(unit, dialect) if exact else parse_unit(unit, dialect)


def _convert_exact(value: "Any", from_unit: "UnitLike", to_unit: "UnitLike") -> "Any":
    """convert(..., exact=True), as Dask calls it for each block."""
    return convert(value, from_unit, to_unit, exact=True)


def _convert_difference_exact(value: "Any", from_unit: "UnitLike",
                              to_unit: "UnitLike") -> "Any":
    return convert_difference(value, from_unit, to_unit, exact=True)


def _catalogue_code(unit: object) -> int:
    """The code of a catalogue Unit, or 0 for anything else."""
    if type(unit) is Unit and not unit._expression:
        return unit._code
    return 0


def convert_difference(value: "Any", from_unit: "UnitLike", to_unit: "UnitLike", *,
                       out: "Optional[Any]" = None, expected: "Optional[object]" = None,
                       exact: bool = False, dialect: "Optional[str]" = None) -> "Any":
    """Converts a difference of values (a temperature step, an interval)
    from one unit into another, leaving every offset out:
    ``convert_difference(10, "DegF", "K")`` is 5.555555555555555. Takes the
    same values and units as :func:`convert`, ``exact=True`` and
    ``dialect`` included (``tvu_convert_difference_exact``)."""
    if dialect is not None:  # kept off the scalar path's way
        from_unit, to_unit = (_in_dialect(from_unit, dialect, exact),
                              _in_dialect(to_unit, dialect, exact))
    if expected is not None:
        from_unit, to_unit = Unit(from_unit, expected), Unit(to_unit, expected)
    if exact:
        return _apply(value, _Pair(from_unit, to_unit, True, True), out,
                      _convert_difference_exact)
    return _apply(value, _Pair(from_unit, to_unit, True), out, convert_difference)


def factor(from_unit: "UnitLike", to_unit: "UnitLike") -> float:
    """The factor ``f`` with value-in-``from_unit`` * ``f`` = value-in-``to_unit``.

    Raises :class:`IncompatibleUnitsError` when there is no such factor:
    different dimensions, or different zero points (°C to °F; use
    :func:`convert` for those).
    """
    source, target = Unit(from_unit), Unit(to_unit)
    if source._expression or target._expression:
        pair = _Pair(from_unit, to_unit, False)
        if source.offset == 0.0 and target.offset == 0.0:
            return pair.scalar(1.0)  # 1 * a / b is the factor, as the library rounds it
        pair.check()
    else:
        result = _lib.tvu_factor(source._code, target._code)
        if result != 0.0:
            return result
        status = _tvu_convert(1.0, source._code, target._code, _c_double())
        if status != _c.OK:
            raise _refused(status, from_unit, to_unit)
    why = ("Unitless has no factor to another unit"
           if _UNITLESS in (source._code, target._code) else "their zero points differ")
    raise IncompatibleUnitsError(
        from_unit, to_unit, "no factor converts %s into %s: %s; convert() converts values"
        % (from_unit, to_unit, why))
