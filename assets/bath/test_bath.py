"""Checks of the exported bath pictures against the scene's places and touch rectangles: touching a
thing where it is drawn works, and what the scene moves lands where it should.

    python3 -m unittest discover -s assets/bath      (Debian's python3, which has PIL and numpy)
"""

import plistlib
import re
import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]
sys.path[:0] = [str(HERE), str(REPO / "tools" / "assets")]

import ink  # noqa: E402
import layout  # noqa: E402
import on_baby  # noqa: E402
from draw import STRETCH, true_point  # noqa: E402

RESOURCES = REPO / "Resources"
SCENE_SOURCES = sorted((REPO / "Classes" / "activities" / "bath_care").glob("bath_view*"))


def picture(name: str) -> np.ndarray:
    return np.asarray(Image.open(RESOURCES / name).convert("RGBA"))


def size(name: str) -> tuple[int, int]:
    with Image.open(RESOURCES / name) as image:
        return image.size


def ink_box(name: str, alpha: int = 128) -> tuple[int, int, int, int]:
    """Left, top, right, bottom of the pixels more than half opaque."""
    a = picture(name)[:, :, 3]
    rows, cols = np.nonzero(a >= alpha)
    return cols.min(), rows.min(), cols.max() + 1, rows.max() + 1


def true_box(name: str, at, scale=layout.FIT) -> tuple[float, float, float, float]:
    """The sprite's box on the screen in true pixels (x0, t0, x1, t1)."""
    w, h = size(name)
    x, t = true_point(*at)
    tw, th = w * scale[0], h * scale[1] * STRETCH
    return x - tw / 2, t - th / 2, x + tw / 2, t + th / 2


def design_rect_true(rect) -> tuple[float, float, float, float]:
    x, y, w, h = rect
    x0, t1 = true_point(x, y)
    x1, t0 = true_point(x + w, y + h)
    return x0, t0, x1, t1


class Names(unittest.TestCase):
    def test_every_picture_and_particle_file_the_scene_names_is_exported(self):
        self.assertTrue(SCENE_SOURCES, "the bath scene's sources are missing")
        names = set()
        for source in SCENE_SOURCES:
            for name in re.findall(r'"([^"%]*(?:%d)?[^"%]*\.(?:png|plist))"', source.read_text()):
                names |= {name % n for n in range(1, 6)} if "%d" in name else {name}
        self.assertGreater(len(names), 40)
        missing = sorted(n for n in names if not (RESOURCES / n).exists())
        self.assertEqual(missing, [])

    def test_particle_files_read_and_their_pictures_exist(self):
        for name in ("tapWater.plist", "shower_view1_particle.plist", "bubblesSoap.plist",
                     "plateFoam.plist"):
            with self.subTest(name), open(RESOURCES / name, "rb") as f:
                d = plistlib.load(f)
                self.assertTrue((RESOURCES / d["textureFileName"]).exists())
                self.assertTrue(0 < d["maxParticles"] <= 10000)


class Canvases(unittest.TestCase):
    def test_pictures_placed_on_one_point_share_one_canvas(self):
        for group in (["Bath_back.png", "Bath_water.png"], ["Bath_tap_Off.png", "Bath_tap_On.png"],
                      ["BathWaterTap_OFF.png", "BathWaterTap_ON.png"],
                      ["shampoo_thumb.png", "shampoo_use.png"]):
            with self.subTest(group[0]):
                self.assertEqual(len({size(n) for n in group}), 1)

    def test_sizes_the_scene_counts_on(self):
        w, h = size("Soap_thumb.png")
        self.assertGreaterEqual((w, h), (140, 110))           # the soap's and towel's probe
        self.assertTrue(60 <= max(size("New_Soa_bubble.png")) <= 80)
        self.assertEqual(size("BathView_Dry.png"), layout.DROP_ANCHOR_SIZE)
        tub = ink_box("Bath_up.png")
        self.assertGreaterEqual(size("Bath_tap_Off.png")[0], tub[2] - tub[0])

    def test_what_is_touched_is_at_least_80_px_across_and_fills_its_box(self):
        things = [("Soap_thumb.png", layout.SOAP.at), ("shampoo_thumb.png", layout.SHAMPOO.at),
                  ("BathWaterTap_OFF.png", layout.DRAIN.at), ("bath_TowlThumb.png", (680, 558)),
                  ("LF_BabyButton.png", layout.HOME.at), ("Common_back.png", layout.NEXT.at)]
        things += [(f"BathViewToy_{n}.png", at) for n, at in zip(range(1, 6), layout.TOY_ICONS)]
        things += [(f"BathViewToy_Use{n}.png", layout.FLOATING_TOYS[0]) for n in range(1, 6)]
        for name, at in things:
            with self.subTest(name):
                x0, t0, x1, t1 = ink_box(name)
                w, h = size(name)
                self.assertGreaterEqual(max(x1 - x0, (t1 - t0) * 0.8 * STRETCH), 80)
                self.assertGreater((x1 - x0) * (t1 - t0), 0.45 * w * h)

    def test_no_toy_is_cut_by_its_canvas(self):
        # A floating toy's ripples may run into the water at the bottom, which hides them.
        for n in range(1, 6):
            for name, edges in ((f"BathViewToy_{n}.png", "left right top bottom"),
                                (f"BathViewToy_Use{n}.png", "left right top")):
                a = picture(name)[:, :, 3]
                strips = {"left": a[:, 0], "right": a[:, -1], "top": a[0], "bottom": a[-1]}
                for edge in edges.split():
                    with self.subTest(name, edge=edge):
                        self.assertLess(strips[edge].max(), 24)


class Touches(unittest.TestCase):
    def test_the_shower_knob_is_drawn_on_its_touch_rectangle(self):
        x0, t0, x1, t1 = design_rect_true(layout.SHOWER_TAP_RECT)
        for name in ("Bath_tap_Off.png", "Bath_tap_On.png"):
            with self.subTest(name):
                px = picture(name)
                left, top = true_box(name, layout.TAP.at)[:2]
                red = (px[:, :, 0] > 200) & (px[:, :, 1] < 150) & (px[:, :, 3] > 200)
                rows, cols = np.nonzero(red)
                xs, ts = cols + left, rows + top
                inside = (xs > x0 - 12) & (xs < x1 + 12) & (ts > t0 - 8) & (ts < t1 + 8)
                self.assertGreater(red.sum(), 1200)
                self.assertGreater(inside.mean(), 0.97)
                cx, ct = (x0 + x1) / 2, (t0 + t1) / 2
                self.assertEqual(px[round(ct - top), round(cx - left), 3], 255)
                self.assertGreaterEqual(cols.max() - cols.min() + 1, 80, "a toddler's target")

    def test_the_hidden_spare_soap_does_not_cover_the_shampoo(self):
        spare = true_box("Soap_thumb2.png", layout.SPARE_SOAP.at)
        bottle = true_box("shampoo_thumb.png", layout.SHAMPOO.at)
        self.assertLessEqual(max(size("Soap_thumb2.png")), 48)
        self.assertTrue(spare[1] >= bottle[3] or spare[3] <= bottle[1] or spare[0] >= bottle[2]
                        or spare[2] <= bottle[0])

    def test_the_shampoo_lands_where_the_hair_is_rubbed(self):
        x0, t0, x1, t1 = design_rect_true(layout.HAIR_RECT)
        bx, bt = true_point(*layout.BABY_AT)
        hx, hy = on_baby.place("Hair", (0, -15))
        self.assertTrue(x0 <= bx + hx <= x1 and t0 <= bt - hy <= t1)


class InTheHand(unittest.TestCase):
    def test_the_soap_is_drawn_where_it_lathers_and_its_foam_sits_on_it(self):
        thumb_w, thumb_h = size("Soap_thumb.png")
        w, h = size("Soap_Use.png")
        x0, t0, x1, t1 = ink_box("Soap_Use.png", alpha=250)
        # The foam is placed at the thumbnail's centre, counted from the lower-left corner.
        fx, ft = thumb_w / 2, h - thumb_h / 2
        self.assertTrue(x0 <= fx <= x1 and t0 <= ft <= t1)
        # Lather comes up at (tx + 30, 0.8 ty + 60) for the soap drawn at (tx, ty + 40): 30 to 120
        # below its centre over the body; the bar's middle is within that.
        bar_middle = ((t0 + t1) / 2 - h / 2) * 0.8   # design units below the sprite's centre
        self.assertTrue(30 <= bar_middle <= 120, bar_middle)

    def test_the_scene_raises_the_soap_in_the_hand_by_as_much_as_its_bar_is_drawn_lower(self):
        # The scene keeps the bar in place on the pick by that number; a bar drawn elsewhere jumps.
        raised = layout.SCENE.SoapBarLowerInHand
        middles = []
        for name in ("Soap_thumb.png", "Soap_Use.png"):
            _, t0, _, t1 = ink_box(name, alpha=250)
            middles.append((t0 + t1) / 2 - size(name)[1] / 2)
        self.assertAlmostEqual(middles[1] - middles[0], raised, delta=1)
        x0, _, x1, _ = ink_box("Soap_Use.png", alpha=250)
        self.assertAlmostEqual((x0 + x1) / 2, size("Soap_Use.png")[0] / 2, delta=1)

    def test_the_scene_knows_where_the_towel_s_ink_lies_on_the_rail_and_in_the_hand(self):
        # The towel in the hand starts with its ink where the rail's towel had it: from these.
        for name, key in (("bath_TowlThumb.png", "TowelInkOnRail"),
                          ("bath_TowlUse.png", "TowelInkInHand")):
            with self.subTest(name):
                ink_x, ink_up = layout.SCENE[key]
                x, up = ink.middle(picture(name)[:, :, 3])
                self.assertAlmostEqual(x, ink_x, delta=1)
                self.assertAlmostEqual(up, ink_up, delta=1)

    def test_the_towel_is_drawn_over_the_zone_it_dries(self):
        # The probe (2.5 x the soap's thumbnail) at (tx - 370, ty - 120) in the drops' anchor,
        # whose lower-left corner is at the mouth bone's place less half its size: on screen its
        # zone is centred 150 left of the finger.
        soap_w, _ = size("Soap_thumb.png")
        anchor_left = on_baby.place(*layout.DROP_ANCHOR)[0] - layout.DROP_ANCHOR_SIZE[0] / 2
        centre = layout.BABY_AT[0] + anchor_left - 370
        half = 2.5 * soap_w / 2 + size("bath_water_drops.png")[0] / 2
        k = layout.TOWEL_IN_HAND_SCALE
        w, _ = size("bath_TowlUse.png")
        x0, _, x1, _ = ink_box("bath_TowlUse.png")
        left, right = (x0 - w / 2) * k, (x1 - w / 2) * k
        self.assertGreater(left, centre - half)
        self.assertLess(right, centre + half)

    def test_falling_water_reaches_the_tub_within_its_life(self):
        water_t = 960  # true pixels: the water's surface
        for name, (at, scale) in (("tapWater.plist", layout.TAP_WATER),
                                  ("shower_view1_particle.plist", layout.SHOWER_WATER)):
            with self.subTest(name), open(RESOURCES / name, "rb") as f:
                d = plistlib.load(f)
                life = d["particleLifespan"] + d["particleLifespanVariance"]
                fall = d["speed"] * life - 0.5 * d["gravityy"] * life * life
                start_t = true_point(*at)[1]
                self.assertGreater(start_t + fall * scale * STRETCH, water_t)
                quick = d["particleLifespan"] - d["particleLifespanVariance"]
                short = (d["speed"] - d["speedVariance"]) * quick - 0.5 * d["gravityy"] * quick ** 2
                self.assertLess(start_t + short * scale * STRETCH, water_t + 80)


if __name__ == "__main__":
    unittest.main()
