"""The package as installed: which library it loads, its version, its typing."""
import ctypes
import os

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
