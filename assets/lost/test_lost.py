"""Checks the exported lost-and-found pictures against the scene's places.

    python3 -m unittest discover -s assets/lost      (Debian's python3: PIL and numpy)

A right tap must never be called wrong: in each of the four layouts every thing keeps a patch of its
own ink, PATCH x PATCH on screen, that no other thing's box, the panel or a button covers.
"""

from __future__ import annotations

import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]
sys.path[:0] = [str(HERE), str(REPO / "tools" / "assets")]

import numpy as np  # noqa: E402
from PIL import Image  # noqa: E402

import layout as L  # noqa: E402
import patches  # noqa: E402

RESOURCES = REPO / "Resources"
SHARED = {"LF_Penal.png", "LF_BabyButton.png", "Common_back.png"}  # drawn with the bath


def picture(name: str) -> Image.Image:
    return Image.open(RESOURCES / name).convert("RGBA")


def ink(name: str) -> tuple[int, int, int, int]:
    return picture(name).getchannel("A").point(lambda a: 255 if a >= patches.SOLID else 0).getbbox()


class OwnPatches(unittest.TestCase):
    def test_every_thing_has_a_patch_of_its_own_in_every_layout(self):
        for layout in L.LAYOUTS:
            found = patches.own_patches(RESOURCES, layout)
            with self.subTest(layout=layout):
                self.assertEqual([n for n, patch in found.items() if patch is None], [])

    def test_a_patch_needs_a_whole_square(self):
        strip = np.zeros((60, 60), dtype=bool)
        strip[10:10 + patches.PATCH, 5:50] = True
        self.assertEqual(patches.best_patch(strip)[0], 10)
        strip[10, :] = False  # one row short
        self.assertIsNone(patches.best_patch(strip))


class Pictures(unittest.TestCase):
    def test_every_picture_of_the_scene_is_exported(self):
        names = [f"Lost_Found_Use_{n}.png" for n in L.OBJECTS]
        names += [f"Lost_Found_Penal_Thumb_{n}.png" for n in L.OBJECTS]
        names += ["LF_Background.png", "LF_Right_Tick.png", "LF_Hint_Button.png", "LF_Box1.png",
                  "LF_Box2.png", *SHARED]
        self.assertEqual([n for n in names if not (RESOURCES / n).exists()], [])

    def test_the_room_is_shown_at_scale_one(self):
        self.assertEqual(picture("LF_Background.png").size, (768, 1024))

    def test_what_is_touched_is_big_enough(self):
        # 80 px across where the place allows: the bookcase's boards give 65 to 73 px a thing
        for n in L.OBJECTS:
            left, top, right, bottom = ink(f"Lost_Found_Use_{n}.png")
            with self.subTest(object=n):
                self.assertGreaterEqual(max(right - left, bottom - top), 80)
                self.assertGreaterEqual(min(right - left, bottom - top), 36)

    def test_things_stand_on_their_boards(self):
        # the lowest ink of a thing that stands is on its board or the floor, within 3 px
        for n, fit in L.FITS.items():
            if fit.kind != "stand" or n not in L.FIXED:
                continue
            name = f"Lost_Found_Use_{n}.png"
            bottom = ink(name)[3]
            x0, t0, x1, t1 = patches.sprite_box(RESOURCES, name, L.FIXED[n][:2])
            with self.subTest(object=n):
                self.assertAlmostEqual(t0 + bottom, L.true_point(*L.FIXED[n][:2])[1] + fit.drop,
                                       delta=3)

    def test_the_feeding_tables_two_things_stay_on_its_screen(self):
        # the feeding scene shows objects 4 and 2 at its table's corners, at a uniform 1.3
        for n, x in ((4, 54), (2, 728)):
            left, _, right, _ = ink(f"Lost_Found_Use_{n}.png")
            width = picture(f"Lost_Found_Use_{n}.png").width
            with self.subTest(object=n):
                self.assertGreaterEqual(x + 1.3 * (left - width / 2), 0)
                self.assertLessEqual(x + 1.3 * (right - width / 2), 768)

    def test_thumbnails_and_ticks_fit_the_panel(self):
        panel = patches.sprite_box(RESOURCES, L.PANEL[0], L.PANEL[1:])
        boxes = []
        for n in L.OBJECTS:
            self.assertEqual(picture(f"Lost_Found_Penal_Thumb_{n}.png").size, L.THUMB_CANVAS)
        self.assertEqual(picture("LF_Right_Tick.png").size, L.THUMB_CANVAS)
        for where in L.THUMB_PLACES:
            box = patches.sprite_box(RESOURCES, "Lost_Found_Penal_Thumb_1.png", where)
            self.assertTrue(panel[0] <= box[0] and box[2] <= panel[2])
            self.assertTrue(panel[1] <= box[1] and box[3] <= panel[3])
            boxes.append(box)
        for a, b in zip(boxes, boxes[1:]):
            self.assertLess(a[2], b[0])


if __name__ == "__main__":
    unittest.main()
