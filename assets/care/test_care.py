"""Checks that the care scene's pictures fit its touch tests: touching a thing where it is drawn works.

    python3 -m unittest discover -s assets/care      (Debian's python3, which has PIL and numpy)
"""

import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]
sys.path[:0] = [str(HERE), str(HERE.parent / "babies"), str(REPO / "tools" / "assets")]

import ink  # noqa: E402
import mockup  # noqa: E402
import pictures  # noqa: E402
import preview  # noqa: E402

RESOURCES = REPO / "Resources"
# What the baby plays while its spots can be rubbed: sad, crying, and the nose being wiped.
RUBBING_ANIMATIONS = ["Sad", "Sad_EB", "Lookarround", "Cry", "Nose_Cleaing_Step_1",
                      "Nose_Cleaing_Step_2", "Nose_Cleaing_Step_3"]


def picture(name: str) -> Image.Image:
    return Image.open(RESOURCES / name).convert("RGBA")


def ink_box(image: Image.Image, centre, scale):
    """The screen box of a picture's opaque pixels, for a sprite at a frame point and frame scale."""
    left, top, right, bottom = image.getchannel("A").point(lambda a: 255 if a > 40 else 0).getbbox()
    sx, sy = scale[0], scale[1] * mockup.STRETCH
    if sx < 0:
        left, right = image.width - right, image.width - left
    cx, cy = mockup.screen(*centre)
    return (cx + (left - image.width / 2) * abs(sx), cy + (top - image.height / 2) * sy,
            cx + (right - image.width / 2) * abs(sx), cy + (bottom - image.height / 2) * sy)


def canvas_box(image: Image.Image, centre, scale):
    cx, cy = mockup.screen(*centre)
    w, h = image.width * abs(scale[0]), image.height * scale[1] * mockup.STRETCH
    return cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2


class RubbingAreas(unittest.TestCase):
    def test_every_spot_stays_inside_its_rubbing_area(self):
        area = picture("CareView_Body_Dirt.png").size  # frame units: the blob is at scale 1
        for name in preview.SKELETONS:
            skeleton = preview.Skeleton(RESOURCES, name)
            for animation in RUBBING_ANIMATIONS:
                length = skeleton.duration(animation)
                for step in range(21):
                    skeleton.pose(animation, length * step / 20)
                    world = skeleton.world()
                    for i, (bone, offset, (x, y)) in enumerate(mockup.SPOTS, 1):
                        m = world[bone]
                        spot_x = mockup.BABY_AT[0] + m[0, 2] + offset[0]
                        spot_y = mockup.BABY_AT[1] + (m[1, 2] + offset[1]) * 0.8
                        with self.subTest(baby=name, animation=animation, spot=i):
                            self.assertLess(abs(spot_x - x), area[0] / 2)
                            self.assertLess(abs(spot_y - y), area[1] / 2)


class Tools(unittest.TestCase):
    def test_the_scene_knows_where_the_brush_s_handle_lies_in_the_mug_and_in_the_hand(self):
        # The brush in the hand starts and ends with its handle where the mug's brush has it.
        for name, key in (("CareView_Brush.png", "BrushHandleInMug"),
                          ("CareView_Brush_Paste_Use.png", "BrushHandleInHand")):
            with self.subTest(name):
                handle_x, handle_up = mockup.SCENE[key]
                px = np.asarray(picture(name), dtype=float)
                r, g, b, a = (px[:, :, i] for i in range(4))
                x, up = ink.middle((b > r + 40) & (b > g) & (a > 200))
                self.assertAlmostEqual(x, handle_x, delta=1)
                self.assertAlmostEqual(up, handle_up, delta=1)

    def test_the_mug_without_its_brush_is_the_mug_of_the_brush_in_it(self):
        mug, both = (np.asarray(picture(n))[:, :, 3] for n in ("CareView_Brush_Mug.png",
                                                                "CareView_Brush.png"))
        self.assertEqual(mug.shape, both.shape)
        self.assertLess((mug.astype(int) - both.astype(int)).max(), 8, "nothing new is drawn")
        self.assertGreater(both.sum() - mug.sum(), 1000 * 255, "the brush is gone")

    # picture, frame place, frame scale
    TOOLS = [("Eating_tissue_thumb.png", mockup.SCENE.TissueSlide.on_shelf,
              (-mockup.SCENE.TissueThumbScale, mockup.SCENE.TissueThumbScale)),
             ("CareView_Brush.png", mockup.SCENE.BrushSlide.on_shelf, (1, 0.8)),
             ("CareView_Tube.png", mockup.SCENE.TubeSlide.on_shelf, (1, 0.8)),
             ("CareView_Tube_Open.png", mockup.SCENE.TubeSlide.on_shelf, (1, 0.8))]

    def test_tools_are_drawn_on_screen_in_boxes_a_finger_finds(self):
        for name, at, scale in self.TOOLS:
            ink = ink_box(picture(name), at, scale)
            box = canvas_box(picture(name), at, scale)
            with self.subTest(name):
                self.assertLessEqual(ink[2], mockup.SCREEN[0])
                # at least 80 across; the tube lies in a low row, so boxes may be 60 high
                self.assertGreaterEqual(box[2] - box[0], 80)
                self.assertGreaterEqual(box[3] - box[1], 60)

    def test_the_tools_touch_boxes_do_not_overlap(self):
        boxes = [canvas_box(picture(n), at, s) for n, at, s in self.TOOLS[:3]]
        for i, a in enumerate(boxes):
            for b in boxes[i + 1:]:
                overlap = min(a[2], b[2]) > max(a[0], b[0]) and min(a[3], b[3]) > max(a[1], b[1])
                self.assertFalse(overlap, (a, b))

    def test_the_bristles_lie_where_the_brush_hit_box_is(self):
        # The hit box sits 80 left of and 10 above the brush's centre, in the frame.
        svg = (HERE / "brush_paste.svg").read_text()
        full = np.asarray(pictures.render(svg).getchannel("A"), dtype=float)
        bare = np.asarray(pictures.render(svg.replace('<g id="bristles"', '<g id="bristles" '
                                                      'display="none"')).getchannel("A"), dtype=float)
        ys, xs = np.nonzero(np.abs(full - bare) > 40)
        height, width = full.shape
        self.assertAlmostEqual(xs.mean() - width / 2, -80, delta=5)
        self.assertAlmostEqual(height / 2 - ys.mean(), 10 * mockup.STRETCH, delta=5)


if __name__ == "__main__":
    unittest.main()
