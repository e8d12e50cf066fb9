"""The milk bottle and what fills it: the bottle's seven layers on one canvas, the box of milk
powder, the water jug with its six pouring frames and the stream of water.

The bottle's canvas is 140 x 340 true pixels about its point; the neck's top is 98 above the centre,
the teat-and-collar (the cap) is centred about 105 above it, the base 115 below. Drawing order in
the scene: shadow, bottle, milk, powder, water (all z 3), then the front of the bottle and the cap
(z 5), so the contents are seen through the plastic and the front's shine lies over them.
"""

from __future__ import annotations

import layout
from draw import (Svg, circle, deeper, ellipse, group, heart_d, lighter, mix, outline, path, rect,
                  rotate_point, round_rect_d, shadow, highlight, smooth_open)

PLASTIC = "#cfe9fb"
PLASTIC_LINE = "#8fbfe0"
COLLAR = "#f7a8c4"
TEAT = "#f6d9a8"
WATER = "#8fd0f5"
MILK = "#fffdf6"

NECK_TOP = layout.BOTTLE_NECK
BASE = layout.BOTTLE_BASE
CAP_FOOT = layout.CAP_FOOT
LEVEL = -30          # the full water and milk level

SHOULDER = NECK_TOP + 12   # where the neck widens, just under the cap's collar; straight from +34
OUTER = (f"M-33 {NECK_TOP}H33V{SHOULDER}C33 {SHOULDER + 12} 54 {SHOULDER + 16} 54 {SHOULDER + 34}"
         f"V{BASE - 14}C54 {BASE - 4} 46 {BASE} 36 {BASE}H-36C-46 {BASE} -54 {BASE - 4} -54 "
         f"{BASE - 14}V{SHOULDER + 34}C-54 {SHOULDER + 16} -33 {SHOULDER + 12} -33 {SHOULDER}Z")
INNER = (f"M-27 {NECK_TOP + 4}H27V{SHOULDER + 2}C27 {SHOULDER + 18} 48 {SHOULDER + 20} 48 "
         f"{SHOULDER + 36}V{BASE - 16}C48 {BASE - 10} 42 {BASE - 6} 34 {BASE - 6}H-34"
         f"C-42 {BASE - 6} -48 {BASE - 10} -48 {BASE - 16}V{SHOULDER + 36}C-48 {SHOULDER + 20} -27 "
         f"{SHOULDER + 18} -27 {SHOULDER + 2}Z")


def _inside(s: Svg) -> str:
    return s.clip(f'<path d="{INNER}"/>')


def bottle_shadow(s: Svg) -> None:
    """Layer 1: the shadow under the bottle's base; its canvas is the bottle's grip."""
    s.add(shadow(0, BASE + 2, 58, 9, 0.2))


def bottle_back(s: Svg) -> None:
    """Layer 2: the clear plastic bottle, its back wall and outline."""
    s.add(path(OUTER, fill=s.linear([(0, lighter(PLASTIC, 0.45)), (0.55, PLASTIC),
                                     (1, mix(PLASTIC, PLASTIC_LINE, 0.35))], x1=0, y1=0, x2=1, y2=0),
               stroke=PLASTIC_LINE, width=5, fill_opacity=0.94))
    s.add(path(f"M-27 {NECK_TOP + 5}H27M-27 {NECK_TOP + 10}H27", stroke=PLASTIC_LINE, width=3,
               opacity=0.5))


def milk_layer(s: Svg) -> None:
    """Layer 3: the mixed milk, filling the bottle to its level; opaque once mixed."""
    clip = _inside(s)
    # a warm cream, rounded by a shade at either side, with a bright surface and a clear meniscus
    # line, so that even half mixed it reads as milk against the pale plastic
    s.add(group(rect(-60, LEVEL, 120, 200, fill=s.linear([(0, "#fff3da"), (0.5, "#fde2ae"),
                                                          (1, "#f2c886")])),
                rect(-60, LEVEL, 120, 200, fill=s.linear([(0, "#e2b978", 0.35), (0.22, "#ffffff", 0),
                                                          (0.7, "#ffffff", 0),
                                                          (1, "#e2b978", 0.4)], x1=0, y1=0, x2=1,
                                                         y2=0)),
                ellipse(0, LEVEL, 50, 7, fill="#fffdf7", stroke="#d9a75e", width=3),
                *[circle(x, LEVEL + dy, r, fill="#ffffff", stroke="#e3bd84", width=1.8)
                  for x, dy, r in ((-36, 2, 5), (-24, -1, 6.5), (-10, 1, 5), (6, -1, 6), (20, 1, 5),
                                   (34, 0, 5.5), (-30, 9, 3.5), (14, 8, 3.5))],
                clip_path=clip))


def powder_layer(s: Svg) -> None:
    """Layer 4: the heap of milk powder at the bottom of the bottle."""
    clip = _inside(s)
    heap = f"M-50 {BASE - 4}V{BASE - 30}C-30 {BASE - 58} 26 {BASE - 62} 50 {BASE - 34}V{BASE - 4}Z"
    dots = [circle(x, y, 2, fill="#e8d8b8") for x, y in
            ((-30, 80), (-12, 70), (8, 74), (24, 84), (-20, 96), (4, 92), (30, 98), (-38, 98))]
    s.add(group(path(heap, fill=s.linear([(0, "#fffaf0"), (1, "#f4e6c8")]), stroke="#eadcbc",
                     width=3), *dots, clip_path=clip))


def water_layer(s: Svg) -> None:
    """Layer 5 and the rising water: clear blue water up to the level, seen through the plastic.
    The scene draws it twice (the rising sprite and the bar) and the milk over it only as it is
    shaken, so it is kept thin: its surface line shows the water, and half mixed milk is not washed
    blue by it."""
    clip = _inside(s)
    s.add(group(rect(-60, LEVEL, 120, 200, fill=WATER, opacity=0.2),
                rect(-60, LEVEL, 120, 200, fill=s.linear([(0, "#ffffff", 0.2), (0.4, "#ffffff", 0),
                                                          (1, "#ffffff", 0.12)], x1=0, y1=0, x2=1,
                                                         y2=0)),
                ellipse(0, LEVEL, 50, 6, fill="#d8f0fd", stroke="#7fc0e6", width=2, opacity=0.9),
                clip_path=clip))


def bottle_front(s: Svg) -> None:
    """Layer 6: the front of the bottle, over its contents: the neck's threads, the scale of
    marks, a heart and the highlight, and the outline again so that it stays crisp."""
    s.add(path(f"M-33 {NECK_TOP + 4}H33M-33 {NECK_TOP + 9}H33",
               stroke=PLASTIC_LINE, width=3.5))
    for i, y in enumerate(range(SHOULDER + 50, 96, 16)):
        s.add(path(f"M34 {y}H{22 if i % 2 else 14}", stroke=PLASTIC_LINE, width=3))
    s.add(path(heart_d(-8, 60, 30), fill="#ffb3c9", stroke="#f28fb0", width=2.5, opacity=0.9))
    s.add(path(OUTER, stroke=deeper(PLASTIC_LINE, 0.12), width=5.5))
    s.add(highlight(f"M-40 {SHOULDER + 40}V{BASE - 20}", width=7, opacity=0.8))
    s.add(highlight(f"M40 {SHOULDER + 44}V{BASE - 40}", width=3, opacity=0.5))
    s.add(highlight(f"M-30 {SHOULDER + 8}C-36 {SHOULDER + 12} -40 {SHOULDER + 16} -42 {SHOULDER + 24}",
                width=4, opacity=0.7))


def cap(s: Svg) -> None:
    """Layer 7: a short round teat on a low screw collar, over the neck (the bottle's cap). At rest
    the collar's foot must stay in the pick rectangle, and on the bottle the teat must come as
    near the baby's lips as that allows, so the collar is low and the teat squat."""
    foot, top = CAP_FOOT, CAP_FOOT - 15
    # the teat is plump and the collar broad, so that the cap is near 88 across and 60 high
    s.add(path(f"M-32 {top}C-32 {top - 14} -16 {top - 17} -15 {top - 27}C-15 {top - 45} 15 "
               f"{top - 45} 15 {top - 27}C16 {top - 17} 32 {top - 14} 32 {top}Z",
               fill=s.body_fill(TEAT, 0.35, 0.12), stroke=outline(TEAT), width=4.5))
    s.add(highlight(f"M-21 {top - 5}C-18 {top - 12} -10 {top - 17} -9 {top - 29}", width=4, opacity=0.7))
    collar = round_rect_d(-41, top, 82, foot - top, 7)
    s.add(path(collar, fill=s.body_fill(COLLAR, 0.35, 0.14), stroke=outline(COLLAR), width=5))
    for x in range(-32, 36, 11):
        s.add(path(f"M{x} {top + 5}V{foot - 4}", stroke=outline(COLLAR), width=2.5, opacity=0.5))
    s.add(path(f"M-42 {top + 1}H42", stroke=outline(COLLAR), width=4))
    s.add(highlight(f"M-34 {top + 5}V{foot - 5}", width=3.5, opacity=0.75))


BOTTLE_LAYERS = {
    "MilkBottle_Sedow.png": bottle_shadow,
    "Milk_Bottel.png": bottle_back,
    "Milk_milk.png": milk_layer,
    "Milk_powder.png": powder_layer,
    "Milk_water.png": water_layer,
    "Milk_Bottel_Uppart.png": bottle_front,
    "Milk_close.png": cap,
}


# --- The milk powder ------------------------------------------------------------------------------

BOX = "#7cc3ef"


def powder_box(s: Svg, resting: bool) -> None:
    """The box of milk powder with its pour spout at the top, a little left of the middle (where
    the powder leaves it when it is tipped over the bottle); resting, with its shadow."""
    spout_x, spout_y = layout.spout_in_picture(layout.POWDER_POUR, layout.FLOUR_AT)
    if resting:
        s.add(shadow(0, 88, 62, 7))
    body = round_rect_d(-56, -56, 112, 142, 16)
    s.add(path(body, fill=s.body_fill(BOX, 0.4, 0.16), stroke=outline(BOX), width=5))
    s.add(path(round_rect_d(-44, -14, 88, 74, 14), fill="#ffffff", stroke=lighter(outline(BOX), 0.3),
               width=3))
    # A little bottle on the label, so that the box reads as milk.
    s.add(path("M-10 -2H10V6C18 8 20 14 20 20V46C20 52 16 54 12 54H-12C-16 54 -20 52 -20 46V20"
               "C-20 14 -18 8 -10 6Z", fill="#eaf6ff", stroke="#8fbfe0", width=3))
    s.add(path("M-20 30H20V46C20 52 16 54 12 54H-12C-16 54 -20 52 -20 46Z", fill="#ffffff",
               stroke="#8fbfe0", width=3))
    s.add(path("M-7 -2C-7 -10 -3 -14 0 -14C3 -14 7 -10 7 -2Z", fill=TEAT, stroke=outline(TEAT),
               width=2.5))
    s.add(path(heart_d(30, 66, 14), fill="#ffb3c9"))
    s.add(path(heart_d(-30, 66, 12), fill="#ffe07a"))
    lid = round_rect_d(-60, -70, 120, 26, 10)
    s.add(path(lid, fill=s.body_fill("#ffffff", 0.0, 0.08), stroke=outline(BOX), width=5))
    # The spout: a short white nozzle with a blue rim, pointing up out of the lid.
    sx, sy = spout_x, spout_y
    s.add(path(f"M{sx - 11} -66L{sx - 9} {sy + 6}H{sx + 9}L{sx + 11} -66Z", fill="#ffffff",
               stroke=outline(BOX), width=4.5))
    s.add(ellipse(sx, sy + 5, 12, 5, fill="#fff8ec", stroke=outline(BOX), width=4))
    s.add(highlight("M-46 -34V56", width=6, opacity=0.6))


# --- The water jug ------------------------------------------------------------------------------------

GLASS = "#dff1fb"
GLASS_LINE = "#8fbfe0"
JUG_BODY = ("M-44 -62H40C40 -46 60 -30 60 4C60 46 44 78 22 80H-26C-48 78 -62 46 -60 4"
            "C-58 -24 -44 -40 -44 -62Z")
JUG_SPOUT = (-70, -66)


def _jug(s: Svg, water_top: float, turn: float = 0.0) -> None:
    """The glass jug about its own centre, turned `turn` degrees (clockwise), with water up to
    `water_top` (its surface stays level whatever the turn)."""
    t = f"rotate({turn})"
    handle = "M48 -44C92 -52 96 20 54 34"
    s.add(group(path(handle, stroke=GLASS_LINE, width=16), path(handle, stroke="#f2fbff", width=9),
                transform=t))
    s.add(group(path(JUG_BODY, fill=s.linear([(0, "#f4fbff"), (0.6, GLASS), (1, "#c6e4f6")],
                                              x1=0, y1=0, x2=1, y2=0),
                     stroke=GLASS_LINE, width=5, fill_opacity=0.95), transform=t))
    clip = s.clip(f'<path d="{JUG_BODY}" transform="{t}"/>')
    s.add(group(rect(-200, water_top, 400, 400, fill=WATER, opacity=0.75),
                path(f"M-200 {water_top}H200", stroke="#d8f0fd", width=4), clip_path=clip))
    s.add(group(path("M-44 -62C-52 -66 -64 -70 -72 -68C-66 -60 -56 -54 -48 -50", fill=GLASS,
                     stroke=GLASS_LINE, width=4.5),
                path("M-44 -62H40", stroke=GLASS_LINE, width=6),
                path("M-46 -52H44", stroke="#f7a8c4", width=9),
                path("M-46 -52H44", stroke=outline("#f7a8c4"), width=2, opacity=0.5),
                highlight("M-46 -10C-46 20 -38 50 -24 66", width=6, opacity=0.75),
                path(heart_d(10, 22, 26), fill="#ffffff", opacity=0.7),
                transform=t))


def jug(s: Svg, resting: bool) -> None:
    """The jug upright: the spout at the upper left, the handle on the right where the finger
    holds it (60 right of and 20 above the jug's centre)."""
    if resting:
        s.add(shadow(0, 84, 66, 9))
    _jug(s, -20)


# The pouring frames: the jug's tilt (anticlockwise) and the water's level in it (true y from the
# jug's centre; it drains as the frames go). The picture's node turns back 90 degrees when the pour
# ends, which stands the last frame upright.
POUR_FRAMES = [(68, -10), (80, 2), (86, 14), (90, 24), (91, 32), (90, 40)]
POUR_SPOUT = (-104, 80)     # where the spout lies in the frames, from their centre


def jug_pouring(s: Svg, frame: int) -> None:
    turn, level = POUR_FRAMES[frame - 1]
    spout = rotate_point(JUG_SPOUT, -turn)
    offset = (POUR_SPOUT[0] - spout[0], POUR_SPOUT[1] - spout[1])
    inner = Svg(s.prefix + "j")
    _jug(inner, level, -turn)
    s.defs.extend(inner.defs)
    s.add(group(*inner.body, transform=f"translate({offset[0]:.1f} {offset[1]:.1f})"))
    # Water leaving the spout.
    x, y = POUR_SPOUT
    s.add(path(f"M{x + 4} {y - 6}C{x} {y + 8} {x - 2} {y + 20} {x - 2} {y + 40}",
               stroke=WATER, width=14, opacity=0.9))
    s.add(path(f"M{x + 2} {y - 2}C{x} {y + 10} {x - 1} {y + 20} {x - 1} {y + 36}",
               stroke="#ffffff", width=4, opacity=0.7))


def water_flow(s: Svg, frame: int) -> None:
    """The stream from the jug's spout down through the bottle's neck to the water in it. Two
    frames with their ripples swapped play in turn."""
    jx, jt = layout.true_of(layout.JUG_POUR)
    fx, ft = layout.true_of(layout.FLOW)
    top = (jx + POUR_SPOUT[0] - fx, jt + POUR_SPOUT[1] + 36 - ft)
    mouth = (-7, layout.true_of(layout.BOTTLE)[1] + NECK_TOP - ft)
    bottom = (-6, mouth[1] + 110)
    wob = 3 if frame == 1 else -3
    pts = [top, ((top[0] + mouth[0]) / 2 + wob, (top[1] + mouth[1]) / 2), mouth,
           (mouth[0] - wob, mouth[1] + 60), bottom]
    d = smooth_open(pts)
    fade = s.linear([(0, WATER, 0.95), (0.55, WATER, 0.9), (1, WATER, 0.0)], x1=0, y1=top[1],
                    x2=0, y2=bottom[1], user=True)
    s.add(path(d, stroke=fade, width=16))
    light = s.linear([(0, "#ffffff", 0.85), (0.6, "#ffffff", 0.6), (1, "#ffffff", 0.0)], x1=0,
                     y1=top[1], x2=0, y2=bottom[1], user=True)
    s.add(group(path(d, stroke=light, width=4), transform="translate(-3 0)"))
    for i, (dx, dy) in enumerate([(10, 30), (-12, 70), (9, 110)]):
        k = (i + frame) % 3
        s.add(circle(mouth[0] + dx + k * 2, mouth[1] + dy - k * 8, 3.5, fill="#d8f0fd",
                     stroke="#7fc0e6", width=1.5, opacity=0.8))
