"""The wardrobe as pictures of whole garments, made from the same drawings the babies wear, so that
a thumbnail always matches what the baby puts on:

    import wardrobe
    picture = wardrobe.garment("dress", 3, cache_dir)               # the dress with both sleeves, as worn
    pair = wardrobe.garment("shoes", 4, cache_dir, pair_gap=12)     # the two shoes side by side
    worn = wardrobe.garment("dress", 3, cache_dir, sleeves="worn")   # exactly as on the seated baby

Kinds and numbers: "diaper" 1..10 (0 is the plain one), "dress" 1..10, "socks" 1..10, "shoes"
1..10, "pacifier" 1..7, and "bib". Pictures are 1 pixel per skeleton unit, trimmed to the garment,
every pixel of it as the baby shows it. A pair of socks or shoes is worn one on each foot, far
apart; `pair_gap` brings the two together, that many units apart, for a small thumbnail.
The pacifier comes without the patch of skin that closes the baby's mouth behind it.
On the baby the head hides the tops of the sleeves, so a dress shows them by default spread out from
under its shoulders, as a dress laid flat; sleeves="worn" lays them over it as the baby wears them.
"""

from __future__ import annotations

import re
from pathlib import Path

import numpy as np
from PIL import Image

import build

PARTS = {
    "diaper": lambda k: [("diapers.svg", f"{k}_diaper" if k else "diaper")],
    "dress": lambda k: [("dresses.svg", f"0{k}_Dress"), ("dresses.svg", f"0{k}_L_sliv"),
                        ("dresses.svg", f"0{k}_R_sliv")],
    "socks": lambda k: [("socks.svg", f"0{k}_socks")],
    "shoes": lambda k: [("shoes.svg", f"0{k}_Shues")],
    "pacifier": lambda k: [("pacifiers.svg", f"pacifiera_{k}")],
    "bib": lambda k: [("extras.svg", "Appron")],
}
PAIRS = {"socks", "shoes"}
SHOULDERS = {"L": (-40, 225), "R": (40, 225)}   # where the sleeves turn, in skeleton units
SPREAD = 30                                      # degrees further out than on the seated baby
NO_COVER = "<style>.cover{display:none}</style>"


def parts(kind: str, number: int, cache: Path) -> list[build.Part]:
    """The garment's pictures as the babies' pages hold them, each placed by its centre."""
    parts_cache = build.PartCache(Path(cache))
    out = []
    for svg, element in PARTS[kind](number):
        text = build.part_svg(svg, element, None)
        if kind == "pacifier":
            text = re.sub(r"(<svg\b[^>]*>)", lambda m: m.group(1) + NO_COVER, text, count=1)
        out.append(parts_cache.get(text))
    return out


def compose(pieces: list[build.Part]) -> Image.Image:
    """The parts on one canvas as they lie on the baby, later ones over earlier ones."""
    left = min(p.centre[0] - p.size[0] / 2 for p in pieces)
    top = max(p.centre[1] + p.size[1] / 2 for p in pieces)
    right = max(p.centre[0] + p.size[0] / 2 for p in pieces)
    bottom = min(p.centre[1] - p.size[1] / 2 for p in pieces)
    canvas = Image.new("RGBA", (round(right - left), round(top - bottom)), (0, 0, 0, 0))
    for p in pieces:
        x = round(p.centre[0] - p.size[0] / 2 - left)
        y = round(top - (p.centre[1] + p.size[1] / 2))
        layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
        layer.paste(p.image, (x, y))
        canvas = Image.alpha_composite(canvas, layer)
    return canvas


def garment(kind: str, number: int, cache: Path, pair_gap: int | None = None,
            sleeves: str = "spread") -> Image.Image:
    pieces = parts(kind, number, cache)
    if kind == "dress" and sleeves == "spread":
        picture = _spread(*pieces)
    else:
        picture = compose(pieces)
    if pair_gap is not None and kind in PAIRS:
        picture = _close_pair(picture, pair_gap)
    return trim(picture)


def _spread(body: build.Part, left: build.Part, right: build.Part) -> Image.Image:
    """The sleeves turned out about their shoulders, from under the dress's shoulders."""
    blank = [build.Part(Image.new("RGBA", (420, 420)), (0, 150))]
    canvas = compose(blank + [body])
    top_left = (-210, 150 + 210)        # the blank fixes the canvas: its top-left in skeleton units
    out = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
    for side, sleeve, turn in (("L", left, -SPREAD), ("R", right, SPREAD)):
        layer = compose(blank + [sleeve])
        sx, sy = SHOULDERS[side]
        centre = (sx - top_left[0], top_left[1] - sy)
        out = Image.alpha_composite(out, layer.rotate(turn, resample=Image.BICUBIC, center=centre))
    return Image.alpha_composite(out, canvas)


def trim(picture: Image.Image) -> Image.Image:
    box = picture.getchannel("A").getbbox()
    return picture.crop(box) if box else picture


def _close_pair(picture: Image.Image, gap: int) -> Image.Image:
    """The left and the right item of a pair, `gap` pixels apart (the pair is mirrored about the
    middle of its picture, so each half holds one whole item)."""
    middle = picture.width // 2
    left = trim(picture.crop((0, 0, middle, picture.height)))
    right = trim(picture.crop((middle, 0, picture.width, picture.height)))
    alpha = np.asarray(picture.getchannel("A"))
    top_left = int(np.nonzero(alpha[:, :middle].any(axis=1))[0][0])
    top_right = int(np.nonzero(alpha[:, middle:].any(axis=1))[0][0])
    height = max(top_left + left.height, top_right + right.height)
    out = Image.new("RGBA", (left.width + gap + right.width, height), (0, 0, 0, 0))
    out.paste(left, (0, top_left))
    out.paste(right, (left.width + gap, top_right))
    return out
