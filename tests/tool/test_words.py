#!/usr/bin/env python3
"""unitsconv and the word service: the real-world texts of
tests/words/real_world_texts.tsv, a sample of the cross-surface resolution
table (written by the build into tests/words/resolution_table.tsv), and the
faults of one order per text, as a person runs the tool."""

import csv
import json
import os
import re
import unittest
from concurrent.futures import ThreadPoolExecutor

from test_unitsconv import FAILED, SOURCE_DIR, SUCCEEDED, run

TEXTS = os.path.join(SOURCE_DIR, "tests", "words", "real_world_texts.tsv")
HEX_CODE = re.compile(r"0[xX][0-9A-Fa-f]+")
TABLE = os.path.join(os.environ.get("UNITSCONV_BUILD_DIR", ""), "tests", "words",
                     "resolution_table.tsv")


def rows(path):
    with open(path, encoding="utf-8", newline="") as f:
        return [r for r in csv.reader((line for line in f if not line.startswith("#")),
                                      delimiter="\t", quoting=csv.QUOTE_NONE)]


def info(text):
    """(status, JSON or None, standard error) of `unitsconv --json info TEXT`."""
    status, out, err = run("--json", "info", text)
    return status, (json.loads(out) if status == SUCCEEDED else None), err


def numbers(found):
    """The unit a JSON answer names (0 for none), its factor and its exponents."""
    if found["kind"] == "expression":
        e = found["expression"]
        unit = e["unit"]["code"] if isinstance(e["unit"], dict) else 0
        return unit, e["factor"], e["exponents"]
    u = found["unit"]
    return u["code"], u["factor"], u["exponents"]


def out_of(*arguments):
    """What the tool prints on standard output."""
    return run(*arguments)[1]


def in_parallel(function, items):
    with ThreadPoolExecutor(max_workers=8) as pool:
        return list(pool.map(function, items))


class RealWorldTexts(unittest.TestCase):
    """Each text reads as its row says: a unit, an expression, ambiguous or unknown."""

    def test_each_reads_as_its_row_says(self):
        table = rows(TEXTS)
        self.assertGreaterEqual(len(table), 200)
        answers = sorted({r[2] for r in table if r[1] in ("unit", "expression")})
        got = dict(zip([r[0] for r in table], in_parallel(info, [r[0] for r in table])))
        want = dict(zip(answers, in_parallel(info, answers)))
        for text, expect, answer, source in table:
            with self.subTest(text=text, source=source):
                status, found, err = got[text]
                if expect in ("unit", "expression"):
                    self.assertEqual(status, SUCCEEDED, err)
                    self.assertEqual(want[answer][0], SUCCEEDED, answer)
                    unit, factor, exponents = numbers(found)
                    unit_w, factor_w, exponents_w = numbers(want[answer][1])
                    self.assertEqual((factor, exponents), (factor_w, exponents_w))
                    if expect == "unit":
                        self.assertNotEqual(unit, 0)
                elif expect == "ambiguous":
                    self.assertEqual(status, FAILED)
                    self.assertIn("ambiguous", err)
                    for name in answer.split(","):
                        self.assertIn(name, err)
                else:
                    self.assertEqual(status, FAILED)
                    self.assertIn("unknown", err)


class ResolutionTable(unittest.TestCase):
    """The tool names the unit the C interface's table names."""

    def test_every_row_of_the_table(self):
        if not os.path.exists(TABLE):
            self.skipTest("the build writes the table only where it runs its programs")
        table = rows(TABLE)
        self.assertGreater(len(table), 12000)
        # Every row: the tool is one more surface held to the one answer
        # (every STRIDE-th where the build makes each process slow).
        table = table[::max(1, int(os.environ.get("UNITSCONV_TABLE_STRIDE") or 1))]
        for row, (status, found, err) in zip(table, in_parallel(info, [r[0] for r in table])):
            text, resolved, code, candidates, parsed, unit = row[:6]
            lines = "" if row[10] == "-" else row[10].replace(" \\n ", "\n")
            with self.subTest(text=text):
                if found is not None and found["kind"] == "group":
                    continue
                if HEX_CODE.fullmatch(text):
                    # The command line's one difference, asked for by its
                    # 0x: a code (the library reads such text as no unit).
                    self.assertEqual((resolved, parsed), ("failed", "failed"))
                    if status == SUCCEEDED:
                        self.assertEqual(numbers(found)[0], int(text, 16) & 0xFFFFF)
                    continue
                if parsed == "failed":
                    # What the parser refuses, the resolver refuses too.
                    self.assertNotEqual(resolved, "ok", text)
                    self.assertEqual(status, FAILED, text)
                    continue
                self.assertEqual(status, SUCCEEDED, err)
                self.assertEqual(numbers(found)[0], int(unit, 16))
                self.assertEqual(numbers(found)[1], float(row[6]))
                # The notes of its words, as tvu_unit_notes gives them.
                self.assertEqual("\n".join("%s: %s" % (n["atom"], n["note"])
                                           for n in found["notes"]), lines)


class WordFaults(unittest.TestCase):
    """The faults of one answer per text, and the words of data files."""

    def test_one_order(self):
        # Mm2 is the square megametre in conversions and in info alike.
        self.assertEqual(run("1", "Mm2", "m^2"), (SUCCEEDED, "1e+12\n", ""))
        status, found, err = info("Mm2")
        self.assertEqual(numbers(found)[1], 1e12)
        # ca is the centare, never the centiampere.
        self.assertEqual(run("1", "ca", "m^2"), (SUCCEEDED, "1\n", ""))
        self.assertEqual(run("1", "ca", "A")[0], FAILED)
        # A text of digits is a number; only 0x... is a code.
        self.assertEqual(run("1", "1000", "1"), (SUCCEEDED, "1000\n", ""))
        self.assertEqual(run("1", "0x2017", "m"), (SUCCEEDED, "0.3048\n", ""))
        # Unitless passes the value through, whatever the other unit's spelling.
        for spelling in ("degreeF", "DegreeFahrenheit", "\u00b0F", "degF", "\u2109"):
            with self.subTest(spelling=spelling):
                self.assertEqual(run("12", "Unitless", spelling)[:2], (SUCCEEDED, "12\n"))

    def test_words_of_data_files(self):
        self.assertEqual(run("1", "t", "kg"), (SUCCEEDED, "1000\n", ""))
        self.assertEqual(run("2", "tonnes", "kg"), (SUCCEEDED, "2000\n", ""))
        self.assertEqual(run("1", "kJ", "J"), (SUCCEEDED, "1000\n", ""))
        self.assertEqual(run("1", "hPa", "Pa"), (SUCCEEDED, "100\n", ""))
        status, out, err = run("1", "ton", "kg")
        self.assertEqual((status, out), (FAILED, ""))
        self.assertIn("ambiguous: it could be MegaGram, ShortTon, LongTon, TonOfRefrigeration", err)
        status, out, err = run("1", "lb/ft3", "kg/m^3")
        self.assertEqual((status, out), (FAILED, ""))
        self.assertIn("it may be Pound, Pound_Avoirdupois", err)
        self.assertIn("avoirdupois", err)
        status, out, err = run("1", "lbm/ft3", "kg/m^3")
        self.assertEqual((status, out), (SUCCEEDED, "16.018463373960138\n"))  # the exact path
        # A short symbol is never read in another case.
        status, out, err = run("1", "FT", "m")
        self.assertEqual((status, out), (FAILED, ""))
        self.assertIn("did you mean: ft", err)

    def test_a_display_text_read_as_another_unit_is_noted_where_shown(self):
        status, out, err = run("info", "CubicMeter")
        self.assertEqual(status, SUCCEEDED)
        self.assertIn("note on \u33c4: ", out)
        self.assertIn("cubic centimetre", out)
        status, out, err = run("info", "Foot")
        self.assertNotIn("note on", out)
        # --json says the same: the display texts' notes, and the notes of
        # the words of the text as tvu_unit_notes gives them.
        status, found, err = info("CubicMeter")
        [shown] = found["display_text_notes"]
        self.assertEqual((shown["text"], shown["symbol"]["name"]), ("\u33c4", "cc_OneChar"))
        self.assertIn(shown["note"], out_of("info", "CubicMeter"))
        self.assertEqual(found["notes"], [])
        self.assertEqual(info("Foot")[1]["display_text_notes"], [])
        for text in ("lbm", "lbm/ft3", "mmHg"):
            with self.subTest(text=text):
                notes = info(text)[1]["notes"]
                self.assertEqual([n["atom"] for n in notes], [text.split("/")[0]])
                self.assertTrue(notes[0]["note"])

    def test_search_finds_how_a_symbol_is_written(self):
        status, out, err = run("search", "\u00b0F")
        self.assertEqual(status, SUCCEEDED)
        self.assertEqual(len(out.splitlines()), 8)
        self.assertIn("DegreeFahrenheit", out)


if __name__ == "__main__":
    unittest.main()
