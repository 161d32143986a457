"""python3 -m tivolen_units VALUE FROM TO: one conversion, as unitsconv makes it.

Prints the result as the shortest text that reads back as the same double
(or with -p N significant digits); exit status 0 on success, 1 when the
value or a unit is refused, 2 for a usage error.
"""
from __future__ import annotations

import math
import sys

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import List, Optional

    from ._unit import Unit

PROGRAM = "python3 -m tivolen_units"
USAGE = """Usage: %s [OPTIONS] VALUE FROM TO

Converts VALUE from unit FROM into unit TO. A unit is a global name or alias
(Foot, Quart), a symbol (ft, degC), a word of the library's vocabulary
(metre, lbm, kJ), a code in hexadecimal (0x2017, 0x202017) or an expression of
them (kN/m^2, 'W/(m2*K)'); a text of decimal digits is a number. Words are
matched exactly, then as an expression; only then is a name that matches when
case is ignored taken, if it names one unit, and never a symbol of one to three
characters (FT is not ft). A word whose unit carries a note gets it on
standard error.

Options:
  -p, --precision N  N significant digits (1 to 17) instead of the shortest text
  -s, --show         print "VALUE FROM = RESULT TO"
      --contract     the contract path's bits instead of the exact result
  -d, --difference   convert a difference (a temperature step): offsets left out
  -h, --help         this text
  -V, --version      the version
  --                 end of options (a negative value such as -40 needs none)

Exit status: 0 on success; 1 when the conversion failed; 2 for a usage error.
""" % PROGRAM


def shortest(value: float) -> str:
    """The shortest text that reads back as the same double, in fixed or
    exponent form, whichever is shorter (fixed on a tie)."""
    if not math.isfinite(value):
        return "nan" if value != value else ("-inf" if value < 0 else "inf")
    # The correctly rounded n-digit form reads back whenever any n-digit one does.
    for count in range(1, 18):
        text = "%.*e" % (count - 1, value)
        if float(text) == value:
            break
    mantissa, _, exponent_text = text.partition("e")
    sign = "-" if mantissa.startswith("-") else ""
    digits = mantissa.lstrip("-").replace(".", "")
    exponent = int(exponent_text)
    point = exponent + 1  # digits before the decimal point
    if point <= 0:
        fixed = "0." + "0" * -point + digits
    elif point >= len(digits):
        fixed = "%.0f" % abs(value)  # a whole number is written out exactly
    else:
        fixed = digits[:point] + "." + digits[point:]
    scientific = "%s%se%s%02d" % (digits[0], "." + digits[1:] if len(digits) > 1 else "",
                                  "-" if exponent < 0 else "+", abs(exponent))
    return sign + (fixed if len(fixed) <= len(scientific) else scientific)


def number_text(value: float, precision: "Optional[int]") -> str:
    if precision is None:
        return shortest(value)
    return "%.*g" % (precision, value)


def parse_value(text: str) -> float:
    """A finite decimal number as the tool reads it; ValueError with the
    tool's words otherwise."""
    stripped = text.strip(" \t")
    if not stripped:
        raise ValueError("empty, not a number")
    body = stripped[1:] if stripped[0] in "+-" else stripped
    allowed = set("0123456789.eE+-")
    lowered = body.lower()
    if lowered in ("inf", "infinity", "nan"):
        raise ValueError("not a finite number")
    if not body or any(ch not in allowed for ch in body) or body[0] in "+-":
        raise ValueError("not a number")
    try:
        value = float(stripped)
    except ValueError:
        raise ValueError("not a number") from None
    mantissa = lowered.partition("e")[0]
    if math.isinf(value) or (value == 0.0 and mantissa.strip("0.")):
        # Too large, or so small that it reads as zero although it is not.
        raise ValueError("out of the range of a double")
    return value


def _error(message: str) -> None:
    sys.stderr.write("%s: %s\n" % (PROGRAM, message))


def _show_where(text: str, offset: int) -> None:
    """The text, and a caret under the character at the byte offset."""
    column = len(text.encode("utf-8", "surrogatepass")[:offset].decode("utf-8", "replace"))
    sys.stderr.write("  %s\n  %s^\n" % (text, " " * column))


def _usage(message: str) -> int:
    _error(message)
    sys.stderr.write("Try '%s --help'.\n" % PROGRAM)
    return 2


def _result_problem(value: float, result: float, difference: bool, source: "Unit",
                    target: "Unit") -> str:
    """Why a result cannot stand for the value, or "" when it can."""
    if not math.isfinite(result):
        return "out of the range of a double"
    if result == 0.0 and value != 0.0 and _scales(difference, source, target):
        return "too close to zero for a double (it underflows to 0)"
    return ""


def _operand(text: str) -> "Unit":
    # As unitsconv reads its operands: an explicit 0x... is a code (the
    # library's Unit reads every text as a unit text, where it is no word).
    from . import Unit
    from ._catalogue import parse_code_text
    code = parse_code_text(text)
    return Unit(code if code is not None else text)


def _operand_name(unit: "Unit") -> str:
    # An expression is named as written, a catalogue unit by its global name.
    return unit.name if unit.expression is None else repr(unit.expression)


def _scales(difference: bool, source: "Unit", target: "Unit") -> bool:
    # Units with one zero point have a linear factor, and a difference has no
    # offset: such a conversion only scales, so a non-zero value never rightly
    # becomes zero.
    if difference:
        return True
    # From the offsets, not the factor, which may itself underflow.
    return source.offset == target.offset


def _exact_result(value_text: str, value: float, source: "Unit", target: "Unit",
                  difference: bool) -> float:
    """The exact path's result, as unitsconv prints it: a plain decimal as the
    decimal it spells, anything else as the double it reads as."""
    import ctypes

    from . import _library, convert, convert_difference
    from ._convert import _text_of
    lib = _library.lib
    call = (lib.tvu_convert_decimal_difference_exact if difference
            else lib.tvu_convert_decimal_exact)
    out = ctypes.c_double()
    text = value_text.strip(" \t").lstrip("+").encode("ascii", "replace")
    if call(text, _text_of(source), _text_of(target), out) == _library.OK:
        return out.value
    return (convert_difference if difference else convert)(value, source, target, exact=True)


def _looks_like_value(arg: str) -> bool:
    if not arg.startswith("-") or len(arg) < 2:
        return False
    rest = arg[1:].lower()
    return rest[0].isdigit() or rest[0] == "." or rest.startswith(("inf", "nan"))


def main(argv: "Optional[List[str]]" = None) -> int:
    args = list(sys.argv[1:] if argv is None else argv)
    operands: "List[str]" = []
    precision: "Optional[int]" = None
    show = False
    difference = False
    contract = False
    ended = False
    i = 0
    while i < len(args):
        arg = args[i]
        i += 1
        if ended or not arg.startswith("-") or arg == "-" or _looks_like_value(arg):
            operands.append(arg)
        elif arg == "--":
            ended = True
        elif arg in ("-h", "--help"):
            sys.stdout.write(USAGE)
            return 0
        elif arg in ("-V", "--version"):
            from . import __version__
            sys.stdout.write("tivolen_units %s\n" % __version__)
            return 0
        elif arg in ("-s", "--show"):
            show = True
        elif arg in ("-d", "--difference"):
            difference = True
        elif arg == "--contract":
            contract = True
        elif arg in ("-p", "--precision") or arg.startswith("--precision="):
            if "=" in arg:
                text = arg.split("=", 1)[1]
            elif i < len(args):
                text = args[i]
                i += 1
            else:
                return _usage("%s needs a number of digits" % arg)
            if not text.isdigit() or not 1 <= int(text) <= 17:
                return _usage("the precision is 1 to 17 significant digits, not %r" % text)
            precision = int(text)
        else:
            return _usage("unknown option %r" % arg)
    if len(operands) != 3:
        return _usage("a conversion takes VALUE FROM TO")

    import warnings

    from . import (UnitError, UnitNoteWarning, UnitParseError, Unit, convert,
                   convert_difference)
    value_text, from_text, to_text = operands
    try:
        value = parse_value(value_text)
    except ValueError as e:
        _error("%s: %r" % (e, value_text))
        return 1
    try:
        # The notes of the words read go to standard error as unitsconv writes
        # them ("note: ..."), not in the warnings module's format.
        with warnings.catch_warnings(record=True) as noted:
            warnings.simplefilter("always", UnitNoteWarning)
            source, target = _operand(from_text), _operand(to_text)
        for warning in noted:
            if issubclass(warning.category, UnitNoteWarning):
                _error("note: %s" % warning.message)
            else:
                warnings.showwarning(warning.message, warning.category, warning.filename,
                                     warning.lineno)
        result = (convert_difference if difference else convert)(value, source, target)
        if not contract:
            result = _exact_result(value_text, value, source, target, difference)
    except UnitParseError as e:
        _error(str(e))
        _show_where(e.text, e.offset)
        return 1
    except UnitError as e:
        _error(str(e))
        return 1
    problem = _result_problem(value, result, difference, source, target)
    if problem:
        _error("the result of converting %r %s into %s is %s"
               % (value_text, _operand_name(source), _operand_name(target), problem))
        return 1
    if show:
        # The value as typed, as unitsconv echoes it.
        line = "%s %s = %s %s" % (value_text.strip(" \t"), from_text,
                                  number_text(result, precision), to_text)
    else:
        line = number_text(result, precision)
    try:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()
    except OSError as e:
        _error("cannot write standard output: %s" % e.strerror)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
