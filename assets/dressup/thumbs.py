"""Item thumbnails and category buttons: the very garment the baby then wears, rendered from the
babies' own drawings (assets/babies/wardrobe.py), on a card or button.

Each garment is scaled to fill its card's room, keeping its proportions, with a soft shadow under
it; socks and shoes show the pair side by side, a little apart.
"""

from __future__ import annotations

from pathlib import Path

from PIL import Image

import panel
import pictures
import wardrobe

PAIR_GAP = 14        # skeleton units between the two of a pair


def garment(kind: str, number: int, cache: Path) -> Image.Image:
    gap = PAIR_GAP if kind in ("socks", "shoes") else None
    return wardrobe.garment(kind, number, cache / "wardrobe", pair_gap=gap)


def lay(base: Image.Image, item: Image.Image, centre, room) -> Image.Image:
    fitted = pictures.thumbnail(item, *room)
    shaded = pictures.with_shadow(fitted, offset=(0, 4), blur=3, opacity=0.22)
    out = base.copy()
    out.alpha_composite(shaded, (round(centre[0] - shaded.width / 2),
                                 round(centre[1] - shaded.height / 2)))
    return out


def thumbnail(kind: str, number: int, size, cache: Path) -> Image.Image:
    card = pictures.render(panel.card_svg(size))
    centre, room = panel.window_of(size, "card")
    return lay(card, garment(kind, number, cache), centre, room)


def one_of_pair(kind: str, number: int, cache: Path) -> Image.Image:
    """One sock or shoe of the pair: the pair's picture is mirrored about its middle."""
    pair = wardrobe.garment(kind, number, cache / "wardrobe")
    return wardrobe.trim(pair.crop((0, 0, pair.width // 2, pair.height)))


def category_button(n: int, kind: str, size, cache: Path) -> Image.Image:
    """The category's button shows its first item; socks and shoes show one of the pair, which
    fills the window better than two."""
    button = pictures.render(panel.category_svg(n, size))
    centre, room = panel.window_of(size, "button")
    item = one_of_pair(kind, 1, cache) if kind in ("socks", "shoes") else garment(kind, 1, cache)
    return lay(button, item, centre, room)
