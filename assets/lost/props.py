"""The scene's other pictures: the two bins in the bookcase's cubbies and the hint button."""

from __future__ import annotations

import layout as L
from draw import Svg, circle, ellipse, fmt, heart_path, highlight, line, outline, path, rect, shade
from draw import star_path

BIN_SIZE = (96, None)  # width; the height reaches from the place down to the bins' board


def bin_svg(which: int) -> str:
    """LF_Box1 / LF_Box2: a soft fabric bin standing in a cubby, a cut-out handle and a pale motif.
    Calmer than the lost things: it belongs to the room."""
    name, x, y = (L.BOX_1, L.BOX_2)[which - 1]
    _, t = L.true_point(x, y)
    w = BIN_SIZE[0]
    h = 2 * round(L.BOARD_BINS - t)
    colour = ("#b8e2d6", "#f8cdb8")[which - 1]
    s = Svg(prefix=f"bin{which}")
    x0, x1, top, bottom = 4, w - 4, 6, h - 4
    body = (f"M{x0} {top + 8}Q{x0} {top} {x0 + 8} {top}H{x1 - 8}Q{x1} {top} {x1} {top + 8}"
            f"L{x1 - 3} {bottom - 8}Q{x1 - 3} {bottom} {x1 - 11} {bottom}H{x0 + 11}"
            f"Q{x0 + 3} {bottom} {x0 + 3} {bottom - 8}Z")
    s.add(path(body, fill=s.linear([(0, shade(colour, -0.25)), (1, colour)]),
               stroke=shade(colour, 0.22), width=3.5))
    s.add(path(f"M{x0 + 2} {top + 16}H{x1 - 2}", stroke=shade(colour, 0.12), width=2.5))
    s.add(rect(w / 2 - 16, top + 6, 32, 9, rx=4.5, fill=shade(colour, 0.35), opacity=0.55))
    motif = (heart_path(w / 2, h * 0.6, 26) if which == 1 else star_path(w / 2, h * 0.6, 15, 7))
    s.add(path(motif, fill="#ffffff", opacity=0.75))
    for k in range(4):
        s.add(line(x0 + 10 + k * 6, bottom - 10, x0 + 10 + k * 6, bottom - 4, "#ffffff",
                   width=1.5, opacity=0.5))
    s.add(highlight(f"M{x0 + 8} {top + 24}V{bottom - 20}", width=4, opacity=0.45))
    return s.document((0, 0, w, h), (w, h))


HINT_SIZE = 104


def hint_button_svg() -> str:
    """LF_Hint_Button: a round yellow button with a white magnifying glass, the size of the home
    button it faces across the panel."""
    n = HINT_SIZE
    c = n / 2
    face = "#ffbf3c"
    s = Svg(prefix="hint")
    s.add(ellipse(c, n - 6, 34, 5, fill="#5a3d5c", opacity=0.2))
    s.add(circle(c, c - 2, 45, fill=s.gloss(face, 0.45, 0.12), stroke=outline(face), width=5))
    s.add(circle(c, c - 2, 38, stroke="#ffffff", width=2.5, opacity=0.55))
    gx, gy, r = c - 7, c - 9, 17
    handle = f"M{fmt(gx + r * 0.72)} {fmt(gy + r * 0.72)}L{fmt(gx + 26)} {fmt(gy + 26)}"
    s.add(path(handle, stroke=outline(face), width=15))
    s.add(path(handle, stroke="#ffffff", width=10))
    s.add(circle(gx, gy, r, fill="#fff6da", stroke=outline(face), width=11))
    s.add(circle(gx, gy, r, stroke="#ffffff", width=7))
    s.add(path(f"M{fmt(gx - 9)} {fmt(gy - 3)}Q{fmt(gx - 7)} {fmt(gy - 9)} {fmt(gx - 1)} "
               f"{fmt(gy - 10)}", stroke="#ffd36e", width=3.5))
    s.add(highlight(f"M{fmt(c - 30)} {fmt(c - 18)}Q{fmt(c - 24)} {fmt(c - 34)} {fmt(c - 8)} "
                    f"{fmt(c - 40)}", width=5, opacity=0.7))
    return s.document((0, 0, n, n), (n, n))
