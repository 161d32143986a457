"""UDUNITS-2, the peer the UDUNITS dialect and the UDUNITS codes are held to,
loaded through ctypes with the prototypes the peer tests call."""
import ctypes
import sys


def load(path):
    """The library at `path` and its default unit system; exits when the
    library has no unit database."""
    peer = ctypes.CDLL(path)
    peer.ut_set_error_message_handler(peer.ut_ignore)
    peer.ut_read_xml.restype = ctypes.c_void_p
    peer.ut_parse.restype = ctypes.c_void_p
    peer.ut_parse.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    peer.ut_get_converter.restype = ctypes.c_void_p
    peer.ut_get_converter.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    peer.cv_convert_double.restype = ctypes.c_double
    peer.cv_convert_double.argtypes = [ctypes.c_void_p, ctypes.c_double]
    system = peer.ut_read_xml(None)
    if not system:
        sys.exit("UDUNITS-2 has no unit database here")
    return peer, system
