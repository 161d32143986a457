"""Other systems' codes through Python: the same answers as the C interface
for every unit and system, the round trip, the marks, and the refusals."""
import ctypes

import pytest

import tivolen_units as tu
from tivolen_units import _library


def all_units():
    return [unit for group in tu.groups() for unit in tu.units(group)]


def test_every_code_round_trips_and_matches_c():
    counted = dict.fromkeys(tu.CODE_SYSTEMS, 0)
    buffer = ctypes.create_string_buffer(128)
    for unit in all_units():
        for system, number in tu.CODE_SYSTEMS.items():
            code = tu.unit_code(unit, system)
            answer = _library.lib.tvu_unit_code_in(unit.code, number, buffer, 128, None)
            if code is None:
                assert answer == _library.FAILED
                assert tu.code_reference(unit, system) is None
                continue
            counted[system] += 1
            assert answer == _library.OK and buffer.value.decode("utf-8") == code
            assert tu.unit_from_code(code, system) == unit
            reference = tu.code_reference(unit, system)
            assert reference.code == code
            assert reference.exactness in ("exact", "approximate", "label-only")
            if reference.exactness == "exact":
                assert abs(reference.relative_difference) <= 1e-12
    assert all(count > 50 for count in counted.values()), counted


@pytest.mark.parametrize("unit, system, code, exactness", [
    ("ft", "ucum", "[ft_i]", "exact"),
    ("degC", "ucum", "Cel", "exact"),
    ("Meter", "rec20", "MTR", "exact"),
    ("MilliMeter", "ifc", "MILLI METRE", "exact"),
    ("Acre", "ifc", "acre", "approximate"),
    ("RevolutionPerMinute", "qudt", "REV-PER-MIN", "label-only"),
    ("Pound_Avoirdupois", "ucum", "[lb_av]", "exact"),
])
def test_known_codes(unit, system, code, exactness):
    assert tu.unit_code(unit, system) == code
    assert tu.unit_from_code(code, system) == tu.Unit(unit)
    assert tu.code_reference(unit, system).exactness == exactness


def test_the_acre_says_how_far_ifc_is():
    reference = tu.code_reference("Acre", "ifc")
    assert (reference.factor, reference.offset) == (4046.86, 0.0)
    assert reference.relative_difference == (4046.86 - tu.Unit("Acre").factor) / tu.Unit("Acre").factor


def test_odd_units_keep_only_codes_that_name_them():
    assert tu.unit_code("Pound", "ucum") is None      # 500 g, never [lb_av]
    assert tu.unit_code("Pound", "qudt") == "PFUND"
    assert tu.unit_code("Kilobyte", "qudt") is None   # 1024 bytes


@pytest.mark.parametrize("code, system, error", [
    ("[ft_x]", "ucum", tu.UnknownUnitError),
    ("MTR", "ucum", tu.UnknownUnitError),
    ("mtr", "rec20", tu.UnknownUnitError),
    ("m\0", "ucum", tu.UnknownUnitError),
    ("\ud800", "ucum", tu.UnknownUnitError),
    ("M" * (1 << 20), "qudt", tu.UnknownUnitError),
    ("m", "UCUM", ValueError),
    ("m", 1, TypeError),
    (b"m", "ucum", TypeError),
])
def test_refusals(code, system, error):
    with pytest.raises(error):
        tu.unit_from_code(code, system)


def test_unknown_units_and_systems():
    with pytest.raises(tu.UnknownUnitError):
        tu.unit_code("furlongs per fortnight?", "ucum")
    with pytest.raises(ValueError):
        tu.unit_code("ft", "iso")
