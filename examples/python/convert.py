#!/usr/bin/env python3
"""Calls tivolen-units through its C interface with ctypes (no extra package).

    python3 convert.py [path/to/libtivolen-units.so.1]

Without an argument the library is found beside an installed copy of this
script (<prefix>/share/doc/tivolen-units/examples/python/ next to
<prefix>/lib), else by the system loader. For the package with units by
name, numpy arrays, pandas and Dask, see the README's Python section
(python/).
"""
import ctypes
import ctypes.util
import glob
import os
import sys

LIBRARY_FILE = "libtivolen-units.so.1"


def find_library():
    """The library of the prefix this script is installed in, if any."""
    folder = os.path.dirname(os.path.abspath(__file__))
    while True:
        parent = os.path.dirname(folder)
        for pattern in ("lib", "lib64", os.path.join("lib", "*")):
            found = sorted(glob.glob(os.path.join(folder, pattern, LIBRARY_FILE)))
            if found:
                return found[0]
        if parent == folder:
            return ctypes.util.find_library("tivolen-units") or LIBRARY_FILE
        folder = parent

TVU_OK = 0


def load(path=None):
    if path is None:
        path = find_library()
    lib = ctypes.CDLL(path)
    c_int_p = ctypes.POINTER(ctypes.c_int)
    lib.tvu_convert.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int,
                                ctypes.POINTER(ctypes.c_double)]
    lib.tvu_convert.restype = ctypes.c_int
    lib.tvu_factor.argtypes = [ctypes.c_int, ctypes.c_int]
    lib.tvu_factor.restype = ctypes.c_double
    for lookup in (lib.tvu_group_code, lib.tvu_unit_code, lib.tvu_symbol_code):
        lookup.argtypes = [ctypes.c_char_p, c_int_p]
        lookup.restype = ctypes.c_int
    lib.tvu_name.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_size_t,
                             ctypes.POINTER(ctypes.c_size_t)]
    lib.tvu_name.restype = ctypes.c_int
    lib.tvu_groups.argtypes = [c_int_p, ctypes.c_size_t]
    lib.tvu_groups.restype = ctypes.c_size_t
    lib.tvu_units.argtypes = [ctypes.c_int, c_int_p, ctypes.c_size_t]
    lib.tvu_units.restype = ctypes.c_size_t
    lib.tvu_version.argtypes = []
    lib.tvu_version.restype = ctypes.c_char_p
    return lib


def unit_code(lib, name):
    code = ctypes.c_int(0)
    if lib.tvu_unit_code(name.encode("utf-8"), ctypes.byref(code)) != TVU_OK:
        raise KeyError(name)
    return code.value


def name_of(lib, code):
    needed = ctypes.c_size_t(0)
    lib.tvu_name(code, None, 0, ctypes.byref(needed))
    if needed.value == 0:
        raise KeyError(hex(code))
    buffer = ctypes.create_string_buffer(needed.value)
    if lib.tvu_name(code, buffer, needed.value, ctypes.byref(needed)) != TVU_OK:
        raise KeyError(hex(code))
    return buffer.value.decode("utf-8")


def convert(lib, value, source, target):
    result = ctypes.c_double(0.0)
    status = lib.tvu_convert(value, source, target, ctypes.byref(result))
    if status != TVU_OK:
        raise ValueError("cannot convert 0x%X to 0x%X (code %d)" % (source, target, status))
    return result.value


def main(argv):
    lib = load(argv[1] if len(argv) > 1 else None)
    print("tivolen-units", lib.tvu_version().decode("ascii"))

    foot, meter = unit_code(lib, "Foot"), unit_code(lib, "Meter")
    print("12 %s = %r %s" % (name_of(lib, foot), convert(lib, 12.0, foot, meter),
                             name_of(lib, meter)))
    print("1 Inch = %r Meter" % lib.tvu_factor(unit_code(lib, "Inch"), meter))

    count = lib.tvu_groups(None, 0)
    groups = (ctypes.c_int * count)()
    lib.tvu_groups(groups, count)
    units = sum(lib.tvu_units(g, None, 0) for g in groups)
    print("%d groups, %d unit types; the first group is %s" % (count, units,
                                                               name_of(lib, groups[0])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
