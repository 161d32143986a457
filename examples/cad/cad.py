#!/usr/bin/env python3
"""A CAD-style host in Python: the model keeps every property in SI, a
property grid shows them through the user's display profile, what the user
types is read back in any unit of the property's quantity, and the profile
is saved with the project and read again. Prints what cad.cpp prints.

    python3 cad.py [PRESET]
"""
import sys

import tivolen_units as tu


def show_grid(profile, model):
    for name, group, si in model:
        print("  %-12s %s" % (name, profile.format_si(si, group)))


def main(argv):
    model = [["Wall height", "Length", 2.7432], ["Span", "Length", 7.3152],
             ["Floor load", "Pressure", 2394.0], ["Set point", "Temperature", 294.261],
             ["Roof pitch", "Angle", 0.3947911196], ["Beam force", "Force", 17792.886]]
    preset = argv[1] if len(argv) > 1 else "us-architectural"
    profile = tu.Profile.preset(preset)
    print("%s:" % preset)
    show_grid(profile, model)

    typed = [(0, "9' 6 1/2\""), (1, "7300 mm"), (2, "2.5 kN/m^2"), (3, "70 degF"),
             (0, "5'-13\""), (2, "3 kg")]
    for index, text in typed:
        prop = model[index]
        try:
            prop[2] = profile.read_si(text, prop[1])
            print("  %s <- \"%s\" = %s in SI" % (prop[0], text, "%.17g" % prop[2]))
        except tu.ReadError as e:
            print("  %s <- \"%s\" refused: %s at byte %d" % (prop[0], text, e.why, e.offset))

    saved = profile.to_json()
    again = tu.Profile.from_json(saved)
    print("profile saved (%d bytes) and read again: %s"
          % (len(saved.encode("utf-8")), "the same" if again.to_json() == saved else "different"))
    show_grid(again, model)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
