"""The bath's drawing helpers: the house's shared SVG helpers (tools/assets/svg.py), the bath's
outline (about 5 px in a darker shade of the fill, round joins) and the frame's two spaces.

The bath is drawn in *true* pixels: x 0..768 from the left, t 0..1280 from the top, as the child sees
the 3:5 screen. A design point (x, y) of the 768 x 1024 frame (origin lower left) is true (x, 1280 -
1.25 y). A sprite at vertical scale 0.8 shows its pixels true, so its picture is a true window of the
scene centred on its place; a picture shown at scale 1 is the same window squashed to 0.8 of its height.
"""

from __future__ import annotations

from svg import (Svg, blob, circle, ellipse, fmt, group, highlight, path, rect,  # noqa: F401
                 shade, shadow, smooth_closed, star_path)

TRUE_HEIGHT = 1280
STRETCH = 1.25  # the screen shows the frame this much taller


def true_point(x: float, y: float) -> tuple[float, float]:
    """A design point of the frame, in true pixels from the top left."""
    return x, TRUE_HEIGHT - STRETCH * y


def outline(fill: str) -> str:
    return shade(fill, 0.3)
