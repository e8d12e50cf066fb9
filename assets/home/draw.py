"""Small helpers for writing the home room's SVG: colours (the house's, from tools/assets/svg.py),
gradients, plump shapes, shadows.

Everything in the room is drawn in screen pixels of the 768 x 1280 screen, y down, the way the
scene shows it (home sprites are shown at their true size). A `Drawing` collects the gradients that
its shapes ask for, so each picture is one self-contained SVG text.
"""

from __future__ import annotations

import svg
from svg import PLUM, deepen, lighter, mix, planks  # noqa: F401

INK_SHADOW = 0.16       # opacity of a contact shadow


def darker(colour: str, t: float = 0.36) -> str:
    """The outline of a fill: a deeper shade of it, towards plum, never black."""
    return deepen(colour, t)


def pale(colour: str, t: float = 0.45) -> str:
    """A furnishing's tone: the colour washed towards the room's cream."""
    return mix(colour, "#fff6ea", t)


# --- A drawing ------------------------------------------------------------------------------------

class Drawing(svg.Svg):
    """The house's drawing, with the room's gradient defaults and its body handed to `document`.
    `user` places a gradient in the drawing's units: (x1, y1, x2, y2) for a linear one, (cx, cy, r)
    for a radial one."""

    def add_def(self, text: str) -> None:
        self.defs.append(text)

    def linear(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user=None) -> str:
        if user:
            return super().linear(stops, *user, user=True)
        return super().linear(stops, x1, y1, x2, y2)

    def radial(self, stops, cx=0.4, cy=0.35, r=0.75, fx=None, fy=None, user=None) -> str:
        if user:
            ucx, ucy, ur = user
            return super().radial(stops, ucx, ucy, ur, fx, fy, user=True)
        return super().radial(stops, cx, cy, r, fx, fy)

    def document(self, body: str, view: tuple[float, float, float, float],
                 size: tuple[int, int] | None = None) -> str:
        self.body = [body]
        return super().document(view, size or (view[2], view[3]))

    # --- Shapes: one soft gradient, a darker outline, one highlight --------------------------------

    def body_fill(self, colour: str, light: float = 0.35, shade: float = 0.12,
                  direction: str = "down") -> str:
        """The one soft gradient of a plump thing: lit from the upper left."""
        top, bottom = lighter(colour, light), mix(colour, PLUM, shade)
        if direction == "radial":
            return self.radial([(0, top), (0.55, colour), (1, bottom)], cx=0.38, cy=0.3, r=0.85)
        return self.linear([(0, top), (0.5, colour), (1, bottom)], x1=0.2, y1=0, x2=0.4, y2=1)

    def plump(self, d: str, colour: str, width: float = 5, outline: str | None = None,
              light: float = 0.35, shade: float = 0.12, direction: str = "down",
              extra: str = "") -> str:
        fill = self.body_fill(colour, light, shade, direction)
        line = outline or darker(colour)
        return (f'<path d="{d}" fill="{fill}" stroke="{line}" stroke-width="{width}" '
                f'stroke-linejoin="round" stroke-linecap="round"{extra}/>')

    def flat(self, d: str, colour: str, width: float = 0, outline: str | None = None,
             extra: str = "") -> str:
        stroke = ""
        if width:
            stroke = (f' stroke="{outline or darker(colour)}" stroke-width="{width}" '
                      f'stroke-linejoin="round" stroke-linecap="round"')
        return f'<path d="{d}" fill="{colour}"{stroke}{extra}/>'


def shine(d: str, width: float = 6, opacity: float = 0.7) -> str:
    """The one highlight: a white stroke along the lit edge."""
    return (f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="{opacity}" '
            f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')


def line(d: str, colour: str, width: float = 4, opacity: float = 1.0) -> str:
    op = f' stroke-opacity="{opacity}"' if opacity < 1 else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"{op}/>')


def contact(cx: float, cy: float, rx: float, ry: float, opacity: float = INK_SHADOW) -> str:
    """The contact shadow under a thing that stands on the floor."""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{PLUM}" opacity="{opacity}"/>'


def group(body: str, transform: str = "", ident: str = "", extra: str = "") -> str:
    t = f' transform="{transform}"' if transform else ""
    i = f' id="{ident}"' if ident else ""
    return f"<g{i}{t}{extra}>{body}</g>"


def rounded_rect(x: float, y: float, w: float, h: float, r: float) -> str:
    """A rounded rectangle as a path (so that it takes the same helpers as any shape)."""
    r = min(r, w / 2, h / 2)
    return (f"M{x + r} {y}H{x + w - r}A{r} {r} 0 0 1 {x + w} {y + r}V{y + h - r}"
            f"A{r} {r} 0 0 1 {x + w - r} {y + h}H{x + r}A{r} {r} 0 0 1 {x} {y + h - r}"
            f"V{y + r}A{r} {r} 0 0 1 {x + r} {y}Z")


def circle(cx: float, cy: float, r: float) -> str:
    return f"M{cx - r} {cy}A{r} {r} 0 1 0 {cx + r} {cy}A{r} {r} 0 1 0 {cx - r} {cy}Z"


def ellipse(cx: float, cy: float, rx: float, ry: float) -> str:
    return f"M{cx - rx} {cy}A{rx} {ry} 0 1 0 {cx + rx} {cy}A{rx} {ry} 0 1 0 {cx - rx} {cy}Z"


def star(cx: float, cy: float, r: float, inner: float = 0.5, points: int = 5,
         turn: float = -90) -> str:
    """A star with softly rounded tips (the path's round joins do the rounding)."""
    import math
    pts = []
    for i in range(points * 2):
        rad = r if i % 2 == 0 else r * inner
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{cx + rad * math.cos(a):.1f} {cy + rad * math.sin(a):.1f}")
    return "M" + "L".join(pts) + "Z"


def heart(cx: float, cy: float, s: float) -> str:
    """A heart `s` wide, centred."""
    k = s / 52
    return (f"M{cx} {cy + 20 * k}C{cx - 20 * k} {cy + 6 * k} {cx - 26 * k} {cy - 4 * k} "
            f"{cx - 26 * k} {cy - 12 * k}C{cx - 26 * k} {cy - 24 * k} {cx - 10 * k} {cy - 30 * k} "
            f"{cx} {cy - 16 * k}C{cx + 10 * k} {cy - 30 * k} {cx + 26 * k} {cy - 24 * k} "
            f"{cx + 26 * k} {cy - 12 * k}C{cx + 26 * k} {cy - 4 * k} {cx + 20 * k} {cy + 6 * k} "
            f"{cx} {cy + 20 * k}Z")
