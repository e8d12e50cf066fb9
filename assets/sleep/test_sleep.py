"""Checks of the exported sleep pictures against the scene's places and touches: touching a thing
where it is drawn works, and what lies over what leaves the thing to be touched in sight.

    python3 -m unittest discover -s assets/sleep      (Debian's python3, which has PIL and numpy)
"""

import math
import plistlib
from functools import lru_cache
import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]
sys.path[:0] = [str(HERE), str(REPO / "tools" / "assets"), str(REPO / "assets" / "babies")]

import layout  # noqa: E402
import switch  # noqa: E402
from layout import STRETCH, true_point  # noqa: E402

RESOURCES = REPO / "Resources"


def alpha(name: str) -> np.ndarray:
    return np.asarray(Image.open(RESOURCES / name).convert("RGBA"))[:, :, 3]


def size(name: str) -> tuple[int, int]:
    with Image.open(RESOURCES / name) as image:
        return image.size


def ink_box(a: np.ndarray, threshold: int = 128) -> tuple[int, int, int, int]:
    rows, cols = np.nonzero(a >= threshold)
    return cols.min(), rows.min(), cols.max() + 1, rows.max() + 1


def design_rect_true(rect) -> tuple[float, float, float, float]:
    x, y, w, h = rect
    x0, t1 = true_point(x, y)
    x1, t0 = true_point(x + w, y + h)
    return x0, t0, x1, t1


def blanket_on_screen(name: str) -> tuple[np.ndarray, float, float]:
    """The blanket's alpha and the screen point of its top left corner, the cradle at rest."""
    w, h = size(name)
    cx, ct = layout.bed_to_true(*layout.BLANKET_ON_BED)
    return alpha(name), cx - w / 2, ct - h / 2


def visible_inside(name: str, rect) -> float:
    """The share of the blanket's pixels in sight (not under the cradle's front, above the panel)
    that lie inside a design rectangle."""
    a, x0, t0 = blanket_on_screen(name)
    front = alpha("sleep_bed_upar.png")
    rows, cols = np.nonzero(a >= 128)
    xs, ts = cols + x0, rows + t0
    bx, bt = layout.true_to_bed(xs, ts)
    hidden = front[np.clip(np.round(bt).astype(int), 0, front.shape[0] - 1),
                   np.clip(np.round(bx).astype(int), 0, front.shape[1] - 1)] >= 128
    panel_top = true_point(0, 138)[1]
    seen = ~hidden & (ts < panel_top)
    rx0, rt0, rx1, rt1 = design_rect_true(rect)
    inside = (xs >= rx0) & (xs <= rx1) & (ts >= rt0) & (ts <= rt1)
    return float((inside & seen).sum() / seen.sum())


# The top of the screen over the cradle, true x, t, width, height: where the baby's head can meet
# what is drawn over the cradle.
HEAD_WINDOW = (130, 200, 540, 240)
# What the scene plays on the baby in the cradle.
SCENE_ANIMATIONS = ["Sad", "Sad_EB", "Sad_Lookarround", "Cry", "Lookarround", "Lookarround2",
                    "Laugh", "Laugh_2", "Idle_2", "Socks_Wear", "Happy_2", "Idle_Happy", "Left",
                    "Right", "Down", "Idle_EB", "Sleeping"]


@lru_cache(maxsize=None)
def head_region() -> np.ndarray:
    """Where any of the four babies' heads and hair reach in HEAD_WINDOW, the cradle at rest, over
    the scene's animations (at two moments of each), posed from the exported skeletons."""
    from preview import Skeleton, outfit
    x0, t0, w, h = HEAD_WINDOW
    ox, ot = layout.bed_to_true(*layout.BABY_ON_BED)
    union = np.zeros((h, w), bool)
    for name in ("Baby", "Baby_2", "Baby_3", "Baby_4"):
        skeleton = Skeleton(RESOURCES, name)
        for animation in SCENE_ANIMATIONS:
            if animation not in skeleton.data["animations"]:
                continue
            length = skeleton.duration(animation)
            for moment in (0.3, 0.7):
                skeleton.pose(animation, length * moment)
                canvas = Image.new("RGBA", (w, h))
                skeleton.draw(canvas, (ox - x0, ot - t0), 1.0, outfit(pacifier=1))
                union |= np.asarray(canvas)[:, :, 3] >= 64
    return union


class Canvases(unittest.TestCase):
    def test_sizes_the_scene_relies_on(self):
        cases = {
            "Sleep_BG.png": (768, 1024),                 # shown at scale 1
            "Sleep_BED.png": layout.BED_CANVAS,          # the cradle's children are placed in it
            "sleep_bed_upar.png": layout.BED_CANVAS,     # centred on the cradle's centre
            "Sleep_blanket_1.png": layout.BLANKET_CANVAS,
            "Sleep_blanket_2.png": layout.BLANKET_CANVAS,  # one canvas: the frames swap in place
            "Sleep_light_switch.png": layout.SWITCH_CANVAS,
            "Sleep_curtain.png": (layout.CURTAIN_TRUE[0], round(layout.CURTAIN_TRUE[1] / STRETCH)),
            "Sleep_LightOFF.png": layout.DARK_EXPORT,
        }
        for name, expected in cases.items():
            with self.subTest(name):
                self.assertEqual(size(name), tuple(expected))

    def test_the_dark_covers_the_whole_screen(self):
        w, h = size("Sleep_LightOFF.png")
        self.assertGreaterEqual(h * layout.DARK_SCALE_Y * STRETCH, layout.TRUE_H)
        self.assertEqual(w, layout.TRUE_W)
        self.assertGreater(alpha("Sleep_LightOFF.png").min(), 60)


class Touch(unittest.TestCase):
    def test_the_pull_cord_is_touched_where_its_bulb_hangs(self):
        a = alpha("Sleep_light_switch.png")
        top = switch.touch_top()
        left, bulb_top, right, bottom = ink_box(a[math.ceil(top):])
        self.assertGreaterEqual(right - left, 80)          # the bulb is big enough to find
        self.assertGreaterEqual(bottom, 120)                # and it is what hangs below the line
        # the cord above the line is thin: nothing there invites a touch that would not count
        l2, _, r2, _ = ink_box(a[:math.floor(top) - 30])
        self.assertLess(r2 - l2, 40)

    def test_the_open_blanket_is_drawn_where_the_cover_drag_starts(self):
        a, x0, t0 = blanket_on_screen("Sleep_blanket_1.png")
        rx0, rt0, rx1, rt1 = design_rect_true(layout.COVER_RECT)
        middle = a[:, round(rx0 - x0) + 20:round(rx1 - x0) - 20]
        fold = t0 + np.nonzero(middle.max(axis=1) >= 128)[0].min()
        self.assertTrue(rt0 < fold < rt1 - 80, fold)
        # the cradle's front leaves the fold in sight, over the whole width of the drag
        front = alpha("sleep_bed_upar.png")
        fx, ft = layout.true_to_bed(rx0, fold)
        band = front[round(ft):round(ft) + 40, round(fx) + 20:round(fx + rx1 - rx0) - 20]
        self.assertEqual(band.max(), 0)

    def test_the_covering_blanket_reaches_the_chin_inside_the_uncover_drag(self):
        a, x0, t0 = blanket_on_screen("Sleep_blanket_2.png")
        hem = t0 + np.nonzero(a[:, a.shape[1] // 2] >= 128)[0].min()
        self.assertAlmostEqual(layout.design_y(hem), 470, delta=12)
        self.assertGreater(visible_inside("Sleep_blanket_2.png", layout.UNCOVER_RECT), 0.9)

    def test_the_blankets_are_drawn_inside_their_drags(self):
        for name, rect in (("Sleep_blanket_1.png", layout.COVER_RECT),
                           ("Sleep_blanket_2.png", layout.UNCOVER_RECT)):
            with self.subTest(name):
                self.assertGreater(visible_inside(name, rect), 0.9)

    def test_nothing_of_the_cradle_lies_behind_the_bulb_at_rest(self):
        w, h = layout.SWITCH_CANVAS
        sx, st = true_point(*layout.SWITCH_AT)
        pull = layout.SWITCH_PULL * STRETCH
        bulb = (sx - w / 2, true_point(0, layout.SWITCH_TOUCH_BELOW_Y)[1], sx + w / 2,
                st + h / 2 + pull)
        (bx0, bt0), (bx1, bt1) = layout.true_to_bed(*bulb[:2]), layout.true_to_bed(*bulb[2:])
        for name in ("Sleep_BED.png", "sleep_bed_upar.png"):
            with self.subTest(name):
                area = alpha(name)[round(bt0):round(bt1), round(bx0):round(bx1)]
                self.assertLess(area.max(), 16)

    def test_toys_are_at_least_80_across_and_thumbnails_keep_to_their_places(self):
        for n in range(1, 9):
            for name in (f"SleepView_Toythumb_{n}_Use.png", f"SleepView_Toythumb_{n}.png"):
                with self.subTest(name):
                    left, top, right, bottom = ink_box(alpha(name))
                    self.assertGreaterEqual(max(right - left, bottom - top), 80)
        for page in range(3):
            boxes = []
            for thumb in (t for t in layout.THUMBS if t.page == page):
                w, _ = size(thumb.name + ".png")
                boxes.append((thumb.x - w / 2, thumb.x + w / 2, thumb.name))
            for (l0, r0, a), (l1, r1, b) in zip(boxes, boxes[1:]):
                with self.subTest(page=page, pair=(a, b)):
                    self.assertLessEqual(r0, l1)


class Looks(unittest.TestCase):
    def test_the_dark_leaves_the_baby_to_be_seen(self):
        a = alpha("Sleep_LightOFF.png") / 255
        squash = a.shape[0] / layout.TRUE_H

        def at(x, t):
            return a[round(t * squash), round(x)]

        face = at(400, 540)
        walls = [at(20, 200), at(740, 700), at(60, 1000), at(384, 60)]
        self.assertLess(face, 0.45)
        self.assertGreater(min(walls), 0.6)

    def test_the_curtain_keeps_clear_of_the_baby_s_head_as_the_cradle_rocks(self):
        curtain = alpha("Sleep_curtain.png")
        cx, ct = true_point(*layout.CURTAIN_AT)
        left, top = cx - curtain.shape[1] / 2, ct - layout.CURTAIN_TRUE[1] / 2
        heads = head_region()
        x0, t0 = HEAD_WINDOW[:2]
        for shift in (layout.BED_X_LIMITS[0] - layout.BED_REST_X, 0,
                      layout.BED_X_LIMITS[1] - layout.BED_REST_X):
            with self.subTest(shift=shift):
                rows, cols = np.nonzero(heads)
                px, pt = true_point(*layout.BED_AT)
                dx, dt = cols + x0 - px, rows + t0 - pt
                turn = shift / layout.BED_ROCK_RADIUS  # drawn tipped as it rolls
                xs = px + shift + dx * math.cos(turn) - dt * math.sin(turn)
                ts = pt + dx * math.sin(turn) + dt * math.cos(turn)
                col = np.round(xs - left).astype(int)
                row = np.round((ts - top) / STRETCH).astype(int)
                on = (row >= 0) & (row < curtain.shape[0]) & (col >= 0) & (col < curtain.shape[1])
                self.assertLess(curtain[row[on], col[on]].max(initial=0), 16)

    def test_the_letters_rise_clear_of_what_is_drawn_over_the_cradle(self):
        with open(RESOURCES / "zzzz.plist", "rb") as f:
            d = plistlib.load(f)
        self.assertTrue((RESOURCES / d["textureFileName"]).exists())
        curtain, cord = alpha("Sleep_curtain.png"), alpha("Sleep_light_switch.png")
        ox, ot = layout.bed_to_true(*layout.ZZZZ_ON_BED)
        k = layout.ZZZZ_SCALE
        cx, ct = true_point(*layout.CURTAIN_AT)
        sx, st = true_point(*layout.SWITCH_AT)
        angle = math.radians(d["angle"])
        for step in range(1, 20):
            age = d["particleLifespan"] * step / 20
            x = ox + k * (d["speed"] * math.cos(angle) * age + 0.5 * d["gravityx"] * age ** 2)
            t = ot - k * (d["speed"] * math.sin(angle) * age + 0.5 * d["gravityy"] * age ** 2)
            with self.subTest(age=round(age, 2)):
                for a, left, top, sy in ((curtain, cx - curtain.shape[1] / 2,
                                          ct - layout.CURTAIN_TRUE[1] / 2, 1 / STRETCH),
                                         (cord, sx - cord.shape[1] / 2,
                                          st - cord.shape[0] / 2, 1)):
                    col, row = round(x - left), round((t - top) * sy)
                    if 0 <= row < a.shape[0] and 0 <= col < a.shape[1]:
                        self.assertLess(a[row, col], 16)


if __name__ == "__main__":
    unittest.main()
