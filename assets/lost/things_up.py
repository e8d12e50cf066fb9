"""The lost things that stand on the bookcase and the shelves, or hang from a peg, a hook or the
ceiling. Each is drawn about its own origin: a thing that stands has its lowest ink at y 0 (up is
negative), a thing that hangs has its highest ink at y 0. Saturated fills, a 5 px outline in a
darker shade, one soft gradient, one highlight and a contact shadow each.
"""

from __future__ import annotations

import math

from draw import (Svg, blush, circle, ellipse, eyes, fmt, group, heart_path, highlight, line,
                  outline, path, rect, shade, shadow, star_path)

RED = "#ff6b6b"
PINK = "#ff9ab4"
ORANGE = "#ffa94d"
YELLOW = "#ffd166"
GREEN = "#7ed08a"
TEAL = "#5fd0c0"
BLUE = "#6cb8f0"
PURPLE = "#b79cf0"
CREAM = "#fff4e4"
BROWN = "#b77a4a"
W = 5.0  # the outline


def tube(d: str, colour: str, width: float) -> str:
    """A handle or a strap: a thick round stroke with its own outline."""
    return (path(d, stroke=outline(colour), width=width + W) +
            path(d, stroke=colour, width=width))


def filled(s: Svg, d: str, colour: str, width: float = W, **kw) -> str:
    return path(d, fill=s.gloss(colour), stroke=outline(colour), width=width, **kw)


# --- The bookcase's upper board ----------------------------------------------------------------

def book(s: Svg) -> None:
    """1: a picture book standing, a sun over a green hill on its cover."""
    s.add(shadow(2, -2, 36, 4))
    s.add(rect(-26, -90, 62, 86, rx=5, fill="#fffaf0", stroke="#e2c9a0", width=4))
    for y in (-80, -70, -60, -50, -40, -30, -20):
        s.add(line(30, y, 34, y + 1, "#e8d8ba", width=1.5))
    cover = s.gloss(BLUE)
    s.add(rect(-34, -96, 64, 94, rx=7, fill=cover, stroke=outline(BLUE), width=W))
    s.add(rect(-34, -96, 13, 94, rx=6, fill=shade(BLUE, 0.18)))
    s.add(line(-21, -93, -21, -5, shade(BLUE, 0.3), width=2.5))
    s.add(rect(-14, -84, 38, 68, rx=6, fill="#eaf6ff", stroke="#bfe0fa", width=3))
    for k in range(8):
        a = math.radians(k * 45)
        s.add(line(5 + 15 * math.cos(a), -62 + 15 * math.sin(a), 5 + 20 * math.cos(a),
                   -62 + 20 * math.sin(a), "#ffb83d", width=3))
    s.add(circle(5, -62, 10, fill=s.gloss(YELLOW, 0.5, 0.05), stroke="#e9a83a", width=3))
    hill = "M-14 -30Q0 -46 24 -36V-22Q24 -16 18 -16H-8Q-14 -16 -14 -22Z"
    s.add(path(hill, fill=GREEN, stroke=outline(GREEN), width=3))
    s.add(highlight("M-28 -88V-60", width=4, opacity=0.6))


def sippy_cup(s: Svg) -> None:
    """2: a sippy cup with two yellow handles and a pink spout lid."""
    s.add(shadow(0, -2, 28, 4))
    for side in (-1, 1):
        s.add(tube(f"M{side * 20} -50C{side * 31} -52 {side * 31} -20 {side * 20} -22", YELLOW, 6))
    body = "M-24 -62L-21 -11Q-20 -3 -12 -3H12Q20 -3 21 -11L24 -62Z"
    s.add(path(body, fill=s.gloss("#8fd3f7"), stroke=outline("#8fd3f7"), width=W))
    s.add(path(star_path(-6, -38, 8, 3.6), fill="#ffffff", opacity=0.9))
    s.add(path(star_path(9, -22, 5.5, 2.5), fill="#ffffff", opacity=0.9))
    s.add(path("M-14 -68C-14 -84 -6 -94 4 -94C12 -94 15 -86 15 -78L15 -68Z",
               fill=s.gloss("#ffb3c6"), stroke=outline(PINK), width=W))
    s.add(rect(-28, -70, 56, 12, rx=6, fill=s.gloss(PINK), stroke=outline(PINK), width=W))
    s.add(highlight("M-16 -52L-14 -16", width=5, opacity=0.65))


def bunny(s: Svg) -> None:
    """3: a pink plush bunny sitting, ears up."""
    fur, inner = "#f7a8c8", "#ffe1ec"
    s.add(shadow(0, -2, 30, 4))
    for sx, tilt in ((-1, -10), (1, 8)):
        s.add(group(ellipse(0, 0, 9.5, 25, fill=s.gloss(fur), stroke=outline(fur), width=W),
                    ellipse(0, 3, 4.5, 17, fill=inner),
                    transform=f"translate({sx * 11} -74) rotate({tilt})"))
    s.add(ellipse(0, -22, 28, 22, fill=s.gloss(fur), stroke=outline(fur), width=W))
    s.add(ellipse(0, -18, 15, 14, fill=inner))
    for sx in (-1, 1):
        s.add(ellipse(sx * 25, -28, 7, 11, fill=fur, stroke=outline(fur), width=4,
                      transform=f"rotate({sx * 20} {sx * 25} -28)"))
        s.add(ellipse(sx * 15, -6, 12, 7, fill=s.gloss(fur), stroke=outline(fur), width=4))
        s.add(ellipse(sx * 15, -6, 5, 3.5, fill=inner))
    s.add(ellipse(0, -54, 25, 21, fill=s.gloss(fur), stroke=outline(fur), width=W))
    s.add(eyes(0, -56, 18, r=3.8))
    s.add(blush(0, -48, 30))
    s.add(path("M-3 -50H3L0 -46Z", fill="#e0607f", stroke="#e0607f", width=2))
    s.add(path("M0 -46Q-3 -42 -6 -43M0 -46Q3 -42 6 -43", stroke="#8a4a60", width=1.8))
    s.add(highlight("M-17 -62Q-12 -70 -4 -72", width=4, opacity=0.7))


def teapot(s: Svg) -> None:
    """4: a tall pink toy teapot with white polka dots."""
    s.add(shadow(0, -2, 26, 4))
    s.add(tube("M20 -58C38 -60 38 -24 19 -26", PINK, 7))
    spout = "M-19 -28C-28 -32 -30 -48 -33 -60L-26 -63C-24 -52 -22 -46 -16 -44Z"
    s.add(path(spout, fill=s.gloss(PINK), stroke=outline(PINK), width=W))
    s.add(rect(-15, -12, 30, 10, rx=4, fill=shade(PINK, 0.1), stroke=outline(PINK), width=W))
    s.add(ellipse(0, -40, 24, 30, fill=s.gloss(PINK), stroke=outline(PINK), width=W))
    for dx, dy, r in ((-10, -52, 4), (8, -56, 3.5), (12, -36, 4.5), (-4, -26, 3.5), (-15, -34, 3),
                      (2, -42, 3), (9, -20, 3)):
        s.add(circle(dx, dy, r, fill="#ffffff", opacity=0.9))
    s.add(ellipse(0, -70, 16, 7, fill=s.gloss("#ffc2d3"), stroke=outline(PINK), width=4.5))
    s.add(circle(0, -82, 6.5, fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=4))
    s.add(highlight("M-16 -52Q-13 -62 -5 -65", width=5, opacity=0.7))


# --- The bookcase's middle board ---------------------------------------------------------------

def rings(s: Svg) -> None:
    """9: a stacking-rings tower on its wooden base, a ball on top."""
    wood = "#e8b982"
    s.add(shadow(0, -2, 34, 4))
    s.add(rect(-33, -14, 66, 12, rx=6, fill=s.gloss(wood), stroke=outline(wood), width=W))
    s.add(rect(-4, -86, 8, 74, rx=4, fill=wood, stroke=outline(wood), width=3))
    colours = (RED, ORANGE, YELLOW, GREEN, BLUE)
    for i, colour in enumerate(colours):
        w = 62 - i * 9
        y = -27 - i * 13
        s.add(rect(-w / 2, y, w, 14, rx=7, fill=s.gloss(colour), stroke=outline(colour),
                   width=4.5))
        s.add(highlight(f"M{fmt(-w / 2 + 7)} {fmt(y + 4)}H{fmt(-w / 2 + 16)}", width=3.5,
                        opacity=0.8))
    s.add(circle(0, -99, 11, fill=s.gloss(PURPLE), stroke=outline(PURPLE), width=4.5))
    s.add(highlight("M-5 -103Q-3 -106 1 -106", width=3.5, opacity=0.8))


def robot(s: Svg) -> None:
    """21: a little tin robot: antenna, round eyes, a heart on its chest."""
    tin, chest = "#a9c2e4", TEAL
    s.add(shadow(0, -2, 28, 4))
    for sx in (-1, 1):
        s.add(rect(sx * 11 - 7, -20, 14, 16, rx=3, fill=tin, stroke=outline(tin), width=4))
        s.add(rect(sx * 11 - 10, -8, 20, 7, rx=3.5, fill=s.gloss(RED), stroke=outline(RED),
                   width=4))
        s.add(tube(f"M{sx * 24} -46Q{sx * 34} -38 {sx * 32} -26", tin, 8))
        s.add(circle(sx * 32, -24, 5.5, fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=3.5))
    s.add(rect(-25, -58, 50, 42, rx=9, fill=s.gloss(chest), stroke=outline(chest), width=W))
    s.add(path(heart_path(0, -38, 17), fill=s.gloss(RED), stroke=outline(RED), width=3))
    s.add(line(0, -84, 0, -96, outline(tin), width=3))
    s.add(circle(0, -98, 5, fill=s.gloss(RED), stroke=outline(RED), width=3))
    s.add(rect(-22, -88, 44, 32, rx=9, fill=s.gloss(tin), stroke=outline(tin), width=W))
    for sx in (-1, 1):
        s.add(circle(sx * 10, -74, 7.5, fill="#ffffff", stroke=outline(tin), width=3))
        s.add(circle(sx * 10 + 1, -73, 3.8, fill="#33495f"))
        s.add(circle(sx * 10 - 0.5, -75, 1.4, fill="#ffffff"))
    s.add(rect(-8, -65, 16, 5, rx=2.5, fill="#ffffff", stroke=outline(tin), width=2))
    s.add(highlight("M-16 -83H-6", width=4, opacity=0.8))


def crayons(s: Svg) -> None:
    """23: a yellow pot of wax crayons."""
    s.add(shadow(0, -2, 29, 4))
    colours = (("#ff6b6b", -16, -10), (BLUE, -7, -4), (GREEN, 3, 2), ("#b79cf0", 12, 8),
               (ORANGE, 19, 12))
    for i, (colour, x, tilt) in enumerate(colours):
        top = -96 + (i % 2) * 8 + (4 if i == 4 else 0)
        shape = (f"M-5 {top + 10}L0 {top}L5 {top + 10}V-40H-5Z")
        s.add(group(path(shape, fill=s.gloss(colour), stroke=outline(colour), width=3.5),
                    rect(-5, top + 18, 10, 9, fill=shade(colour, -0.5), opacity=0.85),
                    transform=f"rotate({tilt} {x} -30) translate({x} 0)"))
    pot = "M-28 -52H28L24 -8Q23 -2 16 -2H-16Q-23 -2 -24 -8Z"
    s.add(path(pot, fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=W))
    s.add(rect(-30, -56, 60, 10, rx=5, fill=s.gloss("#ffe08f"), stroke=outline(YELLOW), width=4.5))
    s.add(path(star_path(0, -26, 11, 5), fill="#ffffff", opacity=0.9))
    s.add(highlight("M-19 -42L-17 -14", width=4.5, opacity=0.6))


def elephant(s: Svg) -> None:
    """24: a lilac-blue plush elephant sitting, its trunk raised high."""
    skin, inner = "#a7bff0", "#ffc8d8"
    s.add(shadow(0, -2, 30, 4))
    for sx in (-1, 1):
        s.add(ellipse(sx * 23, -58, 13, 18, fill=s.gloss(skin), stroke=outline(skin), width=W))
        s.add(ellipse(sx * 24, -58, 7, 11, fill=inner))
    s.add(ellipse(0, -24, 27, 22, fill=s.gloss(skin), stroke=outline(skin), width=W))
    for sx in (-1, 1):
        s.add(ellipse(sx * 14, -8, 11, 8, fill=s.gloss(skin), stroke=outline(skin), width=4))
        for k in (-4, 0, 4):
            s.add(circle(sx * 14 + k, -4, 1.8, fill="#ffffff"))
    s.add(circle(0, -60, 21, fill=s.gloss(skin), stroke=outline(skin), width=W))
    s.add(tube("M4 -50C16 -50 24 -60 25 -74C26 -84 22 -90 16 -92", skin, 10))
    s.add(ellipse(16, -92, 5.5, 4, fill=shade(skin, 0.1), stroke=outline(skin), width=3,
                  transform="rotate(-30 16 -92)"))
    s.add(eyes(-2, -64, 18, r=3.6))
    s.add(blush(-2, -56, 28, rx=5))
    s.add(path("M-8 -49Q-2 -45 3 -48", stroke="#3b2a3d", width=2))
    s.add(highlight("M-14 -72Q-8 -78 0 -79", width=4, opacity=0.7))


# --- The wall shelf on the left ---------------------------------------------------------------

def rocket(s: Svg) -> None:
    """5: a toy rocket standing on its fins, a round window."""
    s.add(shadow(0, -2, 30, 4))
    for sx in (-1, 1):
        fin = f"M{sx * 15} -54C{sx * 28} -44 {sx * 31} -22 {sx * 30} -4L{sx * 15} -16Z"
        s.add(path(fin, fill=s.gloss(RED), stroke=outline(RED), width=W))
    s.add(path("M-10 -18L-12 -6H12L10 -18Z", fill="#b9c3d6", stroke="#8390a8", width=4))
    body = ("M0 -136C14 -124 19 -100 19 -70L18 -24Q18 -17 11 -17H-11Q-18 -17 -18 -24L-19 -70"
            "C-19 -100 -14 -124 0 -136Z")
    s.add(path(body, fill=s.gloss("#f3f0fb", 0.6, 0.06), stroke="#a9a2c8", width=W))
    nose = "M0 -136C11 -127 16 -112 17 -101Q0 -94 -17 -101C-16 -112 -11 -127 0 -136Z"
    s.add(path(nose, fill=s.gloss(RED), stroke=outline(RED), width=4))
    s.add(path("M-18.5 -44Q0 -39 18.5 -44V-34Q0 -29 -18.5 -34Z", fill=RED))
    s.add(rect(-4, -40, 8, 34, rx=4, fill=s.gloss(RED), stroke=outline(RED), width=4))
    s.add(circle(0, -74, 12, fill="#dfe3f0", stroke="#a9a2c8", width=4))
    s.add(circle(0, -74, 7.5, fill=s.gloss(BLUE, 0.6), stroke=outline(BLUE), width=2.5))
    s.add(highlight("M-10 -110Q-14 -96 -13 -80", width=4.5, opacity=0.85))


def train(s: Svg) -> None:
    """10: a blue toy steam engine with a red cab roof, facing right."""
    s.add(shadow(0, -2, 52, 4))
    s.add(path("M-14 -54H44Q52 -54 52 -44V-26H-14Z", fill=s.gloss(BLUE), stroke=outline(BLUE),
               width=W))
    s.add(rect(-10, -52, 54, 5, rx=2, fill="#ffffff", opacity=0.35))
    s.add(path("M24 -54L21 -72H35L32 -54Z", fill=s.gloss("#6a6f8e"), stroke="#474b66", width=4))
    s.add(rect(19, -76, 18, 6, rx=3, fill=s.gloss(RED), stroke=outline(RED), width=3.5))
    s.add(rect(-52, -66, 40, 44, rx=6, fill=s.gloss(RED), stroke=outline(RED), width=W))
    s.add(rect(-44, -60, 24, 18, rx=5, fill="#e8f6ff", stroke=outline(RED), width=3.5))
    s.add(rect(-58, -76, 52, 12, rx=6, fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=4.5))
    s.add(rect(-56, -28, 110, 10, rx=5, fill="#59607f", stroke="#3d4259", width=3.5))
    s.add(path("M52 -26L60 -10H44Z", fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=3.5))
    for cx, r in ((-32, 15), (12, 11), (36, 11)):
        s.add(circle(cx, -16, r, fill=s.gloss(RED), stroke=outline(RED), width=4.5))
        s.add(circle(cx, -16, r * 0.42, fill=YELLOW, stroke=outline(YELLOW), width=2.5))
    s.add(circle(52, -40, 4.5, fill=YELLOW, stroke=outline(YELLOW), width=2.5))
    s.add(highlight("M-6 -48H30", width=4, opacity=0.7))


def piggy_bank(s: Svg) -> None:
    """30: a pink piggy bank, a gold coin going into its slot."""
    pig = "#ffa9c2"
    s.add(shadow(0, -2, 42, 4))
    for x in (-30, -13, 13, 30):
        s.add(rect(x - 7, -20, 14, 18, rx=5, fill=shade(pig, 0.08), stroke=outline(pig), width=4))
    s.add(path("M-44 -48C-54 -50 -56 -40 -50 -38C-46 -36 -46 -44 -52 -44", stroke=outline(pig),
               width=3.5))
    for x, tilt in ((-18, -14), (14, 12)):
        s.add(path(f"M{x - 10} -70L{x} -88L{x + 10} -70Z", fill=s.gloss(pig), stroke=outline(pig),
                   width=4.5, transform=f"rotate({tilt} {x} -74)"))
    s.add(ellipse(0, -44, 46, 33, fill=s.gloss(pig), stroke=outline(pig), width=W))
    s.add(rect(-22, -84, 20, 14, rx=3, fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=3.5,
               transform="rotate(-8 -12 -77)"))
    s.add(path("M-24 -73Q-12 -77 0 -74", stroke=shade(pig, 0.45), width=4))
    s.add(ellipse(43, -42, 10, 12, fill=s.gloss("#ff8fae"), stroke=outline(pig), width=4))
    s.add(ellipse(41, -46, 2.2, 3, fill=shade(pig, 0.45)))
    s.add(ellipse(45, -38, 2.2, 3, fill=shade(pig, 0.45)))
    s.add(circle(22, -56, 4, fill="#3b2a3d"))
    s.add(circle(21, -57.5, 1.5, fill="#ffffff"))
    s.add(ellipse(26, -40, 7, 4, fill="#ff6f96", opacity=0.45))
    s.add(highlight("M-30 -62Q-18 -72 -2 -72", width=5, opacity=0.6))


# --- High up: the bookcase's top, the ledge, the ceiling ---------------------------------------

def sailboat(s: Svg) -> None:
    """11: a model sailboat on its little stand."""
    wood = "#dcae7c"
    s.add(shadow(0, -2, 40, 4))
    for x in (-24, 24):
        s.add(path(f"M{x - 9} -2L{x - 5} -14H{x + 5}L{x + 9} -2Z", fill=wood, stroke=outline(wood),
                   width=3.5))
    s.add(rect(-4, -128, 8, 92, rx=4, fill=s.gloss(BROWN), stroke=outline(BROWN), width=3.5))
    s.add(path("M6 -124L6 -46H50Z", fill=s.gloss("#ffffff", 0.1, 0.05), stroke="#c9bfe0",
               width=W))
    s.add(path("M6 -96L6 -80L33 -68L33 -84Z", fill=RED, opacity=0.75))
    s.add(path("M-6 -112L-6 -46H-42Z", fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=W))
    s.add(path("M4 -128L20 -134L4 -140Z", fill=s.gloss(RED), stroke=outline(RED), width=3))
    hull = "M-54 -42H54L42 -18Q39 -10 30 -10H-30Q-39 -10 -42 -18Z"
    s.add(path(hull, fill=s.gloss(BLUE), stroke=outline(BLUE), width=W))
    s.add(path("M-51 -36H51L48 -30H-48Z", fill="#ffffff", opacity=0.9))
    for x in (-24, 0, 24):
        s.add(circle(x, -22, 3.5, fill="#ffffff", stroke=outline(BLUE), width=2))
    s.add(highlight("M-40 -26Q-30 -16 -14 -15", width=4, opacity=0.6))


def alarm_clock(s: Svg) -> None:
    """41: a red alarm clock with two bells, ten past ten."""
    s.add(shadow(0, -2, 32, 4))
    for sx in (-1, 1):
        s.add(line(sx * 18, -20, sx * 26, -4, outline(RED), width=6))
        s.add(circle(sx * 26, -4, 3.5, fill=outline(RED)))
        bell = f"M{sx * 10} -84C{sx * 12} -100 {sx * 36} -102 {sx * 40} -84Z"
        s.add(path(bell, fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=4.5,
                   transform=f"rotate({sx * 14} {sx * 25} -88)"))
    s.add(path("M-14 -92Q0 -104 14 -92", stroke=outline(RED), width=5))
    s.add(circle(0, -48, 37, fill=s.gloss(RED), stroke=outline(RED), width=W))
    s.add(circle(0, -48, 27, fill="#fffdf6", stroke=shade(RED, 0.15), width=3))
    for k in range(12):
        a = math.radians(k * 30)
        r0 = 20 if k % 3 else 18
        s.add(line(r0 * math.sin(a), -48 - r0 * math.cos(a), 23 * math.sin(a),
                   -48 - 23 * math.cos(a), "#6a5a70", width=2.5 if k % 3 == 0 else 1.6))
    s.add(line(0, -48, -11, -56, "#3b2a3d", width=3.5))
    s.add(line(0, -48, 13, -61, "#3b2a3d", width=2.5))
    s.add(circle(0, -48, 3, fill=RED))
    s.add(highlight("M-26 -66Q-18 -78 -6 -81", width=5, opacity=0.75))


def cap(s: Svg) -> None:
    """42: a blue baseball cap with a yellow star, its peak to the left."""
    s.add(shadow(-14, -2, 48, 4))
    peak = "M-20 -10C-36 -14 -56 -12 -62 -4Q-63 0 -56 0H-16Z"
    s.add(path(peak, fill=s.gloss(shade(BLUE, 0.12)), stroke=outline(BLUE), width=W))
    crown = "M-26 -6C-26 -46 4 -56 24 -48C40 -42 44 -22 40 -6Q36 -2 30 -2H-20Q-26 -2 -26 -6Z"
    s.add(path(crown, fill=s.gloss(BLUE), stroke=outline(BLUE), width=W))
    s.add(path("M4 -52C6 -34 6 -16 4 -3", stroke=shade(BLUE, 0.2), width=2.5))
    s.add(path("M22 -48C30 -34 32 -18 30 -3", stroke=shade(BLUE, 0.2), width=2.5))
    s.add(ellipse(12, -54, 6, 3.5, fill=s.gloss(RED), stroke=outline(RED), width=3))
    s.add(path(star_path(-8, -26, 11, 5), fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=2.5))
    s.add(highlight("M-16 -30Q-12 -42 -2 -46", width=4.5, opacity=0.7))


def flower_pot(s: Svg) -> None:
    """43: a pink daisy with two leaves in a clay pot."""
    clay = "#e98b5f"
    s.add(shadow(0, -2, 28, 4))
    s.add(tube("M0 -44C-2 -60 2 -74 0 -90", "#6cc27a", 5))
    for sx in (-1, 1):
        leaf = (f"M0 -58C{sx * 10} -72 {sx * 28} -74 {sx * 32} -66"
                f"C{sx * 24} -56 {sx * 10} -54 0 -58Z")
        s.add(path(leaf, fill=s.gloss(GREEN), stroke=outline(GREEN), width=4))
    petal = "#ff8fb3"
    for k in range(8):
        a = k * 45
        s.add(ellipse(0, -14, 8.5, 13, fill=s.gloss("#ffc0d5", 0.4, 0.05),
                      stroke=outline(petal), width=3.5,
                      transform=f"translate(0 -94) rotate({a})"))
    s.add(circle(0, -94, 10, fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=3.5))
    for dx, dy in ((-3, -97), (3, -92), (2, -98), (-3, -91)):
        s.add(circle(dx, dy, 1.3, fill=outline(YELLOW)))
    pot = "M-24 -40H24L19 -7Q18 -2 13 -2H-13Q-18 -2 -19 -7Z"
    s.add(path(pot, fill=s.gloss(clay), stroke=outline(clay), width=W))
    s.add(rect(-30, -48, 60, 13, rx=5, fill=s.gloss("#f4a27a"), stroke=outline(clay), width=4.5))
    s.add(path(heart_path(0, -22, 13), fill="#ffe6d8", opacity=0.8))
    s.add(highlight("M-16 -30L-13 -12", width=4.5, opacity=0.55))


def balloon(s: Svg) -> None:
    """6: a red balloon caught against the ceiling, its string hanging down (hangs from y 0)."""
    s.add(path("M0 104C-10 116 10 124 0 136C-8 146 6 154 2 168", stroke="#b9a7c8", width=2.5))
    s.add(path("M-6 102L6 102L3 94H-3Z", fill=shade(RED, 0.1), stroke=outline(RED), width=3))
    body = "M0 2C26 2 40 22 40 44C40 70 20 92 0 96C-20 92 -40 70 -40 44C-40 22 -26 2 0 2Z"
    s.add(path(body, fill=s.gloss(RED, 0.5, 0.15), stroke=outline(RED), width=W))
    s.add(highlight("M-24 30Q-20 16 -8 12", width=6, opacity=0.85))
    s.add(ellipse(-22, 46, 3, 5, fill="#ffffff", opacity=0.6))


def backpack(s: Svg) -> None:
    """8: an orange backpack hanging by its loop (hangs from y 0)."""
    teal = "#5fd0c0"  # the straps, so that they stand apart from the bag
    s.add(tube("M-8 18Q-8 2 0 2Q8 2 8 18", shade(ORANGE, 0.15), 5))
    # the shoulder straps, looping out at both sides from behind: what says "backpack"
    for sx in (-1, 1):
        strap = f"M{sx * 16} 20C{sx * 42} 26 {sx * 42} 74 {sx * 28} 112"
        s.add(path(strap, stroke=outline(teal), width=13))
        s.add(path(strap, stroke=teal, width=7))
        s.add(rect(sx * 36 - 5, 60, 10, 12, rx=3, fill=YELLOW, stroke=outline(YELLOW), width=2.5))
    body = "M-32 40C-32 22 -18 14 0 14C18 14 32 22 32 40V110Q32 120 22 120H-22Q-32 120 -32 110Z"
    s.add(path(body, fill=s.gloss(ORANGE), stroke=outline(ORANGE), width=W))
    s.add(path("M-30 44C-20 54 20 54 30 44", stroke=outline(ORANGE), width=3.5))
    pocket = "M-22 70Q-22 64 -16 64H16Q22 64 22 70V104Q22 110 16 110H-16Q-22 110 -22 104Z"
    s.add(path(pocket, fill=s.gloss("#ffc278"), stroke=outline(ORANGE), width=4))
    s.add(line(-14, 72, 14, 72, shade(ORANGE, 0.35), width=2.5))
    s.add(rect(10, 70, 6, 9, rx=2, fill=YELLOW, stroke=outline(YELLOW), width=2))
    s.add(path(star_path(0, 90, 11, 5), fill=s.gloss(YELLOW), stroke=outline(YELLOW), width=2.5))
    s.add(highlight("M-22 34Q-14 24 -2 22", width=5, opacity=0.7))


def mittens(s: Svg) -> None:
    """20: a pair of red mittens on a string over a peg (hangs from y 0)."""
    s.add(path("M-2 2L-18 32M2 2L20 26", stroke="#e7d5b7", width=3))
    for x, top, tilt in ((-20, 28, 8), (20, 22, -8)):
        mitten = ("M-15 0H15V28C15 52 14 66 2 70C-10 72 -16 62 -16 44"
                  "C-24 42 -28 32 -24 24C-22 20 -17 20 -15 24Z")
        s.add(group(rect(-17, -6, 34, 14, rx=5, fill=s.gloss("#ffffff", 0.1, 0.08),
                         stroke="#d7c6d8", width=4),
                    path(mitten, fill=s.gloss(RED), stroke=outline(RED), width=W,
                         transform="translate(0 8)"),
                    path(heart_path(2, 40, 12), fill="#ffffff", opacity=0.9),
                    *[line(k, -3, k, 5, "#d7c6d8", width=1.6) for k in (-9, -3, 3, 9)],
                    highlight("M-8 22Q-9 36 -6 46", width=4, opacity=0.6),
                    transform=f"translate({x} {top}) rotate({tilt})"))


def toy_car(s: Svg) -> None:
    """14: a red toy car, facing right."""
    s.add(shadow(0, -2, 44, 4))
    body = ("M-44 -22Q-45 -38 -30 -40H-22L-10 -58Q-8 -62 -2 -62H16Q22 -62 25 -58L36 -40"
            "Q46 -38 46 -28V-20Q46 -14 40 -14H-38Q-44 -14 -44 -22Z")
    s.add(path(body, fill=s.gloss(RED), stroke=outline(RED), width=W))
    s.add(path("M-17 -40L-8 -54Q-7 -56 -4 -56H5V-40Z", fill="#e4f4ff", stroke=outline(RED),
               width=3))
    s.add(path("M10 -40V-56H16Q19 -56 21 -53L29 -40Z", fill="#e4f4ff", stroke=outline(RED),
               width=3))
    s.add(rect(40, -34, 6, 7, rx=3, fill=YELLOW, stroke=outline(YELLOW), width=2))
    s.add(rect(-46, -26, 8, 5, rx=2.5, fill="#ffffff", stroke=outline(RED), width=2))
    for cx in (-24, 26):
        s.add(circle(cx, -14, 12, fill=s.gloss("#5b5f78"), stroke="#3b3e52", width=4))
        s.add(circle(cx, -14, 5, fill="#dfe3ee"))
    s.add(highlight("M-34 -34H-20", width=4.5, opacity=0.7))


UP = {1: book, 2: sippy_cup, 3: bunny, 4: teapot, 5: rocket, 6: balloon, 8: backpack, 9: rings,
      10: train, 11: sailboat, 14: toy_car, 20: mittens, 21: robot, 23: crayons, 24: elephant,
      30: piggy_bank, 41: alarm_clock, 42: cap, 43: flower_pot}
