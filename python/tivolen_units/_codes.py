"""Other systems' codes for the catalogue's units: UCUM, UN/ECE Rec 20,
QUDT, IFC and UDUNITS, each marked by how exactly it names its unit
(``tvu_unit_code_in``, ``tvu_unit_from_code``, ``tvu_unit_code_reference``).

The table is the library's own, generated from QUDT.org's data (CC BY 4.0)
and the buildingSMART IFC 4.3 tables.
"""
from __future__ import annotations

import ctypes
from typing import NamedTuple

from . import _library as _c
from ._errors import UnknownUnitError
from ._unit import Unit

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Dict, Optional

    from ._unit import UnitLike

_lib = _c.lib

#: The code systems by the names this package takes: ``"ucum"``, ``"rec20"``,
#: ``"qudt"``, ``"ifc"``, ``"udunits"``.
CODE_SYSTEMS: "Dict[str, int]" = {
    "ucum": _c.CONSTANTS["TVU_CODES_UCUM"],
    "rec20": _c.CONSTANTS["TVU_CODES_REC20"],
    "qudt": _c.CONSTANTS["TVU_CODES_QUDT"],
    "ifc": _c.CONSTANTS["TVU_CODES_IFC"],
    "udunits": _c.CONSTANTS["TVU_CODES_UDUNITS"],
}

#: How exactly a code names its unit, by the library's marks.
EXACTNESS: "Dict[int, str]" = {
    _c.CONSTANTS["TVU_CODE_EXACT"]: "exact",
    _c.CONSTANTS["TVU_CODE_APPROXIMATE"]: "approximate",
    _c.CONSTANTS["TVU_CODE_LABEL_ONLY"]: "label-only",
}


def _system(system: str) -> int:
    if not isinstance(system, str):
        raise TypeError("a code system is one of %s, not %s"
                        % (", ".join(CODE_SYSTEMS), type(system).__name__))
    try:
        return CODE_SYSTEMS[system]
    except KeyError:
        raise ValueError("unknown code system %r: one of %s"
                         % (system, ", ".join(CODE_SYSTEMS))) from None


def unit_code(unit: "UnitLike", system: str) -> "Optional[str]":
    """The unit's code in a system (its first where the system has several),
    or None when it has none there: ``unit_code("ft", "ucum")`` is
    ``"[ft_i]"``, ``unit_code("MilliMeter", "ifc")`` is ``"MILLI METRE"``."""
    number = _system(system)
    code = Unit(unit).code
    needed = ctypes.c_size_t(0)
    _lib.tvu_unit_code_in(code, number, None, 0, needed)
    if not needed.value:
        return None
    buffer = ctypes.create_string_buffer(needed.value)
    if _lib.tvu_unit_code_in(code, number, buffer, needed.value, needed) != _c.OK:
        return None
    return buffer.value.decode("utf-8")


def unit_from_code(code: str, system: str) -> Unit:
    """The catalogue unit another system's code names, matched exactly:
    ``unit_from_code("[ft_i]", "ucum")`` is Foot. Raises UnknownUnitError
    for a code no unit has; :func:`code_reference` says how exactly it names
    the unit."""
    number = _system(system)
    if not isinstance(code, str):
        raise TypeError("a code is a str, not %s" % type(code).__name__)
    found = ctypes.c_int(0)
    try:
        text = code.encode("utf-8")
    except UnicodeEncodeError:
        text = None
    if text is None or b"\0" in text or _lib.tvu_unit_from_code(
            text, number, found, None) != _c.OK:
        raise UnknownUnitError(code, (), "no unit has the %s code %r" % (system, code))
    return Unit(found.value)


class CodeReference(NamedTuple):
    """What a system states for a unit's code: SI = value * factor + offset,
    how exactly it names the unit ("exact", "approximate" or "label-only"),
    and (factor - catalogue factor) / catalogue factor."""

    code: str
    exactness: str
    factor: float
    offset: float
    relative_difference: float


def code_reference(unit: "UnitLike", system: str) -> "Optional[CodeReference]":
    """The unit's code in a system with what the system states for it
    (``tvu_unit_code_reference``), or None when it has no code there:
    ``code_reference("Acre", "ifc")`` is ``CodeReference("acre",
    "approximate", 4046.86, 0.0, 8.84e-07)``."""
    text = unit_code(unit, system)
    if text is None:
        return None
    exactness = ctypes.c_int(0)
    factor = ctypes.c_double(0.0)
    offset = ctypes.c_double(0.0)
    difference = ctypes.c_double(0.0)
    if _lib.tvu_unit_code_reference(Unit(unit).code, _system(system), exactness, factor, offset,
                                    difference) != _c.OK:
        return None
    return CodeReference(text, EXACTNESS[exactness.value], factor.value, offset.value,
                         difference.value)
