"""The C interface's host layer: values to and from SI, a group's SI unit,
strict conversions, display texts and the units that have an alias."""
from __future__ import annotations

import ctypes

from . import _catalogue as _cat
from . import _library as _c
from ._errors import IncompatibleUnitsError, UnknownUnitError
from ._unit import Unit

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Any, List, Union

    from ._unit import UnitLike

_lib = _c.lib


def group_code(group: "Union[str, int]") -> int:
    """The code of a group given by name ("Length") or code (an int, as C
    and JavaScript take it: the text "0x2000" is no group's name); raises
    UnknownUnitError for anything that is no group of the catalogue."""
    if isinstance(group, str):
        code = _cat.group_code_of_name(group)
    elif isinstance(group, int) and not isinstance(group, bool):
        code = group
    else:
        raise TypeError("a group is a name or a code, not %s" % type(group).__name__)
    # A code of another kind, or one past the catalogue, has no units.
    if not -2**31 <= code < 2**31 or not _cat.unit_codes(code):
        raise UnknownUnitError(group, (), "unknown group %r" % (group,))
    return code


def _number(value: "Any", what: str) -> float:
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        np = __import__("sys").modules.get("numpy")
        if np is None or not isinstance(value, (np.floating, np.integer)):
            raise TypeError("%s takes a real number, not %s" % (what, type(value).__name__))
    return float(value)


def to_si(value: float, unit: "UnitLike") -> float:
    """The value in the coherent SI unit of the unit's dimension,
    ``value * factor + offset``, bit for bit what every conversion computes
    on its way (``tvu_to_si``): ``to_si(1, "ft")`` is 0.3048. An expression
    that is no catalogue unit goes by its own factor and offset."""
    number = _number(value, "to_si")
    found = Unit(unit)
    if not found.code:
        return number * found.factor + found.offset
    result = ctypes.c_double(0.0)
    _lib.tvu_to_si(number, found.code, result)
    return result.value


def from_si(si: float, unit: "UnitLike") -> float:
    """The SI value ``si`` expressed in ``unit`` (``tvu_from_si``), the
    inverse of :func:`to_si`: ``from_si(to_si(v, a), b)`` is
    ``convert(v, a, b)`` bit for bit for units of different types, neither
    Unitless; where ``convert`` passes the value through, the round trip may
    differ in its last bit (as ``tvu_from_si`` says)."""
    number = _number(si, "from_si")
    found = Unit(unit)
    if not found.code:
        return (number - found.offset) / found.factor
    result = ctypes.c_double(0.0)
    _lib.tvu_from_si(number, found.code, result)
    return result.value


def si_unit(group: "Union[str, int, UnitLike]") -> Unit:
    """The coherent SI unit of a group, given by name ("Pressure") or code,
    or of a unit's group (``si_unit("psi")`` is Pascal): the group's first
    unit with factor exactly 1 and offset 0 (``tvu_si_unit``). Raises
    UnknownUnitError for a group without one."""
    if isinstance(group, Unit):
        code = group.group_code
    else:
        try:
            code = group_code(group)  # type: ignore[arg-type]
        except UnknownUnitError:
            if isinstance(group, int) and not isinstance(group, bool):
                raise
            code = Unit(group).group_code
    unit = ctypes.c_int(0)
    if _lib.tvu_si_unit(code, unit) != _c.OK:
        raise UnknownUnitError(group, (), "the group %s has no coherent SI unit"
                               % (_cat.name_of(code) or hex(code)))
    return Unit(unit.value)


def convert_strict(value: "Any", from_unit: "UnitLike", to_unit: "UnitLike") -> "Any":
    """:func:`convert`, refusing units of different groups even where their
    dimensions agree (torque and energy, angle and bit rate) and the
    Unitless pass-through (``tvu_convert_strict``): those raise
    IncompatibleUnitsError. Takes the values :func:`convert` takes; the
    results are bit for bit the same."""
    from ._convert import convert

    source, target = Unit(from_unit), Unit(to_unit)
    if not (source.code and target.code):
        raise IncompatibleUnitsError(from_unit, to_unit,
                                     "convert_strict converts catalogue units, and %s is none"
                                     % (from_unit if not source.code else to_unit))
    probe = ctypes.c_double(0.0)
    status = _lib.tvu_convert_strict(1.0, source.code, target.code, probe)
    if status == _c.DIFFERENT_GROUPS:
        raise IncompatibleUnitsError(from_unit, to_unit, "%s (%s) and %s (%s) are of different "
                                     "groups" % (from_unit, source.group or "no group",
                                                 to_unit, target.group or "no group"))
    if type(value) is float or (type(value) is int and not isinstance(value, bool)):
        result = ctypes.c_double(0.0)
        status = _lib.tvu_convert_strict(float(value), source.code, target.code, result)
        if status == _c.OK:
            return result.value
    # Arrays and every refusal: convert gives what tvu_convert gives, which
    # is what the strict call gives once the groups agree.
    return convert(value, source, target)


def unit_text(unit: "UnitLike") -> str:
    """The display text the library shows a unit with (``tvu_unit_text``):
    "ft" for Foot, whatever named it; an expression's own text."""
    found = Unit(unit)
    if found.expression is not None and not found.code:
        return found.expression
    needed = ctypes.c_size_t(0)
    _lib.tvu_unit_text(found.code, None, 0, needed)
    buffer = ctypes.create_string_buffer(needed.value)
    if not needed.value or _lib.tvu_unit_text(found.code, buffer, needed.value,
                                              needed) != _c.OK:
        return ""
    return buffer.value.decode("utf-8")


def aliased_units() -> "List[Unit]":
    """The units that have an alias, a second global name (``tvu_aliased_units``),
    in code order."""
    count = _lib.tvu_aliased_units(None, 0)
    codes = (ctypes.c_int * count)()
    _lib.tvu_aliased_units(codes, count)
    return [Unit(code) for code in codes]
