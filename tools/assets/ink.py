"""Where a picture's ink lies, as the scenes' layout headers give it."""

from __future__ import annotations

import numpy as np


def middle(weights: np.ndarray) -> tuple[float, float]:
    """The weighted middle of a picture's pixels, from the picture's middle: x right, y up, in
    pixels (the form of the headers' `...Ink...` offsets). `weights` is rows x columns, e.g. the
    alpha channel, or a mask of one colour."""
    w = np.asarray(weights, dtype=float)
    rows, cols = np.mgrid[0:w.shape[0], 0:w.shape[1]]
    x = (cols * w).sum() / w.sum() + 0.5 - w.shape[1] / 2
    up = w.shape[0] / 2 - (rows * w).sum() / w.sum() - 0.5
    return x, up
