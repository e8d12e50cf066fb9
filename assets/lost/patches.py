"""Where a tap on each lost thing is safe: the thing's own patch.

The scene tests touches against sprite boxes, which are the pictures' canvases at their places.
A tap on a target is also a wrong tap when it falls in the box of a thing numbered lower, so every
thing needs a patch of its own ink that no other thing's box covers, nor the panel or a button.
Boxes here are in screen pixels (true points), from the exported pictures' sizes.
"""

from __future__ import annotations

from functools import lru_cache
from pathlib import Path

import numpy as np
from PIL import Image

import layout as L

PATCH = 24          # screen px on each side
SOLID = 128         # alpha that counts as drawn
Box = tuple[float, float, float, float]  # left, top, right, bottom


@lru_cache(maxsize=None)
def _picture(resources: Path, name: str) -> Image.Image:
    return Image.open(resources / name).convert("RGBA")


def sprite_box(resources: Path, name: str, frame_point) -> Box:
    w, h = _picture(resources, name).size
    x, t = L.true_point(*frame_point)
    return x - w / 2, t - h / 2, x + w / 2, t + h / 2


def object_boxes(resources: Path, layout: int) -> dict[int, Box]:
    place = L.placements(layout)
    return {n: sprite_box(resources, f"Lost_Found_Use_{n}.png", place[n][:2]) for n in place}


def frame_boxes(resources: Path) -> dict[str, Box]:
    """The panel and the buttons: the hint button, and the next button in its place later."""
    return {name: sprite_box(resources, name, (x, y))
            for name, x, y in (L.PANEL, L.HOME, L.HINT, L.NEXT)}


def own_mask(resources: Path, layout: int, n: int) -> tuple[np.ndarray, Box]:
    """Pixels of object n's picture that are drawn, on screen, and in no other box."""
    box = object_boxes(resources, layout)[n]
    alpha = np.asarray(_picture(resources, f"Lost_Found_Use_{n}.png").getchannel("A"))
    mask = alpha >= SOLID
    left, top = box[0], box[1]
    h, w = mask.shape
    xs = left + np.arange(w)   # each pixel spans [xs, xs + 1)
    ts = top + np.arange(h)
    mask &= ((ts >= 0) & (ts + 1 <= 1280))[:, None] & ((xs >= 0) & (xs + 1 <= 768))[None, :]
    others = [b for m, b in object_boxes(resources, layout).items() if m != n]
    for b in [*others, *frame_boxes(resources).values()]:
        cover_x = (xs + 1 > b[0]) & (xs < b[2])
        cover_t = (ts + 1 > b[1]) & (ts < b[3])
        mask &= ~(cover_t[:, None] & cover_x[None, :])
    return mask, box


def best_patch(mask: np.ndarray) -> tuple[int, int] | None:
    """The top-left pixel of the PATCH x PATCH window of the mask nearest its middle, if any."""
    h, w = mask.shape
    if h < PATCH or w < PATCH:
        return None
    table = np.zeros((h + 1, w + 1), dtype=np.int32)
    table[1:, 1:] = mask.astype(np.int32).cumsum(0).cumsum(1)
    sums = (table[PATCH:, PATCH:] - table[:-PATCH, PATCH:] - table[PATCH:, :-PATCH]
            + table[:-PATCH, :-PATCH])
    rows, cols = np.nonzero(sums == PATCH * PATCH)
    if not len(rows):
        return None
    ys, xs = np.nonzero(mask)
    cy, cx = ys.mean() - PATCH / 2, xs.mean() - PATCH / 2
    i = int(np.argmin((rows - cy) ** 2 + (cols - cx) ** 2))
    return int(rows[i]), int(cols[i])


def own_patches(resources: Path, layout: int) -> dict[int, Box | None]:
    """Each object's own patch as a screen box, or None when it has none."""
    out = {}
    for n in L.placements(layout):
        mask, box = own_mask(resources, layout, n)
        found = best_patch(mask)
        out[n] = None if found is None else (box[0] + found[1], box[1] + found[0],
                                             box[0] + found[1] + PATCH, box[1] + found[0] + PATCH)
    return out
