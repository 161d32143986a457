"""Reads the declarations of the C header tivolen_units.h: its functions, its
TVU_ constants and its structs, for the Python package's bindings.

The package's build writes them into tivolen_units/_declarations.py, so that
the ctypes prototypes always follow the header the library was built with;
the package's tests read the header again to check the bindings cover it.

    python3 header_declarations.py [header] > _declarations.py

The header is plain C99 in a fixed style: every function is declared as
``TVU_API <type> tvu_<name>(<parameters>);``, constants are ``#define``s or
members of anonymous enums, structs are ``typedef struct name {...} name;``.
A declaration this reader does not understand is an error, not a guess.
"""
from __future__ import annotations

import ast
import os
import pprint
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HEADER = os.path.join(os.path.dirname(HERE), "units", "include", "tivolen", "units",
                      "tivolen_units.h")

_COMMENT = re.compile(r"/\*.*?\*/|//[^\n]*", re.S)
_FUNCTION = re.compile(r"\bTVU_API\s+([^;(]*?)\b(tvu_\w+)\s*\(([^;]*?)\)\s*;", re.S)
_DEFINE = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(TVU_\w+)[ \t]+(.+?)[ \t]*$", re.M)
_ENUM = re.compile(r"\benum\s*(?:\w+\s*)?\{([^}]*)\}", re.S)
_STRUCT = re.compile(r"\btypedef\s+struct\s+(\w+)\s*\{([^}]*)\}\s*(\w+)\s*;", re.S)
_OPAQUE = re.compile(r"\btypedef\s+struct\s+(\w+)\s+(\w+)\s*;")
_PARAMETER = re.compile(r"^(.*?)(\w+)?\s*(\[\s*(\w*)\s*\])?$", re.S)


class HeaderError(ValueError):
    """A declaration of the header that this reader does not understand."""


def _type(text: str) -> str:
    """A C type without qualifiers, in one spelling: "const char *" -> "char*"."""
    words = text.replace("*", " * ").split()
    words = [w for w in words if w not in ("const", "volatile", "restrict", "struct")]
    spelled = " ".join(words).replace(" *", "*")
    if not spelled:
        raise HeaderError("a declaration without a type: %r" % text)
    return spelled


def _value(text: str, known: dict) -> "int | str":
    """The value of a constant: an integer expression over literals and the
    constants before it, or a string literal."""
    text = text.strip()
    if text.startswith('"'):
        return ast.literal_eval(text)
    tree = ast.parse(re.sub(r"(?<=\d)[uUlL]+\b", "", text), mode="eval")
    allowed = (ast.Expression, ast.BinOp, ast.UnaryOp, ast.Constant, ast.Name, ast.Load,
               ast.BitOr, ast.BitAnd, ast.LShift, ast.RShift, ast.Add, ast.Sub, ast.Mult,
               ast.USub, ast.Invert)
    for node in ast.walk(tree):
        if not isinstance(node, allowed):
            raise HeaderError("a constant this reader cannot evaluate: %r" % text)
        if isinstance(node, ast.Name) and node.id not in known:
            raise HeaderError("a constant refers to %r before it is defined" % node.id)
        if isinstance(node, ast.Constant) and not isinstance(node.value, int):
            raise HeaderError("a constant this reader cannot evaluate: %r" % text)
    return eval(compile(tree, "<header>", "eval"), {"__builtins__": {}}, dict(known))


def _declaration(text: str) -> "tuple[str, str]":
    """(name, type) of one parameter or struct member; arrays keep their
    length: "int exponents[7]" -> ("exponents", "int[7]")."""
    text = " ".join(text.split())
    found = _PARAMETER.match(text)
    kind, name, array, length = found.group(1), found.group(2), found.group(3), found.group(4)
    if not kind.strip() and name:  # a bare type, no name: "size_t"
        kind, name = name, ""
    spelled = _type(kind)
    if array is not None:
        spelled += "[%s]" % length
    return name or "", spelled


def read(text: str) -> dict:
    """The declarations of a header's text: {"constants": {name: value},
    "structs": {name: [(member, type)]}, "opaque": [struct name],
    "functions": {name: (result type, [(parameter, type)])}}, each in the
    order the header declares them. An opaque struct is one the header only
    names (a host holds pointers to it)."""
    code = _COMMENT.sub(" ", text)
    constants: dict = {}
    for found in _DEFINE.finditer(code):
        if found.group(1) in ("TVU_API",):
            continue
        constants[found.group(1)] = _value(found.group(2), constants)
    for found in _ENUM.finditer(code):
        following = 0
        for member in found.group(1).split(","):
            member = member.strip()
            if not member:
                continue
            name, _, value = member.partition("=")
            name = name.strip()
            following = _value(value, constants) if value.strip() else following
            constants[name] = following
            following += 1
    structs = {}
    for found in _STRUCT.finditer(code):
        if found.group(1) != found.group(3):
            raise HeaderError("struct %s is typedef'd as %s" % (found.group(1), found.group(3)))
        members = []
        for member in found.group(2).split(";"):
            if member.strip():
                for part in _split_members(member):
                    members.append(_declaration(part))
        structs[found.group(1)] = members
    opaque = []
    for found in _OPAQUE.finditer(code):
        if found.group(1) != found.group(2):
            raise HeaderError("struct %s is typedef'd as %s" % (found.group(1), found.group(2)))
        opaque.append(found.group(1))
    functions = {}
    for found in _FUNCTION.finditer(code):
        result, name, parameters = _type(found.group(1)), found.group(2), found.group(3)
        listed = [p for p in (q.strip() for q in parameters.split(",")) if p]
        if listed == ["void"]:
            listed = []
        arguments = []
        for parameter in listed:
            if "(" in parameter or "..." in parameter:
                raise HeaderError("%s: a parameter this reader does not understand: %r"
                                  % (name, parameter))
            arguments.append(_declaration(parameter))
        functions[name] = (result, arguments)
    unread = [n for n in re.findall(r"\bTVU_API\b[^;]*?\b(tvu_\w+)\s*\(", code)
              if n not in functions]
    if unread:
        raise HeaderError("declarations not read: %s" % ", ".join(unread))
    return {"constants": constants, "structs": structs, "opaque": opaque, "functions": functions}


def _split_members(member: str) -> "list[str]":
    """"int a, b[2]" -> ["int a", "int b[2]"]."""
    parts = [p.strip() for p in member.split(",")]
    if len(parts) == 1:
        return parts
    first = parts[0]
    base = re.match(r"^(.*?)(\w+)\s*(\[[^\]]*\])?$", first).group(1)
    return [first] + ["%s %s" % (base.rstrip("* "), p) for p in parts[1:]]


def read_file(path: str = HEADER) -> dict:
    with open(path, encoding="utf-8") as f:
        return read(f.read())


def module_text(declarations: dict, source: str) -> str:
    """The text of the generated module."""
    return ('"""The declarations of %s, written when the package was built\n'
            '(python/header_declarations.py): do not edit."""\n\n'
            "CONSTANTS: dict = %s\n\nSTRUCTS: dict = %s\n\nOPAQUE: list = %s\n\n"
            "FUNCTIONS: dict = %s\n" % (
                source, pprint.pformat(declarations["constants"], width=100, sort_dicts=False),
                pprint.pformat(declarations["structs"], width=100, sort_dicts=False),
                pprint.pformat(declarations["opaque"], width=100),
                pprint.pformat(declarations["functions"], width=100, sort_dicts=False)))


if __name__ == "__main__":
    path = sys.argv[1] if len(sys.argv) > 1 else HEADER
    sys.stdout.write(module_text(read_file(path), os.path.basename(path)))
