"""Unit: what names, symbols and codes denote; the catalogue listings."""
import pickle

import pytest

import tivolen_units as tu
from conftest import FACTS


@pytest.mark.parametrize("named", ["Foot", "ft", "Foot_Prime", 0x2017, 0x202017,
                                   "FOOT", "feet", tu.Unit("ft")])
def test_every_way_of_naming_a_unit_gives_the_same_unit(named):
    unit = tu.Unit(named)
    assert unit == tu.Unit("Foot") and hash(unit) == hash(tu.Unit("Foot"))
    assert unit.code == 0x2017 and unit.name == "Foot"


def test_facts_of_a_unit():
    unit = tu.Unit("ft")
    assert unit.symbol == 0x202017
    assert tu.Unit("Foot").symbol is None
    assert unit.symbols == ("Foot", "ft", "Foot_Prime")
    assert unit.group == "Length" and unit.group_code == 0x2000
    assert unit.dimension == (1, 0, 0, 0, 0, 0, 0) and unit.dimension.length == 1
    assert str(tu.Unit("psi").dimension) == "L^-1\u00b7M\u00b7T^-2"
    assert str(unit) == "ft" and repr(unit) == "Unit('ft')"


def test_an_alias_names_its_unit():
    assert tu.Unit("Nit").code == 0x37001


def test_units_are_immutable_and_pickle():
    unit = tu.Unit("psi")
    with pytest.raises(AttributeError):
        unit._code = 1  # type: ignore[misc]
    assert pickle.loads(pickle.dumps(unit)) == unit
    assert {tu.Unit("ft"): 1}[tu.Unit(0x2017)] == 1
    assert tu.Unit("ft") != tu.Unit("m") and tu.Unit("ft") != "ft"


def test_groups_and_their_units():
    groups = tu.groups()
    assert len(groups) == FACTS["groups"] and groups[:2] == ["Dimensionless", "Length"]
    assert sum(len(tu.units(group)) for group in groups) == FACTS["units"]
    assert {group: len(tu.units(group)) for group in groups} == FACTS["group_units"]
    length = tu.units("Length")
    assert length[0] == tu.Unit("Meter") and length == tu.units(0x2000)
    assert all(unit.group == "Length" for unit in length)


@pytest.mark.parametrize("group", ["Lenght", "", 0x2001, FACTS["past_last_group"], -1, 2 ** 40, "0x2001"])
def test_unknown_groups(group):
    with pytest.raises(tu.UnknownUnitError):
        tu.units(group)


def test_search_ignores_case_and_looks_at_symbols():
    found = tu.search("psi")
    assert tu.Unit("PoundPerSquareInch") in found
    assert all("psi" in " ".join([u.name, u.alias or ""] + list(u.symbols) + [u.text, u.ascii_text])
               .lower() for u in found)
    assert tu.search("PSI") == found
    assert tu.search("no such unit anywhere") == []
    # Stere is only an alias, of CubicMeter.
    assert not any("stere" in s.lower() for s in tu.Unit("CubicMeter").symbols)
    assert tu.Unit("CubicMeter") in tu.search("STERE")
    # Every surface searches with the library's one search, which finds
    # nothing for an empty text.
    assert tu.search("") == []
    assert tu.Unit("DegF") in tu.search("\u00b0F")  # found by how it is written


def test_notes_aliases_and_the_shown_symbol_come_from_the_library():
    assert "500" in tu.Unit("Pound").note and tu.Unit("m").note == ""
    # An expression shows the notes of its words, a line each.
    assert tu.Unit("lbm/ft3").note.startswith("lbm: ") and tu.Unit("kg/m^3").note == ""
    assert tu.Unit("Nit").alias == "Nit" and tu.Unit("m").alias is None
    assert tu.Unit("Foot").text == "ft" and tu.Unit(0x2017).text == "ft"
    assert tu.Unit("kN/m^2").note == ""


def test_factor_and_offset_of_every_unit_rebuild_its_si_value(c_interface):
    # SI = value * factor + offset, against a conversion into a unit of
    # factor 1 and offset 0 of the same dimension.
    kelvin, pascal = tu.Unit("DegreeKelvin"), tu.Unit("Pa")
    for unit, si in ((tu.Unit("degC"), kelvin), (tu.Unit("DegreeFahrenheit"), kelvin),
                     (tu.Unit("psi"), pascal), (tu.Unit("ft"), tu.Unit("m"))):
        assert si.factor == 1.0 and si.offset == 0.0
        status, expected = c_interface.convert(12.0, unit.code, si.code)
        assert status == 0 and 12.0 * unit.factor + unit.offset == expected
