"""Units written in another system's language: UCUM codes (``"10*3/uL"``,
``"mm[Hg]"``, ``"[degF]"``) and UDUNITS-2/CF strings (``"kg m-2 s-1"``,
``"degree_Celsius"``), read by ``tvu_parse_unit_dialect``.

A text read in a dialect becomes a :class:`Unit` of the library's own
language with the same factor, offset and dimension to the bit (its factor
and the SI base units, or the catalogue unit it is when it keeps an offset),
so that every conversion of it is bit for bit what the C interface gives.
"""
from __future__ import annotations

import ctypes

from . import _library as _c
from ._errors import AmbiguousUnitError, UnitParseError
from ._unit import Unit

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Dict

_lib = _c.lib

#: The dialects by the names this package takes.
DIALECTS: "Dict[str, int]" = {
    "default": _c.CONSTANTS["TVU_DIALECT_DEFAULT"],
    "ucum": _c.CONSTANTS["TVU_DIALECT_UCUM"],
    "udunits": _c.CONSTANTS["TVU_DIALECT_UDUNITS"],
}

# The SI base units in the library's dimension order, each of factor 1.
_BASE = ("m", "kg", "s", "A", "K", "mol", "cd")


def _dialect(dialect: str) -> int:
    if not isinstance(dialect, str):
        raise TypeError("a dialect is one of %s, not %s"
                        % (", ".join(DIALECTS), type(dialect).__name__))
    try:
        return DIALECTS[dialect]
    except KeyError:
        raise ValueError("unknown dialect %r: one of %s" % (dialect, ", ".join(DIALECTS))) from None


def parse_unit(text: str, dialect: str = "default") -> Unit:
    """The unit a text names in ``dialect`` (``"default"``, ``"ucum"`` or
    ``"udunits"``): ``parse_unit("10*3/uL", dialect="ucum").factor`` is 1e12,
    ``parse_unit("kg m-2 s-1", dialect="udunits")`` a mass flux.

    Raises :class:`AmbiguousUnitError` for a text a reader may take for two
    units (``"W/m*K"``, ``"10*3"``, UDUNITS' ``"gal"``) and
    :class:`UnitParseError` for any other refusal (an unknown word, UCUM's
    special units such as ``"[pH]"`` and its arbitrary ones such as
    ``"[IU]"``, UDUNITS' reference times), with the byte offset.
    """
    number = _dialect(dialect)
    if not isinstance(text, str):
        raise TypeError("a unit text is a str, not %s" % type(text).__name__)
    try:
        encoded = text.encode("utf-8")
    except UnicodeEncodeError as e:
        raise UnitParseError(text, len(text[:e.start].encode("utf-8"))) from None
    if b"\0" in encoded:
        raise UnitParseError(text, encoded.index(b"\0"))
    parsed = _c.UnitExpression()
    offset = ctypes.c_size_t(0)
    status = _lib.tvu_parse_unit_dialect(encoded, number, parsed, offset)
    if status == _c.AMBIGUOUS:
        raise AmbiguousUnitError(text, [], "unit %r is ambiguous in %s at offset %d"
                                 % (text, dialect, offset.value))
    if number == DIALECTS["default"]:
        return Unit(text)  # the package's own reading, with its suggestions
    if status != _c.OK:
        raise UnitParseError(text, offset.value, "cannot read the %s unit %r at offset %d"
                             % (dialect, text, offset.value))
    # A unit that keeps an offset is one catalogue temperature: that unit.
    if parsed.offset != 0.0 and parsed.unit:
        return Unit(parsed.unit)
    powers = ["%s^%d" % (base, e) for base, e in zip(_BASE, parsed.dimension) if e]
    return Unit(" ".join([repr(parsed.factor)] + ["*".join(powers)] if powers else
                         [repr(parsed.factor)]))


def _exact_unit(text: str, dialect: str) -> Unit:
    """A dialect's unit text for the exact path: the catalogue unit it is.

    Only catalogue units carry exact values; any other dialect expression
    would reach the exact path as its rounded factor, so it is refused
    rather than answered with the contract's bits as if they were exact.
    """
    unit = parse_unit(text, dialect)  # refuses what parse_unit refuses
    if _dialect(dialect) == DIALECTS["default"] or not unit._expression:
        return unit
    parsed = _c.UnitExpression()
    offset = ctypes.c_size_t(0)
    _lib.tvu_parse_unit_dialect(text.encode("utf-8"), _dialect(dialect), parsed, offset)
    if parsed.unit:
        return Unit(parsed.unit)
    raise UnitParseError(text, 0, "the %s unit %r is no catalogue unit, so it has no exact "
                         "value: convert it without exact=True, or write it in the "
                         "library's own words" % (dialect, text))

