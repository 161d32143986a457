"""tivolen-units for Python: the library's catalogue of 773 units, its stable
codes and names, and its conversions, bit for bit what the C and C++
interfaces answer.

    >>> import tivolen_units as tu
    >>> tu.convert(12.0, "ft", "m")
    3.6576000000000004
    >>> tu.Unit("psi").group
    'Pressure'

Units are global names or aliases (``"Foot"``), symbols (``"ft"``), codes
(``0x2017``), expressions (``"kN/m^2"``) or :class:`Unit` objects. Numbers, numpy arrays of any shape,
pandas and Dask collections convert alike (see :func:`convert`).
"""
from __future__ import annotations

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import List, Union

from . import _catalogue as _cat
from . import _library as _c
from ._build import VERSION as __version__
from ._convert import convert, convert_difference, factor
from ._errors import (AmbiguousUnitError, IncompatibleUnitsError, OffsetUnitError, OtherGroupError,
                      UnitError, UnitNoteWarning, UnitParseError, UnknownUnitError)
from ._unit import Dimension, Unit, notes_as_errors

# What a first conversion does not need is imported on first use, so that
# `import tivolen_units` stays a few milliseconds (the code systems alone
# would pull in `typing` and `re`). Each name is still an attribute of the
# package, and `from tivolen_units import ...` works as for any other.
_LAZY = {
    "aliased_units": "_host", "convert_strict": "_host", "from_si": "_host", "si_unit": "_host",
    "to_si": "_host", "unit_text": "_host",
    "CODE_SYSTEMS": "_codes", "CodeReference": "_codes", "code_reference": "_codes",
    "unit_code": "_codes", "unit_from_code": "_codes",
    "DIALECTS": "_dialects", "parse_unit": "_dialects",
    "Definitions": "_definitions", "DefinitionsError": "_definitions",
    "LevelError": "_definitions", "convert_level": "_definitions",
    "FieldValue": "_field", "Profile": "_field", "ProfileError": "_field", "ReadError": "_field",
    "format_value": "_field", "read_value": "_field", "round_to_step": "_field",
    "usual_units": "_field",
    "NUMBER_FORMATS": "_quantity", "Quantity": "_quantity",
}

if TYPE_CHECKING:
    from ._codes import CODE_SYSTEMS, CodeReference, code_reference, unit_code, unit_from_code
    from ._definitions import Definitions, DefinitionsError, LevelError, convert_level
    from ._dialects import DIALECTS, parse_unit
    from ._field import (FieldValue, Profile, ProfileError, ReadError, format_value, read_value,
                         round_to_step, usual_units)
    from ._host import aliased_units, convert_strict, from_si, si_unit, to_si, unit_text
    from ._quantity import NUMBER_FORMATS, Quantity


def __getattr__(name: str) -> object:
    module = _LAZY.get(name)
    if module is None:
        raise AttributeError("module %r has no attribute %r" % (__name__, name))
    import importlib
    value = getattr(importlib.import_module("." + module, __name__), name)
    globals()[name] = value  # found directly from now on
    return value


def __dir__() -> List[str]:
    return sorted(set(globals()) | set(_LAZY))


__all__ = [
    "AmbiguousUnitError", "Dimension", "IncompatibleUnitsError", "NUMBER_FORMATS", "OffsetUnitError", "Quantity",
    "Unit", "UnitError", "UnitParseError", "UnknownUnitError", "convert", "convert_difference",
    "factor", "groups", "library_path", "library_version", "search", "suggest", "units",
    "aliased_units", "convert_strict", "from_si", "si_unit", "to_si", "unit_text",
    "CODE_SYSTEMS", "CodeReference", "code_reference", "unit_code", "unit_from_code",
    "DIALECTS", "parse_unit",
    "Definitions", "DefinitionsError", "LevelError", "convert_level",
    "FieldValue", "Profile", "ProfileError", "ReadError", "format_value", "read_value",
    "round_to_step", "usual_units",
    "OtherGroupError", "UnitNoteWarning", "notes_as_errors",
]

#: The path of the shared library this package loaded (the one bundled with it).
library_path: str = _c.PATH


def library_version() -> str:
    """The version the loaded library reports (``"1.2.0"``)."""
    return _c.lib.tvu_version().decode("ascii")


def groups() -> List[str]:
    """The names of the catalogue's groups (physical quantities), in code order."""
    return [_cat.name_of(code) or "" for code in _cat.group_codes()]


def units(group: Union[str, int]) -> List[Unit]:
    """The units of a group, given by name (``"Length"``) or code, in code order.

    Raises :class:`UnknownUnitError` for a name or code that is no group.
    """
    from ._host import group_code
    return [Unit(code) for code in _cat.unit_codes(group_code(group))]


def search(text: str) -> List[Unit]:
    """The units whose global name, alias, a symbol, or a symbol's display
    text or its ASCII form contains ``text``, ignoring case, in code order:
    the library's one search (``tvu_search``), so ``search("°F")`` finds the
    Fahrenheit units by how they are written."""
    return [Unit(code) for code in _cat.search(text)]


def suggest(text: str) -> List[Unit]:
    """The units whose words are near ``text`` (a misspelling, a plural,
    another case), best first, each once: the library's suggestions
    (``tvu_suggest``), as :class:`UnknownUnitError` offers them. A unit
    suggested by a symbol is that symbol's unit (``Unit(...).text`` shows it)."""
    found: List[Unit] = []
    for code in _cat.suggestion_codes(text):
        unit = Unit(code)
        if all(unit.code != earlier.code for earlier in found):
            found.append(unit)
    return found
