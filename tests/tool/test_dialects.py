"""unitsconv --dialect: units written as UCUM codes or UDUNITS/CF strings, and
the refusals of the expression language (a multiplication after a solidus,
two numbers multiplied, special units) with both readings or their reason.

The environment is the main driver's (test_unitsconv.py). Each ctest test
runs one TestCase class: test_dialects.py ClassName.
"""

import json
import os
import unittest

from test_unitsconv import FAILED, SOURCE_DIR, SUCCEEDED, USAGE, run

CONVERSIONS = os.path.join(SOURCE_DIR, "tests", "expression", "data", "dialect_conversions.tsv")


class Dialects(unittest.TestCase):
    """The same conversions as the default language gives, from each dialect."""

    def test_conversions(self):
        cases = [
            (["--dialect", "ucum", "1", "10*3/uL", "/m3"], "1e+12"),
            (["--dialect", "ucum", "1", "mm[Hg]", "Pa"], "133.322"),
            (["--dialect", "ucum", "98.6", "[degF]", "Cel"], "37"),
            (["--dialect", "ucum", "1", "[mi_i]", "m"], "1609.344"),
            (["--dialect", "ucum", "1", "/min", "Hz"], "0.016666666666666666"),
            (["--dialect", "udunits", "1", "kg m-2 s-1", "kg m-2 day-1"], "86400"),
            (["--dialect", "udunits", "20", "degree_Celsius", "K"], "293.15"),
            (["--dialect", "udunits", "3", "feet", "meters"], "0.9144000000000001"),
            (["--dialect", "default", "1", "kg m-2 s-1", "g/(m2*s)"], "1000"),
            (["1", "deg C", "K"], "274.15"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                self.assertEqual(run(*args), (SUCCEEDED, expected + "\n", ""))

    def test_a_dialect_reads_no_catalogue_name(self):
        status, out, err = run("--dialect", "ucum", "1", "Foot", "m")
        self.assertEqual(status, FAILED)
        self.assertIn("unknown unit 'Foot'", err)

    def test_unknown_dialect_is_a_usage_error(self):
        status, out, err = run("--dialect", "si", "1", "m", "m")
        self.assertEqual(status, USAGE)
        self.assertIn("--dialect takes default, ucum or udunits, not 'si'", err)


class Refusals(unittest.TestCase):
    """Refused with both readings, or with the reason no factor converts."""

    def test_messages(self):
        cases = [
            # The readings as tvu_unit_notes, Python and JavaScript name them.
            (["1", "W/m*K", "W"], "'W/m*K': it may be (W/m)*K or W/(m*K); write the parentheses"),
            (["1", "kg/m2 s", "W"], "it may be (kg/m2) s or kg/(m2 s)"),
            (["1", "10*3", "1"], "'10*3': it may be 10^3 or 30; write the power or the number"),
            (["1", "m*10*3", "m"], "it may be m*10^3 or m*30"),
            (["--dialect", "ucum", "1", "[pH]", "1"], "a unit no factor converts"),
            (["--dialect", "ucum", "1", "[IU]", "1"], "a unit of arbitrary value"),
            (["--dialect", "udunits", "1", "days since 1970-01-01", "s"],
             "a unit no factor converts"),
            (["--dialect", "udunits", "1", "gal", "L"], "ambiguous unit at 'gal'"),
            (["1", "(((((m^64)^64)^64)^64)^64)^4*kg", "kg"], "exponent out of range"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual(status, FAILED, err)
                self.assertEqual(out, "")
                self.assertIn(message, err)



class DialectConversions(unittest.TestCase):
    """The conversions Python's and JavaScript's dialect options are held to:
    --contract gives the C answer, the contract's steps over the factors and
    offsets that --json info reads in the dialect."""

    def test_each_row(self):
        with open(CONVERSIONS, encoding="utf-8") as f:
            rows = [line.rstrip("\n").split("\t") for line in f
                    if line.strip() and not line.startswith("#")]
        self.assertGreaterEqual(len(rows), 8)
        for value, source, target, dialect in rows:
            with self.subTest(source=source, target=target, dialect=dialect):
                read = []
                for text in (source, target):
                    status, out, err = run("--json", "--dialect", dialect, "info", text)
                    self.assertEqual(status, SUCCEEDED, err)
                    found = json.loads(out)
                    e = found["expression"] if found["kind"] == "expression" else found["unit"]
                    read.append((e["factor"], e["offset"]))
                (f1, o1), (f2, o2) = read
                v = float(value)
                status, out, err = run("--contract", "--dialect", dialect, "--", value, source,
                                       target)
                self.assertEqual(status, SUCCEEDED, err)
                self.assertEqual(float(out), (v * f1 + o1 - o2) / f2)
                status, out, err = run("--contract", "--difference", "--dialect", dialect, "--",
                                       value, source, target)
                self.assertEqual(status, SUCCEEDED, err)
                self.assertEqual(float(out), v * f1 / f2)


if __name__ == "__main__":
    unittest.main()
