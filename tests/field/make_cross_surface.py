#!/usr/bin/env python3
"""Writes cross_surface.json, the table every surface's runner checks: the
same profile JSON and SI values give these texts, and the same typed texts
give these bits, in C++, C, Python and JS. Run it only when a change of the
answers is intended: python3 make_cross_surface.py path/to/libtivolen-units.so"""
import ctypes
import json
import struct
import sys

lib = ctypes.CDLL(sys.argv[1])
lib.tvu_profile_preset.restype = ctypes.c_void_p
lib.tvu_profile_from_json.restype = ctypes.c_void_p
lib.tvu_profile_from_json.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
lib.tvu_profile_to_json.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t, ctypes.c_void_p]
lib.tvu_profile_format_si.argtypes = [ctypes.c_void_p, ctypes.c_double, ctypes.c_int, ctypes.c_char_p,
                                      ctypes.c_size_t, ctypes.c_void_p]
lib.tvu_profile_read_si.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_void_p,
                                    ctypes.c_void_p]
lib.tvu_read_value.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.c_int, ctypes.c_void_p,
                               ctypes.c_void_p, ctypes.c_void_p]


class ReadError(ctypes.Structure):
    _fields_ = [("reason", ctypes.c_int), ("offset", ctypes.c_size_t), ("length", ctypes.c_size_t)]


def bits(x):
    return struct.pack(">d", x).hex()


def to_json(p):
    buf = ctypes.create_string_buffer(1 << 16)
    assert lib.tvu_profile_to_json(p, buf, len(buf), None) == 0
    return buf.value.decode()


CUSTOM = json.dumps({
    "tivolen-units-profile": 1, "name": "site-office",
    "groups": {
        "Length": {"unit": "MilliMeter", "format": "FixedPoint", "precision": 1, "step": 5,
                   "grouping": "period", "decimal": "comma"},
        "Pressure": {"unit": "Kilopascal", "format": "General", "precision": 4, "symbol": False},
        "Temperature": {"unit": "DegreeFahrenheit", "format": "FixedPoint", "precision": 1,
                        "ascii": True, "rounding": "down", "step": 0.5},
        "Angle": {"unit": "Degree_DegreeDegreeMinutePrimeSecondDoublePrime_Surveyor",
                  "format": "FixedPoint", "precision": 0},
        "Area": {"unit": "SquareFoot", "format": "Exponential", "precision": 3,
                 "grouping": "apostrophe"},
        "Volume": {"unit": "Inch_FootPrimeInchDoublePrime_Fraction"}
    }})
# (Volume has no feet-and-inches: the profile above must be refused, so the
# table keeps the refusal and a corrected copy.)
profiles = {}
custom = json.loads(CUSTOM)
del custom["groups"]["Volume"]
custom["groups"]["Length"]["zeroFeet"] = False
profiles["site-office"] = json.dumps(custom, indent=1)
arch = json.loads(CUSTOM)
arch["name"] = "shop-drawings"
arch["groups"] = {"Length": {"unit": "Inch_FootPrimeDashInchDoublePrime_Fraction", "precision": 32,
                             "zeroFeet": False, "zeroInches": False, "ascii": True}}
profiles["shop-drawings"] = json.dumps(arch)
refused = [[CUSTOM, 9, "groups.Volume.unit"]]

GROUPS = {"Length": 0x2000, "Pressure": 0x21000, "Temperature": 0x2A000, "Angle": 0x8000,
          "Area": 0x3000, "Force": 0x17000, "Mass": 0x5000, "Volume": 0x4000}
SI_VALUES = [0.0, 1.6129, -0.0254, 12.3456, 1234567.891, 293.15, 0.7853981633974483, 4788.025898033584,
             1e-9, 2.5e8]

presets = ["si", "metric-engineering", "us-architectural", "us-engineering", "imperial"]
handles = {}
preset_json = {}
for name in presets:
    handles[name] = lib.tvu_profile_preset(name.encode())
    preset_json[name] = to_json(handles[name])
for name, text in profiles.items():
    h = lib.tvu_profile_from_json(text.encode(), None)
    assert h, name
    handles[name] = h

formats = []
for name, h in handles.items():
    for gname, g in GROUPS.items():
        for si in SI_VALUES:
            buf = ctypes.create_string_buffer(512)
            ok = lib.tvu_profile_format_si(h, si, g, buf, 512, None) == 0
            formats.append([name, gname, bits(si), buf.value.decode() if ok else None])

TYPED = {
    "Length": ["5' 3 1/2\"", "1600 mm", "1.600,5", "1.600,5 mm", "1,6 m", "5'-13\"", "12 ft*in", "1e400",
               "3 kg", "0'-6\"", "6\"", "2 1/2\"", "1 234", "1,234 ft", "furlongz", "5 MM"],
    "Pressure": ["12 kN/m^2", "100 psf", "1 bar", "2,5", "1 m"],
    "Temperature": ["70 degF", "20 \u00b0C", "300 K", "-40", "1,5"],
    "Angle": ["N 45\u00b030'00\" E", "S 10\u00b000'00\" W", "45", "0.5 rad", "N 95\u00b0 E"],
    "Area": ["1'234 ft^2", "2 m^2", "12", "1 acre"],
}
reads = []
for name, h in handles.items():
    for gname, texts in TYPED.items():
        for text in texts:
            si = ctypes.c_double()
            e = ReadError()
            ok = lib.tvu_profile_read_si(h, text.encode(), GROUPS[gname], ctypes.byref(si), ctypes.byref(e)) == 0
            reads.append([name, gname, text, bits(si.value) if ok else None, e.reason])

fields = []
FIELD_CASES = [
    (0x21012, 0, "12 kN/m^2"), (0x802016, 0, "1600 mm"), (0x802016, 0, "5' 3 1/2\""),
    (0x2A003, 0, "70 degF"), (0x2A002, 0, "70 degF"), (0x2001, 1, "1,5 m"), (0x2001, 0, "5 ft 3 in"),
    (0x8001, 0, "12\u00b030'"), (0x802016, 0, "5'-13\""), (0x802016, 0, "5.5'-3\""), (0x2001, 0, "3 kg"),
    (0x2001, 0, "3 furlongz"), (0x13001, 0, "10 N*m"), (0x1D001, 0, "10 lbf*ft/s"), (0x2001, 0, "1e400"),
    (0x2001, 0, ""), (0x2003, 0, "12.5"), (0x2003, 0, "12.5 Zm"),
]
for field, options, text in FIELD_CASES:
    v = ctypes.c_double()
    s = ctypes.c_double()
    e = ReadError()
    ok = lib.tvu_read_value(text.encode(), field, options, ctypes.byref(v), ctypes.byref(s), ctypes.byref(e)) == 0
    fields.append([field, options, text, bits(v.value) if ok else None, bits(s.value) if ok else None,
                   e.reason, e.offset, e.length])

table = {
    "about": "Written by make_cross_surface.py from the C library; every surface's runner checks it.",
    "groups": GROUPS,
    "presets": preset_json,
    "profiles": profiles,
    "refused": refused,
    "format": formats,
    "read": reads,
    "field": fields,
}
with open(sys.argv[2] if len(sys.argv) > 2 else "cross_surface.json", "w", encoding="utf-8") as out:
    json.dump(table, out, ensure_ascii=False, indent=0)
    out.write("\n")
