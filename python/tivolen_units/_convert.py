"""Conversion of numbers, numpy arrays, pandas and Dask collections."""
from __future__ import annotations

import ctypes
import sys

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Any, Optional

    from ._unit import UnitLike

from . import _library as _c
from ._errors import IncompatibleUnitsError
from ._unit import Unit, code_of
from ._unit import codes as _codes

_lib = _c.lib
_tvu_convert = _lib.tvu_convert
_tvu_convert_array = _lib.tvu_convert_array
_c_double = ctypes.c_double
_UNITLESS = 0x1001


def _refused(status: int, from_unit: "UnitLike", to_unit: "UnitLike") -> Exception:
    if status == _c.INCOMPATIBLE_UNITS:
        source, target = Unit(from_unit), Unit(to_unit)
        return IncompatibleUnitsError(
            from_unit, to_unit, "cannot convert %s (%s, %s) into %s (%s, %s)" % (
                source, source.group, source.dimension, target, target.group, target.dimension))
    return IncompatibleUnitsError(from_unit, to_unit,
                                  "cannot convert %s into %s (code %d)" % (from_unit, to_unit,
                                                                           status))


def convert_scalar(value: float, source: int, target: int,
                   from_unit: UnitLike, to_unit: UnitLike) -> float:
    result = _c_double()
    status = _tvu_convert(value, source, target, result)
    if status != _c.OK:
        raise _refused(status, from_unit, to_unit)
    return result.value


def convert_ndarray(values: Any, source: int, target: int, from_unit: UnitLike,
                    to_unit: UnitLike, out: Optional[Any] = None) -> Any:
    np = sys.modules["numpy"]
    if values.dtype.kind not in "iuf":
        raise TypeError("convert takes real numbers, not an array of dtype %s" % values.dtype)
    # float64 in C order goes to the library as it is; anything else is
    # converted once into such an array.
    values = np.asarray(values, dtype=np.float64, order="C")
    if out is None:
        result = np.empty_like(values)
    else:
        if (not isinstance(out, np.ndarray) or out.dtype != np.float64
                or out.shape != values.shape or not out.flags.c_contiguous
                or not out.flags.writeable):
            raise ValueError("out must be a writeable C-contiguous float64 array of shape %s"
                             % (values.shape,))
        result = out
    status = _tvu_convert_array(values.ctypes.data, source, result.ctypes.data, target,
                                values.size)
    if status != _c.OK:
        raise _refused(status, from_unit, to_unit)
    return result


def _is_dask(value: Any) -> bool:
    return type(value).__module__.startswith("dask.")


def convert(value: Any, from_unit: UnitLike, to_unit: UnitLike, *, out: Optional[Any] = None
            ) -> Any:
    """Converts ``value`` from one unit into another.

    ``value`` is a number (the answer is a ``float``), a numpy array of any
    shape (the answer is a new float64 array of the same shape, or ``out``
    when given), a pandas ``Series`` or ``DataFrame`` (index and columns kept),
    a Dask array or data frame (converted lazily, block by block), or a list
    (answered as a numpy array). Every result is bit for bit what the C
    interface's ``tvu_convert`` gives for that value.

    Units are names, aliases, symbols, codes or :class:`Unit` objects.
    Raises :class:`UnknownUnitError` for a unit the catalogue lacks and
    :class:`IncompatibleUnitsError` for units of different dimensions.
    """
    try:
        source = _codes[from_unit]
        target = _codes[to_unit]
    except (KeyError, TypeError):  # not a text seen before (a code, a Unit, anything else)
        source = code_of(from_unit)
        target = code_of(to_unit)
    kind = type(value)
    if kind is float or kind is int:
        return convert_scalar(value, source, target, from_unit, to_unit)
    np = sys.modules.get("numpy")
    if np is not None:
        if isinstance(value, np.ndarray):
            return convert_ndarray(value, source, target, from_unit, to_unit, out)
        if isinstance(value, (np.floating, np.integer)):
            return convert_scalar(float(value), source, target, from_unit, to_unit)
    pd = sys.modules.get("pandas")
    if pd is not None and isinstance(value, (pd.Series, pd.DataFrame)):
        converted = convert_ndarray(value.to_numpy(dtype=np.float64, na_value=np.nan), source, target,
                                    from_unit, to_unit)
        if isinstance(value, pd.Series):
            return pd.Series(converted, index=value.index, name=value.name, copy=False)
        return pd.DataFrame(converted, index=value.index, columns=value.columns, copy=False)
    if _is_dask(value):
        # The pair is checked now, so that a bad unit fails here rather than
        # inside a worker later.
        convert_scalar(1.0, source, target, from_unit, to_unit)
        if hasattr(value, "map_partitions"):
            return value.map_partitions(convert, from_unit, to_unit)
        if hasattr(value, "map_blocks"):
            return value.map_blocks(convert, from_unit, to_unit, dtype="float64")
    if isinstance(value, bool):
        raise TypeError("convert takes numbers, not bool")
    if isinstance(value, (int, float)):  # subclasses, such as numpy's float64
        return convert_scalar(float(value), source, target, from_unit, to_unit)
    if isinstance(value, (list, tuple)):
        if np is None:
            import numpy as np
        return convert_ndarray(np.asarray(value, dtype=np.float64), source, target,
                               from_unit, to_unit, out)
    raise TypeError("convert takes a number, a numpy array, a pandas or Dask collection or a "
                    "list, not %s" % kind.__name__)


def factor(from_unit: UnitLike, to_unit: UnitLike) -> float:
    """The factor ``f`` with value-in-``from_unit`` * ``f`` = value-in-``to_unit``.

    Raises :class:`IncompatibleUnitsError` when there is no such factor:
    different dimensions, or different zero points (°C to °F; use
    :func:`convert` for those).
    """
    source, target = code_of(from_unit), code_of(to_unit)
    result = _lib.tvu_factor(source, target)
    if result == 0.0:
        status = _tvu_convert(1.0, source, target, _c_double())
        if status != _c.OK:
            raise _refused(status, from_unit, to_unit)
        why = ("Unitless has no factor to another unit"
               if _UNITLESS in (source, target) else "their zero points differ")
        raise IncompatibleUnitsError(
            from_unit, to_unit, "no factor converts %s into %s: %s; convert() converts values"
            % (from_unit, to_unit, why))
    return result
