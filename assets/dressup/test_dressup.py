"""Checks of the exported dress-up pictures against the scene: touching a thing where it is drawn
works, each thumbnail shows its own item, and what is touched stands out from the room.

    python3 -m unittest discover -s assets/dressup      (Debian's python3, which has PIL and numpy)
"""

import colorsys
import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]
sys.path[:0] = [str(HERE), str(HERE.parent / "babies"), str(REPO / "tools" / "assets")]

import layout  # noqa: E402
import thumbs  # noqa: E402
from draw import true_point  # noqa: E402
from room import SHELF_TOP  # noqa: E402

RESOURCES = REPO / "Resources"
CACHE = REPO / "build" / "assets" / "dressup"


def pixels(name: str) -> np.ndarray:
    return np.asarray(Image.open(RESOURCES / name).convert("RGBA")).astype(np.float32)


def screen_ink(name: str, place: layout.Place, alpha: int = 128) -> np.ndarray:
    """A mask of the screen (768 x 1280) where the picture, at its place, is more than half opaque."""
    a = pixels(name)[:, :, 3] >= alpha
    left, top, _, _ = (round(v) for v in place.box)
    mask = np.zeros((layout.SCREEN[1], layout.SCREEN[0]), bool)
    h, w = a.shape
    x0, y0 = max(0, left), max(0, top)
    x1, y1 = min(layout.SCREEN[0], left + w), min(layout.SCREEN[1], top + h)
    mask[y0:y1, x0:x1] = a[y0 - top:y1 - top, x0 - left:x1 - left]
    return mask


def extent(mask: np.ndarray) -> tuple[int, int]:
    rows, cols = np.nonzero(mask)
    return cols.max() - cols.min() + 1, rows.max() - rows.min() + 1


def saturation(rgba: np.ndarray) -> float:
    """The median saturation of the opaque pixels."""
    rgb = rgba[rgba[:, :, 3] > 200][:, :3] / 255
    hsv = np.array([colorsys.rgb_to_hsv(*p)[1] for p in rgb[:: max(1, len(rgb) // 4000)]])
    return float(np.median(hsv))


def card_place(kind: str, k: int) -> layout.Place:
    return layout.Place(layout.ITEM_PLACES[kind][k], layout.CARDS[kind])


def overlap(a, b) -> bool:
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class Pictures(unittest.TestCase):
    def test_every_picture_is_exported_at_its_canvas(self):
        for name, size in layout.sizes().items():
            with self.subTest(name), Image.open(RESOURCES / name) as image:
                self.assertEqual(image.size, size)

    def test_the_box_and_its_front_share_one_canvas_and_the_front_hides_the_toys_feet(self):
        back, front = pixels("Dressup_ToyBOX.png"), pixels("Dressup_BOX-UP.png")
        self.assertEqual(back.shape, front.shape)
        # the front covers what of the toys in the box lies below its rim's top (true y 698)
        front = screen_ink("Dressup_BOX-UP.png", layout.TOY_BOX)
        for n in (1, 2, 3, 6):
            below = screen_ink(f"Dressup_Toy{n}.png", layout.TOYS[n])
            below[:700] = False
            self.assertGreater((below & front).sum() / max(1, below.sum()), 0.9, f"toy {n}")

    def test_the_shade_lies_under_the_seat_and_the_camera_stands_on_its_shelf(self):
        a = pixels("baby_shadow.png")[:, :, 3]
        rows, cols = np.indices(a.shape)
        left, top, _, _ = layout.SHADOW.box
        centre = (left + (cols * a).sum() / a.sum(), top + (rows * a).sum() / a.sum())
        seat = true_point(*layout.BABY_AT)
        self.assertAlmostEqual(centre[0], seat[0], delta=4)
        self.assertAlmostEqual(centre[1], seat[1], delta=12)
        camera = screen_ink("Dressup_Camera.png", layout.CAMERA)
        self.assertAlmostEqual(np.nonzero(camera.any(axis=1))[0].max(), SHELF_TOP, delta=5)


class Touch(unittest.TestCase):
    def test_the_tapped_toys_are_80_across_on_screen_and_drawn_inside_their_own_boxes(self):
        four = screen_ink("Dressup_Toy4.png", layout.TOYS[4])
        five = screen_ink("Dressup_Toy5.png", layout.TOYS[5])
        for mask in (four, five):
            self.assertGreaterEqual(min(extent(mask)), 80)
        # toy 4 is tested first: none of toy 5's ink may lie in toy 4's box
        x0, y0, x1, y1 = (round(v) for v in layout.TOYS[4].box)
        self.assertEqual(five[y0:y1, x0:x1].sum(), 0)
        self.assertEqual((four & five).sum(), 0)

    def test_a_pages_cards_are_80_across_and_each_is_drawn_where_no_earlier_test_takes_it(self):
        # touch began tests the page buttons first, then the items in order
        buttons = [layout.Place(at, layout.PAGE_BUTTON).box
                   for at in (layout.NEXT_PAGE, layout.PREVIOUS_PAGE)]
        for kind, pages in layout.PAGES.items():
            self.assertGreaterEqual(min(layout.CARDS[kind]), 80)
            name = layout.THUMB_NAMES[kind]
            for page in pages:
                earlier = list(buttons)
                for k in page:
                    place = card_place(kind, k)
                    ink = screen_ink(name.format(k), place)
                    with self.subTest(kind=kind, item=k):
                        for box in earlier:
                            x0, y0, x1, y1 = (max(0, round(v)) for v in box)
                            self.assertEqual(ink[y0:y1, x0:x1].sum(), 0)
                    earlier.append(place.box)

    def test_the_category_buttons_stand_apart_on_their_band(self):
        boxes = [layout.Place((x, layout.CATEGORY_Y), layout.CATEGORY_CANVAS).box
                 for x in layout.CATEGORY_X]
        for a, b in zip(boxes, boxes[1:]):
            self.assertLess(a[2], b[0])
        band = layout.PANEL_ICON.box
        for box in boxes:
            self.assertGreaterEqual(box[1], band[1] - 10)

    def test_pacifier_cards_fit_the_sleep_scenes_row(self):
        # the sleep scene puts toy and pacifier thumbnails 97 apart at the closest
        self.assertLessEqual(layout.CARDS["pacifier"][0], 97)


class Look(unittest.TestCase):
    def test_each_thumbnail_shows_its_own_item(self):
        """Among the garments of its category, thumbnail k is nearest in colour to garment k."""
        for kind in ("dress", "socks", "shoes", "pacifier"):
            count = layout.COUNTS[kind]
            garments = [histogram(np.asarray(thumbs.garment(kind, k, CACHE)).astype(np.float32))
                        for k in range(1, count + 1)]
            # (the card's white and pale blue are left out of both)
            for k in range(1, count + 1):
                shown = histogram(pixels(layout.THUMB_NAMES[kind].format(k)))
                nearest = 1 + int(np.argmin([np.abs(shown - g).sum() for g in garments]))
                with self.subTest(kind=kind, item=k):
                    self.assertEqual(nearest, k)

    def test_the_room_is_paler_than_what_is_touched(self):
        room = saturation(pixels("Dressup_BG.png"))
        for name in ("Dressup_Toy4.png", "Dressup_Toy5.png", "Dressup_MainThumb_1.png",
                     "Dressup_MainThumb_4.png"):
            with self.subTest(name):
                self.assertGreater(saturation(pixels(name)), room + 0.15)


def histogram(rgba: np.ndarray) -> np.ndarray:
    """A coarse colour histogram of the opaque pixels, leaving out near-white and the card's pale
    blue, which every card has."""
    rgb = rgba[rgba[:, :, 3] > 200][:, :3]
    card = (rgb.min(axis=1) > 225) | (np.abs(rgb - [201, 216, 234]).max(axis=1) < 24)
    rgb = rgb[~card]
    bins = (rgb // 64).astype(int)
    index = bins[:, 0] * 16 + bins[:, 1] * 4 + bins[:, 2]
    counts = np.bincount(index, minlength=64).astype(np.float32)
    return counts / max(1.0, counts.sum())


if __name__ == "__main__":
    unittest.main()
