"""unitsconv and other systems' unit codes: info shows a unit's codes with
their marks, and `code SYSTEM CODE` names the unit a code stands for.

Each ctest test runs one TestCase class: test_codes.py ClassName.
"""

import json
import sys
import unittest

from test_unitsconv import FAILED, SUCCEEDED, USAGE, run


class Codes(unittest.TestCase):
    def test_info_lists_the_codes_with_their_marks(self):
        out = run("info", "Acre")[1].splitlines()
        # UCUM's [acr_br] is the British acre, which UCUM defines 1.6e-6
        # smaller than the international one; IFC's table rounds.
        self.assertIn("  codes:      UCUM [acr_br] (approximate: factor 4046.850049400269, "
                      "-1.57e-06), Rec 20 ACR, QUDT AC, "
                      "IFC acre (approximate: factor 4046.86, +8.84e-07)", out)
        out = run("info", "Pound")[1]
        # The 500 g pound is the Pfund, never [lb_av] or IFC's pound.
        self.assertIn("  codes:      Rec 20 M86, QUDT PFUND\n", out)
        info = json.loads(run("--json", "info", "degC")[1])
        self.assertEqual(info["codes"]["ucum"],
                         {"system": "ucum", "code": "Cel", "exactness": "exact",
                          "factor": 1, "offset": 273.15, "relative_difference": 0})
        self.assertNotIn("codes:", run("info", "Kilobyte")[1])

    def test_code_names_the_unit(self):
        cases = [
            (["code", "ucum", "[ft_i]"], "Foot (0x2017), exact"),
            (["code", "rec20", "KGM"], "Kilogram (0x5001), exact"),
            (["code", "ifc", "MILLI METRE"], "MilliMeter (0x200E), exact"),
            (["code", "ifc", "yard"],
             "Yard (0x201D), approximate: the ifc factor is 0.914 (-0.000437)"),
            (["code", "qudt", "REV-PER-MIN"],
             "RevolutionPerMinute (0x19007), label-only: the qudt factor is "
             "0.10471975511965978 (+5.28)"),
        ]
        for args, line in cases:
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual((status, out, err), (SUCCEEDED, line + "\n", ""))
        status, out, _ = run("--json", "code", "udunits", "°F")
        self.assertEqual(status, SUCCEEDED)
        answer = json.loads(out)
        self.assertEqual(answer["unit"]["name"], "DegreeFahrenheit")
        self.assertEqual(answer["reference"]["code"], "°F")

    def test_refusals(self):
        status, out, err = run("code", "ucum", "[lb_tr]x")
        self.assertEqual((status, out), (FAILED, ""))
        self.assertIn("no unit has the ucum code '[lb_tr]x'", err)
        status, out, err = run("code", "UCUM", "m")
        self.assertEqual((status, out), (USAGE, ""))
        self.assertIn("no code system 'UCUM': give ucum, rec20, qudt, ifc or udunits", err)
        # User text is quoted, escaped and cut short, never echoed raw.
        status, out, err = run("code", "qudt", "\x1b[31m" + "M" * 100000)
        self.assertEqual((status, out), (FAILED, ""))
        self.assertNotIn("\x1b", err)
        self.assertLess(len(err), 400)
        status, _, _ = run("code", "ucum")
        self.assertEqual(status, USAGE)


if __name__ == "__main__":
    unittest.main(argv=sys.argv)
