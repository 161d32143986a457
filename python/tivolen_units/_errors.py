"""The exceptions of the package, one class per kind of failure."""
from __future__ import annotations

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Optional, Sequence


class UnitError(Exception):
    """Base class of every error this package raises about units."""


class UnknownUnitError(UnitError, LookupError):
    """A name, symbol or code that denotes no unit of the catalogue.

    ``text`` is what was asked for; ``suggestions`` lists close catalogue
    names, best first (possibly empty).
    """

    def __init__(self, text: object, suggestions: Sequence[str] = (),
                 problem: Optional[str] = None) -> None:
        self.text = text
        self.suggestions = tuple(suggestions)
        if problem is None:
            problem = "unknown unit %r" % (text,)
            if self.suggestions:
                problem += "; did you mean: %s?" % ", ".join(self.suggestions)
        super().__init__(problem)

    def __reduce__(self):  # keeps the fields across pickling (Dask workers)
        return (type(self), (self.text, self.suggestions, str(self)))


class AmbiguousUnitError(UnitError, LookupError):
    """A text that names several units: a word decided as ambiguous in
    practice (``ton``, ``gal``, ``lb``, ``MM``), or a display text several
    units share (``㏋``). ``text`` is what was asked for; ``candidates`` lists
    the units (:class:`Unit` objects, with name, text and group) it may name,
    in code order; ``note`` says why the word is ambiguous ("" when the
    library gives no reason). Giving the expected quantity (``expected=``)
    resolves many of them.
    """

    def __init__(self, text: object, candidates: Sequence[object] = (),
                 problem: Optional[str] = None, note: str = "") -> None:
        self.text = text
        self.candidates = tuple(candidates)
        self.note = note
        super().__init__(problem or "unit %r is ambiguous: it may be %s"
                         % (text, ", ".join(str(c) for c in self.candidates)))

    def __reduce__(self):
        return (type(self), (self.text, self.candidates, str(self), self.note))


class OtherGroupError(UnitError, ValueError):
    """A text whose units are all of another quantity than the one expected
    (``Unit("t", expected="Length")``). ``text`` is what was asked for,
    ``expected`` the name of the expected group, ``group`` the name of the
    group the text names and ``candidates`` the units it names."""

    def __init__(self, text: object, expected: str, group: str,
                 candidates: Sequence[object] = (), message: Optional[str] = None) -> None:
        self.text = text
        self.expected = expected
        self.group = group
        self.candidates = tuple(candidates)
        super().__init__(message or "unit %r is a unit of %s, not of %s"
                         % (text, group, expected))

    def __reduce__(self):
        return (type(self), (self.text, self.expected, self.group, self.candidates, str(self)))


class UnitNoteWarning(UserWarning):
    """A unit text read with a unit whose value departs from what most
    references give, or that a reader would otherwise guess wrong (``lbm``,
    ``mmHg``): issued once per text through :mod:`warnings`. ``text`` is the
    unit text, ``note`` the notes of its words, one line each. Make it an
    error with ``warnings.simplefilter("error", UnitNoteWarning)`` (or
    :func:`notes_as_errors`)."""

    def __init__(self, text: str, note: str) -> None:
        self.text = text
        self.note = note
        super().__init__("unit %r: %s" % (text, note))

    def __reduce__(self):
        return (type(self), (self.text, self.note))


class IncompatibleUnitsError(UnitError, ValueError):
    """Two units that do not convert into each other (different dimensions)."""

    def __init__(self, from_unit: object, to_unit: object, message: Optional[str] = None) -> None:
        self.from_unit = from_unit
        self.to_unit = to_unit
        super().__init__(message or "cannot convert %s into %s" % (from_unit, to_unit))

    def __reduce__(self):
        return (type(self), (self.from_unit, self.to_unit, str(self)))


class UnitParseError(UnitError, ValueError):
    """A unit expression that does not parse; ``offset`` is the byte offset,
    in the UTF-8 text, of the token that could not be read."""

    def __init__(self, text: str, offset: int, message: Optional[str] = None) -> None:
        self.text = text
        self.offset = offset
        super().__init__(message or "cannot parse unit %r at offset %d" % (text, offset))

    def __reduce__(self):
        return (type(self), (self.text, self.offset, str(self)))


class OffsetUnitError(UnitError, TypeError):
    """Arithmetic refused on a quantity whose unit has an offset (°C, °F):
    adding or multiplying such temperatures has no single meaning."""
