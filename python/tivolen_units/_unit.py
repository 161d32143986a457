"""Units: what a name, symbol or code denotes, and its facts."""
from __future__ import annotations

import ctypes
from collections import namedtuple

from . import _catalogue as _cat
from . import _library as _c
from ._errors import (AmbiguousUnitError, OtherGroupError, UnitNoteWarning, UnitParseError,
                      UnknownUnitError)

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Dict, List, Optional, Pattern, Tuple, Union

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
codes: "Dict[object, int]" = {}  # str keys only, see above
_units: "Dict[object, Unit]" = {}


def _remember(cache: dict, key: object, value: object) -> None:
    if len(cache) >= _CACHE_LIMIT:
        cache.clear()
    cache[key] = value


class Unit:
    """A unit of the catalogue, named by its global name or an alias
    (``"Foot"``), a symbol (``"ft"``), a common word (``"feet"``,
    ``"metre"``, ``"lbm"``, ``"kJ"``) or a code (an ``int``: ``0x2017``,
    a symbol code such as ``0x202017``; a text of digits is a number and
    hexadecimal text no unit, as in C), or a
    unit expression of them (``"kN/m^2"``, ``"W/(m2·K)"``). A text is read
    exactly as the C interface reads it (``tvu_parse_unit``): exact words,
    then expressions, then a case rule that folds names (``"FOOT"``) but never
    a symbol of one to three characters (``"T"`` is never ``t``). A word
    ambiguous in practice (``ton``, ``gal``, ``lb``, ``MM``) raises
    :class:`AmbiguousUnitError`; ``Unit(text, expected="Mass")`` reads it
    where that quantity is meant (``t`` is then the tonne).

    Units are equal, and hash alike, when they are the same unit type:
    ``Unit("ft") == Unit("Foot") == Unit(0x2017)``; an expression is the
    catalogue unit it equals exactly (``Unit("kN/m^2") == Unit("kPa")``),
    and one that equals none is known by its factor, offset and dimension.
    Units are immutable.
    """

    __slots__ = ("_code", "_symbol", "_shown", "_word", "_expression", "_parsed")
    _code: int
    _symbol: "Optional[int]"
    _shown: str
    _word: "Optional[str]"
    _expression: "Optional[Tuple[str, _c.UnitExpression]]"
    _parsed: "Optional[_c.UnitExpression]"

    def __new__(cls, unit: "UnitLike", expected: "Optional[object]" = None) -> "Unit":
        if expected is not None:
            return _expected(unit, expected)
        if isinstance(unit, Unit):
            return unit
        key = (type(unit), unit)
        found = _units.get(key)
        if found is not None:
            return found
        code, symbol, shown, word, expression = _resolve(unit)
        if isinstance(unit, str):
            _warn_of_notes(unit)
        self = object.__new__(cls)
        for name, value in (("_code", code), ("_symbol", symbol), ("_shown", shown),
                            ("_word", word), ("_expression", expression),
                            ("_parsed", expression[1] if expression else None)):
            object.__setattr__(self, name, value)
        _remember(_units, key, self)
        if isinstance(unit, str) and expression is None:
            _remember(codes, unit, code)
        return self

    def __setattr__(self, name: str, value: object) -> None:
        raise AttributeError("Unit is immutable")

    def __reduce__(self):  # Dask sends units to workers, and back
        if self._expression:
            return (Unit, (self._expression[0],))
        # A catalogue unit by its codes, not by its text: a symbol's name may
        # also be another unit's word ("Nit" is a symbol and an alias).
        return (_restore, (self._code, self._symbol, self._shown, self._word))

    @property
    def code(self) -> int:
        """The stable unit-type code (0x2017 for ``Foot``). For an expression,
        the first catalogue unit, in code order, equal to it exactly (same
        dimension, factor bit for bit and offset) when all such units are of
        one group, or 0 when none is or they are of several (``"N*m"`` is
        energy or torque, and names neither), as ``tvu_parse_unit`` says."""
        return self._code

    @property
    def expression(self) -> "Optional[str]":
        """The expression text (``"kN/m^2"``) when the unit was written as
        one, or None for a catalogue unit named by a word or code."""
        return self._expression[0] if self._expression else None

    @property
    def text(self) -> str:
        """The display text, in Unicode (``"ft"``, ``"°C"``, ``"m²"``): that of
        the symbol the unit was named by, else of the symbol the catalogue
        shows it with; an expression is shown as written."""
        return self._display(0)

    @property
    def ascii_text(self) -> str:
        """The display text in ASCII (``"deg C"``, ``"m^2"``)."""
        return self._display(1)

    def _display(self, ascii: int) -> str:
        if self._expression:
            return self._expression[0]
        return _cat.symbol_text(self.display_symbol, ascii)

    @property
    def display_symbol(self) -> int:
        """The symbol code used for display and formatting; 0 for an
        expression that is no catalogue unit."""
        if self._symbol:
            return self._symbol
        if self._expression:
            return 0
        return _cat.preferred_symbol(self._code)

    @property
    def factor(self) -> float:
        """SI value = value * factor + offset: the factor."""
        return self._facts().factor

    @property
    def offset(self) -> float:
        """SI value = value * factor + offset: the offset (273.15 for
        ``degC``; 0.0 for most units and for every compound expression)."""
        return self._facts().offset

    @property
    def note(self) -> str:
        """The catalogue's note on the unit (Markdown): where its value
        departs from what most references give (``Pound`` is a 500 g pound);
        for an expression, the notes of each of its words that has one, a
        line each (``Unit("lbm/ft3").note``); "" for most units."""
        if self._expression:
            return _cat.unit_notes(self._expression[0])
        return _cat.note_of(self._code) if self._code else ""

    @property
    def alias(self) -> "Optional[str]":
        """The unit's second global name, or None."""
        return _cat.alias_of(self._code) if self._code and not self._expression else None

    def _facts(self) -> "_c.UnitExpression":
        # Read once: a catalogue unit's from the library's unit factor.
        facts = self._parsed
        if facts is None:
            facts = _c.UnitExpression()
            facts.factor, facts.offset = _cat.unit_factor(self._code)
            object.__setattr__(self, "_parsed", facts)
        return facts

    @property
    def symbol(self) -> "Optional[int]":
        """The code of the symbol this unit was named by (0x202017 for
        ``Unit("ft")``), or None when it was named otherwise."""
        return self._symbol

    @property
    def name(self) -> str:
        """The global name (``"Foot"``), the same whatever named the unit."""
        return _cat.name_of(self._code) or (self._expression[0] if self._expression else "")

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
        if not self._code:  # an expression that is no catalogue unit
            return _lib.tvu_group_of_dimension((ctypes.c_int * 7)(*self.dimension))
        group = ctypes.c_int(0)
        _lib.tvu_group_of_unit(self._code, group)
        return group.value

    @property
    def dimension(self) -> Dimension:
        """The exponents of length, mass, time, current, temperature, amount
        and luminous intensity."""
        if self._expression:
            return Dimension(*self._facts().dimension)
        exponents = (ctypes.c_int * 7)()
        _lib.tvu_dimension(self._code, exponents)
        return Dimension(*exponents)

    def _key(self) -> object:
        # An expression that is no catalogue unit is known by what it is.
        if self._code:
            return self._code
        facts = self._facts()
        return (facts.factor, facts.offset, tuple(facts.dimension))

    def __eq__(self, other: object) -> bool:
        if isinstance(other, Unit):
            return self._key() == other._key()
        return NotImplemented

    def __ne__(self, other: object) -> bool:
        if isinstance(other, Unit):
            return self._key() != other._key()
        return NotImplemented

    def __hash__(self) -> int:
        return hash(self._key())

    def __str__(self) -> str:
        return self._shown

    def __repr__(self) -> str:
        return "Unit(%r)" % (self._shown,)


def _parse(text: str) -> "Tuple[Optional[_c.UnitExpression], int]":
    """(the parsed expression or None, the error offset)."""
    try:
        encoded = text.encode("utf-8")
    except UnicodeEncodeError as e:  # a lone surrogate: refused where it stands
        return None, len(text[:e.start].encode("utf-8"))
    if b"\0" in encoded:
        return None, encoded.index(b"\0")
    parsed = _c.UnitExpression()
    offset = ctypes.c_size_t(0)
    if _lib.tvu_parse_unit(encoded, parsed, offset) != _c.OK:
        return None, offset.value
    return parsed, 0


if TYPE_CHECKING:
    # (unit-type code, symbol code or None, text to show, catalogue word or
    #  None, (expression text, parsed) or None)
    Resolved = Tuple[int, Optional[int], str, Optional[str],
                     Optional[Tuple[str, _c.UnitExpression]]]


# Texts already warned of, so that each warns once (bounded as the caches are).
_warned: "Dict[str, bool]" = {}


def _warn_of_notes(text: str) -> None:
    """UnitNoteWarning, once per text, when a word of the text has a note."""
    if text in _warned:
        return
    _remember(_warned, text, True)
    notes = _cat.unit_notes(text)
    if notes:
        import warnings
        warnings.warn(UnitNoteWarning(text, notes), stacklevel=4)


def notes_as_errors(enabled: bool = True) -> None:
    """Makes UnitNoteWarning an error (``enabled``) or a warning again: the
    same as ``warnings.simplefilter("error", UnitNoteWarning)``. A text
    already read warns no more; read it again after this call to be told."""
    import warnings
    warnings.filterwarnings("error" if enabled else "default", category=UnitNoteWarning)
    _warned.clear()
    _units.clear()


def _group_of(expected: object) -> int:
    """The group code of what `expected=` names: a group's name or code, or
    a unit (or its text), whose group is meant."""
    if isinstance(expected, Unit):
        return expected.group_code
    if isinstance(expected, str):
        code = _cat.group_code_of_name(expected)
        if code:
            return code
    if isinstance(expected, int) and not isinstance(expected, bool) and \
            -2 ** 31 <= expected < 2 ** 31 and _lib.tvu_is_group(expected):
        return expected
    if isinstance(expected, (str, int)) and not isinstance(expected, bool):
        return Unit(expected).group_code
    raise TypeError("expected= is a group (a name or a code) or a unit, not %s"
                    % type(expected).__name__)


def _expected(unit: "UnitLike", expected: object) -> "Unit":
    """The unit a text names where a unit of the expected group is meant
    (tvu_resolve_for): "t" where a Mass is expected is the tonne, "ton"
    where a Power is the ton of refrigeration."""
    group = _group_of(expected)
    group_name = _cat.name_of(group) or hex(group)
    if not isinstance(unit, str):
        found = Unit(unit)
        if found.group_code != group:
            raise OtherGroupError(unit, group_name, found.group, [found])
        return found
    status, code, candidates = _cat.resolve_for(
        unit, _c.RESOLVE_IGNORE_CASE | _c.RESOLVE_EXPRESSIONS, group)
    if status == _c.AMBIGUOUS:
        raise _ambiguous(unit, unit, candidates, " where a %s is expected" % group_name)
    if status == _c.OTHER_GROUP:
        raise OtherGroupError(unit, group_name, _cat.name_of(code) or hex(code),
                              _units_of(candidates))
    plain = None
    try:
        plain = Unit(unit)
    except AmbiguousUnitError:
        pass  # a word the expected group decides
    if status == _c.OK and (plain is None or plain.code != code & _TYPE_MASK):
        # The expected quantity chose the unit: named by its code, shown as typed.
        chosen = Unit(code)
        found = object.__new__(Unit)
        for name, value in (("_code", chosen._code), ("_symbol", chosen._symbol),
                            ("_shown", unit), ("_word", chosen._word), ("_expression", None),
                            ("_parsed", None)):
            object.__setattr__(found, name, value)
        return found
    if plain is None:
        return Unit(unit)  # raises what it raises
    if plain.group_code != group and plain.dimension != Unit(_si_or_first(group)).dimension:
        raise OtherGroupError(unit, group_name, plain.group or str(plain.dimension), [plain])
    return plain


def _si_or_first(group: int) -> int:
    unit = ctypes.c_int(0)
    if _lib.tvu_si_unit(group, unit) == _c.OK:
        return unit.value
    return _cat.unit_codes(group)[0]


def _resolve(unit: object) -> Resolved:
    if isinstance(unit, bool) or not isinstance(unit, (int, str)):
        raise TypeError("a unit is a name, a symbol, a code, an expression or a Unit, not %s"
                        % type(unit).__name__)
    if isinstance(unit, int):
        return _catalogue_unit(unit, hex(unit), None)
    # The text is read as the C interface reads it (tvu_parse_unit: exact
    # words, then expressions, then the case rule); where it is a catalogue
    # word of that same unit, the word is kept, with its symbol.
    parsed, offset = _parse(unit)
    if parsed is None:
        return _refuse(unit, offset)
    status, code, _candidates = _cat.resolve(unit)
    if status == _c.OK and parsed.unit and code & _TYPE_MASK == parsed.unit:
        symbol = code if _lib.tvu_is_symbol(code) else None
        return parsed.unit, symbol, unit, unit, None
    return parsed.unit, None, unit, None, (unit, parsed)


_TYPE_MASK = 0xFFFFF


def _catalogue_unit(code: int, shown: str, word: "Optional[str]") -> Resolved:
    unit = _cat.unit_of_code(code, shown)
    symbol = code if _lib.tvu_is_symbol(code) else None
    name = _cat.name_of(symbol or unit) or ""
    return unit, symbol, word or name, name, None


def _units_of(codes: "List[int]") -> "List[Unit]":
    return [Unit(code & _TYPE_MASK) for code in codes]


def _ambiguous(text: str, word: str, candidates: "List[int]", where: str) -> AmbiguousUnitError:
    units = _units_of(candidates)
    note = _cat.word_note(word)
    return AmbiguousUnitError(text, units, "unit %s is ambiguous%s: it may be %s%s" % (
        _quoted(text), where, ", ".join(_described(u) for u in units),
        " (%s)" % note if note else ""), note)


def _described(unit: "Unit") -> str:
    """"MegaMeter (Mm, Length)": a candidate as a person tells it apart."""
    return "%s (%s, %s)" % (unit.name, unit.text, unit.group or "no group")


def _read_two_ways(text: str, offset: int) -> AmbiguousUnitError:
    """The error for a text the language reads two ways: both readings, as
    tvu_unit_notes names them, and the units they name (tvu_resolve)."""
    line = _cat.readings(text)
    status, _code, candidates = _cat.resolve(text, _c.RESOLVE_EXPRESSIONS)
    units = _units_of(candidates) if status == _c.AMBIGUOUS else []
    return AmbiguousUnitError(text, units, "unit %s is ambiguous at offset %d: %s" % (
        _quoted(text), offset, line or "it reads two ways; write the parentheses or the power"),
        line or "")


def _refuse(text: str, offset: int) -> Resolved:
    """The error for a text the library does not read: ambiguous (with its
    candidates), unknown (with suggestions), or a fault at an offset."""
    try:
        encoded = text.encode("utf-8")
    except UnicodeEncodeError:
        raise UnitParseError(text, offset, "the unit %s is not valid Unicode text (offset %d)"
                             % (_quoted(text), offset)) from None
    if _cat.group_code_of_name(text):
        raise UnknownUnitError(text, (), "%r is a group, not a unit" % (text,))
    word = _word_at(text, encoded, offset)
    if word:
        whole = word == text
        status, _code, candidates = _cat.resolve(
            word, _c.RESOLVE_IGNORE_CASE if whole else 0)
        power = word.rstrip("0123456789")
        if status != _c.AMBIGUOUS and power and power != word:
            # A power written as digits ("MM2" is MM squared): the word is
            # the one before them.
            status, _code, candidates = _cat.resolve(power, 0)
            if status == _c.AMBIGUOUS:
                word = power
        if status == _c.AMBIGUOUS and candidates:
            raise _ambiguous(text, word, candidates,
                             "" if whole else " at offset %d (%r)" % (offset, word))
    # Not a word the library decided: a text that reads two ways.
    parsed, stopped = _c.UnitExpression(), ctypes.c_size_t(0)
    if _lib.tvu_parse_unit_dialect(encoded, _c.CONSTANTS["TVU_DIALECT_DEFAULT"], parsed,
                                   stopped) == _c.AMBIGUOUS:
        raise _read_two_ways(text, stopped.value)
    if len(word) > 16 and len(word) > _cat.longest_name():  # no suggestion is near
        raise UnknownUnitError(text, (), "unknown unit %s: a word at offset %d is longer than "
                               "any unit name" % (_quoted(text), offset))
    if word == text:  # the whole text is one unknown word
        raise UnknownUnitError(text, _cat.suggestions(text))
    if word and _unit_may_stand(encoded, offset, len(word.encode("utf-8"))):
        if _cat.resolve(word)[0] != _c.OK:
            suggestions = _cat.suggestions(word)
            raise UnknownUnitError(text, suggestions, "unknown unit %r at offset %d of %s%s" % (
                word, offset, _quoted(text), _did_you_mean(suggestions)))
    # A text the language reads two ways ("W/m*K", "10*3") is ambiguous.
    parsed = _c.UnitExpression()
    at = ctypes.c_size_t(0)
    if _lib.tvu_parse_unit_dialect(encoded, 0, parsed, at) == _c.AMBIGUOUS:
        raise _read_two_ways(text, at.value)
    raise UnitParseError(text, offset, "cannot read the unit %s at offset %d"
                         % (_quoted(text), offset))


# Words are cut here when an error names them: longer than any catalogue word.
_LONGEST_WORD = 256


# What continues a word of the expression language: anything but spaces,
# operators, parentheses and control characters. Compiled on first need, so
# that importing the package does not import re.
_word_pattern: "Optional[Pattern[str]]" = None


def _words() -> "Pattern[str]":
    global _word_pattern
    if _word_pattern is None:
        import re
        _word_pattern = re.compile("[^ \t\n\r\v\f\u00a0\u2009\u202f*\u00b7\u22c5\u00d7/^()"
                                   "\x00-\x1f\x7f-\x9f]+")
    return _word_pattern


def _word_at(text: str, encoded: bytes, offset: int) -> str:
    """The word that starts at the byte offset (not at a digit: that is a
    number), cut one character past the longest name; "" when none does,
    and when the offset falls inside a word (the parser stopped there for
    the length of the whole text, not for a word)."""
    start = len(encoded[:offset].decode("utf-8", "replace"))
    if start >= len(text) or text[start].isdigit():
        return ""
    if start and _words().match(text, start - 1, start):  # only the character before
        return ""
    found = _words().match(text, start, start + _LONGEST_WORD + 1)
    return found.group() if found else ""


def _unit_may_stand(encoded: bytes, offset: int, length: int) -> bool:
    """True when a unit may stand where the word at `offset` does: with a
    known unit in its place, the text no longer stops there (a word after
    "^" is a bad exponent, not an unknown unit)."""
    probe = encoded[:offset] + b"m" + encoded[offset + length:]
    parsed, stopped = _c.UnitExpression(), ctypes.c_size_t(0)
    return _lib.tvu_parse_unit(probe, parsed, stopped) == _c.OK or stopped.value != offset


def _quoted(text: str) -> str:
    # A huge text is shown by its start and its length, not whole.
    if len(text) <= 80:
        return repr(text)
    return "%r... (%d characters)" % (text[:40], len(text))


def _did_you_mean(suggestions: "List[str]") -> str:
    return "; did you mean: %s?" % ", ".join(suggestions) if suggestions else ""


def _restore(code: int, symbol: "Optional[int]", shown: str, word: "Optional[str]") -> Unit:
    """A pickled catalogue unit, as it was: the same unit, symbol and text."""
    found = Unit(symbol or code)
    if found._code != code:
        raise UnknownUnitError(code, (), "no unit has the code %s" % (hex(code),))
    self = object.__new__(Unit)
    for name, value in (("_code", code), ("_symbol", found._symbol), ("_shown", shown),
                        ("_word", word), ("_expression", None), ("_parsed", None)):
        object.__setattr__(self, name, value)
    return self


def _reads_as(word: str, code: int) -> bool:
    """True when the expression language reads the word as this unit, also
    within a product (a name with spaces is read whole only when alone)."""
    if not _words().fullmatch(word):
        return False
    parsed, _offset = _parse(word)
    return parsed is not None and parsed.unit == code


def word_of(unit: "Unit") -> str:
    """A text the expression language reads as this unit: the word it was
    named by, its global name or one of its symbols' names (not every
    catalogue name is a word: "KipFootPerDegreePerFoot,   "), or its
    expression in parentheses."""
    if unit._expression:
        return "(%s)" % unit._expression[0]
    for word in (unit._word, unit.name) + unit.symbols:
        if word and _reads_as(word, unit._code):
            return word
    raise UnknownUnitError(unit.name, (), "no word of the expression language reads as %s"
                           % (unit.name,))


def code_of(unit: "UnitLike") -> int:
    """The unit-type code of anything that names a unit."""
    if isinstance(unit, Unit):
        return unit._code
    return Unit(unit)._code
