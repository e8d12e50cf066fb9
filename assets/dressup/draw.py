"""The dress-up scene's drawing helpers: the house's shared SVG helpers (tools/assets/svg.py), the
dress-up outline (a deeper shade of the fill towards plum, never black, round joins), one soft
gradient per plump thing, and the scene's own shapes.

Everything is drawn in *true* pixels: x 0..768 from the left, y 0..1280 from the top, as the child
sees the 3:5 screen. A design point (x, y) of the 768 x 1024 frame (origin lower left) lies at true
(x, 1280 - 1.25 y).
"""

from __future__ import annotations

import svg
from svg import (PLUM, ellipse_path, fmt, group, heart, highlight, lighter, mix,  # noqa: F401
                 path, planks, rounded_rect, shadow, star_path)

TRUE_HEIGHT = 1280
STRETCH = 1.25          # the screen shows the frame this much taller


def true_point(x: float, y: float) -> tuple[float, float]:
    """A design point of the frame, in true pixels from the top left."""
    return x, TRUE_HEIGHT - STRETCH * y


def darker(colour: str, t: float = 0.36) -> str:
    """The outline of a fill: a deeper shade of it, leaning towards plum."""
    return svg.deepen(colour, t, richer=1.05, towards=0.6)


def pale(colour: str, t: float = 0.55) -> str:
    """A furnishing's tone: the colour washed towards the room's cream."""
    return mix(colour, "#fff8f0", t)


class Svg(svg.Svg):
    """One drawing, with the plump things' gradient and windows of the scene."""

    def body_fill(self, colour: str, light: float = 0.4, shade: float = 0.14) -> str:
        """The one soft gradient of a plump thing, lit from the upper left."""
        return self.radial([(0, lighter(colour, light)), (0.55, colour),
                            (1, mix(colour, PLUM, shade))], cx=0.36, cy=0.3, r=0.85)

    def window(self, centre: tuple[float, float], canvas: tuple[float, float],
               size: tuple[int, int] | None = None) -> str:
        """The drawing seen through a canvas centred on a true point, as a document of `size`
        pixels (the canvas's own size unless squashed for a picture shown at scale 1)."""
        w, h = canvas
        return self.document((centre[0] - w / 2, centre[1] - h / 2, w, h),
                             size or (round(w), round(h)))


def plump(s: Svg, d: str, colour: str, width=5.0, outline=None, light=0.4, shade=0.14,
          **kw) -> str:
    """A shape with the house finish: its gradient and its darker outline."""
    return path(d, s.body_fill(colour, light, shade), outline or darker(colour), width, **kw)


def line(d: str, colour: str, width=4.0, opacity=1.0) -> str:
    return path(d, stroke=colour, width=width, stroke_opacity=opacity if opacity < 1 else None)


# Ellipses and circles are path data here, so that `plump` and `line` take them.
ellipse = ellipse_path


def circle(cx, cy, r) -> str:
    return ellipse_path(cx, cy, r, r)


def star(cx, cy, outer, inner=0.5, points=5, turn=-90.0, soft=True) -> str:
    """A star, its inner radius a fraction of the outer; `soft` rounds it into a plump, friendly
    one."""
    return star_path(cx, cy, outer, outer * inner, points, turn, rounded=soft)


def cloud(cx, cy, w) -> str:
    """A fluffy cloud `w` wide, flat underneath, centred on its base line's middle."""
    k = w / 100
    x0, y0 = cx - 46 * k, cy

    def arc(r, dx, dy):
        return f"a{fmt(r * k)} {fmt(r * k)} 0 0 1 {fmt(dx * k)} {fmt(dy * k)}"
    return (f"M{fmt(x0)} {fmt(y0)}" + arc(16, 8, -26) + arc(22, 36, -14) + arc(20, 34, 10)
            + arc(15, 14, 30) + "Z")
