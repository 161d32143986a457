"""Shared helpers: the tests run against the installed package, and compare
with the C interface called directly on the library the package loaded."""
import ctypes
import json
import os
import struct

import pytest

import tivolen_units

SOURCE_PACKAGE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                              "tivolen_units")
SOURCE_TREE = os.path.dirname(os.path.dirname(SOURCE_PACKAGE))

# The catalogue's counts and edge codes, as every surface's tests read them
# (written by tests/facts from the library).
with open(os.path.join(SOURCE_TREE, "tests", "support", "catalogue-facts.json"),
          encoding="utf-8") as _facts:
    FACTS = json.load(_facts)


def pytest_report_header(config):
    return "tivolen_units %s from %s" % (tivolen_units.__version__, tivolen_units.__file__)


class CInterface:
    """The library's C functions, called without the package in between."""

    def __init__(self, path):
        self.lib = ctypes.CDLL(path)
        self.lib.tvu_convert.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int,
                                         ctypes.POINTER(ctypes.c_double)]
        self.lib.tvu_convert.restype = ctypes.c_int
        self.lib.tvu_factor.argtypes = [ctypes.c_int, ctypes.c_int]
        self.lib.tvu_factor.restype = ctypes.c_double

        for name in ("tvu_convert_expression", "tvu_convert_difference"):
            function = getattr(self.lib, name)
            function.argtypes = [ctypes.c_double, ctypes.c_char_p, ctypes.c_char_p,
                                 ctypes.POINTER(ctypes.c_double)]
            function.restype = ctypes.c_int

    def convert_texts(self, value, source, target, difference=False):
        function = (self.lib.tvu_convert_difference if difference
                    else self.lib.tvu_convert_expression)
        result = ctypes.c_double(-99.0)
        status = function(value, source.encode(), target.encode(), ctypes.byref(result))
        return status, result.value

    def convert(self, value, source, target):
        result = ctypes.c_double(-99.0)
        status = self.lib.tvu_convert(value, source, target, ctypes.byref(result))
        return status, result.value

    def factor(self, source, target):
        return self.lib.tvu_factor(source, target)


@pytest.fixture(scope="session")
def c_interface():
    return CInterface(tivolen_units.library_path)


def bits(value):
    """The bit pattern of a double: NaN equals NaN, -0.0 differs from 0.0."""
    return struct.unpack("<Q", struct.pack("<d", value))[0]
