#!/usr/bin/env python3
"""Writes the UCUM dialect's table of atoms and prefixes from ucum-essence.xml.

Every unit of the file is evaluated from its own definition, exactly (in
rationals, pi as the file gives it), into a factor to SI rounded once to the
nearest double and a dimension in the library's order (length, mass, time,
current, temperature, amount, luminous intensity):

- UCUM's base units are m, s, g (1e-3 kg), rad (dimensionless, as the
  library's angles are), K, C (A.s) and cd;
- the mole is the library's base of amount of substance, where UCUM counts
  it as a number (6.02214076e23): mol is 1 amount, and what is defined by it
  (eq, osm, kat, U) has amount in its dimension;
- a unit with a function (UCUM's special units) is no factor: Cel, [degF]
  are the catalogue's temperatures with their offsets, every other one is
  refused, as is each unit of arbitrary value and each defined by one.

Usage: ucum_atoms.py ucum-essence.xml output.inc
       ucum_atoms.py --check ucum-essence.xml committed.inc  (fails while it is stale)
"""

import io
import sys
import xml.etree.ElementTree as ET
from fractions import Fraction

NS = {"u": "http://unitsofmeasure.org/ucum-essence"}
ORDER = "L M T I Th N J".split()

# Base units: factor to SI and dimension.
BASE = {
    "m": (Fraction(1), {"L": 1}),
    "s": (Fraction(1), {"T": 1}),
    "g": (Fraction(1, 1000), {"M": 1}),
    "rad": (Fraction(1), {}),
    "K": (Fraction(1), {"Th": 1}),
    "C": (Fraction(1), {"I": 1, "T": 1}),
    "cd": (Fraction(1), {"J": 1}),
}
OVERRIDE = {"mol": (Fraction(1), {"N": 1})}
# Special units the catalogue has with their offsets, read as those units.
TEMPERATURES = {"Cel": "kCelsius", "[degF]": "kFahrenheit"}


class Refused(Exception):
    """An atom no factor converts: the kind and why."""

    def __init__(self, kind, why):
        super().__init__(why)
        self.kind = kind
        self.why = why


def dim_mul(a, b, sign=1):
    out = dict(a)
    for k, v in b.items():
        out[k] = out.get(k, 0) + sign * v
        if out[k] == 0:
            del out[k]
    return out


def dim_pow(a, n):
    return {k: v * n for k, v in a.items()} if n else {}


class Evaluator:
    def __init__(self, root):
        self.prefixes = {}
        for p in root.findall("u:prefix", NS):
            self.prefixes[p.get("Code")] = Fraction(p.find("u:value", NS).get("value"))
        self.units = {}
        for u in root.findall("u:unit", NS):
            self.units[u.get("Code")] = u
        self.metric = {code: u.get("isMetric") == "yes" for code, u in self.units.items()}
        for code in BASE:
            self.metric[code] = True
        self.cache = {}

    def atom(self, code, stack=()):
        if code in self.cache:
            value = self.cache[code]
            if isinstance(value, Refused):
                raise value
            return value
        if code in stack:
            raise ValueError("circular definition of " + code)
        try:
            value = self._atom(code, stack + (code,))
        except Refused as refused:
            self.cache[code] = refused
            raise
        self.cache[code] = value
        return value

    def _atom(self, code, stack):
        if code in OVERRIDE:
            return OVERRIDE[code]
        if code in BASE:
            return BASE[code]
        unit = self.units[code]
        if unit.get("isArbitrary") == "yes":
            raise Refused("kArbitrary", "arbitrary unit")
        value = unit.find("u:value", NS)
        if unit.get("isSpecial") == "yes":
            function = value.find("u:function", NS).get("name")
            if code in TEMPERATURES:
                raise Refused(TEMPERATURES[code], "temperature with an offset")
            raise Refused("kSpecial", "special unit (" + function + ")")
        factor, dim = self.expression(value.get("Unit"), stack)
        return Fraction(value.get("value")) * factor, dim

    def simple(self, text, stack):
        """An atom with or without a prefix: (factor, dimension)."""
        if text in self.units or text in BASE:
            try:
                return self.atom(text, stack)
            except Refused as refused:
                # A unit defined by a special or arbitrary one is neither.
                if refused.kind not in ("kSpecial", "kArbitrary"):
                    raise Refused("kSpecial", "defined by " + text)
                raise
        for size in (2, 1):
            prefix, rest = text[:size], text[size:]
            if prefix in self.prefixes and self.metric.get(rest):
                factor, dim = self.atom(rest, stack)
                return self.prefixes[prefix] * factor, dim
        raise ValueError("unknown atom " + text)

    def component(self, text, stack):
        """An annotatable with its exponent, a number or a term in parentheses."""
        if "{" in text:
            text = text[: text.index("{")]
            if text == "":
                return Fraction(1), {}
        if text.isdigit():
            return Fraction(int(text)), {}
        # A trailing signed integer is the exponent.
        i = len(text)
        while i > 0 and text[i - 1].isdigit():
            i -= 1
        exponent = 1
        stem = text
        if 0 < i < len(text) and not text.endswith("]") and not self.known(text):
            j = i
            if j > 1 and text[j - 1] in "+-":
                j -= 1
            exponent = int(text[j:])
            stem = text[:j]
        factor, dim = self.simple(stem, stack)
        return factor**exponent, dim_pow(dim, exponent)

    def known(self, text):
        if text in self.units or text in BASE:
            return True
        return any(
            text[:n] in self.prefixes and self.metric.get(text[n:]) for n in (2, 1)
        )

    def expression(self, text, stack):
        """A UCUM term, left to right, with a leading solidus and parentheses."""
        tokens = tokenize(text)
        pos = [0]

        def term():
            factor, dim = Fraction(1), {}
            op = "."
            if pos[0] < len(tokens) and tokens[pos[0]] == "/":
                op = "/"
                pos[0] += 1
            while True:
                f, d = primary()
                if op == ".":
                    factor, dim = factor * f, dim_mul(dim, d)
                else:
                    factor, dim = factor / f, dim_mul(dim, d, -1)
                if pos[0] < len(tokens) and tokens[pos[0]] in (".", "/"):
                    op = tokens[pos[0]]
                    pos[0] += 1
                else:
                    return factor, dim

        def primary():
            token = tokens[pos[0]]
            pos[0] += 1
            if token == "(":
                value = term()
                assert tokens[pos[0]] == ")", text
                pos[0] += 1
                return value
            return self.component(token, stack)

        value = term()
        assert pos[0] == len(tokens), text
        return value


def tokenize(text):
    tokens, word, depth = [], "", 0
    for c in text:
        if c == "[":
            depth += 1
        elif c == "]":
            depth -= 1
        if depth == 0 and c in "./()":
            if word:
                tokens.append(word)
                word = ""
            tokens.append(c)
        else:
            word += c
    if word:
        tokens.append(word)
    return tokens


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def c_double(value):
    return repr(float(value))


def split_tens(value):
    """value as (m, tens) with m an integer below 2^53 where the value is an
    integer times a power of ten, else (value, 0)."""
    value = Fraction(value)
    if value == 0:
        return value, 0
    tens = 0
    while value.denominator != 1 and tens > -60:
        value *= 10
        tens -= 1
    if value.denominator != 1:
        return Fraction(value) / Fraction(10) ** -tens, 0
    while value.numerator % 10 == 0:
        value /= 10
        tens += 1
    if value >= 2**53:
        return value * Fraction(10) ** tens, 0
    return value, tens


def main():
    check = sys.argv[1] == "--check"
    source, output = sys.argv[1 + check], sys.argv[2 + check]
    root = ET.parse(source).getroot()
    evaluator = Evaluator(root)
    rows = []
    codes = list(BASE) + list(evaluator.units)
    for code in codes:
        try:
            factor, dim = evaluator.atom(code)
            kind, why = "kValue", ""
        except Refused as refused:
            factor, dim, kind, why = Fraction(0), {}, refused.kind, refused.why
        rows.append((code, factor, dim, evaluator.metric.get(code, False), kind, why))
    rows.sort(key=lambda row: row[0].encode("ascii"))
    prefixes = sorted(evaluator.prefixes.items(), key=lambda p: p[0].encode("ascii"))
    out = io.StringIO()
    if True:
        out.write(
            "// Generated by generators/ucum-atoms/ucum_atoms.py from\n"
            "// data/interchange/ucum-essence.xml (UCUM version %s, %s); do not edit.\n"
            "// UCUM is copyright (c) 1999-2024 Regenstrief Institute, Inc., used under\n"
            "// the UCUM licence (data/interchange/UCUM-LICENSE.md).\n"
            "// Each atom: its code, its factor to SI (its definition evaluated exactly,\n"
            "// as factor x 10^tens with an integer factor where it is one, else\n"
            "// rounded once), its dimension, whether prefixes join it, and its kind.\n\n"
            % (root.get("version"), root.get("revision-date"))
        )
        out.write("constexpr UcumPrefix kUcumPrefixes[] = {\n")
        for code, value in prefixes:
            m, tens = split_tens(value)
            out.write("    {%s, %s, %d},\n" % (c_string(code), c_double(m), tens))
        out.write("};\n\nconstexpr UcumAtomRow kUcumAtoms[] = {\n")
        for code, factor, dim, metric, kind, why in rows:
            tag = ", ".join(str(dim.get(k, 0)) for k in ORDER)
            m, tens = split_tens(factor)
            out.write(
                "    {%s, %s, %d, {%s}, %s, UcumKind::%s},%s\n"
                % (
                    c_string(code),
                    c_double(m),
                    tens,
                    tag,
                    "true" if metric else "false",
                    kind,
                    "  // " + why if why else "",
                )
            )
        out.write("};\n")
    text = out.getvalue()
    if check:
        with open(output, encoding="ascii", newline="") as committed:
            if committed.read() != text:
                sys.exit(output + " is stale: rewrite it with the target ucum-atoms-update")
        return
    with open(output, "w", encoding="ascii", newline="\n") as written:
        written.write(text)


if __name__ == "__main__":
    main()
