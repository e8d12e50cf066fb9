"""The home room's furniture and toys, each drawn where the scene shows it (screen pixels, y down).

    Ms_Back_item_1   the crib by the left wall
    Ms_Back_item_7   two balloons tied to the crib's post
    Ms_Back_item_5   a bunny peeking over the crib's rail
    Ms_Back_item_4   a teddy bear sitting on the floor in front of the crib
    MS_chair1        a little rocking chair with a heart cushion, between the babies
    MS_chair2        the plump armchair the first baby sits in
    FullBox_1..7     the toy chest in the right corner, in layers: 1 its open lid and inside,
                     2 a rubber duck, 3 a ball, 4 a rattle, 5 a pinwheel, 6 its front,
                     7 a caterpillar hanging over the front
    Ms_Back_item_6   a drum in front of the toy chest
    Ms_Back_item_3   a stacking-rings toy at the front right
    Ms_Back_item_2   three building blocks on the floor

They are furnishings: paler than the babies and the buttons, with lighter outlines (4 px).
"""

from __future__ import annotations

import math

from draw import (Drawing, PLUM, circle, contact, darker, ellipse, group, heart, lighter, line,
                  mix, pale, rounded_rect, shine, star)

OUTLINE = 4


def soft(d: Drawing, path: str, colour: str, width: float = OUTLINE, light: float = 0.4,
         shade: float = 0.1, direction: str = "down", outline: str | None = None) -> str:
    """A furnishing's shape: gradient fill, a light outline."""
    return d.plump(path, colour, width, outline or darker(colour, 0.26), light, shade, direction)


# --- The crib and what is on it -----------------------------------------------------------------

CRIB = "#fdf1e3"
CRIB_LINE = "#d6b592"


def crib(d: Drawing) -> str:
    wood = d.linear([(0, "#fffaf3"), (1, CRIB)], x1=0, y1=0, x2=1, y2=0)
    inside = d.linear([(0, "#efdcc7"), (1, "#f6e8d8")])
    sheet = d.linear([(0, "#eaf5fd"), (1, "#d6eaf8")])
    out = [contact(34, 1000, 140, 11)]
    # far side of the crib, seen between the bars, with the mattress and a pillow
    out.append(f'<path d="{rounded_rect(-76, 696, 214, 184, 10)}" fill="{inside}" '
               f'stroke="{CRIB_LINE}" stroke-width="3"/>')
    out.append(f'<rect x="-76" y="806" width="214" height="70" fill="{sheet}"/>')
    out.append(line("M-76 806H138", "#c9def0", 3))
    out.append(soft(d, "M52 790C50 774 70 768 92 770C112 772 124 778 122 794C120 808 104 812 86 "
                       "812C64 812 54 806 52 790Z", "#ffffff", 3, outline="#d6dcea"))
    # bars
    for k in range(10):
        x = -62 + 19.6 * k
        out.append(f'<path d="{rounded_rect(x, 730, 10, 146, 5)}" fill="{wood}" '
                   f'stroke="{CRIB_LINE}" stroke-width="3"/>')
    # rails
    out.append(soft(d, rounded_rect(-80, 712, 222, 22, 10), CRIB, OUTLINE, outline=CRIB_LINE))
    out.append(shine("M-60 719H120", 4, 0.9))
    out.append(soft(d, rounded_rect(-80, 870, 222, 22, 10), CRIB, OUTLINE, outline=CRIB_LINE))
    # drawer under the bed, with a heart knob
    out.append(soft(d, rounded_rect(-78, 896, 218, 66, 12), "#fbe9d6", OUTLINE, outline=CRIB_LINE))
    out.append(f'<path d="{rounded_rect(-66, 906, 194, 46, 8)}" fill="none" stroke="#f0d8bd" '
               f'stroke-width="3"/>')
    out.append(soft(d, heart(40, 930, 30), "#ffc7cf", 3, outline="#e8a3ae"))
    # posts with round knobs and feet
    for x in (-94, 124):
        out.append(soft(d, rounded_rect(x, 690, 30, 300, 10), CRIB, OUTLINE, outline=CRIB_LINE))
        out.append(shine(f"M{x + 9} 704V970", 4, 0.9))
        out.append(soft(d, circle(x + 15, 676, 18), CRIB, OUTLINE, outline=CRIB_LINE,
                        direction="radial"))
        out.append(shine(f"M{x + 6} 670a10 10 0 0 1 9 -8", 4, 0.9))
        out.append(soft(d, rounded_rect(x + 3, 986, 24, 12, 5), "#f3dcc2", 3, outline=CRIB_LINE))
    return "".join(out)


def balloons(d: Drawing) -> str:
    knot = (139, 662)
    out = []
    # strings first, so the balloons sit on them
    out.append(line(f"M{knot[0]} {knot[1]}C120 640 80 630 80 598", "#c9b7b0", 2.5))
    out.append(line(f"M{knot[0]} {knot[1]}C138 640 130 626 124 606", "#c9b7b0", 2.5))
    # a round yellow balloon
    y_fill = d.radial([(0, "#fff6c9"), (0.55, "#ffe08a"), (1, "#f7c85c")], cx=0.36, cy=0.3, r=0.8)
    out.append(f'<path d="M80 594C52 594 42 568 42 550C42 526 60 510 80 510C100 510 118 526 118 '
               f'550C118 568 108 594 80 594Z" fill="{y_fill}" stroke="#dcaa52" stroke-width="4"/>')
    out.append(f'<path d="M74 600L80 592L86 600Z" fill="#f7c85c" stroke="#dcaa52" '
               f'stroke-width="3" stroke-linejoin="round"/>')
    out.append(shine("M58 540a24 26 0 0 1 14 -18", 5, 0.85))
    # a pink heart balloon
    p_fill = d.radial([(0, "#ffe3e8"), (0.55, "#ffb3bf"), (1, "#f593a4")], cx=0.36, cy=0.3, r=0.8)
    out.append(f'<path d="{heart(124, 566, 74)}" fill="{p_fill}" stroke="#de8596" '
               f'stroke-width="4" stroke-linejoin="round"/>')
    out.append(f'<path d="M118 612L124 603L130 612Z" fill="#f593a4" stroke="#de8596" '
               f'stroke-width="3" stroke-linejoin="round"/>')
    out.append(shine("M104 546a14 14 0 0 1 14 -4", 5, 0.85))
    return "".join(out)


def bunny(d: Drawing) -> str:
    fur = "#fff6f5"
    edge = "#e6bcc3"
    pink = "#ffc6d0"
    out = []
    # ears, tilted apart
    for angle, x in ((-14, 26), (16, 62)):
        ear = (f'<path d="M{x} 676C{x - 14} 640 {x - 14} 600 {x} 596C{x + 14} 600 {x + 14} 640 '
               f'{x} 676Z" fill="{fur}" stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>'
               f'<path d="M{x} 664C{x - 6} 640 {x - 6} 614 {x} 610C{x + 6} 614 {x + 6} 640 {x} '
               f'664Z" fill="{pink}"/>')
        out.append(group(ear, f"rotate({angle} {x} 676)"))
    head = d.radial([(0, "#ffffff"), (0.7, fur), (1, "#f8e4e6")], cx=0.4, cy=0.35, r=0.75)
    out.append(f'<path d="{ellipse(44, 694, 36, 30)}" fill="{head}" stroke="{edge}" '
               f'stroke-width="4"/>')
    # face: eyes, nose, cheeks
    out.append(f'<ellipse cx="32" cy="690" rx="4.5" ry="5.5" fill="#5b3a48"/>'
               f'<ellipse cx="56" cy="690" rx="4.5" ry="5.5" fill="#5b3a48"/>'
               f'<circle cx="31" cy="688" r="1.6" fill="#fff"/><circle cx="55" cy="688" r="1.6" '
               f'fill="#fff"/>'
               f'<path d="M40 700Q44 704 48 700Q44 697 40 700Z" fill="#f08ea0" stroke="#d9788b" '
               f'stroke-width="2" stroke-linejoin="round"/>'
               f'<ellipse cx="24" cy="703" rx="7" ry="4.5" fill="#ffb3c0" opacity=".7"/>'
               f'<ellipse cx="64" cy="703" rx="7" ry="4.5" fill="#ffb3c0" opacity=".7"/>')
    out.append(line("M44 704q-5 6-10 3M44 704q5 6 10 3", "#d9788b", 2.2))
    # paws over the rail
    for x in (22, 66):
        out.append(f'<path d="{ellipse(x, 718, 13, 10)}" fill="{fur}" stroke="{edge}" '
                   f'stroke-width="4"/>')
        out.append(line(f"M{x - 4} 722v4M{x + 4} 722v4", edge, 2))
    out.append(shine("M22 684a24 22 0 0 1 14 -14", 4, 0.9))
    return "".join(out)


def teddy(d: Drawing) -> str:
    fur = "#ebb77f"
    edge = "#c98c59"
    light = "#f8dcb8"
    cx = 46
    out = [contact(cx, 1076, 82, 10, 0.18)]
    fill = d.body_fill(fur, 0.3, 0.1, "radial")
    # body and arms
    out.append(f'<path d="{ellipse(cx, 1010, 52, 56)}" fill="{fill}" stroke="{edge}" '
               f'stroke-width="4"/>')
    out.append(f'<path d="{ellipse(cx, 1022, 30, 32)}" fill="{light}"/>')
    for sx in (-1, 1):
        arm = (f'<path d="{ellipse(cx + sx * 50, 1004, 17, 30)}" fill="{fill}" stroke="{edge}" '
               f'stroke-width="4"/>')
        out.append(group(arm, f"rotate({-sx * 24} {cx + sx * 50} 1004)"))
    # legs with paw pads, pointing forward
    for sx in (-1, 1):
        fx = cx + sx * 36
        out.append(f'<path d="{ellipse(fx, 1056, 26, 21)}" fill="{fill}" stroke="{edge}" '
                   f'stroke-width="4"/>')
        out.append(f'<path d="{ellipse(fx, 1058, 14, 12)}" fill="{light}"/>')
    # head and ears
    for sx in (-1, 1):
        ex = cx + sx * 36
        out.append(f'<path d="{circle(ex, 900, 18)}" fill="{fill}" stroke="{edge}" '
                   f'stroke-width="4"/><circle cx="{ex}" cy="901" r="9" fill="{light}"/>')
    out.append(f'<path d="{ellipse(cx, 934, 48, 44)}" fill="{fill}" stroke="{edge}" '
               f'stroke-width="4"/>')
    out.append(f'<path d="{ellipse(cx, 952, 22, 16)}" fill="{light}" stroke="{edge}" '
               f'stroke-width="2.5"/>')
    out.append(f'<ellipse cx="{cx}" cy="945" rx="8" ry="6" fill="#6b4434"/>'
               f'<ellipse cx="{cx - 2}" cy="943" rx="3" ry="1.8" fill="#fff" opacity=".6"/>')
    out.append(line(f"M{cx} 951v5M{cx} 956q-6 6-11 2M{cx} 956q6 6 11 2", "#6b4434", 2.6))
    out.append(f'<circle cx="{cx - 18}" cy="928" r="5.5" fill="#4a3030"/>'
               f'<circle cx="{cx + 18}" cy="928" r="5.5" fill="#4a3030"/>'
               f'<circle cx="{cx - 19.5}" cy="926" r="1.8" fill="#fff"/>'
               f'<circle cx="{cx + 16.5}" cy="926" r="1.8" fill="#fff"/>')
    out.append(f'<ellipse cx="{cx - 30}" cy="948" rx="8" ry="5" fill="#ff9f8f" opacity=".45"/>'
               f'<ellipse cx="{cx + 30}" cy="948" rx="8" ry="5" fill="#ff9f8f" opacity=".45"/>')
    # a bow at the neck
    bow = "#9fd3f0"
    bow_edge = darker(bow, 0.3)
    out.append(f'<path d="M{cx} 976L{cx - 24} 964Q{cx - 30} 978 {cx - 24} 992Z" fill="{bow}" '
               f'stroke="{bow_edge}" stroke-width="3.5" stroke-linejoin="round"/>'
               f'<path d="M{cx} 976L{cx + 24} 964Q{cx + 30} 978 {cx + 24} 992Z" fill="{bow}" '
               f'stroke="{bow_edge}" stroke-width="3.5" stroke-linejoin="round"/>'
               f'<circle cx="{cx}" cy="977" r="7" fill="{bow}" stroke="{bow_edge}" '
               f'stroke-width="3.5"/>')
    out.append(shine(f"M{cx - 34} 920a40 40 0 0 1 18 -22", 5, 0.6))
    return "".join(out)


# --- The chairs -----------------------------------------------------------------------------------

def rocking_chair(d: Drawing) -> str:
    paint = "#ffe3a3"
    edge = darker(paint, 0.3)
    cx = 349
    out = [contact(cx, 968, 96, 9)]
    # rockers
    out.append(line(f"M{cx - 96} 944Q{cx} 982 {cx + 96} 944", edge, 16))
    out.append(line(f"M{cx - 96} 944Q{cx} 982 {cx + 96} 944", paint, 8))
    # back legs, posts and spindles
    for sx in (-1, 1):
        out.append(soft(d, rounded_rect(cx + sx * 58 - 8, 742, 16, 212, 7), paint, outline=edge))
    for k in (-1, 0, 1):
        out.append(soft(d, rounded_rect(cx + k * 26 - 5, 768, 10, 88, 5), paint, 3.5,
                        outline=edge))
    # top rail: an arched board with a painted star
    out.append(soft(d, f"M{cx - 70} 772C{cx - 72} 744 {cx - 40} 724 {cx} 724C{cx + 40} 724 "
                       f"{cx + 72} 744 {cx + 70} 772Z", paint, outline=edge))
    out.append(f'<path d="{star(cx, 750, 13, 0.5)}" fill="#ffffff" stroke="#e9c77a" '
               f'stroke-width="3" stroke-linejoin="round"/>')
    out.append(shine(f"M{cx - 52} 756C{cx - 44} 740 {cx - 28} 734 {cx - 14} 732", 4, 0.8))
    # seat, front legs
    out.append(soft(d, f"M{cx - 74} 870L{cx - 64} 852H{cx + 64}L{cx + 74} 870Z",
                    lighter(paint, 0.3), outline=edge))
    out.append(soft(d, rounded_rect(cx - 76, 866, 152, 18, 7), paint, outline=edge))
    for sx in (-1, 1):
        out.append(soft(d, rounded_rect(cx + sx * 62 - 8, 880, 16, 66, 7), paint, outline=edge))
    # a heart cushion
    cushion = "#ffc6d1"
    out.append(soft(d, f"M{cx - 50} 860C{cx - 56} 842 {cx - 40} 830 {cx} 832C{cx + 40} 830 "
                       f"{cx + 56} 842 {cx + 50} 860C{cx + 30} 866 {cx - 30} 866 {cx - 50} 860Z",
                    cushion, outline=darker(cushion, 0.3)))
    out.append(soft(d, heart(cx, 846, 22), "#ff9fb1", 2.5, outline="#e98497"))
    return "".join(out)


ARMCHAIR = "#ffc4b8"


def armchair(d: Drawing) -> str:
    """Centred under the first baby, who sits on its cushion at y 958."""
    cx = 569
    colour = ARMCHAIR
    edge = darker(colour, 0.28)
    deep = mix(colour, PLUM, 0.1)
    out = [contact(cx, 1052, 142, 12, 0.2)]
    # wooden feet
    for sx in (-1, 1):
        out.append(soft(d, rounded_rect(cx + sx * 100 - 10, 1022, 20, 28, 8), "#f0cfa8",
                        outline="#d1a97c"))
    # the back, tufted
    back = f"M{cx - 108} 842C{cx - 110} 806 {cx - 80} 790 {cx} 790C{cx + 80} 790 {cx + 110} 806 " \
           f"{cx + 108} 842V950H{cx - 108}Z"
    out.append(soft(d, back, colour, outline=edge))
    for x, y in ((cx - 60, 826), (cx + 60, 826), (cx - 80, 878), (cx + 80, 878)):
        out.append(f'<circle cx="{x}" cy="{y}" r="5" fill="{deep}"/>'
                   + line(f"M{x - 9} {y - 9}l6 6M{x + 9} {y - 9}l-6 6", deep, 2.5, 0.7))
    out.append(shine(f"M{cx - 92} 830C{cx - 84} 810 {cx - 60} 802 {cx - 30} 800", 5, 0.7))
    # the skirt and the seat's front
    out.append(soft(d, rounded_rect(cx - 116, 962, 232, 64, 18), colour, outline=edge))
    out.append(line(f"M{cx - 104} 1004H{cx + 104}", deep, 3, 0.6))
    scallop = "".join(f"M{cx - 104 + 26 * i} 1004q13 14 26 0" for i in range(8))
    out.append(line(scallop, edge, 3))
    # the seat cushion under the baby, with a soft dent where it sits
    out.append(soft(d, rounded_rect(cx - 86, 934, 172, 44, 20), lighter(colour, 0.2),
                    outline=edge))
    dent = d.radial([(0, PLUM, 0.18), (1, PLUM, 0)], cx=0.5, cy=0.5, r=0.5)
    out.append(f'<ellipse cx="{cx}" cy="950" rx="86" ry="18" fill="{dent}"/>')
    # rolled arms
    for sx in (-1, 1):
        x = cx + sx * 104
        arm = (f"M{x - 30} 900C{x - 32} 872 {x - 18} 858 {x} 858C{x + 18} 858 {x + 32} 872 "
               f"{x + 30} 900V1000C{x + 30} 1012 {x + 20} 1018 {x} 1018C{x - 20} 1018 {x - 30} "
               f"1012 {x - 30} 1000Z")
        out.append(soft(d, arm, colour, outline=edge))
        out.append(f'<path d="{circle(x, 890, 18)}" fill="{lighter(colour, 0.25)}" '
                   f'stroke="{edge}" stroke-width="3"/>')
        out.append(f'<path d="{circle(x, 890, 8)}" fill="none" stroke="{edge}" '
                   f'stroke-width="2.5"/>')
        out.append(shine(f"M{x - 20} 908V990", 4, 0.6))
    return "".join(out)


# --- The toy chest in the right corner, in seven layers -------------------------------------------

CHEST = "#bfe0f6"
CHEST_LINE = darker(CHEST, 0.28)


def chest_back(d: Drawing) -> str:
    """The open lid, leaning on the wall, and the dark inside."""
    lid = d.linear([(0, lighter(CHEST, 0.3)), (1, CHEST)])
    return (f'<path d="M680 798L692 716H800V798Z" fill="{lid}" stroke="{CHEST_LINE}" '
            f'stroke-width="4" stroke-linejoin="round"/>'
            + shine("M694 786L702 728H800", 4, 0.6)
            + f'<path d="{star(748, 756, 15, 0.5)}" fill="#fff4c2" stroke="#e6cf85" '
              f'stroke-width="3" stroke-linejoin="round"/>'
            + f'<path d="M676 810L682 794H800V810Z" fill="#8fb8d6" stroke="{CHEST_LINE}" '
              f'stroke-width="3" stroke-linejoin="round"/>')


def chest_duck(d: Drawing) -> str:
    """A rubber duck peeking over the rim."""
    yellow = d.radial([(0.3, "#fff0a0"), (1, "#ffd45c")], cx=0.38, cy=0.3, r=0.8)
    edge = "#dcaa3c"
    x, y = 742, 764
    return (f'<path d="M{x - 26} 812C{x - 28} 792 {x - 8} 786 {x + 8} 790C{x + 20} 793 {x + 28} 788 '
            f'{x + 34} 778C{x + 42} 798 {x + 36} 812 {x + 22} 816Z" fill="{yellow}" stroke="{edge}" '
            f'stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="{circle(x - 4, y, 21)}" fill="{yellow}" stroke="{edge}" stroke-width="4"/>'
            f'<path d="M{x - 22} {y + 2}C{x - 30} {y + 3} {x - 36} {y + 1} {x - 40} {y - 1}'
            f'C{x - 40} {y + 10} {x - 30} {y + 14} {x - 20} {y + 9}Z" fill="#ff9a5c" '
            f'stroke="#d9743c" stroke-width="3" stroke-linejoin="round"/>'
            f'<ellipse cx="{x - 10}" cy="{y - 6}" rx="3.5" ry="4.5" fill="#3b2630"/>'
            f'<circle cx="{x - 11}" cy="{y - 8}" r="1.5" fill="#fff"/>'
            f'<ellipse cx="{x + 4}" cy="{y + 7}" rx="6" ry="4" fill="#ffa07a" opacity=".5"/>'
            + shine(f"M{x - 14} {y - 14}q10 -4 18 4", 4, 0.7))


def chest_ball(d: Drawing) -> str:
    """A striped ball, half hidden by the rim."""
    cx, cy, r = 702, 800, 23
    clip = d.clip(f'<circle cx="{cx}" cy="{cy}" r="{r}"/>')
    shade = d.radial([(0.45, "#ffffff", 0), (1, PLUM, 0.22)], cx=0.36, cy=0.3, r=0.75)
    stripes = "".join(
        f'<path d="M{cx + dx} {cy - r}Q{cx + dx + 10} {cy} {cx + dx} {cy + r}" fill="none" '
        f'stroke="{c}" stroke-width="10"/>'
        for dx, c in ((-12, "#ffb0bb"), (0, "#ffe39a"), (12, "#a9e3d6")))
    return (f'<g clip-path="{clip}"><circle cx="{cx}" cy="{cy}" r="{r}" fill="#fffaf3"/>'
            f'{stripes}<circle cx="{cx}" cy="{cy}" r="{r}" fill="{shade}"/></g>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#c98d98" stroke-width="4"/>'
            + shine(f"M{cx - 15} {cy - 6}a16 16 0 0 1 9 -12", 4, 0.8))


def chest_rattle(d: Drawing) -> str:
    """A rattle leaning out of the chest, its bell up."""
    head = d.radial([(0, "#f4ecff"), (0.6, "#d7c4f6"), (1, "#bba4e8")], cx=0.36, cy=0.3, r=0.8)
    return (group(soft(d, rounded_rect(-6, 0, 12, 56, 6), "#ffd6a0", outline="#dba66a")
                  + soft(d, ellipse(0, 54, 11, 8), "#ffd6a0", outline="#dba66a"),
                  "translate(696 748) rotate(-24)")
            + f'<path d="{circle(692, 736, 20)}" fill="{head}" stroke="#9d86c8" stroke-width="4"/>'
            + f'<path d="M673 738Q692 748 711 736" fill="none" stroke="#9d86c8" stroke-width="3"/>'
            + f'<path d="{star(692, 728, 6, 0.5)}" fill="#fff4c2" stroke="#e6cf85" '
              f'stroke-width="2" stroke-linejoin="round"/>'
            + shine("M679 728a14 14 0 0 1 8 -8", 4, 0.8))


def chest_pinwheel(d: Drawing) -> str:
    """A pinwheel on a stick, standing in the chest's corner by the wall."""
    cx, cy = 756, 706
    petals = []
    for i, colour in enumerate(("#ffb0bb", "#ffe39a", "#a9e3d6", "#aed6f5")):
        blade = (f'<path d="M0 0C-4 -12 -2 -24 8 -26C16 -22 14 -10 0 0Z" fill="{colour}" '
                 f'stroke="{darker(colour, 0.3)}" stroke-width="3" stroke-linejoin="round"/>')
        petals.append(group(blade, f"translate({cx} {cy}) rotate({i * 90 + 20})"))
    return (line(f"M{cx} {cy}V800", "#e6bd8c", 5)
            + "".join(petals)
            + f'<circle cx="{cx}" cy="{cy}" r="4.5" fill="#fffaf3" stroke="#d6a86a" '
              f'stroke-width="2.5"/>')


def chest_front(d: Drawing) -> str:
    """The chest's front, standing on the floor, with a painted star."""
    return (contact(736, 912, 74, 8, 0.2)
            + soft(d, "M684 806H800V904H696C689 904 684 899 684 892Z", CHEST, outline=CHEST_LINE)
            + soft(d, rounded_rect(676, 796, 132, 18, 8), lighter(CHEST, 0.3), outline=CHEST_LINE)
            + shine("M690 803H790", 4, 0.8)
            + f'<path d="{rounded_rect(696, 826, 120, 62, 10)}" fill="none" stroke="#e8f4fc" '
              f'stroke-width="4"/>'
            + f'<path d="{star(724, 856, 17, 0.5)}" fill="#fff4c2" stroke="#e6cf85" '
              f'stroke-width="3" stroke-linejoin="round"/>')


def caterpillar(d: Drawing) -> str:
    """A plush caterpillar hanging over the chest's rim, head down."""
    greens = ["#bfe6a8", "#a8dd94", "#bfe6a8", "#a8dd94"]
    pts = [(760, 790), (752, 806), (748, 824), (750, 842)]
    out = []
    for (x, y), g in zip(pts, greens):
        out.append(f'<path d="{circle(x, y, 12)}" fill="{d.body_fill(g, 0.35, 0.08, "radial")}" '
                   f'stroke="#7fb46f" stroke-width="3.5"/>')
    hx, hy = 754, 864
    out.append(f'<path d="{circle(hx, hy, 16)}" '
               f'fill="{d.body_fill("#ffcf8a", 0.3, 0.08, "radial")}" stroke="#d9a055" '
               f'stroke-width="3.5"/>')
    out.append(line(f"M{hx - 6} {hy + 13}q-3 7-9 9M{hx + 6} {hy + 13}q3 7 9 9", "#d9a055", 2.5))
    out.append(f'<circle cx="{hx - 15}" cy="{hy + 22}" r="3.5" fill="#ff9fb1"/>'
               f'<circle cx="{hx + 15}" cy="{hy + 22}" r="3.5" fill="#ff9fb1"/>')
    out.append(f'<circle cx="{hx - 6}" cy="{hy - 2}" r="3" fill="#4a3030"/>'
               f'<circle cx="{hx + 6}" cy="{hy - 2}" r="3" fill="#4a3030"/>')
    out.append(line(f"M{hx - 5} {hy + 5}q5 4 10 0", "#b86a4a", 2.2))
    return "".join(out)


# --- Toys on the floor ----------------------------------------------------------------------------

def drum(d: Drawing) -> str:
    cx, top, bottom, rx, ry = 732, 934, 996, 34, 10
    red = "#ffb0a8"
    edge = darker(red, 0.3)
    body = d.linear([(0, "#ffd0ca"), (0.5, red), (1, mix(red, PLUM, 0.1))], x1=0, y1=0, x2=1, y2=0)
    zig = "".join(f"L{cx - rx + 8 + 11 * i} {top + 14 if i % 2 else bottom - 14}" for i in range(7))
    out = [contact(cx, 1000, 44, 6, 0.18),
           f'<path d="M{cx - rx} {top}V{bottom}A{rx} {ry} 0 0 0 {cx + rx} {bottom}V{top}Z" '
           f'fill="{body}" stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>',
           line(f"M{cx - rx + 8} {bottom - 14}" + zig, "#fffaf3", 4),
           line(f"M{cx - rx} {bottom - 4}A{rx} {ry} 0 0 0 {cx + rx} {bottom - 4}", "#fff2a8", 6),
           f'<ellipse cx="{cx}" cy="{top}" rx="{rx}" ry="{ry}" fill="#fffaf3" stroke="{edge}" '
           f'stroke-width="4"/>',
           # two sticks resting on top
           line(f"M{cx - 30} {top - 16}L{cx + 14} {top + 2}", "#e6bd8c", 5),
           f'<circle cx="{cx - 32}" cy="{top - 17}" r="6" fill="#ffd6a0" stroke="#dba66a" '
           f'stroke-width="3"/>',
           line(f"M{cx + 30} {top - 18}L{cx - 10} {top + 2}", "#e6bd8c", 5),
           f'<circle cx="{cx + 32}" cy="{top - 19}" r="6" fill="#ffd6a0" stroke="#dba66a" '
           f'stroke-width="3"/>']
    return "".join(out)


def stacking_rings(d: Drawing) -> str:
    cx, base = 700, 1188
    out = [contact(cx, base + 10, 62, 9, 0.18),
           soft(d, f"M{cx - 54} {base}C{cx - 54} {base - 16} {cx + 54} {base - 16} {cx + 54} {base}"
                   f"C{cx + 54} {base + 12} {cx - 54} {base + 12} {cx - 54} {base}Z", "#f3d3ab",
                outline="#d2a878"),
           soft(d, rounded_rect(cx - 6, 1062, 12, 124, 6), "#f3d3ab", outline="#d2a878")]
    rings = [("#ffb0b8", 48), ("#ffcc99", 42), ("#fff0a0", 36), ("#bfe6a8", 30), ("#aed6f5", 24)]
    y = base - 12
    for colour, r in rings:
        h = 23
        out.append(soft(d, f"M{cx - r} {y - h / 2}C{cx - r} {y - h / 2 - 10} {cx + r} "
                           f"{y - h / 2 - 10} {cx + r} {y - h / 2}V{y + h / 2 - 6}C{cx + r} "
                           f"{y + h / 2 + 6} {cx - r} {y + h / 2 + 6} {cx - r} {y + h / 2 - 6}Z",
                        colour, light=0.45, outline=darker(colour, 0.3)))
        out.append(shine(f"M{cx - r + 8} {y - 4}Q{cx - r / 2} {y - h / 2 - 2} {cx} {y - h / 2 - 4}",
                         3.5, 0.7))
        y -= h - 1
    out.append(soft(d, circle(cx, y - 6, 17), "#d7c4f6", outline="#9d86c8", direction="radial"))
    out.append(shine(f"M{cx - 10} {y - 12}a10 10 0 0 1 8 -6", 4, 0.8))
    return "".join(out)


def block(d: Drawing, x: float, y: float, s: float, colour: str, sign: str) -> str:
    """A wooden block seen a little from above and the right, `s` wide, its front's top left
    at (x, y)."""
    edge = darker(colour, 0.3)
    depth = s * 0.22
    top = lighter(colour, 0.35)
    side = mix(colour, PLUM, 0.1)
    inner = lighter(colour, 0.45)
    cx, cy = x + s / 2, y + s / 2
    signs = {
        "star": f'<path d="{star(cx, cy + 2, s * 0.26, 0.5)}" fill="{inner}" stroke="{edge}" '
                f'stroke-width="3" stroke-linejoin="round"/>',
        "heart": f'<path d="{heart(cx, cy + 2, s * 0.5)}" fill="{inner}" stroke="{edge}" '
                 f'stroke-width="3" stroke-linejoin="round"/>',
        "moon": f'<path d="M{cx + 4} {cy - s * 0.24}A{s * 0.24} {s * 0.24} 0 1 0 {cx + 4} '
                f'{cy + s * 0.24}A{s * 0.18} {s * 0.2} 0 1 1 {cx + 4} {cy - s * 0.24}Z" '
                f'fill="{inner}" stroke="{edge}" stroke-width="3" stroke-linejoin="round"/>',
    }
    return (f'<path d="M{x} {y}L{x + depth} {y - depth}H{x + s + depth}L{x + s} {y}Z" fill="{top}" '
            f'stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M{x + s} {y}L{x + s + depth} {y - depth}V{y + s - depth}L{x + s} {y + s}Z" '
            f'fill="{side}" stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="{rounded_rect(x, y, s, s, 8)}" fill="{colour}" stroke="{edge}" '
            f'stroke-width="4"/>'
            f'<path d="{rounded_rect(x + 7, y + 7, s - 14, s - 14, 7)}" fill="none" stroke="{inner}" '
            f'stroke-width="4"/>'
            + signs[sign]
            + shine(f"M{x + 10} {y + 18}q0-8 8-8h14", 4, 0.7))


def blocks(d: Drawing) -> str:
    s = 66
    out = [contact(570, 1258, 100, 10, 0.18),
           block(d, 500, 1188, s, "#aed6f5", "star"),
           block(d, 572, 1190, s, "#ffb8c1", "heart"),
           block(d, 538, 1120, s, "#ffe0a0", "moon")]
    return "".join(out)


# --- The pieces, by picture name ------------------------------------------------------------------

PIECES = {
    "Ms_Back_item_1.png": crib,
    "Ms_Back_item_2.png": blocks,
    "Ms_Back_item_3.png": stacking_rings,
    "Ms_Back_item_4.png": teddy,
    "Ms_Back_item_5.png": bunny,
    "Ms_Back_item_6.png": drum,
    "Ms_Back_item_7.png": balloons,
    "FullBox_1.png": chest_back,
    "FullBox_2.png": chest_duck,
    "FullBox_3.png": chest_ball,
    "FullBox_4.png": chest_rattle,
    "FullBox_5.png": chest_pinwheel,
    "FullBox_6.png": chest_front,
    "FullBox_7.png": caterpillar,
    "MS_chair1.png": rocking_chair,
    "MS_chair2.png": armchair,
}
