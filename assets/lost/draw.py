"""SVG helpers for the lost-and-found pictures: a drawing with its own gradients, the house outline
(about 5 px in a darker shade of the fill, round joins), colour shades and a few shapes.

Drawings are in true pixels, as the child sees the 3:5 screen: x from the left, t from the top.
"""

from __future__ import annotations

import colorsys
import math
from typing import Iterable, Sequence

INK = "#5a3d5c"  # the house's shadow colour, and what outlines deepen towards


# --- Colours ------------------------------------------------------------------------------------

def _rgb(colour: str) -> tuple[float, float, float]:
    c = colour.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _hex(rgb: Iterable[float]) -> str:
    return "#" + "".join(f"{round(max(0.0, min(1.0, v)) * 255):02x}" for v in rgb)


def _mix(a: str, b: str, t: float) -> str:
    return _hex(x + (y - x) * t for x, y in zip(_rgb(a), _rgb(b)))


def shade(colour: str, amount: float) -> str:
    """Darker (amount > 0) or lighter (amount < 0). Darker deepens towards plum, as every outline
    of the house does, so a saturated fill never gets a neon edge."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(colour))
    if amount >= 0:
        deep = _hex(colorsys.hls_to_rgb(h, max(0.0, l - 0.5 * amount), min(1.0, s * 1.02)))
        return _mix(deep, INK, amount * 0.9)
    l = l + (1 - l) * -amount
    return _hex(colorsys.hls_to_rgb(h, l, s))


def outline(fill: str) -> str:
    """The outline of a fill: the same hue, darker."""
    return shade(fill, 0.32)


def fmt(v: float) -> str:
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Svg:
    """One drawing: elements in painting order, gradients and filters collected in defs."""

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

    @staticmethod
    def _stops(stops: Sequence) -> str:
        out = []
        for stop in stops:
            offset, colour, *alpha = stop
            opacity = f' stop-opacity="{fmt(alpha[0])}"' if alpha else ""
            out.append(f'<stop offset="{fmt(offset)}" stop-color="{colour}"{opacity}/>')
        return "".join(out)

    def linear(self, stops: Sequence, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user=False) -> str:
        """A linear gradient, by default top to bottom of the shape; `user` for drawing units."""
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

    def gloss(self, colour: str, light: float = 0.45, dark: float = 0.12) -> str:
        """The house's one soft gradient: lit from the top left."""
        return self.radial([(0, shade(colour, -light)), (0.55, colour), (1, shade(colour, dark))],
                           cx=0.38, cy=0.3, r=0.8)

    def clip(self, *shapes: str) -> str:
        cid = self.uid("C")
        self.defs.append(f'<clipPath id="{cid}">{"".join(shapes)}</clipPath>')
        return f"url(#{cid})"

    def document(self, view: tuple[float, float, float, float], size: tuple[int, int]) -> str:
        x, y, w, h = view
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
                f'viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}" preserveAspectRatio="none">'
                f'<defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>')


# --- Shapes ---------------------------------------------------------------------------------------

def attrs(**kw) -> str:
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{fmt(value) if isinstance(value, (int, float)) else value}"')
    return " ".join(out)


def _line(stroke, width) -> str:
    if not stroke:
        return ""
    return (f' stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


def path(d: str, fill="none", stroke=None, width=5.0, **kw) -> str:
    return f'<path d="{d}" fill="{fill}"{_line(stroke, width)} {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, width=5.0, **kw) -> str:
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"'
            f'{_line(stroke, width)} {attrs(**kw)}/>')


def circle(cx, cy, r, fill="none", stroke=None, width=5.0, **kw) -> str:
    return ellipse(cx, cy, r, r, fill, stroke, width, **kw)


def rect(x, y, w, h, rx=0.0, fill="none", stroke=None, width=5.0, **kw) -> str:
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" '
            f'fill="{fill}"{_line(stroke, width)} {attrs(**kw)}/>')


def line(x1, y1, x2, y2, stroke, width=5.0, **kw) -> str:
    return path(f"M{fmt(x1)} {fmt(y1)}L{fmt(x2)} {fmt(y2)}", stroke=stroke, width=width, **kw)


def group(*elements: str, transform: str | None = None, **kw) -> str:
    return f'<g {attrs(transform=transform, **kw)}>{"".join(elements)}</g>'


def highlight(d: str, width=6.0, opacity=0.75) -> str:
    """The one highlight of a shape: a soft white stroke."""
    return path(d, stroke="#ffffff", width=width, stroke_opacity=opacity)


def shadow(cx, cy, rx, ry, opacity=0.2) -> str:
    """The contact shadow under a thing."""
    return ellipse(cx, cy, rx, ry, fill=INK, opacity=opacity)


def poly(points: Sequence[tuple[float, float]], closed=True) -> str:
    d = "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in points)
    return d + ("Z" if closed else "")


def smooth_closed(points: Sequence[tuple[float, float]]) -> str:
    """A closed Catmull-Rom curve through the points."""
    n = len(points)
    d = [f"M{fmt(points[0][0])} {fmt(points[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = (points[(i + k) % n] for k in (-1, 0, 1, 2))
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}")
    return "".join(d) + "Z"


def star_path(cx, cy, outer, inner, points=5, turn=-90.0) -> str:
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + 180 * i / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(out)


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
