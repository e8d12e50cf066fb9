"""The home room's background, MS_bg.png: wall, wainscot, window, floor and rug.

Drawn in screen pixels (y down) over the 25.6 pixels beyond each edge that the scene's 1.3 vertical
scale shows (see layout.py). Furnishings are pale and lightly outlined, so the babies, the title and
the buttons stand out. The furniture and toys are separate pictures (props.py) that arrive on the
scene's timeline; the room leaves their places free.
"""

from __future__ import annotations

import math

from draw import (Drawing, PLUM, contact, darker, group, line, lighter, mix, pale, planks,
                  rounded_rect, star)

WALL = "#fff3e4"
WALL_STRIPE = "#fde8d6"
WAINSCOT = "#e4f3ec"
RAIL = "#fffaf3"
WOOD = "#f4d8b6"
FLOOR_LINE = "#e6c39d"
SKIRT_TOP = 872      # where the wall meets the skirting board
FLOOR_TOP = 890      # the floor starts under the skirting
RAIL_Y = 694         # the chair rail over the wainscot
TOP, BOTTOM = -26, 1306


def wall(d: Drawing) -> str:
    glow = d.radial([(0, "#fffaf2"), (0.55, WALL), (1, "#fbe3cf")], user=(580, 420, 760))
    out = [f'<rect x="-2" y="{TOP}" width="772" height="{SKIRT_TOP - TOP}" fill="{glow}"/>']
    # soft stripes, every other one sprinkled with tiny stars and dots
    for i, x in enumerate(range(-16, 780, 64)):
        out.append(f'<rect x="{x}" y="{TOP}" width="30" height="{RAIL_Y - TOP}" '
                   f'fill="{WALL_STRIPE}" opacity=".55"/>')
        for j, y in enumerate(range(TOP + 30 + (i % 2) * 56, RAIL_Y - 20, 112)):
            colour = ["#ffd166", "#ffb3bd", "#b79cf0", "#7fc8f0"][(i + j) % 4]
            if (i + j) % 2:
                out.append(f'<path d="{star(x + 15, y, 8, 0.48)}" fill="{colour}" opacity=".32" '
                           f'stroke="{colour}" stroke-opacity=".32" stroke-width="3" '
                           f'stroke-linejoin="round"/>')
            else:
                out.append(f'<circle cx="{x + 15}" cy="{y}" r="4.5" fill="{colour}" '
                           f'opacity=".3"/>')
    return "".join(out)


def wainscot(d: Drawing) -> str:
    fill = d.linear([(0, "#ecf7f1"), (1, "#dcefe5")])
    edge = "#cfe5d9"
    out = [f'<rect x="-2" y="{RAIL_Y}" width="772" height="{SKIRT_TOP - RAIL_Y}" fill="{fill}"/>']
    for x in range(-40, 780, 128):
        out.append(f'<path d="{rounded_rect(x + 14, RAIL_Y + 26, 100, SKIRT_TOP - RAIL_Y - 50, 10)}" '
                   f'fill="none" stroke="{edge}" stroke-width="4"/>')
        out.append(line(f"M{x + 24} {RAIL_Y + 40}H{x + 60}", "#ffffff", 4, 0.6))
    rail = d.linear([(0, "#ffffff"), (1, "#f6ebde")])
    out.append(f'<rect x="-2" y="{RAIL_Y - 9}" width="772" height="18" rx="6" fill="{rail}" '
               f'stroke="#ead7c2" stroke-width="3"/>')
    return "".join(out)


def skirting(d: Drawing) -> str:
    fill = d.linear([(0, "#fffdf9"), (1, "#f5e9dc")])
    return (f'<rect x="-2" y="{SKIRT_TOP}" width="772" height="{FLOOR_TOP - SKIRT_TOP + 4}" '
            f'fill="{fill}"/>'
            + line(f"M-2 {SKIRT_TOP}H770", "#ead7c2", 3)
            + line(f"M-2 {FLOOR_TOP + 3}H770", "#e2c6a6", 3))


def grain(rng, x: float, top: float, bottom: float, width: float) -> str:
    """A faint grain on some planks."""
    if rng.random() >= 0.5:
        return ""
    gx = x + rng.randrange(30, width - 30)
    gy = top + (bottom - top) * 0.5
    return line(f"M{gx - 30} {gy}q15 -5 30 0t30 0", "#eccaa6", 2.5, 0.8)


def floor(d: Drawing) -> str:
    fill = d.linear([(0, "#f1d2ae"), (0.35, WOOD), (1, "#f6dfc2")])
    out = [f'<rect x="-2" y="{FLOOR_TOP}" width="772" height="{BOTTOM - FLOOR_TOP}" fill="{fill}"/>']
    # planks: rows widen as they come forward, and differ a little in tone
    out += planks([FLOOR_TOP, 934, 990, 1058, 1138, 1228, BOTTOM], seed=7, step=150, widen=40,
                  first=20, tones=["#f7dfc0", "#efcfaa", "#f3d7b4", "#f5dbbb"], opacity=".55",
                  seam=FLOOR_LINE, seam_width=3, inset=6, grain=grain)
    # light from the window lies on the floor
    sun = d.radial([(0, "#fff8e8", 0.45), (1, "#fff8e8", 0)], user=(560, 1000, 260))
    out.append(f'<ellipse cx="560" cy="1000" rx="260" ry="120" fill="{sun}"/>')
    return "".join(out)


def rug(d: Drawing) -> str:
    """A round rug under the second baby, in pale mint with a scalloped white edge."""
    cx, cy, rx, ry = 280, 1178, 300, 98
    fill = d.radial([(0.45, "#d8f1ea"), (1, "#bfe6dc")], cx=0.5, cy=0.45, r=0.6)
    scallops = []
    n = 30
    for i in range(n):
        a = 2 * math.pi * i / n
        scallops.append(f'<circle cx="{cx + (rx + 2) * math.cos(a):.1f}" '
                        f'cy="{cy + (ry + 2) * math.sin(a):.1f}" r="13" fill="#fffaf3" '
                        f'stroke="#cfe3da" stroke-width="3"/>')
    return ("".join(scallops)
            + f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" stroke="#a8d8cb" '
            f'stroke-width="4"/>'
            + f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 34}" ry="{ry - 20}" fill="none" '
            f'stroke="#ffffff" stroke-width="5" stroke-dasharray="3 16" stroke-linecap="round" '
            f'opacity=".9"/>'
            + f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 120}" ry="{ry - 50}" fill="none" '
            f'stroke="#f7c9d0" stroke-width="6" opacity=".7"/>')


def window(d: Drawing) -> str:
    """A window above the armchair: four panes of sky with clouds and a rainbow, curtains tied back."""
    x, y, w, h = 438, 326, 262, 262
    sky = d.linear([(0, "#bfe3fb"), (1, "#eef8ff")])
    pane = rounded_rect(x, y, w, h, 24)
    clip = d.clip(f'<path d="{pane}"/>')
    cloud = ("M-70 30C-100 30-104-6-78-12C-80-44-40-54-22-32C-12-64 40-64 48-28"
             "C76-36 100-8 84 14C104 24 94 30 78 30Z")
    cloud_fill = d.radial([(0.5, "#ffffff"), (1, "#f1eafa")], cx=0.45, cy=0.3, r=0.8)
    tree = (f'<path d="M{x + 196} {y + h - 40}V{y + h - 96}" stroke="#d8b48c" stroke-width="10" '
            f'stroke-linecap="round"/>'
            f'<path d="{rounded_rect(x + 160, y + 130, 72, 84, 36)}" fill="#c2e8b4" '
            f'stroke="#a9d69a" stroke-width="4"/>'
            f'<circle cx="{x + 184}" cy="{y + 160}" r="6" fill="#ffb3bd"/>'
            f'<circle cx="{x + 210}" cy="{y + 186}" r="6" fill="#ffb3bd"/>'
            f'<circle cx="{x + 204}" cy="{y + 150}" r="5" fill="#ffb3bd"/>')
    birds = line(f"M{x + 150} {y + 74}q7 -7 14 0q7 -7 14 0M{x + 186} {y + 98}q5 -5 10 0q5 -5 10 0",
                 "#a5b9d6", 3)
    inside = (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{sky}"/>'
              + group(f'<path d="{cloud}" fill="{cloud_fill}" stroke="#e3dcf0" stroke-width="4" '
                      f'stroke-linejoin="round"/>', f"translate({x + 70} {y + 66}) scale(.62)")
              + group(f'<path d="{cloud}" fill="{cloud_fill}" stroke="#e3dcf0" stroke-width="4" '
                      f'stroke-linejoin="round"/>', f"translate({x + 214} {y + 40}) scale(.45)")
              + birds
              # far hills, a near hill with a blossom tree
              + f'<path d="M{x} {y + h - 70}Q{x + 60} {y + h - 110} {x + 130} {y + h - 74}'
                f'T{x + w} {y + h - 90}V{y + h}H{x}Z" fill="#dff3d6" stroke="#c6e6bb" '
                f'stroke-width="3"/>'
              + tree
              + f'<path d="M{x} {y + h - 30}Q{x + 90} {y + h - 64} {x + 170} {y + h - 40}'
                f'T{x + w} {y + h - 36}V{y + h}H{x}Z" fill="#cdeec4" stroke="#b3dfae" '
                f'stroke-width="3"/>')
    frame = "#fffaf3"
    out = [f'<g clip-path="{clip}">{inside}</g>',
           f'<path d="{pane}" fill="none" stroke="{frame}" stroke-width="20"/>',
           f'<path d="{rounded_rect(x - 10, y - 10, w + 20, h + 20, 32)}" fill="none" '
           f'stroke="#ead2b8" stroke-width="3"/>',
           f'<path d="{rounded_rect(x + 10, y + 10, w - 20, h - 20, 16)}" fill="none" '
           f'stroke="#e3d3c2" stroke-width="2.5"/>',
           line(f"M{x + w / 2} {y + 6}V{y + h - 6}", frame, 12),
           line(f"M{x + 6} {y + h * 0.46}H{x + w - 6}", frame, 12),
           # sill
           f'<path d="{rounded_rect(x - 26, y + h + 4, w + 52, 20, 8)}" fill="#fffaf3" '
           f'stroke="#ead2b8" stroke-width="3"/>',
           contact(x + w / 2, y + h + 30, w / 2 + 20, 6, 0.08)]
    out.append(curtains(d, x, y, w, h))
    return "".join(out)


def curtains(d: Drawing, x: float, y: float, w: float, h: float) -> str:
    colour = "#e6dcfa"
    edge = "#cbbde9"
    fold = "#d9ccf3"
    rod_y = y - 30
    left = (f"M{x - 46} {rod_y}H{x + 40}C{x + 34} {y + 90} {x + 4} {y + 170} {x - 12} {y + 196}"
            f"C{x + 2} {y + 240} {x + 18} {y + h + 40} {x + 20} {y + h + 76}H{x - 52}"
            f"C{x - 50} {y + h - 20} {x - 48} {y + 150} {x - 46} {rod_y}Z")
    fill = d.linear([(0, lighter(colour, 0.35)), (1, colour)], x1=0, y1=0, x2=1, y2=0)
    half = (f'<path d="{left}" fill="{fill}" stroke="{edge}" stroke-width="4" '
            f'stroke-linejoin="round"/>'
            + line(f"M{x - 20} {rod_y + 8}C{x - 20} {y + 80} {x - 30} {y + 160} {x - 32} {y + 196}"
                   f"M{x - 30} {y + 214}C{x - 28} {y + 280} {x - 22} {y + h + 30} {x - 20} {y + h + 70}",
                   fold, 4)
            + line(f"M{x + 10} {rod_y + 8}C{x + 8} {y + 80} {x - 8} {y + 160} {x - 18} {y + 196}"
                   f"M{x - 14} {y + 214}C{x - 4} {y + 280} {x + 2} {y + h + 30} {x + 4} {y + h + 70}",
                   fold, 4)
            # the tie
            + f'<path d="M{x - 54} {y + 190}Q{x - 20} {y + 206} {x + 8} {y + 192}L{x + 10} {y + 210}'
              f'Q{x - 20} {y + 226} {x - 54} {y + 210}Z" fill="#fff0b8" stroke="#e6cf85" '
              f'stroke-width="3.5" stroke-linejoin="round"/>')
    mirrored = group(half, f"translate({2 * x + w} 0) scale(-1 1)")
    rod = (line(f"M{x - 70} {rod_y}H{x + w + 70}", "#e3c2a0", 9)
           + f'<circle cx="{x - 70}" cy="{rod_y}" r="11" fill="#f0d5b8" stroke="#e0bd98" '
             f'stroke-width="3.5"/>'
           + f'<circle cx="{x + w + 70}" cy="{rod_y}" r="11" fill="#f0d5b8" stroke="#e0bd98" '
             f'stroke-width="3.5"/>')
    return half + mirrored + rod


def picture() -> str:
    d = Drawing("bg")
    body = (wall(d) + wainscot(d) + window(d) + skirting(d) + floor(d) + rug(d))
    from layout import BACKGROUND_VIEW
    return d.document(body, BACKGROUND_VIEW)
