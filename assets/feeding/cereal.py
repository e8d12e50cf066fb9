"""The cereal meal: the bowl (back, milk, flakes, cherries, front, on one canvas), the eight dollops
of the stirred porridge, the spoon at rest and in the hand with its spoonful, the carton of milk
and the box of flakes (each tipped over the bowl at its spout), the little bowl of cherries, and
the two pictures that the pours scatter.

All drawings are about (0, 0) in true pixels, y down.
"""

from __future__ import annotations

import math

import layout
from draw import (STRETCH, Svg, circle, deeper, ellipse, ellipse_d, group, heart_d, highlight, lighter,
                  outline, path, rect, round_rect_d, shadow, smooth_closed, star_d)

BOWL = "#ff9aa8"
BOWL_INSIDE = "#ffe9ec"
PORRIDGE = "#fff1b6"     # the cereal smear's colour (255, 241, 182)
FLAKE = "#f2b64a"
CHERRY = "#e8384f"

SX, SY, SRX, SRY = layout.FOOD_SURFACE
RIM_Y, RIM_RX, RIM_RY = -58, 128, 36
FOOT_Y = 70


# --- The bowl ---------------------------------------------------------------------------------------

def _body_d() -> str:
    return (f"M{-RIM_RX} {RIM_Y}C{-RIM_RX} 0 -96 {FOOT_Y - 10} -58 {FOOT_Y}H58C96 {FOOT_Y - 10} "
            f"{RIM_RX} 0 {RIM_RX} {RIM_Y}A{RIM_RX} {RIM_RY} 0 0 1 {-RIM_RX} {RIM_Y}Z")


def bowl_back(s: Svg) -> None:
    """`food_bowl_back.png`: the bowl's inside and its far rim, and its shadow on the table."""
    s.add(shadow(0, FOOT_Y + 2, 120, 14, 0.18))
    s.add(ellipse(0, RIM_Y, RIM_RX, RIM_RY, fill=BOWL, stroke=outline(BOWL), width=5))
    s.add(ellipse(0, RIM_Y, RIM_RX - 10, RIM_RY - 8,
                  fill=s.linear([(0, deeper(BOWL_INSIDE, 0.1)), (1, BOWL_INSIDE)])))
    s.add(ellipse(0, RIM_Y + 6, RIM_RX - 26, RIM_RY - 14, fill=deeper(BOWL_INSIDE, 0.06)))


def bowl_milk(s: Svg) -> None:
    """`Baby_Food_Milk.png`: the milk in the bowl (the scene grows it from the bowl's middle)."""
    s.add(ellipse(SX, SY, SRX + 2, SRY + 1, fill=s.radial([(0, "#ffffff"), (0.7, "#fffaf0"),
                                                          (1, "#f6ead6")], cx=0.4, cy=0.4, r=0.7),
                  stroke="#efe2cc", width=2.5))
    s.add(highlight(f"M{SX - 70} {SY - 10}C{SX - 50} {SY - 22} {SX - 20} {SY - 25} {SX + 10} {SY - 25}",
                width=4, opacity=0.9))


FLAKE_SPOTS = [(-84, -52), (-60, -64), (-40, -46), (-14, -66), (8, -50), (30, -68), (52, -52),
               (76, -62), (90, -48), (-72, -40), (-28, -36), (16, -38), (60, -38), (-50, -74),
               (42, -76), (-4, -78), (0, -58), (-92, -60), (84, -74), (24, -56)]


def _flake(s: Svg, x, y, k=1.0, turn=0.0, colour=FLAKE) -> str:
    d = smooth_closed([(x - 12 * k, y - 2 * k), (x - 4 * k, y - 8 * k), (x + 8 * k, y - 7 * k),
                       (x + 13 * k, y + 1 * k), (x + 6 * k, y + 7 * k), (x - 8 * k, y + 6 * k)])
    return group(path(d, fill=s.body_fill(colour, 0.35, 0.16), stroke=outline(colour), width=2.5),
                 path(f"M{x - 6 * k} {y}Q{x} {y - 3 * k} {x + 6 * k} {y}", stroke="#fde3a8",
                      width=2),
                 transform=f"rotate({turn:.0f} {x:.1f} {y:.1f})")


def bowl_flakes(s: Svg) -> None:
    """`Baby_Food_parts.png`: golden flakes floating on the milk."""
    for i, (x, y) in enumerate(FLAKE_SPOTS):
        s.add(_flake(s, x, y, 1.0 + (i % 3) * 0.12, (i * 47) % 180 - 90))


def _cherry(s: Svg, x, y, r=11, stem=True, turn=0.0, rise=20.0) -> str:
    """A cherry of radius `r`; its stem curves up `rise` above the fruit and to the right."""
    parts = [circle(x, y, r, fill=s.body_fill(CHERRY, 0.35, 0.2, "radial"), stroke=outline(CHERRY),
                    width=3)]
    if stem:
        q = rise / 20
        parts.append(path(f"M{x} {y - r + 2}C{x + 2 * q} {y - r - 10 * q} {x + 8 * q} "
                          f"{y - r - 16 * q} {x + 14 * q} {y - r - rise}", stroke="#5f9a4a",
                          width=3))
    parts.append(circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#ffffff", opacity=0.8))
    return group(*parts, transform=f"rotate({turn:.0f} {x} {y})")


CHERRY_SPOTS = [(-70, -58, 0), (-36, -70, 20), (-4, -56, -10), (30, -72, 15), (62, -56, -20),
                (84, -68, 10), (-52, -44, -15), (16, -42, 25), (48, -40, 0)]


def bowl_cherries(s: Svg) -> None:
    """`Baby_Food_redFruite.png`: cherries on top of the flakes."""
    for x, y, t in CHERRY_SPOTS:
        s.add(_cherry(s, x, y, 11, True, t))


def bowl_front(s: Svg) -> None:
    """`food_Bowl_up.png`: the bowl's near wall and rim, drawn over what is in it."""
    clip = s.clip(f'<path d="M-200 {RIM_Y}H200V200H-200Z"/>')
    s.add(group(path(_body_d(), fill=s.body_fill(BOWL, 0.3, 0.18), stroke=outline(BOWL), width=5),
                clip_path=clip))
    s.add(path(f"M{-RIM_RX} {RIM_Y}A{RIM_RX} {RIM_RY} 0 0 0 {RIM_RX} {RIM_Y}", stroke=outline(BOWL),
               width=5))
    s.add(path(f"M{-RIM_RX + 6} {RIM_Y + 4}A{RIM_RX - 6} {RIM_RY - 4} 0 0 0 {RIM_RX - 6} "
               f"{RIM_Y + 4}", stroke="#ffffff", width=8, opacity=0.9))
    s.add(path(f"M-58 {FOOT_Y}H58", stroke=outline(BOWL), width=5))
    for i, x in enumerate(range(-88, 100, 44)):
        y = 4 + (abs(x) / 88) ** 2 * -22 + (i % 2) * 18
        s.add(path(heart_d(x, y, 22), fill="#ffffff", opacity=0.85))
    s.add(highlight(f"M{-RIM_RX + 14} {RIM_Y + 30}C{-RIM_RX + 20} {RIM_Y + 70} -80 {FOOT_Y - 24} "
                f"-56 {FOOT_Y - 10}", width=7, opacity=0.55))


BOWL_LAYERS = {
    "food_bowl_back.png": bowl_back,
    "Baby_Food_Milk.png": bowl_milk,
    "Baby_Food_parts.png": bowl_flakes,
    "Baby_Food_redFruite.png": bowl_cherries,
    "food_Bowl_up.png": bowl_front,
}


# --- The stirred porridge -------------------------------------------------------------------------

# Each dollop's lumps (wobble) and what lies on it: flakes as (x, y, turn), a cherry bit or none.
DOLLOPS = {
    1: ([1.0, 1.08, 0.94, 1.05, 0.96, 1.1, 0.92, 1.02], [(-8, -6, 20)], (10, 2)),
    2: ([1.06, 0.95, 1.1, 0.98, 1.04, 0.9, 1.08, 0.97], [(6, -4, -30), (-12, 4, 40)], None),
    3: ([0.96, 1.1, 1.0, 0.92, 1.08, 1.02, 0.94, 1.1], [], (-4, -2)),
    4: ([1.1, 0.94, 1.02, 1.08, 0.92, 1.04, 1.0, 0.95], [(10, -2, 60)], (-10, 2)),
    5: ([0.98, 1.06, 0.92, 1.1, 1.0, 0.94, 1.08, 1.02], [(-6, -6, -20), (12, 4, 10)], None),
    6: ([1.04, 0.96, 1.08, 0.94, 1.1, 1.0, 0.92, 1.06], [(4, -6, 80)], (-12, 4)),
    7: ([0.94, 1.08, 1.02, 0.96, 1.06, 1.1, 0.98, 0.92], [(-10, -4, 30), (10, -2, -50)], (0, 6)),
    8: ([1.08, 1.0, 0.94, 1.06, 0.98, 0.92, 1.1, 1.02], [], (6, -4)),
}


def dollop(s: Svg, k: int) -> None:
    """`food_trim_part_k.png`: a dollop of the stirred porridge (cream, with a flake or a cherry);
    the eight together cover the bowl once the milk, flakes and cherries are stirred away."""
    wobble, flakes, cherry = DOLLOPS[k]
    d = smooth_closed([(math.cos(math.radians(a)) * 25 * w, 1 + math.sin(math.radians(a)) * 18 * w)
                       for a, w in zip(range(0, 360, 45), wobble)])
    s.add(path(d, fill=s.body_fill(PORRIDGE, 0.5, 0.14, "radial"), stroke=deeper(PORRIDGE, 0.22),
               width=3.5))
    s.add(path("M-14 -8C-6 -14 6 -14 12 -10", stroke="#ffffff", width=3.5, opacity=0.8))
    for x, y, t in flakes:
        s.add(group(_flake(s, x, y, 0.6, t), transform=""))
    if cherry:
        s.add(_cherry(s, cherry[0], cherry[1], 7, False))


FOOD_MIX_CANVAS = (120, 80)
_THUMB_W, _THUMB_H = layout.SPOON_THUMB_CANVAS
_USE_W, _USE_H = layout.SPOON_USE_CANVAS[0], layout.SPOON_USE_CANVAS[1] / STRETCH


def food_mix_offset() -> tuple[float, float]:
    """The spoonful is a child of the spoon placed at half the resting picture's size, so in the
    hand it sits this far from the in-hand picture's centre (exported pixels, y up)."""
    return (_THUMB_W - _USE_W) / 2, (_THUMB_H - _USE_H) / 2


def _scoop_in_thumb() -> tuple[float, float]:
    """Where the spoonful lands in the resting picture: true pixels from its centre, y down."""
    ox, oy = food_mix_offset()
    fx, fy = layout.SPOON_FOOD
    return fx - ox, -(fy - oy)


def food_in_spoon(s: Svg) -> None:
    """`Food_mix.png`: a spoonful of the porridge, drawn where it lies in the spoon's scoop."""
    x, y = _scoop_in_thumb()
    y *= STRETCH   # this picture is exported at 0.8 of its height
    # The scoop lies 25 from the canvas's right edge: the dollop is 40 across.
    x -= 2
    d = smooth_closed([(x - 20, y + 2), (x - 10, y - 12), (x + 5, y - 14), (x + 18, y - 6),
                       (x + 20, y + 6), (x + 5, y + 12), (x - 12, y + 10)])
    s.add(path(d, fill=s.body_fill(PORRIDGE, 0.5, 0.14, "radial"), stroke=deeper(PORRIDGE, 0.22),
               width=3))
    s.add(_flake(s, x - 5, y - 4, 0.5, 20))
    s.add(_cherry(s, x + 8, y - 2, 5.5, False))


SPOON = "#7fd1c7"


def _spoon(s: Svg, scoop: tuple[float, float], handle_end: tuple[float, float], turn: float) -> None:
    """A baby spoon: a long shallow scoop at `scoop`, its handle running to `handle_end`."""
    sx, sy = scoop
    hx, hy = handle_end
    neck = (sx + 52 * math.cos(math.radians(turn)), sy + 52 * math.sin(math.radians(turn)))
    s.add(path(f"M{neck[0]:.1f} {neck[1]:.1f}L{hx} {hy}", stroke=outline(SPOON), width=22))
    s.add(path(f"M{neck[0]:.1f} {neck[1]:.1f}L{hx} {hy}", stroke=s.linear(
        [(0, lighter(SPOON, 0.35)), (1, SPOON)], x1=0, y1=neck[1] - 8, x2=0, y2=neck[1] + 8,
        user=True), width=14))
    s.add(circle(hx, hy, 13, fill=SPOON, stroke=outline(SPOON), width=4))
    s.add(path(heart_d((neck[0] + hx) / 2 + 20, (neck[1] + hy) / 2 + 3, 16), fill="#ffffff",
               opacity=0.9))
    bowl = ellipse_d(sx, sy, 56, 27)
    metal = "#eef3f8"
    s.add(group(path(bowl, fill=s.body_fill(metal, 0.4, 0.18), stroke="#a9b8c9", width=4.5),
                path(ellipse_d(sx + 4, sy + 3, 42, 17), fill="#dfe7ef"),
                highlight(f"M{sx - 40} {sy - 6}C{sx - 30} {sy - 18} {sx - 10} {sy - 20} {sx + 8} "
                      f"{sy - 20}", width=4, opacity=0.9),
                transform=f"rotate({turn:.1f} {sx} {sy})"))


def spoon_at_rest(s: Svg) -> None:
    """`food_spoon_on_thumb.png`: the spoon lying on the table, its scoop towards the bowl."""
    x, y = _scoop_in_thumb()
    s.add(group(path(f"M{x + 40} {y + 18}L-100 36", stroke="#5a3d5c", width=16),
                ellipse(x, y + 12, 54, 22, fill="#5a3d5c"), opacity=0.12))
    _spoon(s, (x, y), (-100, 30), 164)


def spoon_in_hand(s: Svg) -> None:
    """`food_spoon_on_use.png`: the spoon held by its handle (the finger is 70 right of and 20
    below its centre), scoop to the left, a little above the centre where the scene tests it.
    Turned for stirring, the scoop hangs 100 below the finger's point and dips into the bowl."""
    fx, fy = layout.SPOON_FOOD
    _spoon(s, (fx, -fy * STRETCH), (182, 40), 12)


# --- The carton of milk and the box of flakes --------------------------------------------------------

def pack(s: Svg, k: int, resting: bool) -> None:
    if resting:
        s.add(shadow(0, 99, 66, 7))
    (milk_carton if k == 1 else flakes_box)(s)


def milk_carton(s: Svg) -> None:
    """`food_Baby_Food_1.png`: a gable-top carton of milk, opened at its left corner (the spout)."""
    sx, sy = layout.spout_in_picture(layout.MILK_POUR, layout.MILK_FLOW_AT)
    white, blue = "#ffffff", "#6cb8f0"
    body = "M-54 -36H54V88C54 94 50 98 44 98H-44C-50 98 -54 94 -54 88Z"
    s.add(path(body, fill=s.body_fill("#f4f8ff", 0.6, 0.1, "across"), stroke=outline(blue), width=5))
    s.add(path("M-54 30H54V88C54 94 50 98 44 98H-44C-50 98 -54 94 -54 88Z",
               fill=s.body_fill(blue, 0.3, 0.1), stroke=outline(blue), width=5))
    s.add(path("M-54 30C-30 18 -20 42 0 30C20 18 30 42 54 30", stroke=white, width=5))
    s.add(path("M0 -26C6 -14 20 0 20 10C20 20 12 26 0 26C-12 26 -20 20 -20 10C-20 0 -6 -14 0 -26Z",
               fill="#ffffff", stroke=outline(blue), width=3))
    s.add(path("M-10 8C-10 16 -6 19 -2 20", stroke=lighter(blue, 0.2), width=3))
    s.add(path(heart_d(0, 58, 30), fill=white, opacity=0.9))
    roof = "M-54 -36L-40 -78H40L54 -36Z"
    s.add(path(roof, fill=s.body_fill(white, 0.0, 0.12), stroke=outline(blue), width=5))
    s.add(path("M-40 -78L-30 -36M40 -78L30 -36", stroke=lighter(outline(blue), 0.3), width=3))
    s.add(rect(-42, -92, 84, 16, rx=5, fill=s.body_fill("#ffd36b"), stroke=outline("#ffd36b"),
               width=4))
    # The opened corner: a little beak folded out at the left eave.
    s.add(path(f"M-54 -36L{sx - 4} {sy - 8}L{sx + 2} {sy + 6}L-46 -22Z", fill="#f4f8ff",
               stroke=outline(blue), width=4))
    s.add(ellipse(sx, sy, 5, 7, fill="#d8e6f5", stroke=outline(blue), width=2.5))
    s.add(highlight("M-44 -28V20", width=6, opacity=0.7))


def flakes_box(s: Svg) -> None:
    """`food_Baby_Food_2.png`: a box of cereal flakes with a bowl on its front and a pour spout
    folded out at its upper left."""
    sx, sy = layout.spout_in_picture(layout.FLAKES_POUR, layout.FLAKES_FLOW_AT)
    box = "#ffc24b"
    body = round_rect_d(-60, -84, 120, 182, 12)
    s.add(path(body, fill=s.body_fill(box, 0.35, 0.16), stroke=outline(box), width=5))
    s.add(path("M-60 -62H60", stroke=outline(box), width=3, opacity=0.6))
    s.add(circle(30, -34, 18, fill="#fff3b0", stroke="#f0c24a", width=3))
    for i in range(8):
        a = math.radians(i * 45)
        s.add(path(f"M{30 + math.cos(a) * 22:.1f} {-34 + math.sin(a) * 22:.1f}L"
                   f"{30 + math.cos(a) * 30:.1f} {-34 + math.sin(a) * 30:.1f}", stroke="#fff3b0",
                   width=4))
    cup = "#ff8fa3"
    s.add(path("M-44 30H44C44 58 24 76 0 76C-24 76 -44 58 -44 30Z", fill=s.body_fill(cup, 0.3, 0.1),
               stroke=outline(cup), width=4))
    for i, (x, y) in enumerate([(-30, 24), (-14, 16), (4, 22), (20, 14), (34, 24), (-22, 30),
                                (12, 30)]):
        s.add(_flake(s, x, y, 0.8, i * 40 - 60))
    s.add(path(heart_d(-30, -30, 20), fill="#ffffff", opacity=0.9))
    # The spout: a triangular flap folded out of the side.
    s.add(path(f"M-60 -76L{sx - 2} {sy - 4}L{sx + 6} {sy + 8}L-60 -46Z", fill=lighter(box, 0.35),
               stroke=outline(box), width=4))
    s.add(highlight("M-48 -50V80", width=6, opacity=0.6))


# --- The little bowl of cherries ----------------------------------------------------------------

def _cherry_bowl_geometry():
    sx, sy = layout.spout_in_picture(layout.CHERRY_POUR, layout.CHERRY_FLOW_AT)
    rx, ry = 58, 16
    cx = sx + rx * 0.72    # the rim passes under the spout, on the bowl's left
    cy = sy + 10
    return cx, cy, rx, ry


MINT = "#8fdcc1"


def cherry_bowl(s: Svg, resting: bool = False) -> None:
    """`Red_Fruite_Bowl.png` (resting: `Red_Fruite_Bowl_Shadow.png`): the little mint bowl, its
    inside and far rim."""
    cx, cy, rx, ry = _cherry_bowl_geometry()
    if resting:
        s.add(shadow(cx, cy + 58, 52, 8))
    body = (f"M{cx - rx} {cy}C{cx - rx} {cy + 36} {cx - 30} {cy + 52} {cx - 22} {cy + 56}H{cx + 22}"
            f"C{cx + 30} {cy + 52} {cx + rx} {cy + 36} {cx + rx} {cy}Z")
    s.add(path(body, fill=s.body_fill(MINT, 0.3, 0.16), stroke=outline(MINT), width=5))
    s.add(ellipse(cx, cy, rx, ry, fill="#eafaf4", stroke=outline(MINT), width=5))
    s.add(ellipse(cx, cy + 3, rx - 12, ry - 6, fill="#d4f1e6"))


def cherry_inside(s: Svg) -> None:
    """`Red_Fruite_Inside.png`: a heap of cherries in the little bowl."""
    cx, cy, rx, ry = _cherry_bowl_geometry()
    # A low heap (front row, middle row, two on top): the rim lies only 45 below the canvas's top.
    spots = [(-36, 2, -20, 12), (-12, -2, 10, 12), (12, 0, -10, 12), (36, 2, 20, 12),
             (-24, -12, 30, 12), (0, -14, -15, 12), (24, -11, 5, 12), (-10, -24, 40, 11),
             (13, -25, 10, 11)]
    for x, y, t, r in spots:
        s.add(_cherry(s, cx + x, cy + y + 3, r, True, t, rise=12))


def cherry_rim(s: Svg) -> None:
    """`Red_Fruite_Bowl_Up.png`: the little bowl's near wall and rim, over the cherries."""
    cx, cy, rx, ry = _cherry_bowl_geometry()
    clip = s.clip(f'<path d="M{cx - 200} {cy}H{cx + 200}V{cy + 200}H{cx - 200}Z"/>')
    body = (f"M{cx - rx} {cy}C{cx - rx} {cy + 36} {cx - 30} {cy + 52} {cx - 22} {cy + 56}H{cx + 22}"
            f"C{cx + 30} {cy + 52} {cx + rx} {cy + 36} {cx + rx} {cy}"
            f"A{rx} {ry} 0 0 1 {cx - rx} {cy}Z")
    s.add(group(path(body, fill=s.body_fill(MINT, 0.3, 0.16), stroke=outline(MINT), width=5),
                clip_path=clip))
    s.add(path(f"M{cx - rx + 5} {cy + 3}A{rx - 5} {ry - 3} 0 0 0 {cx + rx - 5} {cy + 3}",
               stroke="#ffffff", width=6, opacity=0.9))
    s.add(path(star_d(cx + 2, cy + 30, 10, 5), fill="#ffffff", opacity=0.9))
    s.add(highlight(f"M{cx - rx + 10} {cy + 14}C{cx - rx + 14} {cy + 30} {cx - 34} {cy + 44} "
                f"{cx - 24} {cy + 48}", width=5, opacity=0.6))


CHERRY_LAYERS = {
    "Red_Fruite_Bowl.png": cherry_bowl,
    "Red_Fruite_Bowl_Shadow.png": lambda s: cherry_bowl(s, True),
    "Red_Fruite_Inside.png": cherry_inside,
    "Red_Fruite_Bowl_Up.png": cherry_rim,
}


# --- What the pours scatter (fit-scaled systems: drawn true) ---------------------------------------

def flake_texture(s: Svg) -> None:
    """`flake1.png`: one golden flake."""
    s.add(_flake(s, 0, 1, 1.25, -10))


def cherry_texture(s: Svg) -> None:
    """`Red_Fruite_Texture.png`: one cherry with its stem."""
    s.add(_cherry(s, -3, 7, 12, True, 0, rise=13))
