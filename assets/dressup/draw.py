"""SVG helpers for the dress-up scene's drawings: documents that carry their own gradients, the house
outline (a deeper shade of the fill towards plum, never black, round joins), one soft gradient, one
highlight and a contact shadow per thing.

Everything is drawn in *true* pixels: x 0..768 from the left, y 0..1280 from the top, as the child
sees the 3:5 screen. A design point (x, y) of the 768 x 1024 frame (origin lower left) lies at true
(x, 1280 - 1.25 y).
"""

from __future__ import annotations

import colorsys
import math
from typing import Iterable, Sequence

TRUE_HEIGHT = 1280
STRETCH = 1.25          # the screen shows the frame this much taller
PLUM = "#5a3d5c"        # the game's shadow colour, and what outlines darken towards


def true_point(x: float, y: float) -> tuple[float, float]:
    """A design point of the frame, in true pixels from the top left."""
    return x, TRUE_HEIGHT - STRETCH * y


# --- Colours ------------------------------------------------------------------------------------

def _rgb(colour: str) -> tuple[float, float, float]:
    c = colour.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _hex(rgb: Iterable[float]) -> str:
    return "#" + "".join(f"{round(max(0.0, min(1.0, v)) * 255):02x}" for v in rgb)


def mix(a: str, b: str, t: float) -> str:
    """`a` moved the fraction `t` towards `b`."""
    return _hex(x + (y - x) * t for x, y in zip(_rgb(a), _rgb(b)))


def darker(colour: str, t: float = 0.36) -> str:
    """The outline of a fill: a deeper shade of it, leaning towards plum."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(colour))
    deep = _hex(colorsys.hls_to_rgb(h, max(0.0, l - 0.5 * t), min(1.0, s * 1.05)))
    return mix(deep, PLUM, t * 0.6)


def lighter(colour: str, t: float = 0.4) -> str:
    return mix(colour, "#ffffff", t)


def pale(colour: str, t: float = 0.55) -> str:
    """A furnishing's tone: the colour washed towards the room's cream."""
    return mix(colour, "#fff8f0", t)


# --- Documents ----------------------------------------------------------------------------------

def fmt(v: float) -> str:
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Svg:
    """One drawing: elements in painting order, gradients, clips and filters gathered in defs."""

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
        for offset, colour, *alpha in stops:
            opacity = f' stop-opacity="{fmt(alpha[0])}"' if alpha else ""
            out.append(f'<stop offset="{fmt(offset)}" stop-color="{colour}"{opacity}/>')
        return "".join(out)

    def linear(self, stops: Sequence, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user=False) -> str:
        """A linear gradient, by default from the top of the shape to its bottom."""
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

    def body_fill(self, colour: str, light: float = 0.4, shade: float = 0.14) -> str:
        """The one soft gradient of a plump thing, lit from the upper left."""
        return self.radial([(0, lighter(colour, light)), (0.55, colour),
                            (1, mix(colour, PLUM, shade))], cx=0.36, cy=0.3, r=0.85)

    def blur(self, deviation: float) -> str:
        fid = self.uid("F")
        self.defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                         f'<feGaussianBlur stdDeviation="{fmt(deviation)}"/></filter>')
        return f"url(#{fid})"

    def clip(self, *shapes: str) -> str:
        cid = self.uid("C")
        self.defs.append(f'<clipPath id="{cid}">{"".join(shapes)}</clipPath>')
        return f"url(#{cid})"

    def window(self, centre: tuple[float, float], canvas: tuple[float, float],
               size: tuple[int, int] | None = None) -> str:
        """The drawing seen through a canvas centred on a true point, as a document of `size`
        pixels (the canvas's own size unless squashed for a picture shown at scale 1)."""
        w, h = canvas
        return self.document((centre[0] - w / 2, centre[1] - h / 2, w, h),
                             size or (round(w), round(h)))

    def document(self, view: tuple[float, float, float, float], size: tuple[int, int]) -> str:
        x, y, w, h = view
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
                f'viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}" preserveAspectRatio="none">'
                f'<defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>')


# --- Shapes -------------------------------------------------------------------------------------

def attrs(**kw) -> str:
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{fmt(value) if isinstance(value, (int, float)) else value}"')
    return " ".join(out)


def path(d: str, fill="none", stroke=None, width=5.0, **kw) -> str:
    line = (f' stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linejoin="round" '
            f'stroke-linecap="round"' if stroke else "")
    return f'<path d="{d}" fill="{fill}"{line} {attrs(**kw)}/>'


def plump(svg: Svg, d: str, colour: str, width=5.0, outline=None, light=0.4, shade=0.14,
          **kw) -> str:
    """A shape with the house finish: its gradient and its darker outline."""
    return path(d, svg.body_fill(colour, light, shade), outline or darker(colour), width, **kw)


def line(d: str, colour: str, width=4.0, opacity=1.0) -> str:
    return path(d, stroke=colour, width=width, stroke_opacity=opacity if opacity < 1 else None)


def highlight(d: str, width=6.0, opacity=0.75) -> str:
    """The one highlight of a shape: a soft white stroke along its lit edge."""
    return path(d, stroke="#ffffff", width=width, stroke_opacity=opacity)


def shadow(cx, cy, rx, ry, opacity=0.16) -> str:
    """The contact shadow under a thing."""
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{PLUM}" ' \
           f'opacity="{fmt(opacity)}"/>'


def group(*elements: str, transform: str | None = None, **kw) -> str:
    return f'<g {attrs(transform=transform, **kw)}>{"".join(elements)}</g>'


def rounded_rect(x, y, w, h, r) -> str:
    r = min(r, w / 2, h / 2)
    return (f"M{fmt(x + r)} {fmt(y)}H{fmt(x + w - r)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w)} "
            f"{fmt(y + r)}V{fmt(y + h - r)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w - r)} {fmt(y + h)}"
            f"H{fmt(x + r)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x)} {fmt(y + h - r)}V{fmt(y + r)}"
            f"A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + r)} {fmt(y)}Z")


def ellipse(cx, cy, rx, ry) -> str:
    return (f"M{fmt(cx - rx)} {fmt(cy)}A{fmt(rx)} {fmt(ry)} 0 1 0 {fmt(cx + rx)} {fmt(cy)}"
            f"A{fmt(rx)} {fmt(ry)} 0 1 0 {fmt(cx - rx)} {fmt(cy)}Z")


def circle(cx, cy, r) -> str:
    return ellipse(cx, cy, r, r)


def smooth_closed(points: Sequence[tuple[float, float]]) -> str:
    """A closed curve through the points (Catmull-Rom)."""
    n = len(points)
    d = [f"M{fmt(points[0][0])} {fmt(points[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = (points[(i + k) % n] for k in (-1, 0, 1, 2))
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}")
    return "".join(d) + "Z"


def star(cx, cy, outer, inner=0.5, points=5, turn=-90.0, soft=True) -> str:
    """A star; `soft` rounds it into a plump, friendly one."""
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else outer * inner
        a = math.radians(turn + 180 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    if soft:
        return smooth_closed(pts)
    return "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + "Z"


def heart(cx, cy, s) -> str:
    """A heart `s` wide, centred."""
    k = s / 52
    return (f"M{fmt(cx)} {fmt(cy + 20 * k)}C{fmt(cx - 20 * k)} {fmt(cy + 6 * k)} "
            f"{fmt(cx - 26 * k)} {fmt(cy - 4 * k)} {fmt(cx - 26 * k)} {fmt(cy - 12 * k)}"
            f"C{fmt(cx - 26 * k)} {fmt(cy - 24 * k)} {fmt(cx - 10 * k)} {fmt(cy - 30 * k)} "
            f"{fmt(cx)} {fmt(cy - 16 * k)}C{fmt(cx + 10 * k)} {fmt(cy - 30 * k)} "
            f"{fmt(cx + 26 * k)} {fmt(cy - 24 * k)} {fmt(cx + 26 * k)} {fmt(cy - 12 * k)}"
            f"C{fmt(cx + 26 * k)} {fmt(cy - 4 * k)} {fmt(cx + 20 * k)} {fmt(cy + 6 * k)} "
            f"{fmt(cx)} {fmt(cy + 20 * k)}Z")


def blob(cx, cy, rx, ry, wobble: Sequence[float], turn=0.0) -> str:
    """A smooth lumpy closed shape (a cloud, a puff): one radius factor per lobe."""
    n = len(wobble)
    pts = [(cx + rx * k * math.cos(turn + 2 * math.pi * i / n),
            cy + ry * k * math.sin(turn + 2 * math.pi * i / n)) for i, k in enumerate(wobble)]
    return smooth_closed(pts)


def cloud(cx, cy, w) -> str:
    """A fluffy cloud `w` wide, flat underneath, centred on its base line's middle."""
    k = w / 100
    x0, y0 = cx - 46 * k, cy

    def arc(r, dx, dy):
        return f"a{fmt(r * k)} {fmt(r * k)} 0 0 1 {fmt(dx * k)} {fmt(dy * k)}"
    return (f"M{fmt(x0)} {fmt(y0)}" + arc(16, 8, -26) + arc(22, 36, -14) + arc(20, 34, 10)
            + arc(15, 14, 30) + "Z")
