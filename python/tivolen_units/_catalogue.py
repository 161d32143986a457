"""Codes and names: the lookups of the C interface, and an index of every
catalogue name for search and suggestions."""
from __future__ import annotations

import ctypes

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Dict, List, Optional, Tuple

from . import _library as _c
from ._errors import UnknownUnitError

_lib = _c.lib
_INT_MIN = -(2 ** 31)
_INT_MAX = 2 ** 31 - 1
_TYPE_MASK = 0xFFFFF
# Suggestions are looked for only in texts of a reasonable length: a huge
# text cannot be close to any name, and comparing it would take long.
_LONGEST_SUGGESTED = 64


def _copied(copy, code: int, *leading: int) -> "Optional[str]":
    """The text a tvu_name-like call copies: asked for its size, then copied."""
    if not _INT_MIN <= code <= _INT_MAX:
        return None
    needed = ctypes.c_size_t(0)
    copy(code, *leading, None, 0, needed)
    if needed.value == 0:
        return None
    buffer = ctypes.create_string_buffer(needed.value)
    if copy(code, *leading, buffer, needed.value, needed) != _c.OK:
        return None
    return buffer.value.decode("utf-8")


def name_of(code: int) -> "Optional[str]":
    """The global name of a group, unit-type or symbol code, or None."""
    return _copied(_lib.tvu_name, code)


def note_of(unit: int) -> str:
    """The unit's note (Markdown), "" when it has none."""
    return _copied(_lib.tvu_unit_note, unit) or ""


def alias_of(unit: int) -> "Optional[str]":
    """The unit's alias, or None."""
    return _copied(_lib.tvu_alias, unit)


def symbol_text(symbol: int, ascii: int = 0) -> str:
    """The display text of a symbol code (UTF-8, or ASCII when asked), or ""."""
    return _copied(_lib.tvu_symbol_text, symbol, ascii) or ""


def preferred_symbol(unit: int) -> int:
    """The symbol a unit is shown with, or 0."""
    symbol = ctypes.c_int(0)
    return symbol.value if _lib.tvu_preferred_symbol(unit, symbol) == _c.OK else 0


def unit_factor(unit: int) -> "Tuple[float, float]":
    """(factor, offset) with SI value = value * factor + offset."""
    factor, offset = ctypes.c_double(0.0), ctypes.c_double(0.0)
    _lib.tvu_unit_factor(unit, factor, offset)
    return factor.value, offset.value


def _resolve(text: str, options: int) -> "Tuple[int, List[int]]":
    """The library's reading of a typed text: (the code, []) for a unique
    match, (0, candidate codes) when several units match, (0, []) when none
    does."""
    try:
        encoded = text.encode("utf-8")
    except UnicodeEncodeError:
        return 0, []
    code, count = ctypes.c_int(0), ctypes.c_size_t(0)
    status = _lib.tvu_resolve(encoded, options, code, None, 0, count)
    if status == _c.OK:
        return code.value, []
    if status != _c.AMBIGUOUS:
        return 0, []
    candidates = (ctypes.c_int * count.value)()
    _lib.tvu_resolve(encoded, options, code, candidates, count.value, count)
    return 0, list(candidates)


def resolve_ignoring_case(text: str) -> "Tuple[int, List[int]]":
    """A typed name read when case is ignored, as :func:`_resolve` answers."""
    return _resolve(text, _c.RESOLVE_IGNORE_CASE)


def shared_by(word: str) -> "List[int]":
    """The units a word of the expression language names when it names
    several (a display text such as "㏋"), else []."""
    return _resolve(word, _c.RESOLVE_EXPRESSIONS)[1]


def _codes(count_and_fill, *leading: int) -> List[int]:
    count = count_and_fill(*leading, None, 0)
    array = (ctypes.c_int * count)()
    if count:
        count_and_fill(*leading, array, count)
    return list(array)


def group_codes() -> List[int]:
    return _codes(_lib.tvu_groups)


def unit_codes(group: int) -> List[int]:
    return _codes(_lib.tvu_units, group)


def symbol_codes(unit: int) -> List[int]:
    return _codes(_lib.tvu_symbols, unit)


def _lookup(function, text: str) -> int:
    try:
        encoded = text.encode("utf-8")
    except UnicodeEncodeError:  # a lone surrogate names nothing
        return 0
    if b"\0" in encoded:
        return 0
    code = ctypes.c_int(0)
    return code.value if function(encoded, code) == _c.OK else 0


def unit_code_of_name(text: str) -> int:
    """The unit-type code of a global name or alias, or 0."""
    return _lookup(_lib.tvu_unit_code, text)


def symbol_code_of_name(text: str) -> int:
    """The symbol code of a symbol name, or 0."""
    return _lookup(_lib.tvu_symbol_code, text)


def group_code_of_name(text: str) -> int:
    """The group code of a group name, or 0."""
    return _lookup(_lib.tvu_group_code, text)


def parse_code_text(text: str) -> Optional[int]:
    """A decimal or 0x-hexadecimal code written as text (as the tool reads
    them), or None when the text is not one."""
    digits, base = text, 10
    if len(text) > 2 and text[0] == "0" and text[1] in "xX":
        digits, base = text[2:], 16
    allowed = "0123456789abcdefABCDEF" if base == 16 else "0123456789"
    if not digits or len(digits) > 16 or any(ch not in allowed for ch in digits):
        return None
    return int(digits, base)


def is_convertible(code: int) -> bool:
    """True for a unit-type or symbol code the library has a converter for."""
    if not _INT_MIN <= code <= _INT_MAX:
        return False
    if not (_lib.tvu_is_unit(code) or _lib.tvu_is_symbol(code)):
        return False
    exponents = (ctypes.c_int * 7)()
    return _lib.tvu_dimension(code, exponents) == _c.OK


def unit_of_code(code: int, shown: object) -> int:
    """The unit-type code that a unit-type or symbol code stands for."""
    if is_convertible(code):
        return code & _TYPE_MASK
    problem = None
    if _INT_MIN <= code <= _INT_MAX and _lib.tvu_is_group(code) and name_of(code):
        problem = "%s is the group %s, not a unit" % (shown, name_of(code))
    raise UnknownUnitError(shown, (), problem or "no unit has the code %s" % (shown,))


# ---------------------------------------------------------------------------
# The index of every name, built on first need (a search, a suggestion).

class _Index:
    def __init__(self) -> None:
        # (lower-case name, name, kind, code); kind is "group", "unit" or "symbol"
        self.names: "List[Tuple[str, str, str, int]]" = []
        # unit-type code -> (name, alias or None, [(symbol code, symbol name)], group code)
        self.units: "Dict[int, Tuple[str, Optional[str], List[Tuple[int, str]], int]]" = {}
        for group in group_codes():
            group_name = name_of(group) or ""
            self.names.append((group_name.lower(), group_name, "group", group))
            for unit in unit_codes(group):
                unit_name = name_of(unit) or ""
                alias = alias_of(unit)
                symbols = [(s, name_of(s) or "") for s in symbol_codes(unit)]
                self.units[unit] = (unit_name, alias, symbols, group)
                self.names.append((unit_name.lower(), unit_name, "unit", unit))
                if alias:
                    self.names.append((alias.lower(), alias, "unit", unit))
                for symbol, symbol_name in symbols:
                    self.names.append((symbol_name.lower(), symbol_name, "symbol", symbol))


_index: "Optional[_Index]" = None
_longest: "Optional[int]" = None


def index() -> _Index:
    # Two threads may both build it; they build the same thing, and either
    # is kept.
    global _index
    if _index is None:
        _index = _Index()
    return _index


def longest_name() -> int:
    """The length, in characters, of the longest name of the catalogue: no
    longer text can be a name."""
    global _longest
    if _longest is None:
        _longest = max(len(name) for _low, name, _kind, _code in index().names)
    return _longest


def _distance(a: str, b: str, limit: int) -> int:
    """Optimal string alignment distance (edits and swaps of neighbours), or
    limit + 1 once it is sure to exceed the limit."""
    n, m = len(a), len(b)
    if abs(n - m) > limit:
        return limit + 1
    before = list(range(m + 1))
    previous = list(range(m + 1))
    for i in range(1, n + 1):
        current = [i] + [0] * m
        best = i
        for j in range(1, m + 1):
            cost = 0 if a[i - 1] == b[j - 1] else 1
            d = min(previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost)
            if i > 1 and j > 1 and a[i - 1] == b[j - 2] and a[i - 2] == b[j - 1]:
                d = min(d, before[j - 2] + 1)
            current[j] = d
            best = min(best, d)
        if best > limit:
            return limit + 1
        before, previous = previous, current
    return min(previous[m], limit + 1)


def suggestions(text: str, count: int = 5) -> List[str]:
    """Unit names and symbols close to the text, best first."""
    if not text or len(text) > _LONGEST_SUGGESTED:
        return []
    limit = 1 + len(text) // 5
    lower = text.lower()
    ranked = []
    for low, name, kind, _code in index().names:
        if kind == "group" or abs(len(low) - len(lower)) > limit:
            continue
        folded = _distance(lower, low, limit)
        if folded > limit:
            continue
        prefix = 0
        while prefix < min(len(lower), len(low)) and lower[prefix] == low[prefix]:
            prefix += 1
        ranked.append((folded, _distance(text, name, _LONGEST_SUGGESTED), -prefix, name))
    ranked.sort()
    out: "List[str]" = []
    for name in [entry[3] for entry in ranked]:
        if name not in out:
            out.append(name)
        if len(out) == count:
            break
    return out



def format_value(value: float, symbol: int, number_format: int, precision: int) -> "Optional[str]":
    """A value as the symbol writes it, or None when the library refuses it."""
    needed = ctypes.c_size_t(0)
    _lib.tvu_format(value, symbol, number_format, precision, None, 0, needed)
    if needed.value == 0:
        return None
    buffer = ctypes.create_string_buffer(needed.value)
    if _lib.tvu_format(value, symbol, number_format, precision, buffer, needed.value,
                       needed) != _c.OK:
        return None
    return buffer.value.decode("utf-8")


def parse_value(text: str, symbol: int) -> "Tuple[Optional[float], int]":
    """(the value a text written for the symbol reads as, or None; the byte
    offset of the first character that cannot be read)."""
    try:
        encoded = text.encode("utf-8")
    except UnicodeEncodeError as e:
        return None, len(text[:e.start].encode("utf-8"))
    if b"\0" in encoded:
        return None, encoded.index(b"\0")
    value, offset = ctypes.c_double(0.0), ctypes.c_size_t(0)
    if _lib.tvu_parse_value(encoded, symbol, value, offset) != _c.OK:
        return None, offset.value
    return value.value, 0
