"""Small SVG helpers for the bath's drawings: documents with their own gradients, the house outline
(about 5 px in a darker shade of the fill, round joins), colour shades, and the frame's two spaces.

The bath is drawn in *true* pixels: x 0..768 from the left, t 0..1280 from the top, as the child sees
the 3:5 screen. A design point (x, y) of the 768 x 1024 frame (origin lower left) is true (x, 1280 -
1.25 y). A sprite at vertical scale 0.8 shows its pixels true, so its picture is a true window of the
scene centred on its place; a picture shown at scale 1 is the same window squashed to 0.8 of its height.
"""

from __future__ import annotations

import colorsys
import math
from typing import Iterable, Sequence

PLUM = "#5a3d5c"  # the game's shadow colour, and what outlines deepen towards

TRUE_HEIGHT = 1280
STRETCH = 1.25  # the screen shows the frame this much taller


def true_point(x: float, y: float) -> tuple[float, float]:
    """A design point of the frame, in true pixels from the top left."""
    return x, TRUE_HEIGHT - STRETCH * y


# --- Colours ------------------------------------------------------------------------------------------

def _rgb(colour: str) -> tuple[float, float, float]:
    c = colour.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _hex(rgb: Iterable[float]) -> str:
    return "#" + "".join(f"{round(max(0.0, min(1.0, v)) * 255):02x}" for v in rgb)


def shade(colour: str, amount: float) -> str:
    """Darker (amount > 0) or lighter (amount < 0) in lightness. Darker deepens towards plum, as
    every outline of the house does, so a saturated fill never gets a neon edge: the outline of a
    fill is shade(fill, 0.3)."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(colour))
    if amount >= 0:
        deep = _hex(colorsys.hls_to_rgb(h, max(0.0, l - 0.5 * amount), min(1.0, s * 1.02)))
        return mix(deep, PLUM, amount * 0.9)
    l = l + (1 - l) * -amount
    return _hex(colorsys.hls_to_rgb(h, l, s))


def mix(a: str, b: str, t: float) -> str:
    return _hex(x + (y - x) * t for x, y in zip(_rgb(a), _rgb(b)))


def outline(fill: str) -> str:
    return shade(fill, 0.3)


# --- Documents ------------------------------------------------------------------------------------------

def fmt(v: float) -> str:
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Svg:
    """One drawing: elements appended in painting order, gradients and filters collected in defs."""

    def __init__(self, prefix: str = "g"):
        self.defs: list[str] = []
        self.body: list[str] = []
        self._count = 0
        self._prefix = prefix

    def uid(self, kind: str) -> str:
        self._count += 1
        return f"{self._prefix}{kind}{self._count}"

    def add(self, *elements: str) -> None:
        self.body.extend(elements)

    def _stops(self, stops: Sequence) -> str:
        out = []
        for stop in stops:
            offset, colour, *alpha = stop
            opacity = f' stop-opacity="{fmt(alpha[0])}"' if alpha else ""
            out.append(f'<stop offset="{fmt(offset)}" stop-color="{colour}"{opacity}/>')
        return "".join(out)

    def linear(self, stops: Sequence, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user=False) -> str:
        """A linear gradient, by default top to bottom of the shape; `user` for scene units."""
        gid = self.uid("L")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append(f'<linearGradient id="{gid}"{units} x1="{fmt(x1)}" y1="{fmt(y1)}" '
                         f'x2="{fmt(x2)}" y2="{fmt(y2)}">{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops: Sequence, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False) -> str:
        gid = self.uid("R")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        focus = f' fx="{fmt(fx)}" fy="{fmt(fy)}"' if fx is not None else ""
        self.defs.append(f'<radialGradient id="{gid}"{units} cx="{fmt(cx)}" cy="{fmt(cy)}" '
                         f'r="{fmt(r)}"{focus}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def blur(self, deviation: float) -> str:
        fid = self.uid("F")
        self.defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                         f'<feGaussianBlur stdDeviation="{fmt(deviation)}"/></filter>')
        return f"url(#{fid})"

    def clip(self, *shapes: str) -> str:
        cid = self.uid("C")
        self.defs.append(f'<clipPath id="{cid}">{"".join(shapes)}</clipPath>')
        return f"url(#{cid})"

    def document(self, view: tuple[float, float, float, float], size: tuple[int, int]) -> str:
        x, y, w, h = view
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
                f'viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}" preserveAspectRatio="none">'
                f'<defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>')


# --- Shapes --------------------------------------------------------------------------------------------

def attrs(**kw) -> str:
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{fmt(value) if isinstance(value, (int, float)) else value}"')
    return " ".join(out)


def path(d: str, fill="none", stroke=None, width=5.0, **kw) -> str:
    """A path with the house's round joins and caps."""
    extra = attrs(**kw)
    line = (f' stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linejoin="round" '
            f'stroke-linecap="round"' if stroke else "")
    return f'<path d="{d}" fill="{fill}"{line} {extra}/>'


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, width=5.0, **kw) -> str:
    line = f' stroke="{stroke}" stroke-width="{fmt(width)}"' if stroke else ""
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"'
            f'{line} {attrs(**kw)}/>')


def circle(cx, cy, r, fill="none", stroke=None, width=5.0, **kw) -> str:
    return ellipse(cx, cy, r, r, fill, stroke, width, **kw)


def rect(x, y, w, h, rx=0.0, fill="none", stroke=None, width=5.0, **kw) -> str:
    line = f' stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linejoin="round"' if stroke else ""
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" '
            f'fill="{fill}"{line} {attrs(**kw)}/>')


def group(*elements: str, transform: str | None = None, **kw) -> str:
    head = attrs(transform=transform, **kw)
    return f'<g {head}>{"".join(elements)}</g>'


def highlight(d: str, width=6.0, opacity=0.75) -> str:
    """The one highlight of a shape: a soft white stroke."""
    return path(d, stroke="#ffffff", width=width, stroke_opacity=opacity)


def blob(cx: float, cy: float, rx: float, ry: float, wobble: Sequence[float], turn=0.0) -> str:
    """A closed, smooth, lumpy shape (a smudge, a puff): one radius factor per lobe, joined by a
    Catmull-Rom curve."""
    n = len(wobble)
    points = []
    for i, k in enumerate(wobble):
        a = turn + 2 * math.pi * i / n
        points.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_closed(points)


def smooth_closed(points: Sequence[tuple[float, float]]) -> str:
    n = len(points)
    d = [f"M{fmt(points[0][0])} {fmt(points[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = (points[(i + k) % n] for k in (-1, 0, 1, 2))
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}")
    return "".join(d) + "Z"


def star_path(cx, cy, outer, inner, points=5, turn=-90.0, round_=0.0) -> str:
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + 180 * i / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    if round_:
        return smooth_closed(out)
    return "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in out) + "Z"


def shadow(cx, cy, rx, ry, opacity=0.16) -> str:
    """The contact shadow under a thing."""
    return ellipse(cx, cy, rx, ry, fill="#5a3d5c", opacity=opacity)
