"""Value fields and display profiles: the cross-surface table (the file the
C++ and JS runners read too), the errors, and the default precisions."""
import json
import os
import struct

import pytest

import tivolen_units as tu
from conftest import SOURCE_TREE

with open(os.path.join(SOURCE_TREE, "tests", "field", "cross_surface.json"),
          encoding="utf-8") as _table:
    TABLE = json.load(_table)


def bits(value):
    return struct.pack(">d", value).hex()


def double(hex_bits):
    return struct.unpack(">d", bytes.fromhex(hex_bits))[0]


def profiles():
    found = {name: tu.Profile.preset(name) for name in TABLE["presets"]}
    found.update({name: tu.Profile.from_json(text) for name, text in TABLE["profiles"].items()})
    return found


def test_presets_write_the_table_json():
    for name, text in TABLE["presets"].items():
        assert tu.Profile.preset(name).to_json() == text


def test_the_table_formats_byte_for_byte():
    found = profiles()
    for name, group, si_bits, text in TABLE["format"]:
        if text is None:
            with pytest.raises(ValueError):
                found[name].format_si(double(si_bits), group)
        else:
            assert found[name].format_si(double(si_bits), group) == text, (name, group)


def test_the_table_reads_bit_for_bit():
    found = profiles()
    for name, group, text, si_bits, reason in TABLE["read"]:
        if si_bits is None:
            with pytest.raises(tu.ReadError) as refused:
                found[name].read_si(text, group)
            assert refused.value.reason == reason, (name, text)
        else:
            assert bits(found[name].read_si(text, group)) == si_bits, (name, text)
    for field, options, text, value_bits, si_bits, reason, offset, length in TABLE["field"]:
        if value_bits is None:
            with pytest.raises(tu.ReadError) as refused:
                tu.read_value(text, field, decimal_comma=bool(options))
            assert (refused.value.reason, refused.value.offset, refused.value.length) == \
                (reason, offset, length)
        else:
            read = tu.read_value(text, field, decimal_comma=bool(options))
            assert (bits(read.value), bits(read.si)) == (value_bits, si_bits), text


def test_the_refused_profiles():
    for text, reason, key in TABLE["refused"]:
        with pytest.raises(tu.ProfileError) as refused:
            tu.Profile.from_json(text)
        assert (refused.value.reason, refused.value.key) == (reason, key)


def test_read_errors_name_the_reason_and_the_quantity():
    with pytest.raises(tu.ReadError) as refused:
        tu.read_value("5'-13\"", "Inch_FootPrimeDashInchDoublePrime_Fraction")
    assert refused.value.reason_name == "INCHES_OVER_FOOT"
    assert "inches must be under 12" in str(refused.value)
    with pytest.raises(tu.ReadError) as refused:
        tu.read_value("3 kg", "Meter")
    assert refused.value.group == "Mass"
    with pytest.raises(tu.ReadError):
        tu.read_value("1\0 m", "Meter")
    with pytest.raises(TypeError):
        tu.read_value(b"1 m", "Meter")
    assert tu.read_value("1,5 m", "Meter", decimal_comma=True) == (1.5, 1.5)


def test_default_precision_writes_every_form():
    q = tu.Quantity.parse("5' 3 1/2\"", "Inch_FootPrimeDashInchDoublePrime_Fraction")
    assert str(q) == "5\u2032-3 1/2\u2033"
    assert q.format("FixedPoint") == "5\u2032-3 1/2\u2033"
    assert f"{q:General}" == "5\u2032-3 1/2\u2033"
    assert tu.Quantity(1.5, "m").format("FixedPoint") == "1.500000 m"
    assert tu.Quantity(1.5, "m").format("FixedPoint", 2) == "1.50 m"


def test_round_to_step_and_usual_units():
    assert tu.round_to_step(63.53, 0.0625) == 63.5
    assert tu.round_to_step(-2.5, 1.0) == -2.0  # halves towards +infinity
    assert tu.round_to_step(2.4, 1.0, "up") == 3.0
    with pytest.raises(ValueError):
        tu.round_to_step(1.0, 1.0, "half-even")
    assert [u.name for u in tu.usual_units("Pressure", "us")][:2] == \
        ["PoundPerSquareInch", "PoundPerSquareFoot"]
    with pytest.raises(ValueError):
        tu.usual_units("Length", "martian")


def test_presets_and_their_errors():
    with pytest.raises(ValueError):
        tu.Profile.preset("SI")
    p = tu.Profile.preset("metric-engineering")
    assert p.symbol("Length").code == 0x200E
    with pytest.raises(ValueError):
        p.format_si(float("nan"), "Length")
    with pytest.raises(tu.UnknownUnitError):
        p.format_si(1.0, "Lenght")


def test_the_cad_example_prints_what_the_cxx_one_prints():
    import subprocess
    import sys
    script = os.path.join(SOURCE_TREE, "examples", "cad", "cad.py")
    printed = subprocess.run([sys.executable, script], check=True, capture_output=True,
                             encoding="utf-8").stdout
    with open(os.path.join(SOURCE_TREE, "tests", "field", "cad_expected.txt"),
              encoding="utf-8") as expected:
        assert printed == expected.read()
