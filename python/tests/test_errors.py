"""Each kind of error, caught by kind, with what it carries; bad input of
every sort gets an exception, never a crash."""
import pickle

import pytest

import tivolen_units as tu
from conftest import FACTS


def test_unknown_unit_is_a_lookup_error_with_suggestions():
    with pytest.raises(LookupError) as caught:
        tu.Unit("Fooot")
    error = caught.value
    assert isinstance(error, tu.UnknownUnitError) and isinstance(error, tu.UnitError)
    assert error.text == "Fooot" and error.suggestions[0] == "Foot"
    assert "did you mean: Foot" in str(error)


def test_an_ambiguous_word_is_the_ambiguous_error_with_its_candidates_as_units():
    with pytest.raises(tu.AmbiguousUnitError) as caught:
        tu.Unit("MM")  # mm and Mm, or the trade's thousand thousand
    error = caught.value
    assert not isinstance(error, tu.UnknownUnitError)
    assert [(u.name, u.text, u.group) for u in error.candidates] == [
        ("MegaMeter", "Mm", "Length"), ("MilliMeter", "mm", "Length")]
    assert "MMBtu" in error.note and "MegaMeter (Mm, Length)" in str(error)
    copy = pickle.loads(pickle.dumps(error))
    assert copy.candidates == error.candidates and copy.note == error.note


HORSEPOWERS = ("Horsepower_Metric", "Horsepower_European_Electrical",
               "Horsepower_Imperial_Mechanical", "Horsepower_Imperial_Electrical")


# A display text several units share names them all, alone or in an expression.
@pytest.mark.parametrize("text, where", [("㏋", ""), ("㏋/s", "at offset 0"),
                                         ("m*㏋^2", "at offset 2")])
def test_a_text_several_units_share_is_ambiguous(text, where):
    with pytest.raises(tu.AmbiguousUnitError) as caught:
        tu.Unit(text)
    error = caught.value
    assert isinstance(error, tu.UnitError) and isinstance(error, LookupError)
    assert not isinstance(error, tu.UnknownUnitError)
    assert error.text == text and tuple(u.name for u in error.candidates) == HORSEPOWERS
    assert ("ambiguous %s" % where if where else "ambiguous:") in str(error)
    assert all(name in str(error) for name in HORSEPOWERS)


# Where a unit cannot stand, a word is a fault of the text, not an unknown unit.
@pytest.mark.parametrize("text, offset", [
    ("kN/m^x", 5), ("m^x", 2), ("m**x", 3), ("m^(x)", 3), ("2x", 1), ("m^2x", 3),
])
def test_a_word_where_no_unit_can_stand_is_a_parse_error(text, offset):
    with pytest.raises(tu.UnitParseError) as caught:
        tu.convert(1.0, text, "m")
    assert caught.value.offset == offset and caught.value.text == text


@pytest.mark.parametrize("text, word, offset", [
    ("m x", "x", 2), ("foo/m", "foo", 0), ("(kN/m^2)*Fooot", "Fooot", 9), ("(foo", "foo", 1),
])
def test_an_unknown_word_in_an_expression_is_named_with_its_offset(text, word, offset):
    with pytest.raises(tu.UnknownUnitError, match="unknown unit %r at offset %d" % (word, offset)):
        tu.Unit(text)


# Longer than any name: refused as it stands, with no suggestion and a message
# that shows the text's start, not all of it.
@pytest.mark.parametrize("text", ["m" * 1_000_000, "m*" + "m" * 1_000_000, "Foot" * 15])
def test_a_word_longer_than_any_name_is_refused_without_suggestions(text):
    with pytest.raises(tu.UnknownUnitError, match="longer than any unit name") as caught:
        tu.Unit(text)
    assert caught.value.suggestions == () and caught.value.text == text
    assert len(str(caught.value)) < 200


# Past the expression parser's own limit a text is refused where the C
# interface stops reading it, whatever it holds.
@pytest.mark.parametrize("text", ["m" * 10_000_000, "m*" * 3_000_000],
                         ids=["one word", "an expression"])
def test_a_text_past_the_parsers_limit_is_refused_where_the_c_interface_stops(text):
    import ctypes
    from tivolen_units import _library
    stopped = ctypes.c_size_t(0)
    status = _library.lib.tvu_parse_unit(text.encode(), _library.UnitExpression(), stopped)
    assert status == _library.FAILED and 0 < stopped.value < len(text)
    with pytest.raises(tu.UnitParseError) as caught:
        tu.Unit(text)
    assert caught.value.offset == stopped.value and caught.value.text == text
    assert len(str(caught.value)) < 200


@pytest.mark.parametrize("named, kind, words", [
    ("Length", tu.UnknownUnitError, "group"), (0x2000, tu.UnknownUnitError, "group"),
    (FACTS["past_last_group"] + 1, tu.UnknownUnitError, "no unit"), (-1, tu.UnknownUnitError, "no unit"),
    (0x7FFFFFFF, tu.UnknownUnitError, "no unit"), (2 ** 70, tu.UnknownUnitError, "no unit"),
    ("x" * 1_000_000, tu.UnknownUnitError, "unknown"), ("", tu.UnknownUnitError, "unknown"),
    ("ft\0", tu.UnitParseError, "offset 2"), ("ft\ud800", tu.UnitParseError, "offset 2"),
])
def test_what_names_no_unit(named, kind, words):
    with pytest.raises(kind, match=words):
        tu.Unit(named)


@pytest.mark.parametrize("named", [None, 1.5, True, b"ft", ["ft"]])
def test_what_is_no_kind_of_unit_name(named):
    with pytest.raises(TypeError):
        tu.Unit(named)


def test_incompatible_units_is_a_value_error():
    with pytest.raises(ValueError) as caught:
        tu.convert(1.0, "ft", "kg")
    assert isinstance(caught.value, tu.IncompatibleUnitsError)


@pytest.mark.parametrize("error", [
    tu.UnknownUnitError("Fooot", ["Foot"]),
    tu.AmbiguousUnitError("㏋", HORSEPOWERS),
    tu.IncompatibleUnitsError("m", "s"),
    tu.UnitParseError("m/", 2),
])
def test_errors_survive_pickling_with_their_fields(error):
    copy = pickle.loads(pickle.dumps(error))
    assert type(copy) is type(error) and str(copy) == str(error)
    assert vars(copy) == vars(error)


def test_parse_error_is_a_value_error_with_the_offset():
    error = tu.UnitParseError("m/", 2)
    assert isinstance(error, ValueError) and isinstance(error, tu.UnitError)
    assert error.offset == 2 and error.text == "m/"


def test_random_texts_give_a_unit_or_a_unit_error():
    # Fragments of real units, operators and stray characters, shuffled:
    # every text is a unit or a UnitError, never another exception.
    import random

    rng = random.Random(1919)
    pieces = ["m", "ft", "kN", "degC", "/", "*", "^", "-", "2", "(", ")", " ", "\u00b7", "\u00b2",
              "\u207b", "1e3", "0", "x", "\0", "\ud800", "\u00e9", "**", ".", "Foot", "lbf", "\t"]
    for _ in range(3000):
        text = "".join(rng.choice(pieces) for _ in range(rng.randint(0, 8)))
        try:
            unit = tu.Unit(text)
        except tu.UnitError:
            continue
        assert isinstance(unit.code, int) and len(unit.dimension) == 7
        tu.convert(1.0, unit, unit)
