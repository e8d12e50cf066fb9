"""The light's pull cord, Sleep_light_switch.png: 110 x 700, a fit sprite hanging at (708, 830).

Its canvas runs from screen t -107 (above the screen: the cord comes from the ceiling) to t 592, and
only touches below design y 665 (screen t 449, canvas y 556) pull it, so the handle is drawn there:
a plump glowing bulb, which says "light" at a glance, on a beaded cord. Pulling moves it 31 true px
down and back.
"""

from __future__ import annotations

from draw import Svg, circle, ellipse, highlight, path, rounded_rect, shade

import layout

W, H = layout.SWITCH_CANVAS
CX = W / 2
CORD_END = 578         # where the cord meets the bulb's cap
BULB = (CX, 648, 44)   # the glass's centre and radius: it reaches canvas y 698
BEADS = [(180, "#ffc2cc"), (300, "#bfe8dc"), (420, "#ffe08a"), (520, "#c9bff2")]


def touch_top() -> float:
    """The canvas y below which a touch pulls the cord."""
    screen_top = layout.true_point(0, layout.SWITCH_AT[1])[1] - H / 2
    return layout.true_point(0, layout.SWITCH_TOUCH_BELOW_Y)[1] - screen_top


def pull_cord(s: Svg) -> None:
    _cord(s)
    _bulb(s)


def _cord(s: Svg) -> None:
    d = f"M{CX} -4V{CORD_END}"
    s.add(path(d, stroke="#d9c6b4", width=11))
    s.add(path(d, stroke="#fffaf3", width=6))
    # a twist drawn along it
    twist = "".join(f"M{CX - 3} {y}l6 8" for y in range(0, CORD_END - 8, 14))
    s.add(path(twist, stroke="#e6d6c6", width=2))
    for y, colour in BEADS:
        line = shade(colour, 0.3)
        s.add(ellipse(CX, y, 11, 13, fill=colour, stroke=line, width=4))
        s.add(highlight(f"M{CX - 5} {y - 6}q2 -3 5 -3", width=3, opacity=0.9))


def _bulb(s: Svg) -> None:
    bx, bt, r = BULB
    s.add(circle(bx, bt, r + 10, fill=s.radial([(0.6, "#fff2a8", 0.55), (1, "#fff2a8", 0)])))
    # the cap: a screw base in silver bands, hanging from the cord
    cap_top = CORD_END - 2
    s.add(path(rounded_rect(bx - 19, cap_top, 38, 36, 9), fill=s.linear(
        [(0, "#d7dde8"), (0.4, "#f7f9fc"), (1, "#aeb7c7")], x1=0, y1=0, x2=1, y2=0),
        stroke="#8f9ab0", width=4.5))
    for y in (cap_top + 12, cap_top + 23):
        s.add(path(f"M{bx - 17} {y}H{bx + 17}", stroke="#a5afc2", width=3))
    # the glass: a pear hanging down, glowing yellow
    top = cap_top + 34
    glass = (f"M{bx - 16} {top}C{bx - 18} {top + 12} {bx - r} {bt - 24} {bx - r} {bt + 2}"
             f"C{bx - r} {bt + r * 0.62} {bx - r * 0.55} {bt + r} {bx} {bt + r}"
             f"C{bx + r * 0.55} {bt + r} {bx + r} {bt + r * 0.62} {bx + r} {bt + 2}"
             f"C{bx + r} {bt - 24} {bx + 18} {top + 12} {bx + 16} {top}Z")
    fill = s.radial([(0, "#fffbe0"), (0.55, "#ffe57a"), (1, "#ffc94a")], cx=0.42, cy=0.55, r=0.6)
    s.add(path(glass, fill=fill, stroke="#dda12e", width=5))
    # a heart-shaped filament, and the one shine
    s.add(path(f"M{bx - 8} {top + 4}V{bt - 6}M{bx + 8} {top + 4}V{bt - 6}", stroke="#f2b440",
               width=3))
    s.add(path(f"M{bx} {bt + 12}C{bx - 22} {bt - 2} {bx - 12} {bt - 18} {bx} {bt - 6}"
               f"C{bx + 12} {bt - 18} {bx + 22} {bt - 2} {bx} {bt + 12}Z", fill="#ffb347",
               stroke="#ef8f2a", width=3))
    s.add(highlight(f"M{bx - r + 12} {bt - 4}C{bx - r + 10} {bt + 16} {bx - 20} {bt + 30} "
                    f"{bx - 12} {bt + 32}", width=6, opacity=0.85))
