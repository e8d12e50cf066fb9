"""Checks of the exported feeding pictures against the scene's places and tests: touching a thing
where it is drawn works, pours leave their containers at the spout and land in the bottle or the
bowl, and pictures placed on one point share a canvas.

    python3 -m unittest discover -s assets/feeding      (Debian's python3, which has PIL and numpy)
"""

import math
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

from ink import middle as ink_middle  # noqa: E402
import cereal  # noqa: E402
import layout  # noqa: E402
from draw import STRETCH  # noqa: E402

RESOURCES = REPO / "Resources"


def alpha(name: str) -> np.ndarray:
    return np.asarray(Image.open(RESOURCES / name).convert("RGBA"))[:, :, 3]


def size(name: str) -> tuple[int, int]:
    with Image.open(RESOURCES / name) as image:
        return image.size


def ink(name: str, level: int = 128) -> tuple[float, float, float, float]:
    """Left, top, right, bottom of the pixels more than half opaque, from the picture's centre."""
    a = alpha(name)
    rows, cols = np.nonzero(a >= level)
    h, w = a.shape
    return cols.min() - w / 2, rows.min() - h / 2, cols.max() + 1 - w / 2, rows.max() + 1 - h / 2


def opaque_near(name: str, point: tuple[float, float], radius: float) -> bool:
    """Whether an opaque pixel lies within `radius` of `point` (pixels from the centre, y down)."""
    a = alpha(name)
    h, w = a.shape
    rows, cols = np.nonzero(a >= 128)
    d = np.hypot(cols + 0.5 - w / 2 - point[0], rows + 0.5 - h / 2 - point[1])
    return bool(d.min() <= radius)


class SharedCanvases(unittest.TestCase):
    def test_pictures_on_one_point_share_a_canvas(self):
        groups = [
            ([f"{n}.png" for n in ("MilkBottle_Sedow", "Milk_Bottel", "Milk_milk", "Milk_powder",
                                    "Milk_water", "Milk_Bottel_Uppart", "Milk_close")],
             layout.BOTTLE_CANVAS),
            (list(cereal.BOWL_LAYERS), layout.BOWL_CANVAS),
            (list(cereal.CHERRY_LAYERS), layout.CHERRY_CANVAS),
            (["MilkBox_Use.png", "MilkBox_thumb.png"], layout.POWDER_CANVAS),
            (["Jug_jug.png", "juicejug_sedow.png"], layout.JUG_CANVAS),
            (["food_Baby_Food_1.png", "food_Baby_Food_shadow_1.png", "food_Baby_Food_2.png",
              "food_Baby_Food_shadow_2.png"], layout.PACK_CANVAS),
            ([f"fruite7_part_{k}.png" for k in (0, 1, 2, 3, 4, "2_cut", "3_cut")],
             layout.BANANA_CANVAS),
            ([f"Jug_water_ani_{k}.png" for k in range(1, 7)], layout.JUG_POUR_CANVAS),
        ]
        for names, canvas in groups:
            for name in names:
                with self.subTest(name):
                    self.assertEqual(size(name), canvas)


class Margins(unittest.TestCase):
    # Every thing drawn whole on its canvas; the rooms, the table, the chair (its foot runs under
    # the table) and the tissue box (trimmed to its ink) fill theirs.
    WHOLE = ([f"fruite{n}_part_{k}.png" for n in range(1, 7) for k in (1, 2, 3, 22)] +
             [f"fruite7_part_{k}.png" for k in (0, 1, 4, 22)] +
             [f"furite_inside_plate_{n}.png" for n in range(1, 8)] +
             [f"furite_penal_thumb_{n}.png" for n in range(1, 8)] +
             [f"food_trim_part_{k}.png" for k in range(1, 9)] +
             list(cereal.CHERRY_LAYERS) + list(cereal.BOWL_LAYERS) +
             ["Red_Fruite_Texture.png", "flake1.png", "Food_mix.png", "food_spoon_on_thumb.png",
              "food_spoon_on_use.png", "Eating_darkBluePlate.png", "MilkBox_thumb.png",
              "MilkBox_Use.png", "Jug_jug.png", "juicejug_sedow.png", "Milk_close.png",
              "Milk_Bottel.png", "food_Baby_Food_shadow_1.png", "food_Baby_Food_shadow_2.png",
              "Eating_Particle_Crumb.png", "Eating_Particle_Powder.png",
              "Eating_Particle_Milk.png"])

    def test_each_drawing_fits_inside_its_canvas_with_a_margin(self):
        for name in self.WHOLE:
            with self.subTest(name):
                a = alpha(name)
                rows, cols = np.nonzero(a >= 32)
                h, w = a.shape
                margins = (cols.min(), rows.min(), w - 1 - cols.max(), h - 1 - rows.max())
                self.assertGreaterEqual(min(margins), 2, margins)


class Bottle(unittest.TestCase):
    def test_neck_cap_and_base_where_the_tests_expect_them(self):
        _, neck_top, _, base = ink("Milk_Bottel.png")
        self.assertAlmostEqual(neck_top, layout.BOTTLE_NECK, delta=4)
        self.assertAlmostEqual(base, layout.BOTTLE_BASE, delta=4)
        _, cap_top, _, cap_foot = ink("Milk_close.png")
        self.assertAlmostEqual(cap_foot, layout.CAP_FOOT, delta=4)
        self.assertLess(cap_top, neck_top)            # the collar covers the neck's top

    def teat_base(self) -> float:
        """The teat's foot on the collar: the lowest row above the collar (the cap's rows at
        least 70 wide), in pixels from the centre, y down."""
        a = alpha("Milk_close.png") >= 128
        rows = np.nonzero(a.any(axis=1))[0]
        collar = [r for r in rows if np.ptp(np.nonzero(a[r])[0]) >= 70]
        return collar[0] - a.shape[0] / 2

    def test_brought_to_the_mouth_the_teat_meets_the_lips(self):
        x, y, w, h = layout.FEED_WINDOW
        pivot = layout.LAYER_PIVOT[1]
        for place, near in ((y, "lips"), (y + h / 2, "between the nose and the lips")):
            with self.subTest(place=place):
                centre = pivot + (layout.CAP_ON_BOTTLE[1] - pivot) * layout.FIT[1] + place
                base = layout.true_of((0, centre))[1] + self.teat_base() * layout.FIT[1]
                if near == "lips":
                    self.assertLess(abs(base - layout.MOUTH_TRUE[1]), 8)
                else:
                    self.assertGreater(base, layout.NOSE_TRUE[1] + 10)
                    self.assertLess(base, layout.MOUTH_TRUE[1])

    def test_the_cap_at_rest_lies_in_its_pick_rectangle_and_on_its_shadow(self):
        left, top, right, bottom = ink("Milk_close.png")
        cx, cy = layout.CAP_REST
        x, y, w, h = layout.CAP_PICK
        # Fit scale: true pixels are design units across and 0.8 of one up.
        self.assertGreaterEqual(cx + left, x)
        self.assertLessEqual(cx + right, x + w)
        self.assertGreaterEqual(cy - bottom * 0.8, y)
        self.assertLessEqual(cy - top * 0.8, y + h)
        shadow_top = layout.true_of(layout.CAP_SHADOW)[1] + ink("MilkBottle_Sedow.png", 20)[1]
        cap_foot = layout.true_of(layout.CAP_REST)[1] + bottom
        self.assertLess(abs(shadow_top - cap_foot), 10)

    def test_the_pours_drop_point_lies_over_the_neck(self):
        x, y = layout.BOTTLE_MOUTH
        bx, by = layout.BOTTLE
        left, top, right, _ = ink("Milk_Bottel.png")
        self.assertLess(left, x - bx)
        self.assertGreater(right, x - bx)
        drop = -(y - by) / layout.FIT[1]            # true pixels from the bottle's centre, y down
        self.assertGreater(top, drop)
        self.assertLess(top - drop, 50)


class Pours(unittest.TestCase):
    CASES = [("MilkBox_Use.png", layout.POWDER_POUR, layout.FLOUR_AT),
             ("food_Baby_Food_1.png", layout.MILK_POUR, layout.MILK_FLOW_AT),
             ("food_Baby_Food_2.png", layout.FLAKES_POUR, layout.FLAKES_FLOW_AT),
             ("Red_Fruite_Bowl.png", layout.CHERRY_POUR, layout.CHERRY_FLOW_AT)]

    def test_each_pour_leaves_its_container_at_the_spout(self):
        for name, pour, emitter in self.CASES:
            with self.subTest(name):
                spout = layout.spout_in_picture(pour, emitter)
                self.assertTrue(opaque_near(name, spout, 12), spout)

    def land(self, plist, at, scale, speed_less=0.0):
        """Where a particle that leaves at the mean angle and speed is when its life ends."""
        with open(RESOURCES / plist, "rb") as f:
            d = plistlib.load(f)
        t, a = d["particleLifespan"], math.radians(d["angle"])
        v = d["speed"] - speed_less
        x = v * math.cos(a) * t + 0.5 * d["gravityx"] * t * t
        y = v * math.sin(a) * t + 0.5 * d["gravityy"] * t * t
        return at[0] + x * scale[0], at[1] + y * scale[1]

    def test_what_is_poured_falls_into_the_bottle_or_the_bowl(self):
        bowl_x, bowl_t = layout.true_of(layout.BOWL)
        sx, sy, srx, sry = layout.FOOD_SURFACE
        surface = (bowl_x + sx, (1280 - (bowl_t + sy)) / STRETCH)   # design point of the food
        cases = [("MilkFlow_Particle.plist", layout.MILK_FLOW_AT, layout.ONE, 0),
                 ("Milk_Particle.plist", layout.FLAKES_FLOW_AT, layout.FIT, 80),
                 ("Milk_Particle.plist", layout.CHERRY_FLOW_AT, layout.FIT, 100)]
        for plist, at, scale, less in cases:
            with self.subTest(plist, at=at):
                x, y = self.land(plist, at, scale, less)
                self.assertLess(abs(x - surface[0]), srx * 0.8)
                self.assertLess(abs(y - surface[1]), 22)
        # The powder passes the neck's top inside it and ends in the bottle's lower half.
        x, y = self.land("FlourPartical2.plist", layout.FLOUR_AT, layout.FIT)
        self.assertLess(abs(x - layout.BOTTLE[0]), 40)
        self.assertLess(y, layout.BOTTLE[1])
        self.assertGreater(y, layout.BOTTLE[1] - layout.BOTTLE_BASE * 0.8)


class Spoon(unittest.TestCase):
    def test_the_spoonful_lies_in_the_scoop(self):
        ox, oy = cereal.food_mix_offset()
        left, top, right, bottom = ink("Food_mix.png")
        food = (ox + (left + right) / 2, oy - (top + bottom) / 2)   # use picture pixels, y up
        self.assertAlmostEqual(food[0], layout.SPOON_FOOD[0], delta=6)
        self.assertAlmostEqual(food[1], layout.SPOON_FOOD[1], delta=6)
        self.assertTrue(opaque_near("food_spoon_on_use.png", (food[0], -food[1]), 3))

    def test_the_scene_knows_where_the_spoon_s_ink_lies_by_the_bowl_and_in_the_hand(self):
        # Picked and put back, the spoon keeps the middle of its ink in place: from these.
        header = (REPO / "Classes/activities/feeding/eating_view_layout.h").read_text()
        for name, key in (("food_spoon_on_thumb.png", "SpoonInkOnThumb"),
                          ("food_spoon_on_use.png", "SpoonInkInHand")):
            with self.subTest(name):
                found = re.search(key + r"\{([-0-9.]+)f, ([-0-9.]+)f\}", header)
                x, up = ink_middle(alpha(name))
                self.assertAlmostEqual(x, float(found.group(1)), delta=1)
                self.assertAlmostEqual(up, float(found.group(2)), delta=1)

    def test_turned_for_stirring_the_scoop_dips_into_the_bowl(self):
        left, top, right, bottom = ink("food_spoon_on_use.png")
        # The scoop's tip: the picture's leftmost ink, turned with the spoon (scale 1).
        a = alpha("food_spoon_on_use.png")
        h, w = a.shape
        rows = np.nonzero(a[:, int(left + w / 2)] >= 128)[0]
        tip = (left, h / 2 - rows.mean())                           # pixels, y up
        turn = math.radians(layout.SPOON_STIR_TURN)
        dx = tip[0] * math.cos(turn) + tip[1] * math.sin(turn)
        dy = -tip[0] * math.sin(turn) + tip[1] * math.cos(turn)
        x0, x1, y0, y1 = layout.SPOON_STIR
        x, y = (x0 + x1) / 2 + dx, (y0 + y1) / 2 + dy
        bowl_x, bowl_t = layout.true_of(layout.BOWL)
        food_y = (1280 - (bowl_t + layout.FOOD_SURFACE[1])) / STRETCH
        self.assertLess(abs(x - bowl_x), layout.FOOD_SURFACE[2])
        self.assertLess(abs(y - food_y), 25)


class TouchSizes(unittest.TestCase):
    def test_what_is_touched_is_at_least_80_across(self):
        names = ([f"furite_inside_plate_{n}.png" for n in range(1, 8)] +
                 [f"furite_penal_thumb_{n}.png" for n in range(1, 8)] +
                 ["food_spoon_on_thumb.png", "MilkBox_thumb.png", "juicejug_sedow.png",
                  "food_Baby_Food_shadow_1.png", "food_Baby_Food_shadow_2.png",
                  "Red_Fruite_Bowl_Shadow.png"])
        for name in names:
            with self.subTest(name):
                left, _, right, _ = ink(name)
                self.assertGreaterEqual(right - left, 80)

    def test_the_guide_is_a_wide_lane_that_joins_both_zones(self):
        self.assertEqual(size("Fruite_CutLine.png"), layout.CUT_LINE_CANVAS)
        half = layout.CUT_LINE_CANVAS[1] / 2
        for n, (s, dx, dy) in layout.GUIDE_OPENING.items():
            (bx, by, bw, bh), (ex, ey, ew, eh) = layout.OPENING_ZONES[0]
            with self.subTest(fruit=n):
                centre = layout.WHOLE[1] + dy
                reach = layout.MARKER_HALF
                self.assertGreater(centre + half * s + reach, by)           # into the begin zone
                self.assertLess(centre - half * s - reach, ey + eh)        # into the end zone


if __name__ == "__main__":
    unittest.main()
