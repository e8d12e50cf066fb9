"""LF_Background: the playroom the lost things lie about in, drawn around their places.

A tall white bookcase on the right (its top, two boards and a bottom row of cubbies for the two bins
and the car), a high ledge and a long wall shelf with a peg on the left, a hook for the backpack, a
window, and a plank floor with a round rug. Pale, outline-light tones, so that every thing that can
be touched stands out against it. Drawn true at 768 x 1280; the scene shows it at scale 1, so it is
exported at 0.8 of its height.
"""

from __future__ import annotations

import math

import layout as L
from draw import Svg, circle, ellipse, line, path, rect, shade, star_path

WIDTH, HEIGHT = 768, 1280

WALL = "#fff7e0"
WALL_DOT = "#ffd9cf"
WALL_STAR = "#d7e9f7"
WOOD = "#fffaf2"          # the painted furniture
WOOD_EDGE = "#e9d8c0"
WOOD_SIDE = "#f3e6d2"
CASE_BACK = "#efeafb"
SHELF = "#f6e2c4"         # the wall shelves, pale pine
SHELF_EDGE = "#dfc29c"
FLOOR = "#f6e1c0"
FLOOR_LINE = "#ecd4b0"
RUG = "#fde3ea"
RUG_EDGE = "#f6c4d2"
LINE = 3.0  # outlines in the room are light


def wallpaper(s: Svg) -> None:
    s.add(rect(0, 0, WIDTH, L.WALL_FOOT, fill=s.linear([(0, "#fffbec"), (1, WALL)])))
    for x in range(0, WIDTH, 96):
        s.add(rect(x + 30, 0, 36, L.WALL_FOOT, fill="#fff1d2", opacity=0.55))
    for row, t in enumerate(range(40, L.WALL_FOOT - 20, 56)):
        for col, x in enumerate(range(-28 + (row % 2) * 48, WIDTH + 40, 96)):
            if (row + col) % 2:
                s.add(path(star_path(x, t, 6, 2.8), fill=WALL_STAR))
            else:
                s.add(circle(x, t, 3.6, fill=WALL_DOT))
    s.add(rect(0, 0, WIDTH, 12, fill="#ffffff"))
    s.add(line(0, 12, WIDTH, 12, "#efe0c6", width=2))


def window(s: Svg) -> None:
    x0, x1, t0, t1 = 118, 338, 426, 566
    cx = (x0 + x1) / 2
    s.add(rect(x0 - 10, t0 - 10, x1 - x0 + 20, t1 - t0 + 20, rx=14, fill="#ffffff",
               stroke=WOOD_EDGE, width=LINE))
    sky = s.linear([(0, "#cfe8fb"), (1, "#eef7fd")])
    s.add(rect(x0, t0, x1 - x0, t1 - t0, rx=8, fill=sky))
    s.add(circle(x1 - 46, t0 + 38, 18, fill="#fff1b8"))
    for cx0, ct, k in ((x0 + 56, t0 + 52, 1.0), (x0 + 150, t0 + 92, 0.8)):
        puffs = [ellipse(cx0 + dx * k, ct + dy * k, rx * k, ry * k, fill="#ffffff")
                 for dx, dy, rx, ry in ((0, 0, 28, 12), (-18, 4, 16, 9), (16, -6, 18, 13))]
        s.add(*puffs)
    hill = f"M{x0} {t1 - 30}Q{x0 + 70} {t1 - 62} {cx + 10} {t1 - 40}T{x1} {t1 - 44}V{t1}H{x0}Z"
    s.add(path(hill, fill="#d5efcf"))
    s.add(rect(cx - 4, t0, 8, t1 - t0, fill="#ffffff"))
    s.add(rect(x0, (t0 + t1) / 2 - 4, x1 - x0, 8, fill="#ffffff"))
    s.add(rect(x0 - 18, t1 + 6, x1 - x0 + 36, 12, rx=6, fill=WOOD, stroke=WOOD_EDGE, width=LINE))
    for side in (-1, 1):
        edge = x0 - 2 if side < 0 else x1 + 2
        drape = (f"M{edge - side * 12} {t0 - 12}C{edge + side * 18} {t0 + 40} {edge - side * 6} "
                 f"{t0 + 80} {edge + side * 22} {t1 - 10}H{edge - side * 14}V{t0 - 12}Z")
        s.add(path(drape, fill="#e4f1ea", stroke="#c5ddd0", width=LINE))
        s.add(rect(edge - 12, t0 + 78, 24, 8, rx=4, fill="#fbe7b8"))


def board(s: Svg, x0: float, x1: float, top: float, depth=10.0, front=14.0, fill=WOOD,
          edge=WOOD_EDGE) -> None:
    """A board seen a little from above: its upper face round `top`, then its front edge."""
    t = top - depth / 2
    s.add(rect(x0, t, x1 - x0, depth, fill=shade(fill, 0.03)))
    s.add(rect(x0, t + depth, x1 - x0, front, rx=3, fill=fill, stroke=edge, width=LINE))
    s.add(line(x0 + 4, t + depth + 4, x1 - 4, t + depth + 4, "#ffffff", width=2, opacity=0.8))


def bracket(s: Svg, x: float, t: float, size=22.0) -> None:
    s.add(path(f"M{x - 3} {t}V{t + size}Q{x - 3} {t + 6} {x + size - 6} {t}Z", fill=SHELF,
               stroke=SHELF_EDGE, width=2.5))


def pale_books(s: Svg, x0: float, x1: float, bottom: float, height: float) -> None:
    """A few pale books standing at the back of a cubby: the room's, not to be found."""
    colours = ("#f3dfe6", "#dfeaf5", "#e8f1dc", "#f7ecd3", "#ebe3f6")
    x = x0 + 8
    for k, colour in enumerate(colours):
        w = 12 + (k * 5) % 7
        h = height - (k * 9) % 18
        if x + w > x1 - 8:
            break
        s.add(rect(x, bottom - h, w, h, rx=2.5, fill=colour, stroke=shade(colour, 0.12), width=2))
        x += w + 2
    s.add(rect(x + 2, bottom - 20, 30, 20, rx=3, fill="#f2e9dc", stroke="#e2d3bd", width=2,
               transform=f"rotate(-6 {x + 2} {bottom})"))


def bookcase(s: Svg) -> None:
    x0, x1 = L.CASE_LEFT, WIDTH + 20
    inner = x0 + 10
    top, foot = L.CASE_TOP, 690
    s.add(ellipse((x0 + WIDTH) / 2 + 20, foot, (WIDTH - x0) / 2 + 30, 10, fill="#5a3d5c",
                  opacity=0.08))
    s.add(rect(x0, top, x1 - x0, foot - top, fill=WOOD_SIDE, stroke=WOOD_EDGE, width=LINE))
    s.add(rect(inner, top + 10, x1 - inner, L.BOARD_BINS - top, fill=CASE_BACK))
    s.add(rect(inner, top + 10, x1 - inner, 16, fill="#e3dcf4", opacity=0.7))
    # the lower cubbies: pale books above, the bins and the car below
    cubby_top, cubby_mid = L.BOARD_B + 19, 534
    for a, b in ((inner, 557), (565, 664), (672, x1)):
        pale_books(s, a, b, cubby_mid - 10, 52)
    for x in (557, 664):
        s.add(rect(x, cubby_top, 8, L.BOARD_BINS - cubby_top, fill=WOOD, stroke=WOOD_EDGE,
                   width=2.5))
    board(s, inner, x1, cubby_mid - 4, depth=6, front=10)
    for t in (L.BOARD_A, L.BOARD_B, L.BOARD_BINS):
        board(s, inner, x1, t)
    s.add(rect(x0, top, 10, foot - top, fill=WOOD, stroke=WOOD_EDGE, width=LINE))
    s.add(rect(x0 - 4, L.BOARD_BINS + 20, x1 - x0 + 4, foot - L.BOARD_BINS - 20, rx=3,
               fill=WOOD, stroke=WOOD_EDGE, width=LINE))
    # the top juts out a little, a cornice to stand things on
    board(s, x0 - 14, x1, top, depth=10, front=16)


def ledge(s: Svg) -> None:
    """The high ledge on the left of the bookcase, under the sailboat."""
    x0, x1 = 222, 364
    board(s, x0, x1, L.CASE_TOP, fill=SHELF, edge=SHELF_EDGE)
    for x in (x0 + 22, x1 - 22):
        bracket(s, x, L.CASE_TOP + 19)


def wall_shelf(s: Svg) -> None:
    """The long shelf on the left wall: the piggy bank, the train and the rocket stand on it; the
    mittens hang from the peg under its end."""
    x0, x1 = -10, L.CASE_LEFT
    board(s, x0, x1, L.SHELF_1, fill=SHELF, edge=SHELF_EDGE)
    for x in (84, 300):
        bracket(s, x, L.SHELF_1 + 19, size=26)
    px, pt = L.PEG_LEFT
    s.add(circle(px, pt + 2, 8, fill=SHELF, stroke=SHELF_EDGE, width=2.5))
    s.add(circle(px - 2, pt, 3, fill="#ffffff", opacity=0.8))


def hook(s: Svg) -> None:
    x, t = L.HOOK_RIGHT
    s.add(ellipse(x, t - 8, 7, 9, fill="#f0d8a8", stroke="#d7b67c", width=2.5))
    s.add(path(f"M{x} {t - 4}V{t + 6}Q{x} {t + 12} {x + 6} {t + 10}", stroke="#d7b67c",
               width=4))


def floor(s: Svg) -> None:
    top = L.WALL_FOOT
    s.add(rect(0, top, WIDTH, HEIGHT - top, fill=s.linear([(0, "#f3d9b4"), (1, FLOOR)])))
    t, gap, row = top, 34.0, 0
    while t < HEIGHT:
        s.add(line(0, t, WIDTH, t, FLOOR_LINE, width=2))
        offset = (row * 137) % 210
        for x in range(int(offset) - 210, WIDTH, 210):
            s.add(line(x, t, x, t + gap, FLOOR_LINE, width=2))
        t += gap
        gap *= 1.07
        row += 1
    s.add(rect(0, top - 18, WIDTH, 18, fill="#ffffff", stroke=WOOD_EDGE, width=LINE))
    s.add(rect(0, top - 2, WIDTH, 8, fill="#5a3d5c", opacity=0.05))


def rug(s: Svg) -> None:
    cx, ct, rx, rt = 360, 990, 330, 122
    s.add(ellipse(cx, ct + 8, rx + 6, rt + 4, fill="#5a3d5c", opacity=0.06))
    for k in range(40):
        a = 2 * math.pi * k / 40
        s.add(circle(cx + (rx + 2) * math.cos(a), ct + (rt + 2) * math.sin(a), 10, fill="#ffffff",
                     stroke=RUG_EDGE, width=2))
    s.add(ellipse(cx, ct, rx, rt, fill=RUG, stroke=RUG_EDGE, width=LINE))
    s.add(ellipse(cx, ct, rx - 26, rt - 22, stroke="#ffffff", width=3, stroke_dasharray="10 9"))
    s.add(ellipse(cx, ct, rx - 110, rt - 56, stroke="#f7d0dc", width=3))


def room() -> str:
    s = Svg(prefix="room")
    wallpaper(s)
    window(s)
    floor(s)
    rug(s)
    bookcase(s)
    ledge(s)
    wall_shelf(s)
    hook(s)
    return s.document((0, 0, WIDTH, HEIGHT), (WIDTH, HEIGHT))
