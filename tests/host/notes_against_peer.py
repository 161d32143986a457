"""Every unit whose value departs from the usual reference by more than one
part in a million carries a note, and one that does not carry a note stays
within it. The usual reference is GNU units, Debian's `units`, asked for each
unit below by its own name for the same unit; it is a peer run beside the
library, and nothing of it is copied.

    notes_against_peer.py LIBRARY UNITS_PROGRAM
"""
import ctypes
import subprocess
import sys

# Our global name, and GNU units' name for the same unit.
PAIRS = [
    ("Pound_Avoirdupois", "lb"), ("Pound", "lb"), ("Ounce_Troy", "ozt"), ("Grain", "grain"),
    ("Stone", "stone"), ("ShortTon", "shortton"), ("LongTon", "longton"),
    ("Carat_Metric", "carat"), ("Carat", "carat"), ("Pennyweight", "pennyweight"),
    ("Dram_Avoidupois", "dram"), ("Tael", "tael"), ("Tola", "tola"),
    ("Hundredweight_Short", "cwt"), ("Hundredweight_Long", "brhundredweight"),
    ("Mile", "mi"), ("Mile_Nautical_Int", "nmi"), ("Yard", "yd"), ("Chain", "chain"),
    ("Furlong", "furlong"), ("Rod", "rod"), ("Link", "link"), ("Hand", "hand"),
    ("Fathom", "fathom"), ("Cable", "cable"), ("LeagueStatute", "league"), ("Bolt", "bolt"),
    ("Pace", "pace"), ("Rope", "rope"), ("Span_Cloth", "span"), ("Mil", "mil"),
    ("Micron", "micron"), ("Angstrom", "angstrom"), ("LightYear", "ly"), ("Parsec", "pc"),
    ("AstronomicalUnit", "au"), ("Acre", "acre"), ("Hectare", "hectare"),
    ("Gallon_US_fluid", "gallon"), ("Gallon_Imp", "brgallon"), ("Bushel_US_dryLevel", "usbushel"),
    ("Bushel_Imp", "brbushel"), ("Barrel_petroleum", "barrel"), ("FluidOunce_US", "floz"),
    ("FluidOunce_Imp", "brfloz"), ("Cup_US", "cup"), ("Tablespoon_US", "tbsp"),
    ("Teaspoon_US", "tsp"), ("Tablespoon", "tbsp"), ("Teaspoon", "tsp"),
    ("PoundPerSquareInch", "psi"), ("Atmosphere_Standard", "atm"), ("Torr", "torr"),
    ("InchOfMercury", "inHg"), ("MillimeterOfMercury", "mmHg"), ("InchOfWater", "inH2O"),
    ("Bar", "bar"), ("KilogramForce", "kgf"), ("PoundForce", "lbf"), ("Kip", "kip"),
    ("Horsepower_Imperial_Mechanical", "hp"), ("Horsepower_Imperial_Electrical", "electrichorsepower"),
    ("Horsepower_Metric", "metrichorsepower"), ("BritishThermalUnit_INT", "btu"), ("Therm_US", "therm"),
    ("Therm_EC", "ECtherm"), ("KilowattHour", "kWh"), ("Calorie", "cal"),
    ("Calorie_Thermochemical", "thermcalorie"), ("Kilocalorie", "kcal"), ("Erg", "erg"),
    ("Knot", "knot"), ("MilePerHour", "mph"), ("Day", "day"), ("Week", "week"),
    ("Fortnight", "fortnight"), ("SiderealYear", "siderealyear"),
    ("TropicalYear", "tropicalyear"), ("Year_Gregorian", "gregorianyear"),
    ("Year_Julian", "julianyear"), ("Year", "year"), ("Month", "month"), ("Poise", "poise"),
    ("Stokes", "stokes"), ("Footcandle", "footcandle"), ("Footlambert", "footlambert"),
    ("Oersted", "oersted"), ("Abvolt", "abvolt"), ("Statvolt", "statvolt"),
    ("Faraday", "faraday"), ("Electronvolt", "electronvolt"), ("Dalton", "dalton"),
    ("Kilodalton", "kDa"), ("PartPerMillion", "ppm"), ("PartPerBillion", "ppb"),
    ("SquareSpan", "span^2"), ("CubicSpan", "span^3"), ("BritishThermalUnit_Mean", "btu_mean"),
    ("KilocaloriePerHour", "kcal/hr"),
]

BASE = ["m", "kg", "s", "A", "K", "mol", "cd"]


def main(argv):
    lib = ctypes.CDLL(argv[1])
    program = argv[2]
    failures = []
    for ours, theirs in PAIRS:
        code = ctypes.c_int(0)
        if lib.tvu_unit_code(ours.encode(), ctypes.byref(code)) != 0:
            failures.append("%s: no such unit" % ours)
            continue
        factor, offset = ctypes.c_double(), ctypes.c_double()
        lib.tvu_unit_factor(code, ctypes.byref(factor), ctypes.byref(offset))
        exponents = (ctypes.c_int * 7)()
        lib.tvu_dimension(code, exponents)
        si = " ".join("%s^%d" % (b, e) for b, e in zip(BASE, exponents) if e) or "1"
        done = subprocess.run([program, "-t", "-d", "15", theirs, si], capture_output=True,
                              text=True)
        try:
            reference = float(done.stdout.split()[0])
        except (IndexError, ValueError):
            failures.append("%s: units cannot give %s in %s: %s" % (ours, theirs, si,
                                                                    done.stdout.strip()))
            continue
        note = ctypes.create_string_buffer(4096)
        lib.tvu_unit_note(code, note, 4096, None)
        departs = abs(factor.value / reference - 1) > 1e-6
        if departs and not note.value:
            failures.append("%s is %.15g, %s is %.15g, and %s has no note" % (
                ours, factor.value, theirs, reference, ours))
    for failure in failures:
        print(failure)
    print("%d units compared with GNU units, %d problems" % (len(PAIRS), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
