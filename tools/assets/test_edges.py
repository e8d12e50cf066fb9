"""Every exported picture keeps its drawing inside its canvas, unless it is meant to meet the screen's
edge or to run on under something: a picture cut by its own canvas shows a straight, hard edge.

    python3 -m unittest discover -s tools/assets      (Debian's python3, which has PIL and numpy)
"""

import unittest
from pathlib import Path

import numpy as np
from PIL import Image

RESOURCES = Path(__file__).resolve().parents[2] / "Resources"
SCREEN_WIDTH = 768
# An edge pixel at least this opaque is ink; fainter is the soft end of a glow or a shadow.
INK = 40

# The pictures that meet their canvas's edge on purpose, the edges they meet and why.
MEETS_EDGE = {
    "Bath_tap_Off.png": ("top", "the filler's pipe runs on into the pipe on the wall"),
    "Bath_tap_On.png": ("top", "the filler's pipe runs on into the pipe on the wall"),
    "Bath_shower.png": ("left", "the shower's pipe comes from the pipe on the wall"),
    "Bath_up.png": ("bottom", "the tub's side and feet go on under the panel"),
    **{f"BathViewToy_Use{n}.png": ("bottom", "under the waterline, behind the near water")
       for n in range(1, 6)},
    "CareView_Tools.png": ("right bottom", "the shelf unit runs off the screen and under the panel"),
    "Dressup_BOX-UP.png": ("right", "the toy box runs off the screen's right edge"),
    "Dressup_ToyBOX.png": ("right", "the toy box runs off the screen's right edge"),
    "Dressup_Toy5.png": ("right", "its canvas ends off the screen's right edge"),
    "HalfBox.png": ("right", "the toy box runs off the screen's right edge"),
    "Dressup_Spider.png": ("top", "its thread hangs from above the screen"),
    "Sleep_light_switch.png": ("top", "the cord hangs from the ceiling, above the screen"),
    "Eating_chair.png": ("bottom", "its foot runs on under the table"),
    "Sleep_blanket_1.png": ("left right bottom", "it runs on under the cradle's sides and front"),
    "Sleep_blanket_2.png": ("bottom", "it runs on under the cradle's front"),
    "LF_Penal.png": ("top bottom left right", "a band stretched past the screen's sides"),
    "common_progress_bar.png": ("top bottom left right", "a fill, shown inside its trough"),
    "Common_Indication_Hand.png": ("top left", "the fingertip is the hand's anchor, its corner"),
}


def edges(alpha: np.ndarray) -> dict[str, int]:
    """The edges with ink on them, and how many pixels of it."""
    strips = {"top": alpha[0], "bottom": alpha[-1], "left": alpha[:, 0], "right": alpha[:, -1]}
    return {side: int((strip >= INK).sum()) for side, strip in strips.items()
            if (strip >= INK).any()}


class Edges(unittest.TestCase):
    def test_no_picture_is_cut_by_its_canvas(self):
        pictures = sorted(RESOURCES.glob("*.png"))
        self.assertGreater(len(pictures), 100)
        for path in pictures:
            with Image.open(path) as image:
                if image.width >= SCREEN_WIDTH:
                    continue  # as wide as the screen: it meets the screen's edges
                alpha = np.asarray(image.convert("RGBA"))[:, :, 3]
            allowed = MEETS_EDGE.get(path.name, ("", ""))[0].split()
            cut = {side: n for side, n in edges(alpha).items() if side not in allowed}
            with self.subTest(path.name):
                self.assertEqual(cut, {})

    def test_every_exception_is_still_needed(self):
        for name, (sides, _) in MEETS_EDGE.items():
            with self.subTest(name), Image.open(RESOURCES / name) as image:
                met = edges(np.asarray(image.convert("RGBA"))[:, :, 3])
                self.assertTrue(set(met) & set(sides.split()), met)


if __name__ == "__main__":
    unittest.main()
