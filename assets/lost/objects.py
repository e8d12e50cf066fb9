"""The 43 lost things as pictures: each drawing fitted to its place, and its thumbnail card.

A drawing is measured by rendering it once, scaled into its Fit's box, and placed so that its ink
stands on its board (or hangs from its peg) at the place the scene gives it. The picture is then
the window of the screen centred on that place that holds the ink: its size is the sprite's box, so
the box hugs what is drawn, and at the screen's edges the ink keeps to the side that is seen.
"""

from __future__ import annotations

import math
from dataclasses import dataclass
from functools import lru_cache

import layout
from draw import Svg, fmt, path, rect, shade
from things_down import DOWN
from things_up import UP

DRAWINGS = {**UP, **DOWN}
assert sorted(DRAWINGS) == list(layout.OBJECTS), "every object has one drawing"

MEASURE_VIEW = (-200, -220, 400, 440)  # local units; 1 px each
MAX_GROWTH = 1.2  # a drawing may be enlarged this much to fill its box


def drawing(n: int, prefix: str = "o") -> Svg:
    s = Svg(prefix=f"{prefix}{n}_")
    DRAWINGS[n](s)
    return s


SOLID = 128  # alpha of the thing itself; its contact shadow is fainter


@lru_cache(maxsize=None)
def measure(n: int) -> tuple[tuple[float, ...], tuple[float, ...]]:
    """The drawing's ink in its own units, (left, top, right, bottom): all of it, and the solid
    part without the faint contact shadow (a thing stands on its solid bottom)."""
    import pictures  # imported here: the room and the tests do not need rsvg

    x, y, w, h = MEASURE_VIEW
    alpha = pictures.render(drawing(n).document(MEASURE_VIEW, (w, h))).getchannel("A")
    boxes = []
    for level in (8, SOLID):
        box = alpha.point(lambda a, level=level: 255 if a >= level else 0).getbbox()
        if box is None:
            raise ValueError(f"object {n} draws nothing")
        if box[0] == 0 or box[1] == 0 or box[2] == w or box[3] == h:
            raise ValueError(f"object {n} runs out of its measuring window")
        boxes.append((box[0] + x, box[1] + y, box[2] + x, box[3] + y))
    return boxes[0], boxes[1]


def ink_box(n: int) -> tuple[float, ...]:
    return measure(n)[0]


@dataclass(frozen=True)
class Placed:
    scale: float
    offset: tuple[float, float]   # screen point of the drawing's origin
    canvas: tuple[int, int]       # picture size in px
    origin: tuple[float, float]   # screen point of the picture's top left


def place_of(n: int, where: tuple[float, float] | None = None) -> tuple[float, float]:
    """The true point of object n: its fixed place, or a given frame point."""
    x, y = where if where else layout.FIXED[n][:2]
    return layout.true_point(x, y)


def fit(n: int) -> Placed:
    """Where object n's drawing goes: placed for its fixed place, or for a spot (the same picture
    serves every spot, so a layout object is fitted about (0, drop) of its spot)."""
    rule = layout.FITS[n]
    (u0, v0, u1, v1), solid = measure(n)
    k = min(rule.box[0] / (u1 - u0), rule.box[1] / (v1 - v0), MAX_GROWTH)
    px, pt = place_of(n) if n in layout.FIXED else (0.0, 0.0)
    if rule.left is not None:
        ax = rule.left - k * u0
    elif rule.right is not None:
        ax = rule.right - k * u1
    else:
        ax = px - k * (u0 + u1) / 2
    ay = pt + rule.drop - k * (solid[3] if rule.kind == "stand" else v0)
    x0, x1 = ax + k * u0, ax + k * u1
    t0, t1 = ay + k * v0, ay + k * v1
    half_w = math.ceil(max(px - x0, x1 - px) + 1)
    half_h = math.ceil(max(pt - t0, t1 - pt) + 1)
    return Placed(k, (ax, ay), (2 * half_w, 2 * half_h), (px - half_w, pt - half_h))


def picture_svg(n: int) -> str:
    """Object n's picture: its canvas is the window centred on the place."""
    placed = fit(n)
    s = drawing(n)
    inner = "".join(s.body)
    s.body = [f'<g transform="translate({fmt(placed.offset[0])} {fmt(placed.offset[1])}) '
              f'scale({fmt(placed.scale)})">{inner}</g>']
    view = (*placed.origin, *placed.canvas)
    return s.document(view, placed.canvas)


# --- Thumbnails and the tick ------------------------------------------------------------------

CARD = (132, 110)
CARD_FILL = "#ffffff"
CARD_EDGE = "#f3d9a8"
THUMB_ROOM = (104, 88)  # the drawing's room on the card
THUMB_INK = {6: (-44, 0, 44, 122)}  # the balloon shows on its card with a stub of its string


def card(s: Svg, w: float, h: float) -> None:
    """The white card a thumbnail sits on, with a soft shadow and a warm edge."""
    cw, ch = CARD
    x, y = (w - cw) / 2, (h - ch) / 2
    s.add(rect(x + 1, y + 2.5, cw, ch, rx=18, fill="#5a3d5c", opacity=0.14))  # inside the canvas
    s.add(rect(x, y, cw, ch, rx=18, fill=s.linear([(0, "#ffffff"), (1, "#fff6ea")]),
               stroke=CARD_EDGE, width=4))


def thumbnail_svg(n: int) -> str:
    """Lost_Found_Penal_Thumb_n: the same drawing, as large as the card allows."""
    w, h = layout.THUMB_CANVAS
    s = drawing(n, prefix="t")
    inner = "".join(s.body)
    s.body = []
    card(s, w, h)
    u0, v0, u1, v1 = THUMB_INK.get(n) or ink_box(n)
    k = min(THUMB_ROOM[0] / (u1 - u0), THUMB_ROOM[1] / (v1 - v0), 1.35)
    ax = w / 2 - k * (u0 + u1) / 2
    ay = h / 2 - k * (v0 + v1) / 2
    if n in THUMB_INK:
        window = s.clip(rect(u0, v0, u1 - u0, v1 - v0))
        inner = f'<g clip-path="{window}">{inner}</g>'
    s.add(f'<g transform="translate({fmt(ax)} {fmt(ay)}) scale({fmt(k)})">{inner}</g>')
    return s.document((0, 0, w, h), (w, h))


def tick_svg() -> str:
    """LF_Right_Tick: a green badge with a white tick at the card's lower right corner, so the
    found thing still shows beside it."""
    w, h = layout.THUMB_CANVAS
    s = Svg(prefix="tick")
    cx, cy, r = w - 30, h - 31, 25
    green = "#5cc46e"
    s.add(f'<circle cx="{cx + 1}" cy="{cy + 3}" r="{r}" fill="#3d6e45" opacity="0.25"/>')
    s.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{s.gloss(green, 0.4, 0.1)}" '
          f'stroke="#ffffff" stroke-width="5"/>')
    s.add(f'<circle cx="{cx}" cy="{cy}" r="{r + 2.5}" fill="none" stroke="{shade(green, 0.3)}" '
          f'stroke-width="2"/>')
    s.add(path(f"M{cx - 12} {cy + 1}L{cx - 3} {cy + 10}L{cx + 13} {cy - 9}", stroke="#ffffff",
               width=7.5))
    s.add(path(f"M{cx - 15} {cy - 12}Q{cx - 10} {cy - 19} {cx - 2} {cy - 21}", stroke="#ffffff",
               width=3.5, opacity=0.6))
    return s.document((0, 0, w, h), (w, h))
