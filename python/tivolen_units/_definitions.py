"""Units a host defines, and levels: the library's definitions objects
(``tvu_definitions_*`` and the ``_in`` twins) and ``tvu_convert_level``.

    >>> import tivolen_units as tu
    >>> d = tu.Definitions("stroke = 0.5 L\\ntank = 120 stroke\\n")
    >>> d.convert(1.0, "tank", "L")
    60.0
    >>> tu.convert_level(30.0, "dBm", "W")
    1.0

The text format, the code range and its stability rule are the C
interface's (see the README): a code is a hash of the unit's name, so the
same text gives the same codes here, in C, C++ and JavaScript.
"""
from __future__ import annotations

import ctypes

from . import _library as _c
from ._errors import IncompatibleUnitsError, UnitError, UnitParseError
from ._quantity import NUMBER_FORMATS

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import List, Optional, Tuple, Union

    UnitArg = Union[str, int]

_lib = _c.lib

#: The reasons a definitions text is refused, by their TVU_DEFINITION_ names.
DEFINITION_PROBLEMS = {value: name[len("TVU_DEFINITION_"):].lower()
                       for name, value in _c.CONSTANTS.items()
                       if name.startswith("TVU_DEFINITION_")}
#: The reasons a level conversion is refused, by their TVU_LEVEL_ names.
LEVEL_PROBLEMS = {value: name[len("TVU_LEVEL_"):].lower()
                  for name, value in _c.CONSTANTS.items() if name.startswith("TVU_LEVEL_")}


class DefinitionsError(UnitError, ValueError):
    """A definitions text was refused: where (line and column from 1, 0 for
    the whole text) and why (``problem``, one of DEFINITION_PROBLEMS)."""

    def __init__(self, line: int, column: int, problem: str, reason: str) -> None:
        self.line = line
        self.column = column
        self.problem = problem
        self.reason = reason
        super().__init__("line %d, column %d: %s" % (line, column, reason))


class LevelError(UnitError, ValueError):
    """A level conversion was refused; ``problem`` is one of LEVEL_PROBLEMS."""

    def __init__(self, problem: str, reason: str) -> None:
        self.problem = problem
        self.reason = reason
        super().__init__(reason)


def _text(value: object, what: str) -> bytes:
    if not isinstance(value, str):
        raise TypeError("%s must be a str, not %s" % (what, type(value).__name__))
    return value.encode("utf-8")


def _copied(call, *args) -> "Optional[str]":
    needed = ctypes.c_size_t(0)
    call(*args, None, 0, needed)
    if not needed.value:
        return None
    buffer = ctypes.create_string_buffer(needed.value)
    if call(*args, buffer, needed.value, needed) != _c.OK:
        return None
    return buffer.value.decode("utf-8")


class Definitions:
    """Units defined by a text, over the catalogue and over each other. The
    object reads the built-in definitions too; ``Definitions()`` holds only
    those. Immutable once loaded, so threads may share it."""

    def __init__(self, text: "Optional[str]" = None) -> None:
        handle = _lib.tvu_definitions_new()
        if not handle:
            raise MemoryError("tvu_definitions_new")
        self._handle = handle
        if text is not None:
            self.load(text)

    def __del__(self) -> None:
        handle = getattr(self, "_handle", None)
        if handle:
            _lib.tvu_definitions_free(handle)
            self._handle = None

    def load(self, text: str) -> None:
        """Reads a definitions text, replacing what the object held; raises
        DefinitionsError (the object as it was) for any problem."""
        line = ctypes.c_size_t(0)
        column = ctypes.c_size_t(0)
        status = _lib.tvu_definitions_load(self._handle, _text(text, "a definitions text"),
                                           line, column)
        if status == _c.OK:
            return
        problem = ctypes.c_int(0)
        reason = _copied(lambda *a: _lib.tvu_definitions_error(self._handle, problem, *a)) or ""
        raise DefinitionsError(line.value, column.value,
                               DEFINITION_PROBLEMS.get(problem.value, str(problem.value)), reason)

    @property
    def codes(self) -> "List[int]":
        """The object's own units' codes, in text order."""
        count = _lib.tvu_definitions_units(self._handle, None, 0)
        codes = (ctypes.c_int * max(count, 1))()
        _lib.tvu_definitions_units(self._handle, codes, count)
        return list(codes[:count])

    def code(self, word: str) -> int:
        """The code a name or symbol names: defined, built in, or a catalogue
        word's type code; KeyError for an unknown word."""
        code = ctypes.c_int(0)
        if _lib.tvu_definitions_code(self._handle, _text(word, "a word"), code) != _c.OK:
            raise KeyError(word)
        return code.value

    def _code(self, unit: "UnitArg") -> int:
        if isinstance(unit, bool) or not isinstance(unit, (int, str)):
            raise TypeError("a unit is a code or a word, not %s" % type(unit).__name__)
        return self.code(unit) if isinstance(unit, str) else unit

    def name(self, unit: "UnitArg") -> "Optional[str]":
        return _copied(lambda *a: _lib.tvu_name_in(self._handle, self._code(unit), *a))

    def symbol(self, unit: "UnitArg") -> "Optional[str]":
        return _copied(lambda *a: _lib.tvu_unit_text_in(self._handle, self._code(unit), *a))

    def note(self, unit: "UnitArg") -> "Optional[str]":
        return _copied(lambda *a: _lib.tvu_unit_note_in(self._handle, self._code(unit), *a))

    def parse(self, text: str) -> "Tuple[float, float, Tuple[int, ...], int]":
        """(factor, offset, dimension, unit) of an expression; unit is the
        defined code when the text is one defined word."""
        out = _c.UnitExpression()
        offset = ctypes.c_size_t(0)
        if _lib.tvu_parse_unit_in(self._handle, _text(text, "a unit"), out, offset) != _c.OK:
            raise UnitParseError(text, offset.value)
        return out.factor, out.offset, tuple(out.dimension), out.unit

    def _check(self, status: int, source: object, target: object) -> None:
        if status == _c.INCOMPATIBLE_UNITS:
            raise IncompatibleUnitsError(source, target)
        if status != _c.OK:
            raise UnitError("cannot convert %r to %r" % (source, target))

    def convert(self, value: float, source: "UnitArg", target: "UnitArg") -> float:
        """A value from one unit into another: codes convert by
        tvu_convert_in, texts as expressions by tvu_convert_expression_in."""
        result = ctypes.c_double(0.0)
        if isinstance(source, str) and isinstance(target, str):
            status = _lib.tvu_convert_expression_in(self._handle, float(value),
                                                    _text(source, "a unit"),
                                                    _text(target, "a unit"), result)
        else:
            status = _lib.tvu_convert_in(self._handle, float(value), self._code(source),
                                         self._code(target), result)
        self._check(status, source, target)
        return result.value

    def convert_difference(self, value: float, source: str, target: str) -> float:
        result = ctypes.c_double(0.0)
        status = _lib.tvu_convert_difference_in(self._handle, float(value),
                                                _text(source, "a unit"),
                                                _text(target, "a unit"), result)
        self._check(status, source, target)
        return result.value

    def factor(self, source: "UnitArg", target: "UnitArg") -> float:
        return _lib.tvu_factor_in(self._handle, self._code(source), self._code(target))

    def to_si(self, value: float, unit: "UnitArg") -> float:
        si = ctypes.c_double(0.0)
        self._check(_lib.tvu_to_si_in(self._handle, float(value), self._code(unit), si), unit,
                    "SI")
        return si.value

    def from_si(self, si: float, unit: "UnitArg") -> float:
        value = ctypes.c_double(0.0)
        self._check(_lib.tvu_from_si_in(self._handle, float(si), self._code(unit), value), "SI",
                    unit)
        return value.value

    def format(self, value: float, unit: "UnitArg", number_format: str = "Number",
               precision: int = 0) -> str:
        """The value written with the unit's symbol ("42.5 bbld")."""
        if number_format not in NUMBER_FORMATS:
            raise ValueError("number_format is one of %s" % ", ".join(NUMBER_FORMATS))
        code = self._code(unit)
        text = _copied(lambda *a: _lib.tvu_format_in(self._handle, float(value), code,
                                                     NUMBER_FORMATS.index(number_format),
                                                     int(precision), *a))
        if text is None:
            raise ValueError("cannot write %r in %r" % (value, unit))
        return text


def convert_level(value: float, source: str, target: str) -> float:
    """A level to its linear quantity and back, or between levels of one
    quantity: ``convert_level(30, "dBm", "W")`` is 1.0. Raises LevelError
    with the reason (a level multiplied or divided, ``"dBm/Hz"``, ...)."""
    result = ctypes.c_double(0.0)
    a = _text(source, "a unit")
    b = _text(target, "a unit")
    if _lib.tvu_convert_level(float(value), a, b, result) == _c.OK:
        return result.value
    problem = ctypes.c_int(0)
    reason = _copied(lambda *x: _lib.tvu_level_problem(float(value), a, b, problem, *x)) or ""
    raise LevelError(LEVEL_PROBLEMS.get(problem.value, str(problem.value)), reason)
