"""The shared library this package was built with, and its C functions.

The library is bundled beside this file and loaded by its absolute path, so
the package never binds to another copy that happens to be on the loader's
search path. ctypes releases the GIL around every call into it.

Every prototype, ``TVU_`` constant and struct layout comes from the C header
(``_declarations``, written from ``tivolen_units.h`` when the package is
built): a function added to the header is bound here without a line written
for it. A function the package must not bind is listed in
``DELIBERATELY_ABSENT`` with the reason.
"""
from __future__ import annotations

import ctypes
import os

from . import _declarations

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Any, Dict, Optional

LIBRARY_FILE = "libtivolen-units.so.1"
PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), LIBRARY_FILE)

#: Functions of the header that the package deliberately leaves unbound, and why.
DELIBERATELY_ABSENT: "Dict[str, str]" = {}

#: The header's TVU_ constants, by their C names.
CONSTANTS: "Dict[str, Any]" = dict(_declarations.CONSTANTS)
OK = CONSTANTS["TVU_OK"]
FAILED = CONSTANTS["TVU_FAILED"]
NOT_INITIALIZED = CONSTANTS["TVU_NOT_INITIALIZED"]
INCOMPATIBLE_UNITS = CONSTANTS["TVU_INCOMPATIBLE_UNITS"]
DIFFERENT_GROUPS = CONSTANTS["TVU_DIFFERENT_GROUPS"]
AMBIGUOUS = CONSTANTS["TVU_AMBIGUOUS"]
OTHER_GROUP = CONSTANTS["TVU_OTHER_GROUP"]
RESOLVE_IGNORE_CASE = CONSTANTS["TVU_RESOLVE_IGNORE_CASE"]
RESOLVE_GROUPS = CONSTANTS["TVU_RESOLVE_GROUPS"]
RESOLVE_EXPRESSIONS = CONSTANTS["TVU_RESOLVE_EXPRESSIONS"]

c_int_p = ctypes.POINTER(ctypes.c_int)
c_double_p = ctypes.POINTER(ctypes.c_double)
c_size_t_p = ctypes.POINTER(ctypes.c_size_t)

# The C types the header uses, as ctypes spells them.
_SCALARS: "Dict[str, Any]" = {
    "char": ctypes.c_char, "signed char": ctypes.c_byte, "unsigned char": ctypes.c_ubyte,
    "short": ctypes.c_short, "unsigned short": ctypes.c_ushort,
    "int": ctypes.c_int, "unsigned": ctypes.c_uint, "unsigned int": ctypes.c_uint,
    "long": ctypes.c_long, "unsigned long": ctypes.c_ulong,
    "long long": ctypes.c_longlong, "unsigned long long": ctypes.c_ulonglong,
    "int8_t": ctypes.c_int8, "uint8_t": ctypes.c_uint8, "int16_t": ctypes.c_int16,
    "uint16_t": ctypes.c_uint16, "int32_t": ctypes.c_int32, "uint32_t": ctypes.c_uint32,
    "int64_t": ctypes.c_int64, "uint64_t": ctypes.c_uint64,
    "size_t": ctypes.c_size_t, "float": ctypes.c_float, "double": ctypes.c_double,
}

#: The header's structs as ctypes Structures, by their C names.
STRUCTS: "Dict[str, type]" = {}


class UnsupportedType(TypeError):
    """A C type of the header that has no ctypes form here."""


def ctype(spelled: str) -> "Any":
    """The ctypes type of a C type as the header reader spells it ("int*",
    "char*", "int[7]", "tvu_unit_expression*"); None for "void"."""
    if spelled == "void":
        return None
    if spelled == "char*":
        return ctypes.c_char_p
    if spelled == "void*":
        return ctypes.c_void_p
    if spelled.endswith("]"):
        element, _, length = spelled[:-1].partition("[")
        inner = ctype(element)
        return inner * int(length) if length else ctypes.POINTER(inner)
    if spelled.endswith("*") and spelled[:-1] in _declarations.OPAQUE:
        return ctypes.c_void_p  # a handle the library gives out and takes back
    if spelled.endswith("*"):
        inner = ctype(spelled[:-1])
        if inner is None:
            raise UnsupportedType(spelled)
        return ctypes.POINTER(inner)
    if spelled in _SCALARS:
        return _SCALARS[spelled]
    if spelled in STRUCTS:
        return STRUCTS[spelled]
    raise UnsupportedType(spelled)


def _fields(struct: str) -> list:
    return [(name, ctype(kind)) for name, kind in _declarations.STRUCTS[struct]]


class UnitExpression(ctypes.Structure):
    """tvu_unit_expression: SI value = value * factor + offset."""
    _fields_ = _fields("tvu_unit_expression")


# The structs the package names have classes of their own (above); any other
# the header declares is made here.
STRUCTS["tvu_unit_expression"] = UnitExpression
for _struct in _declarations.STRUCTS:
    if _struct not in STRUCTS:
        STRUCTS[_struct] = type(_struct, (ctypes.Structure,), {"_fields_": _fields(_struct)})


class _Library(ctypes.CDLL):
    """The library, each function given its prototype from the header on
    first use (binding all of them up front would slow the import)."""

    def __getattr__(self, name: str) -> "Any":
        function = super().__getattr__(name)  # kept as an attribute from now on
        declared = _declarations.FUNCTIONS.get(name)
        if declared is not None and name not in DELIBERATELY_ABSENT:
            result, parameters = declared
            function.restype = ctype(result)
            function.argtypes = [ctype(kind) for _name, kind in parameters]
        return function


def _load() -> _Library:
    if not os.path.isfile(PATH):
        raise ImportError(
            "tivolen_units: the bundled library %s is missing; "
            "install the package with pip so that its build step runs" % PATH)
    return _Library(PATH)


lib = _load()


def unbound() -> "Dict[str, str]":
    """The declared functions that cannot be bound, and why (a test fails on any)."""
    why = {}
    for name in _declarations.FUNCTIONS:
        if name in DELIBERATELY_ABSENT:
            continue
        try:
            getattr(lib, name)
        except AttributeError:
            why[name] = "the loaded library does not export it"
        except UnsupportedType as e:
            why[name] = "the C type %s has no ctypes form in _library.py" % e
    return why
