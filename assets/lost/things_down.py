"""The lost things that stand or lie on the floor. Each is drawn about its own origin, its lowest
ink at y 0 (up is negative), with the house's outline, gradient, highlight and contact shadow.
"""

from __future__ import annotations

import math

from draw import (Svg, blush, circle, ellipse, eyes, fmt, group, heart_path, highlight, line,
                  outline, path, poly, rect, shade, shadow, smooth_closed, star_path)
from things_up import (BLUE, BROWN, CREAM, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, W, YELLOW,
                       tube)


def beach_ball(s: Svg) -> None:
    """7: a striped beach ball."""
    r, cy = 46, -48
    s.add(shadow(0, -2, 40, 5))
    clip = s.clip(circle(0, cy, r))
    bands = []
    top, bottom = (10, cy - r - 2), (-10, cy + r + 2)
    for (a, b), colour in zip(((-96, -36), (-20, 22), (38, 96)), (RED, YELLOW, BLUE)):
        d = (f"M{fmt(top[0])} {fmt(top[1])}Q{fmt(a)} {fmt(cy)} {fmt(bottom[0])} {fmt(bottom[1])}"
             f"Q{fmt(b)} {fmt(cy)} {fmt(top[0])} {fmt(top[1])}Z")
        bands.append(path(d, fill=s.gloss(colour, 0.35, 0.1)))
    s.add(circle(0, cy, r, fill=s.gloss("#ffffff", 0.0, 0.08)))
    s.add(group(*bands, clip_path=clip))
    s.add(circle(0, cy, r, stroke="#d9596d", width=W))
    s.add(ellipse(9, cy - r + 9, 8, 5, fill="#ffffff", stroke="#e0c8d0", width=2.5,
                  transform=f"rotate(-12 9 {cy - r + 9})"))
    s.add(highlight(f"M-30 {cy - 18}Q-24 {cy - 34} -10 {cy - 40}", width=6, opacity=0.85))


def guitar(s: Svg) -> None:
    """12: a yellow toy guitar standing up."""
    body = YELLOW
    parts = [rect(-5, -108, 10, 58, rx=3, fill=s.gloss(BROWN), stroke=outline(BROWN), width=4),
             rect(-8, -118, 16, 16, rx=5, fill=s.gloss(BROWN), stroke=outline(BROWN), width=4)]
    for sx in (-1, 1):
        for dy in (-114, -106):
            parts.append(circle(sx * 11, dy, 2.8, fill="#fff4d8", stroke=outline(BROWN), width=2))
    shape = ("M0 -76C14 -76 20 -68 19 -58C18 -50 12 -48 14 -42C24 -36 28 -26 26 -16"
             "C24 -6 14 -2 0 -2C-14 -2 -24 -6 -26 -16C-28 -26 -24 -36 -14 -42"
             "C-12 -48 -18 -50 -19 -58C-20 -68 -14 -76 0 -76Z")
    parts += [path(shape, fill=s.gloss(body), stroke=outline(body), width=W),
              circle(0, -46, 7.5, fill="#6b4a33", stroke=outline(body), width=3),
              rect(-10, -24, 20, 6, rx=3, fill=BROWN),
              *[line(k, -104, k, -21, "#fffaf0", width=1.2) for k in (-2.5, 0, 2.5)],
              highlight("M-16 -24Q-18 -12 -8 -8", width=4, opacity=0.7)]
    s.add(shadow(0, -2, 24, 4))
    s.add(group(*parts, transform="rotate(-6 0 -2)"))


def sneaker(s: Svg) -> None:
    """13: a child's blue sneaker with white laces and toe cap, toe to the right."""
    s.add(shadow(2, -2, 44, 4))
    s.add(path("M-14 -52C-16 -64 -10 -70 -4 -68C2 -66 2 -58 0 -50Z", fill=s.gloss("#9fd2f7"),
               stroke=outline(BLUE), width=4))
    upper = ("M-40 -14C-44 -34 -42 -50 -32 -56C-26 -59 -20 -58 -16 -54C-8 -48 -2 -44 8 -40"
             "C24 -34 42 -30 46 -16Z")
    s.add(path(upper, fill=s.gloss(BLUE), stroke=outline(BLUE), width=W))
    s.add(path("M20 -35C34 -32 44 -26 46 -16H18C16 -24 16 -32 20 -35Z", fill="#ffffff",
               stroke=outline(BLUE), width=3))
    s.add(path("M-40 -44C-38 -50 -34 -54 -30 -55L-32 -38Q-38 -38 -40 -44Z", fill=s.gloss(RED),
               stroke=outline(RED), width=3))
    for k in range(3):
        x = -10 + k * 9
        s.add(path(f"M{x - 3} {-50 + k * 4}L{x + 7} {-40 + k * 4}M{x + 5} {-51 + k * 4}"
                   f"L{x - 1} {-40 + k * 4}", stroke="#ffffff", width=3))
    s.add(path(star_path(-22, -30, 8, 3.5), fill=s.gloss(YELLOW), stroke=outline(YELLOW),
               width=2))
    sole = "M-44 -8Q-46 -18 -38 -18H40Q50 -18 48 -8Q47 -1 38 -1H-36Q-44 -1 -44 -8Z"
    s.add(path(sole, fill=s.gloss("#ffffff", 0.0, 0.08), stroke="#b9bfd6", width=4.5))
    s.add(line(-38, -9, 41, -9, "#ff8a8a", width=3))
    s.add(highlight("M-36 -24Q-38 -40 -32 -48", width=4, opacity=0.7))


def sock(s: Svg) -> None:
    """15: a striped sock with a red heel and toe."""
    shape = ("M-24 -78H8V-36C8 -30 12 -27 20 -27H28C44 -27 46 -3 30 -3H-8C-22 -3 -26 -14 -26 -28"
             "V-72Q-26 -78 -24 -78Z")
    s.add(shadow(6, -2, 40, 4))
    clip = s.clip(path(shape))
    stripes = [rect(-30, y, 80, 8, fill="#ff9ab4") for y in range(-70, 0, 16)]
    s.add(path(shape, fill=s.gloss("#ffffff", 0.0, 0.06)))
    s.add(group(*stripes, ellipse(-12, -8, 20, 16, fill=RED), ellipse(36, -14, 16, 16, fill=RED),
                clip_path=clip))
    s.add(path(shape, stroke="#d96a86", width=W))
    s.add(rect(-28, -84, 38, 14, rx=5, fill=s.gloss("#ffd0dc"), stroke="#d96a86", width=4))
    for x in (-20, -12, -4, 4):
        s.add(line(x, -81, x, -73, "#e58aa2", width=1.6))
    s.add(highlight("M-18 -62V-36", width=4, opacity=0.6))


def duck(s: Svg) -> None:
    """16: a yellow rubber duck, facing left."""
    body = YELLOW
    s.add(shadow(0, -2, 40, 4))
    shape = ("M-38 -30C-38 -12 -22 -2 0 -2H20C36 -2 44 -14 42 -30C41 -38 40 -44 44 -54"
             "C34 -46 24 -44 14 -44C2 -44 -4 -38 -14 -36C-26 -34 -34 -36 -38 -30Z")
    s.add(path(shape, fill=s.gloss(body), stroke=outline(body), width=W))
    s.add(path("M4 -30C14 -26 26 -26 32 -34C30 -20 14 -16 4 -30Z", fill=shade(body, 0.12),
               stroke=outline(body), width=3))
    s.add(circle(-16, -58, 21, fill=s.gloss(body), stroke=outline(body), width=W))
    beak = "M-34 -56C-44 -58 -50 -52 -46 -48C-42 -44 -36 -46 -32 -48Z"
    s.add(path(beak, fill=s.gloss(ORANGE), stroke=outline(ORANGE), width=4))
    s.add(circle(-20, -63, 3.8, fill="#3b2a3d"))
    s.add(circle(-21, -64.5, 1.4, fill="#ffffff"))
    s.add(ellipse(-10, -52, 5, 3, fill="#ff9a7a", opacity=0.6))
    s.add(highlight("M-28 -68Q-22 -76 -12 -76", width=4.5, opacity=0.8))


def block(s: Svg) -> None:
    """17: a wooden letter block: an A in front, a heart on top, a dot on its side."""
    front, top, side = "#ff7b8a", "#8fd88f", "#ffd166"
    s.add(shadow(4, -2, 42, 4))
    s.add(path("M-34 -64L-22 -80H40L28 -64Z", fill=s.gloss(top), stroke=outline(top), width=4.5))
    s.add(path("M28 -64L40 -80V-18L28 -2Z", fill=s.gloss(side, 0.3, 0.15), stroke=outline(side),
               width=4.5))
    s.add(rect(-36, -64, 64, 62, rx=7, fill=s.gloss(front), stroke=outline(front), width=W))
    s.add(rect(-29, -57, 50, 48, rx=5, stroke="#ffffff", width=2.5, opacity=0.7))
    s.add(path("M-18 -15L-4 -53L10 -15M-13 -28H5", stroke="#ffffff", width=7))
    for x, y in ((-14, -72), (4, -72), (22, -72)):
        s.add(ellipse(x, y, 4.5, 2.2, fill="#ffffff", opacity=0.75))
    s.add(ellipse(34, -40, 3.5, 7, fill="#ffffff", opacity=0.8))
    s.add(highlight("M-30 -56V-44", width=4, opacity=0.7))


def xylophone(s: Svg) -> None:
    """18: a rainbow xylophone with its mallet."""
    s.add(shadow(0, -2, 62, 5))
    s.add(path("M-62 -56L62 -46", stroke=outline(RED), width=10))
    s.add(path("M-62 -56L62 -46", stroke=RED, width=5.5))
    colours = (RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE)
    for i, colour in enumerate(colours):
        x = -54 + i * 17.5
        h = 58 - i * 4.5
        cy = -36 + i * 0.4
        s.add(rect(x - 7, cy - h / 2, 14, h, rx=5, fill=s.gloss(colour), stroke=outline(colour),
                   width=4))
        for dy in (-h / 2 + 6, h / 2 - 6):
            s.add(circle(x, cy + dy, 1.8, fill="#ffffff", opacity=0.9))
    s.add(rect(-66, -16, 132, 11, rx=5.5, fill=s.gloss(RED), stroke=outline(RED), width=4.5))
    for x in (-52, 52):
        s.add(circle(x, -6, 6, fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=3))
    s.add(tube("M8 -66L54 -34", "#e8b982", 4))
    s.add(circle(6, -67, 7.5, fill=s.gloss(RED), stroke=outline(RED), width=3.5))


def bananas(s: Svg) -> None:
    """19: two bananas joined at the stem."""
    yellow = "#ffd84d"
    s.add(shadow(0, -2, 46, 4))

    def banana(dy: float, bend: float) -> list[str]:
        d = (f"M-44 {-30 + dy}C-30 {-4 + dy} 28 {0 + dy + bend} 48 {-30 + dy}"
             f"C30 {-14 + dy + bend} -20 {-16 + dy} -40 {-38 + dy}Z")
        return [path(d, fill=s.gloss(yellow), stroke=outline(yellow), width=W),
                path(f"M-36 {-26 + dy}C-20 {-12 + dy} 16 {-12 + dy + bend} 38 {-26 + dy}",
                     stroke=shade(yellow, 0.18), width=2.5),
                circle(48, -30 + dy, 3, fill="#7a5a3a")]
    s.add(*banana(-14, -6))
    s.add(*banana(0, 0))
    s.add(path("M-42 -40L-52 -48L-48 -54L-38 -46Z", fill="#a0c060", stroke="#6f8f3a", width=3.5))
    s.add(highlight("M-26 -16Q-6 -6 16 -8", width=4.5, opacity=0.7))


def spinning_top(s: Svg) -> None:
    """22: a striped spinning top on its point, a knob to spin it by."""
    s.add(shadow(0, -2, 18, 3))
    s.add(rect(-4, -92, 8, 30, rx=4, fill=s.gloss(PURPLE), stroke=outline(PURPLE), width=3.5))
    s.add(circle(0, -93, 7, fill=s.gloss(PURPLE), stroke=outline(PURPLE), width=3.5))
    shape = ("M-44 -50C-44 -62 -24 -70 0 -70C24 -70 44 -62 44 -50C44 -34 20 -16 6 -8L0 -1"
             "L-6 -8C-20 -16 -44 -34 -44 -50Z")
    clip = s.clip(path(shape))
    s.add(path(shape, fill=s.gloss(RED)))
    s.add(group(path("M-50 -52Q0 -36 50 -52V-80H-50Z", fill=s.gloss(BLUE, 0.5, 0.05)),
                path("M-50 -40Q0 -24 50 -40V-32Q0 -16 -50 -32Z", fill=YELLOW),
                path("M-50 -24Q0 -10 50 -24V-17Q0 -3 -50 -17Z", fill="#ffffff"),
                clip_path=clip))
    s.add(path(shape, stroke=outline(RED), width=W))
    s.add(path("M-44 -51Q0 -35 44 -51", stroke=outline(BLUE), width=3))
    s.add(highlight("M-30 -60Q-18 -66 -6 -66", width=4.5, opacity=0.8))
    s.add(highlight("M-36 -42Q-26 -30 -14 -24", width=4, opacity=0.5))


def bucket(s: Svg) -> None:
    """25: a blue sand bucket with a red spade in it."""
    s.add(shadow(0, -2, 34, 4))
    s.add(path("M-31 -60C-30 -92 30 -92 31 -60", stroke=outline(YELLOW), width=8))
    s.add(path("M-31 -60C-30 -92 30 -92 31 -60", stroke=YELLOW, width=3.5))
    s.add(tube("M6 -62L22 -96", RED, 6))
    s.add(rect(16, -104, 14, 7, rx=3.5, fill=s.gloss(RED), stroke=outline(RED), width=3.5,
               transform="rotate(-62 23 -100)"))
    shape = "M-33 -60H33L26 -8Q25 -2 18 -2H-18Q-25 -2 -26 -8Z"
    s.add(path(shape, fill=s.gloss(BLUE), stroke=outline(BLUE), width=W))
    s.add(path("M-31 -40Q-22 -46 -14 -40T2 -40T18 -40T32 -40V-32Q24 -38 18 -32T2 -32T-14 -32"
               "T-30 -32Z", fill="#ffffff", opacity=0.85))
    s.add(path(star_path(0, -18, 9, 4), fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=2.5))
    s.add(ellipse(0, -60, 33, 7, fill=shade(BLUE, 0.25), stroke=outline(BLUE), width=4.5))
    s.add(highlight("M-24 -50L-20 -14", width=4.5, opacity=0.6))


def drum(s: Svg) -> None:
    """26: a red toy drum with yellow hoops and two sticks."""
    s.add(shadow(0, -2, 46, 5))
    s.add(path("M-44 -70V-18C-44 -4 44 -4 44 -18V-70Z", fill=s.gloss(RED),
               stroke=outline(RED), width=W))
    s.add(path("M-40 -62L-26 -20L-12 -62L2 -20L16 -62L30 -20L40 -58", stroke="#ffffff",
               width=3.5))
    s.add(path("M-44 -22C-44 -10 44 -10 44 -22V-16C44 -2 -44 -2 -44 -16Z", fill=YELLOW,
               stroke=outline(YELLOW), width=3.5))
    s.add(ellipse(0, -70, 44, 11, fill=s.gloss(CREAM, 0.2, 0.06), stroke=outline(YELLOW),
                  width=5.5))
    for x0, x1 in ((-36, 18), (36, -20)):
        s.add(tube(f"M{x0} -92L{x1} -70", "#e8b982", 4))
        s.add(circle(x0, -92, 6, fill=s.gloss("#ffffff", 0.1, 0.1), stroke="#c9b69e", width=3))
    s.add(highlight("M-34 -54L-34 -28", width=4.5, opacity=0.6))


def telephone(s: Svg) -> None:
    """27: a red toy telephone with a round dial."""
    s.add(shadow(0, -2, 44, 4))
    base = "M-34 -52H34Q40 -52 42 -44L46 -8Q46 -2 40 -2H-40Q-46 -2 -46 -8L-42 -44Q-40 -52 -34 -52Z"
    s.add(path(base, fill=s.gloss(RED), stroke=outline(RED), width=W))
    s.add(circle(0, -27, 18, fill="#fffdf6", stroke=outline(RED), width=3.5))
    dots = (YELLOW, GREEN, BLUE, PURPLE, ORANGE, PINK)
    for k, colour in enumerate(dots):
        a = math.radians(-150 + k * 50)
        s.add(circle(11 * math.cos(a), -27 + 11 * math.sin(a), 3.4, fill=colour))
    s.add(circle(0, -27, 3.5, fill=RED))
    s.add(path("M-46 -30C-56 -32 -54 -44 -60 -46C-66 -48 -66 -38 -60 -36", stroke="#c0485a",
               width=2.5))
    s.add(rect(-24, -60, 48, 10, rx=5, fill=shade(RED, 0.2), stroke=outline(RED), width=4))
    bar = "M-30 -66Q0 -80 30 -66"
    s.add(path(bar, stroke=outline(RED), width=17))
    s.add(path(bar, stroke=shade(RED, 0.04), width=11))
    for sx in (-1, 1):
        cup = (f"M{sx * 22} -70C{sx * 22} -56 {sx * 46} -54 {sx * 44} -66"
               f"C{sx * 43} -74 {sx * 30} -78 {sx * 22} -70Z")
        s.add(path(cup, fill=s.gloss(RED), stroke=outline(RED), width=4.5))
    s.add(highlight("M-30 -68Q-20 -72 -10 -68", width=4, opacity=0.7))
    s.add(highlight("M-34 -42L-37 -14", width=4, opacity=0.5))


def turtle(s: Svg) -> None:
    """28: a green toy turtle with a patterned shell, head to the right."""
    shell = "#6cc27a"
    s.add(shadow(0, -2, 50, 4))
    for x in (-32, -12, 12, 30):
        s.add(ellipse(x, -10, 8, 9, fill=s.gloss("#b6e6a0"), stroke=outline("#9ad08a"), width=4))
    s.add(path("M-46 -22L-56 -16L-46 -12Z", fill="#b6e6a0", stroke=outline("#9ad08a"), width=3))
    s.add(circle(46, -30, 13, fill=s.gloss("#b6e6a0"), stroke=outline("#9ad08a"), width=W))
    s.add(circle(50, -34, 3.4, fill="#3b2a3d"))
    s.add(circle(49, -35.2, 1.2, fill="#ffffff"))
    s.add(path("M44 -25Q50 -21 56 -26", stroke="#3b2a3d", width=2))
    dome = "M-46 -18C-46 -62 40 -62 40 -18Z"
    s.add(path(dome, fill=s.gloss(shell), stroke=outline(shell), width=W))
    plates = ((-24, -34, 10), (0, -44, 11), (22, -32, 10), (-2, -24, 8))
    for x, y, r in plates:
        hexagon = [(x + r * math.cos(math.radians(60 * k)),
                    y + r * 0.8 * math.sin(math.radians(60 * k))) for k in range(6)]
        s.add(path(poly(hexagon), fill="#a8e08e", stroke=shade(shell, 0.1), width=2.5))
    s.add(rect(-50, -22, 94, 8, rx=4, fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=3.5))
    s.add(highlight("M-34 -36Q-26 -48 -12 -52", width=4.5, opacity=0.7))


def dump_truck(s: Svg) -> None:
    """29: a yellow dump truck, its cab on the right."""
    s.add(shadow(0, -2, 58, 5))
    bed = "M-60 -70L18 -60L16 -28H-52Z"
    s.add(path(bed, fill=s.gloss(ORANGE), stroke=outline(ORANGE), width=W))
    s.add(path("M-48 -60L6 -53M-46 -48L6 -43", stroke=shade(ORANGE, 0.18), width=3))
    cab = "M20 -66Q20 -72 26 -72H42Q48 -72 50 -66L58 -42V-24H20Z"
    s.add(path(cab, fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=W))
    s.add(path("M28 -64H41L47 -46H28Z", fill="#e4f4ff", stroke=outline(YELLOW), width=3))
    s.add(rect(-58, -30, 118, 10, rx=5, fill="#5b5f78", stroke="#3b3e52", width=3.5))
    s.add(rect(54, -38, 6, 7, rx=3, fill="#ffffff", stroke=outline(YELLOW), width=2))
    for cx in (-34, 36):
        s.add(circle(cx, -15, 13, fill=s.gloss("#5b5f78"), stroke="#3b3e52", width=4))
        s.add(circle(cx, -15, 5.5, fill=YELLOW))
    s.add(highlight("M-52 -62L-6 -56", width=4, opacity=0.7))


def puppy(s: Svg) -> None:
    """31: a sitting plush puppy with floppy ears and a red collar."""
    fur, ear, muzzle = "#e9b47e", "#a9683c", "#fff0dc"
    s.add(shadow(0, -2, 38, 4))
    s.add(ellipse(0, -26, 30, 24, fill=s.gloss(fur), stroke=outline(fur), width=W))
    s.add(ellipse(0, -22, 16, 15, fill=muzzle))
    for sx in (-1, 1):
        s.add(ellipse(sx * 13, -7, 11, 7, fill=s.gloss(fur), stroke=outline(fur), width=4))
    s.add(path("M-28 -16C-42 -18 -44 -34 -38 -38", stroke=outline(fur), width=9))
    s.add(path("M-28 -16C-42 -18 -44 -34 -38 -38", stroke=fur, width=4.5))
    s.add(rect(-20, -50, 40, 8, rx=4, fill=s.gloss(RED), stroke=outline(RED), width=3))
    s.add(circle(0, -41, 5, fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=2.5))
    s.add(ellipse(0, -72, 28, 24, fill=s.gloss(fur), stroke=outline(fur), width=W))
    for sx in (-1, 1):
        ear_d = (f"M{sx * 20} -90C{sx * 40} -94 {sx * 44} -70 {sx * 38} -56"
                 f"C{sx * 34} -50 {sx * 26} -56 {sx * 24} -66Z")
        s.add(path(ear_d, fill=s.gloss(ear), stroke=outline(ear), width=4.5))
    s.add(ellipse(0, -62, 14, 10, fill=muzzle, stroke=outline(fur), width=2.5))
    s.add(ellipse(0, -67, 5.5, 4, fill="#3b2a3d"))
    s.add(path("M0 -63V-59M-6 -58Q0 -54 6 -58", stroke="#3b2a3d", width=2))
    s.add(ellipse(0, -54, 3.5, 3, fill="#ff7f9e"))
    s.add(eyes(0, -78, 20, r=3.8))
    s.add(blush(0, -66, 34, rx=5))
    s.add(highlight("M-16 -88Q-8 -96 2 -96", width=4.5, opacity=0.7))


def pacifier(s: Svg) -> None:
    """32: a blue pacifier with a yellow ring, its teat up."""
    s.add(shadow(0, -2, 32, 4))
    s.add(path("M0 -36C-10 -38 -12 -56 -10 -64C-8 -72 8 -72 10 -64C12 -56 10 -38 0 -36Z",
               fill=s.gloss("#ffe0c8", 0.4, 0.06), stroke="#e1b18e", width=4))
    s.add(path("M0 -24C-10 -24 -14 -6 0 -4C14 -6 10 -24 0 -24", stroke=outline(YELLOW), width=10))
    s.add(path("M0 -24C-10 -24 -14 -6 0 -4C14 -6 10 -24 0 -24", stroke=YELLOW, width=5))
    shield = ("M-38 -40C-38 -54 -22 -56 -12 -50C-6 -47 6 -47 12 -50C22 -56 38 -54 38 -40"
              "C38 -26 24 -22 12 -28C6 -31 -6 -31 -12 -28C-24 -22 -38 -26 -38 -40Z")
    s.add(path(shield, fill=s.gloss(BLUE), stroke=outline(BLUE), width=W))
    for sx in (-1, 1):
        s.add(ellipse(sx * 23, -40, 6, 4.5, fill="#e8f5ff", stroke=outline(BLUE), width=2.5))
    s.add(circle(0, -39, 8.5, fill=s.gloss("#ffffff", 0.1, 0.1), stroke=outline(BLUE), width=3))
    s.add(highlight("M-30 -42Q-26 -48 -18 -46", width=4, opacity=0.7))


def airplane(s: Svg) -> None:
    """33: a toy propeller plane, its nose to the right."""
    s.add(shadow(0, -2, 42, 4))
    for x in (-12, 16):
        s.add(line(x, -26, x, -12, "#7a7f98", width=3.5))
        s.add(circle(x, -10, 7, fill=s.gloss("#5b5f78"), stroke="#3b3e52", width=3))
    s.add(path("M-44 -40L-52 -68H-40L-28 -44Z", fill=s.gloss(BLUE), stroke=outline(BLUE),
               width=4.5))
    body = ("M-46 -42C-46 -50 -36 -52 -20 -52H30C44 -52 50 -44 50 -36C50 -28 44 -24 30 -24H-24"
            "C-38 -24 -46 -32 -46 -42Z")
    s.add(path(body, fill=s.gloss(RED), stroke=outline(RED), width=W))
    s.add(path("M-2 -52C0 -64 20 -64 22 -52Z", fill="#e4f4ff", stroke=outline(RED), width=3.5))
    s.add(ellipse(4, -34, 30, 7, fill=s.gloss(BLUE), stroke=outline(BLUE), width=4))
    s.add(circle(-26, -40, 4, fill="#ffffff", stroke=outline(RED), width=2))
    s.add(ellipse(53, -38, 4, 6, fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=2.5))
    s.add(ellipse(55, -38, 4.5, 20, fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=3,
                  opacity=0.9))
    s.add(highlight("M-34 -46H8", width=4, opacity=0.7))


def strawberry(s: Svg) -> None:
    """34: a big red strawberry with seeds and green leaves."""
    s.add(shadow(0, -2, 28, 4))
    shape = "M0 -3C-30 -10 -36 -48 -26 -60C-14 -72 14 -72 26 -60C36 -48 30 -10 0 -3Z"
    s.add(path(shape, fill=s.gloss("#ff5a6e"), stroke=outline("#ff5a6e"), width=W))
    for x, y in ((-16, -50), (0, -54), (16, -50), (-20, -34), (-6, -38), (8, -38), (20, -34),
                 (-12, -22), (2, -24), (14, -20), (-2, -12)):
        s.add(ellipse(x, y, 1.8, 3, fill="#ffe27a"))
    leaves = [(-24, -66), (-10, -60), (0, -70), (10, -60), (24, -66)]
    calyx = []
    for x, y in leaves:
        calyx.append(f"M0 -68Q{fmt(x * 0.5)} {fmt(y - 8)} {fmt(x)} {fmt(y)}Q{fmt(x * 0.4)} "
                     f"{fmt(y + 2)} 0 -64Z")
    for d in calyx:
        s.add(path(d, fill=s.gloss(GREEN), stroke=outline(GREEN), width=3.5))
    s.add(tube("M0 -68Q1 -76 4 -80", "#6cae5a", 3.5))
    s.add(highlight("M-20 -46Q-22 -32 -16 -22", width=4.5, opacity=0.7))


def apple(s: Svg) -> None:
    """35: a shiny red apple with a leaf."""
    s.add(shadow(0, -2, 28, 4))
    shape = ("M0 -54C10 -62 30 -60 32 -38C34 -16 18 -2 8 -3C4 -3 2 -5 0 -5C-2 -5 -4 -3 -8 -3"
             "C-18 -2 -34 -16 -32 -38C-30 -60 -10 -62 0 -54Z")
    s.add(path(shape, fill=s.gloss(RED, 0.45, 0.15), stroke=outline(RED), width=W))
    s.add(tube("M0 -54Q0 -62 4 -68", "#8a5a3a", 3.5))
    s.add(path("M4 -62C10 -72 22 -72 26 -66C20 -58 10 -58 4 -62Z", fill=s.gloss(GREEN),
               stroke=outline(GREEN), width=3.5))
    s.add(highlight("M-20 -46Q-24 -34 -20 -24", width=5.5, opacity=0.8))


def bottle(s: Svg) -> None:
    """36: a baby's bottle of milk with a blue collar."""
    s.add(shadow(0, -2, 24, 4))
    s.add(path("M-9 -68C-10 -80 -6 -90 0 -90C6 -90 10 -80 9 -68Z",
               fill=s.gloss("#ffe0c8", 0.4, 0.06), stroke="#e1b18e", width=4))
    body = "M-22 -58H22V-12Q22 -2 12 -2H-12Q-22 -2 -22 -12Z"
    clip = s.clip(path(body))
    s.add(path(body, fill="#eef6ff"))
    s.add(group(rect(-24, -44, 48, 44, fill=s.gloss("#ffffff", 0.0, 0.06)), clip_path=clip))
    s.add(path(body, stroke="#9dbad6", width=W))
    for y in (-50, -38, -26):
        s.add(line(10, y, 18, y, "#8ab4dc", width=2.2))
    s.add(path(heart_path(-6, -24, 12), fill=PINK, opacity=0.85))
    s.add(rect(-25, -70, 50, 14, rx=6, fill=s.gloss(BLUE), stroke=outline(BLUE), width=4.5))
    s.add(highlight("M-14 -50V-12", width=4.5, opacity=0.75))


def cat(s: Svg) -> None:
    """37: a sitting orange tabby plush cat, its tail curled round."""
    fur, belly = ORANGE, "#fff0dc"
    s.add(shadow(0, -2, 38, 4))
    s.add(path("M22 -10C44 -10 46 -34 36 -46", stroke=outline(fur), width=11))
    s.add(path("M22 -10C44 -10 46 -34 36 -46", stroke=fur, width=6))
    s.add(ellipse(0, -30, 27, 27, fill=s.gloss(fur), stroke=outline(fur), width=W))
    s.add(ellipse(0, -26, 15, 18, fill=belly))
    for sx in (-1, 1):
        s.add(ellipse(sx * 12, -7, 10, 7, fill=s.gloss(belly, 0.2, 0.06), stroke=outline(fur),
                      width=4))
    for sx in (-1, 1):
        s.add(path(f"M{sx * 8} -92L{sx * 26} -108L{sx * 28} -84Z", fill=s.gloss(fur),
                   stroke=outline(fur), width=4.5))
        s.add(path(f"M{sx * 13} -92L{sx * 24} -101L{sx * 24} -88Z", fill="#ffb0c0"))
    s.add(ellipse(0, -76, 29, 24, fill=s.gloss(fur), stroke=outline(fur), width=W))
    for x in (-8, 0, 8):
        s.add(line(x, -99, x * 0.8, -91, shade(fur, 0.22), width=3))
    s.add(eyes(0, -78, 22, r=4))
    s.add(path("M-3 -70H3L0 -66Z", fill="#ff7f9e", stroke="#ff7f9e", width=2))
    s.add(path("M0 -66Q-4 -61 -8 -63M0 -66Q4 -61 8 -63", stroke="#6a3a2a", width=1.8))
    for sx in (-1, 1):
        for dy in (-2, 3):
            s.add(line(sx * 12, -67 + dy, sx * 24, -69 + dy * 2, "#ffffff", width=1.6))
    s.add(blush(0, -68, 34, rx=5))
    s.add(highlight("M-18 -90Q-10 -97 0 -98", width=4.5, opacity=0.7))


def rain_boot(s: Svg) -> None:
    """38: a yellow rain boot, toe to the right."""
    s.add(shadow(4, -2, 34, 4))
    shape = ("M-26 -82Q-26 -88 -20 -88H6Q12 -88 12 -82V-42C12 -34 18 -32 26 -30C38 -28 40 -16 40 -8"
             "V-2H-28Q-26 -40 -26 -82Z")
    s.add(path(shape, fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=W))
    s.add(rect(-29, -10, 71, 9, rx=4, fill=s.gloss("#6f7aa8"), stroke="#4b5378", width=4))
    s.add(rect(-28, -90, 42, 11, rx=5, fill=s.gloss("#ffe08f"), stroke=outline(YELLOW), width=4))
    s.add(path("M12 -80C22 -80 22 -66 12 -66", stroke=outline(YELLOW), width=4))
    s.add(path(heart_path(-8, -46, 14), fill=s.gloss(RED), stroke=outline(RED), width=2.5))
    s.add(highlight("M-18 -74V-30", width=5, opacity=0.7))


def cupcake(s: Svg) -> None:
    """39: a cupcake with pink icing and a cherry."""
    s.add(shadow(0, -2, 28, 4))
    wrapper = "M-28 -40H28L20 -6Q19 -2 14 -2H-14Q-19 -2 -20 -6Z"
    clip = s.clip(path(wrapper))
    s.add(path(wrapper, fill=s.gloss("#8fd3f7")))
    s.add(group(*[path(f"M{x} -40L{x * 0.72} 0", stroke="#ffffff", width=4, opacity=0.8)
                  for x in (-20, -10, 0, 10, 20)], clip_path=clip))
    s.add(path(wrapper, stroke=outline("#8fd3f7"), width=W))
    icing = smooth_closed([(-32, -40), (-30, -54), (-18, -62), (-10, -74), (8, -76), (16, -64),
                           (30, -56), (32, -42), (0, -36)])
    s.add(path(icing, fill=s.gloss("#ffb0cc", 0.45, 0.06), stroke=outline("#ff9ab8"), width=W))
    for x, y, c in ((-16, -50, YELLOW), (-2, -58, BLUE), (12, -48, GREEN), (4, -44, PURPLE),
                    (-6, -68, "#ffffff"), (20, -54, YELLOW)):
        s.add(rect(x - 3.5, y - 1.4, 7, 2.8, rx=1.4, fill=c, transform=f"rotate({x * 3} {x} {y})"))
    s.add(tube("M2 -82Q6 -92 12 -94", "#6cae5a", 2.5))
    s.add(circle(0, -80, 8, fill=s.gloss(RED, 0.5, 0.1), stroke=outline(RED), width=3.5))
    s.add(highlight("M-22 -52Q-18 -60 -10 -62", width=4.5, opacity=0.75))


def teddy(s: Svg) -> None:
    """40: a brown teddy bear sitting, with a blue bow."""
    fur, light = "#c68a56", "#f1cfa5"
    s.add(shadow(0, -2, 52, 5))
    for sx in (-1, 1):
        s.add(ellipse(sx * 36, -52, 13, 24, fill=s.gloss(fur), stroke=outline(fur), width=W,
                      transform=f"rotate({sx * -24} {sx * 36} -52)"))
    s.add(ellipse(0, -42, 38, 36, fill=s.gloss(fur), stroke=outline(fur), width=W))
    s.add(ellipse(0, -38, 22, 22, fill=light))
    for sx in (-1, 1):
        s.add(ellipse(sx * 28, -16, 19, 15, fill=s.gloss(fur), stroke=outline(fur), width=W))
        s.add(ellipse(sx * 29, -15, 10, 8, fill=light))
    for sx in (-1, 1):
        s.add(circle(sx * 29, -114, 14, fill=s.gloss(fur), stroke=outline(fur), width=W))
        s.add(circle(sx * 29, -113, 7, fill=light))
    s.add(ellipse(0, -90, 37, 32, fill=s.gloss(fur), stroke=outline(fur), width=W))
    s.add(ellipse(0, -78, 16, 12, fill=light, stroke=shade(light, 0.12), width=2.5))
    s.add(ellipse(0, -84, 6.5, 4.5, fill="#4a2e25"))
    s.add(path("M0 -80V-75M-6 -73Q0 -69 6 -73", stroke="#4a2e25", width=2.2))
    s.add(eyes(0, -96, 28, r=4.6))
    s.add(blush(0, -82, 44, rx=7))
    bow = "M0 -60L-20 -70V-48Z M0 -60L20 -70V-48Z"
    s.add(path(bow, fill=s.gloss(BLUE), stroke=outline(BLUE), width=4))
    s.add(circle(0, -59, 6, fill=s.gloss(BLUE), stroke=outline(BLUE), width=3.5))
    s.add(highlight("M-22 -110Q-10 -118 4 -118", width=5, opacity=0.7))


DOWN = {7: beach_ball, 12: guitar, 13: sneaker, 15: sock, 16: duck, 17: block, 18: xylophone,
        19: bananas, 22: spinning_top, 25: bucket, 26: drum, 27: telephone, 28: turtle,
        29: dump_truck, 31: puppy, 32: pacifier, 33: airplane, 34: strawberry, 35: apple,
        36: bottle, 37: cat, 38: rain_boot, 39: cupcake, 40: teddy}
