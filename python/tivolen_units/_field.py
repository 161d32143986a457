"""Value fields and display profiles: what a person types, read in any unit
of a field's quantity, and values shown through a saved display profile --
the library's C calls (``tvu_read_value``, ``tvu_profile_*``), so every
text and bit is what C, C++ and JS give.

    >>> import tivolen_units as tu
    >>> tu.read_value("1600 mm", "Inch_FootPrimeDashInchDoublePrime_Fraction").value
    62.99212598425196
    >>> p = tu.Profile.preset("us-architectural")
    >>> p.format_si(1.6129, "Length")
    '5′-3 1/2″'
"""
from __future__ import annotations

import ctypes
from collections import namedtuple

from . import _library as _c
from ._errors import UnitError
from ._host import group_code
from ._unit import Unit

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import List, Optional, Union

_lib = _c.lib
_C = _c.CONSTANTS
_ReadError = _c.STRUCTS["tvu_read_error"]
_ProfileError = _c.STRUCTS["tvu_profile_error"]

#: The systems of :func:`usual_units`.
SYSTEMS = {"si": _C["TVU_SYSTEM_SI"], "metric": _C["TVU_SYSTEM_METRIC"],
           "us": _C["TVU_SYSTEM_US"], "imperial": _C["TVU_SYSTEM_IMPERIAL"]}
_ROUNDINGS = {"nearest": _C["TVU_ROUND_NEAREST"], "up": _C["TVU_ROUND_UP"],
              "down": _C["TVU_ROUND_DOWN"]}
#: Reason numbers by name, as ReadError.reason_name spells them (the C
#: header's TVU_READ_ constants without the prefix).
READ_REASONS = {name[len("TVU_READ_"):]: value for name, value in _C.items()
                if name.startswith("TVU_READ_") and name != "TVU_READ_DECIMAL_COMMA"}
_REASON_NAMES = {value: name for name, value in READ_REASONS.items()}

#: What a field read: the value in the field's unit, and in SI.
FieldValue = namedtuple("FieldValue", ["value", "si"])


class ReadError(UnitError, ValueError):
    """A typed text a field refused. ``reason`` is the TVU_READ_ number and
    ``reason_name`` its name ("INCHES_OVER_FOOT"); ``offset`` and ``length``
    are the bytes of the UTF-8 text it is about; ``group``, for a unit of
    another quantity, names that quantity (or is None)."""

    def __init__(self, text: str, reason: int, offset: int, length: int,
                 group: "Optional[str]" = None) -> None:
        self.text = text
        self.reason = reason
        self.reason_name = _REASON_NAMES.get(reason, str(reason))
        self.offset = offset
        self.length = length
        self.group = group
        why = _lib.tvu_read_reason(reason).decode("utf-8")
        #: The reason in words ("inches must be under 12"), as tvu_read_reason gives it.
        self.why = why
        if group:
            why += " (%s)" % group
        super().__init__("cannot read %r: %s at byte %d" % (text, why, offset))

    def __reduce__(self):
        return (type(self), (self.text, self.reason, self.offset, self.length, self.group))


class ProfileError(UnitError, ValueError):
    """A profile text refused: ``reason`` (TVU_PROFILE_), ``key`` (as
    "groups.Length.precision") and the byte ``offset`` of the value."""

    def __init__(self, reason: int, key: str, offset: int) -> None:
        self.reason = reason
        self.key = key
        self.offset = offset
        names = {v: n for n, v in _C.items() if n.startswith("TVU_PROFILE_")}
        super().__init__("profile refused: %s at %r (byte %d)"
                         % (names.get(reason, str(reason)), key, offset))

    def __reduce__(self):
        return (type(self), (self.reason, self.key, self.offset))


def _utf8(text: object) -> bytes:
    if not isinstance(text, str):
        raise TypeError("a text is a str, not %s" % type(text).__name__)
    return text.encode("utf-8", "surrogatepass")


def _field_code(field: "Union[str, int, Unit]") -> int:
    unit = field if isinstance(field, Unit) else Unit(field)
    code = unit.symbol or unit.code
    if not code:
        raise ValueError("a field is a catalogue unit or symbol, not the expression %r" % (field,))
    return code


def _other_group(encoded: bytes, error: "ctypes.Structure") -> "Optional[str]":
    if error.reason != _C["TVU_READ_OTHER_QUANTITY"]:
        return None
    span = encoded[error.offset:error.offset + error.length].decode("utf-8", "replace")
    try:
        return Unit(span).group
    except (UnitError, ValueError, TypeError):
        return None


def _raise(text: str, encoded: bytes, error: "ctypes.Structure") -> None:
    raise ReadError(text, error.reason, error.offset, error.length, _other_group(encoded, error))


def read_value(text: str, field: "Union[str, int, Unit]", decimal_comma: bool = False) -> FieldValue:
    """Reads what a person typed into a field: ``field`` is a unit or a
    symbol (whose form the field takes, as feet and inches). A bare number is
    in the field's unit; a number with any unit of the field's quantity is
    converted (``"12 kN/m^2"`` in a psi field). Raises :class:`ReadError`."""
    encoded = _utf8(text)
    code = _field_code(field)
    value, si = ctypes.c_double(), ctypes.c_double()
    error = _ReadError()
    options = _C["TVU_READ_DECIMAL_COMMA"] if decimal_comma else 0
    if b"\0" in encoded:
        raise ReadError(text, _C["TVU_READ_MALFORMED_TEXT"], encoded.index(b"\0"), 1)
    if _lib.tvu_read_value(encoded, code, options, value, si, error) != _c.OK:
        _raise(text, encoded, error)
    return FieldValue(value.value, si.value)


def round_to_step(value: float, step: float, mode: str = "nearest") -> float:
    """``value`` rounded to a multiple of ``step`` ("nearest", "up" or
    "down"), bit for bit MathUtilities::_round."""
    if mode not in _ROUNDINGS:
        raise ValueError("the rounding is one of %s, not %r" % (", ".join(_ROUNDINGS), mode))
    result = ctypes.c_double()
    _lib.tvu_round(float(value), float(step), _ROUNDINGS[mode], result)
    return result.value


def usual_units(group: "Union[str, int]", system: str) -> "List[Unit]":
    """The usual units of a group in a system ("si", "metric", "us",
    "imperial"), in menu order; a feet-and-inches form is a symbol."""
    if system not in SYSTEMS:
        raise ValueError("the system is one of %s, not %r" % (", ".join(SYSTEMS), system))
    code = group_code(group)
    count = _lib.tvu_usual_units(code, SYSTEMS[system], None, 0)
    codes = (ctypes.c_int * max(count, 1))()
    _lib.tvu_usual_units(code, SYSTEMS[system], codes, count)
    return [Unit(codes[i]) for i in range(count)]


def format_value(value: float, symbol: "Union[str, int, Unit]", number_format: int = 5,
                 precision: int = -1, options: int = 0) -> "Optional[str]":
    """tvu_format_value: the value written with display options
    (TVU_FORMAT_ flags); None when the library refuses it."""
    return format_symbol(float(value), _field_code(symbol), number_format, precision, options)


def format_symbol(value: float, code: int, number_format: int, precision: int,
                  options: int = 0) -> "Optional[str]":
    """format_value for a symbol code."""
    needed = ctypes.c_size_t(0)
    _lib.tvu_format_value(float(value), code, number_format, precision, options, None, 0, needed)
    if needed.value == 0:
        return None
    buffer = ctypes.create_string_buffer(needed.value)
    if _lib.tvu_format_value(float(value), code, number_format, precision, options, buffer,
                             needed.value, needed) != _c.OK:
        return None
    return buffer.value.decode("utf-8")


class Profile:
    """A display profile: for each group the unit, number format, precision,
    rounding step and text options values are shown with. Saved and read as
    JSON, the same text in every surface."""

    __slots__ = ("_handle",)
    _handle: "Optional[int]"  # the library's handle (a c_void_p address), None once freed

    def __init__(self, handle: "Optional[int]") -> None:  # c_void_p: an address
        if not handle:
            raise ValueError("no profile")
        # The C profile's address (an opaque pointer), freed with the object.
        self._handle = handle

    def __del__(self) -> None:
        handle = getattr(self, "_handle", None)
        if handle:
            _lib.tvu_profile_free(handle)
            self._handle = None

    @classmethod
    def preset(cls, name: str) -> "Profile":
        """"si", "metric-engineering", "us-architectural", "us-engineering"
        or "imperial"; raises ValueError for another name."""
        handle = _lib.tvu_profile_preset(_utf8(name)) if "\0" not in name else None
        if not handle:
            raise ValueError("no preset profile %r" % (name,))
        return cls(handle)

    @classmethod
    def from_json(cls, text: str) -> "Profile":
        """A profile's JSON; raises :class:`ProfileError` with the key and
        reason of what is wrong."""
        encoded = _utf8(text)
        if b"\0" in encoded:
            raise ProfileError(_C["TVU_PROFILE_NOT_JSON"], "", encoded.index(b"\0"))
        error = _ProfileError()
        handle = _lib.tvu_profile_from_json(encoded, error)
        if not handle:
            raise ProfileError(error.reason, error.key.decode("utf-8", "replace"), error.offset)
        return cls(handle)

    def to_json(self) -> str:
        """The profile's JSON, the same text for the same profile."""
        needed = ctypes.c_size_t(0)
        _lib.tvu_profile_to_json(self._handle, None, 0, needed)
        buffer = ctypes.create_string_buffer(needed.value)
        _lib.tvu_profile_to_json(self._handle, buffer, needed.value, needed)
        return buffer.value.decode("utf-8")

    def format_si(self, si: float, group: "Union[str, int]") -> str:
        """An SI value as the profile shows the group; ValueError when it
        cannot be written (NaN, an infinity)."""
        code = group_code(group)
        needed = ctypes.c_size_t(0)
        _lib.tvu_profile_format_si(self._handle, float(si), code, None, 0, needed)
        buffer = ctypes.create_string_buffer(max(needed.value, 1))
        if needed.value == 0 or _lib.tvu_profile_format_si(
                self._handle, float(si), code, buffer, needed.value, needed) != _c.OK:
            raise ValueError("%r cannot be shown in %s" % (si, group))
        return buffer.value.decode("utf-8")

    def read_si(self, text: str, group: "Union[str, int]") -> float:
        """What a person typed for the group, into SI; raises :class:`ReadError`."""
        encoded = _utf8(text)
        code = group_code(group)
        if b"\0" in encoded:
            raise ReadError(text, _C["TVU_READ_MALFORMED_TEXT"], encoded.index(b"\0"), 1)
        si = ctypes.c_double()
        error = _ReadError()
        if _lib.tvu_profile_read_si(self._handle, encoded, code, si, error) != _c.OK:
            _raise(text, encoded, error)
        return si.value

    def symbol(self, group: "Union[str, int]") -> Unit:
        """The symbol the profile shows the group with."""
        symbol = ctypes.c_int()
        if _lib.tvu_profile_symbol(self._handle, group_code(group), symbol) != _c.OK:
            raise ValueError("no symbol for %r" % (group,))
        return Unit(symbol.value)

    def __repr__(self) -> str:
        return "Profile(%r)" % (self.to_json()[:60],)
