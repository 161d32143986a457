#!/usr/bin/env python3
"""The exact path against an oracle of its own: every within-group pair of the
catalogue, each with the same values (small integers, short decimals, random
doubles, the extremes, subnormals, both zeros) and values of its own (results
on both sides of the fast path's range limits, exact ties between two doubles
and their neighbours), converted by the library's tvu_convert_exact_array (in
place for every other pair) and tvu_convert_exact, and compared with the
correctly rounded value that Python's fractions give; and decimal texts
through tvu_convert_decimal_exact and tvu_convert_decimal_difference_exact,
each converted as the decimal it spells.

The oracle reads the catalogue rows' sources itself (units/catalogue/*.cpp):
each DEF(...) text, with its Exact(...) where a row states one, evaluated with
fractions.Fraction and pi carried as a separate exponent, so that it shares no
code with the generator. Where pi remains in a pair's ratio the value is
bracketed with pi to 400 bits (and to 4000 if that does not decide).
Usage: oracle.py LIBRARY CATALOGUE_DIR [--quick]
"""
import ctypes
import glob
import math
import os
import random
import re
import struct
import sys
from fractions import Fraction


def pi_bounds(bits):
    """floor(pi * 2^bits) / 2^bits and the next fraction, by Machin's formula."""
    guard = 32
    one = 1 << (bits + guard)

    def atan_inv(x):
        total, power, n, sign = 0, one // x, 0, 1
        while power:
            total += sign * (power // (2 * n + 1))
            power //= x * x
            n += 1
            sign = -sign
        return total

    scaled = 16 * atan_inv(5) - 4 * atan_inv(239)
    low = (scaled - 100) >> guard
    return Fraction(low, 1 << bits), Fraction(low + 2, 1 << bits)


# ---------------------------------------------------------------------------
# The rows.

ROW = re.compile(r"\{\s*(\d+),\s*UNIT(?:_ALIAS|_NAMED)?\((\w+)")
GROUP = re.compile(r"group (\d+), code (0x[0-9A-Fa-f]+)")


def balanced(text, start):
    depth, i = 1, start
    while depth:
        c = text[i]
        if c == '"':
            i = text.index('"', i + 1)
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        i += 1
    return text[start:i - 1]


def read_rows(directory):
    rows = {}  # enumerator name -> (code, definition text)
    for path in sorted(glob.glob(os.path.join(directory, "*.cpp"))):
        text = open(path, encoding="utf-8").read()
        group = None
        for m in re.finditer(r"group (\d+), code (0x[0-9A-Fa-f]+)|\{\s*(\d+),\s*UNIT(?:_ALIAS|_NAMED)?\((\w+)", text):
            if m.group(2):
                group = int(m.group(2), 16)
                continue
            d = text.index("DEF(", m.end())
            rows[m.group(4)] = (group + int(m.group(3)), balanced(text, d + 4))
    return rows


class Value:
    """q * pi^k"""
    __slots__ = ("q", "k")

    def __init__(self, q, k=0):
        self.q, self.k = Fraction(q), k

    def __mul__(self, o):
        return Value(self.q * o.q, self.k + o.k)

    def __truediv__(self, o):
        return Value(self.q / o.q, self.k - o.k)


TOKEN = re.compile(r'\s*(?:(\d+\.?\d*(?:[eE][+-]?\d+)?|\.\d+(?:[eE][+-]?\d+)?)|([A-Za-z_]\w*)|("[^"]*")|(.))')


class Evaluator:
    def __init__(self, rows):
        self.rows = rows
        self.done = {}

    def unit(self, name):
        if name not in self.done:
            self.done[name] = self.definition(self.rows[name][1])
        return self.done[name]

    def definition(self, text):
        toks = [t for t in TOKEN.findall(text)]
        self.toks, self.i = toks, 0
        factor, offset = Value(1), Value(0)
        word = self.peek()
        if word == ("", "Base", "", ""):
            self.i += 1
            self.expect("(")
            if self.peek()[3] != ")":
                factor = self.expr()
            self.expect(")")
        elif word == ("", "Linear", "", ""):
            self.i += 1
            self.expect("(")
            factor = self.expr()
            self.expect(",")
            offset = self.expr()
            self.expect(")")
        elif word == ("", "Copy", "", ""):
            self.i += 1
            self.expect("(")
            name = self.toks[self.i][1][1:]
            self.i += 1
            self.expect(")")
            return self.unit(name)
        else:
            factor = self.expr()
        if self.i < len(self.toks) and self.toks[self.i][3] == ",":
            self.i += 1
            assert self.toks[self.i][1] == "Exact"
            self.i += 1
            self.expect("(")
            f = self.toks[self.i][2][1:-1]
            self.i += 1
            self.expect(",")
            o = self.toks[self.i][2][1:-1]
            saved = (self.toks, self.i)
            factor = Evaluator.sub(self, f)
            offset = Evaluator.sub(self, o) if o else Value(0)
            self.toks, self.i = saved
            self.i = len(self.toks)
        return (factor, offset)

    def sub(self, text):
        self.toks, self.i = TOKEN.findall(text), 0
        return self.expr()

    def peek(self):
        return self.toks[self.i]

    def expect(self, c):
        assert self.toks[self.i][3] == c, (c, self.toks[self.i:])
        self.i += 1

    def expr(self):
        v = self.term()
        while self.i < len(self.toks) and self.toks[self.i][3] in ("*", "/"):
            op = self.toks[self.i][3]
            self.i += 1
            r = self.term()
            v = v * r if op == "*" else v / r
        return v

    def term(self):
        num, word, _, punct = self.toks[self.i]
        self.i += 1
        if punct == "(":
            v = self.expr()
            self.expect(")")
            return v
        if num:
            return Value(Fraction(num))
        if word == "pi":
            return Value(1, 1)
        if word == "Pow1024":
            self.expect("(")
            k = self.expr()
            self.expect(")")
            return Value(Fraction(1024) ** int(k.q))
        if word.startswith("e"):
            saved = (self.toks, self.i)
            factor = self.unit(word[1:])[0]
            self.toks, self.i = saved
            return factor
        raise ValueError("unknown token %r" % (self.toks[self.i - 1],))


# ---------------------------------------------------------------------------
# Rounding.

def nearest(t):
    """The double nearest a Fraction, ties to even; overflow gives infinity."""
    try:
        return t.numerator / t.denominator
    except OverflowError:
        return math.inf if t > 0 else -math.inf


def expected(x, factor_a, offset_a, factor_b, offset_b, offsets, pis, negative_zero=None):
    """The correctly rounded conversion of x, a double or a Fraction (then
    negative_zero says whether a zero carries a minus sign)."""
    if isinstance(x, float) and (math.isnan(x) or math.isinf(x)):
        return x
    k = factor_a.k - factor_b.k
    q = factor_a.q / factor_b.q
    s = (offset_a.q - offset_b.q) / factor_b.q if offsets else Fraction(0)
    if x == 0 and s == 0:
        if negative_zero is not None:
            return -0.0 if negative_zero else 0.0
        return x  # a zero times a positive factor keeps its sign
    fx = Fraction(x)
    for low, high in pis:
        if k == 0:
            return nearest(fx * q + s)
        lo = fx * q * (low ** k if k > 0 else 1 / high ** -k) + s
        hi = fx * q * (high ** k if k > 0 else 1 / low ** -k) + s
        a, b = nearest(lo), nearest(hi)
        if a == b:
            return a
    raise RuntimeError("pi to 4000 bits does not decide the rounding of %r" % x)


def bits(v):
    return struct.unpack("<Q", struct.pack("<d", v))[0]


def values(rng):
    fixed = [0.0, -0.0, 1.0, 2.0, 3.0, 5.0, 7.0, 10.0, 12.0, 100.0, 1000.0, -1.0, -40.0,
             0.1, 0.5, 0.25, 5.5, 2.54, 0.001, 123.456, -273.15, 98.6,
             1e300, -1e300, 1e-300, 5e-324, 4.9e-310, 2.2250738585072014e-308,
             1.7976931348623157e308, math.inf, math.nan]
    random_doubles = [rng.uniform(-1, 1) * 10.0 ** rng.randint(-30, 30) for _ in range(6)]
    random_bits = []
    while len(random_bits) < 3:
        v = struct.unpack("<d", struct.pack("<Q", rng.getrandbits(64)))[0]
        if math.isfinite(v):
            random_bits.append(v)
    return fixed + random_doubles + random_bits


def odd_part(n):
    while n and n % 2 == 0:
        n //= 2
    return n


def round_div(a, b):
    """a / b rounded to the nearest integer, b > 0."""
    return (2 * a + b) // (2 * b)


def near_midpoints(ratio):
    """Significands X in [2^52, 2^53) whose products X * ratio lie nearest a
    midpoint between two doubles, by a closest-vector search in the lattice
    {(X * S, X * A - k * M)}: with y = X * ratio in units of half an ulp,
    X * A / B, a midpoint is an odd integer, so X * A mod 2B should be near B.
    Gives (X, distance from the nearest midpoint relative to y) pairs."""
    n, d = ratio.numerator, ratio.denominator
    centre = 3 << 51
    e = (centre * n // d).bit_length() - 1  # y in [2^e, 2^(e + 1)) near the centre
    a = n << max(0, 53 - e)
    b = d << max(0, e - 53)
    m, target = 2 * b, b
    if m.bit_length() < 108:
        return []  # a small denominator keeps every non-tie far from midpoints
    s = m >> 102
    u, v = (s, a % m), (0, m)

    def dot(p, q):
        return p[0] * q[0] + p[1] * q[1]

    if dot(u, u) > dot(v, v):
        u, v = v, u
    while True:
        k = round_div(dot(u, v), dot(u, u))
        v = (v[0] - k * u[0], v[1] - k * u[1])
        if dot(v, v) >= dot(u, u):
            break
        u, v = v, u
    t = (centre * s, target)
    det = u[0] * v[1] - u[1] * v[0]
    sign = 1 if det > 0 else -1
    alpha = round_div(sign * (t[0] * v[1] - t[1] * v[0]), abs(det))
    beta = round_div(sign * (u[0] * t[1] - u[1] * t[0]), abs(det))
    low = max(1 << 52, -(-(b << 53) // a))
    high = min(1 << 53, -(-(b << 54) // a))
    found = []
    for i in (-1, 0, 1):
        for j in (-1, 0, 1):
            p0 = (alpha + i) * u[0] + (beta + j) * v[0]
            if p0 % s:
                continue
            x = p0 // s
            if not low <= x < high:
                continue
            off = (x * a - target) % m
            off = min(off, m - off)  # from the nearest odd multiple of b
            found.append((x, Fraction(off, x * a)))
    return sorted(set(found))


def pair_values(rng, fa, oa, fb, ob, offsets):
    """Values for one pair: results at the fast path's range limits, and exact
    ties with their neighbours where the pair's ratio makes ties."""
    out = []
    if fa.k != fb.k:
        return out, 0
    ratio = fa.q / fb.q
    shift = (oa.q - ob.q) / fb.q if offsets else Fraction(0)
    for limit in (Fraction(2) ** -960, Fraction(2) ** 960):
        if shift:
            break  # an offset keeps such results far from these limits
        try:
            x = float(limit / ratio)
        except OverflowError:
            continue
        if math.isfinite(x) and x != 0:
            out += [x, math.nextafter(x, 0), math.nextafter(x, math.inf),
                    math.nextafter(math.nextafter(x, 0), 0)]
    if not shift:
        # Values within a hair of a midpoint that are not on it (where the
        # ratio's denominator is large enough to come so close), and their
        # neighbours.
        near = near_midpoints(ratio)
        for x, _ in near:
            v = float(x) * 2.0 ** rng.randint(-40, 40)
            out += [v, math.nextafter(v, math.inf), -v]
        # Results beside a power of two, where the gap below is half the gap
        # above, and beside the largest double, where rounding up overflows.
        for target in (Fraction(2) ** rng.randint(-900, 900), Fraction(2) ** rng.randint(-60, 60),
                       Fraction(sys.float_info.max), Fraction(2) ** 1024):
            try:
                x = float(target / ratio)
            except OverflowError:
                continue
            if math.isfinite(x) and x != 0:
                out += [x, math.nextafter(x, 0), math.nextafter(x, math.inf)]
        # x = t * q_odd makes y = t * p_odd * 2^s: a tie where t * p_odd has 54 bits.
        p, q = odd_part(ratio.numerator), odd_part(ratio.denominator)
        low, high = -(-(2 ** 53) // p), (2 ** 54) // p
        if p > q and low < high:
            for _ in range(3):
                t = rng.randrange(low, high) | 1
                if t * q < 2 ** 53 and t * p < 2 ** 54:
                    x = float(t * q) * 2.0 ** rng.randint(-40, 40)
                    out += [x, math.nextafter(x, math.inf), -x]
        return out, 2 * len(near)
    # Temperatures near the map's zero, where x * ratio and the shift cancel:
    # the nearest doubles, and values 2^-k apart from it on either side of
    # the cancellation the fast path accepts.
    zero = float(-shift / ratio)
    up = down = zero
    out.append(zero)
    for _ in range(16):
        up, down = math.nextafter(up, math.inf), math.nextafter(down, -math.inf)
        out += [up, down]
    for k in (4, 10, 12, 13, 14, 15, 16, 20, 30, 40):
        out += [zero * (1 + 2.0 ** -k), zero * (1 - 2.0 ** -k)]
    out += [zero * (1 + rng.uniform(-2.0 ** -12, 2.0 ** -12)) for _ in range(4)]
    # Temperatures: short dyadic values whose results tie, and longer ones
    # of every size (ties settled in doubles, or beyond their limits in
    # integers), with a neighbour each.
    def tie(x):
        y = Fraction(x) * ratio + shift  # a float times a Fraction would be a float
        d = float(y)
        return y != Fraction(d) and abs(y - Fraction(d)) == Fraction(math.ulp(d)) / 2

    found = 0
    for n in range(1, 4000, 7):
        x = n / 256.0
        if tie(x):
            out += [x, math.nextafter(x, math.inf), -x]
            found += 1
            if found == 4:
                break
    found = 0
    for _ in range(4000):
        bits = rng.choice((53, 53, rng.randint(2, 52)))
        x = rng.randrange(1, 2 ** bits) * 2.0 ** rng.randint(-40 - bits, 30)
        x = -x if rng.random() < 0.5 else x
        if tie(x):
            out += [x, math.nextafter(x, math.inf)]
            found += 1
            if found == 12:
                break
    return out, 0


# The stride of the spread arrays: one value to a chunk of the array loops.
SPREAD = 16


def decimals(rng):
    fixed = ["0", "-0", "1", "5.5", "0.1", "100", "-40", "98.6", "-273.15", "1e3", "2.54e-2",
             "123456789012345", "1234567890123456", "+12.5", ".5", "5.", "0.000001"]
    digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 15)))
    return fixed + [digits + "e" + str(rng.randint(-20, 20)),
                    "-" + str(rng.randint(1, 10 ** 6)) + "." + str(rng.randint(0, 999))]


def main():
    library, catalogue = sys.argv[1], sys.argv[2]
    quick = "--quick" in sys.argv
    lib = ctypes.CDLL(library)
    lib.tvu_convert_exact_array.argtypes = [ctypes.POINTER(ctypes.c_double), ctypes.c_int,
                                            ctypes.POINTER(ctypes.c_double), ctypes.c_int,
                                            ctypes.c_size_t]
    lib.tvu_convert_exact_array.restype = ctypes.c_int
    lib.tvu_convert_exact.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_double)]
    lib.tvu_convert_exact.restype = ctypes.c_int
    lib.tvu_convert_decimal_exact.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_char_p,
                                              ctypes.POINTER(ctypes.c_double)]
    lib.tvu_convert_decimal_exact.restype = ctypes.c_int
    lib.tvu_convert_decimal_difference_exact.argtypes = lib.tvu_convert_decimal_exact.argtypes
    lib.tvu_convert_decimal_difference_exact.restype = ctypes.c_int
    lib.tvu_name.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_size_t,
                             ctypes.POINTER(ctypes.c_size_t)]
    lib.tvu_name.restype = ctypes.c_int
    rows = read_rows(catalogue)
    ev = Evaluator(rows)
    units = {}
    for name, (code, _) in rows.items():
        units[code] = ev.unit(name)
    groups = {}
    for code in sorted(units):
        groups.setdefault(code >> 12, []).append(code)
    names = {}
    buffer = ctypes.create_string_buffer(256)
    for code in units:
        if lib.tvu_name(code, buffer, len(buffer), None) == 0:
            names[code] = buffer.value
    pis = [pi_bounds(400), pi_bounds(4000)]
    rng = random.Random(20261225)
    cases = misrounded = texts = near = same = 0
    scalar = ctypes.c_double()

    def check(what, a, b, x, got, want):
        nonlocal misrounded
        same = (math.isnan(want) and math.isnan(got)) or bits(want) == bits(got)
        if not same:
            misrounded += 1
            if misrounded <= 20:
                print("%s 0x%X -> 0x%X: %r gives %r, the nearest is %r" % (what, a, b, x, got, want))

    for group, codes in sorted(groups.items()):
        for a in codes:
            fa, oa = units[a]
            for b in codes:
                if a == b:
                    # The same unit passes the value through, bit for bit.
                    xs = values(rng)
                    for x in xs:
                        if lib.tvu_convert_exact(x, a, b, ctypes.byref(scalar)) != 0:
                            print("0x%X -> 0x%X: tvu_convert_exact(%r) failed" % (a, b, x))
                            misrounded += 1
                            continue
                        cases += 1
                        same += 1
                        check("same unit", a, b, x, scalar.value, x)
                    continue
                xs = values(rng)
                if quick and rng.random() > 0.05:
                    continue
                fb, ob = units[b]
                offsets = oa.q != 0 or ob.q != 0
                more, close = pair_values(rng, fa, oa, fb, ob, offsets)
                xs += more
                near += close
                n = len(xs)
                arr = (ctypes.c_double * n)(*xs)
                out = arr if (a + b) % 2 else (ctypes.c_double * n)()
                code = lib.tvu_convert_exact_array(arr, a, out, b, n)
                if code != 0:
                    print("pair 0x%X -> 0x%X answered %d" % (a, b, code))
                    misrounded += n
                    continue
                wants = []
                for x, got in zip(xs, list(out)):
                    want = expected(x, fa, oa, fb, ob, offsets, pis)
                    wants.append(want)
                    cases += 2
                    check("array", a, b, x, got, want)
                    if lib.tvu_convert_exact(x, a, b, ctypes.byref(scalar)) != 0:
                        print("0x%X -> 0x%X: tvu_convert_exact(%r) failed" % (a, b, x))
                        misrounded += 1
                        continue
                    check("scalar", a, b, x, scalar.value, want)
                # Each value again alone among easy ones, at another place
                # of its own sixteen, so that no other value's fallback
                # covers it; in place where the first array was not.
                size = SPREAD * n + 3
                spread = [1.0] * size
                spread_wants = [expected(1.0, fa, oa, fb, ob, offsets, pis)] * size
                for i, (x, want) in enumerate(zip(xs, wants)):
                    spread[SPREAD * i + i % SPREAD] = x
                    spread_wants[SPREAD * i + i % SPREAD] = want
                arr = (ctypes.c_double * size).from_buffer_copy(struct.pack("<%dd" % size, *spread))
                out = arr if (a + b) % 2 == 0 else (ctypes.c_double * size)()
                if lib.tvu_convert_exact_array(arr, a, out, b, size) != 0:
                    print("pair 0x%X -> 0x%X answered an error" % (a, b))
                    misrounded += n
                    continue
                cases += n
                if bytes(out) != struct.pack("<%dd" % size, *spread_wants):
                    for x, got, want in zip(spread, list(out), spread_wants):
                        check("spread array", a, b, x, got, want)
                if a not in names or b not in names or rng.random() > 0.25:
                    continue  # decimals for a quarter of the pairs, to keep the run short
                for text in decimals(rng):
                    if lib.tvu_convert_decimal_exact(text.encode(), names[a], names[b],
                                                     ctypes.byref(scalar)) != 0:
                        print("0x%X -> 0x%X: decimal %s failed" % (a, b, text))
                        misrounded += 1
                        continue
                    want = expected(Fraction(text.lstrip("+")), fa, oa, fb, ob, offsets, pis,
                                    text.startswith("-"))
                    cases += 1
                    texts += 1
                    check("decimal", a, b, text, scalar.value, want)
                for text in ["10", "-5.5", "0.1", "1e2"]:
                    if lib.tvu_convert_decimal_difference_exact(text.encode(), names[a], names[b],
                                                                ctypes.byref(scalar)) != 0:
                        print("0x%X -> 0x%X: decimal difference %s failed" % (a, b, text))
                        misrounded += 1
                        continue
                    want = expected(Fraction(text), fa, oa, fb, ob, False, pis)
                    cases += 1
                    texts += 1
                    check("decimal difference", a, b, text, scalar.value, want)
    print("%d cases over %d groups (%d values, each through the array call, alone in an array "
          "and the scalar call, %d of them within 2^-100 of a midpoint; %d through the scalar "
          "call between a unit and itself, and %d decimal texts), %d misrounded"
          % (cases, len(groups), (cases - texts - same) // 3, near, same, texts, misrounded))
    return 1 if misrounded or cases == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
