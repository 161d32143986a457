"""The word service through Python: a text names what the C interface reads
it as, ambiguous words are refused with their candidates, the expected
quantity decides them, unknown words get the library's suggestions, search
is the library's, and notes warn once per text."""
import ctypes
import warnings

import numpy as np
import pytest

import tivolen_units as tu


class C:
    """The library's calls, made directly, to hold the package to them."""

    lib = ctypes.CDLL(tu.library_path)

    class Parsed(ctypes.Structure):
        _fields_ = [("factor", ctypes.c_double), ("offset", ctypes.c_double),
                    ("dimension", ctypes.c_int * 7), ("unit", ctypes.c_int)]

    @classmethod
    def parse(cls, text):
        """(the unit tvu_parse_unit reads, its factor), or None when refused."""
        parsed = cls.Parsed()
        if cls.lib.tvu_parse_unit(text.encode(), ctypes.byref(parsed), None) != 0:
            return None
        return parsed.unit, parsed.factor

    @classmethod
    def codes(cls, name, text):
        function = getattr(cls.lib, name)
        function.restype = ctypes.c_size_t
        codes = (ctypes.c_int * 4096)()
        count = function(text.encode(), codes, 4096)
        return list(codes[:count])


def _catalogue_texts():
    """Every catalogue word in several cases, and every symbol's display text."""
    texts = set()
    for group in tu.groups():
        for unit in tu.units(group):
            words = [unit.name] + list(unit.symbols) + ([unit.alias] if unit.alias else [])
            for word in words:
                texts.update((word, word.upper(), word.lower(), word.capitalize()))
            texts.add(unit.text)
            texts.add(unit.ascii_text)
    return sorted(texts)


EXPRESSIONS = ["kN/m^2", "W/(m2·K)", "ft*lbf", "lbm/ft3", "gal_US/min", "m s-1", "kJ", "MJ/kg",
               "hPa", "dL", "mK", "kilojoule", "1000", "8215", "10*3", "Mm2", "nm3", "Nm3", "ca",
               "cp", "deg C", "deg F", "m/s^2", "(m/s)*s", "W/m·K", "W/m K", "t/h", "ton/h",
               "lb/ft3", "metre", "litres", "feet", "inches", "pounds", "%", "ppm", "psig",
               "degR", "MMBtu", "cfm", "lpm", "gpm", "hp", "tonne", "°F", "°C", "µm", "Ω·m"]


@pytest.mark.parametrize("chunk", range(8))
def test_a_text_names_what_the_c_interface_reads_it_as(chunk):
    texts = (_catalogue_texts() + EXPRESSIONS)[chunk::8]
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", tu.UnitNoteWarning)
        for text in texts:
            read = C.parse(text)
            try:
                unit = tu.Unit(text)
            except (tu.UnknownUnitError, tu.AmbiguousUnitError, tu.UnitParseError):
                assert read is None, (text, read)
                continue
            assert read is not None, text
            assert unit.code == read[0], text
            if not unit.code:
                assert unit.factor == read[1], text


def test_a_text_of_digits_is_a_number_and_a_code_is_an_int():
    number = tu.Unit("8215")
    assert number.code == 0 and number.factor == 8215.0 and tuple(number.dimension) == (0,) * 7
    assert tu.Unit(8215).name == "Foot" and tu.Unit(0x202017).name == "Foot"
    # Hexadecimal text is no unit text, as tvu_parse_unit and JavaScript say;
    # only the command line reads 0x2017 as a code, as unitsconv does.
    for text in ("0x2017", "0X2017", "0x202017"):
        with pytest.raises(tu.UnitError):
            tu.Unit(text)
        with pytest.raises(tu.UnitError):
            tu.convert(1.0, text, "m")


@pytest.mark.parametrize("text, name", [
    ("t", "MegaGram"), ("T", "Tesla"), ("metre", "Meter"), ("feet", "Foot"), ("lbm", "Pound_Avoirdupois"),
    ("degF", "DegreeFahrenheit"), ("FOOT", "Foot"), ("tonne", "MegaGram"),
])
def test_common_words_and_the_case_rule(text, name):
    assert tu.Unit(text).name == name


@pytest.mark.parametrize("text, names", [
    ("ton", {"MegaGram", "ShortTon", "LongTon", "TonOfRefrigeration"}),
    ("gal", {"Gallon_Imp", "Gallon_US_fluid"}),
    ("lb", {"Pound", "Pound_Avoirdupois"}),
])
def test_words_ambiguous_in_practice_are_refused_with_their_candidates(text, names):
    with pytest.raises(tu.AmbiguousUnitError) as caught:
        tu.Unit(text)
    assert {u.name for u in caught.value.candidates} == names
    assert caught.value.note and text in caught.value.note
    with pytest.raises(tu.AmbiguousUnitError):
        tu.convert(1.0, text + "*2", "kg")


def test_the_expected_quantity_decides_a_word():
    assert tu.Unit("ton", expected="Power").name == "TonOfRefrigeration"
    assert tu.Unit("t", expected="Mass").name == "MegaGram"
    assert tu.Unit("t", expected=0x5000).name == "MegaGram"
    assert tu.Unit("t", expected=tu.Unit("kg")).name == "MegaGram"
    with pytest.raises(tu.AmbiguousUnitError):  # both gallons are volumes
        tu.Unit("gal", expected="Volume")
    assert tu.convert(2.0, "t", "kg", expected="Mass") == tu.convert(2.0, "MegaGram", "kg")
    assert tu.convert(1.0, "ton", "kW", expected="Power") == tu.convert(1.0, "TonOfRefrigeration",
                                                                          "kW")
    with pytest.raises(tu.AmbiguousUnitError) as caught:
        tu.Unit("ton", expected="Mass")
    assert {u.name for u in caught.value.candidates} == {"MegaGram", "ShortTon", "LongTon"}
    with pytest.raises(tu.OtherGroupError) as caught:
        tu.Unit("t", expected="Length")
    assert (caught.value.expected, caught.value.group) == ("Length", "Mass")
    with pytest.raises(tu.OtherGroupError):
        tu.convert(1.0, "ft", "m", expected="Mass")
    assert str(tu.Unit("ton", expected="Power")) == "ton"


def test_an_unknown_word_carries_the_librarys_suggestions():
    with pytest.raises(tu.UnknownUnitError) as caught:
        tu.Unit("furlongs")
    expected = [tu.Unit(code).name if tu.Unit(code).symbol is None else None
                for code in C.codes("tvu_suggest", "furlongs")]
    assert "Furlong" in caught.value.suggestions
    assert caught.value.suggestions[0] == expected[0]
    with pytest.raises(tu.UnknownUnitError, match="Furlong") as caught:
        tu.Unit("m/furlongs")


@pytest.mark.parametrize("text", ["°F", "psi", "FT", "stere", "x"])
def test_search_is_the_librarys(text):
    assert [u.code for u in tu.search(text)] == C.codes("tvu_search", text)


def test_notes_warn_once_per_text_and_can_be_errors():
    text = "(lbm/ft^3)*1"  # a text no other test reads
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        unit = tu.Unit(text)
        tu.Unit(text)
        tu.convert(np.ones(3), text, "kg/m^3")
    notes = [w for w in caught if issubclass(w.category, tu.UnitNoteWarning)]
    assert len(notes) == 1 and notes[0].message.text == text
    assert notes[0].message.note == unit.note and unit.note.startswith("lbm: ")
    try:
        tu.notes_as_errors()
        with pytest.raises(tu.UnitNoteWarning):
            tu.convert(1.0, "lbm*2", "kg")
        assert tu.convert(1.0, "kg", "g") == 1000.0  # no note, no error
    finally:
        tu.notes_as_errors(False)


@pytest.mark.parametrize("text, offset", [("W/m*K", 3), ("W/m\u00b7K", 3), ("10*3", 0)])
def test_traps_are_refused_as_ambiguous(text, offset):
    with pytest.raises(tu.AmbiguousUnitError, match="offset %d" % offset):
        tu.Unit(text)
    assert tu.Unit("W/(m*K)").dimension == tu.Unit("W/m/K").dimension


@pytest.mark.parametrize("text, readings, candidates", [
    ("W/m\u00b7K", ["(W/m)\u00b7K", "W/(m\u00b7K)"], []),
    ("kg/m*s", ["(kg/m)*s", "kg/(m*s)"], ["PascalSecond"]),
    ("10*3", ["10^3", "30"], []),
])
def test_a_text_read_two_ways_names_both_readings_as_c_does(text, readings, candidates):
    with pytest.raises(tu.AmbiguousUnitError) as caught:
        tu.convert(1.0, text, "1")
    error = caught.value
    assert error.note == "%s: it may be %s or %s; %s" % (
        text, readings[0], readings[1],
        "write the parentheses" if "/" in text else "write the power or the number")
    assert error.note in str(error)
    assert [u.name for u in error.candidates] == candidates
