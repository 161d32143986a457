"""The bindings follow the C header: every function it declares is bound with
the types it declares (or listed as deliberately absent, with the reason),
and the TVU_ constants are the header's."""
import ctypes
import importlib.util
import os

import pytest

import tivolen_units as tu
from tivolen_units import _library

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Loaded by its path: the source folder must not go on sys.path, where it
# would shadow the installed package (in Dask's worker processes too).
_spec = importlib.util.spec_from_file_location(
    "header_declarations", os.path.join(SOURCE, "python", "header_declarations.py"))
header_declarations = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(header_declarations)

HEADER = header_declarations.read_file()


def test_the_package_was_built_from_this_header():
    from tivolen_units import _declarations
    assert _declarations.FUNCTIONS == HEADER["functions"]
    assert _declarations.CONSTANTS == HEADER["constants"]
    assert _declarations.STRUCTS == HEADER["structs"]
    assert _declarations.OPAQUE == HEADER["opaque"]


@pytest.mark.parametrize("name", sorted(HEADER["functions"]))
def test_every_declared_function_is_bound(name):
    unbound = _library.unbound()
    assert name not in unbound, unbound.get(name)
    if name in _library.DELIBERATELY_ABSENT:
        assert _library.DELIBERATELY_ABSENT[name], "absent without a reason"
        return
    result, parameters = HEADER["functions"][name]
    function = getattr(_library.lib, name)
    assert function.restype is _library.ctype(result)
    assert function.argtypes == [_library.ctype(kind) for _, kind in parameters]


def test_no_absence_names_a_function_the_header_lacks():
    assert set(_library.DELIBERATELY_ABSENT) <= set(HEADER["functions"])


def test_constants_are_the_headers():
    assert _library.CONSTANTS["TVU_OK"] == 0 and _library.AMBIGUOUS == 6
    assert "%(TVU_VERSION_MAJOR)d.%(TVU_VERSION_MINOR)d.%(TVU_VERSION_PATCH)d" % (
        _library.CONSTANTS) == _library.CONSTANTS["TVU_VERSION_STRING"] == tu.library_version()
    assert tu.__version__ == tu.library_version()


def test_the_struct_layout_is_the_headers():
    fields = [(name, kind) for name, kind in _library.UnitExpression._fields_]
    assert [name for name, _ in fields] == [name for name, _ in HEADER["structs"]["tvu_unit_expression"]]
    assert ctypes.sizeof(_library.UnitExpression) == 2 * 8 + 8 * 4
    parsed = _library.UnitExpression()
    assert _library.lib.tvu_parse_unit(b"kN/m^2", parsed, None) == 0
    assert (parsed.factor, parsed.offset, list(parsed.dimension), parsed.unit) == (
        1000.0, 0.0, [-1, 1, -2, 0, 0, 0, 0], 0x21008)


@pytest.mark.parametrize("text, expected", [
    ("#define TVU_X 3\nenum { TVU_A = TVU_X << 2, TVU_B };\n"
     "TVU_API const char* tvu_f(const int v[7], size_t n, double *out);\n"
     "TVU_API size_t tvu_g(void);",
     {"constants": {"TVU_X": 3, "TVU_A": 12, "TVU_B": 13}, "structs": {}, "opaque": [],
      "functions": {"tvu_f": ("char*", [("v", "int[7]"), ("n", "size_t"), ("out", "double*")]),
                    "tvu_g": ("size_t", [])}}),
    ("typedef struct tvu_s { double a; int b[2]; } tvu_s;\nTVU_API int tvu_h(tvu_s* s);",
     {"constants": {}, "structs": {"tvu_s": [("a", "double"), ("b", "int[2]")]}, "opaque": [],
      "functions": {"tvu_h": ("int", [("s", "tvu_s*")])}}),
    ("typedef struct tvu_h tvu_h;\nTVU_API tvu_h* tvu_open(void);\n"
     "TVU_API void tvu_close(tvu_h* h);",
     {"constants": {}, "structs": {}, "opaque": ["tvu_h"],
      "functions": {"tvu_open": ("tvu_h*", []), "tvu_close": ("void", [("h", "tvu_h*")])}}),
])
def test_the_header_reader(text, expected):
    assert header_declarations.read(text) == expected


@pytest.mark.parametrize("text", [
    "TVU_API int tvu_cb(void (*callback)(int));",
    "enum { TVU_A = sizeof(int) };",
])
def test_the_header_reader_refuses_what_it_cannot_read(text):
    with pytest.raises(header_declarations.HeaderError):
        header_declarations.read(text)
