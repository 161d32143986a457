#!/usr/bin/env python3
"""Reads a CSV file whose header names each column's unit in brackets
("length [ft]"), converts every column to SI, and lists each column's group
with the display texts of its units, through the C interface with ctypes.

    python3 csv_columns.py FILE.csv [path/to/libtivolen-units.so.1]

The library is found as convert.py finds it (beside an installed copy).
"""
import csv
import ctypes
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import convert  # noqa: E402  (the example beside this one)

TVU_OK = 0
TVU_RESOLVE_IGNORE_CASE = 1


def load(path=None):
    lib = convert.load(path)
    c_int_p = ctypes.POINTER(ctypes.c_int)
    c_double_p = ctypes.POINTER(ctypes.c_double)
    size_p = ctypes.POINTER(ctypes.c_size_t)
    lib.tvu_resolve.argtypes = [ctypes.c_char_p, ctypes.c_int, c_int_p, c_int_p,
                                ctypes.c_size_t, size_p]
    lib.tvu_to_si.argtypes = [ctypes.c_double, ctypes.c_int, c_double_p]
    lib.tvu_si_unit.argtypes = [ctypes.c_int, c_int_p]
    lib.tvu_group_of_unit.argtypes = [ctypes.c_int, c_int_p]
    lib.tvu_unit_text.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_size_t, size_p]
    return lib


def text(copy, code, missing):
    needed = ctypes.c_size_t(0)
    copy(code, None, 0, ctypes.byref(needed))
    if needed.value == 0:
        return missing
    buffer = ctypes.create_string_buffer(needed.value)
    if copy(code, buffer, needed.value, None) != TVU_OK:
        return missing
    return buffer.value.decode("utf-8")


def unit_of(heading):
    start, end = heading.rfind("["), heading.rfind("]")
    return heading[start + 1:end] if 0 <= start < end else ""


def main(argv):
    if len(argv) < 2:
        print("usage: csv_columns.py FILE.csv [LIBRARY]", file=sys.stderr)
        return 2
    lib = load(argv[2] if len(argv) > 2 else None)
    with open(argv[1], newline="") as handle:
        rows = list(csv.reader(handle))
    columns = []
    for heading in rows[0]:
        code = ctypes.c_int(0)
        if lib.tvu_resolve(unit_of(heading).encode("utf-8"), TVU_RESOLVE_IGNORE_CASE,
                           ctypes.byref(code), None, 0, None) != TVU_OK:
            print('csv_columns: no single unit is named in "%s"' % heading, file=sys.stderr)
            return 1
        group, si_unit = ctypes.c_int(0), ctypes.c_int(0)
        lib.tvu_group_of_unit(code.value & 0xFFFFF, ctypes.byref(group))
        if lib.tvu_si_unit(group.value, ctypes.byref(si_unit)) != TVU_OK:
            si_unit.value = 0
        columns.append((heading, code.value, group.value, si_unit.value))

    for index, (heading, unit, group, si_unit) in enumerate(columns):
        values = []
        for row in rows[1:]:
            si = ctypes.c_double(0.0)
            if lib.tvu_to_si(float(row[index]), unit, ctypes.byref(si)) != TVU_OK:
                si.value = 0.0
            values.append(si.value)
        print("%s: %s (%s), group %s, SI unit %s (%s)" % (
            heading, text(lib.tvu_name, unit & 0xFFFFF, "?"), text(lib.tvu_unit_text, unit, "?"),
            text(lib.tvu_name, group, "?"), text(lib.tvu_name, si_unit, "none"),
            text(lib.tvu_unit_text, si_unit, "-")))
        print("  in SI:" + "".join(" %.17g" % value for value in values))
        count = lib.tvu_units(group, None, 0)
        units = (ctypes.c_int * count)()
        lib.tvu_units(group, units, count)
        print("  units of the group:" +
              "".join(" " + text(lib.tvu_unit_text, u, "?") for u in units))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
