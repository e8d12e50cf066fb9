"""level_charcter_shadow.png: the soft patch of shade a seated baby casts on the floor.

It hangs under a baby's skeleton with its centre 45 to 50 units above the seat (the home scene's
second baby at 1.5 times, the choice scene's four at 1.4 times). So the shade is drawn in the lower
half of its canvas, 30 pixels below the centre: at those scales that puts it on the seat line, where
it shows around the feet and below the baby, instead of hiding behind it. About 380 units wide under
feet that span 330.
"""

from __future__ import annotations

from pathlib import Path

import pictures
from draw import PLUM
from layout import SHADOW as NAME

SIZE = (256, 132)
DROP = 30          # pixels from the canvas's centre down to the shade's
RADII = (126, 33)


def svg() -> str:
    w, h = SIZE
    cy = h / 2 + DROP
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"><defs><radialGradient id="s" cx=".5" cy=".5" r=".5">'
            f'<stop offset="0" stop-color="{PLUM}" stop-opacity=".36"/>'
            f'<stop offset=".6" stop-color="{PLUM}" stop-opacity=".24"/>'
            f'<stop offset="1" stop-color="{PLUM}" stop-opacity="0"/></radialGradient></defs>'
            f'<ellipse cx="{w / 2}" cy="{cy}" rx="{RADII[0]}" ry="{RADII[1]}" fill="url(#s)"/>'
            f'</svg>')


def write(path: Path) -> None:
    pictures.save_png(pictures.render(svg(), size=SIZE), path)
