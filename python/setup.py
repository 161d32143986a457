"""Builds the package with the library it wraps.

The shared library is built from this repository with CMake (only the
library target, no tests) and bundled inside the package, so the installed
package always loads the library it was built with. The ctypes declarations
are written from the C header (header_declarations.py), and the version is
the project's, read from the file VERSION at the top of the source tree.
"""
import os
import re
import shutil
import subprocess
import sys

from setuptools import Distribution, setup
from setuptools.command.build_py import build_py

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
LIBRARY = "libtivolen-units.so.1"


def project_version():
    path = os.path.join(SOURCE, "VERSION")
    try:
        with open(path, encoding="utf-8") as f:
            text = f.readline().strip()
    except OSError:
        raise SystemExit("tivolen_units: build from the tivolen-units source tree "
                         "(%s not found)" % path)
    if re.fullmatch(r"[0-9]+\.[0-9]+\.[0-9]+", text) is None:
        raise SystemExit("tivolen_units: %s holds no version: %r" % (path, text))
    return text


def declarations_module():
    """The text of _declarations.py: the C header's functions, constants and
    structs."""
    sys.path.insert(0, HERE)
    try:
        import header_declarations
    finally:
        sys.path.remove(HERE)
    return header_declarations.module_text(header_declarations.read_file(),
                                           "tivolen_units.h")


class BuildWithLibrary(build_py):
    """build_py, plus the library built by CMake and a module with the version."""

    def run(self):
        super().run()
        build_dir = os.path.join(SOURCE, "build", "python-library")
        configure = ["cmake", "-S", SOURCE, "-B", build_dir,
                     "-DCMAKE_BUILD_TYPE=Release",
                     "-DTIVOLEN_UNITS_BUILD_TESTS=OFF",
                     "-DTIVOLEN_UNITS_BUILD_BENCHMARKS=OFF",
                     "-DTIVOLEN_UNITS_BUILD_TOOLS=OFF"]
        if shutil.which("ninja") and not os.path.exists(os.path.join(build_dir,
                                                                     "CMakeCache.txt")):
            configure += ["-G", "Ninja"]
        subprocess.check_call(configure)
        subprocess.check_call(["cmake", "--build", build_dir, "--target", "tivolen-units",
                               "--parallel", os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "4")])
        package = os.path.join(self.build_lib, "tivolen_units")
        # The real file behind the SONAME link, under the SONAME.
        shutil.copyfile(os.path.realpath(os.path.join(build_dir, "units", LIBRARY)),
                        os.path.join(package, LIBRARY))
        with open(os.path.join(package, "_build.py"), "w", encoding="utf-8") as f:
            f.write('"""Written when the package was built."""\nVERSION = "%s"\n'
                    % project_version())
        with open(os.path.join(package, "_declarations.py"), "w", encoding="utf-8") as f:
            f.write(declarations_module())


class BinaryDistribution(Distribution):
    """The wheel carries a shared library, so it is tagged for its platform."""

    def has_ext_modules(self):
        return True


setup(version=project_version(), cmdclass={"build_py": BuildWithLibrary},
      distclass=BinaryDistribution)
