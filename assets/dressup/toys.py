"""The toy box in the room's right corner and the six toys in and before it.

Drawn in true pixels where the scene puts them (see layout.py); each picture is the window of its
canvas on that drawing, so the box, its front and the toys line up in play. The scene's drawing
order is: the box, toys 1, 2, 3 and 6 (the front rim hides their lower halves), the front, then toys
4 and 5 before it. The box runs on past the screen's right edge.

- Toy 1: a teddy bear at the back of the box, looking over the rim.
- Toy 2: a striped ball at the right, in front of the bear.
- Toy 3: a plush bunny at the left, its ears up.
- Toy 6: a balloon tied inside the box, floating over the corner.
- Toy 4, tapped (its sound is a music box's tune): a carousel music box on the floor before the box.
- Toy 5, tapped (its sound is a rubber squeak): a green squeaky rubber turtle, at the screen's edge.
"""

from __future__ import annotations

import math

from draw import (PLUM, Svg, circle, darker, ellipse, group, heart, highlight, lighter, line,
                  path, plump, rounded_rect, shadow, star)
from layout import TOY_BOX, TOYS

BOX = "#bfe0f6"
BOX_EDGE = "#8fbadb"
RIM = "#fff6ea"
FRONT_TOP, FRONT_BOTTOM = 708, 874
BACK_EDGE = 676


def face(cx, cy, k=1.0, smile=True, cheeks="#ff9fb0") -> list[str]:
    """Two shiny eyes, a smile and blush, `k` times the size that fits a 60 px head."""
    out = []
    for side in (-1, 1):
        ex = cx + side * 11 * k
        out.append(f'<ellipse cx="{ex:.1f}" cy="{cy:.1f}" rx="{4.2 * k:.1f}" ry="{5 * k:.1f}" '
                   f'fill="{PLUM}"/>')
        out.append(f'<circle cx="{ex - 1.4 * k:.1f}" cy="{cy - 2 * k:.1f}" r="{1.7 * k:.1f}" '
                   f'fill="#ffffff"/>')
        out.append(f'<ellipse cx="{cx + side * 20 * k:.1f}" cy="{cy + 8 * k:.1f}" '
                   f'rx="{6 * k:.1f}" ry="{3.6 * k:.1f}" fill="{cheeks}" opacity=".55"/>')
    if smile:
        out.append(line(f"M{cx - 6 * k:.1f} {cy + 9 * k:.1f}q{6 * k:.1f} {6 * k:.1f} "
                        f"{12 * k:.1f} 0", PLUM, 2.4 * k))
    return out


# --- The box --------------------------------------------------------------------------------------

def box_back(svg: Svg) -> list[str]:
    """The open lid leaning on the wall, the box's back and its shadowed inside."""
    out = [shadow(762, FRONT_BOTTOM + 2, 174, 12, 0.14)]
    lid = f"M612 {BACK_EDGE}L622 598Q626 588 640 588H900V{BACK_EDGE}Z"
    out.append(plump(svg, lid, lighter(BOX, 0.35), 4, outline=BOX_EDGE, light=0.3, shade=0.05))
    out.append(path(f"M632 {BACK_EDGE - 8}L640 606H900", stroke=lighter(BOX_EDGE, 0.35), width=3))
    out.append(path(star(700, 634, 18, 0.5), "#ffffff", opacity=0.8))
    inside = svg.linear([(0, "#7fa9c9"), (1, "#a9cce6")])
    out.append(path(f"M600 {FRONT_TOP}L612 {BACK_EDGE}H910V{FRONT_TOP}Z", inside,
                    stroke=BOX_EDGE, width=4))
    return out


def box_front(svg: Svg) -> list[str]:
    """The front that hides the toys' lower halves: a pale blue panel with white stars and the
    cream rim along its top."""
    face_ = rounded_rect(592, FRONT_TOP, 330, FRONT_BOTTOM - FRONT_TOP, 20)
    out = [plump(svg, face_, BOX, 4, outline=BOX_EDGE, light=0.35, shade=0.1)]
    clip = svg.clip(path(face_))
    dots = []
    for i, (x, y, r) in enumerate([(640, 770, 16), (700, 824, 11), (744, 756, 13),
                                   (618, 840, 8), (676, 744, 7), (760, 842, 9)]):
        shape = star(x, y, r, 0.5) if i % 2 == 0 else circle(x, y, r * 0.6)
        dots.append(path(shape, "#ffffff", opacity=0.85))
    out.append(group(*dots, clip_path=clip))
    out.append(path(rounded_rect(600, FRONT_BOTTOM - 26, 330, 14, 7), "#ffffff", opacity=0.35))
    rim = rounded_rect(584, FRONT_TOP - 10, 346, 22, 11)
    out.append(plump(svg, rim, RIM, 4, outline="#dcc3a8", light=0.3, shade=0.08))
    out.append(highlight(f"M598 {FRONT_TOP - 4}H700", 4, 0.9))
    return out


# --- Toys in the box (not touched) ----------------------------------------------------------------

def bear(svg: Svg) -> list[str]:
    """Toy 1: a honey-brown teddy looking over the rim, a blue bow at its neck."""
    fur = "#d9a274"
    edge = darker(fur, 0.3)
    cx, cy = 712, 646
    out = [plump(svg, ellipse(cx, cy + 66, 40, 44), fur, 4, outline=edge)]
    for side in (-1, 1):
        out.append(plump(svg, circle(cx + side * 28, cy - 28, 13), fur, 4, outline=edge))
        out.append(path(circle(cx + side * 28, cy - 28, 6.5), "#f4cfae"))
    out.append(plump(svg, ellipse(cx, cy, 36, 33), fur, 4, outline=edge))
    out.append(path(ellipse(cx, cy + 13, 15, 11), "#f6dcc2", stroke=lighter(edge, 0.3), width=2))
    out.append(path(ellipse(cx, cy + 7, 5.5, 4), PLUM))
    out += face(cx, cy - 4, 1.0, smile=False)
    out.append(line(f"M{cx - 5} {cy + 15}q5 4 10 0", PLUM, 2.2))
    out.append(path(f"M{cx - 2} {cy + 36}L{cx - 22} {cy + 26}L{cx - 20} {cy + 48}Z"
                    f"M{cx + 2} {cy + 36}L{cx + 22} {cy + 26}L{cx + 20} {cy + 48}Z",
                    "#8ec8f0", stroke="#5f9fcf", width=3))
    out.append(path(circle(cx, cy + 37, 5), "#8ec8f0", stroke="#5f9fcf", width=3))
    out.append(highlight(f"M{cx - 24} {cy - 16}q8 -12 22 -14", 4, 0.55))
    return out


def ball(svg: Svg) -> list[str]:
    """Toy 2: a beach ball of red, yellow, blue and white segments."""
    cx, cy, r = 740, 688, 28
    body = circle(cx, cy, r)
    clip = svg.clip(path(body))
    colours = ["#ff7b8a", "#ffffff", "#ffd166", "#ffffff", "#6cb8f0", "#ffffff"]
    segs = []
    for i, c in enumerate(colours):
        a0, a1 = math.radians(-90 + 60 * i - 30), math.radians(-90 + 60 * i + 30)
        segs.append(path(f"M{cx} {cy - r * 0.05}L{cx + 60 * math.cos(a0):.1f} "
                         f"{cy + 60 * math.sin(a0):.1f}L{cx + 60 * math.cos(a1):.1f} "
                         f"{cy + 60 * math.sin(a1):.1f}Z", c))
    shade_ = svg.radial([(0, "#ffffff", 0.0), (0.7, "#ffffff", 0.0), (1, PLUM, 0.22)],
                        cx=0.4, cy=0.35, r=0.75)
    out = [group(*segs, path(body, shade_), clip_path=clip)]
    out.append(path(body, stroke="#c98a74", width=4))
    out.append(path(circle(cx, cy - 1, 6), "#ffffff", stroke="#e3c8c8", width=2))
    out.append(highlight(f"M{cx - 19} {cy - 10}q5 -12 16 -15", 4.5, 0.8))
    return out


def bunny(svg: Svg) -> list[str]:
    """Toy 3: a cream plush bunny, ears up, a pink heart on its tummy."""
    fur = "#fbf1ee"
    edge = "#dcb4bd"
    cx, cy = 667, 674
    out = [plump(svg, ellipse(cx, cy + 58, 34, 38), fur, 4, outline=edge, light=0.2)]
    out.append(path(heart(cx, cy + 60, 20), "#ffb3c2"))
    for side, tilt in ((-1, -10), (1, 12)):
        # the ears stand inside the canvas, whose top is at true y 598
        ex, ey = cx + side * 14, cy - 46
        ear = ellipse(ex, ey, 11, 25)
        out.append(group(plump(svg, ear, fur, 4, outline=edge, light=0.2),
                         path(ellipse(ex, ey + 3, 5, 17), "#ffc6d2"),
                         transform=f"rotate({tilt} {ex} {ey + 22})"))
    out.append(plump(svg, ellipse(cx, cy, 32, 28), fur, 4, outline=edge, light=0.2))
    out += face(cx, cy - 2, 0.95)
    out.append(path(ellipse(cx, cy + 5, 3.5, 2.6), "#f08ca2"))
    out.append(highlight(f"M{cx - 20} {cy - 12}q6 -10 18 -12", 4, 0.7))
    return out


def balloon(svg: Svg) -> list[str]:
    """Toy 6: a coral balloon with a star, its ribbon curling down into the box."""
    cx, cy = 736, 560
    colour = "#ff9aa8"
    out = [path(f"M{cx + 2} {cy + 44}C{cx - 14} {cy + 80} {cx + 22} {cy + 100} {cx + 6} "
                f"{cy + 130}S{cx + 16} {cy + 170} {cx + 14} {FRONT_TOP + 30}",
                stroke="#d98a98", width=2.5)]
    body = (f"M{cx} {cy + 42}C{cx - 26} {cy + 36} {cx - 36} {cy + 10} {cx - 36} {cy - 10}"
            f"C{cx - 36} {cy - 34} {cx - 20} {cy - 42} {cx} {cy - 42}C{cx + 20} {cy - 42} "
            f"{cx + 36} {cy - 34} {cx + 36} {cy - 10}C{cx + 36} {cy + 10} {cx + 26} {cy + 36} "
            f"{cx} {cy + 42}Z")
    out.append(plump(svg, body, colour, 4, light=0.45))
    out.append(path(f"M{cx - 6} {cy + 50}L{cx} {cy + 41}L{cx + 6} {cy + 50}Z", colour,
                    stroke=darker(colour), width=3))
    out.append(path(star(cx + 3, cy - 2, 13, 0.5), "#fff2c4", opacity=0.9))
    out.append(highlight(f"M{cx - 22} {cy - 16}q3 -14 16 -18", 5, 0.8))
    return out


# --- Toys before the box (tapped) ------------------------------------------------------------------

def carousel(svg: Svg) -> list[str]:
    """Toy 4, the music box: a little carousel with a striped canopy, a white horse on a gold
    pole and a lilac drum with a winding key."""
    cx, r = 628, 45
    out = [shadow(cx, 860, r, 7, 0.2)]
    gold, gold_edge = "#ffd166", "#d9a23a"
    lilac = "#c7b0f5"
    # the drum, with a string of lights and the winding key at its side
    out.append(plump(svg, f"M{cx - r} 814V842Q{cx} 866 {cx + r} 842V814Z", lilac, 5, light=0.3))
    out.append(plump(svg, ellipse(cx, 814, r, 10), "#dccdfb", 4, outline=darker(lilac)))
    out.append(line(f"M{cx - r + 2} 834Q{cx} 853 {cx + r - 2} 834", gold, 4))
    for k in (-28, 0, 28):
        out.append(path(circle(cx + k, 843 - abs(k) * 0.17, 3.2), "#ffffff"))
    out.append(path(f"M{cx + r} 829h5", stroke=gold_edge, width=4))
    out.append(plump(svg, f"M{cx + r + 5} 820q8 -3 8 9t-8 9z", gold, 3, outline=gold_edge))
    # the horse on its pole, which runs through it as on a real carousel
    out += horse(svg, cx + 4, 792)
    out.append(path(rounded_rect(cx - 3, 744, 6, 72, 3), gold, stroke=gold_edge, width=2.5))
    # the canopy: a striped cone with a scalloped hem, a knob and a flag
    top, hem = 716, 748
    cone = f"M{cx} {top}L{cx + 47} {hem}H{cx - 47}Z"
    clip = svg.clip(path(cone))
    stripes = [path(f"M{cx} {top}L{cx - 47 + 19 * i} {hem + 2}L{cx - 47 + 19 * i + 9.5} "
                    f"{hem + 2}Z", "#ffffff") for i in range(5)]
    out.append(plump(svg, cone, "#ff9fb3", 4, light=0.35))
    out.append(group(*stripes, clip_path=clip, opacity=0.85))
    out.append(path(cone, stroke=darker("#ff9fb3"), width=4))
    scallop = f"M{cx - 47} {hem}" + "".join(f"a{47 / 5:.1f} 8 0 0 0 {94 / 5:.1f} 0"
                                            for _ in range(5))
    out.append(path(scallop + "Z", "#ffcfd9", stroke=darker("#ff9fb3"), width=3.5))
    out.append(path(f"M{cx} {top}V703", stroke=gold_edge, width=2.5))
    out.append(path(f"M{cx} 703l15 5l-15 5z", "#7fd0c0", stroke="#4fa99a", width=2))
    out.append(path(circle(cx, top - 1, 4), gold, stroke=gold_edge, width=2))
    out.append(highlight(f"M{cx - 10} {top + 10}L{cx - 30} {hem - 8}", 3.5, 0.7))
    # a note floats up from it
    out.append(path(f"M{cx + 37} 722v-14l9 -3v13", stroke="#9a7fe0", width=3))
    out.append(path(ellipse(cx + 34, 723, 4.5, 3.5) + ellipse(cx + 43, 720, 4.5, 3.5), "#9a7fe0"))
    return out


def horse(svg: Svg, cx, cy) -> list[str]:
    """A white carousel horse leaping to the left: a pink mane and tail, a mint saddle."""
    white, edge = "#ffffff", "#bca6c4"
    mane = "#ff9fb3"
    mane_edge = darker(mane, 0.3)
    out = [path(f"M{cx + 18} {cy - 4}q15 -3 15 14q-9 -6 -15 -5z", mane, stroke=mane_edge, width=2)]
    # legs: the front pair tucked forward, the back pair pushing off
    for leg in (f"M{cx - 10} {cy + 4}q-9 2 -13 -4", f"M{cx - 5} {cy + 6}q-7 7 -13 6",
                f"M{cx + 10} {cy + 6}l3 12", f"M{cx + 16} {cy + 4}l9 9"):
        out.append(path(leg, stroke=edge, width=6.5))
        out.append(path(leg, stroke=white, width=3))
    out.append(plump(svg, ellipse(cx + 3, cy - 1, 20, 10.5), white, 3, outline=edge, light=0.1,
                     shade=0.1))
    # the neck, then the head with its muzzle, an ear and the mane down the neck
    neck = f"M{cx - 11} {cy - 3}L{cx - 19} {cy - 19}"
    out.append(path(neck, stroke=edge, width=15))
    out.append(path(neck, stroke=white, width=10))
    head = ellipse(cx - 27, cy - 21, 13.5, 8)
    out.append(group(plump(svg, head, white, 3, outline=edge, light=0.1, shade=0.1),
                     path(ellipse(cx - 38, cy - 21, 4.5, 5.5), "#ffe3ea"),
                     transform=f"rotate(-32 {cx - 27} {cy - 21})"))
    out.append(path(f"M{cx - 20} {cy - 28}l0 -9l6 6z", white, stroke=edge, width=2.2))
    out.append(path(f"M{cx - 16} {cy - 29}Q{cx - 6} {cy - 22} {cx - 6} {cy - 7}"
                    f"Q{cx - 11} {cy - 12} {cx - 15} {cy - 17}Z", mane, stroke=mane_edge, width=2))
    out.append(path(circle(cx - 24, cy - 24, 2), PLUM))
    out.append(path(circle(cx - 24.6, cy - 24.8, 0.7), "#ffffff"))
    out.append(path(circle(cx - 36, cy - 13, 1.2), edge))
    out.append(path(f"M{cx - 4} {cy - 10}q7 4 14 0l-1 7q-6 3 -12 0z", "#7fd0c0", stroke="#4fa99a",
                    width=1.8))
    return out


def turtle(svg: Svg) -> list[str]:
    """Toy 5, the squeaky toy: a plump green rubber turtle facing left, a yellow-spotted shell
    and a smile, at the screen's edge."""
    green = "#7ed08a"
    edge = darker(green, 0.36)
    out = [shadow(751, 876, 58, 8, 0.2)]
    # feet, then the head, then the domed shell over them
    for fx, fy in ((719, 864), (781, 866), (739, 868)):
        out.append(plump(svg, ellipse(fx, fy, 13, 9), green, 4, outline=edge))
    head = ellipse(715, 826, 25, 23)
    out.append(plump(svg, head, lighter(green, 0.15), 4.5, outline=edge))
    out += face(711, 822, 0.76)
    shell = "M723 858Q719 790 763 784Q811 780 817 858Z"
    out.append(plump(svg, shell, "#5fbf74", 5, outline=darker("#5fbf74", 0.38), light=0.35))
    out.append(path("M721 858Q767 872 819 858", stroke=darker("#5fbf74", 0.38), width=4.5,
                    fill="#c9ef9f"))
    for x, y, r in ((747, 824, 10), (775, 810, 9), (771, 840, 8), (797, 832, 7)):
        out.append(path(circle(x, y, r), "#ffe08a", stroke="#e5b54a", width=2.5))
    out.append(highlight("M737 806Q749 792 767 790", 5, 0.75))
    return out


# --- Pictures -------------------------------------------------------------------------------------

def _picture(place, elements_of) -> str:
    svg = Svg("t")
    svg.add(*elements_of(svg))
    return svg.window(place.centre, place.canvas)


def box_svg() -> str:
    return _picture(TOY_BOX, box_back)


def box_front_svg() -> str:
    return _picture(TOY_BOX, box_front)


TOY_DRAWINGS = {1: bear, 2: ball, 3: bunny, 4: carousel, 5: turtle, 6: balloon}


# Toys drawn a little smaller about a point of their base, so that all of them stays inside the
# canvas (the carousel's key and flag reached its sides).
TOY_INSET = {4: (0.9, (630, 860))}


def toy_svg(n: int) -> str:
    if n not in TOY_INSET:
        return _picture(TOYS[n], TOY_DRAWINGS[n])
    k, (x, y) = TOY_INSET[n]

    def inset(svg: Svg) -> list[str]:
        return [group(*TOY_DRAWINGS[n](svg),
                      transform=f"translate({x} {y}) scale({k}) translate({-x} {-y})")]
    return _picture(TOYS[n], inset)
