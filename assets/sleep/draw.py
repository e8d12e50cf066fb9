"""The bedroom's drawing helpers: the house's shared SVG helpers (tools/assets/svg.py), the
bedroom's outline (about 5 px in a darker shade of the fill, round joins), a document that also
takes luminance masks, and the bedroom's own shapes (crescents, hearts).

Coordinates are those of the drawing that calls them: the room is drawn in true screen pixels (x
from the left, t from the top of the 768 x 1280 screen), the cradle in its own canvas, a toy about its
centre. `layout.py` converts between them.
"""

from __future__ import annotations

import math

import svg
from svg import (blob, circle, ellipse, fmt, group, highlight, path, rect,  # noqa: F401
                 rounded_rect, shade, shadow, smooth_closed, star_path)


def outline(fill: str) -> str:
    """The outline of a fill: the same hue, darker."""
    return shade(fill, 0.32)


class Svg(svg.Svg):
    """One drawing, whose defs may also hold masks."""

    def mask(self, *elements: str) -> str:
        """A luminance mask over the whole document: white keeps, black removes."""
        mid = self.uid("M")
        self.defs.append(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="-4000" y="-4000" '
                         f'width="8000" height="8000">{"".join(elements)}</mask>')
        return f"url(#{mid})"


def crescent(cx, cy, r, turn=0.0, bite=0.62) -> str:
    """A crescent moon of radius r whose horns point along `turn` (degrees, 0 is right): the outer
    arc round its back, then an inner arc of a larger circle (`bite` sets its radius) back to the
    first horn."""
    a = math.radians(turn)
    # the horns' tips, where the inner circle crosses the outer one
    tip = math.radians(58)
    x1, y1 = cx + r * math.cos(a - tip), cy + r * math.sin(a - tip)
    x2, y2 = cx + r * math.cos(a + tip), cy + r * math.sin(a + tip)
    inner = r * bite
    return (f"M{fmt(x1)} {fmt(y1)}A{fmt(r)} {fmt(r)} 0 1 0 {fmt(x2)} {fmt(y2)}"
            f"A{fmt(inner * 1.25)} {fmt(inner * 1.25)} 0 0 1 {fmt(x1)} {fmt(y1)}Z")


def heart(cx, cy, size) -> str:
    s = size / 2
    return (f"M{fmt(cx)} {fmt(cy + s * 0.9)}C{fmt(cx - s * 1.3)} {fmt(cy)} {fmt(cx - s * 0.9)} "
            f"{fmt(cy - s * 1.05)} {fmt(cx)} {fmt(cy - s * 0.45)}C{fmt(cx + s * 0.9)} "
            f"{fmt(cy - s * 1.05)} {fmt(cx + s * 1.3)} {fmt(cy)} {fmt(cx)} {fmt(cy + s * 0.9)}Z")
