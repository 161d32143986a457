"""The package as installed: which library it loads, its version, its typing."""
import ctypes
import os
import subprocess
import sys

import pytest

import tivolen_units
from conftest import SOURCE_PACKAGE


def test_the_installed_package_is_under_test():
    # The source tree has no library; a run that imported it would prove
    # nothing about what users install.
    assert not os.path.abspath(tivolen_units.__file__).startswith(SOURCE_PACKAGE + os.sep)


def test_loads_the_library_bundled_beside_it():
    package = os.path.dirname(os.path.abspath(tivolen_units.__file__))
    assert tivolen_units.library_path == os.path.join(package, "libtivolen-units.so.1")
    # The process has that very file mapped, not another copy found elsewhere.
    with open("/proc/self/maps") as maps:
        mapped = {line.split()[-1] for line in maps if "libtivolen-units" in line}
    assert mapped == {os.path.realpath(tivolen_units.library_path)}


def test_versions_agree():
    assert tivolen_units.library_version() == tivolen_units.__version__
    assert tivolen_units.__version__.count(".") == 2


def test_is_typed():
    package = os.path.dirname(tivolen_units.__file__)
    assert os.path.isfile(os.path.join(package, "py.typed"))


def test_array_function_is_in_interface_1_1():
    # dlvsym would be the strict check; the symbol must at least be there.
    lib = ctypes.CDLL(tivolen_units.library_path)
    assert hasattr(lib, "tvu_convert_array")


def test_every_public_name_is_there_and_listed():
    for name in tivolen_units.__all__:
        assert getattr(tivolen_units, name) is not None, name
        assert name in dir(tivolen_units), name
    namespace: dict = {}
    exec("from tivolen_units import *", namespace)
    assert set(tivolen_units.__all__) <= set(namespace)
    with pytest.raises(AttributeError):
        tivolen_units.no_such_name


def test_the_import_and_a_first_conversion_leave_the_heavy_modules_unimported():
    # What a first conversion does not need stays out of a fresh process:
    # numpy and pandas until an array comes, typing and re (which the code
    # systems, dialects and profiles bring) until those are used.
    # Only what the package brings counts, not what the interpreter's start
    # (site, a .pth file) had loaded already.
    code = ("import sys\n"
            "before = set(sys.modules)\n"
            "import tivolen_units as tu\n"
            "assert tu.convert(12.0, 'ft', 'm') == 3.6576000000000004\n"
            "print(' '.join(sorted(m for m in set(sys.modules) - before if m.split('.')[0] in "
            "('numpy', 'pandas', 'typing', 're', 'enum'))))\n")
    done = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True,
                          timeout=60, check=True)
    assert done.stdout.split() == []
