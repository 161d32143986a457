"""The cross-surface tables through the package's public interface: each
real-world text of tests/words/real_world_texts.tsv answers what its row
says, as the C, tool and JavaScript tests read the same rows; each row of
the resolution table the native build writes (what tvu_resolve and
tvu_parse_unit answer for every catalogue word in several cases, every
display text and about a thousand expressions) is what a Unit reads."""
import csv
import os
import warnings

import pytest

import tivolen_units as tu
from conftest import SOURCE_TREE, bits

TEXTS = os.path.join(SOURCE_TREE, "tests", "words", "real_world_texts.tsv")
# Where the native build writes the resolution table, as the JavaScript test finds it.
TABLE = os.path.join(os.environ.get("TIVOLEN_UNITS_WORDS_DIR",
                                    os.path.join(SOURCE_TREE, "build", "default", "tests", "words")),
                     "resolution_table.tsv")
TYPE_MASK = 0xFFFFF


def _rows(path):
    with open(path, encoding="utf-8", newline="") as f:
        return [row for row in csv.reader((line for line in f if line.strip("\n")
                                           and not line.startswith("#")),
                                          delimiter="\t", quoting=csv.QUOTE_NONE)]


@pytest.fixture(autouse=True)
def _quiet_notes():
    # Notes are this test's subject only where a row says so; here they would
    # only warn once per text.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", tu.UnitNoteWarning)
        yield


def _facts(unit):
    return bits(unit.factor), bits(unit.offset), tuple(unit.dimension)


def _refusal(call):
    with pytest.raises(tu.UnitError) as caught:
        call()
    return caught.value


REAL_WORLD = _rows(TEXTS)


def test_the_real_world_table_holds_enough_texts():
    assert len(REAL_WORLD) >= 200
    assert {row[1] for row in REAL_WORLD} == {"unit", "expression", "ambiguous", "unknown"}


@pytest.mark.parametrize("text, expect, answer, source", REAL_WORLD,
                         ids=["%d:%s" % (i, row[0]) for i, row in enumerate(REAL_WORLD)])
def test_a_real_world_text_answers_what_its_row_says(text, expect, answer, source):
    if expect == "unit":
        # The unit itself, or the first of its group equal to it (N/mm2 is
        # MegaPascal), as the C and JavaScript tests read the row.
        unit, want = tu.Unit(text), tu.Unit(answer)
        assert unit.group == want.group
        assert _facts(unit) == _facts(want)
    elif expect == "expression":
        unit, want = tu.Unit(text), tu.Unit(answer)
        assert bits(unit.factor) == bits(want.factor)
        assert unit.dimension == want.dimension
        assert tu.factor(text, answer) == 1.0
    elif expect == "ambiguous":
        error = _refusal(lambda: tu.Unit(text))
        assert isinstance(error, tu.AmbiguousUnitError), error
        assert sorted(u.name for u in error.candidates) == sorted(answer.split(","))
        assert all(u.group for u in error.candidates)
        # In a conversion too, with the candidates of the ambiguous word.
        error = _refusal(lambda: tu.convert(1.0, text, text))
        assert isinstance(error, tu.AmbiguousUnitError), error
        assert sorted(u.name for u in error.candidates) == sorted(answer.split(","))
    else:
        assert expect == "unknown"
        error = _refusal(lambda: tu.Unit(text))
        assert not isinstance(error, tu.AmbiguousUnitError), error
        assert isinstance(_refusal(lambda: tu.convert(1.0, text, "m")), tu.UnitError)


def _resolution_rows():
    if not os.path.exists(TABLE):
        return None
    return _rows(TABLE)


RESOLUTION = _resolution_rows()
needs_table = pytest.mark.skipif(
    RESOLUTION is None, reason="no resolution table at %s: build the default preset first "
    "(cmake --workflow --preset default), or set TIVOLEN_UNITS_WORDS_DIR" % TABLE)
CHUNKS = 16


def _codes(listed):
    return sorted(int(c, 16) & TYPE_MASK for c in listed.rstrip("-").split(",") if c)


@needs_table
def test_the_resolution_table_covers_words_and_expressions():
    counts = {}
    for row in RESOLUTION:
        counts[(row[1], row[4])] = counts.get((row[1], row[4]), 0) + 1
    assert len(RESOLUTION) > 12000
    assert all(len(row) == 11 for row in RESOLUTION)
    assert counts.get(("ok", "ok"), 0) > 5000
    # Words of the vocabulary, codes as text, texts read two ways, notes.
    texts = {row[0] for row in RESOLUTION}
    assert {"metre", "METRE", "lbm", "kJ", "0x2017", "8215", "W/m\u00b7K", "N*m"} <= texts
    assert {row[9] for row in RESOLUTION} == {"ok", "ambiguous", "failed"}
    assert counts.get(("ambiguous", "failed"), 0) > 0 and counts.get(("failed", "failed"), 0) > 0


@needs_table
@pytest.mark.parametrize("chunk", range(CHUNKS))
def test_a_unit_reads_each_text_as_the_c_interface_does(chunk):
    """A Unit is what tvu_parse_unit reads (its unit, factor, offset and
    dimension, bit for bit), and warns of the notes tvu_unit_notes gives;
    where the parse refuses, the refusal is the resolver's: ambiguous with
    its candidates (and the two readings of a text read two ways), or an
    error."""
    tu.notes_as_errors(False)  # every text warns again
    for text, resolve, code, candidates, parse, unit, factor, offset, dimension, noted, lines in \
            RESOLUTION[chunk::CHUNKS]:
        lines = "" if lines == "-" else lines.replace(" \\n ", "\n")
        if parse == "ok":
            with warnings.catch_warnings(record=True) as caught:
                warnings.simplefilter("always", tu.UnitNoteWarning)
                got = tu.Unit(text)
            said = [w.message.note for w in caught if issubclass(w.category, tu.UnitNoteWarning)]
            assert (text, said) == (text, [lines] if lines else [])
            assert (text, got.code) == (text, int(unit, 16) & TYPE_MASK)
            assert (text, _facts(got)) == (text, (
                bits(float(factor)), bits(float(offset)),
                tuple(int(e) for e in dimension.split(","))))
            if resolve == "ok":
                # One text, one unit: what the resolver names is what the parser reads.
                assert (text, got.code) == (text, int(code, 16) & TYPE_MASK)
            continue
        error = _refusal(lambda: tu.Unit(text))
        if resolve == "ambiguous":
            assert isinstance(error, tu.AmbiguousUnitError), (text, error)
            assert (text, sorted(u.code for u in error.candidates)) == (text, _codes(candidates))
            if noted == "ambiguous":
                assert (text, error.note) == (text, lines)
        else:
            # What the parser refuses the resolver refuses too (the case
            # variants of the global name with its comma and blanks are read
            # by both).
            assert resolve != "ok", (text, "resolves to %s but does not parse" % code)


@pytest.mark.parametrize("text", ["MM2", "MM3", "MM2/s", "m/MM2"])
def test_an_ambiguous_word_raised_to_a_power_names_its_candidates(text):
    error = _refusal(lambda: tu.Unit(text))
    assert isinstance(error, tu.AmbiguousUnitError), error
    assert {u.name for u in error.candidates} == {"MegaMeter", "MilliMeter"}


SUGGEST_SEARCH = os.path.join(SOURCE_TREE, "tests", "words", "suggest_search.tsv")


def _suggest_search_rows():
    """(text, suggested codes, found codes, what) of each row Python can
    type: \\uNNNN is a UTF-16 unit (a lone surrogate); rows with \\xNN bytes
    are malformed UTF-8, which a str cannot hold, and the C test's."""
    rows = []
    for text, repeat, suggested, found, what in _rows(SUGGEST_SEARCH):
        if "\\x" in text:
            continue
        text = text.encode("ascii", "backslashreplace").decode("unicode_escape") \
            if "\\u" in text else text
        rows.append(pytest.param(text * int(repeat), _listed(suggested), _listed(found),
                                 id=what.replace(" ", "-")))
    return rows


def _listed(codes):
    return [] if codes == "-" else [int(c, 16) for c in codes.split(",")]


SUGGEST_SEARCH_ROWS = _suggest_search_rows()


def test_the_suggestion_table_holds_enough_texts():
    assert len(SUGGEST_SEARCH_ROWS) >= 30


@pytest.mark.parametrize("text, suggested, found", SUGGEST_SEARCH_ROWS)
def test_suggest_and_search_answer_what_the_table_lists(text, suggested, found):
    # Each unit once, in the library's order; a symbol's suggestion is its unit.
    once = []
    for code in suggested:
        if code & TYPE_MASK not in once:
            once.append(code & TYPE_MASK)
    assert [u.code for u in tu.suggest(text)] == once
    assert [u.code for u in tu.search(text)] == found
    # What an unknown word's error offers is the same list, by name.
    try:
        tu.Unit(text)
    except tu.UnknownUnitError as error:
        assert [tu.Unit(name).code for name in error.suggestions[:1]] == once[:1]
    except tu.UnitError:
        pass


@pytest.mark.parametrize("text, name", [("kilohertz", "Kilohertz"), ("megahertz", "Megahertz"),
                                        ("mile_statute", "Mile_Statute"), ("micron", "Micron")])
def test_a_word_names_its_own_unit_not_another_of_equal_value(text, name):
    # kilohertz equals Kilobaud too, mile_statute equals Mile: the word's own
    # unit (of its base unit's group) in Python as in tvu_resolve and JavaScript.
    assert tu.Unit(text).name == name


EXPECTED = _rows(os.path.join(SOURCE_TREE, "tests", "words", "expected_texts.tsv"))


@pytest.mark.parametrize("text, group, answer", EXPECTED,
                         ids=["%d:%s" % (i, row[0]) for i, row in enumerate(EXPECTED)])
def test_an_expected_quantity_answers_what_its_row_says(text, group, answer):
    """Unit(text, expected=group), as tvu_resolve_for and JavaScript's
    unit() and parseUnit() answer the same rows."""
    if answer == "other":
        assert isinstance(_refusal(lambda: tu.Unit(text, expected=group)), tu.OtherGroupError)
    elif answer == "expression":
        unit = tu.Unit(text, expected=group)
        assert (unit.code, unit.expression) == (0, text)
        assert tuple(unit.dimension) == tuple(tu.si_unit(group).dimension)
    elif answer.startswith("ambiguous:"):
        error = _refusal(lambda: tu.Unit(text, expected=group))
        assert isinstance(error, tu.AmbiguousUnitError), error
        assert [u.name for u in error.candidates] == [n for n in answer[10:].split(",") if n]
    else:
        assert tu.Unit(text, expected=group).name == answer
        assert tu.convert(1.0, text, answer, expected=group) == 1.0
