"""The eight toys of the sleep scene, each drawn once about its centre (about 130 x 116 pixels, y down)
and shown twice: lying in the cradle (SleepView_Toythumb_N_Use.png) and as the panel's thumbnail
(SleepView_Toythumb_N.png). Each looks like what it sounds like when tapped in the cradle:

1. a sleepy teddy in a nightcap (the growler); 2. a clear ball rattle full of beads; 3. a hoop of
jingle bells; 4. a wooden dumbbell with clacking rings; 5. a maraca of seeds; 6. a cloud with
hanging chimes; 7. a clear tube of pebbles; 8. a little rainbow xylophone with its mallet.
"""

from __future__ import annotations

import math
from functools import lru_cache

from draw import (Svg, blob, circle, ellipse, group, heart, highlight, outline, path, rect,
                  rounded_rect, shade, shadow, star_path)

import pictures

WOOD = "#eec08c"


def _o(fill: str, **kw) -> dict:
    """A fill with its house outline."""
    return dict(fill=fill, stroke=outline(fill), width=kw.get("width", 4.5))


# --- 1. The teddy --------------------------------------------------------------------------------

def teddy(s: Svg) -> str:
    fur = "#e3a96c"
    cream = "#fbe3c3"
    body = s.radial([(0, shade(fur, -0.3)), (1, fur)], cx=0.4, cy=0.35, r=0.7)
    head = s.radial([(0, shade(fur, -0.35)), (1, fur)], cx=0.4, cy=0.35, r=0.7)
    parts = [
        ellipse(-36, 20, 13, 18, transform="rotate(25 -36 20)", **_o(fur)),
        ellipse(36, 20, 13, 18, transform="rotate(-25 36 20)", **_o(fur)),
        ellipse(0, 28, 34, 31, fill=body, stroke=outline(fur), width=4.5),
        ellipse(0, 32, 19, 17, fill=cream, stroke=shade(cream, 0.2), width=3),
        path(heart(0, 32, 16), fill="#ff8fa3", stroke="#e0607a", width=2.5),
        ellipse(-25, 49, 17, 13, **_o(fur)),
        ellipse(25, 49, 17, 13, **_o(fur)),
        ellipse(-27, 51, 8, 6, fill=cream), ellipse(27, 51, 8, 6, fill=cream),
        circle(-25, -40, 12, **_o(fur)), circle(25, -40, 12, **_o(fur)),
        circle(-25, -40, 6, fill="#f7b9a6"), circle(25, -40, 6, fill="#f7b9a6"),
        circle(0, -17, 31, fill=head, stroke=outline(fur), width=4.5),
        ellipse(0, -6, 14, 11, fill=cream, stroke=shade(cream, 0.2), width=3),
        ellipse(0, -10, 6, 4.5, fill="#6b4430"),
        path("M-6 -2Q0 3 6 -2", stroke="#6b4430", width=2.5),
        path("M-17 -21q6 5 12 0M5 -21q6 5 12 0", stroke="#6b4430", width=3),
        circle(-20, -10, 5, fill="#ff9e9e", opacity=0.6), circle(20, -10, 5, fill="#ff9e9e",
                                                                 opacity=0.6),
        highlight("M-20 -38Q-10 -46 4 -45", width=4, opacity=0.7),
    ]
    # the nightcap: blue and white stripes, drooping to the right with a pompom
    cap = "M-27 -34C-24 -52 -6 -60 14 -58C30 -56 42 -52 50 -38C40 -42 30 -44 26 -40C20 -42 0 -42 -27 -34Z"
    clip = s.clip(f'<path d="{cap}"/>')
    stripes = "".join(path(f"M{x} -70l-14 40", stroke="#ffffff", width=7) for x in range(-20, 60, 16))
    parts += [path(cap, fill="#7fb8ee", stroke="#4d87c4", width=4),
              group(stripes, clip_path=clip),
              path(cap, stroke="#4d87c4", width=4),
              path("M-29 -34Q0 -46 27 -38", stroke="#ffffff", width=8),
              circle(52, -36, 9, fill="#ffffff", stroke="#c8d3e6", width=3.5)]
    return "".join(parts)


# --- 2. The bead rattle ----------------------------------------------------------------------------

def beads(s: Svg) -> str:
    gx, gt, r = -20, -18, 36
    teal = "#4fc3b4"
    glass = s.radial([(0, "#ffffff", 0.5), (0.8, "#d8f1ff", 0.55), (1, "#b9e2fa", 0.7)],
                     cx=0.4, cy=0.35, r=0.6)
    clip = s.clip(f'<circle cx="{gx}" cy="{gt}" r="{r - 3}"/>')
    balls = [(-38, -2, 9, "#ff8fa3"), (-20, 4, 9, "#ffd166"), (-2, -2, 9, "#7ed08a"),
             (-30, -18, 8, "#b79cf0"), (-12, -14, 8, "#ffa94d"), (6, -16, 7, "#6cb8f0"),
             (-22, -32, 7, "#ff8fa3"), (-44, -22, 6, "#7ed08a")]
    inside = "".join(circle(x, t, br, **_o(c, width=3)) + circle(x - br * 0.35, t - br * 0.35,
                                                                    br * 0.3, fill="#ffffff",
                                                                    opacity=0.8)
                     for x, t, br, c in balls)
    return "".join([
        # the ring handle and its neck
        circle(30, 30, 23, stroke=shade(teal, 0.32), width=17),
        circle(30, 30, 23, stroke=teal, width=9),
        highlight("M14 20A20 20 0 0 1 30 9", width=3.5, opacity=0.7),
        path("M2 2L16 16", stroke=shade(teal, 0.32), width=22),
        path("M2 2L16 16", stroke=teal, width=13),
        ellipse(4, 4, 18, 9, transform="rotate(45 4 4)", **_o("#ffd166")),
        group(inside, clip_path=clip),
        circle(gx, gt, r, fill=glass, stroke="#7fb6d6", width=4.5),
        highlight(f"M{gx - 24} {gt - 10}A26 26 0 0 1 {gx - 6} {gt - 28}", width=6, opacity=0.9),
        circle(gx + 18, gt - 20, 4, fill="#ffffff", opacity=0.9),
    ])


# --- 3. The jingle bells -----------------------------------------------------------------------------

def _bell(s: Svg, x: float, t: float, r: float) -> str:
    gold = s.radial([(0, "#fff3b0"), (0.6, "#ffd455"), (1, "#e8a925")], cx=0.38, cy=0.35, r=0.7)
    return (circle(x, t, r, fill=gold, stroke="#c88a1c", width=3.5)
            + path(f"M{x - r * 0.7} {t + r * 0.15}H{x + r * 0.7}", stroke="#b57a14", width=3)
            + circle(x, t + r * 0.5, r * 0.22, fill="#b57a14")
            + circle(x - r * 0.35, t - r * 0.4, r * 0.22, fill="#ffffff", opacity=0.85))


def bells(s: Svg) -> str:
    hx, ht, hr = -14, -14, 34
    hoop = "#b79cf0"
    handle = "#ff8fa3"
    out = [path("M10 12L40 44", stroke=shade(handle, 0.32), width=24),
           path("M10 12L40 44", stroke=handle, width=14),
           circle(44, 48, 11, **_o(handle)),
           highlight("M14 12L34 33", width=3.5, opacity=0.6),
           circle(hx, ht, hr, stroke=shade(hoop, 0.32), width=17),
           circle(hx, ht, hr, stroke=hoop, width=9),
           highlight(f"M{hx - 28} {ht - 12}A30 30 0 0 1 {hx - 8} {ht - 32}", width=3.5,
                     opacity=0.7)]
    for a in (200, 290, 20, 110):
        x = hx + hr * math.cos(math.radians(a))
        t = ht + hr * math.sin(math.radians(a))
        out.append(_bell(s, x, t, 14))
    out.append(path(star_path(hx, ht, 11, 5.5, rounded=True), **_o("#ffd166", width=3)))
    return "".join(out)


# --- 4. The wooden clacker ---------------------------------------------------------------------------

def clacker(s: Svg) -> str:
    wood = s.radial([(0, shade(WOOD, -0.45)), (1, WOOD)], cx=0.38, cy=0.35, r=0.7)
    rings = [(-19, "#ff7b8a"), (0, "#ffd166"), (19, "#7ed08a")]
    out = [path("M-38 0H38", stroke=outline(WOOD), width=20), path("M-38 0H38", stroke=WOOD,
                                                                     width=11)]
    for x, colour in rings:
        fill = s.linear([(0, shade(colour, -0.3)), (1, shade(colour, 0.05))], x1=0, y1=0, x2=1,
                        y2=0)
        out.append(path(rounded_rect(x - 8, -27, 16, 54, 7), fill=fill, stroke=outline(colour),
                        width=4))
        out.append(highlight(f"M{x - 3} -19V8", width=3, opacity=0.7))
    for x in (-43, 43):
        out.append(circle(x, 0, 22, fill=wood, stroke=outline(WOOD), width=4.5))
        out.append(path(f"M{x - 8} 6q8 5 16 0M{x - 10} -2q10 5 20 0", stroke=shade(WOOD, 0.18),
                        width=2))
        out.append(highlight(f"M{x - 12} -8Q{x - 9} -16 {x} -17", width=4, opacity=0.85))
    return group(*out, transform="rotate(-20)")


# --- 5. The maraca -----------------------------------------------------------------------------------

def maraca(s: Svg) -> str:
    head = "#ffa94d"
    clip = s.clip('<ellipse cx="-14" cy="-14" rx="40" ry="32" transform="rotate(40 -14 -14)"/>')
    zig = []
    for k, colour in ((-1, "#ff7b8a"), (0, "#ffd166"), (1, "#5fd0c0")):
        off = k * 20
        pts = " ".join(f"{x} {(-x - 28 + off) + (8 if (x // 10) % 2 else -8)}"
                       for x in range(-70, 50, 10))
        zig.append(f'<polyline points="{pts}" fill="none" stroke="{colour}" stroke-width="7" '
                   f'stroke-linejoin="round"/>')
    fill = s.radial([(0, shade(head, -0.4)), (1, head)], cx=0.35, cy=0.3, r=0.75)
    return "".join([
        path("M10 10L42 42", stroke=outline(WOOD), width=20),
        path("M10 10L42 42", stroke=WOOD, width=11),
        circle(45, 45, 9, **_o(WOOD)),
        ellipse(-14, -14, 40, 32, transform="rotate(40 -14 -14)", fill=fill),
        group(*zig, clip_path=clip),
        ellipse(-14, -14, 40, 32, transform="rotate(40 -14 -14)", stroke=outline(head), width=4.5),
        ellipse(13, 13, 13, 7, transform="rotate(45 13 13)", **_o("#ff7b8a", width=4)),
        highlight("M-40 -18Q-36 -36 -22 -42", width=6, opacity=0.8),
    ])


# --- 6. The chime cloud ------------------------------------------------------------------------------

def chimes(s: Svg) -> str:
    cloud = blob(0, -30, 56, 24, [1, 0.9, 1.15, 0.9, 1, 0.95, 1.1, 0.92, 1.05, 0.92], turn=0.1)
    tubes = [(-32, 40, "#ff9fb0"), (-11, 52, "#6fd6c6"), (11, 46, "#ffd166"), (32, 36, "#b79cf0")]
    out = [circle(0, -62, 8, stroke="#c9bde6", width=9), circle(0, -62, 8, stroke="#ffffff",
                                                                 width=4)]
    for x, length, colour in tubes:
        top = -14
        fill = s.linear([(0, shade(colour, 0.12)), (0.45, shade(colour, -0.45)),
                         (1, shade(colour, 0.15))], x1=0, y1=0, x2=1, y2=0)
        out.append(path(f"M{x} {top}V{top + 10}", stroke="#b9aed6", width=2.5))
        out.append(path(rounded_rect(x - 8, top + 8, 16, length, 6), fill=fill,
                        stroke=outline(colour), width=3.5))
        out.append(circle(x, top + 8 + length + 7, 5, **_o("#ffd166", width=2.5)))
    fill = s.radial([(0, "#ffffff"), (1, "#ece6fb")], cx=0.4, cy=0.3, r=0.7)
    out += [path(cloud, fill=fill, stroke="#b9aed6", width=4.5),
            path("M-18 -32q5 4 10 0M8 -32q5 4 10 0", stroke="#7d6f9c", width=2.5),
            path("M-6 -24q6 4 12 0", stroke="#7d6f9c", width=2.5),
            circle(-24, -25, 5, fill="#ffb3c0", opacity=0.7),
            circle(24, -25, 5, fill="#ffb3c0", opacity=0.7),
            highlight("M-40 -40Q-30 -52 -12 -50", width=4, opacity=0.9)]
    return "".join(out)


# --- 7. The pebble tube ------------------------------------------------------------------------------

def pebbles(s: Svg) -> str:
    cap = "#7ed08a"
    clip = s.clip('<rect x="-38" y="-21" width="76" height="42" rx="21"/>')
    stones = [(-26, 9, 9, 6, "#b7aec7"), (-10, 11, 8, 6, "#ff9fb0"), (6, 10, 9, 7, "#8fd6cb"),
              (22, 8, 8, 6, "#ffd98a"), (-18, -1, 7, 5, "#8fd6cb"), (12, -2, 7, 5, "#c9b8f2"),
              (26, -6, 6, 5, "#ff9fb0"), (-3, 1, 7, 5, "#ffd98a")]
    inside = "".join(ellipse(x, t, rx, ry, **_o(c, width=2.5)) for x, t, rx, ry, c in stones)
    glass = s.linear([(0, "#ffffff", 0.7), (0.5, "#e4f6ff", 0.45), (1, "#bfe4fa", 0.6)])
    out = [group(inside, clip_path=clip),
           rect(-38, -21, 76, 42, rx=21, fill=glass, stroke="#82b9da", width=4),
           highlight("M-28 -12H24", width=4, opacity=0.9)]
    for x in (-47, 47):
        fill = s.linear([(0, shade(cap, -0.3)), (1, shade(cap, 0.08))])
        out.append(path(rounded_rect(x - 11, -27, 22, 54, 10), fill=fill, stroke=outline(cap),
                        width=4))
        out.append(path(f"M{x - 4} -16V16", stroke="#ffffff", width=3, opacity=0.55))
    return group(*out, transform="rotate(-30)")


# --- 8. The xylophone --------------------------------------------------------------------------------

def xylophone(s: Svg) -> str:
    colours = ["#ff7b8a", "#ffa94d", "#ffd166", "#7ed08a", "#6cb8f0", "#b79cf0"]
    out = [path("M-60 -22L56 -10", stroke=outline(WOOD), width=16),
           path("M-60 -22L56 -10", stroke=WOOD, width=8),
           path("M-60 30L56 18", stroke=outline(WOOD), width=16),
           path("M-60 30L56 18", stroke=WOOD, width=8)]
    for i, colour in enumerate(colours):
        x = -50 + i * 20
        half = 34 - i * 3.6
        mid = 4
        fill = s.linear([(0, shade(colour, -0.3)), (1, shade(colour, 0.06))], x1=0, y1=0, x2=1,
                        y2=0)
        out.append(path(rounded_rect(x - 8, mid - half, 16, 2 * half, 6), fill=fill,
                        stroke=outline(colour), width=3.5))
        for t in (mid - half + 8 + i * 0.6, mid + half - 8 - i * 0.6):
            out.append(circle(x, t, 2.6, fill="#ffffff", opacity=0.9))
    # the mallet lying across the bars
    out += [path("M-24 54L36 -34", stroke=outline(WOOD), width=11),
            path("M-24 54L36 -34", stroke=WOOD, width=5),
            circle(40, -40, 12, fill=s.radial([(0, "#ffb3bd"), (1, "#ff6f82")], cx=0.35, cy=0.35,
                                              r=0.7), stroke="#d9485e", width=4),
            circle(36, -44, 3.5, fill="#ffffff", opacity=0.9)]
    return "".join(out)


TOYS = {1: teddy, 2: beads, 3: bells, 4: clacker, 5: maraca, 6: chimes, 7: pebbles, 8: xylophone}
# How much each is turned as it lies in the cradle, so that no two lie alike.
LYING_TURN = {1: -8, 2: 10, 3: -12, 4: 6, 5: 12, 6: -6, 7: 8, 8: -5}
LYING_SCALE = 0.95
THUMB_ROOM = (90, 88)   # the largest the toy is drawn in its 96 x 104 thumbnail, true pixels
THUMB_GROUND = 96       # the thumbnail's contact shadow, from its top


@lru_cache(maxsize=None)
def ink_box(n: int, transform: str = "") -> tuple[float, float, float, float]:
    """The toy's drawn extent about its centre (left, top, right, bottom), found by drawing it."""
    s = Svg(prefix="box")
    s.add(group(TOYS[n](s), transform=transform or None))
    image = pictures.render(s.document((-150, -150, 300, 300), (600, 600)), size=(600, 600))
    left, top, right, bottom = image.getchannel("A").point(lambda a: 255 if a > 24 else 0).getbbox()
    return left / 2 - 150, top / 2 - 150, right / 2 - 150, bottom / 2 - 150


def _lying(n: int) -> str:
    return f"rotate({LYING_TURN[n]}) scale({LYING_SCALE})"


IN_BED_HALF = (72, 59)  # of the 150 x 124 canvas, less a margin: all of the toy stays inside


def in_bed(s: Svg, n: int) -> None:
    """The toy lying on the blanket, about the canvas's centre, its shadow under its lowest part;
    a toy that would reach the canvas's edge is drawn a little smaller."""
    left, top, right, bottom = ink_box(n, _lying(n))
    k = min(1.0, IN_BED_HALF[0] / max(-left, right), IN_BED_HALF[1] / max(-top, bottom + 4))
    s.add(group(shadow((left + right) / 2, bottom - 5, (right - left) * 0.42, 9, opacity=0.2),
                group(TOYS[n](s), transform=_lying(n)), transform=f"scale({k:.3f})"))


def thumb_view(n: int, size: tuple[int, int]) -> tuple[float, float, float, float]:
    """The window of the toy's drawing that its thumbnail shows: the toy as large as its room
    allows, standing on the thumbnail's shadow line."""
    left, top, right, bottom = ink_box(n)
    zoom = min(THUMB_ROOM[0] / (right - left), THUMB_ROOM[1] / (bottom - top))
    w, h = size[0] / zoom, size[1] / zoom
    x = (left + right) / 2 - w / 2
    y = bottom + 4 / zoom - THUMB_GROUND / zoom
    return x, y, w, h


def thumb(s: Svg, n: int) -> None:
    """The panel's picture: the toy upright over its contact shadow."""
    left, top, right, bottom = ink_box(n)
    s.add(shadow((left + right) / 2, bottom - 2, (right - left) * 0.42, 8, opacity=0.16))
    s.add(TOYS[n](s))


__all__ = ["TOYS", "in_bed", "thumb", "thumb_view", "ink_box"]
