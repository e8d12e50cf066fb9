"""The feeding room: the kitchen behind the baby, the high chair and the table in front.

The room is pale and outline-light, so that what is touched stands out against it.
"""

from __future__ import annotations

import math

import layout
from draw import (Svg, circle, deeper, ellipse, group, heart_d, lighter, outline, path, rect,
                  round_rect_d, highlight)

WALL = "#fff1d8"
WALL_STRIPE = "#fde7c6"
WAINSCOT = "#e3f3ea"
RAIL = "#fff9f0"
LINE = "#e9cfae"        # the room's light outlines


def _soft(colour: str) -> str:
    return deeper(colour, 0.16)


# --- The kitchen ------------------------------------------------------------------------------------

def background(s: Svg) -> None:
    """768 x 1280 true; the table hides everything below y 966."""
    s.add(rect(0, 0, 768, 1280, fill=WALL))
    for x in range(-20, 800, 64):
        s.add(rect(x, 0, 30, 640, fill=WALL_STRIPE))
    for row, y in enumerate(range(40, 620, 72)):
        for x in range(20 + (row % 2) * 32, 780, 64):
            s.add(circle(x, y, 4.5, fill="#fbd9b8" if (x // 64 + row) % 3 else "#cfe8dc"))
    _wainscot(s)
    _window(s)
    _clock(s)
    _shelf(s)
    _hooks(s)


def _wainscot(s: Svg) -> None:
    s.add(rect(0, 640, 768, 340, fill=s.linear([(0, "#eef8f2"), (1, WAINSCOT)])))
    for x in range(0, 800, 48):
        s.add(path(f"M{x} 660V990", stroke=_soft(WAINSCOT), width=2.5, opacity=0.7))
        s.add(path(f"M{x + 6} 664V990", stroke="#ffffff", width=2, opacity=0.6))
    s.add(rect(-10, 624, 788, 26, rx=8, fill=RAIL, stroke=LINE, width=3))
    s.add(path("M0 652H768", stroke=LINE, width=2, opacity=0.5))


def _window(s: Svg) -> None:
    x0, y0, w, h = 48, 196, 232, 300
    sky = s.linear([(0, "#bfe3fb"), (1, "#eaf7ff")])
    s.add(rect(x0 - 16, y0 - 16, w + 32, h + 40, rx=26, fill="#fffaf3", stroke=LINE, width=3))
    s.add(path(round_rect_d(x0, y0, w, h, 18), fill=sky))
    clip = s.clip(f'<path d="{round_rect_d(x0, y0, w, h, 18)}"/>')
    hills = group(
        path(f"M{x0 - 10} {y0 + 230}C{x0 + 60} {y0 + 190} {x0 + 140} {y0 + 200} {x0 + 250} "
             f"{y0 + 214}V{y0 + h + 10}H{x0 - 10}Z", fill="#cdeccd"),
        path(f"M{x0 - 10} {y0 + 262}C{x0 + 80} {y0 + 232} {x0 + 170} {y0 + 250} {x0 + 250} "
             f"{y0 + 240}V{y0 + h + 10}H{x0 - 10}Z", fill="#b7e2bb"),
        _cloud(x0 + 70, y0 + 70, 1.0), _cloud(x0 + 180, y0 + 120, 0.7),
        circle(x0 + 190, y0 + 52, 22, fill="#fff2b3", opacity=0.9),
        clip_path=clip)
    s.add(hills)
    s.add(path(f"M{x0 + w / 2} {y0}V{y0 + h}M{x0} {y0 + h * 0.48}H{x0 + w}", stroke="#fffaf3",
               width=10))
    s.add(path(round_rect_d(x0, y0, w, h, 18), stroke=LINE, width=3))
    s.add(rect(x0 - 28, y0 + h + 8, w + 56, 22, rx=8, fill=RAIL, stroke=LINE, width=3))
    _herb_pot(s, x0 + 46, y0 + h + 8)
    # Gingham curtains, tied back.
    for side in (-1, 1):
        cx = x0 + (w / 2) + side * (w / 2 + 4)
        inner = cx - side * 58
        d = (f"M{cx + side * 16} {y0 - 28}L{cx - side * 60} {y0 - 28}C{inner} {y0 + 80} "
             f"{inner + side * 30} {y0 + 150} {cx - side * 4} {y0 + 176}C{cx - side * 28} "
             f"{y0 + 230} {cx - side * 26} {y0 + 300} {cx - side * 38} {y0 + h + 4}L"
             f"{cx + side * 16} {y0 + h + 4}Z")
        check = _gingham(s, "#f7c7c7")
        s.add(path(d, fill="#fff3f1"), path(d, fill=check), path(d, stroke="#eab3b0", width=3))
        s.add(ellipse(cx - side * 6, y0 + 172, 20, 9, fill="#f4a9a6", stroke="#e0918e", width=2.5))
    s.add(rect(x0 - 40, y0 - 36, w + 80, 12, rx=6, fill="#f1dcc0", stroke=LINE, width=2.5))


def _gingham(s: Svg, colour: str) -> str:
    pid = s.uid("p")
    s.defs.append(f'<pattern id="{pid}" patternUnits="userSpaceOnUse" width="24" height="24">'
                  f'<rect width="12" height="24" fill="{colour}" opacity="0.45"/>'
                  f'<rect width="24" height="12" fill="{colour}" opacity="0.45"/></pattern>')
    return f"url(#{pid})"


def _cloud(cx, cy, k) -> str:
    d = (f"M{cx - 44 * k} {cy + 12 * k}C{cx - 58 * k} {cy + 12 * k} {cx - 58 * k} {cy - 10 * k} "
         f"{cx - 40 * k} {cy - 10 * k}C{cx - 36 * k} {cy - 30 * k} {cx - 8 * k} {cy - 32 * k} "
         f"{cx} {cy - 16 * k}C{cx + 10 * k} {cy - 34 * k} {cx + 44 * k} {cy - 26 * k} "
         f"{cx + 40 * k} {cy - 4 * k}C{cx + 58 * k} {cy - 2 * k} {cx + 56 * k} {cy + 12 * k} "
         f"{cx + 40 * k} {cy + 12 * k}Z")
    return path(d, fill="#ffffff", opacity=0.95)


def _herb_pot(s: Svg, x, sill) -> None:
    for i, (dx, h) in enumerate([(-14, 44), (-4, 58), (8, 50), (16, 38)]):
        s.add(path(f"M{x + dx * 0.4} {sill - 26}Q{x + dx} {sill - 26 - h * 0.5} {x + dx * 1.3} "
                   f"{sill - 26 - h}", stroke="#9bd39b", width=4))
        s.add(ellipse(x + dx * 1.3, sill - 26 - h, 9, 6, fill="#b9e4b4", stroke="#97c994",
                      width=2, transform=f"rotate({dx * 3} {x + dx * 1.3} {sill - 26 - h})"))
    s.add(path(f"M{x - 22} {sill - 30}H{x + 22}L{x + 17} {sill}H{x - 17}Z", fill="#f8c9a8",
               stroke="#e2ad8b", width=3))


def _clock(s: Svg) -> None:
    cx, cy = 628, 250
    s.add(circle(cx, cy, 60, fill="#fffdf8", stroke="#f3c6cf", width=10))
    s.add(circle(cx, cy, 60, stroke="#e4aab6", width=2.5))
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 40 if i % 3 else 36
        s.add(path(f"M{cx + r0 * math.sin(a):.1f} {cy - r0 * math.cos(a):.1f}L"
                   f"{cx + 46 * math.sin(a):.1f} {cy - 46 * math.cos(a):.1f}",
                   stroke="#e0c3a8", width=4 if i % 3 == 0 else 2.5))
    s.add(path(f"M{cx} {cy}L{cx + 20} {cy - 14}M{cx} {cy}L{cx - 4} {cy - 34}", stroke="#c9a586",
               width=5))
    s.add(circle(cx, cy, 5, fill="#e4aab6"))


def _shelf(s: Svg) -> None:
    y = 430
    s.add(rect(512, y, 252, 18, rx=7, fill="#f5e0c4", stroke=LINE, width=3))
    for bx in (548, 726):
        s.add(path(f"M{bx} {y + 18}L{bx} {y + 42}L{bx + (18 if bx < 600 else -18)} {y + 18}",
                   fill="#f1dcc0", stroke=LINE, width=2.5))
    # A teapot, a cup, two jars: pale, so that nothing on the wall competes with the table.
    tp = "#cfe6f5"
    s.add(ellipse(572, y - 34, 36, 32, fill=s.body_fill(tp, 0.3, 0.06), stroke=_soft(tp), width=3))
    s.add(path(f"M604 {y - 44}C628 {y - 56} 628 {y - 22} 604 {y - 20}", stroke=_soft(tp), width=5))
    s.add(path(f"M540 {y - 40}L518 {y - 60}L524 {y - 64}L546 {y - 48}Z", fill=tp, stroke=_soft(tp),
               width=3))
    s.add(ellipse(572, y - 66, 16, 6, fill=lighter(tp), stroke=_soft(tp), width=2.5))
    s.add(circle(572, y - 74, 6, fill=lighter(tp), stroke=_soft(tp), width=2.5))
    s.add(path(heart_d(572, y - 34, 22), fill="#f6c6cf", opacity=0.8))
    jar = "#fbe2a8"
    for jx, jh, lid in ((650, 62, "#f3b8c3"), (706, 48, "#b9ddc7")):
        s.add(path(round_rect_d(jx - 24, y - jh, 48, jh, 10), fill=s.body_fill(jar, 0.4, 0.05),
                   stroke=_soft(jar), width=3))
        s.add(rect(jx - 27, y - jh - 12, 54, 14, rx=6, fill=lid, stroke=_soft(lid), width=3))
        s.add(path(round_rect_d(jx - 14, y - jh + 16, 28, 18, 6), fill="#fffaf0", opacity=0.9))


def _hooks(s: Svg) -> None:
    # A rail of hooks above the wainscot with a pale ladle and a whisk.
    y = 560
    s.add(rect(520, y, 220, 12, rx=6, fill="#f1dcc0", stroke=LINE, width=2.5))
    metal = "#dfe6ee"
    s.add(path(f"M580 {y + 8}V{y + 48}", stroke=_soft(metal), width=9))
    s.add(path(f"M580 {y + 8}V{y + 48}", stroke=metal, width=5))
    s.add(ellipse(580, y + 62, 18, 14, fill=metal, stroke=_soft(metal), width=3))
    for k in range(-2, 3):
        s.add(path(f"M672 {y + 10}C{672 + k * 9} {y + 40} {672 + k * 7} {y + 70} 672 {y + 78}",
                   stroke=_soft(metal), width=3))
    s.add(path(f"M672 {y + 2}V{y + 22}", stroke="#f3c6cf", width=8))


# --- The high chair ------------------------------------------------------------------------------

CHAIR_WOOD = "#fbd3d9"
CHAIR_PAD = "#bfe6d6"


def chair(s: Svg) -> None:
    """The backrest of the baby's high chair, centred on its point; the baby hides its middle."""
    wood, pad = CHAIR_WOOD, CHAIR_PAD
    top, bottom, half = -300, 320, 196
    frame = (f"M{-half} {bottom}V{top + 130}C{-half} {top + 20} {-90} {top} 0 {top}"
             f"C90 {top} {half} {top + 20} {half} {top + 130}V{bottom}Z")
    s.add(s.plump(frame, wood, width=5, light=0.3, shade=0.08))
    inner = (f"M{-half + 26} {bottom}V{top + 140}C{-half + 26} {top + 48} {-78} {top + 28} 0 "
             f"{top + 28}C78 {top + 28} {half - 26} {top + 48} {half - 26} {top + 140}V{bottom}Z")
    s.add(s.plump(inner, pad, width=4, light=0.28, shade=0.1))
    for y in range(top + 90, bottom, 90):
        for x in (-96, 0, 96):
            if y < top + 130 and x:
                continue
            s.add(circle(x, y, 6, fill=lighter(pad, 0.5), stroke=outline(pad), width=2))
    s.add(path(heart_d(0, top + 50, 34), fill="#ffffff", stroke=outline(wood), width=3))
    s.add(highlight(f"M{-half + 12} {top + 190}V{top + 130}C{-half + 12} {top + 70} {-130} {top + 30} "
                f"-70 {top + 20}", width=6, opacity=0.6))


# --- The table -------------------------------------------------------------------------------------

CLOTH = "#fffaf5"
CHECK = "#ffc9d3"


def table(s: Svg) -> None:
    """The table in front of the baby, drawn in the scene's true space (x 0..768, y 930..1280)."""
    back = layout.TABLE_BACK_EDGE
    edge = 1190
    top = f"M-20 {back}H788V{edge}H-20Z"
    s.add(path(top, fill=CLOTH))
    s.add(path(top, fill=_gingham(s, CHECK), opacity=0.55))
    s.add(path(top, fill=s.linear([(0, "#e9d6df", 0.55), (0.12, "#ffffff", 0), (1, "#f4e4ea", 0.3)])))
    s.add(path(f"M-20 {back}H788", stroke="#e6c2cc", width=4))
    s.add(path(f"M-20 {back + 4}H788", stroke="#ffffff", width=2, opacity=0.8))
    # The hem: a pink band with a scalloped lace edge hanging over the table's front.
    hem_top, hem_bottom = edge, edge + 44
    s.add(rect(-20, hem_top, 808, hem_bottom - hem_top, fill="#ffd6de", stroke="#eab2be", width=3))
    scallop = [f"M-20 {hem_bottom}"]
    for x in range(-20, 800, 32):
        scallop.append(f"Q{x + 16} {hem_bottom + 26} {x + 32} {hem_bottom}")
    scallop.append(f"V{hem_bottom - 6}H-20Z")
    s.add(path("".join(scallop), fill="#ffffff", stroke="#eab2be", width=3))
    for x in range(-4, 800, 32):
        s.add(circle(x, hem_bottom + 10, 3.5, fill="#f6c3cc"))
    s.add(path(f"M-20 {hem_top + 14}H788", stroke="#ffffff", width=3, opacity=0.7,
               stroke_dasharray="10 8"))
    s.add(rect(-20, hem_bottom + 26, 808, 80, fill="#f3dcc0"))
    s.add(path(f"M-20 {hem_bottom + 26}H788", stroke="#e2c29f", width=3))
