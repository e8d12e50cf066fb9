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
from typing import Sequence

import svg
from svg import (PLUM, fmt, heart as heart_d, hex_colour as _hex, lighter, mix, rgb as _rgb,  # noqa: F401
                 ellipse_path as ellipse_d, rounded_rect as round_rect_d, smooth_closed,
                 smooth_open, star_path as star_d)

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
    """The house's drawing with the plump things' gradient; empty elements are left out, and a
    blur may spread further, for the soft shadows under the dishes."""

    def add(self, *elements: str) -> None:
        super().add(*(e for e in elements if e))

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


# --- Shapes -------------------------------------------------------------------------------------

def attrs(**kw) -> str:
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f' {name}="{fmt(value) if isinstance(value, (int, float)) else value}"')
    return "".join(out)


def _stroke(stroke, width) -> str:
    if not stroke:
        return ""
    return (f' stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


def path(d: str, fill="none", stroke=None, width=5.0, **kw) -> str:
    return f'<path d="{d}" fill="{fill}"{_stroke(stroke, width)}{attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, width=5.0, **kw) -> str:
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"'
            f'{_stroke(stroke, width)}{attrs(**kw)}/>')


def circle(cx, cy, r, fill="none", stroke=None, width=5.0, **kw) -> str:
    return ellipse(cx, cy, r, r, fill, stroke, width, **kw)


def rect(x, y, w, h, rx=0.0, fill="none", stroke=None, width=5.0, **kw) -> str:
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" '
            f'fill="{fill}"{_stroke(stroke, width)}{attrs(**kw)}/>')


def group(*elements: str, transform: str | None = None, **kw) -> str:
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{attrs(**kw)}>{''.join(e for e in elements if e)}</g>"


def shine(d: str, width=6.0, opacity=0.75) -> str:
    """The one highlight: a white stroke along the lit edge."""
    return path(d, stroke="#ffffff", width=width, stroke_opacity=opacity)


def shadow(cx, cy, rx, ry, opacity=0.16) -> str:
    """The contact shadow under a thing that stands on the table."""
    return ellipse(cx, cy, rx, ry, fill=PLUM, opacity=opacity)


def blob(cx, cy, rx, ry, wobble: Sequence[float], turn: float = 0.0) -> str:
    """A soft lumpy round shape: radii scaled by `wobble` around the circle."""
    n = len(wobble)
    pts = []
    for i, w in enumerate(wobble):
        a = math.radians(turn + 360 * i / n)
        pts.append((cx + rx * w * math.cos(a), cy + ry * w * math.sin(a)))
    return smooth_closed(pts)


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
