"""The shared library this package was built with, and the C functions it uses.

The library is bundled beside this file and loaded by its absolute path, so
the package never binds to another copy that happens to be on the loader's
search path. ctypes releases the GIL around every call into it.
"""
from __future__ import annotations

import ctypes
import os

LIBRARY_FILE = "libtivolen-units.so.1"
PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), LIBRARY_FILE)

OK = 0
FAILED = 1
NOT_INITIALIZED = 3
INCOMPATIBLE_UNITS = 4
AMBIGUOUS = 6
RESOLVE_IGNORE_CASE = 1
RESOLVE_EXPRESSIONS = 4

c_int_p = ctypes.POINTER(ctypes.c_int)
c_double_p = ctypes.POINTER(ctypes.c_double)
c_size_t_p = ctypes.POINTER(ctypes.c_size_t)


def _load() -> ctypes.CDLL:
    if not os.path.isfile(PATH):
        raise ImportError(
            "tivolen_units: the bundled library %s is missing; "
            "install the package with pip so that its build step runs" % PATH)
    return ctypes.CDLL(PATH)


lib = _load()

class UnitExpression(ctypes.Structure):
    """tvu_unit_expression: SI value = value * factor + offset."""
    _fields_ = [("factor", ctypes.c_double), ("offset", ctypes.c_double),
                ("dimension", ctypes.c_int * 7), ("unit", ctypes.c_int)]


_convert_texts = (ctypes.c_int, [ctypes.c_double, ctypes.c_char_p, ctypes.c_char_p, c_double_p])
_convert_text_arrays = (ctypes.c_int, [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_void_p,
                                       ctypes.c_char_p, ctypes.c_size_t])

# name: (result type, argument types)
_PROTOTYPES = {
    "tvu_convert": (ctypes.c_int, [ctypes.c_double, ctypes.c_int, ctypes.c_int, c_double_p]),
    "tvu_convert_array": (ctypes.c_int, [ctypes.c_void_p, ctypes.c_int, ctypes.c_void_p,
                                         ctypes.c_int, ctypes.c_size_t]),
    "tvu_factor": (ctypes.c_double, [ctypes.c_int, ctypes.c_int]),
    "tvu_group_code": (ctypes.c_int, [ctypes.c_char_p, c_int_p]),
    "tvu_unit_code": (ctypes.c_int, [ctypes.c_char_p, c_int_p]),
    "tvu_symbol_code": (ctypes.c_int, [ctypes.c_char_p, c_int_p]),
    "tvu_name": (ctypes.c_int, [ctypes.c_int, ctypes.c_char_p, ctypes.c_size_t, c_size_t_p]),
    "tvu_groups": (ctypes.c_size_t, [c_int_p, ctypes.c_size_t]),
    "tvu_units": (ctypes.c_size_t, [ctypes.c_int, c_int_p, ctypes.c_size_t]),
    "tvu_symbols": (ctypes.c_size_t, [ctypes.c_int, c_int_p, ctypes.c_size_t]),
    "tvu_is_group": (ctypes.c_int, [ctypes.c_int]),
    "tvu_is_unit": (ctypes.c_int, [ctypes.c_int]),
    "tvu_is_symbol": (ctypes.c_int, [ctypes.c_int]),
    "tvu_group_of_unit": (ctypes.c_int, [ctypes.c_int, c_int_p]),
    "tvu_unit_of_symbol": (ctypes.c_int, [ctypes.c_int, c_int_p]),
    "tvu_dimension": (ctypes.c_int, [ctypes.c_int, ctypes.c_int * 7]),
    "tvu_group_of_dimension": (ctypes.c_int, [ctypes.c_int * 7]),
    "tvu_version": (ctypes.c_char_p, []),
    "tvu_symbol_text": (ctypes.c_int, [ctypes.c_int, ctypes.c_int, ctypes.c_char_p,
                                       ctypes.c_size_t, c_size_t_p]),
    "tvu_format": (ctypes.c_int, [ctypes.c_double, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_char_p, ctypes.c_size_t, c_size_t_p]),
    "tvu_parse_value": (ctypes.c_int, [ctypes.c_char_p, ctypes.c_int, c_double_p, c_size_t_p]),
    "tvu_parse_unit": (ctypes.c_int, [ctypes.c_char_p, ctypes.POINTER(UnitExpression),
                                      c_size_t_p]),
    "tvu_unit_factor": (ctypes.c_int, [ctypes.c_int, c_double_p, c_double_p]),
    "tvu_unit_note": (ctypes.c_int, [ctypes.c_int, ctypes.c_char_p, ctypes.c_size_t, c_size_t_p]),
    "tvu_alias": (ctypes.c_int, [ctypes.c_int, ctypes.c_char_p, ctypes.c_size_t, c_size_t_p]),
    "tvu_preferred_symbol": (ctypes.c_int, [ctypes.c_int, c_int_p]),
    "tvu_resolve": (ctypes.c_int, [ctypes.c_char_p, ctypes.c_int, c_int_p, c_int_p,
                                   ctypes.c_size_t, c_size_t_p]),
    "tvu_convert_expression": _convert_texts,
    "tvu_convert_difference": _convert_texts,
    "tvu_convert_expression_array": _convert_text_arrays,
    "tvu_convert_difference_array": _convert_text_arrays,
}

for _name, (_restype, _argtypes) in _PROTOTYPES.items():
    _function = getattr(lib, _name)
    _function.restype = _restype
    _function.argtypes = _argtypes
