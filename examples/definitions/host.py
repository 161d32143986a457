"""The Python host of examples/definitions: the same definitions text, the
same lines, codes and bits as host.c.

    python3 host.py plant.units
"""
import struct
import sys

import tivolen_units as tu


def bits(value):
    return "0x%016X" % struct.unpack("<Q", struct.pack("<d", value))[0]


def main(path):
    with open(path, encoding="utf-8") as f:
        try:
            defs = tu.Definitions(f.read())
        except tu.DefinitionsError as e:
            print("%s:%d:%d: %s" % (path, e.line, e.column, e.reason), file=sys.stderr)
            return 1
    for code in defs.codes:
        print("unit 0x%05X %s %s" % (code, defs.name(code), defs.symbol(code)))
    readings = [(1250.0, "BOPD", "m3/h"), (37.0, "spm", "L/s"), (0.75, "tank", "m3"),
                (16.0, "degRe", "degC")]
    records = []
    for value, unit, to in readings:
        print("convert %s %s %s" % (unit, to, bits(defs.convert(value, unit, to))))
        records.append((defs.parse(unit)[3], value))
    for code, value in records:
        print("record 0x%05X %s si %s %s" % (code, bits(value), bits(defs.to_si(value, code)),
                                             defs.format(value, code)))
    tank_code, tank_value = records[2]
    print("tank in L %s" % bits(defs.convert(tank_value, tank_code, "Liter")))
    print("level dBm W %s" % bits(tu.convert_level(43.0, "dBm", "W")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "plant.units"))
