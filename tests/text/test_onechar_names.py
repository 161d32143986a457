"""Each _OneChar symbol is one Unicode character whose name spells the
identifier: kg_OneChar is U+338F SQUARE KG, mPers2_OneChar is SQUARE M OVER
S SQUARED, degreeF_OneChar is DEGREE FAHRENHEIT.

The library is loaded as a host loads it (ctypes, the C interface); the
environment names it (TIVOLEN_UNITS_LIBRARY).
"""

import ctypes
import os
import re
import sys
import unicodedata
import unittest

LIB = ctypes.CDLL(os.environ["TIVOLEN_UNITS_LIBRARY"])
LIB.tvu_symbol_text.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_char_p, ctypes.c_size_t,
                                ctypes.POINTER(ctypes.c_size_t)]
LIB.tvu_name.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_size_t,
                         ctypes.POINTER(ctypes.c_size_t)]
LIB.tvu_groups.restype = ctypes.c_size_t
LIB.tvu_units.restype = ctypes.c_size_t
LIB.tvu_symbols.restype = ctypes.c_size_t


def codes(count_of, *args):
    n = count_of(*args, None, 0)
    out = (ctypes.c_int * n)()
    count_of(*args, out, n)
    return list(out)


def text(call, code, *extra):
    buffer = ctypes.create_string_buffer(256)
    assert call(code, *extra, buffer, 256, None) == 0
    return buffer.value.decode("utf-8")


def symbols():
    for group in codes(LIB.tvu_groups):
        for unit in codes(LIB.tvu_units, group):
            yield from codes(LIB.tvu_symbols, unit)


# Words a Unicode name adds only to tell two characters apart by case.
CASE_WORDS = {"AMPS": "A", "MEGA": "M", "SMALL": None, "CAPITAL": None}


def spelled(identifier):
    """The identifier's base as the words of a character name, without spaces."""
    base = identifier.split("_OneChar")[0]
    base = base.replace("degreeC", "DEGREE CELSIUS").replace("degreeF", "DEGREE FAHRENHEIT")
    base = base.replace("Omega", " OHM").replace("mu", "MU ")
    base = base.replace("Pers2", " OVER S SQUARED").replace("Pers", " OVER S")
    base = re.sub(r"2$", " SQUARED", base)
    base = re.sub(r"3$", " CUBED", base)
    return base.upper().replace(" ", "")


class OneChar(unittest.TestCase):
    def test_names_match_identifiers(self):
        seen = 0
        for code in symbols():
            identifier = text(LIB.tvu_name, code)
            if "_OneChar" not in identifier:
                continue
            seen += 1
            with self.subTest(identifier):
                display = text(LIB.tvu_symbol_text, code, 0)
                self.assertEqual(len(display), 1, display)
                words = unicodedata.name(display).split()
                if words[0] == "SQUARE":
                    words = words[1:]
                if words[-1] in CASE_WORDS and len(words) > 1:
                    # MW MEGA is megawatt, MW milliwatt; PA AMPS picoampere.
                    marker = words.pop()
                    if marker == "MEGA":
                        self.assertTrue(identifier.startswith("M"))
                    elif marker == "AMPS":
                        self.assertTrue(identifier.split("_")[0].endswith("A"))
                    elif marker == "SMALL":
                        self.assertTrue(identifier.split("_")[0].islower())
                    else:
                        self.assertTrue(identifier.split("_")[0].isupper())
                self.assertEqual("".join(words), spelled(identifier),
                                 "U+%04X %s" % (ord(display), unicodedata.name(display)))
        self.assertEqual(seen, 75)

    def test_case_tells_apart_what_the_name_does(self):
        # Two identifiers that differ only in case are two characters.
        by_spelling = {}
        for code in symbols():
            identifier = text(LIB.tvu_name, code)
            if "_OneChar" in identifier and "hp_" not in identifier:
                by_spelling.setdefault(identifier, text(LIB.tvu_symbol_text, code, 0))
        characters = list(by_spelling.values())
        self.assertEqual(len(characters), len(set(characters)))


if __name__ == "__main__":
    unittest.main()
