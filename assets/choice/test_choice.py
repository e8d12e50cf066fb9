"""Checks of the choice scene's pictures, made afresh by the exporter.

    python3 -m unittest discover -s assets/choice      (Debian's python3, which has PIL)
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parents[1] / "tools" / "assets")]

import layout  # noqa: E402

TOUCHED = ["toy4.png", "toy12.png", "Toy_1.png", "Toy_2.png", "Toy_4.png", "Toy_6.png", "back.png"]


class ChoicePictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        out = Path(cls.folder.name)
        subprocess.run([str(HERE / "export"), "--out", str(out / "res"), "--cache", str(out / "cache")],
                       check=True, capture_output=True)
        cls.res = out / "res"

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def open(self, name):
        return Image.open(self.res / name).convert("RGBA")

    def test_each_prop_has_its_canvas_in_the_frame(self):
        for prop in layout.PROPS:
            w, h = prop.canvas
            expected = (w, h if prop.fit_scale else round(h * 0.8))
            self.assertEqual(self.open(prop.name).size, expected, prop.name)
        self.assertEqual(self.open("bg.png").size, (768, 1024))

    def test_nothing_on_screen_is_cut_by_its_canvas(self):
        # An edge of a canvas that lies on the screen must be clear: a drawing that reaches it
        # has lost a piece. Edges past the screen's side may cut what is off screen anyway.
        for prop in layout.PROPS:
            alpha = self.open(prop.name).getchannel("A")
            x0, y0, w, h = prop.view_box
            edges = {"left": (x0 >= 0, (0, 0, 1, alpha.height)),
                     "right": (x0 + w <= layout.DRAWN[0], (alpha.width - 1, 0, alpha.width, alpha.height)),
                     "top": (y0 >= 0, (0, 0, alpha.width, 1)),
                     "bottom": (y0 + h <= layout.DRAWN[1], (0, alpha.height - 1, alpha.width, alpha.height))}
            for edge, (on_screen, box) in edges.items():
                if on_screen:
                    self.assertLess(max(alpha.crop(box).getdata()), 8, f"{prop.name}: {edge} edge")

    def test_what_is_touched_is_at_least_80_across(self):
        for name in TOUCHED:
            prop = next(p for p in layout.PROPS if p.name == name)
            left, top, right, bottom = self.open(name).getchannel("A").point(
                lambda a: 255 if a > 128 else 0).getbbox()
            tall = (bottom - top) / (1 if prop.fit_scale else 0.8)
            self.assertGreaterEqual(min(right - left, tall), 80, name)

    def test_each_need_shows_its_own_picture_in_the_same_cloud(self):
        clouds = [self.open(f"ChooseLevel_Cloud{n}.png") for n in layout.NEEDS]
        self.assertEqual({c.size for c in clouds}, {(232, 192)})
        self.assertEqual(len({c.tobytes() for c in clouds}), len(clouds))
        outline = {c.getchannel("A").point(lambda a: 255 if a > 128 else 0).getbbox() for c in clouds}
        self.assertEqual(len(outline), 1, "an icon pokes out of its cloud")
        left, top, right, bottom = clouds[0].getchannel("A").point(lambda a: 255 if a > 8 else 0).getbbox()
        self.assertTrue(left > 0 and top > 0 and right < 232 and bottom < 192, "the cloud is cut")


if __name__ == "__main__":
    unittest.main()
