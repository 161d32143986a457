"""unitsconv with unit expressions: any unit argument may be an expression
('kN/m^2', 'W/(m2·K)'), info shows what an expression is and which catalogue
units equal it, --difference converts temperature steps, parse errors point
at the offending token, and surprising units are pointed out on standard
error.

The environment is the main driver's (test_unitsconv.py). Each ctest test
runs one TestCase class: test_expressions.py ClassName.
"""

import json
import unittest

# The runner, its launcher and the exit statuses are the main driver's.
from test_unitsconv import FAILED, SUCCEEDED, USAGE, run

POUND_NOTE = ("unitsconv: note: 'Pound' is Pound (0.5 kg): A metric pound of 500 g, not the "
              "avoirdupois pound (Pound_Avoirdupois 'lbav', 0.45359237 kg).\n")


class ExpressionConversions(unittest.TestCase):
    """An expression converts to the same bits as the catalogue unit it equals."""

    def test_expression_and_unit_agree(self):
        # (expression, the catalogue's unit of the same definition, target)
        cases = [
            ("kN/m^2", "KilonewtonPerSquareMeter", "psi"),
            ("kN/m\u00b2", "KilonewtonPerSquareMeter", "psi"),
            ("kN/(m*m)", "KilonewtonPerSquareMeter", "psi"),
            ("W/(m2\u00b7K)", "WattPerSquareMeterKelvin", "BTUPerhsqftDegreeF"),
            ("ft*lbf", "FootPoundForce", "J"),
            ("lbf*ft", "PoundForceFoot_Torque", "NewtonMeter_Torque"),
            ("m/s2", "MeterPerSecondSquared", "ftPers2"),
            ("(m/s)/s", "MeterPerSecondSquared", "ftPers2"),
            ("1000 m", "km", "mi"),
        ]
        for expression, unit, target in cases:
            with self.subTest(expression=expression):
                expected = run("1.7", unit, target)
                self.assertEqual(expected[0], SUCCEEDED, expected)
                self.assertEqual(run("1.7", expression, target), expected)
                self.assertEqual(run("1.7", target, expression)[1], run("1.7", target, unit)[1])

    def test_results(self):
        cases = [
            (["1", "kN/m^2", "psi"], "0.14503773773020923"),
            (["100", "degC", "DegreeFahrenheit"], "212"),  # a single atom keeps its zero
            (["1", "degC/min", "K/s"], "0.016666666666666666"),         # a step in a compound
            (["1", "m^-1", "1/ft"], "0.3048"),
            (["3", "m", "m2/m"], "3"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                self.assertEqual(run(*args), (SUCCEEDED, expected + "\n", ""))

    def test_factor_between_expressions(self):
        self.assertEqual(run("factor", "W/(m2\u00b7K)", "BTUIT/(h\u00b7ft2\u00b7degreeF)"),
                         run("factor", "WattPerSquareMeterKelvin",
                             "BritishThermalUnitPerHourSquareFootFahrenheit"))
        status, out, err = run("--json", "factor", "kN/m^2", "psi")
        self.assertEqual((status, err), (SUCCEEDED, ""))
        document = json.loads(out)
        self.assertEqual(document["from"]["expression"], "kN/m^2")
        self.assertEqual(document["from"]["factor"], 1000)
        self.assertEqual(document["from"]["unit"]["name"], "Kilopascal")
        self.assertEqual(document["to"]["name"], "PoundPerSquareInch")

    def test_difference(self):
        self.assertEqual(run("--difference", "10", "DegF", "K"),
                         (SUCCEEDED, "5.555555555555555\n", ""))
        self.assertEqual(run("-d", "1", "degC", "K"), (SUCCEEDED, "1\n", ""))
        self.assertEqual(run("10", "DegF", "K"), (SUCCEEDED, "260.9277777777778\n", ""))
        self.assertEqual(run("--contract", "10", "DegF", "K"),
                         (SUCCEEDED, "260.92777777777775\n", ""))
        self.assertEqual(run("-d", "18", "DegF/h", "degC/h"), (SUCCEEDED, "10\n", ""))
        self.assertEqual(run("--difference", "DegF", "K", stdin=b"10\n18\n"),
                         (SUCCEEDED, "5.555555555555555\n10\n", ""))
        hint = "Try 'unitsconv --help'.\n"
        self.assertEqual(run("--difference", "factor", "DegF", "K"),
                         (USAGE, "", "unitsconv: --difference applies to conversions only\n" + hint))

    def test_standard_input_reads_each_unit_once(self):
        # The note is said once for the whole stream: the units are read once.
        values = b"".join(b"%d\n" % i for i in range(1, 1001))
        status, out, err = run("Pound*ft", "kg*m", stdin=values)
        self.assertEqual(status, SUCCEEDED)
        self.assertEqual(err, POUND_NOTE)
        lines = out.splitlines()
        self.assertEqual(len(lines), 1000)
        self.assertEqual(lines[0], run("1", "Pound*ft", "kg*m")[1].strip())


class ExpressionInfo(unittest.TestCase):
    """info on an expression: factor, dimension, groups and every equal unit."""

    def test_text(self):
        status, out, err = run("info", "N*m")
        self.assertEqual((status, err), (SUCCEEDED, ""))
        self.assertEqual(out.splitlines(), [
            "N*m",
            "  kind:       expression",
            "  dimension:  L^2\u00b7M\u00b7T^-2",
            "  factor:     1",
            "  offset:     0",
            "  SI value:   value * 1 m^2\u00b7kg\u00b7s^-2",
            "  groups:     Energy (0x13000), Torque (0x2D000), "
            "RotationalPointSpringCoefficient (0x3B000)",
            "  equal units: Joule (0x13001), NewtonMeter (0x13014), NewtonMeter_Torque (0x2D001)",
        ])
        status, out, _ = run("info", "m^5")
        self.assertIn("  equal units: none in the catalogue\n", out)
        self.assertIn("  groups:     none has this dimension\n", out)

    def test_json(self):
        status, out, err = run("--json", "info", "kN/m^2")
        self.assertEqual((status, err), (SUCCEEDED, ""))
        document = json.loads(out)
        self.assertEqual(document["kind"], "expression")
        self.assertEqual(document["expression"]["exponents"], [-1, 1, -2, 0, 0, 0, 0])
        self.assertEqual([g["name"] for g in document["groups"]], ["Pressure"])
        names = [u["name"] for u in document["equal_units"]]
        self.assertIn("Kilopascal", names)
        self.assertIn("KilonewtonPerSquareMeter", names)
        self.assertEqual([u["code"] for u in document["equal_units"]],
                         sorted(u["code"] for u in document["equal_units"]))

    def test_names_and_codes_keep_their_info(self):
        status, out, _ = run("info", "ft")
        self.assertEqual(status, SUCCEEDED)
        self.assertTrue(out.startswith("ft\n  kind:       symbol 2 of the unit Foot\n"))


class ExpressionErrors(unittest.TestCase):
    """Refusals name the reason and point at the token."""

    def test_caret_under_the_token(self):
        cases = [
            ("kN/m^x", "cannot read the unit 'kN/m^x': the exponent must be an integer at 'x'",
             "  kN/m^x\n       ^\n"),
            ("kN/m^2/", "cannot read the unit 'kN/m^2/': operator without an operand at '/'",
             "  kN/m^2/\n        ^\n"),
            ("m^99", "cannot read the unit 'm^99': exponent out of range (at most 64 either "
             "way) at '99'", "  m^99\n    ^^\n"),
            ("((m)", "cannot read the unit '((m)': unbalanced parenthesis at '('", "  ((m)\n  ^\n"),
            ("2m", "cannot read the unit '2m': missing operator (write '*' or a space between "
             "units) at 'm'", "  2m\n   ^\n"),
            ("W/(m\u00b2\u00b7xyz)", "unknown unit 'xyz' in 'W/(m\u00b2\u00b7xyz)'",
             "  W/(m\u00b2\u00b7xyz)\n        ^^^\n"),
            ("kN/fot", "unknown unit 'fot' in 'kN/fot'; did you mean: ft, Foot?",
             "  kN/fot\n     ^^^\n"),
        ]
        for text, message, caret in cases:
            with self.subTest(text=text):
                self.assertEqual(run("1", text, "psi"),
                                 (FAILED, "", "unitsconv: " + message + "\n" + caret))

    def test_one_unknown_word_keeps_the_look_up_message(self):
        self.assertEqual(run("1", "fot", "m"),
                         (FAILED, "", "unitsconv: unknown unit 'fot'; did you mean: ft, Foot?\n"))

    def test_dimensions_differ(self):
        self.assertEqual(run("1", "m*s^-1", "kg"), (
            FAILED, "", "unitsconv: cannot convert 'm*s^-1' [L\u00b7T^-1] into Mass [M]\n"))
        # "m/s" is a display text, a word of its own: it names MeterPerSecond.
        self.assertEqual(run("1", "m/s", "kg"), (
            FAILED, "", "unitsconv: cannot convert Velocity [L\u00b7T^-1] into Mass [M]\n"))
        self.assertEqual(run("factor", "kN/m^2", "N"), (
            FAILED, "", "unitsconv: no linear factor between 'kN/m^2' and Newton: their "
            "dimensions differ ('kN/m^2' [L^-1\u00b7M\u00b7T^-2], Force [L\u00b7M\u00b7T^-2])\n"))

    def test_text_that_would_steer_the_terminal_gets_no_caret(self):
        status, out, err = run("1", "m\x1b[31m", "m")
        self.assertEqual((status, out), (FAILED, ""))
        self.assertNotIn("\x1b", err)
        self.assertEqual(err.count("\n"), 1)


class Notes(unittest.TestCase):
    """Units whose value surprises are pointed out, once, on standard error."""

    def test_notes(self):
        self.assertEqual(run("1", "Pound", "kg"), (SUCCEEDED, "0.5\n", POUND_NOTE))
        self.assertEqual(run("1", "lbav", "kg")[2].startswith(
            "unitsconv: note: 'lbav' is Pound_Avoirdupois"), True)
        self.assertEqual(run("1", "kg", "kg"), (SUCCEEDED, "1\n", ""))
        # By code, the unit is named on purpose: no note.
        self.assertEqual(run("1", "0x5016", "kg"), (SUCCEEDED, "0.5\n", ""))
        # Unitless passes values through, and says so.
        status, out, err = run("2.5", "Unitless", "m")
        self.assertEqual((status, out), (SUCCEEDED, "2.5\n"))
        self.assertTrue(err.startswith("unitsconv: note: 'Unitless' is Unitless (1): "))


if __name__ == "__main__":
    unittest.main()
