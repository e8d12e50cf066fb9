"""The house's SVG helpers, shared by the families' drawings: colour rules, a document that collects
its own gradients, clips and filters, the house outline (round joins and caps) and a few shapes.

A family's draw.py imports what it uses from here and adds its own pieces and numbers (how dark its
outlines are, how soft its shadows): its drawings keep importing from draw.py.

    import svg
    s = svg.Svg(prefix="soap_")
    s.add(svg.path(svg.blob(32, 32, 20, 16, [1, 0.9, 1.05, 0.95]), fill=s.linear(stops),
                   stroke=svg.shade("#ffc0d0", 0.3)))
    text = s.document((0, 0, 64, 64), (64, 64))

Numbers are written with two decimals at the most (`fmt`), so the same drawing gives the same text.
"""

from __future__ import annotations

import colorsys
import math
import random
from typing import Iterable, Sequence

PLUM = "#5a3d5c"  # the game's shadow colour, and what outlines deepen towards


# --- Colours ------------------------------------------------------------------------------------

def rgb(colour: str) -> tuple[float, float, float]:
    """#rrggbb or #rgb, as three fractions."""
    c = colour.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def hex_colour(fractions: Iterable[float]) -> str:
    return "#" + "".join(f"{round(max(0.0, min(1.0, v)) * 255):02x}" for v in fractions)


def mix(a: str, b: str, t: float) -> str:
    """`a` moved the fraction `t` towards `b`."""
    return hex_colour(x + (y - x) * t for x, y in zip(rgb(a), rgb(b)))


def lighter(colour: str, t: float = 0.4) -> str:
    return mix(colour, "#ffffff", t)


def deepen(colour: str, amount: float, richer: float = 1.02, towards: float = 0.9) -> str:
    """A darker shade that leans to plum, so a saturated fill never gets a neon edge: half of
    `amount` less light, saturation times `richer`, then `amount * towards` of the way to plum."""
    h, l, s = colorsys.rgb_to_hls(*rgb(colour))
    deep = hex_colour(colorsys.hls_to_rgb(h, max(0.0, l - 0.5 * amount), min(1.0, s * richer)))
    return mix(deep, PLUM, amount * towards)


def shade(colour: str, amount: float) -> str:
    """Darker (amount > 0, by `deepen`) or lighter (amount < 0) in lightness."""
    if amount >= 0:
        return deepen(colour, amount)
    h, l, s = colorsys.rgb_to_hls(*rgb(colour))
    return hex_colour(colorsys.hls_to_rgb(h, l + (1 - l) * -amount, s))


# --- Documents ----------------------------------------------------------------------------------

def fmt(v: float) -> str:
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Svg:
    """One drawing: elements appended in painting order, gradients, clips and filters in defs."""

    def __init__(self, prefix: str = "g"):
        self.defs: list[str] = []
        self.body: list[str] = []
        self._count = 0
        self._prefix = prefix

    @property
    def prefix(self) -> str:
        """What every id of this drawing starts with, for a drawing nested in it."""
        return self._prefix

    def uid(self, kind: str) -> str:
        self._count += 1
        return f"{self._prefix}{kind}{self._count}"

    def add(self, *elements: str) -> None:
        """Appends elements in painting order; empty ones (a part left out) are passed over."""
        self.body.extend(e for e in elements if e)

    @staticmethod
    def _stops(stops: Sequence) -> str:
        out = []
        for offset, colour, *alpha in stops:
            opacity = f' stop-opacity="{fmt(alpha[0])}"' if alpha else ""
            out.append(f'<stop offset="{fmt(offset)}" stop-color="{colour}"{opacity}/>')
        return "".join(out)

    def linear(self, stops: Sequence, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user=False) -> str:
        """A linear gradient, by default top to bottom of the shape; `user` for drawing units.
        `stops` are (offset, colour[, opacity])."""
        gid = self.uid("L")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append(f'<linearGradient id="{gid}"{units} x1="{fmt(x1)}" y1="{fmt(y1)}" '
                         f'x2="{fmt(x2)}" y2="{fmt(y2)}">{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops: Sequence, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False,
               transform: str | None = None) -> str:
        gid = self.uid("R")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        focus = f' fx="{fmt(fx)}" fy="{fmt(fy)}"' if fx is not None else ""
        turn = f' gradientTransform="{transform}"' if transform else ""
        self.defs.append(f'<radialGradient id="{gid}"{units}{turn} cx="{fmt(cx)}" cy="{fmt(cy)}" '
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
        """The whole text: `view` (x, y, w, h) of the drawing stretched to `size` pixels."""
        x, y, w, h = view
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
                f'viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}" preserveAspectRatio="none">'
                f'<defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>')


# --- Elements -----------------------------------------------------------------------------------

def attrs(**kw) -> str:
    """Keyword attributes: `stroke_opacity` is stroke-opacity, `class_` class; None is left out."""
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{fmt(value) if isinstance(value, (int, float)) else value}"')
    return " ".join(out)


def round_stroke(stroke: str | None, width: float) -> str:
    """The attributes of the house's line, round joins and caps (nothing without a stroke)."""
    if not stroke:
        return ""
    return (f' stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


def path(d: str, fill="none", stroke=None, width=5.0, **kw) -> str:
    """A path with the house's round joins and caps."""
    return f'<path d="{d}" fill="{fill}"{round_stroke(stroke, width)} {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, width=5.0, **kw) -> str:
    line = f' stroke="{stroke}" stroke-width="{fmt(width)}"' if stroke else ""
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"'
            f'{line} {attrs(**kw)}/>')


def circle(cx, cy, r, fill="none", stroke=None, width=5.0, **kw) -> str:
    return ellipse(cx, cy, r, r, fill, stroke, width, **kw)


def rect(x, y, w, h, rx=0.0, fill="none", stroke=None, width=5.0, **kw) -> str:
    line = (f' stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linejoin="round"'
            if stroke else "")
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" '
            f'fill="{fill}"{line} {attrs(**kw)}/>')


def group(*elements: str, transform: str | None = None, **kw) -> str:
    """A group of elements; empty ones (a part left out) are passed over."""
    return f'<g {attrs(transform=transform, **kw)}>{"".join(e for e in elements if e)}</g>'


def highlight(d: str, width=6.0, opacity=0.75) -> str:
    """The one highlight of a shape: a soft white stroke along its lit edge."""
    return path(d, stroke="#ffffff", width=width, stroke_opacity=opacity)


def shadow(cx, cy, rx, ry, opacity=0.16) -> str:
    """The contact shadow under a thing."""
    return ellipse(cx, cy, rx, ry, fill=PLUM, opacity=opacity)


# --- Floors -------------------------------------------------------------------------------------

def planks(rows: Sequence[float], seed: int, step: float, widen: float, first: int,
           tones: Sequence[str], opacity: str, seam: str, seam_width: float, inset: float,
           grain=None) -> list[str]:
    """A plank floor across the 768-wide room between the `rows`' y: row k's planks are `step +
    widen * k` wide from a start drawn at `first` or after, each of a tone drawn from `tones` at
    `opacity`, with a seam between planks (`inset` short of the row's edges) and between rows.
    `grain(rng, x, top, bottom, width)` may add a mark after each plank's seam. The row seams come
    last, over the planks."""
    rng = random.Random(seed)
    out, seams = [], []
    for k, (top, bottom) in enumerate(zip(rows, rows[1:])):
        if k:
            seams.append(path(f"M-2 {top}H770", stroke=seam, width=seam_width))
        width = step + widen * k
        edges = [-2, *range(rng.randrange(first, width), 770, width), 770]
        for x0, x1 in zip(edges, edges[1:]):
            tone = rng.choice(tones)
            out.append(f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="{bottom - top}" '
                       f'fill="{tone}" opacity="{opacity}"/>')
        for x in edges[1:-1]:
            out.append(path(f"M{x} {top + inset}V{bottom - inset}", stroke=seam, width=seam_width))
            if grain:
                out.append(grain(rng, x, top, bottom, width))
    return out + seams


# --- Outlines, as path data ---------------------------------------------------------------------

def _curve_to(p0, p1, p2, p3, tension: float) -> str:
    """The cubic Bezier from p1 to p2 of a Catmull-Rom curve through p0..p3."""
    c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
    c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
    return f"C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}"


def smooth_closed(points: Sequence[tuple[float, float]], tension: float = 1.0) -> str:
    """A closed Catmull-Rom curve through the points."""
    n = len(points)
    d = [f"M{fmt(points[0][0])} {fmt(points[0][1])}"]
    for i in range(n):
        d.append(_curve_to(*(points[(i + k) % n] for k in (-1, 0, 1, 2)), tension))
    return "".join(d) + "Z"


def smooth_open(points: Sequence[tuple[float, float]]) -> str:
    """An open Catmull-Rom curve through the points (the ends repeat)."""
    n = len(points)
    d = [f"M{fmt(points[0][0])} {fmt(points[0][1])}"]
    for i in range(n - 1):
        d.append(_curve_to(points[max(0, i - 1)], points[i], points[i + 1],
                           points[min(n - 1, i + 2)], 1.0))
    return "".join(d)


def blob(cx: float, cy: float, rx: float, ry: float, wobble: Sequence[float], turn=0.0) -> str:
    """A closed, smooth, lumpy shape (a smudge, a cloud, a puff): one radius factor per lobe,
    `turn` in radians."""
    n = len(wobble)
    points = []
    for i, k in enumerate(wobble):
        a = turn + 2 * math.pi * i / n
        points.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_closed(points)


def star_path(cx, cy, outer, inner, points=5, turn=-90.0, rounded=False) -> str:
    """A star of `points` tips between radii `outer` and `inner`, the first at `turn` degrees;
    `rounded` makes it a plump, smooth one."""
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + 180 * i / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    if rounded:
        return smooth_closed(out)
    return "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in out) + "Z"


def rounded_rect(x, y, w, h, r) -> str:
    r = min(r, w / 2, h / 2)
    return (f"M{fmt(x + r)} {fmt(y)}H{fmt(x + w - r)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w)} "
            f"{fmt(y + r)}V{fmt(y + h - r)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w - r)} {fmt(y + h)}"
            f"H{fmt(x + r)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x)} {fmt(y + h - r)}V{fmt(y + r)}"
            f"A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + r)} {fmt(y)}Z")


def ellipse_path(cx, cy, rx, ry) -> str:
    """An ellipse as path data, for the helpers that take a path."""
    return (f"M{fmt(cx - rx)} {fmt(cy)}A{fmt(rx)} {fmt(ry)} 0 1 0 {fmt(cx + rx)} {fmt(cy)}"
            f"A{fmt(rx)} {fmt(ry)} 0 1 0 {fmt(cx - rx)} {fmt(cy)}Z")


def heart(cx, cy, s) -> str:
    """A round-lobed heart `s` wide, centred."""
    k = s / 52
    return (f"M{fmt(cx)} {fmt(cy + 20 * k)}C{fmt(cx - 20 * k)} {fmt(cy + 6 * k)} "
            f"{fmt(cx - 26 * k)} {fmt(cy - 4 * k)} {fmt(cx - 26 * k)} {fmt(cy - 12 * k)}"
            f"C{fmt(cx - 26 * k)} {fmt(cy - 24 * k)} {fmt(cx - 10 * k)} {fmt(cy - 30 * k)} "
            f"{fmt(cx)} {fmt(cy - 16 * k)}C{fmt(cx + 10 * k)} {fmt(cy - 30 * k)} "
            f"{fmt(cx + 26 * k)} {fmt(cy - 24 * k)} {fmt(cx + 26 * k)} {fmt(cy - 12 * k)}"
            f"C{fmt(cx + 26 * k)} {fmt(cy - 4 * k)} {fmt(cx + 20 * k)} {fmt(cy + 6 * k)} "
            f"{fmt(cx)} {fmt(cy + 20 * k)}Z")
