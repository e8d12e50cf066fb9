"""Pictures that ride on the baby's bones: dirt, soap lather, shampoo, and the water drops the towel
dries. Drawn in skeleton units (a unit is a true pixel in the bath), y up as the rig has it, so each
sits on the part of the baby it belongs to; the exporter shows the window centred on its bone's place
plus the scene's offset.
"""

from __future__ import annotations

import math
import random

import layout_header
from draw import Svg, blob, circle, ellipse, fmt, group, highlight, path

MUD = "#6f4a2e"
MUD_RIM = "#caa77a"

# The rig's bones in the setup pose (skeleton units, y up).
BONES = {
    "body": (0, 120), "bone34": (0, 158), "L_Leg_1": (-60, 92), "L_Leg_2": (-100, 70),
    "L_Hand_1": (-40, 225), "L_Hand_2": (-75, 197), "L_Hand_3": (-120, 155),
    "R_Hand_1": (40, 225), "R_Hand_2": (75, 197), "R_H_1": (120, 155), "Face": (0, 230),
    "tounge": (0, 263), "bone22": (0, 305), "bone7": (-100, 310), "bone9": (86, 300),
    "L_Ear": (-145, 325), "R_Ear": (145, 325), "bone13": (25, 470), "Hair": (-10, 555),
}

# The dirt patches: picture, bone and offset from the scene's table (the layout header), with where
# on the baby each picture's smudges go (skeleton units: centre, half sizes, turn in degrees). A
# patch whose place is off the skin (the scene's offset puts it beside a hand or on an elbow that is
# a hand's) is drawn where the skin is.
SMUDGES = {
    "bath_body.png": [((-8, 164), (40, 26), -8), ((30, 130), (14, 10), 0)],
    "bath_Face.png": [((-92, 282), (26, 17), 12), ((90, 266), (17, 12), -8), ((36, 240), (9, 6), 0)],
    "bath_L_Ear.png": [((-150, 330), (16, 20), 10)],
    "bath_L_H_1.png": [((-126, 146), (18, 13), 20)],
    "bath_L_Hand_1.png": [((-58, 212), (20, 13), 38)],
    "bath_L_Hand_2.png": [((-98, 176), (22, 12), 43)],
    "bath_L_Hand_3.png": [((-120, 156), (17, 13), -15)],
    "bath_L_Leg_1.png": [((-84, 76), (26, 16), -20)],
    "bath_L_Leg_2.png": [((-138, 52), (20, 13), 0)],
    "bath_R_Ear.png": [((150, 330), (16, 20), -10)],
    "bath_R_H_1.png": [((126, 148), (18, 13), -20)],
    "bath_R_Hand_1.png": [((58, 212), (20, 13), -38)],
    "bath_R_Hand_2.png": [((98, 176), (22, 12), -43)],
    "bath_R_Hand_3.png": [((122, 152), (17, 13), 15)],
}
_SCENE = layout_header.scene("bath_view")
DIRT = {name: (bone, offset, SMUDGES[name])
        for name, bone, offset in zip(_SCENE.dirt_pictures[1:], _SCENE.dirt_bones[1:],
                                      _SCENE.dirt_offsets[1:])}


def place(bone: str, offset: tuple[float, float]) -> tuple[float, float]:
    bx, by = BONES[bone]
    return bx + offset[0], by + offset[1]


def dirt_window(name: str, pad: float = 14) -> tuple[float, float, float, float]:
    """The picture's window in SVG space (y down): centred on its place, large enough for its smudges."""
    bone, offset, smudges = DIRT[name]
    cx, cy = place(bone, offset)
    half_w = max(abs(x - cx) + max(r) for (x, _), r, _ in smudges) + pad
    half_h = max(abs(y - cy) + max(r) for (_, y), r, _ in smudges) + pad
    w, h = math.ceil(half_w) * 2, math.ceil(half_h) * 2
    return cx - w / 2, -cy - h / 2, w, h


def dirt(s: Svg, name: str) -> None:
    """A patch of mud: a lumpy smudge of pale dried dust with a ragged edge, two or three dark wet
    clots in it, grains of grit, and a few specks flung beside it. The clots show on light skins, the
    dust on dark ones, so the patch reads as mud on every baby."""
    rng = random.Random(name)
    for (x, y), (rx, ry), turn in DIRT[name][2]:
        lobes = [0.72 + 0.42 * rng.random() for _ in range(13)]
        crust = s.radial([(0, "#b08558", 0.9), (0.7, "#cba77a", 0.92), (1, "#d9bd92", 0.88)])
        shape = blob(0, 0, rx, ry, lobes, turn=rng.random())
        body = [path(shape, fill=crust, stroke="#9a734a", width=2, stroke_opacity=0.8)]
        for k in range(2 + (rx > 18)):
            cx = (rng.random() - 0.5) * rx * 0.7
            cy = (rng.random() - 0.5) * ry * 0.6
            clot = blob(cx, cy, rx * (0.28 + 0.14 * rng.random()), ry * (0.3 + 0.14 * rng.random()),
                        [0.75 + 0.4 * rng.random() for _ in range(7)], turn=rng.random() * 6)
            body.append(path(clot, fill=MUD, opacity=0.92))
        for _ in range(int(rx * ry / 40) + 3):
            a = rng.random() * 2 * math.pi
            d = 0.85 * math.sqrt(rng.random())
            body.append(circle(rx * d * math.cos(a), ry * d * math.sin(a), 0.9 + 0.9 * rng.random(),
                               fill="#5e3c24" if rng.random() < 0.5 else "#efdcbc", opacity=0.8))
        for i in range(3):
            a = rng.random() * 2 * math.pi
            d = 1.15 + 0.25 * rng.random()
            body.append(circle(rx * d * math.cos(a), ry * d * math.sin(a), 2 + 1.6 * rng.random(),
                               fill=MUD if i % 2 else MUD_RIM, stroke=MUD if i % 2 else "#8c6640",
                               width=1, opacity=0.95))
        s.add(group(*body, transform=f"translate({fmt(x)} {fmt(-y)}) rotate({fmt(-turn)})"))


# --- Soap lather and shampoo ----------------------------------------------------------------------------

def _foam_bubble(s: Svg, x: float, y: float, r: float, rim: str, blush: str) -> list[str]:
    """One round bubble of lather: milky at the heart, clear towards a soft tinted rim, a crescent
    of light on its upper left and a glint."""
    body = s.radial([(0, "#ffffff", 0.96), (0.55, "#ffffff", 0.88), (0.86, blush, 0.86),
                     (1, rim, 0.9)], cx=0.42, cy=0.4, r=0.62)
    arc = r * 0.62
    return [circle(x, y, r, fill=body, stroke=rim, width=max(1.4, r * 0.1), stroke_opacity=0.75),
            path(f"M{fmt(x - arc)} {fmt(y + r * 0.05)}A{fmt(arc)} {fmt(arc)} 0 0 1 "
                 f"{fmt(x - r * 0.05)} {fmt(y - arc)}", stroke="#ffffff", width=max(1.4, r * 0.16),
                 stroke_opacity=0.95),
            circle(x + r * 0.3, y - r * 0.42, max(0.9, r * 0.09), fill="#ffffff", opacity=0.95)]


def foam_cluster(s: Svg, bubbles, rim: str, blush: str) -> None:
    """A heap of round bubbles (x, y, r), drawn back to front: the highest first, the lowest last,
    so the front row sits over the ones behind it, with a faint shadow where they rest."""
    low = max(y + r for _, y, r in bubbles)
    left = min(x - r for x, _, r in bubbles)
    right = max(x + r for x, _, r in bubbles)
    s.add(ellipse((left + right) / 2, low - 3, (right - left) * 0.42, 4, fill=rim, opacity=0.28))
    for x, y, r in sorted(bubbles, key=lambda b: b[1] + b[2] * 0.3):
        s.add(*_foam_bubble(s, x, y, r, rim, blush))


def soap_bubble(s: Svg) -> None:
    """New_Soa_bubble: a dab of lather about 70 across: a heap of round soap bubbles, milky white
    with a soft blue-lilac rim, one large one catching a rainbow."""
    foam_cluster(s, [(-17, 12, 12), (3, 16, 13), (22, 11, 10), (-8, -4, 12), (13, -5, 10),
                     (-24, -6, 7), (2, -19, 9), (25, -10, 6), (-15, 24, 6)],
                 rim="#a9b8e6", blush="#edf0fb")
    rainbow = s.linear([(0, "#ffb3c6"), (0.35, "#ffe59a"), (0.65, "#a8e6cf"), (1, "#a9c8ff")], 0, 0,
                       1, 1)
    s.add(circle(3, 16, 12.3, stroke=rainbow, width=1.8, opacity=0.8))


def shampoo_bubble(s: Svg) -> None:
    """shampoo_bubble-hd: a puff of shampoo lather: round bubbles, white with a blush of the
    shampoo's pink at their rims."""
    foam_cluster(s, [(-34, 10, 11), (-14, 12, 14), (10, 13, 13), (32, 10, 12), (-24, -6, 11),
                     (-2, -8, 13), (22, -7, 11), (40, -4, 6), (-42, -4, 6), (8, -24, 8),
                     (-14, -22, 7), (26, -21, 5)],
                 rim="#dc98b9", blush="#fbe6f0")


def shampoo_blob(s: Svg) -> None:
    """BathView_ShampooRub: a glossy pink dollop of shampoo, sitting on the crown."""
    body = ("M-50 14C-54 2-40 -6-28 -6C-26 -20-10 -26 2 -20C10 -30 30 -28 34 -14C48 -14 56 0 50 12"
            "C44 22 20 22 0 22C-20 22-46 24-50 14Z")
    fill = s.radial([(0.15, "#ffd1e0"), (1, "#ff86aa")], cx=0.4, cy=0.3, r=0.8)
    s.add(path(body, fill=fill, stroke="#e0628b", width=4.5))
    s.add(path("M6 -20C10 -30 6 -38 -2 -40C6 -32 0 -26 -2 -22Z", fill="#ff9fbc", stroke="#e0628b",
               width=3.5))
    s.add(highlight("M-36 0q6 -8 18 -8M12 -14q8 -4 14 0", width=4.5, opacity=0.9))
    for x, y, r in ((-20, 10, 3), (26, 6, 2.5)):
        s.add(circle(x, y, r, fill="#ffffff", opacity=0.8))


# --- Water drops ----------------------------------------------------------------------------------------

def drop_shape(w: float, h: float) -> str:
    """A falling drop about (0, 0), pointed at the top."""
    return (f"M0 {fmt(-h / 2)}C{fmt(w * 0.16)} {fmt(-h * 0.24)} {fmt(w / 2)} {fmt(h * 0.02)} "
            f"{fmt(w / 2)} {fmt(h * 0.2)}A{fmt(w / 2)} {fmt(w / 2)} 0 0 1 {fmt(-w / 2)} {fmt(h * 0.2)}"
            f"C{fmt(-w / 2)} {fmt(h * 0.02)} {fmt(-w * 0.16)} {fmt(-h * 0.24)} 0 {fmt(-h / 2)}Z")


def water_drop(s: Svg, w: float, h: float, colour: str = "#8fd6f5", line: str = "#4fa8d6") -> None:
    fill = s.radial([(0.1, "#ffffff"), (0.6, colour), (1, line)], cx=0.38, cy=0.55, r=0.7)
    s.add(path(drop_shape(w - 7, h - 7), fill=fill, stroke=line, width=2.5))  # inside the canvas
    s.add(highlight(f"M{fmt(-w * 0.18)} {fmt(h * 0.05)}q{fmt(-w * 0.06)} {fmt(h * 0.12)} "
                    f"{fmt(w * 0.06)} {fmt(h * 0.2)}", width=max(1.8, w * 0.1), opacity=0.9))


def shampoo_drop(s: Svg, w: float, h: float) -> None:
    """BathView_particlewaterdrop: a drop of the pink shampoo, falling from the bottle."""
    water_drop(s, w, h - 4, colour="#ff9ab6", line="#e0628b")  # its round foot inside the canvas


def dry_map(s: Svg, w: float, h: float) -> None:
    """BathView_Dry: the anchor of the drops, never seen: the wet sheen over the body, a pale mist
    with the drops' places marked faintly (it is kept at opacity 0)."""
    mist = s.radial([(0, "#dff4ff", 0.5), (1, "#dff4ff", 0)])
    s.add(ellipse(w / 2, h / 2, w / 2, h / 2, fill=mist))
    for x, y in ((0.2, 0.3), (0.5, 0.2), (0.78, 0.34), (0.3, 0.7), (0.66, 0.72)):
        s.add(circle(w * x, h * y, 5, fill="#bfe6fa", opacity=0.4))
