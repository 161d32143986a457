"""Every unit's UDUNITS code (the first of each unit), read by UDUNITS-2 itself: the
same dimension and offset as the catalogue unit it names, and the same factor
within 1e-12, except the few units UDUNITS-2 defines by rounded values,
listed here with how far each may be. The table marks UDUNITS codes by QUDT's
multipliers (the shipped reference data); this holds them to the peer too.
UDUNITS-2 (Debian's libudunits2) is run beside the library through its C
interface; nothing of it is copied.

    udunits_codes_against_peer.py LIBRARY UDUNITS_LIBRARY
"""
import ctypes
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
import udunits_peer  # noqa: E402

NAMES = ["m", "kg", "s", "A", "K", "mol", "cd"]
CODES_UDUNITS = 5

# UDUNITS-2's own definitions that depart from the catalogue's, and by how
# much at most (relative): rounded constants and gallons, older values.
DEPARTING = {
    "au": 1e-10,                # 149597870700 m, the catalogue's older value
    "bu": 1e-8, "pt": 1e-7,     # from a gallon of 0.003785412 m3
    "eV": 1e-6,                 # an older electron charge
    "ozf": 2e-7, "Oe": 2e-8,    # rounded definitions
    "inHg": 2e-7,               # the inch of mercury at 32 F
    "mmHg": 1e-7,
    "ftH2O": 3e-5,              # water at 4 C against the conventional
}


def main():
    ours = ctypes.CDLL(sys.argv[1])
    peer, system = udunits_peer.load(sys.argv[2])

    groups = (ctypes.c_int * ours.tvu_groups(None, 0))()
    ours.tvu_groups(groups, len(groups))
    failures, checked, departed = [], 0, set()
    buffer = ctypes.create_string_buffer(256)
    for group in groups:
        units = (ctypes.c_int * ours.tvu_units(group, None, 0))()
        ours.tvu_units(group, units, len(units))
        for unit in units:
            if ours.tvu_unit_code_in(unit, CODES_UDUNITS, buffer, len(buffer), None) != 0:
                continue
            code = buffer.value
            text = code.decode("utf-8")
            factor, offset = ctypes.c_double(), ctypes.c_double()
            dimension = (ctypes.c_int * 7)()
            ours.tvu_unit_factor(unit, ctypes.byref(factor), ctypes.byref(offset))
            ours.tvu_dimension(unit, dimension)
            si = " ".join("%s^%d" % (n, e) for n, e in zip(NAMES, dimension) if e) or "1"
            parsed = peer.ut_parse(system, code, 2)  # UT_UTF8
            target = peer.ut_parse(system, si.encode(), 2)
            converter = peer.ut_get_converter(parsed, target) if parsed and target else None
            if not converter:
                failures.append("%s (0x%X): UDUNITS-2 does not read it as %s" % (text, unit, si))
                continue
            checked += 1
            zero = peer.cv_convert_double(converter, 0.0)
            theirs = peer.cv_convert_double(converter, 1.0) - zero
            relative = abs(theirs - factor.value) / abs(factor.value)
            if abs(zero - offset.value) > 1e-9 * max(1.0, abs(offset.value)):
                failures.append("%s: offset %r, the catalogue's %r" % (text, zero, offset.value))
            bound = DEPARTING.get(text, 1e-12)
            if relative > bound:
                failures.append("%s (0x%X): UDUNITS-2 %r, the catalogue %r (%.3g)"
                                % (text, unit, theirs, factor.value, relative))
            if relative > 1e-12:
                departed.add(text)
    stale = sorted(set(DEPARTING) - departed)
    if stale:
        failures.append("listed as departing but agreeing now: %s" % ", ".join(stale))
    if checked < 50:
        failures.append("only %d UDUNITS codes checked" % checked)
    for failure in failures:
        print(failure)
    print("%d UDUNITS codes read by UDUNITS-2; %d depart as listed" % (checked, len(departed)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
