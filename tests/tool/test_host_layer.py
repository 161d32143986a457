"""unitsconv and the host layer: --strict keeps conversions within one group,
and info shows a unit's note and the text it is shown with.

Each ctest test runs one TestCase class: test_host_layer.py ClassName.
"""

import json
import sys
import unittest

from test_unitsconv import FAILED, SUCCEEDED, run


class Strict(unittest.TestCase):
    """--strict refuses what the default lets through, and nothing else."""

    def test_refused_only_with_strict(self):
        cases = [
            (["1", "NewtonMeter_Torque", "J"], "1", "Torque and Joule of Energy"),
            (["1", "rad", "byte"], "0.125", "Angle and Byte of ComputerStorage"),
            (["3", "Unitless", "m"], "3", "Unitless is a unit of Dimensionless"),
            (["3", "ft", "Unitless"], "3", "of Dimensionless"),
        ]
        for args, relaxed, why in cases:
            with self.subTest(args=args):
                status, out, _ = run(*args)
                self.assertEqual((status, out.strip()), (SUCCEEDED, relaxed))
                status, out, err = run("--strict", *args)
                self.assertEqual((status, out), (FAILED, ""))
                self.assertIn("--strict: ", err)
                self.assertIn(why, err)

    def test_within_one_group_unchanged(self):
        for args, result in [(["12", "ft", "m"], "3.6576"),
                             (["-S", "100", "degC", "degF"], "212"),
                             (["1", "kN/m^2", "psi"], "0.14503773773020923"),
                             # An expression is every unit it equals exactly.
                             (["2", "N*m", "NewtonMeter_Torque"], "2"),
                             (["2", "N*m", "J"], "2"),
                             (["2", "NewtonMeter_Torque", "N*m"], "2")]:
            with self.subTest(args=args):
                status, out, err = run("--strict", *args)
                self.assertEqual((status, out.strip(), err), (SUCCEEDED, result, ""))

    def test_standard_input(self):
        status, out, err = run("--strict", "NewtonMeter_Torque", "J", stdin=b"1\n2\n")
        self.assertEqual((status, out), (FAILED, ""))
        self.assertIn("a strict conversion stays within one group", err)
        status, out, _ = run("--strict", "mi", "km", stdin=b"1\n")
        self.assertEqual((status, out), (SUCCEEDED, "1.609344\n"))


class InfoShowsNotes(unittest.TestCase):
    """info: the preferred display text and the note, as text and JSON."""

    def test_text(self):
        out = run("info", "Foot")[1].splitlines()
        self.assertIn("  shown as:   ft (symbol 0x202017 ft)", out)
        self.assertFalse(any(line.startswith("  note:") for line in out))
        out = run("info", "psig")[1].splitlines()
        self.assertIn("  shown as:   psig (symbol 0x221010 psig)", out)
        notes = [line for line in out if line.startswith("  note:       ")]
        self.assertEqual(len(notes), 1)
        self.assertIn("14.7 psia converts to 14.7 psig", notes[0])
        out = run("info", "DegreeFahrenheit")[1].splitlines()
        self.assertIn("  shown as:   °F (symbol 0x22A003 degreeF)", out)

    def test_json(self):
        status, out, _ = run("--json", "info", "Pound")
        self.assertEqual(status, SUCCEEDED)
        info = json.loads(out)
        self.assertEqual(info["display"]["hex"], "0x205016")
        self.assertEqual(info["display_text"], "lb")
        self.assertIn("500 g", info["note"])
        self.assertEqual(json.loads(run("--json", "info", "m")[1])["note"], "")


if __name__ == "__main__":
    unittest.main(argv=sys.argv)
