"""Reads the named constants and tables of a scene's C++ layout header, so that the exporters and
mock-ups take places, z-orders, scales and touch rectangles from the one table the game itself uses.

    import layout_header
    bath = layout_header.scene("bath_view")        # Classes/**/bath_view_layout.h
    bath.TubAt, bath.soap_bubble_offsets[1], bath.Places.Soap.z

What it reads, at namespace level (namespaces nest and become attributes):
- `[inline] [static] constexpr TYPE NAME = VALUE;` and `TYPE NAME{...};`, several names in one
  declaration, arrays of any rank (`NAME[N]`, `NAME[N][M]`);
- values: numbers (`0.5f`, `100'000`, `7u`), strings (adjacent ones joined), `true`, `false`,
  `nullptr` (None), `+ - * / %` and parentheses, casts such as `float(x)`, and the names of
  constants and enumerators read before, with their fields (`At.x`, `Tub.at`; `&Table` is the
  table);
- braces: `{x, y}` and `{x, y, w, h}` with any type name in front (`pf::Vec2{...}`, or none) are
  tuples; a brace of a struct the header declares is a named tuple of its fields (missing fields
  are None; a field named as a Python keyword gets a `_`: `from_`); `{}` is None; arrays are lists;
- `enum` (its enumerators are constants), `enum class` (a namespace of them, and `using enum`
  brings them in), `struct` (its fields, for the braces above) and `using A = B[N];`.

A name it cannot resolve (one from another header) reads as None. Functions, `static_assert` and
the preprocessor are passed over.
"""

from __future__ import annotations

import collections
import keyword
import re
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]

# The game's I5_Height on the 768 x 1280 screen that the pictures are drawn for: the frame's points
# that the scenes shift by a share of it are shifted by as much in the exporters and mock-ups.
I5_HEIGHT = 44

_TOKEN = re.compile(r"""
    (?P<space>\s+)
  | (?P<string>"(?:[^"\\]|\\.)*")
  | (?P<char>'(?:[^'\\]|\\.)')
  | (?P<number>(?:\d[\d']*\.?[\d']*|\.\d[\d']*)(?:[eE][+-]?\d+)?[fFuUlL]*)
  | (?P<name>[A-Za-z_]\w*(?:\s*::\s*[A-Za-z_]\w*)*|::\s*[A-Za-z_]\w*(?:\s*::\s*[A-Za-z_]\w*)*)
  | (?P<punct>[{}\[\]();,=<>*&+\-/%.:~!?|^])
""", re.VERBOSE)

_INTEGRAL = {"int", "unsigned", "long", "short", "char", "bool", "size_t", "std::size_t",
             "uint8_t", "int8_t", "uint16_t", "int16_t", "uint32_t", "int32_t", "uint64_t",
             "int64_t", "std::uint8_t", "std::int32_t"}
_FLOATING = {"float", "double"}


class Namespace:
    """Constants by name, as attributes (`ns.Name`) or items (`ns["Name"]`)."""

    def __init__(self, name: str = "", outer: "Namespace | None" = None):
        self._name, self._outer, self._values = name, outer, {}

    def __getattr__(self, name):
        values = self.__dict__.get("_values", {})
        if name in values:
            return values[name]
        raise AttributeError(f"{self._name or 'the header'} has no constant {name!r}")

    def __getitem__(self, name):
        return self._values[name]

    def __contains__(self, name) -> bool:
        return name in self._values

    def __iter__(self):
        return iter(self._values)

    def items(self):
        return self._values.items()

    def _lookup(self, qualified: str):
        """A name as C++ would find it from here: in this namespace, then the outer ones."""
        parts = qualified.lstrip(":").split("::")
        scope = self
        while scope is not None:
            found = scope._walk(parts)
            if found is not _MISSING:
                return found
            scope = scope._outer
        return _MISSING

    def _walk(self, parts):
        value = self
        for part in parts:
            if not isinstance(value, Namespace) or part not in value._values:
                return _MISSING
            value = value._values[part]
        return value


_MISSING = object()


def read(path: Path | str) -> Namespace:
    """Everything the header at `path` names, its namespaces as nested attributes."""
    return _Reader(Path(path).read_text()).read()


def scene(stem: str, root: Path = REPO) -> Namespace:
    """The namespace of `Classes/**/<stem>_layout.h`: the one namespace the header opens (or the
    whole header, when it opens none or several)."""
    found = sorted((root / "Classes").rglob(f"{stem}_layout.h"))
    if len(found) != 1:
        raise FileNotFoundError(f"{len(found)} headers named {stem}_layout.h under Classes/")
    top = read(found[0])
    spaces = [value for value in top._values.values() if isinstance(value, Namespace)]
    return spaces[0] if len(spaces) == 1 and len(top._values) == 1 else top


def _tokens(text: str) -> list[tuple[str, str]]:
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = "\n".join(_drop_line_comment(line) for line in text.splitlines()
                     if not line.lstrip().startswith("#"))
    out, at = [], 0
    while at < len(text):
        m = _TOKEN.match(text, at)
        if not m:
            raise ValueError(f"cannot read {text[at:at + 30]!r}")
        at = m.end()
        if m.lastgroup != "space":
            value = m.group()
            if m.lastgroup == "name":
                value = re.sub(r"\s+", "", value)
            out.append((m.lastgroup, value))
    return out


def _drop_line_comment(line: str) -> str:
    quoted = False
    for i, c in enumerate(line):
        if c == '"' and (i == 0 or line[i - 1] != "\\"):
            quoted = not quoted
        elif not quoted and line.startswith("//", i):
            return line[:i]
    return line


class _Reader:
    def __init__(self, text: str):
        self.tokens = _tokens(text)
        self.at = 0
        self.structs: dict[str, list[tuple[str, str, int]]] = {}  # name: (type, field, rank)
        self.records: dict[str, type] = {}
        self.aliases: dict[str, tuple[str, int]] = {}  # name: (type, rank)

    # --- tokens ---------------------------------------------------------------------------------
    def peek(self, ahead: int = 0) -> str:
        i = self.at + ahead
        return self.tokens[i][1] if i < len(self.tokens) else ""

    def take(self, expected: str | None = None) -> str:
        value = self.peek()
        if expected is not None and value != expected:
            raise ValueError(f"expected {expected!r}, read {value!r}")
        self.at += 1
        return value

    def skip_to_end(self) -> None:
        """Past the end of this statement: its `;`, or the `}` of a body that ends it."""
        depth = 0
        while self.at < len(self.tokens):
            value = self.take()
            if value in "([{":
                depth += 1
            elif value in ")]}":
                depth -= 1
                if depth == 0 and value == "}" and self.peek() != ";" and self._closes_body():
                    return
            elif value == ";" and depth == 0:
                return

    def _closes_body(self) -> bool:
        return self.peek() not in (",", ")", "]", "}", "=")

    def balanced(self) -> list[str]:
        """The tokens of one bracketed group, the brackets included."""
        start, depth = self.at, 0
        while True:
            value = self.take()
            depth += value in "([{"
            depth -= value in ")]}"
            if depth == 0:
                return [t for _, t in self.tokens[start:self.at]]

    # --- statements -----------------------------------------------------------------------------
    def read(self) -> Namespace:
        top = Namespace()
        self.body(top)
        return top

    def body(self, ns: Namespace) -> None:
        while self.at < len(self.tokens) and self.peek() != "}":
            word = self.peek()
            if word == ";":
                self.take()
            elif word == "namespace":
                self.namespace(ns)
            elif word == "struct" or word == "class":
                self.struct()
            elif word == "enum":
                self.enum(ns)
            elif word == "using":
                self.using(ns)
            elif word in ("inline", "static", "constexpr", "const", "constinit", "extern"):
                self.declaration(ns)
            else:
                self.skip_to_end()

    def namespace(self, outer: Namespace) -> None:
        self.take("namespace")
        names = self.take().split("::") if self.peek() != "{" else [""]
        ns = outer
        for name in names:
            inner = ns._values.get(name)
            if not isinstance(inner, Namespace):
                inner = ns._values[name] = Namespace(name, ns)
            ns = inner
        self.take("{")
        self.body(ns)
        self.take("}")

    def struct(self) -> None:
        self.take()
        name = self.take()
        if self.peek() != "{":
            self.skip_to_end()
            return
        self.take("{")
        fields = []
        while self.peek() != "}":
            statement = []
            while self.peek() != ";":
                statement += self.balanced() if self.peek() in "([{" else [self.take()]
            self.take(";")
            fields += _fields(statement)
        self.take("}")
        self.take(";")
        self.structs[name] = fields
        self.records[name] = collections.namedtuple(
            name, [f + "_" if keyword.iskeyword(f) else f for _, f, _ in fields])

    def enum(self, ns: Namespace) -> None:
        self.take("enum")
        scoped = self.peek() in ("class", "struct")
        if scoped:
            self.take()
        name = self.take() if self.peek() not in ("{", ":") else ""
        while self.peek() not in ("{", ";"):
            self.take()
        if self.peek() == ";":
            self.take()
            return
        target = ns
        if scoped:
            target = ns._values[name] = Namespace(name, ns)
        self.take("{")
        value = 0
        while self.peek() != "}":
            enumerator = self.take()
            if self.peek() == "=":
                self.take("=")
                value = self.expression(target, stop={",", "}"})
            target._values[enumerator] = value
            value = value + 1 if isinstance(value, int) else None
            if self.peek() == ",":
                self.take()
        self.take("}")
        self.take(";")

    def using(self, ns: Namespace) -> None:
        self.take("using")
        name = self.take()
        if name == "enum":  # the enumerators of an enum class, here by their own names
            scoped = ns._lookup(self.take())
            if isinstance(scoped, Namespace):
                ns._values.update(scoped._values)
            self.skip_to_end()
            return
        if self.peek() != "=":
            self.skip_to_end()
            return
        self.take("=")
        type_ = self.take()
        rank = 0
        while self.peek() == "[":
            self.balanced()
            rank += 1
        self.aliases[name] = (type_, rank)
        self.skip_to_end()

    def declaration(self, ns: Namespace) -> None:
        start = self.at
        while self.peek() and self.peek() != ";" and not self._declarator_here():
            self.at += 1
        type_words = [t for _, t in self.tokens[start:self.at]
                      if t not in ("inline", "static", "constexpr", "const", "constinit",
                                   "extern", "*", "&")]
        type_ = type_words[-1] if type_words else ""
        if type_words[:-1] and type_words[-2:] in (["unsigned", "char"], ["unsigned", "int"]):
            type_ = "unsigned"
        while self._declarator_here():
            name = self.take()
            if self.peek() == "(":  # a function
                self.skip_to_end()
                return
            rank = 0
            while self.peek() == "[":
                self.balanced()
                rank += 1
            if self.peek() == "=":
                self.take("=")
            value = self.value(ns, type_, rank, stop={",", ";"})
            ns._values[name] = value
            if self.peek() == ",":
                self.take(",")
            else:
                break
        self.skip_to_end()

    def _declarator_here(self) -> bool:
        kind = self.tokens[self.at][0] if self.at < len(self.tokens) else ""
        return (kind == "name" and "::" not in self.peek()
                and self.peek(1) in ("=", "{", "[", "(", ",", ";")
                and self.peek() not in _INTEGRAL | _FLOATING | {"constexpr", "inline", "const"})

    # --- values ---------------------------------------------------------------------------------
    def value(self, ns: Namespace, type_: str, rank: int, stop: set[str]):
        """A value of `type_` (an array of `rank` dimensions of it) at the reading point."""
        if self.peek() in ("{", ) or (self.peek(1) == "{" and self.tokens[self.at][0] == "name"):
            if self.peek() != "{":
                type_, rank = self.take(), 0
            return self.brace(ns, type_, rank)
        value = self.expression(ns, stop)
        return _as(type_, value) if rank == 0 else value

    def brace(self, ns: Namespace, type_: str, rank: int):
        self.take("{")
        items = []
        while self.peek() != "}":
            items.append(self.item(ns, type_, rank, len(items)))
            if self.peek() == ",":
                self.take(",")
        self.take("}")
        base, base_rank = self.aliases.get(type_, (type_, 0))
        if base_rank:
            return self.shape(items, base, base_rank + rank)
        return self.shape(items, type_, rank)

    def item(self, ns, type_, rank, index):
        """One element of a brace: its type is the array's element or the struct's field."""
        base, base_rank = self.aliases.get(type_, (type_, 0))
        rank += base_rank
        if rank:
            return self.value(ns, base, rank - 1, stop={",", "}"})
        fields = self.structs.get(base)
        if fields:
            if index >= len(fields):
                return self.value(ns, "", 0, stop={",", "}"})
            field_type, _, field_rank = fields[index]
            return self.value(ns, field_type, field_rank, stop={",", "}"})
        return self.value(ns, "", 0, stop={",", "}"})

    def shape(self, items, type_, rank):
        if rank:
            return items
        if not items:
            return None
        record = self.records.get(type_)
        if record:
            return record(*items, *[None] * (len(record._fields) - len(items)))
        return tuple(items)

    def expression(self, ns: Namespace, stop: set[str]):
        tokens = []
        depth = 0
        while self.peek() and not (depth == 0 and (self.peek() in stop or self.peek() == "}")):
            value = self.take()
            depth += value in "(["
            depth -= value in ")]"
            tokens.append(self.tokens[self.at - 1])
        try:
            return _Expression(tokens, ns).read()
        except (ValueError, TypeError, ZeroDivisionError, IndexError):
            return None


def _fields(statement: list[str]) -> list[tuple[str, str, int]]:
    """The fields one member declaration of a struct names: (type, name, array rank)."""
    if not statement or statement[0] in ("static", "using", "enum", "struct", "friend"):
        return []
    if "(" in statement and "=" not in statement[:statement.index("(")]:
        return []  # a member function
    pieces, piece, depth = [], [], 0
    for token in statement:
        depth += token in "([{<"
        depth -= token in ")]}>"
        if token == "," and depth == 0:
            pieces.append(piece)
            piece = []
        else:
            piece.append(token)
    pieces.append(piece)
    out, type_ = [], ""
    for i, piece in enumerate(pieces):
        cut = next((k for k, t in enumerate(piece) if t in ("=", "{", "[")), len(piece))
        words = [t for t in piece[:cut] if t not in ("const", "*", "&", "mutable")]
        if not words:
            continue
        if i == 0:
            type_ = words[-2] if len(words) > 1 else ""
            type_ = re.sub(r"<.*", "", type_)
        rank = piece[cut:].count("[") if cut < len(piece) and piece[cut] == "[" else 0
        out.append((type_, words[-1], rank))
    return out


def _as(type_: str, value):
    """A scalar converted as C++ converts it into a constant of `type_`."""
    if value is None or isinstance(value, (str, tuple)):
        return value
    if type_ in _FLOATING:
        return float(value)
    if type_ in _INTEGRAL:
        return bool(value) if type_ == "bool" else int(value)
    return value


class _Expression:
    """Constant arithmetic over numbers, strings and names read before."""

    def __init__(self, tokens, ns: Namespace):
        self.tokens, self.at, self.ns = tokens, 0, ns

    def peek(self):
        return self.tokens[self.at] if self.at < len(self.tokens) else ("", "")

    def read(self):
        value = self.sum()
        if self.at != len(self.tokens):
            raise ValueError("left over")
        return value

    def sum(self):
        value = self.product()
        while self.peek()[1] in ("+", "-"):
            op = self.tokens[self.at][1]
            self.at += 1
            right = self.product()
            value = value + right if op == "+" else value - right
        return value

    def product(self):
        value = self.unary()
        while self.peek()[1] in ("*", "/", "%"):
            op = self.tokens[self.at][1]
            self.at += 1
            right = self.unary()
            if op == "*":
                value = value * right
            elif op == "%":
                value = int(value) % int(right)
            elif isinstance(value, int) and isinstance(right, int):
                value = int(value / right)  # C++ truncates toward zero
            else:
                value = value / right
        return value

    def unary(self):
        kind, value = self.peek()
        if value in ("-", "+"):
            self.at += 1
            operand = self.unary()
            return -operand if value == "-" else operand
        if value == "&":  # the address of a table: the table itself
            self.at += 1
            return self.unary()
        if value == "(":
            self.at += 1
            inner = self.sum()
            self.expect(")")
            return inner
        self.at += 1
        if kind == "number":
            return _number(value)
        if kind == "string":
            text = _unquote(value)
            while self.peek()[0] == "string":
                text += _unquote(self.tokens[self.at][1])
                self.at += 1
            return text
        if kind == "char":
            return ord(_unquote(value.replace("'", '"')))
        if kind == "name":
            if value in ("true", "false"):
                return value == "true"
            if value == "nullptr":
                return None
            if self.peek()[1] == "(":  # a cast
                self.at += 1
                inner = self.sum()
                self.expect(")")
                return _as(value, inner)
            found = self.ns._lookup(value)
            if found is _MISSING or found is None:
                raise ValueError(f"unknown {value}")
            return self.members(found)
        raise ValueError(f"cannot read {value!r}")

    def members(self, value):
        """`.field` after a value: a struct's field, or a point's x and y."""
        while self.peek()[1] == "." and self.at + 1 < len(self.tokens):
            field = self.tokens[self.at + 1][1]
            self.at += 2
            if hasattr(value, "_fields"):
                value = getattr(value, field + "_" if keyword.iskeyword(field) else field)
            elif isinstance(value, tuple) and field in ("x", "y"):
                value = value["xy".index(field)]
            else:
                raise ValueError(f"no field {field}")
            if value is None:
                raise ValueError(f"unknown {field}")
        return value

    def expect(self, value):
        if self.peek()[1] != value:
            raise ValueError(f"expected {value}")
        self.at += 1


def _number(text: str):
    text = text.replace("'", "").rstrip("uUlL")
    if re.search(r"[.eE]|[fF]$", text) and not text.lower().startswith("0x"):
        return float(text.rstrip("fF"))
    return int(text, 0) if not re.fullmatch(r"0\d+", text) else int(text, 8)


def _unquote(text: str) -> str:
    return bytes(text[1:-1], "utf-8").decode("unicode_escape")
