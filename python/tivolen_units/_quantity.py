"""Quantities: a magnitude (a number or a numpy array) in a unit."""
from __future__ import annotations

import operator
import sys

from . import _catalogue as _cat
from ._convert import convert
from ._errors import IncompatibleUnitsError, OffsetUnitError, UnitParseError
from ._field import format_symbol as _field_format
from ._unit import Unit, word_of

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Any, Callable, Optional, Union

    from ._unit import UnitLike

#: The number formats, by the names the library gives them, in code order.
NUMBER_FORMATS = ("Exponential", "exponential", "FixedPoint", "General", "general", "Number")


def _refuse_offset(operation: str, *units: Unit) -> None:
    for unit in units:
        if unit.offset != 0.0:
            raise OffsetUnitError(
                "cannot %s a quantity in %s: its zero point is offset, so the result has no "
                "single meaning; convert it into an absolute unit first (Quantity.to), or "
                "convert the difference with convert_difference" % (operation, unit))


def _ordering(compare: "Callable[[Any, Any], Any]") -> "Callable[[Quantity, object], Any]":
    """An ordering of quantities: the right side converted into the left's unit."""
    def method(self: "Quantity", other: object) -> "Any":
        if not isinstance(other, Quantity):
            return NotImplemented
        return compare(self._magnitude, self._other_magnitude(other))
    return method


class Quantity:
    """A magnitude in a unit: ``Quantity(12, "ft")``.

    The magnitude is a number or a numpy array (or anything :func:`convert`
    takes). ``q.to(unit)`` converts; ``+`` and ``-`` take another quantity of
    the same dimension, converted into the left one's unit; ``*`` and ``/``
    take numbers or quantities (the unit of a product or quotient is the
    expression of the two units); comparisons convert the right side into
    the left's unit. A quantity in a unit with an offset (°C, °F) converts,
    compares and formats, but refuses arithmetic with :class:`OffsetUnitError`.
    """

    __slots__ = ("_magnitude", "_unit")
    # numpy leaves `array * quantity` to the quantity.
    __array_ufunc__ = None

    def __init__(self, magnitude: "Any", unit: "UnitLike") -> None:
        if isinstance(magnitude, int) and not isinstance(magnitude, bool):
            magnitude = float(magnitude)  # OverflowError beyond a double
        else:
            _check_magnitude(magnitude)
        self._magnitude = magnitude
        self._unit = Unit(unit)

    @property
    def magnitude(self) -> "Any":
        """The number (or array) in :attr:`unit`."""
        return self._magnitude

    @property
    def unit(self) -> Unit:
        """The :class:`Unit` the magnitude is in."""
        return self._unit

    def to(self, unit: "UnitLike", *, exact: bool = False) -> "Quantity":
        """The same quantity in another unit; ``exact=True`` takes the exact
        path (the double nearest the true value) instead of the contract's."""
        target = Unit(unit)
        return Quantity(convert(self._magnitude, self._unit, target, exact=exact), target)

    def m_as(self, unit: "UnitLike") -> "Any":
        """The magnitude in another unit."""
        return convert(self._magnitude, self._unit, unit)

    # -- arithmetic -----------------------------------------------------------

    def _same_dimension(self, other: "Quantity", operation: str) -> "Any":
        _refuse_offset(operation, self._unit, other._unit)
        if self._unit.dimension != other._unit.dimension:
            raise IncompatibleUnitsError(
                other._unit, self._unit, "cannot %s %s (%s) and %s (%s): their dimensions "
                "differ" % (operation, self._unit, self._unit.dimension, other._unit,
                            other._unit.dimension))
        return convert(other._magnitude, other._unit, self._unit)

    def __add__(self, other: object) -> "Quantity":
        if not isinstance(other, Quantity):
            return NotImplemented
        return Quantity(self._magnitude + self._same_dimension(other, "add"), self._unit)

    def __sub__(self, other: object) -> "Quantity":
        if not isinstance(other, Quantity):
            return NotImplemented
        return Quantity(self._magnitude - self._same_dimension(other, "subtract"), self._unit)

    def _combine(self, other: object, operator: str, operation: str,
                 reverse: bool = False) -> "Quantity":
        if isinstance(other, Quantity):
            _refuse_offset(operation, self._unit, other._unit)
            left, right = (other, self) if reverse else (self, other)
            magnitude = (left._magnitude * right._magnitude if operator == "*"
                         else left._magnitude / right._magnitude)
            text = "%s%s%s" % (word_of(left._unit), operator, word_of(right._unit))
            return Quantity(magnitude, Unit(text))
        _refuse_offset(operation, self._unit)
        if operator == "*":
            return Quantity(self._magnitude * other, self._unit)
        if reverse:  # number / quantity
            return Quantity(other / self._magnitude, Unit("1/%s" % word_of(self._unit)))
        return Quantity(self._magnitude / other, self._unit)

    def __mul__(self, other: object) -> "Quantity":
        if not isinstance(other, Quantity) and not _is_number(other):
            return NotImplemented
        return self._combine(other, "*", "multiply")

    def __rmul__(self, other: object) -> "Quantity":
        if not _is_number(other):
            return NotImplemented
        return self._combine(other, "*", "multiply", reverse=True)

    def __truediv__(self, other: object) -> "Quantity":
        if not isinstance(other, Quantity) and not _is_number(other):
            return NotImplemented
        return self._combine(other, "/", "divide")

    def __rtruediv__(self, other: object) -> "Quantity":
        if not _is_number(other):
            return NotImplemented
        return self._combine(other, "/", "divide", reverse=True)

    def __neg__(self) -> "Quantity":
        _refuse_offset("negate", self._unit)
        return Quantity(-self._magnitude, self._unit)

    def __pos__(self) -> "Quantity":
        return self

    def __abs__(self) -> "Quantity":
        _refuse_offset("take the absolute value of", self._unit)
        return Quantity(abs(self._magnitude), self._unit)

    # -- comparisons ----------------------------------------------------------

    def _other_magnitude(self, other: "Quantity") -> "Any":
        return convert(other._magnitude, other._unit, self._unit)

    def __eq__(self, other: object) -> "Any":
        if not isinstance(other, Quantity):
            return NotImplemented
        if self._unit.dimension != other._unit.dimension:
            return False
        return self._magnitude == self._other_magnitude(other)

    def __ne__(self, other: object) -> "Any":
        if not isinstance(other, Quantity):
            return NotImplemented
        if self._unit.dimension != other._unit.dimension:
            return True
        return self._magnitude != self._other_magnitude(other)

    __lt__ = _ordering(operator.lt)
    __le__ = _ordering(operator.le)
    __gt__ = _ordering(operator.gt)
    __ge__ = _ordering(operator.ge)

    __hash__ = None  # type: ignore[assignment]  # equal across units; magnitudes may be arrays

    # -- text -----------------------------------------------------------------

    def format(self, number_format: "Union[str, int]" = "Number",
               precision: "Optional[int]" = None, symbol: "Optional[UnitLike]" = None) -> str:
        """The quantity as the library writes it: ``"3.658 m"``, ``"5′-3 1/2″"``.

        ``number_format`` is one of ``NumberFormat``'s names (``Exponential``,
        ``exponential``, ``FixedPoint``, ``General``, ``general``, ``Number``:
        the shortest text that reads back as the same double) or its number;
        ``precision`` is the digits, or for the fraction forms the
        denominator; by default the form's own (sixteenths of an inch for the
        fraction forms, 6 digits otherwise). ``symbol`` (a symbol name or code of the same unit, such
        as ``"Inch_FootPrimeDashInchDoublePrime_Fraction"``) chooses the
        written form; by default the unit's own. A value that cannot be
        written (NaN, an infinity, an array) raises ``ValueError``."""
        code = _format_code(number_format)
        digits = -1 if precision is None else _whole(precision)
        # The library reads a C int; a larger number must not wrap into a valid
        # one. Number takes any precision there, as the C call does.
        lowest = -2 ** 31 if code == NUMBER_FORMATS.index("Number") else 0
        if digits is None or not (lowest <= digits < 2 ** 31 or precision is None):
            raise ValueError("the precision is a whole number of digits (or a denominator), "
                             "not %r" % (precision,))
        unit = self._unit if symbol is None else Unit(symbol)
        value = self._magnitude if symbol is None else convert(self._magnitude, self._unit,
                                                                unit)
        if not _is_scalar(value):
            raise ValueError("format writes one number; format the elements of an array one "
                             "by one")
        if unit.display_symbol == 0:
            raise ValueError("the expression %r has no catalogue symbol to format with"
                             % unit.expression)
        text = (_cat.format_value(float(value), unit.display_symbol, code, digits)
                if precision is not None else
                _field_format(float(value), unit.display_symbol, code, -1))
        if text is None:
            raise ValueError("%r in %s cannot be written with %s and precision %s"
                             % (value, unit, number_format, precision))
        return text

    @classmethod
    def parse(cls, text: str, unit: "UnitLike") -> "Quantity":
        """Reads a value written the way the unit's symbol writes it, as
        :meth:`format` writes it or as people type it: ``Quantity.parse(
        "5'-3 1/2\"", "Inch_FootPrimeDashInchDoublePrime_Fraction")`` is 63.5
        inches. Raises :class:`UnitParseError` with the byte offset of the
        first character that cannot be read."""
        target = Unit(unit)
        if target.display_symbol == 0:
            raise ValueError("the expression %r has no catalogue symbol to read values with"
                             % target.expression)
        value, offset = _cat.parse_value(text, target.display_symbol)
        if value is None:
            raise UnitParseError(text, offset, "cannot read %r as a value in %s (offset %d)"
                                 % (text, target, offset))
        return cls(value, target)

    def __format__(self, format_spec: str) -> str:
        """``f"{q:FixedPoint.2}"`` formats with a number format and a precision;
        any other format applies to the magnitude (``f"{q:.3f}"`` is
        ``"3.658 m"``)."""
        if not format_spec:
            return str(self)
        name, dot, digits = format_spec.partition(".")
        if name in NUMBER_FORMATS and (not dot or digits.isdigit()):
            return self.format(name, int(digits) if dot else None)
        return "%s %s" % (format(self._magnitude, format_spec), self._unit.text)

    def __str__(self) -> str:
        value = self._magnitude
        if isinstance(value, float) and value == value and abs(value) != float("inf") \
                and self._unit.display_symbol:
            return self.format()
        return "%s %s" % (value, self._unit.text)

    def __repr__(self) -> str:
        return "Quantity(%r, %r)" % (self._magnitude, str(self._unit))


def _is_number(value: object) -> bool:
    """A plain number, or a numpy number or array, to scale a quantity by."""
    if isinstance(value, bool):
        return False
    if isinstance(value, (int, float)):
        return True
    np = sys.modules.get("numpy")
    return np is not None and isinstance(value, (np.number, np.ndarray))


def _whole(number: object) -> "Optional[int]":
    """A whole number (an int or a numpy integer, never a bool), or None."""
    if isinstance(number, bool):
        return None
    np = sys.modules.get("numpy")
    if np is not None and isinstance(number, np.bool_):
        return None
    try:
        return operator.index(number)  # type: ignore[arg-type]
    except TypeError:
        return None


def _is_scalar(value: object) -> bool:
    """A real number: an int or float, or a numpy one (never a bool)."""
    if isinstance(value, bool):
        return False
    if isinstance(value, (int, float)):
        return True
    np = sys.modules.get("numpy")
    return np is not None and isinstance(value, (np.integer, np.floating))


def _check_magnitude(magnitude: object) -> None:
    """TypeError for a magnitude that convert could not take (None, a text,
    a bool, a Decimal, a complex number, a Quantity), at once rather than at
    the first conversion."""
    if _is_scalar(magnitude):
        return
    module = type(magnitude).__module__
    np = sys.modules.get("numpy")
    if np is not None and isinstance(magnitude, np.ndarray):
        if magnitude.dtype.kind in "iuf":
            return
    elif isinstance(magnitude, (list, tuple)):
        import numpy
        from ._convert import _real_objects
        _real_objects(magnitude, numpy, "a list")
        return
    elif module.startswith(("pandas.", "dask.")):
        return  # their values are checked as they are converted
    what = ("an array of dtype %s" % magnitude.dtype if np is not None
            and isinstance(magnitude, np.ndarray) else type(magnitude).__name__)
    raise TypeError("the magnitude of a Quantity is a real number or an array of them, not %s"
                    % what)


def _format_code(number_format: "Union[str, int]") -> int:
    if isinstance(number_format, str):
        if number_format not in NUMBER_FORMATS:
            raise ValueError("unknown number format %r (one of %s)"
                             % (number_format, ", ".join(NUMBER_FORMATS)))
        return NUMBER_FORMATS.index(number_format)
    code = _whole(number_format)
    if code is not None and 0 <= code < len(NUMBER_FORMATS):
        return code
    raise ValueError("unknown number format %r" % (number_format,))
