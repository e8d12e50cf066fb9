"""Checks of the export frame and the picture helpers.

    python3 -m unittest discover -s tools/assets      (Debian's python3, which has PIL)
"""

import io
import shutil
import struct
import tempfile
import unittest
from contextlib import redirect_stdout
from pathlib import Path

from PIL import Image

import pictures

DOT = """<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">
<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffd166" stroke="#d9941a" stroke-width="5"/></svg>"""


def chunk_types(png: bytes) -> list[bytes]:
    types, i = [], 8
    while i < len(png):
        length, kind = struct.unpack(">I4s", png[i:i + 8])
        types.append(kind)
        i += 12 + length
    return types


class FamilyRuns(unittest.TestCase):
    def setUp(self):
        self.dir = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.dir, ignore_errors=True)
        (self.dir / "export").write_text("# the family's exporter\n")
        (self.dir / "room.svg").write_text(DOT.format(w=768, h=1280, cx=384, cy=640, r=300))
        (self.dir / "toy.svg").write_text(DOT.format(w=200, h=200, cx=100, cy=100, r=60))
        self.out = self.dir / "Resources"

    def run_family(self, *extra):
        family = pictures.PictureFamily("test", self.dir / "export",
                                        ["--out", str(self.out), "--cache",
                                         str(self.dir / "cache"), *extra])
        family.picture("Room.png", "room.svg", at_scale_one=True)
        family.picture("Toy.png", "toy.svg", steps=[pictures.Trim()],
                       variants={"Toy_thumb.png": [pictures.Thumbnail(40, 40)]})
        with redirect_stdout(io.StringIO()) as said:
            self.assertEqual(family.run(), 0)
        return said.getvalue()

    def read(self, name):
        return (self.out / name).read_bytes()

    def test_only_what_changed_is_made_again(self):
        self.assertIn("3 made", self.run_family())
        self.assertIn("nothing changed", self.run_family())

        (self.dir / "toy.svg").write_text(DOT.format(w=200, h=200, cx=100, cy=100, r=80))
        said = self.run_family()
        self.assertIn("made Toy.png", said)
        self.assertIn("made Toy_thumb.png", said)
        self.assertNotIn("made Room.png", said)

        (self.out / "Room.png").write_bytes(b"edited by hand")
        self.assertIn("made Room.png", self.run_family())

    def test_exports_repeat_byte_for_byte_and_carry_no_metadata(self):
        self.run_family()
        first = {name: self.read(name) for name in ("Room.png", "Toy.png", "Toy_thumb.png")}
        self.run_family("--force")
        for name, data in first.items():
            self.assertEqual(self.read(name), data, name)
            self.assertEqual(set(chunk_types(data)), {b"IHDR", b"IDAT", b"IEND"}, name)

    def test_pictures_at_scale_one_lose_a_fifth_of_their_height(self):
        self.run_family()
        self.assertEqual(Image.open(self.out / "Room.png").size, (768, 1024))
        toy = Image.open(self.out / "Toy.png")
        self.assertEqual(toy.size, (126, 126))  # trimmed to the dot and its outline, as drawn
        self.assertEqual(max(Image.open(self.out / "Toy_thumb.png").size), 40)

    def test_an_output_no_longer_listed_is_removed(self):
        self.run_family()
        family = pictures.PictureFamily("test", self.dir / "export",
                                        ["--out", str(self.out), "--cache", str(self.dir / "cache")])
        family.picture("Room.png", "room.svg", at_scale_one=True)
        with redirect_stdout(io.StringIO()):
            family.run()
        self.assertTrue((self.out / "Room.png").exists())
        self.assertFalse((self.out / "Toy.png").exists())
        self.assertFalse((self.out / "Toy_thumb.png").exists())

    def test_contact_sheet_shows_every_picture(self):
        self.run_family()
        sheet = self.dir / "sheet.png"
        pictures.contact_sheet(sorted(self.out.glob("*.png")), sheet, cell=100)
        width, height = Image.open(sheet).size
        self.assertGreaterEqual((width // 110) * (height // 144), 3)  # a cell for each
        with self.assertRaises(ValueError):
            pictures.contact_sheet([self.out / "Missing.png"], sheet)


class Helpers(unittest.TestCase):
    def test_export_size(self):
        cases = [  # drawn, at scale one, scale -> pixels
            ((768, 1280), True, 1.0, (768, 1024)),
            ((300, 200), False, 1.0, (300, 200)),
            ((300, 200), False, 0.5, (150, 100)),
            ((100, 101), True, 1.0, (100, 81)),
        ]
        for drawn, at_scale_one, scale, pixels in cases:
            self.assertEqual(pictures.export_size(drawn, at_scale_one, scale), pixels)

    def test_recolour_swaps_every_spelling_of_a_colour(self):
        svg = '<g fill="#FFE0C7" stroke="#c9825f"><path fill="#fff"/><path fill="#ffe0c8"/></g>'
        swapped = pictures.recolour_svg(svg, {"#ffe0c7": "#b9794f", "#FFF": "#000000"})
        self.assertEqual(
            swapped, '<g fill="#b9794f" stroke="#c9825f"><path fill="#000000"/><path fill="#ffe0c8"/></g>')

    def test_shadow_keeps_the_picture_centred(self):
        square = Image.new("RGBA", (40, 20), "#ff7b8a")
        shadowed = pictures.with_shadow(square, offset=(0, 6), blur=3)
        margin_x = (shadowed.width - 40) // 2
        margin_y = (shadowed.height - 20) // 2
        self.assertEqual(shadowed.width - 40, 2 * margin_x)
        self.assertEqual(shadowed.getpixel((margin_x + 20, margin_y + 10)), (255, 123, 138, 255))
        below = shadowed.getpixel((margin_x + 20, margin_y + 20 + 3))
        self.assertGreater(below[3], 0)  # the shadow shows under the picture


if __name__ == "__main__":
    unittest.main()
