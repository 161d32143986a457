"""The UDUNITS dialect reads every word of its table, and every CF canonical
unit of the fixture, as UDUNITS-2 itself does: the same factor to SI (within
1e-12), the same offset and dimension. UDUNITS-2 (Debian's libudunits2) is a
peer run beside the library, asked through its C interface; nothing of it
is copied. The words refused as ambiguous are those UDUNITS reads as another
unit than people mean.

    udunits_against_peer.py LIBRARY UDUNITS_LIBRARY UDUNITS_CPP CF_FIXTURE
"""
import ctypes
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
import udunits_peer  # noqa: E402

NAMES = ["m", "kg", "s", "A", "K", "mol", "cd"]
AMBIGUOUS = {"gal", "oz", "kt", "mb"}


class Expression(ctypes.Structure):
    _fields_ = [("factor", ctypes.c_double), ("offset", ctypes.c_double),
                ("dimension", ctypes.c_int * 7), ("unit", ctypes.c_int)]


def main():
    ours = ctypes.CDLL(sys.argv[1])
    peer, system = udunits_peer.load(sys.argv[2])

    source = open(sys.argv[3], encoding="utf-8").read()
    table = source[source.index("const UdunitsWord kWords[]"):source.index("// clang-format on")]
    words = [w.encode().decode("unicode_escape") if "\\u" in w else w
             for w in re.findall(r'\{L"([^"]+)", L"', table)]
    cf = [line.split("\t")[0] for line in open(sys.argv[4], encoding="utf-8")
          if line.strip() and not line.startswith("#")]
    failures = []
    for text in words + cf:
        out = Expression()
        offset = ctypes.c_size_t(0)
        code = ours.tvu_parse_unit_dialect(text.encode(), 2, ctypes.byref(out), ctypes.byref(offset))
        if text in AMBIGUOUS:
            if code != 6:
                failures.append("%s: answered %d, not TVU_AMBIGUOUS" % (text, code))
            continue
        if code != 0:
            failures.append("%s: refused (%d at %d)" % (text, code, offset.value))
            continue
        unit = peer.ut_parse(system, text.encode(), 2)  # UT_UTF8
        si = " ".join("%s^%d" % (n, e) for n, e in zip(NAMES, out.dimension) if e) or "1"
        target = peer.ut_parse(system, si.encode(), 2)
        converter = peer.ut_get_converter(unit, target) if unit and target else None
        if not converter:
            failures.append("%s: UDUNITS-2 reads it as another dimension than %s" % (text, si))
            continue
        offset_si = peer.cv_convert_double(converter, 0.0)
        factor = peer.cv_convert_double(converter, 1.0) - offset_si
        if abs(factor - out.factor) > 1e-12 * abs(factor) or abs(offset_si - out.offset) > 1e-9:
            failures.append("%s: factor %r offset %r, UDUNITS-2 %r and %r"
                            % (text, out.factor, out.offset, factor, offset_si))
    for failure in failures:
        print(failure)
    print("%d words and %d CF units against UDUNITS-2, %d differ" % (len(words), len(cf), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
