"""Codes and names: the lookups of the C interface and its word service
(resolution, suggestions, search and notes). Nothing here keeps an index of
its own: every answer is the library's."""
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


def _utf8(text: str) -> "Optional[bytes]":
    """The text as the C interface takes it, or None for one it cannot take
    (a lone surrogate, a NUL)."""
    try:
        encoded = text.encode("utf-8")
    except UnicodeEncodeError:
        return None
    return None if b"\0" in encoded else encoded


def _answer(call, encoded: bytes, *leading: int) -> "Tuple[int, int, List[int]]":
    """(status, code, candidates) of a tvu_resolve-like call."""
    code, count = ctypes.c_int(0), ctypes.c_size_t(0)
    status = call(encoded, *leading, code, None, 0, count)
    if status not in (_c.AMBIGUOUS, _c.OTHER_GROUP) or not count.value:
        return status, code.value, []
    candidates = (ctypes.c_int * count.value)()
    status = call(encoded, *leading, code, candidates, count.value, count)
    return status, code.value, list(candidates[:count.value])


def resolve(text: str, options: int = 0) -> "Tuple[int, int, List[int]]":
    """The library's reading of a typed word (tvu_resolve): (status, code,
    candidates); the candidates when it is ambiguous."""
    encoded = _utf8(text)
    if encoded is None:
        return _c.FAILED, 0, []
    return _answer(_lib.tvu_resolve, encoded, options)


def resolve_for(text: str, options: int, group: int) -> "Tuple[int, int, List[int]]":
    """tvu_resolve_for: (status, code, candidates) where a unit of `group` is
    expected; on TVU_OTHER_GROUP the code is the group the text names."""
    encoded = _utf8(text)
    if encoded is None:
        return _c.FAILED, 0, []
    return _answer(_lib.tvu_resolve_for, encoded, options, group)


def _listed(call, text: str) -> "List[int]":
    encoded = _utf8(text)
    if encoded is None:
        return []
    count = call(encoded, None, 0)
    codes = (ctypes.c_int * count)()
    count = min(count, call(encoded, codes, count))
    return list(codes[:count])


def suggestion_codes(text: str) -> "List[int]":
    """The codes tvu_suggest answers, best first (symbol codes for symbols)."""
    return _listed(_lib.tvu_suggest, text)


def suggestions(text: str) -> "List[str]":
    """Catalogue words close to an unknown text, best first (tvu_suggest)."""
    found: "List[str]" = []
    for code in suggestion_codes(text):
        name = name_of(code)
        if name and name not in found:
            found.append(name)
    return found


def search(text: str) -> "List[int]":
    """The unit types whose words or display texts contain the text, ignoring
    case, in code order (tvu_search)."""
    return _listed(_lib.tvu_search, text)


def _text_copied(call, text: str) -> "Optional[str]":
    encoded = _utf8(text)
    if encoded is None:
        return None
    needed = ctypes.c_size_t(0)
    if call(encoded, None, 0, needed) != _c.OK and needed.value == 0:
        return None
    buffer = ctypes.create_string_buffer(max(needed.value, 1))
    if call(encoded, buffer, len(buffer), needed) != _c.OK:
        return None
    return buffer.value.decode("utf-8")


def unit_notes(text: str) -> str:
    """The notes of every word of a unit text whose unit carries one, a line
    each ("lbm: ..."); "" when none does (tvu_unit_notes)."""
    return _text_copied(_lib.tvu_unit_notes, text) or ""


def readings(text: str) -> "Optional[str]":
    """The line naming both readings of a text the language reads two ways
    ("W/m·K: it may be (W/m)·K or W/(m·K); write the parentheses"), or None
    for any other text (tvu_unit_notes answers TVU_AMBIGUOUS for those)."""
    encoded = _utf8(text)
    if encoded is None:
        return None
    needed = ctypes.c_size_t(0)
    if _lib.tvu_unit_notes(encoded, None, 0, needed) != _c.AMBIGUOUS:
        return None
    buffer = ctypes.create_string_buffer(max(needed.value, 1))
    if _lib.tvu_unit_notes(encoded, buffer, len(buffer), needed) != _c.AMBIGUOUS or \
            needed.value > len(buffer):
        return None
    return buffer.value.decode("utf-8")


def word_note(word: str) -> str:
    """Why the library reads a word as it does ("ton", "lb"), or ""."""
    return _text_copied(_lib.tvu_word_note, word) or ""


_longest: "Optional[int]" = None


def longest_name() -> int:
    """The length of the longest global name, alias or symbol name: no longer
    word can be one. Read once, and only to refuse a long unknown word."""
    global _longest
    if _longest is None:
        longest = 0
        for group in group_codes():
            for unit in unit_codes(group):
                words = [name_of(unit), alias_of(unit)] + [name_of(s) for s in symbol_codes(unit)]
                longest = max([longest] + [len(w) for w in words if w])
        _longest = longest
    return _longest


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
    """A 0x-hexadecimal code written as text (as the tool reads them), or
    None when the text is not one."""
    if len(text) < 3 or text[0] != "0" or text[1] not in "xX":
        return None  # a text of digits is a number, as every surface reads it
    digits = text[2:]
    if len(digits) > 16 or any(ch not in "0123456789abcdefABCDEF" for ch in digits):
        return None
    return int(digits, 16)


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
