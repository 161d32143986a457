#!/usr/bin/env python3
"""Reads a CSV file whose header names each column's unit in brackets
("length [ft]", or an expression: "density [lbm/ft3]"), converts every
column to SI, and lists each column's group with the display texts of its
units, through the C interface with ctypes.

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
TVU_RESOLVE_EXPRESSIONS = 4


class UnitExpression(ctypes.Structure):
    """tvu_unit_expression."""
    _fields_ = [("factor", ctypes.c_double), ("offset", ctypes.c_double),
                ("dimension", ctypes.c_int * 7), ("unit", ctypes.c_int)]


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
    lib.tvu_parse_unit.argtypes = [ctypes.c_char_p, ctypes.POINTER(UnitExpression), size_p]
    lib.tvu_group_of_dimension.argtypes = [c_int_p]
    lib.tvu_convert_expression.argtypes = [ctypes.c_double, ctypes.c_char_p, ctypes.c_char_p,
                                           c_double_p]
    return lib


def si_text(dimension):
    """The SI base units of a dimension, "m^-3·kg", which the library reads
    as an expression too."""
    base = ("m", "kg", "s", "A", "K", "mol", "cd")
    parts = [b + ("" if e == 1 else "^%d" % e) for b, e in zip(base, dimension) if e]
    return "\u00b7".join(parts) or "1"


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
        code, written, si_written = ctypes.c_int(0), unit_of(heading), ""
        group, si_unit = ctypes.c_int(0), ctypes.c_int(0)
        # What the word service reads: a unit, or an expression of units.
        if lib.tvu_resolve(written.encode("utf-8"), TVU_RESOLVE_IGNORE_CASE | TVU_RESOLVE_EXPRESSIONS,
                           ctypes.byref(code), None, 0, None) == TVU_OK:
            lib.tvu_group_of_unit(code.value & 0xFFFFF, ctypes.byref(group))
        else:
            read = UnitExpression()
            if lib.tvu_parse_unit(written.encode("utf-8"), ctypes.byref(read), None) != TVU_OK:
                print('csv_columns: no single unit is named in "%s"' % heading, file=sys.stderr)
                return 1
            code.value = 0
            group.value = lib.tvu_group_of_dimension(read.dimension)
            si_written = si_text(list(read.dimension))
        if lib.tvu_si_unit(group.value, ctypes.byref(si_unit)) != TVU_OK:
            si_unit.value = 0
        columns.append((heading, written, code.value, group.value, si_unit.value, si_written))

    for index, (heading, written, unit, group, si_unit, si_written) in enumerate(columns):
        values = []
        for row in rows[1:]:
            si = ctypes.c_double(0.0)
            done = (lib.tvu_to_si(float(row[index]), unit, ctypes.byref(si)) if unit else
                    lib.tvu_convert_expression(float(row[index]), written.encode("utf-8"),
                                               si_written.encode("utf-8"), ctypes.byref(si)))
            if done != TVU_OK:
                si.value = 0.0
            values.append(si.value)
        if unit:
            print("%s: %s (%s), group %s, SI unit %s (%s)" % (
                heading, text(lib.tvu_name, unit & 0xFFFFF, "?"),
                text(lib.tvu_unit_text, unit, "?"), text(lib.tvu_name, group, "?"),
                text(lib.tvu_name, si_unit, "none"), text(lib.tvu_unit_text, si_unit, "-")))
        else:  # an expression no catalogue unit equals
            print("%s: the expression %s, group %s, SI unit %s" % (
                heading, written, text(lib.tvu_name, group, "none"), si_written))
        print("  in SI:" + "".join(" %.17g" % value for value in values))
        count = lib.tvu_units(group, None, 0) if group else 0
        units = (ctypes.c_int * count)()
        lib.tvu_units(group, units, count)
        print("  units of the group:" +
              "".join(" " + text(lib.tvu_unit_text, u, "?") for u in units))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
