"""The choice scene's title, "Who needs you?", in the nursery's sticker letters: each letter a plump
colour with a darker rim, a shine along its top and a white backing with a soft shadow, the letters
riding a gentle arc. Drawn in the scene's space (see layout.py), where the title stands."""

from __future__ import annotations

import math
import subprocess
from functools import lru_cache

from PIL import ImageFont

from layout import DRAWN, PROPS

FONTS = ["Comfortaa"]
WORDS = "Who needs you?"
SIZE = 58  # font size in pixels
ARC = 1400  # radius of the arc that the baseline follows
# Each letter's fill, top to bottom, and its rim: the nursery's palette.
COLOURS = [
    ("#ffa9b3", "#ff7b8a", "#eb7281", "#ca6271"),
    ("#ffc78b", "#ffa94d", "#eb9a4b", "#ca8148"),
    ("#ffe19c", "#ffd166", "#ebbd61", "#ca9d59"),
    ("#aee3b5", "#7ed08a", "#74bd7e", "#729c71"),
    ("#95e2d7", "#5fd0c0", "#58bdb0", "#5d9c96"),
    ("#a4d2f5", "#6cb8f0", "#64a8dc", "#668cb6"),
    ("#d2c2f5", "#b79cf0", "#a88fdc", "#9978b6"),
]


@lru_cache(maxsize=None)
def _font() -> ImageFont.FreeTypeFont:
    path = subprocess.run(["fc-match", "-f", "%{file}", "Comfortaa:bold"], capture_output=True,
                          text=True, check=True).stdout
    return ImageFont.truetype(path, SIZE)


def _letters() -> list[tuple[str, float, float, float]]:
    """Each letter with its centre on the arc and its turn in degrees."""
    font = _font()
    title = next(p for p in PROPS if p.name == "choose-charcter.png")
    cx, cy = title.centre
    baseline = cy + SIZE * 0.36
    total = font.getlength(WORDS)
    placed, x = [], -total / 2
    for ch in WORDS:
        advance = font.getlength(ch)
        middle = x + advance / 2
        angle = middle / ARC
        placed.append((ch, cx + ARC * math.sin(angle), baseline + ARC * (1 - math.cos(angle)),
                       math.degrees(angle)))
        x += advance
    return placed


def _text(ch: str, x: float, y: float, turn: float, fill: str, width: float) -> str:
    return (f'<text transform="translate({x:.1f} {y:.1f}) rotate({turn:.2f})" fill="{fill}" '
            f'stroke="{fill}" stroke-width="{width}">{ch}</text>')


def svg() -> str:
    w, h = DRAWN
    letters = [(ch, x, y, t) for ch, x, y, t in _letters() if ch != " "]
    backing = "".join(_text(ch, x, y, t, "#fff", 30) for ch, x, y, t in letters)
    body = []
    for i, (ch, x, y, t) in enumerate(letters):
        top, middle, bottom, rim = COLOURS[i % len(COLOURS)]
        body.append(
            f'<linearGradient id="fill{i}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            f'stop-color="{top}"/><stop offset=".55" stop-color="{middle}"/><stop offset="1" '
            f'stop-color="{bottom}"/></linearGradient>'
            + _text(ch, x, y, t, rim, 17) + _text(ch, x, y, t, f"url(#fill{i})", 10)
            # the shine: the letter's top edge, what a copy moved down leaves of it
            + f'<mask id="shine{i}" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" '
            f'height="{h}">' + _text(ch, x, y, t, "#fff", 5)
            + f'<g transform="translate(0 5)">{_text(ch, x, y, t, "#000", 7)}</g></mask>'
            f'<rect width="{w}" height="{h}" fill="#fff" opacity=".7" mask="url(#shine{i})"/>')
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
        f'viewBox="0 0 {w} {h}">'
        '<defs><filter id="soft" x="-10%" y="-30%" width="120%" height="170%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="5" result="blur"/>'
        '<feOffset in="blur" dy="7" result="low"/><feFlood flood-color="#5a3d5c" '
        'flood-opacity=".28"/><feComposite in2="low" operator="in"/></filter></defs>'
        f'<g font-family="Comfortaa" font-weight="bold" font-size="{SIZE}" text-anchor="middle" '
        'stroke-linejoin="round">'
        f'<g filter="url(#soft)">{backing}</g>{backing}{"".join(body)}</g></svg>')
