"""The lost-and-found drawing helpers: the house's shared SVG helpers (tools/assets/svg.py), the
room's outline (about 5 px in a darker shade of the fill, round joins) and shadow, the house's one
soft gradient, and the plush toys' faces.

Drawings are in true pixels, as the child sees the 3:5 screen: x from the left, t from the top.
"""

from __future__ import annotations

from typing import Sequence

import svg
from svg import (fmt, group, highlight, path, round_stroke, shade, smooth_closed,  # noqa: F401
                 star_path)


def outline(fill: str) -> str:
    """The outline of a fill: the same hue, darker."""
    return shade(fill, 0.32)


def shadow(cx, cy, rx, ry, opacity=0.2) -> str:
    """The contact shadow under a thing."""
    return svg.shadow(cx, cy, rx, ry, opacity)


# Every stroke here, an ellipse's and a rectangle's too, has the round joins and caps of a path.
def ellipse(cx, cy, rx, ry, fill="none", stroke=None, width=5.0, **kw) -> str:
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"'
            f'{round_stroke(stroke, width)} {svg.attrs(**kw)}/>')


def circle(cx, cy, r, fill="none", stroke=None, width=5.0, **kw) -> str:
    return ellipse(cx, cy, r, r, fill, stroke, width, **kw)


def rect(x, y, w, h, rx=0.0, fill="none", stroke=None, width=5.0, **kw) -> str:
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" '
            f'fill="{fill}"{round_stroke(stroke, width)} {svg.attrs(**kw)}/>')


class Svg(svg.Svg):
    def gloss(self, colour: str, light: float = 0.45, dark: float = 0.12) -> str:
        """The house's one soft gradient: lit from the top left."""
        return self.radial([(0, shade(colour, -light)), (0.55, colour), (1, shade(colour, dark))],
                           cx=0.38, cy=0.3, r=0.8)


def line(x1, y1, x2, y2, stroke, width=5.0, **kw) -> str:
    return path(f"M{fmt(x1)} {fmt(y1)}L{fmt(x2)} {fmt(y2)}", stroke=stroke, width=width, **kw)


def poly(points: Sequence[tuple[float, float]], closed=True) -> str:
    d = "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in points)
    return d + ("Z" if closed else "")


def heart_path(cx, cy, size) -> str:
    """A plump heart, `size` wide, its point at the bottom, centred on (cx, cy)."""
    s = size / 2
    top = cy - s * 0.55
    return (f"M{fmt(cx)} {fmt(cy + s * 0.85)}"
            f"C{fmt(cx - s * 1.1)} {fmt(cy + s * 0.1)} {fmt(cx - s * 1.05)} {fmt(top - s * 0.5)} "
            f"{fmt(cx - s * 0.5)} {fmt(top - s * 0.45)}"
            f"C{fmt(cx - s * 0.2)} {fmt(top - s * 0.42)} {fmt(cx)} {fmt(top - s * 0.2)} "
            f"{fmt(cx)} {fmt(top)}"
            f"C{fmt(cx)} {fmt(top - s * 0.2)} {fmt(cx + s * 0.2)} {fmt(top - s * 0.42)} "
            f"{fmt(cx + s * 0.5)} {fmt(top - s * 0.45)}"
            f"C{fmt(cx + s * 1.05)} {fmt(top - s * 0.5)} {fmt(cx + s * 1.1)} {fmt(cy + s * 0.1)} "
            f"{fmt(cx)} {fmt(cy + s * 0.85)}Z")


def eyes(cx, cy, gap, r=4.2, colour="#3b2a3d") -> str:
    """Two shiny dot eyes, the house's plush-toy face."""
    out = []
    for sx in (-1, 1):
        x = cx + sx * gap / 2
        out.append(circle(x, cy, r, fill=colour))
        out.append(circle(x - r * 0.35, cy - r * 0.4, r * 0.38, fill="#ffffff"))
    return "".join(out)


def blush(cx, cy, gap, rx=6.0, ry=3.6, colour="#ff8fa8", opacity=0.55) -> str:
    return "".join(ellipse(cx + sx * gap / 2, cy, rx, ry, fill=colour, opacity=opacity)
                   for sx in (-1, 1))
