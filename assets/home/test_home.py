"""Checks of the home room's pictures: each is cut where it is drawn, and every button works where it
is seen.

    python3 -m unittest discover -s assets/home      (Debian's python3; reads Resources/)
"""

import sys
import unittest
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parents[1] / "tools" / "assets")]

import cutout  # noqa: E402
import layout  # noqa: E402

RESOURCES = HERE.parents[1] / "Resources"

# The scene tries its buttons in this order and the first whose box holds the touch acts.
TAP_ORDER = ["MS_share.png", "MS_vocal-on.png", "MS_sound-on.png", "MS_play.png", "MS_title-bg.png"]
SWAPS = {"MS_sound-off.png": "MS_sound-on.png", "MS_vocal-of.png": "MS_vocal-on.png"}


def screen_box(name, size):
    """Where the scene shows a picture of `size`: left, top, right, bottom in screen pixels."""
    place = layout.PLACES[name]
    (px, py), (u, v) = place.pixel, place.anchor
    left, top = px - u * size[0], py - (1 - v) * size[1]
    return left, top, left + size[0], top + size[1]


def solid_pixels(name):
    """The screen pixels where the picture is clearly seen."""
    with Image.open(RESOURCES / name) as picture:
        alpha = picture.convert("RGBA").getchannel("A")
    left, top, _, _ = screen_box(name, alpha.size)
    data = alpha.load()
    return [(left + x + 0.5, top + y + 0.5) for y in range(alpha.height) for x in range(alpha.width)
            if data[x, y] > 128]


class Cutting(unittest.TestCase):
    def test_the_point_lands_on_the_anchor_and_the_ink_fits(self):
        ink = (100.0, 40.0, 300.0, 160.0)
        for point, anchor in [((150, 90), (0.5, 0.5)), ((233.6, 170.8), (0.4, 0.0)),
                              ((-17, 60), (0.5, 0.5)), ((200, 35), (0.5, 1.0))]:
            with self.subTest(point=point, anchor=anchor):
                left, top, w, h = cutout.canvas(ink, point, anchor)
                self.assertAlmostEqual(left + anchor[0] * w, point[0])
                self.assertAlmostEqual(top + (1 - anchor[1]) * h, point[1])
                self.assertLessEqual(left, ink[0])
                self.assertLessEqual(top, ink[1])
                self.assertGreaterEqual(left + w, ink[2])
                self.assertGreaterEqual(top + h, ink[3])


class Buttons(unittest.TestCase):
    def test_each_button_is_at_least_80_pixels_across(self):
        for name in [*TAP_ORDER, *SWAPS]:
            with self.subTest(name):
                xs, ys = zip(*solid_pixels(name))
                self.assertGreaterEqual(min(max(xs) - min(xs), max(ys) - min(ys)), 80)

    def test_a_touch_where_a_button_is_seen_reaches_it(self):
        boxes = {}
        for name in TAP_ORDER:
            with Image.open(RESOURCES / name) as picture:
                boxes[name] = screen_box(name, picture.size)
        for i, name in enumerate(TAP_ORDER):
            for earlier in TAP_ORDER[:i]:
                l, t, r, b = boxes[earlier]
                caught = [p for p in solid_pixels(name) if l <= p[0] <= r and t <= p[1] <= b]
                with self.subTest(name=name, earlier=earlier):
                    self.assertEqual(caught, [])

    def test_off_pictures_keep_the_on_pictures_box(self):
        for off, on in SWAPS.items():
            with self.subTest(off), Image.open(RESOURCES / off) as a, \
                    Image.open(RESOURCES / on) as b:
                self.assertEqual(a.size, b.size)


if __name__ == "__main__":
    unittest.main()
