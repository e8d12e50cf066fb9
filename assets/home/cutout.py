"""Cuts a sprite's picture out of a drawing made in screen pixels.

A piece is drawn where the scene shows it. Its canvas is the smallest one that holds all of its ink
and puts the scene's point for it at the sprite's anchor, so the picture lands exactly where it was
drawn, and scales and pops about that point.
"""

from __future__ import annotations

import math

import pictures

# Room enough for pieces that hang off the screen's edges.
SEARCH = (-420.0, -420.0, 1608.0, 2120.0)
PAD = 2  # clear pixels around the ink, so that filtering never clips an edge


def ink_box(document) -> tuple[float, float, float, float]:
    """The ink's left, top, right and bottom in drawing units."""
    image = pictures.render(document(SEARCH, (int(SEARCH[2]), int(SEARCH[3]))))
    box = image.getchannel("A").point(lambda a: 255 if a > 2 else 0).getbbox()
    if box is None:
        raise ValueError("the piece has no ink")
    left, top, right, bottom = box
    return SEARCH[0] + left, SEARCH[1] + top, SEARCH[0] + right, SEARCH[1] + bottom


def canvas(ink, point, anchor) -> tuple[float, float, int, int]:
    """The view (left, top, width, height) that holds `ink` with `point` at `anchor` (y up)."""
    left, top, right, bottom = ink
    px, py = point
    u, v = anchor
    need_w = [0.0]
    if u > 0:
        need_w.append((px - left + PAD) / u)
    if u < 1:
        need_w.append((right - px + PAD) / (1 - u))
    need_h = [0.0]
    if v < 1:
        need_h.append((py - top + PAD) / (1 - v))
    if v > 0:
        need_h.append((bottom - py + PAD) / v)
    width = max(2, math.ceil(max(need_w)))
    height = max(2, math.ceil(max(need_h)))
    if u == 0.5 and width % 2:
        width += 1
    if v == 0.5 and height % 2:
        height += 1
    return px - u * width, py - (1 - v) * height, width, height


def cut(document, point, anchor=(0.5, 0.5)):
    """Renders `document(view, size)` on the canvas that `canvas` chooses."""
    left, top, width, height = canvas(ink_box(document), point, anchor)
    return pictures.render(document((left, top, width, height), (width, height)))
