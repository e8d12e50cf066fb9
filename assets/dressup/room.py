"""The dress-up room, Dressup_BG.png, and the shade under the seated baby, baby_shadow.png.

A pale lilac dressing room: a wallpaper of soft diamonds, bunting across the top, an arched window
with peach curtains behind the baby, a white wardrobe shelf at the left whose middle niche holds the
camera, a peg rail with a sun hat and a scarf at the right above the toy box, a skirting board, a
plank floor and a round rug under the baby. Furnishings are pale and lightly outlined, so that the
baby, the toys and the wardrobe panel stand out. The toy box, the toys, the camera and the spider
are sprites of their own (toys.py, props.py); the room leaves their places free.
"""

from __future__ import annotations

import math

from draw import (PLUM, Svg, circle, cloud, darker, ellipse, group, heart, highlight, lighter,
                  line, pale, path, planks, rounded_rect, shadow, true_point)
from layout import BABY_AT, ROOM, SHADOW

WALL = "#f6effa"
WALL_LOW = "#efe3f6"
LATTICE = "#ffffff"
SKIRT_TOP = 842       # the wall meets the skirting board
FLOOR_TOP = 860       # the floor starts under it
WOOD = "#f4dcc2"
SEAM = "#e7c7a6"
FURNITURE = "#fffaf6"           # the wardrobe's white paint
FURNITURE_EDGE = "#e6d3e6"
SHELF_TOP = 661                 # the niche's board, where the camera stands


def wall(svg: Svg) -> list[str]:
    glow = svg.radial([(0, "#fffaff"), (0.5, WALL), (1, WALL_LOW)], cx=388, cy=560, r=700,
                      user=True)
    out = [f'<rect x="-2" y="-2" width="772" height="{SKIRT_TOP + 4}" fill="{glow}"/>']
    # a lattice of soft diamonds with a dot where lines cross and a tiny flower in every other
    step_x, step_y = 96, 120      # a diamond's width and height
    run = 10.4                    # how many diamonds a line crosses before it leaves the wall
    for i in range(-8, 10):
        x = i * step_x
        out.append(line(f"M{x} -10L{x + run * step_x} {run * step_y}", LATTICE, 3, 0.75))
        out.append(line(f"M{x + run * step_x} -10L{x} {run * step_y}", LATTICE, 3, 0.75))
    colours = ["#f7b8c8", "#b9d8f3", "#f9dc93", "#bfe5cf"]
    for row in range(0, 14):
        for col in range(-1, 9):
            cx = col * step_x + (step_x / 2 if row % 2 else 0)
            cy = 50 + row * step_y / 2
            if cy > SKIRT_TOP - 20:
                continue
            colour = colours[(row + col) % 4]
            if (row + col) % 2:
                out.append(path(flower(cx, cy, 9), colour, stroke=colour, width=2,
                                opacity=0.55))
                out.append(f'<circle cx="{cx}" cy="{cy}" r="3" fill="#ffffff" opacity=".9"/>')
            else:
                out.append(f'<circle cx="{cx}" cy="{cy}" r="4" fill="{colour}" opacity=".6"/>')
    return out


def flower(cx, cy, r) -> str:
    """Five round petals about a centre."""
    d = []
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        px, py = cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a)
        d.append(circle(px, py, r * 0.48))
    return "".join(d)


def skirting_and_floor(svg: Svg) -> list[str]:
    board = svg.linear([(0, "#ffffff"), (1, "#f3e6ee")])
    floor = svg.linear([(0, "#efd2b3"), (0.3, WOOD), (1, "#f7e4cf")])
    out = [f'<rect x="-2" y="{FLOOR_TOP}" width="772" height="{1284 - FLOOR_TOP}" fill="{floor}"/>']
    out += planks([FLOOR_TOP, 896, 944, 1006, 1082, 1172, 1284], seed=5, step=170, widen=46,
                  first=30, tones=["#f7e1c8", "#f1d6b8", "#f4dbbf", "#f6dec4"], opacity=".6",
                  seam=SEAM, seam_width=2.5, inset=5)
    sun = svg.radial([(0, "#fffaf0", 0.55), (1, "#fffaf0", 0)], cx=390, cy=905, r=260, user=True)
    out.append(f'<ellipse cx="390" cy="905" rx="300" ry="70" fill="{sun}"/>')
    out.append(f'<rect x="-2" y="{SKIRT_TOP}" width="772" height="{FLOOR_TOP - SKIRT_TOP}" '
               f'fill="{board}"/>')
    out.append(line(f"M-2 {SKIRT_TOP}H770", "#e8d6e6", 3))
    out.append(line(f"M-2 {FLOOR_TOP}H770", "#e3c5ad", 3))
    return out


BABY_AT_TRUE = true_point(*BABY_AT)


def rug(svg: Svg) -> list[str]:
    """A round rug under the baby: pale rose with a scalloped cream edge and a ring of dots."""
    cx, cy, rx, ry = BABY_AT_TRUE[0], 962, 300, 86
    fill = svg.radial([(0.4, "#fde4ea"), (1, "#f8cdd8")], cx=0.5, cy=0.42, r=0.6)
    out = []
    n = 34
    for i in range(n):
        a = 2 * math.pi * i / n
        out.append(f'<circle cx="{cx + (rx + 2) * math.cos(a):.1f}" '
                   f'cy="{cy + (ry + 2) * math.sin(a):.1f}" r="13" fill="#fffaf4" '
                   f'stroke="#efd3dc" stroke-width="3"/>')
    out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" '
               f'stroke="#eab8c6" stroke-width="3.5"/>')
    out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 32}" ry="{ry - 18}" fill="none" '
               f'stroke="#ffffff" stroke-width="5" stroke-dasharray="2 15" stroke-linecap="round"/>')
    out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 110}" ry="{ry - 42}" fill="none" '
               f'stroke="#f3bccb" stroke-width="5" opacity=".7"/>')
    return out


def bunting(svg: Svg) -> list[str]:
    """A garland of little pennants between the two top buttons."""
    x0, x1, y0, sag = 132, 636, 64, 40
    out = []

    def rope_y(x):
        t = (x - x0) / (x1 - x0)
        return y0 + sag * 4 * t * (1 - t)
    out.append(path(f"M{x0} {y0}Q{(x0 + x1) / 2} {y0 + 2 * sag} {x1} {y0}", stroke="#d9bfa8",
                    width=3))
    colours = ["#f9b9c6", "#fbdc97", "#bfe3d0", "#bcd8f5", "#d7c6f4"]
    n = 11
    for i in range(n):
        x = x0 + (i + 0.5) * (x1 - x0) / n
        y = rope_y(x)
        c = colours[i % len(colours)]
        w, h = 34, 42
        slope = math.degrees(math.atan2(rope_y(x + 1) - y, 1))
        flag = path(f"M{x - w / 2} {y}L{x + w / 2} {y}L{x} {y + h}Z", pale(c, 0.15),
                    stroke=darker(pale(c, 0.15), 0.2), width=2.5)
        shine_ = line(f"M{x - w / 2 + 6} {y + 5}L{x - 2} {y + 5}", "#ffffff", 3, 0.6)
        out.append(group(flag, shine_, transform=f"rotate({slope:.1f} {x:.1f} {y:.1f})"))
    for x in (x0, x1):
        out.append(f'<circle cx="{x}" cy="{y0}" r="5" fill="#f1dcc8" stroke="#d9bfa8" '
                   f'stroke-width="2.5"/>')
    return out


def window(svg: Svg) -> list[str]:
    """An arched window with sky, clouds and a far hill, under a scalloped peach valance."""
    left, right, top, bottom = 270, 506, 206, 486
    cx = (left + right) / 2
    r = (right - left) / 2
    arch = f"M{left} {bottom}V{top + r}A{r} {r} 0 0 1 {right} {top + r}V{bottom}Z"
    frame_out = 14
    outer = (f"M{left - frame_out} {bottom + 6}V{top + r}A{r + frame_out} {r + frame_out} 0 0 1 "
             f"{right + frame_out} {top + r}V{bottom + 6}Z")
    sky = svg.linear([(0, "#bfe2fb"), (0.7, "#e4f3fd"), (1, "#f3f9ff")])
    clip = svg.clip(path(arch))
    out = [path(outer, "#fffdfb", stroke="#ead8e4", width=3)]
    inside = [path(arch, sky),
              path(cloud(cx - 58, 300, 92), "#ffffff", opacity=0.95),
              path(cloud(cx + 70, 262, 70), "#ffffff", opacity=0.9),
              f'<circle cx="{right - 52}" cy="{top + 58}" r="26" fill="#fff1b8" opacity=".9"/>',
              path(f"M{left - 10} 440Q{cx - 40} 392 {cx + 30} 420T{right + 10} 410V{bottom + 10}"
                   f"H{left - 10}Z", "#d7efcf"),
              path(f"M{left - 10} 462Q{cx + 10} 420 {right + 10} 452V{bottom + 10}H{left - 10}Z",
                   "#c8e8c0")]
    out.append(group(*inside, clip_path=clip))
    # muntins and the sill
    out.append(line(f"M{cx} {top + 6}V{bottom}", "#fffdfb", 10))
    out.append(line(f"M{left} {top + r + 30}H{right}", "#fffdfb", 10))
    out.append(path(arch, stroke="#ead8e4", width=3))
    out.append(path(rounded_rect(left - 26, bottom, right - left + 52, 16, 6), "#fffdfb",
                    stroke="#ead8e4", width=3))
    out += curtains(svg, left, right, top, bottom)
    return out


def curtains(svg: Svg, left, right, top, bottom) -> list[str]:
    """Peach curtains drawn back to each side by a pink tie, under a scalloped valance."""
    cloth = "#fde2cf"
    edge = "#efc4a8"
    rod_y, hem_y, tie_y = 170, 548, 392
    out = []
    for side in (-1, 1):
        x_out = left - 50 if side < 0 else right + 50
        x_in = left + 34 if side < 0 else right - 34
        x_tie = x_out - side * 44
        d = (f"M{x_out} {rod_y}H{x_in}"
             f"C{x_in} {rod_y + 110} {x_tie - side * 4} {tie_y - 60} {x_tie} {tie_y}"
             f"C{x_tie + side * 10} {tie_y + 60} {x_tie - side * 30} {hem_y - 40} "
             f"{x_tie - side * 26} {hem_y}"
             f"H{x_out - side * 6}C{x_out} {hem_y - 60} {x_out + side * 6} {tie_y + 30} "
             f"{x_out + side * 4} {tie_y}C{x_out} {tie_y - 80} {x_out} {rod_y + 60} {x_out} {rod_y}Z")
        fill = svg.linear([(0, lighter(cloth, 0.35)), (1, cloth)], x1=0 if side < 0 else 1,
                          x2=1 if side < 0 else 0, y2=0)
        out.append(path(d, fill, stroke=edge, width=3))
        for k in (0.35, 0.7):
            fx = x_out + (x_in - x_out) * k
            out.append(line(f"M{fx} {rod_y + 24}Q{fx} {tie_y - 90} "
                            f"{x_tie + (fx - x_tie) * 0.25} {tie_y - 14}", edge, 2.5, 0.55))
        out.append(line(f"M{x_tie + side * 4} {tie_y + 16}Q{x_tie - side * 4} {hem_y - 60} "
                        f"{x_tie - side * 8} {hem_y - 6}", edge, 2.5, 0.5))
        tie_l, tie_r = sorted((x_out, x_tie))
        out.append(path(rounded_rect(tie_l - 5, tie_y - 8, tie_r - tie_l + 10, 16, 8), "#f7c6d2",
                        stroke="#e9a9b9", width=2.5))
    # the rod and the valance's scallops
    n = 9
    w = (right - left + 120) / n
    out.append(path(f"M{left - 60} {rod_y - 16}H{right + 60}V{rod_y + 8}" + "".join(
        f"a{w / 2:.1f} {w / 2.6:.1f} 0 0 1 {-w:.1f} 0" for _ in range(n)) + "Z",
        "#fbd6c3", stroke="#efbfa4", width=2.5))
    for i in range(n):
        x = right + 60 - (i + 0.5) * w
        out.append(f'<circle cx="{x:.1f}" cy="{rod_y + 20}" r="3.5" fill="#ffffff" opacity=".9"/>')
    out.append(path(rounded_rect(left - 74, rod_y - 24, right - left + 148, 12, 6), "#ecd6c2",
                    stroke="#dcbfa6", width=2.5))
    return out


def wardrobe(svg: Svg) -> list[str]:
    """The white wardrobe shelf at the left: little clothes on a rail, the camera's niche, drawers."""
    left, right, top = -24, 204, 252
    bottom = 884
    paint = svg.linear([(0, "#ffffff"), (1, "#f7eef4")], x2=1, y2=0)
    out = [shadow(right - 60, bottom + 2, 150, 10, 0.08)]
    # the crown: a soft arch with a heart
    crown = (f"M{left} {top + 20}Q{left + 40} {top - 6} {(left + right) / 2} {top - 16}"
             f"Q{right - 40} {top - 6} {right} {top + 20}Z")
    out.append(path(crown, "#fffaf8", stroke=FURNITURE_EDGE, width=3))
    out.append(path(heart((left + right) / 2 + 6, top + 4, 22), "#f8c7d3", stroke="#eeb0c0",
                    width=2))
    out.append(path(rounded_rect(left, top + 14, right - left, bottom - top - 14, 12), paint,
                    stroke=FURNITURE_EDGE, width=3))
    inner = "#f3e7f3"
    # upper compartment with a rail of small clothes
    out.append(path(rounded_rect(14, 286, 174, 232, 10), inner, stroke="#eadbea", width=2.5))
    out.append(line("M14 312H188", "#dcc6b4", 5))
    out += little_clothes(svg)
    # the board between
    out.append(path(rounded_rect(8, 522, 186, 18, 6), "#fffdfb", stroke=FURNITURE_EDGE, width=2.5))
    # the camera's niche
    out.append(path(rounded_rect(14, 540, 174, SHELF_TOP - 540, 6), inner, stroke="#eadbea",
                    width=2.5))
    out.append(path(rounded_rect(6, SHELF_TOP, 190, 16, 6), "#fffdfb", stroke=FURNITURE_EDGE,
                    width=2.5))
    # two drawers with round knobs
    for y0, y1 in ((686, 772), (780, 866)):
        out.append(path(rounded_rect(12, y0, 178, y1 - y0, 10), "#fdf5f8", stroke="#ead7e6",
                        width=2.5))
        out.append(line(f"M26 {y0 + 12}H92", "#ffffff", 4, 0.9))
        cy = (y0 + y1) / 2
        out.append(f'<circle cx="101" cy="{cy}" r="9" fill="#cfe6f6" stroke="#b3d2ea" '
                   f'stroke-width="2.5"/>')
    out.append(highlight(f"M{left + 10} {top + 40}V{top + 200}", 5, 0.6))
    return out


def little_clothes(svg: Svg) -> list[str]:
    """Three pale garments on hangers: a yellow dress, a mint shirt, a pink skirt."""
    out = []
    for x, kind, colour in ((52, "dress", "#fbe3a3"), (101, "shirt", "#c9ecdc"),
                            (150, "skirt", "#f9cbd6")):
        edge = darker(colour, 0.22)
        out.append(path(f"M{x} 312v-8a6 6 0 1 1 6 -6", stroke="#c9b3a2", width=2.5))
        out.append(path(f"M{x - 22} 330L{x} 314L{x + 22} 330", stroke="#c9b3a2", width=3))
        if kind == "dress":
            d = (f"M{x - 12} 326Q{x} 334 {x + 12} 326L{x + 18} 360Q{x + 30} 420 {x + 34} 440"
                 f"Q{x} 452 {x - 34} 440Q{x - 30} 420 {x - 18} 360Z")
        elif kind == "shirt":
            d = (f"M{x - 10} 324Q{x} 332 {x + 10} 324L{x + 30} 334L{x + 38} 362L{x + 22} 366"
                 f"L{x + 20} 420Q{x} 426 {x - 20} 420L{x - 22} 366L{x - 38} 362L{x - 30} 334Z")
        else:
            d = (f"M{x - 20} 328H{x + 20}L{x + 22} 340Q{x + 34} 380 {x + 38} 398"
                 f"Q{x} 410 {x - 38} 398Q{x - 34} 380 {x - 22} 340Z")
        out.append(path(d, colour, stroke=edge, width=2.5))
        if kind == "dress":
            out.append(path(heart(x, 372, 16), "#ffffff", opacity=0.85))
        elif kind == "shirt":
            for k in range(3):
                out.append(f'<circle cx="{x}" cy="{344 + 22 * k}" r="3" fill="#ffffff"/>')
        else:
            out.append(line(f"M{x - 20} 340H{x + 22}", "#ffffff", 4, 0.8))
    return out


def peg_rail(svg: Svg) -> list[str]:
    """A peg rail at the right with a straw sun hat and a striped scarf."""
    out = [path(rounded_rect(568, 300, 210, 20, 8), "#fffaf6", stroke=FURNITURE_EDGE, width=3)]
    for x in (604, 668, 732):
        out.append(f'<circle cx="{x}" cy="310" r="7" fill="#f1dcc6" stroke="#dcbfa6" '
                   f'stroke-width="2.5"/>')
    # the sun hat, hanging by its ribbon from the first peg
    hat = "#fbe2a6"
    edge = darker(hat, 0.22)
    out.append(line("M604 312L590 352M604 312L622 350", "#f3a9bc", 3))
    out.append(path(ellipse(606, 388, 58, 20), hat, stroke=edge, width=2.5))
    out.append(path("M574 386Q576 344 606 342Q636 344 638 386Q606 396 574 386Z", lighter(hat, 0.2),
                    stroke=edge, width=2.5))
    out.append(path("M575 376Q606 386 637 376L638 386Q606 396 574 386Z", "#f7b6c6",
                    stroke="#e9a0b4", width=2))
    out.append(path(flower(636, 378, 10), "#ffffff", stroke="#f3c9d4", width=1.5))
    # the scarf, over the third peg
    stripes = ["#c9e4f7", "#ffffff", "#c9e4f7", "#ffffff", "#c9e4f7"]
    scarf_l = "M716 314Q708 380 712 452L734 452Q730 380 730 318Z"
    scarf_r = "M734 314Q748 370 756 430L776 424Q764 360 746 312Z"
    for d in (scarf_l, scarf_r):
        clip = svg.clip(path(d))
        bands = [f'<rect x="700" y="{300 + 28 * i}" width="90" height="28" fill="{c}"/>'
                 for i, c in enumerate(stripes * 2)]
        out.append(group(*bands, clip_path=clip))
        out.append(path(d, stroke="#a9cbe5", width=2.5))
    for x in (714, 720, 726, 732):
        out.append(line(f"M{x} 452v10", "#a9cbe5", 2.5))
    return out


def room_svg() -> str:
    svg = Svg("r")
    svg.add(*wall(svg))
    svg.add(*bunting(svg))
    svg.add(*window(svg))
    svg.add(*peg_rail(svg))
    svg.add(*skirting_and_floor(svg))
    svg.add(*rug(svg))
    svg.add(*wardrobe(svg))
    return svg.window(ROOM.centre, ROOM.canvas, ROOM.size)


def shadow_svg() -> str:
    """Soft shade where the baby sits: its ellipse lies on the seat, 15 right of and 90 under the
    sprite's place (the baby stands at (387, 240), the shade's sprite at (372, 312))."""
    svg = Svg("s")
    cx, cy = BABY_AT_TRUE
    soft = svg.blur(9)
    svg.add(f'<ellipse cx="{cx}" cy="{cy - 4}" rx="188" ry="34" fill="{PLUM}" opacity=".2" '
            f'filter="{soft}"/>',
            f'<ellipse cx="{cx}" cy="{cy - 6}" rx="130" ry="20" fill="{PLUM}" opacity=".12" '
            f'filter="{svg.blur(5)}"/>')
    return svg.window(SHADOW.centre, SHADOW.canvas)
