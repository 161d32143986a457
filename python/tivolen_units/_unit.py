"""Units: what a name, symbol or code denotes, and its facts."""
from __future__ import annotations

import ctypes
from collections import namedtuple

from . import _catalogue as _cat
from . import _library as _c
from ._errors import UnknownUnitError

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Dict, Optional, Tuple, Union

    UnitLike = Union["Unit", str, int]

_lib = _c.lib


class Dimension(namedtuple("Dimension", "length mass time current temperature amount "
                                        "luminous_intensity")):
    """Exponents of the seven base quantities; a tuple of seven ints."""

    __slots__ = ()

    def __str__(self) -> str:
        symbols = ("L", "M", "T", "I", "\u0398", "N", "J")
        parts = [s if e == 1 else "%s^%d" % (s, e) for s, e in zip(symbols, self) if e]
        return "\u00b7".join(parts) or "1"


# Resolved texts and units. Bounded: a program that names units from outside
# input cannot make them grow without end. `codes` holds only str keys, so
# that no number or other object can ever match one of them.
_CACHE_LIMIT = 4096
codes: "Dict[str, int]" = {}
_units: "Dict[object, Unit]" = {}


def _remember(cache: dict, key: object, value: object) -> None:
    if len(cache) >= _CACHE_LIMIT:
        cache.clear()
    cache[key] = value


class Unit:
    """A unit of the catalogue, named by its global name or an alias
    (``"Foot"``), a symbol (``"ft"``) or a code (``0x2017``, ``"0x2017"``,
    a symbol code such as ``0x202017``). A name that matches no name
    exactly is taken when exactly one unit matches it ignoring case
    (``"FT"``), as the ``unitsconv`` tool does.

    Units are equal, and hash alike, when they are the same unit type:
    ``Unit("ft") == Unit("Foot") == Unit(0x2017)``. Units are immutable.
    """

    __slots__ = ("_code", "_symbol", "_shown")

    def __new__(cls, unit: "UnitLike") -> "Unit":
        if isinstance(unit, Unit):
            return unit
        key = (type(unit), unit)
        found = _units.get(key)
        if found is not None:
            return found
        code, symbol, shown = _resolve(unit)
        self = object.__new__(cls)
        object.__setattr__(self, "_code", code)
        object.__setattr__(self, "_symbol", symbol)
        object.__setattr__(self, "_shown", shown)
        _remember(_units, key, self)
        if isinstance(unit, str):
            _remember(codes, unit, code)
        return self

    def __setattr__(self, name: str, value: object) -> None:
        raise AttributeError("Unit is immutable")

    def __reduce__(self):  # pickled as what named it (Dask sends units to workers)
        return (Unit, (self._shown,))

    @property
    def code(self) -> int:
        """The stable unit-type code (0x2017 for ``Foot``)."""
        return self._code

    @property
    def symbol(self) -> "Optional[int]":
        """The code of the symbol this unit was named by (0x202017 for
        ``Unit("ft")``), or None when it was named otherwise."""
        return self._symbol

    @property
    def name(self) -> str:
        """The global name (``"Foot"``), the same whatever named the unit."""
        return _cat.name_of(self._code) or ""

    @property
    def symbols(self) -> "Tuple[str, ...]":
        """The names of the unit's symbols, in code order."""
        return tuple(_cat.name_of(s) or "" for s in _cat.symbol_codes(self._code))

    @property
    def group(self) -> str:
        """The name of the unit's group (``"Length"``)."""
        return _cat.name_of(self.group_code) or ""

    @property
    def group_code(self) -> int:
        """The code of the unit's group (0x2000 for ``Length``)."""
        group = ctypes.c_int(0)
        _lib.tvu_group_of_unit(self._code, group)
        return group.value

    @property
    def dimension(self) -> Dimension:
        """The exponents of length, mass, time, current, temperature, amount
        and luminous intensity."""
        exponents = (ctypes.c_int * 7)()
        _lib.tvu_dimension(self._code, exponents)
        return Dimension(*exponents)

    def __eq__(self, other: object) -> bool:
        if isinstance(other, Unit):
            return self._code == other._code
        return NotImplemented

    def __ne__(self, other: object) -> bool:
        if isinstance(other, Unit):
            return self._code != other._code
        return NotImplemented

    def __hash__(self) -> int:
        return hash(self._code)

    def __str__(self) -> str:
        return self._shown

    def __repr__(self) -> str:
        return "Unit(%r)" % (self._shown,)


def _resolve(unit: object) -> "Tuple[int, Optional[int], str]":
    """(unit-type code, symbol code or None, the text to show)."""
    if isinstance(unit, bool) or not isinstance(unit, (int, str)):
        raise TypeError("a unit is a name, a symbol, a code or a Unit, not %s"
                        % type(unit).__name__)
    if isinstance(unit, int):
        code = _cat.unit_of_code(unit, hex(unit))
        symbol = unit if _lib.tvu_is_symbol(unit) else None
        return code, symbol, _cat.name_of(symbol or code) or ""
    code = _cat.unit_code_of_name(unit)
    if code:
        return code, None, unit
    symbol = _cat.symbol_code_of_name(unit)
    if symbol:
        return _cat.unit_of_code(symbol, unit), symbol, unit
    number = _cat.parse_code_text(unit)
    if number is not None:
        code = _cat.unit_of_code(number, unit)
        return code, (number if _lib.tvu_is_symbol(number) else None), unit
    group = _cat.group_code_of_name(unit)
    if group:
        raise UnknownUnitError(unit, (), "%r is a group, not a unit" % (unit,))
    return _fold(unit)


def _fold(text: str) -> "Tuple[int, Optional[int], str]":
    matches = _cat.folded_matches(text)
    if len({code for _, code in matches}) == 1:
        name = matches[0][0]
        return _resolve(name)
    if matches:
        raise UnknownUnitError(
            text, [name for name, _ in matches],
            "unit %r is ambiguous when case is ignored: it could be %s"
            % (text, ", ".join(name for name, _ in matches)))
    raise UnknownUnitError(text, _cat.suggestions(text))


def code_of(unit: "UnitLike") -> int:
    """The unit-type code of anything that names a unit."""
    if isinstance(unit, Unit):
        return unit._code
    return Unit(unit)._code
