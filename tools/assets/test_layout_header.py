"""Checks of the reader of the scenes' C++ layout headers, and that the families' layout and mock-up
modules take the places the headers own from them instead of writing them again.

    python3 -m unittest test_layout_header      (in tools/assets, Debian's python3)
"""

import ast
import re
import tempfile
import unittest
from pathlib import Path

import layout_header

REPO = Path(__file__).resolve().parents[2]

FIXTURE = r"""
#pragma once
// A layout header with each form the scenes use.
#include "platform/system/geometry.h"

namespace outer_layout {

inline constexpr float Scale = 0.5f;    // a scalar
inline constexpr int Count = 3, Twice = Count * 2;
inline constexpr unsigned Span = 100'000u;
inline constexpr double Share = float((Span + Count - 1) / Count) / 1000;
inline constexpr pf::Vec2 At{395, 252};
inline constexpr pf::Rect Area = {26, 316, 98, 78};
inline constexpr DesignPoint Typed{-12.5f, 7};  // a point type of another name
inline constexpr pf::Vec2 Spelled = pf::Vec2{1, 2};
inline constexpr pf::Vec2 Points[Count + 1] = {{}, {1, 2}, {3, -4}, {5, 6}};
inline constexpr const char* Names[] = {"", "a.png", "b" ".png", nullptr};
inline constexpr bool Shown[2][2] = {{true, false}, {false, true}};
inline constexpr const pf::Vec2* Chosen[] = {nullptr, &Points};
/* a block comment { with braces } */
struct Placed {
  pf::Vec2 at;  // where
  int z;
  const char* from, *to;
};
inline constexpr Placed Tub{{395, 252}, 2, "x // not a comment", "y"};
inline constexpr Placed Table[] = {{}, {{1, 2}, 3}};
using Row = Placed[2];
inline constexpr Row Rows[] = {{{}, {{7, 8}, 9, "p", "q"}}};
enum Step { First, Second = 5, Third };
enum class Kind { A = 2, B };
namespace kinds {
using enum Kind;
}
static_assert(Count == 3);
constexpr int twice(int x) { return 2 * x; }
inline constexpr int Unknown = Other::Value;

namespace inner {
inline constexpr pf::Vec2 Deep{Count, -Count};
inline constexpr pf::Vec2 Moved{At.x + Tub.at.y, Points[1].y};
}

}  // namespace outer_layout
"""


class Reader(unittest.TestCase):
    def setUp(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "fixture_layout.h"
            path.write_text(FIXTURE)
            self.h = layout_header.read(path).outer_layout

    def test_scalars_keep_their_type_and_arithmetic_is_c_s(self):
        h = self.h
        cases = [("Scale", 0.5, float), ("Count", 3, int), ("Twice", 6, int),
                 ("Span", 100000, int), ("Share", 33.334, float)]
        for name, value, kind in cases:
            with self.subTest(name):
                self.assertEqual(h[name], value)
                self.assertIsInstance(h[name], kind)

    def test_braces_are_tuples_whatever_type_stands_before_them(self):
        h = self.h
        self.assertEqual(h.At, (395, 252))
        self.assertEqual(h.Area, (26, 316, 98, 78))
        self.assertEqual(h.Typed, (-12.5, 7))
        self.assertEqual(h.Spelled, (1, 2))
        self.assertEqual(h.inner.Deep, (3, -3))
        self.assertEqual(h.inner.Moved, (647, None))  # no indexing

    def test_arrays_of_points_strings_and_rows(self):
        h = self.h
        self.assertEqual(h.Points, [None, (1, 2), (3, -4), (5, 6)])
        self.assertEqual(h.Names, ["", "a.png", "b.png", None])
        self.assertEqual(h.Shown, [[True, False], [False, True]])
        self.assertEqual(h.Chosen, [None, h.Points])

    def test_structs_are_named_tuples_of_their_fields(self):
        h = self.h
        self.assertEqual((h.Tub.at, h.Tub.z, h.Tub.from_, h.Tub.to),
                         ((395, 252), 2, "x // not a comment", "y"))
        self.assertEqual(h.Table[1].at, (1, 2))
        self.assertIsNone(h.Table[1].to)
        self.assertEqual(h.Rows[0][1].z, 9)

    def test_enums_count_on_and_what_it_cannot_know_is_none(self):
        h = self.h
        self.assertEqual((h.First, h.Second, h.Third), (0, 5, 6))
        self.assertEqual((h.Kind.A, h.Kind.B, h.kinds.B), (2, 3, 3))
        self.assertIsNone(h.Unknown)
        self.assertNotIn("twice", h)

    def test_every_layout_header_of_the_game_reads_whole(self):
        # Each constant a header declares is read, and the points among them are points.
        headers = sorted((REPO / "Classes").rglob("*_layout.h"))
        self.assertGreaterEqual(len(headers), 9)
        declared = re.compile(r"constexpr\s+[\w:<>,* ]*?\b(\w+)\s*(?:\[[^\]]*\])*\s*(?:=|\{)")
        for path in headers:
            with self.subTest(path.name):
                read = layout_header.read(path)
                names = set(all_names(read))
                missing = set(declared.findall(path.read_text())) - names
                self.assertEqual(missing, set())
                points = [v for v in all_values(read) if type(v) is tuple and len(v) == 2]
                self.assertTrue(points)
                self.assertTrue(all(isinstance(v, (int, float)) for p in points for v in p))


def all_names(ns):
    for name, value in ns.items():
        yield name
        if isinstance(value, layout_header.Namespace):
            yield from all_names(value)


def all_values(value):
    if isinstance(value, layout_header.Namespace):
        for _, item in value.items():
            yield from all_values(item)
    elif isinstance(value, (list, tuple)):
        if isinstance(value, tuple):
            yield value
        for item in value:
            yield from all_values(item)


# The families whose layout and mock-up modules read their scene's header, with the headers.
FAMILIES = {
    "bath": ["bath_view", "activity_frame"],
    "care": ["care_view", "activity_frame"],
    "choice": ["choose_the_character"],
    "dressup": ["dressup_view", "activity_frame"],
    "feeding": ["eating_view", "fruite_view", "activity_frame"],
    "home": ["main_screen"],
    "lost": ["lost_found_view"],
    "sleep": ["sleep_view", "activity_frame"],
}


def header_points(stems) -> set[tuple]:
    """The points and rectangles the headers name (not the small offsets, which recur by chance)."""
    found = set()

    def collect(value):
        if isinstance(value, tuple) and len(value) in (2, 4) and all(
                isinstance(v, (int, float)) and not isinstance(v, bool) for v in value):
            if sum(abs(v) for v in value[:2]) >= 60:
                found.add(tuple(float(v) for v in value))
        if isinstance(value, (list, tuple)):
            for item in value:
                collect(item)
        if isinstance(value, layout_header.Namespace):
            for _, item in value.items():
                collect(item)
    for stem in stems:
        collect(layout_header.scene(stem))
    return found


def written_points(path: Path) -> list[tuple[int, tuple]]:
    """(line, value) of each tuple of two or four plain numbers written in a Python module."""
    out = []
    for node in ast.walk(ast.parse(path.read_text())):
        if isinstance(node, ast.Tuple) and len(node.elts) in (2, 4):
            values = []
            for element in node.elts:
                negative = isinstance(element, ast.UnaryOp) and isinstance(element.op, ast.USub)
                element = element.operand if negative else element
                if not (isinstance(element, ast.Constant) and type(element.value) in (int, float)):
                    break
                values.append(-element.value if negative else element.value)
            else:
                out.append((node.lineno, tuple(float(v) for v in values)))
    return out


def written_z_orders(path: Path) -> list[tuple[int, str]]:
    """(line, text) of each z-order written as a number other than 0: a `z=` argument, the first
    argument of an `add(z, paint)`, or a number assigned to a name `z` or ending in `_z`/`Z`."""
    def number(node):
        if isinstance(node, ast.UnaryOp) and isinstance(node.op, ast.USub):
            node = node.operand
        return isinstance(node, ast.Constant) and type(node.value) in (int, float) and node.value != 0

    out = []
    for node in ast.walk(ast.parse(path.read_text())):
        if isinstance(node, ast.Call):
            named = [k.value for k in node.keywords if k.arg == "z"]
            adds = isinstance(node.func, ast.Attribute) and node.func.attr in ("add", "_add")
            if any(number(v) for v in named) or (adds and node.args and number(node.args[0])):
                out.append((node.lineno, ast.unparse(node)[:60]))
        elif isinstance(node, ast.Assign) and number(node.value):
            for target in node.targets:
                if isinstance(target, ast.Name) and (target.id == "z" or target.id.endswith(("_z", "_Z"))):
                    out.append((node.lineno, ast.unparse(node)))
    return out


class OneOwner(unittest.TestCase):
    def test_no_layout_or_mockup_writes_a_point_its_scene_s_header_owns(self):
        for family, stems in FAMILIES.items():
            owned = header_points(stems)
            for name in ("layout.py", "mockup.py", "look.py"):
                path = REPO / "assets" / family / name
                if not path.exists():
                    continue
                with self.subTest(f"{family}/{name}"):
                    copies = [(line, value) for line, value in written_points(path)
                              if value in owned]
                    self.assertEqual(copies, [], "read these from the layout header")

    def test_no_mockup_writes_a_z_order_of_its_own(self):
        """Each z-order is the scene's: a mock-up stacks by names from the header, not by numbers
        (0, the default of every builder, aside)."""
        for family in FAMILIES:
            for name in ("layout.py", "mockup.py", "look.py"):
                path = REPO / "assets" / family / name
                if not path.exists():
                    continue
                with self.subTest(f"{family}/{name}"):
                    self.assertEqual(written_z_orders(path), [], "read these from the layout header")


if __name__ == "__main__":
    unittest.main()
