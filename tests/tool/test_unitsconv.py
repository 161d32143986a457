"""unitsconv run as a person or a script runs it: arguments in, standard
output, standard error and the exit status out.

The environment names the tool (UNITSCONV); the install check also needs the
build tree (UNITSCONV_BUILD_DIR) and a scratch folder (UNITSCONV_SCRATCH).
A launcher (UNITSCONV_LAUNCHER) runs a tool that cannot run by itself here,
such as the Windows build under Wine.
Each ctest test runs one TestCase class: test_unitsconv.py ClassName.
"""

import json
import os
import random
import select
import shlex
import shutil
import subprocess
import sys
import unittest
from fractions import Fraction

TOOL = os.environ.get("UNITSCONV", "unitsconv")
LAUNCHER = shlex.split(os.environ.get("UNITSCONV_LAUNCHER", ""))
# A Windows command line is UTF-16: it cannot carry bytes that are no UTF-8.
WINDOWS = TOOL.lower().endswith(".exe")


def command(*args, tool=TOOL):
    """The command line that runs the tool with these arguments."""
    return [*LAUNCHER, tool, *args]

SUCCEEDED, FAILED, USAGE = 0, 1, 2

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
with open(os.path.join(SOURCE_DIR, "VERSION"), encoding="utf-8") as _version:
    VERSION = _version.readline().strip()
# The catalogue's counts and edge codes (tests/facts writes them).
with open(os.path.join(SOURCE_DIR, "tests", "support", "catalogue-facts.json"),
          encoding="utf-8") as _facts:
    FACTS = json.load(_facts)


def run(*args, stdin=b"", env=None):
    """The tool's exit status, standard output and standard error (as text)."""
    done = subprocess.run(
        command(*args), input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
        env=env, timeout=120)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


class Convert(unittest.TestCase):
    """One value on the command line: the exact doubles the catalogue gives."""

    def test_exact_results(self):
        # (arguments, the exact path's result, which unitsconv prints, and
        # the contract path's bits, which --contract prints)
        cases = [
            (["12", "ft", "m"], "3.6576", "3.6576000000000004"),
            (["12", "Foot", "Meter"], "3.6576", "3.6576000000000004"),
            (["12", "0x2017", "0x2001"], "3.6576", "3.6576000000000004"),
            # A text of decimal digits is a number, as in every expression.
            (["1", "1000", "1"], "1000", "1000"),
            (["1", "0x202017", "m"], "0.3048", "0.3048"),            # a symbol code
            (["1", "m", "ft"], "3.2808398950131235", "3.280839895013123"),
            (["1", "Inch", "m"], "0.0254", "0.025400000000000002"),  # Foot / 12
            (["100", "degC", "degF"], "212", "211.99999999999997"),
            (["212", "DegreeFahrenheit", "DegreeCelsius"], "100", "100"),
            (["32", "degF", "degC"], "0", "0"),
            (["0", "degC", "K"], "273.15", "273.15"),
            (["-40", "degC", "degF"], "-40", "-40.00000000000001"),  # a negative value is no option
            (["1", "Kilohertz", "Baud"], "1000", "1000"),   # different groups, one dimension
            (["1", "Quart", "Quart_US_fluid"], "1", "1"),  # an alias is its unit
            (["5.5", "mm", "cm"], "0.55", "0.5499999999999999"),
            (["1", "L", "mL"], "1000", "1000.0000000000001"),
            (["1", "acre", "ft^2"], "43560", "43560.00000000001"),
            # A subnormal result is the library's own double, shown as it is;
            # zero from an offset is an answer, not an underflow.
            (["1e-290", "m", "Ym"], "1e-314", "1e-314"),
            (["1e-310", "m", "m"], "1e-310", "1e-310"),
            # The exact path converts the decimal typed, not its double.
            (["-273.15", "degC", "K"], "0", "0"),
            (["2", "Quart", "Pint"], "4", "4"),
            # 2.5 Unitless m (passed through, with its note): test_expressions.py
            (["+5", "ft", "ft"], "5", "5"),
            (["1e3", "mm", "m"], "1", "1"),
            (["  7  ", "ft", "m"], "2.1336", "2.1336"),
        ]
        for args, exact, contract in cases:
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual((status, out, err), (SUCCEEDED, exact + "\n", ""))
                status, out, err = run("--contract", *args)
                self.assertEqual((status, out, err), (SUCCEEDED, contract + "\n", ""))

    def test_factors_that_underflow_or_overflow_are_refused(self):
        # An expression pair whose factor is beyond a double only scales: a
        # zero result underflowed, and the factor command says which way.
        for path in ([], ["--contract"]):
            status, out, err = run(*path, "1", "1e-300*m", "1e300*m")
            self.assertEqual((status, out), (FAILED, ""))
            self.assertIn("underflows to 0", err)
        cases = [
            (["factor", "1e-300 m", "1e300 m"], "the factor is too close to zero"),
            (["factor", "1e300 m", "1e-300 m"], "the factor is out of the range of a double"),
            (["--json", "factor", "1e300 m", "1e-300 m"], "out of the range of a double"),
            (["factor", "degC", "degF"], "their zero points differ"),
        ]
        for args, words in cases:
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual((status, out), (FAILED, ""))
                self.assertIn(words, err)

    def test_a_character_beyond_the_basic_plane_is_itself(self):
        # U+1006D is no unit: never the "m" its low 16 bits spell (a Windows
        # wchar_t takes it as a surrogate pair).
        status, out, err = run("1", "\U0001006D", "ft")
        self.assertEqual((status, out), (FAILED, ""))
        self.assertIn("unknown unit", err)

    def test_a_form_of_its_own_names_its_limit(self):
        status, out, err = run("--as", "Inch_FootPrimeDashInchDoublePrime_Fraction", "-p", "16",
                               "1e300", "m", "in")
        self.assertEqual((status, out), (FAILED, ""))
        self.assertIn("below 2^53", err)
        self.assertNotIn("--precision", err)
        # A precision the form cannot take is still named as such.
        status, out, err = run("--as", "Inch_FootPrimeDashInchDoublePrime_Fraction", "-p", "3",
                               "1", "m", "in")
        self.assertEqual(status, FAILED)
        self.assertIn("--precision 3", err)

    def test_show_and_precision(self):
        self.assertEqual(run("--show", "12", "ft", "m")[1], "12 ft = 3.6576 m\n")
        self.assertEqual(run("--show", "--contract", "12", "ft", "m")[1],
                         "12 ft = 3.6576000000000004 m\n")
        self.assertEqual(run("-s", "100", "degC", "degF")[1],
                         "100 degC = 212 degF\n")
        self.assertEqual(run("--precision", "3", "12", "ft", "m")[1], "3.66\n")
        self.assertEqual(run("--precision=17", "12", "ft", "m")[1], "3.6576\n")
        self.assertEqual(run("--contract", "--precision=17", "12", "ft", "m")[1],
                         "3.6576000000000004\n")
        self.assertEqual(run("-p", "1", "12", "ft", "m")[1], "4\n")
        self.assertEqual(run("-p", "2", "1e30", "m", "mm")[1], "1e+33\n")

    def test_options_may_follow_operands(self):
        self.assertEqual(run("12", "ft", "m", "--show")[1], "12 ft = 3.6576 m\n")
        self.assertEqual(run("--", "-3", "ft", "m")[1], "-0.9144\n")

    def test_case_is_ignored_only_when_nothing_matches_exactly(self):
        # "FOOT" names nothing exactly; ignoring case only Foot (and its own
        # symbol) match, so it is taken, silently unless asked.
        self.assertEqual(run("1", "FOOT", "m"), (SUCCEEDED, "0.3048\n", ""))
        status, out, err = run("--verbose", "1", "FOOT", "m")
        self.assertEqual((status, out), (SUCCEEDED, "0.3048\n"))
        self.assertIn("'FOOT' as Foot (0x2017)", err)
        # "mm" and "Mm" both match exactly, so case decides.
        self.assertEqual(run("1", "mm", "m")[1], "0.001\n")
        self.assertEqual(run("1", "Mm", "m")[1], "1e+06\n")  # to_chars: the shorter form
        status, out, err = run("-v", "1", "mm", "m")
        self.assertEqual(err, "")


class Input(unittest.TestCase):
    """Values from standard input, one a line, streamed."""

    def test_bad_lines_among_good_ones(self):
        # Each line gives one line of output, an empty one when it fails.
        lines = b"1\n2.5\nabc\n\n  7  \r\n-3e2\ninf\nNaN\n1e999\n12 ft\n4"
        status, out, err = run("ft", "m", stdin=lines)
        self.assertEqual(status, FAILED)
        self.assertEqual(out.split("\n"),
                         ["0.3048", "0.762", "", "", "2.1336", "-91.44", "", "", "", "", "1.2192",
                          ""])
        self.assertEqual(err.splitlines(), [
            "unitsconv: line 3: not a number: 'abc'",
            "unitsconv: line 4: empty, not a number",
            "unitsconv: line 7: not a finite number: 'inf'",
            "unitsconv: line 8: not a finite number: 'NaN'",
            "unitsconv: line 9: out of the range of a double: '1e999'",
            "unitsconv: line 10: not a number: '12 ft'",
        ])

    def test_all_good_lines_succeed(self):
        self.assertEqual(run("in", "cm", stdin=b"1\n2\n"), (SUCCEEDED, "2.54\n5.08\n", ""))
        self.assertEqual(run("in", "cm", stdin=b""), (SUCCEEDED, "", ""))
        self.assertEqual(run("--show", "-p", "4", "in", "cm", stdin=b"1\n 2\n"),
                         (SUCCEEDED, "1 in = 2.54 cm\n2 in = 5.08 cm\n", ""))

    def test_result_out_of_range(self):
        status, out, err = run("LightYear", "m", stdin=b"1\n1e308\n2\n")
        self.assertEqual(status, FAILED)
        self.assertEqual(out.splitlines(), ["9460730472580800", "", "18921460945161600"])
        self.assertIn("line 2: the result is out of the range of a double: '1e308'", err)

    def test_result_lost_to_zero(self):
        # A non-zero value that underflows to zero is refused like an
        # overflow; a zero that is the answer (an offset) is not.
        status, out, err = run("ym", "Ym", stdin=b"1\n1e-300\n0\n-0\n")
        self.assertEqual(status, FAILED)
        self.assertEqual(out.split("\n"), ["1e-48", "", "0", "-0", ""])
        self.assertEqual(err, "unitsconv: line 2: the result is too close to zero for a double "
                              "(it underflows to 0): '1e-300'\n")
        self.assertEqual(run("degC", "K", stdin=b"-273.15\n"), (SUCCEEDED, "0\n", ""))

    def test_messages_and_results_in_input_order(self):
        # With 2>&1 a reader sees each message where its line stands.
        done = subprocess.run(command("ft", "m"), input=b"1\nx\n\n3\n1e999\n4\n",
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
        self.assertEqual(done.returncode, FAILED)
        self.assertEqual(done.stdout.decode().split("\n"), [
            "0.3048",
            "unitsconv: line 2: not a number: 'x'", "",
            "unitsconv: line 3: empty, not a number", "",
            "0.9144",
            "unitsconv: line 5: out of the range of a double: '1e999'", "",
            "1.2192", ""])

    def test_output_lines_up_with_input(self):
        # paste-style pipelines: line i of the output answers line i of the input.
        rng = random.Random(18)
        lines = [rng.choice(["1", "x", "", "1e999", "  2.5 ", "1e-300", "-0", "7e3"])
                 for _ in range(5000)]
        status, out, err = run("mm", "km", stdin="\n".join(lines).encode())
        self.assertEqual(status, FAILED)
        results = out.split("\n")
        self.assertEqual(results[-1], "")
        self.assertEqual(len(results) - 1, len(lines))
        for line, result in zip(lines, results):
            self.assertEqual(result == "", line.strip() in ("x", "", "1e999"), (line, result))

    def test_many_lines_across_buffer_boundaries(self):
        # Several megabytes, so lines straddle every read; each result must be
        # the double the library gives: on the exact path the double nearest
        # the decimal typed times 0.3048, on the contract path value * 0.3048.
        rng = random.Random(6)
        values = [rng.uniform(-1e6, 1e6) for _ in range(200000)]
        # The smallest values stay subnormal (5e-324 would underflow to 0, refused).
        values += [rng.choice([1e-300, 2e-323, 1.7976931348623157e308 / 4]) for _ in range(100)]
        text = "".join(repr(v) + "\n" for v in values).encode()
        self.assertGreater(len(text), 3 << 20)
        status, out, err = run("ft", "m", stdin=text)
        self.assertEqual((status, err), (SUCCEEDED, ""))
        results = out.splitlines()
        self.assertEqual(len(results), len(values))
        foot = Fraction("0.3048")
        for value, result in zip(values, results):
            exact = float(Fraction(repr(value)) * foot)
            if float(result) != exact:
                self.fail(f"{value!r} ft gave {result}, not {exact!r}")
        status, out, err = run("--contract", "ft", "m", stdin=text)
        self.assertEqual((status, err), (SUCCEEDED, ""))
        for value, result in zip(values, out.splitlines()):
            if float(result) != value * 0.3048:
                self.fail(f"{value!r} ft gave {result}, not {value * 0.3048!r}")

    def test_overlong_line_is_one_error(self):
        text = b"1\n" + b"9" * (3 << 20) + b"\n2\n" + b"x" * (2 << 20)
        status, out, err = run("ft", "m", stdin=text)
        self.assertEqual(status, FAILED)
        self.assertEqual(out, "0.3048\n\n0.6096\n\n")
        too_long = "too long to be a number (1 MiB or more besides its blanks)"
        self.assertEqual(err.splitlines(), [f"unitsconv: line 2: {too_long}",
                                            f"unitsconv: line 4: {too_long}"])
        # The limit is on the text, not on the line: any number of blanks may
        # stand around a number, and a line just under the limit is read.
        blanks = b" \t" * (3 << 19)
        zeros = (1 << 20) - 20
        long_one = b"1" + b"0" * zeros + b"e-" + str(zeros).encode()
        self.assertLess(len(long_one), 1 << 20)
        text = blanks + b"5" + blanks + b"\n" + long_one + b"\n" + blanks + b"\n"
        status, out, err = run("ft", "ft", stdin=text)
        self.assertEqual(out, "5\n1\n\n")
        self.assertEqual(err, "unitsconv: line 3: empty, not a number\n")

    def test_each_result_leaves_before_more_input(self):
        # A person typing values sees each answer without closing the input.
        process = subprocess.Popen(command("ft", "m"), stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            for value, expected in [(b"1\n", b"0.3048\n"), (b"12\n", b"3.6576\n")]:
                process.stdin.write(value)
                process.stdin.flush()
                ready, _, _ = select.select([process.stdout], [], [], 30)
                self.assertTrue(ready, "no answer before the input ended")
                self.assertEqual(process.stdout.readline(), expected)
        finally:
            process.stdin.close()
            process.wait(timeout=30)
        self.assertEqual(process.returncode, SUCCEEDED)
        process.stdout.close()
        process.stderr.close()


class Errors(unittest.TestCase):
    """Every message a person may need to act on, and its exit status."""

    def test_failures(self):
        cases = [
            (["12", "fot", "m"], "unitsconv: unknown unit 'fot'; did you mean: ft, Foot?"),
            (["1", "psii", "Pa"], "unitsconv: unknown unit 'psii'; did you mean: psi, psia, psig?"),
            (["1", "m", "s"], "unitsconv: cannot convert Length [L] into Time [T]"),
            (["1", "N", "Pa"], "unitsconv: cannot convert Force [L\u00b7M\u00b7T^-2] into "
                               "Pressure [L^-1\u00b7M\u00b7T^-2]"),
            (["1", "m", "s", "-p", "3"], "unitsconv: cannot convert Length [L] into Time [T]"),
            (["inf", "ft", "m"], "unitsconv: not a finite number: 'inf'"),
            (["-inf", "ft", "m"], "unitsconv: not a finite number: '-inf'"),
            (["nan", "ft", "m"], "unitsconv: not a finite number: 'nan'"),
            (["abc", "ft", "m"], "unitsconv: not a number: 'abc'"),
            (["1,5", "ft", "m"], "unitsconv: not a number: '1,5'"),
            (["", "ft", "m"], "unitsconv: empty, not a number: ''"),
            (["1e400", "ft", "m"], "unitsconv: out of the range of a double: '1e400'"),
            (["1e308", "LightYear", "m"], "unitsconv: the result of converting '1e308' "
                                          "LightYear into Meter is out of the range of a double"),
            (["1e-300", "ym", "Ym"], "unitsconv: the result of converting '1e-300' YoctoMeter "
                                     "into YottaMeter is too close to zero for a double "
                                     "(it underflows to 0)"),
            (["5e-324", "ft", "m"], "unitsconv: the result of converting '5e-324' Foot into "
                                    "Meter is too close to zero for a double (it underflows to 0)"),
            (["1", "Length", "m"], "unitsconv: 'Length' is a group, not a unit "
                                   "(its units: unitsconv units Length)"),
            (["1", "0x2000", "m"], "unitsconv: 0x2000 is a group, not a unit "
                                   "(its units: unitsconv units Length)"),
            (["1", "0x123", "0x123"], "unitsconv: no group, unit or symbol has the code 0x123"),
            (["1", "0x402017", "m"], "unitsconv: no group, unit or symbol has the code 0x402017"),
            (["1", "0x10002017", "m"],
             "unitsconv: no group, unit or symbol has the code 0x10002017"),
            (["1", "0x99999999999", "m"],
             "unitsconv: no group, unit or symbol has the code '0x99999999999'"),
            (["1", "MM", "m"], "unitsconv: unit 'MM' is ambiguous: it could be MegaMeter, "
                               "MilliMeter (`MM` is mm or Mm written in capitals, and before a "
                               "unit in trade data a thousand thousand (MMBtu): write mm, Mm or "
                               "the whole trade word.)"),
            # Bytes that are no UTF-8 (Python passes them through as surrogates).
            (["1", "\udcff\udcfe", "m"],
             "unitsconv: cannot read the unit '\\xff\\xfe': malformed UTF-8 at byte 0"),
            (["1", "ft", "m\udcc0"],
             "unitsconv: cannot read the unit 'm\\xc0': malformed UTF-8 at byte 1"),
            (["1", "zzzzzzzzzz", "m"],
             "unitsconv: unknown unit 'zzzzzzzzzz' (unitsconv search TEXT finds names)"),
            (["factor", "degC", "degF"], "unitsconv: no linear factor between DegreeCelsius "
                                         "and DegreeFahrenheit: their zero points differ"),
            (["factor", "K", "degC"], "unitsconv: no linear factor between DegreeKelvin "
                                      "and DegreeCelsius: their zero points differ"),
            (["factor", "m", "s"], "unitsconv: no linear factor between Meter and Second: "
                                   "their dimensions differ (Length [L], Time [T])"),
            (["factor", "fot", "m"], "unitsconv: unknown unit 'fot'; did you mean: ft, Foot?"),
            (["units", "Lenght"], "unitsconv: unknown group 'Lenght'; did you mean: Length?"),
            (["units", "Foot"], "unitsconv: 'Foot' is a unit of the group Length, not a group"),
            (["info", "zzzzzzzzzz"],
             "unitsconv: unknown unit or group 'zzzzzzzzzz' (unitsconv search TEXT finds names)"),
            (["search", "zzzzzzzzzz"], "unitsconv: no unit name or symbol contains 'zzzzzzzzzz'"),
        ]
        for args, message in cases:
            if WINDOWS and "malformed UTF-8" in message:
                continue
            with self.subTest(args=args):
                self.assertEqual(run(*args), (FAILED, "", message + "\n"))

    def test_usage_errors(self):
        hint = "Try 'unitsconv --help'.\n"
        cases = [
            ([], "nothing to do: give a value and two units, or a command"),
            (["--bogus"], "unknown option '--bogus'"),
            (["-x", "1", "ft", "m"], "unknown option '-x'"),
            (["-p"], "--precision needs a number of significant digits, 1 to 17"),
            (["-p", "0", "1", "ft", "m"], "--precision takes 1 to 17 significant digits, not '0'"),
            (["-p", "18", "1", "ft", "m"], "--precision takes 1 to 17 significant digits, not '18'"),
            (["--precision=x", "1", "ft", "m"],
             "--precision takes 1 to 17 significant digits, not 'x'"),
            (["ft"], "a conversion needs a value and two units, or two units and values on "
                     "standard input"),
            (["12", "ft"], "'12 ft' names one unit: a conversion takes VALUE FROM TO, or FROM TO "
                           "with values on standard input"),
            (["1", "ft", "m", "s"], "too many operands: a conversion takes VALUE FROM TO"),
            (["factor", "ft"], "factor takes two units"),
            (["groups", "x"], "groups takes no operands"),
            (["units"], "units takes one group"),
            (["info"], "info takes one name, code or expression"),
            (["search", "a", "b"], "search takes one text"),
            (["search", ""], "search needs a text to look for"),
            (["--json", "1", "ft", "m"], "--json applies to factor, groups, units, info, search, code and level"),
            (["--show", "groups"], "--show applies to conversions only"),
            (["-p", "3", "units", "Length"], "--precision applies to conversions and factor only"),
            (["--format", "FixedPoint", "--json", "factor", "in", "ft"],
             "--format applies to text output, not --json"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                self.assertEqual(run(*args), (USAGE, "", "unitsconv: " + message + "\n" + hint))

    def test_user_text_cannot_steer_the_terminal(self):
        status, out, err = run("1", "\x1b[2Jft", "m")
        self.assertEqual(status, FAILED)
        self.assertNotIn("\x1b", err)
        self.assertIn("'\\x1b[2Jft'", err)
        status, out, err = run("ft", "m", stdin=b"\x1b]0;title\x07\n")
        self.assertEqual(status, FAILED)
        self.assertEqual(err, "unitsconv: line 1: not a number: '\\x1b]0;title\\x07'\n")
        # What would show as nothing, as a blank or as a change of direction
        # is named; printable text outside ASCII stays as it is.
        # Whether read as a name or as an expression, the message names
        # each by its code point and never prints it.
        for text, shown in [("f\u00a0t", "\\u{a0}"), ("ab\u202ecd", "\\u{202e}"),
                            ("m*\u202es", "\\u{202e}"), ("\u200bm", "\\u{200b}"),
                            ("x\u0085y", "\\u{85}"), ("\ufeffm", "\\u{feff}"),
                            ("\U000e0001ft", "\\u{e0001}"), ("m\u3000", "\\u{3000}"),
                            ("m/\u2066s", "\\u{2066}")]:
            with self.subTest(text=text):
                status, out, err = run("1", text, "m")
                self.assertEqual(status, FAILED)
                self.assertIn(shown, err)
                unseen = [c for c in text if ord(c) > 0x7f]
                self.assertFalse(any(c in err for c in unseen), err)
        # Printable text outside ASCII stays as it is.
        self.assertIn("'caf\u00e9'", run("1", "caf\u00e9", "m")[2])
        status, out, err = run("ft", "m", stdin="1\u00a0\n".encode())
        self.assertEqual(err, "unitsconv: line 1: not a number: '1\\u{a0}'\n")
        # Long text is cut, not repeated in full.
        status, out, err = run("1", "q" * 10000, "m")
        self.assertLess(len(err), 200)

    def test_a_failed_write_is_a_failure(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full")
        for args in (["groups"], ["--help"], ["--version"], ["12", "ft", "m"]):
            with self.subTest(args=args), open("/dev/full", "wb") as full:
                done = subprocess.run(command(*args), stdout=full, stderr=subprocess.PIPE)
                self.assertEqual(done.returncode, FAILED)
                self.assertRegex(done.stderr, rb"^unitsconv: cannot write standard output: [^\n]+\n$")
        # Converting endless input, it stops once nothing can be written.
        if shutil.which("yes") is None:
            return
        source = subprocess.Popen(["yes", "1"], stdout=subprocess.PIPE)
        try:
            with open("/dev/full", "wb") as full:
                done = subprocess.run(command("ft", "m"), stdin=source.stdout, stdout=full,
                                      stderr=subprocess.PIPE, timeout=60)
        finally:
            source.kill()
            source.wait()
            source.stdout.close()
        self.assertEqual(done.returncode, FAILED)
        self.assertIn(b"cannot write standard output", done.stderr)


class LookAround(unittest.TestCase):
    """groups, units, info, search and factor as text."""

    def test_factor(self):
        for args, expected in [(["ft", "m"], "0.3048"), (["in", "ft"], "0.08333333333333334"),
                               (["K", "Rankine"], "1.7999999999999998"),
                               (["degC", "degC"], "1"), (["-p", "3", "in", "ft"], "0.0833")]:
            with self.subTest(args=args):
                self.assertEqual(run("factor", *args), (SUCCEEDED, expected + "\n", ""))

    def test_groups(self):
        status, out, err = run("groups")
        self.assertEqual((status, err), (SUCCEEDED, ""))
        lines = out.splitlines()
        self.assertEqual(len(lines), 1 + FACTS["groups"])
        self.assertEqual(lines[0].split(), ["code", "name", "units", "dimension"])
        rows = {line.split()[1]: line.split() for line in lines[1:]}
        self.assertEqual(rows["Length"], ["0x2000", "Length", str(FACTS["length_units"]), "L"])
        self.assertEqual(rows["Force"], ["0x17000", "Force", "29", "L\u00b7M\u00b7T^-2"])
        self.assertEqual(rows["Temperature"], ["0x2A000", "Temperature", "4", "\u0398"])
        self.assertEqual(rows["Dimensionless"][3], "1")

    def test_units(self):
        status, out, err = run("units", "Temperature")
        self.assertEqual((status, err), (SUCCEEDED, ""))
        lines = out.splitlines()
        self.assertEqual(len(lines), 2 + 4)
        self.assertIn("4 units, dimension \u0398", lines[0])
        self.assertEqual(lines[1].split(), ["code", "name", "factor", "offset", "text",
                                            "symbols"])
        self.assertEqual(lines[3].split(), ["0x2A002", "DegreeCelsius", "1", "273.15",
                                            "\u00b0C", "DegreeCelsius,", "degreeC,", "degC,",
                                            "degreeC_OneChar"])
        # By code and ignoring case, too; aliases get their own column.
        self.assertEqual(run("units", "0x2A000")[1], out)
        self.assertEqual(run("units", "temperature")[1], out)
        volume = run("units", "Volume")[1].splitlines()
        self.assertEqual(len(volume), 2 + 94)
        self.assertIn("aliases", volume[1].split())
        quart = [line for line in volume if line.startswith("0x400C ")][0].split()
        self.assertEqual(quart[:4], ["0x400C", "Quart_US_fluid", "0.0009463529460000001", "Quart"])

    def test_info(self):
        status, out, err = run("info", "ft")
        self.assertEqual((status, err), (SUCCEEDED, ""))
        for line in ["ft", "  kind:       symbol 2 of the unit Foot",
                     "  code:       0x202017 (2105367)", "  unit:       Foot, 0x2017 (8215)",
                     "  group:      Length (0x2000)", "  dimension:  L", "  factor:     0.3048",
                     "  offset:     0", "  SI value:   value * 0.3048 m",
                     "  symbols:    0x102017 Foot, 0x202017 ft, 0x302017 Foot_Prime",
                     "  texts:      ft, ft, \u2032", "  text:       ft",
                     "  converts into: Length"]:
            self.assertIn(line, out.splitlines())
        out = run("info", "degF")[1].splitlines()
        self.assertIn("  SI value:   value * 0.5555555555555556 + 255.3722222222222 K", out)
        out = run("info", "Kilohertz")[1].splitlines()
        self.assertIn("  converts into: BitRate, Frequency, AirflowDividedByVolume", out)
        out = run("info", "Quart")[1].splitlines()
        self.assertEqual(out[0], "Quart_US_fluid")
        self.assertIn("  aliases:    Quart", out)
        out = run("info", "Length")[1].splitlines()
        self.assertEqual(out[:4], ["Length", "  kind:       group", "  code:       0x2000 (8192)",
                                   "  units:      %d" % FACTS["length_units"]])
        out = run("info", "0x19000")[1].splitlines()
        self.assertIn("  same dimension as: BitRate, AirflowDividedByVolume", out)
        self.assertIn("passed through unchanged, into any unit", run("info", "Unitless")[1])

    def test_search(self):
        status, out, err = run("search", "psi")
        self.assertEqual((status, err), (SUCCEEDED, ""))
        rows = [line.split() for line in out.splitlines()]
        self.assertIn(["0x21012", "PoundPerSquareInch", "Pressure", "psi"], rows)
        self.assertIn(["0x21010", "PoundPerSqInch_Gauge", "Pressure", "psig"], rows)
        self.assertEqual(run("search", "PSI")[1], out)  # case ignored
        # Symbols are also found by how they are written.
        for text, row in [("\u00b0F", ["0x2A003", "DegreeFahrenheit", "Temperature", "\u00b0F"]),
                          ("\u338f", ["0x5001", "Kilogram", "Mass", "\u338f"])]:
            with self.subTest(text=text):
                status, out, err = run("search", text)
                self.assertEqual((status, err), (SUCCEEDED, ""))
                self.assertIn(row, [line.split() for line in out.splitlines()])


class Json(unittest.TestCase):
    """--json read back as a script reads it."""

    @classmethod
    def setUpClass(cls):
        status, out, err = run("--json", "groups")
        assert status == SUCCEEDED and err == "", err
        cls.catalogue = json.loads(out)

    def units(self):
        return [unit for group in self.catalogue["groups"] for unit in group["units"]]

    def unit(self, name):
        return [unit for unit in self.units() if unit["name"] == name][0]

    def test_the_whole_catalogue(self):
        groups = self.catalogue["groups"]
        self.assertEqual(len(groups), FACTS["groups"])
        self.assertEqual(self.catalogue["version"], VERSION)
        self.assertEqual([group["code"] for group in groups],
                         [g * 0x1000 for g in range(1, FACTS["groups"] + 1)])
        units = self.units()
        self.assertEqual(len(units), FACTS["units"])
        self.assertEqual(sum(len(unit["symbols"]) for unit in units), FACTS["symbols"])
        # A name per unit and the aliases: the unit-name records.
        aliases = sorted(a for unit in units for a in unit["aliases"])
        self.assertEqual(aliases,
                         ["Arcminute", "Arcsecond", "Gallon", "Nit", "Pint", "Quart", "Stere"])
        self.assertEqual(len(units) + len(aliases), FACTS["unit_names"])
        self.assertEqual({group["name"]: group["unit_count"] for group in groups},
                         FACTS["group_units"])
        for group in groups:
            self.assertEqual(group["unit_count"], len(group["units"]))
            self.assertEqual(group["hex"], "0x%X" % group["code"])
            for number, unit in enumerate(group["units"], 1):
                self.assertEqual(unit["code"], group["code"] + number)
                self.assertEqual(unit["group"]["code"], group["code"])
                self.assertEqual(len(unit["exponents"]), 7)
                for k, symbol in enumerate(unit["symbols"], 1):
                    self.assertEqual(symbol["code"], unit["code"] + (k << 20))

    def test_exact_factors_and_offsets(self):
        cases = [
            ("Foot", 0.3048, 0.0), ("Inch", 0.025400000000000002, 0.0),
            ("Meter", 1.0, 0.0), ("DegreeCelsius", 1.0, 273.15),
            ("DegreeFahrenheit", 0.5555555555555556, 255.3722222222222),
            ("Rankine", 0.5555555555555556, 0.0),
        ]
        for name, factor, offset in cases:
            with self.subTest(name=name):
                unit = self.unit(name)
                self.assertEqual((unit["factor"], unit["offset"]), (factor, offset))
        foot = self.unit("Foot")
        self.assertEqual([s["name"] for s in foot["symbols"]], ["Foot", "ft", "Foot_Prime"])
        self.assertEqual(foot["dimension"], "L")
        self.assertEqual(foot["si_unit"], "m")
        # The odd record keeps its comma and spaces.
        self.assertEqual(self.unit("KipFootPerDegreePerFoot,   ")["code"], 0x3C002)
        force = [g for g in self.catalogue["groups"] if g["name"] == "Force"][0]
        self.assertEqual(force["dimension"], "L\u00b7M\u00b7T^-2")
        self.assertEqual(force["exponents"], [1, 1, -2, 0, 0, 0, 0])

    def test_factor_agrees_with_conversion(self):
        # The listed factor is what converting 1 into the SI unit gives.
        for name in ["Foot", "Acre", "Gallon_US_fluid", "PoundPerSquareInch", "Kilohertz"]:
            unit = self.unit(name)
            group = [g for g in self.catalogue["groups"] if g["code"] == unit["group"]["code"]][0]
            si = [u for u in group["units"] if u["factor"] == 1.0 and u["offset"] == 0.0][0]
            with self.subTest(name=name):
                self.assertEqual(float(run("--contract", "1", name, si["hex"])[1]),
                                 unit["factor"])

    def test_units_info_search_factor(self):
        length = [g for g in self.catalogue["groups"] if g["name"] == "Length"][0]
        self.assertEqual(json.loads(run("--json", "units", "Length")[1]), length)
        info = json.loads(run("--json", "info", "ft")[1])
        self.assertEqual(info["kind"], "symbol")
        self.assertEqual(info["symbol"], {"code": 0x202017, "hex": "0x202017", "name": "ft",
                                          "number": 2, "text": "ft", "ascii": "ft"})
        self.assertEqual(info["unit"], self.unit("Foot"))
        self.assertEqual([g["name"] for g in info["converts_into"]], ["Length"])
        info = json.loads(run("--json", "info", "Stere")[1])
        self.assertEqual((info["kind"], info["unit"]["name"]), ("unit", "CubicMeter"))
        info = json.loads(run("--json", "info", "Frequency")[1])
        self.assertEqual(info["kind"], "group")
        self.assertEqual([g["name"] for g in info["group"]["shares_dimension_with"]],
                         ["BitRate", "AirflowDividedByVolume"])
        found = json.loads(run("--json", "search", "psi")[1])
        self.assertEqual(found["query"], "psi")
        self.assertIn(("PoundPerSquareInch", ["psi"]),
                      [(hit["unit"]["name"], hit["matches"]) for hit in found["units"]])
        status, out, err = run("--json", "search", "zzzzzzzzzz")
        self.assertEqual((status, json.loads(out)["units"]), (FAILED, []))
        factor = json.loads(run("--json", "factor", "ft", "m")[1])
        self.assertEqual(factor["factor"], 0.3048)
        # --precision applies to the factor in JSON as in text.
        self.assertEqual(json.loads(run("-p", "3", "--json", "factor", "in", "ft")[1])["factor"],
                         0.0833)
        self.assertEqual(run("-p", "3", "factor", "in", "ft")[1], "0.0833\n")
        self.assertEqual((factor["from"]["name"], factor["to"]["code"]), ("Foot", 0x2001))


class Text(unittest.TestCase):
    """Results written as drawings write them, values read the same way, and
    every symbol's display text in the look-ups."""

    FEET_INCHES = "Inch_FootPrimeDashInchDoublePrime_Fraction"
    DMS = "Degree_DegreeDegreeMinutePrimeSecondDoublePrime"

    def test_results_as_a_symbol_writes_them(self):
        cases = [
            (["--as", self.FEET_INCHES, "-p", "16", "1.6", "m", "in"], "5\u2032-3\u2033"),
            (["--as", self.FEET_INCHES, "-p", "32", "71.984375", "in", "in"], "6\u2032-0\u2033"),
            (["--as", self.FEET_INCHES, "-p", "2", "--", "-63.5", "in", "in"],
             "-5\u2032-3 1/2\u2033"),
            (["--as", self.DMS, "-p", "1", "1", "rad", "deg"], "57\u00b017\u203244.8\u2033"),
            (["--as", "Degree_DegreeDegreeMinutePrimeSecondDoublePrime_Surveyor", "-p", "0",
              "225.5", "deg", "deg"], "S 45\u00b030\u20320\u2033 W"),
            (["--as", "Second_MinutePrimeSecondDoublePrime", "1.5", "min", "s"],
             "1\u203230\u2033"),
            (["--as", "kgPercm2", "--format", "FixedPoint", "-p", "3", "1", "bar",
              "kgPercm2"], "1.020 kg/cm\u00b2"),
            (["--format", "FixedPoint", "-p", "2", "1", "mi", "km"], "1.61"),
            (["--format", "Exponential", "-p", "2", "1", "mi", "km"], "1.61E+00"),
            (["--format", "general", "-p", "3", "factor", "in", "m"], "0.0254"),
            (["--format", "Number", "12", "ft", "m"], "3.6576"),
            # Without -p, printf's precision 6, never a value written as 0.
            (["--format", "FixedPoint", "1e-5", "ft", "m"], "0.000003"),
            (["--format", "FixedPoint", "factor", "in", "ft"], "0.083333"),
            (["--format", "general", "12", "ft", "m"], "3.6576"),
            (["--format", "Exponential", "12", "ft", "m"], "3.657600E+00"),
            (["--format", "FixedPoint", "-p", "0", "1", "mi", "km"], "2"),
            (["--show", "--as", self.FEET_INCHES, "-p", "4", "1.6", "m", "in"],
             "1.6 m = 5\u2032-3\u2033 in"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                self.assertEqual(run(*args), (SUCCEEDED, expected + "\n", ""))

    def test_values_written_as_a_symbol_writes_them(self):
        cases = [
            (["5'-3 1/2\"", self.FEET_INCHES, "in"], "63.5"),
            (["5\u2032-3 1/2\u2033", self.FEET_INCHES, "in"], "63.5"),
            (["5 ft 3 in", "Inch_FootPrimeInchDoublePrime", "in"], "63"),
            (["5'-3 1/2\"", self.FEET_INCHES, "m"], "1.6129"),
            (["12d30'0\"", "Degree_DegreedMinutePrimeSecondDoublePrime", "deg"], "12.5"),
            (["N 45d0'0\" W", "Degree_DegreeDegreeMinutePrimeSecondDoublePrime_Surveyor",
              "deg"], "315"),
            (["1'30\"", "Second_MinutePrimeSecondDoublePrime", "s"], "90"),
            (["63.5", self.FEET_INCHES, "in"], "63.5"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                self.assertEqual(run(*args), (SUCCEEDED, expected + "\n", ""))
        # Standard input reads each line the same way.
        status, out, err = run(self.FEET_INCHES, "in", stdin=b"5'-3 1/2\"\n12\n5'x\n")
        self.assertEqual((status, out), (FAILED, "63.5\n12\n\n"))  # the failed line: an empty one
        self.assertIn("line 3", err)

    def test_refusals(self):
        cases = [
            # A plain unit reads numbers only.
            (["5'-3\"", "in", "m"], FAILED, "not a number"),
            (["5'-3 x", self.FEET_INCHES, "in"], FAILED, "unreadable from byte 5"),
            (["--as", self.FEET_INCHES, "1.6", "m", "in"], FAILED, "denominator"),
            (["--as", self.FEET_INCHES, "-p", "16", "1.6", "m", "ft"], FAILED,
             "writes values in Inch"),
            (["--format", "fixedpoint", "1", "m", "ft"], USAGE, "--format takes"),
            (["--format", "FixedPoint", "units", "Length"], USAGE, "conversions and factor"),
            (["--as", "in", "factor", "in", "m"], USAGE, "--as applies to conversions"),
            (["-p", "0", "1", "m", "ft"], USAGE, "1 to 17"),
            (["--as", "nosuchsymbol", "1", "m", "ft"], USAGE, "unknown unit"),
        ]
        for args, expected_status, message in cases:
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual((status, out), (expected_status, ""))
                self.assertIn(message, err)

    def test_display_texts_are_units(self):
        self.assertEqual(run("1", "kg/cm\u00b2", "kgPercm2"), (SUCCEEDED, "1\n", ""))
        self.assertEqual(run("100", "\u2103", "\u00b0F"), (SUCCEEDED, "212\n", ""))
        status, out, err = run("1", "\u33cb", "kW")
        self.assertEqual((status, out), (FAILED, ""))
        self.assertIn("ambiguous", err)
        self.assertIn("it could be Horsepower_Metric, Horsepower_European_Electrical, "
                      "Horsepower_Imperial_Mechanical, Horsepower_Imperial_Electrical", err)

    def test_display_texts_in_look_ups(self):
        status, out, err = run("info", "kgPercm2")
        self.assertEqual((status, err), (SUCCEEDED, ""))
        self.assertIn("  text:       kg/cm\u00b2 (ASCII kg/cm^2)", out.splitlines())
        info = json.loads(run("--json", "info", "degreeF_OneChar")[1])
        self.assertEqual((info["symbol"]["text"], info["symbol"]["ascii"]), ("\u2109", "deg F"))
        group = json.loads(run("--json", "units", "Length")[1])
        inch = [u for u in group["units"] if u["name"] == "Inch"][0]
        self.assertEqual([s["text"] for s in inch["symbols"]][:4],
                         ["in", "in", "\u33cc", "\u2033"])
        # Every symbol of the catalogue has a non-empty text and an ASCII form.
        catalogue = json.loads(run("--json", "groups")[1])
        symbols = [s for g in catalogue["groups"] for u in g["units"] for s in u["symbols"]]
        self.assertEqual(len(symbols), FACTS["symbols"])
        self.assertTrue(all(s["text"] and s["ascii"] and s["ascii"].isascii() for s in symbols))


class Help(unittest.TestCase):
    def test_help_and_version(self):
        status, out, err = run("--help")
        self.assertEqual((status, err), (SUCCEEDED, ""))
        self.assertTrue(out.startswith("Usage: unitsconv"))
        self.assertIn("unitsconv 12 ft m", out)
        # The help says what the tool reads: digits are a number, never a code.
        self.assertNotIn("code\nin decimal", out)
        self.assertIn("a text of\ndecimal digits is a number", out)
        self.assertEqual(run("1", "8215", "1")[1], "8215\n")
        self.assertIn("'10*3/uL' '/m3'   1e+12\n", out)
        self.assertEqual(run("--dialect", "ucum", "1", "10*3/uL", "/m3")[1], "1e+12\n")
        self.assertEqual(run("-h", "1", "ft", "m")[1], out)
        self.assertEqual(run("--version"), (SUCCEEDED, "unitsconv (tivolen-units) %s\n" % VERSION, ""))


class Install(unittest.TestCase):
    """Installed into a fresh prefix, the tool runs without help and its man page is there."""

    def test_installed_tool(self):
        build = os.environ.get("UNITSCONV_BUILD_DIR")
        scratch = os.environ.get("UNITSCONV_SCRATCH")
        if not build or not scratch:
            self.skipTest("UNITSCONV_BUILD_DIR and UNITSCONV_SCRATCH are not set")
        prefix = os.path.join(scratch, "prefix")
        shutil.rmtree(prefix, ignore_errors=True)
        subprocess.run(["cmake", "--install", build, "--prefix", prefix, "--component", "runtime"],
                       check=True, stdout=subprocess.DEVNULL, timeout=300)
        tool = os.path.join(prefix, "bin", os.path.basename(TOOL))
        env = {k: v for k, v in os.environ.items() if k != "LD_LIBRARY_PATH"}
        done = subprocess.run(command("12", "ft", "m", tool=tool), stdout=subprocess.PIPE, env=env,
                              timeout=60)
        self.assertEqual((done.returncode, done.stdout), (0, b"3.6576\n"))
        page = os.path.join(prefix, "share", "man", "man1", "unitsconv.1")
        with open(page, encoding="utf-8") as text:
            self.assertTrue(text.read().startswith(".TH UNITSCONV 1 "))


if __name__ == "__main__":
    unittest.main()
