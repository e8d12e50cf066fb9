"""SVG helpers for the feeding pictures: documents that carry their own gradients, the house outline
(about 5 px in a deeper shade of the fill, towards plum, never black), one soft gradient, one
highlight and a contact shadow per thing.

Everything is drawn in true pixels, as the child sees the 3:5 screen: y grows downwards. A design
point (x, y) of the 768 x 1024 frame (origin lower left) is true (x, 1280 - 1.25 y). A fit-scaled
sprite shows its pixels true; a picture shown at scale 1 is squashed to 0.8 of its height on export.
"""

from __future__ import annotations

import colorsys
import math

import svg
from svg import (PLUM, circle, ellipse, fmt, group, heart as heart_d, hex_colour as _hex,  # noqa: F401
                 highlight, lighter, mix, path, rect, rgb as _rgb, ellipse_path as ellipse_d,
                 rounded_rect as round_rect_d, shadow, smooth_closed, smooth_open,
                 star_path as star_d)

TRUE_HEIGHT = 1280
STRETCH = 1.25  # the screen shows the frame this much taller
CREAM = "#fff4e4"


def true_point(x: float, y: float) -> tuple[float, float]:
    """A design point of the frame, in true pixels from the top left."""
    return x, TRUE_HEIGHT - STRETCH * y


# --- Colours ------------------------------------------------------------------------------------

def deeper(colour: str, t: float = 0.3) -> str:
    """A deeper shade: less light, a little richer, leaning to plum."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(colour))
    deep = _hex(colorsys.hls_to_rgb(h, l * (1 - t), min(1.0, s * (1 + t * 0.3))))
    return mix(deep, PLUM, t * 0.35)


def outline(fill: str) -> str:
    return deeper(fill, 0.34)


def pale(colour: str, t: float = 0.5) -> str:
    """A furnishing's tone: washed towards the room's cream."""
    return mix(colour, "#fff7ec", t)


# --- Documents ----------------------------------------------------------------------------------

class Svg(svg.Svg):
    """The house's drawing with the plump things' gradient, and a blur that may spread further,
    for the soft shadows under the dishes."""

    def blur(self, deviation: float) -> str:
        fid = self.uid("f")
        self.defs.append(f'<filter id="{fid}" x="-60%" y="-60%" width="220%" height="220%">'
                         f'<feGaussianBlur stdDeviation="{fmt(deviation)}"/></filter>')
        return f"url(#{fid})"

    def body_fill(self, colour: str, light: float = 0.38, shade: float = 0.14,
                  angle: str = "down") -> str:
        """The one soft gradient of a plump thing, lit from the upper left."""
        top, bottom = lighter(colour, light), mix(colour, PLUM, shade)
        if angle == "radial":
            return self.radial([(0, top), (0.55, colour), (1, bottom)], cx=0.36, cy=0.3, r=0.8)
        if angle == "across":
            return self.linear([(0, top), (0.5, colour), (1, bottom)], x1=0, y1=0.2, x2=1, y2=0.5)
        return self.linear([(0, top), (0.55, colour), (1, bottom)], x1=0.25, y1=0, x2=0.4, y2=1)

    def plump(self, d: str, colour: str, width: float = 5.0, line: str | None = None,
              light: float = 0.38, shade: float = 0.14, angle: str = "down", **kw) -> str:
        return path(d, fill=self.body_fill(colour, light, shade, angle), stroke=line or outline(colour),
                    width=width, **kw)


# --- Shapes: the house's, and two of the feeding pictures' own -----------------------------------

def rotate_point(p, degrees, about=(0.0, 0.0)):
    """Turns p about `about` by `degrees` (clockwise on screen, y down)."""
    a = math.radians(degrees)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * math.cos(a) - y * math.sin(a), about[1] + x * math.sin(a) + y * math.cos(a))


def fitted(s: Svg, draw, k: float | tuple[float, float] = 1.0, about=(0.0, 0.0),
           shift=(0.0, 0.0)) -> None:
    """Paints `draw` scaled by `k` (one factor, or across and up) about the point `about`, then
    moved by `shift`: how a drawing is made to fit inside its canvas without moving its axis."""
    kx, ky = (k, k) if isinstance(k, (int, float)) else k
    inner = Svg(s.uid("z"))
    draw(inner)
    s.defs.extend(inner.defs)
    ax, ay = about
    move = f"translate({fmt(ax + shift[0])} {fmt(ay + shift[1])})"
    s.add(group(*inner.body,
                transform=f"{move} scale({fmt(kx)} {fmt(ky)}) translate({fmt(-ax)} {fmt(-ay)})"))
