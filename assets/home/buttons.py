"""The home room's buttons, drawn where the scene shows them (screen pixels, y down).

Round candy buttons that say what they do without words: play (a big triangle), music (two notes),
sound effects (a loudspeaker with its waves) and share (three joined dots). The off states are the
same buttons gone grey, with the notes struck through and the loudspeaker silent, crossed out.
Each is at least 80 pixels across; the three small ones fit their 96-pixel steps on the left wall.
"""

from __future__ import annotations

from layout import PLACES
from draw import Drawing, PLUM, circle, darker, lighter, line, mix, shine

SMALL_R = 40
PLAY_R = 92
GREY = "#bdb8c6"

TEAL = "#5fd0c0"
LILAC = "#b79cf0"
BLUE = "#6cb8f0"
ORANGE = "#ffa94d"


def centre_of(name: str) -> tuple[float, float]:
    return PLACES[name].pixel


def base(d: Drawing, cx: float, cy: float, r: float, colour: str) -> str:
    """The button itself: a drop shadow, a rim, a domed face, a gloss."""
    rim = darker(colour, 0.38)
    face = d.radial([(0, lighter(colour, 0.45)), (0.6, colour), (1, mix(colour, PLUM, 0.12))],
                    cx=0.4, cy=0.3, r=0.78)
    soft = d.blur(2.5)
    ring = lighter(colour, 0.55)
    return (f'<circle cx="{cx}" cy="{cy + 2}" r="{r}" fill="{PLUM}" opacity=".3" '
            f'filter="{soft}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{face}" stroke="{rim}" stroke-width="5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 7}" fill="none" stroke="{ring}" '
            f'stroke-opacity=".55" stroke-width="3"/>'
            + shine(f"M{cx - r * 0.66} {cy - r * 0.22}A{r * 0.7} {r * 0.7} 0 0 1 "
                    f"{cx - r * 0.2} {cy - r * 0.66}", r * 0.13, 0.75))


def glyph(d: Drawing, shape: str, colour: str, lift: float = 3) -> str:
    """A white sign with a soft shade of the button's colour under it, so it stands off the face."""
    under = darker(colour, 0.3)
    return (f'<g transform="translate(0 {lift})" opacity=".45">'
            + shape.replace("#ffffff", under) + "</g>" + shape)


# --- Signs (centred on 0, 0, for a small button) -------------------------------------------

def notes() -> str:
    heads = ('<ellipse cx="-13" cy="15" rx="10" ry="7.5" transform="rotate(-22 -13 15)" '
             'fill="#ffffff"/>'
             '<ellipse cx="15" cy="9" rx="10" ry="7.5" transform="rotate(-22 15 9)" fill="#ffffff"/>')
    stems = '<path d="M-5 14V-16L23 -23V8" fill="none" stroke="#ffffff" stroke-width="5" ' \
            'stroke-linecap="round" stroke-linejoin="round"/>'
    beam = '<path d="M-5 -17L23 -24V-14L-5 -7Z" fill="#ffffff" stroke="#ffffff" stroke-width="3" ' \
           'stroke-linejoin="round"/>'
    return heads + stems + beam


def speaker() -> str:
    return ('<path d="M-22 -8H-12L2 -20V20L-12 8H-22Z" fill="#ffffff" stroke="#ffffff" '
            'stroke-width="5" stroke-linejoin="round"/>')


def waves() -> str:
    return ('<path d="M10 -9A12 12 0 0 1 10 9M16 -18A24 24 0 0 1 16 18" fill="none" '
            'stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')


def cross() -> str:
    return ('<path d="M11 -9L27 7M27 -9L11 7" fill="none" stroke="#ffffff" stroke-width="5.5" '
            'stroke-linecap="round"/>')


def share_sign() -> str:
    dots = [(14, -16), (-14, 0), (14, 16)]
    return ('<path d="M14 -16L-14 0L14 16" fill="none" stroke="#ffffff" stroke-width="5" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="#ffffff"/>' for x, y in dots))


def strike(colour: str) -> str:
    """The bar across a sign that is off: white, edged in the button's rim."""
    rim = darker(colour, 0.38)
    return (f'<path d="M-24 -24L24 24" stroke="{rim}" stroke-width="11" stroke-linecap="round"/>'
            '<path d="M-24 -24L24 24" stroke="#ffffff" stroke-width="5.5" stroke-linecap="round"/>')


def small(name: str, colour: str, sign: str, off: bool = False, struck: bool = False):
    def paint(d: Drawing) -> str:
        cx, cy = centre_of(name)
        c = mix(colour, GREY, 0.8) if off else colour
        inner = glyph(d, sign, c)
        if struck:
            inner += strike(c)
        return base(d, cx, cy, SMALL_R, c) + f'<g transform="translate({cx} {cy})">{inner}</g>'
    return paint


def play(d: Drawing) -> str:
    # The scene puts the picture's bottom edge, 40 % along, at its point; the face is centred in
    # the picture, whose width is the face's.
    px, bottom = centre_of("MS_play.png")
    r = PLAY_R
    width = 2 * r + 8
    cx = px + 0.1 * width
    cy = bottom - r - 12
    s = r / 42 * 0.74
    triangle = (f'<path d="M-12 -22Q-12 -28 -6 -25L22 -4Q27 0 22 4L-6 25Q-12 28 -12 22Z" '
                f'fill="#ffffff" stroke="#ffffff" stroke-width="6" stroke-linejoin="round" '
                f'transform="translate({4 * s:.1f} 0) scale({s:.3f})"/>')
    sparkle = "M0 -11Q2 -2 11 0Q2 2 0 11Q-2 2 -11 0Q-2 -2 0 -11Z"
    return (base(d, cx, cy, r, TEAL)
            + f'<g transform="translate({cx} {cy})">{glyph(d, triangle, TEAL, 5)}</g>'
            + f'<path d="{sparkle}" transform="translate({cx + r * 0.55} {cy - r * 0.55}) '
              f'scale(.9)" fill="#ffffff" opacity=".9"/>')


PIECES = {
    "MS_play.png": play,
    "MS_sound-on.png": small("MS_sound-on.png", LILAC, notes()),
    "MS_sound-off.png": small("MS_sound-off.png", LILAC, notes(), off=True, struck=True),
    "MS_vocal-on.png": small("MS_vocal-on.png", ORANGE, speaker() + waves()),
    "MS_vocal-of.png": small("MS_vocal-of.png", ORANGE, speaker() + cross(), off=True),
    "MS_share.png": small("MS_share.png", BLUE, share_sign()),
}
