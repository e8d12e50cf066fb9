"""Checks of the helpers the families' drawings and particle systems share.

    python3 -m unittest discover -s tools/assets      (Debian's python3)
"""

import plistlib
import re
import unittest

import particle_plist
import svg


class Colours(unittest.TestCase):
    def test_outlines_lean_to_plum_and_never_go_black(self):
        for fill in ("#000000", "#ff0000", "#2a6fdb", "#ffd166", "#ffffff"):
            with self.subTest(fill=fill):
                edge = svg.shade(fill, 0.3)
                self.assertNotEqual(edge, "#000000")
                self.assertLess(self.distance(edge, svg.PLUM), self.distance(fill, svg.PLUM) + 1e-9)

    def test_lightening_all_the_way_is_white_and_short_colours_read_as_long(self):
        self.assertEqual(svg.shade("#2a6fdb", -1.0), "#ffffff")
        self.assertEqual(svg.mix("#fa0", "#fff", 0), "#ffaa00")

    @staticmethod
    def distance(a, b):
        return sum((x - y) ** 2 for x, y in zip(svg.rgb(a), svg.rgb(b)))


class Outlines(unittest.TestCase):
    def test_smooth_curves_pass_through_their_points(self):
        points = [(10, 0), (20, 15.5), (5, 30), (-4.25, 12)]
        for d, closed in ((svg.smooth_closed(points), True), (svg.smooth_open(points), False)):
            with self.subTest(closed=closed):
                ends = re.findall(r"(?:M|C[^C]*? )(-?[\d.]+) (-?[\d.]+)(?=C|Z|$)", d)
                expected = points + points[:1] if closed else points
                self.assertEqual([(float(x), float(y)) for x, y in ends], expected)
                self.assertEqual(d.endswith("Z"), closed)


class ParticleLists(unittest.TestCase):
    def test_a_system_reads_back_in_the_editors_keys(self):
        system = dict(maxParticles=12, duration=-1, speed=42.5, gravity=(0, -900),
                      sourcePositionVariance=(5, 3), startColor=(1.0, 0.5, 0.25, 0.75),
                      texture="Dust & Fluff.png")
        read = plistlib.loads(particle_plist.plist_text(system).encode())
        self.assertEqual(read, {
            "emitterType": 0, "maxParticles": 12, "duration": -1, "speed": 42.5,
            "gravityx": 0, "gravityy": -900, "sourcePositionVariancex": 5,
            "sourcePositionVariancey": 3, "startColorRed": 1.0, "startColorGreen": 0.5,
            "startColorBlue": 0.25, "startColorAlpha": 0.75, "blendFuncSource": 770,
            "blendFuncDestination": 771, "textureFileName": "Dust & Fluff.png"})
        self.assertIsInstance(read["speed"], float)
        self.assertIsInstance(read["maxParticles"], int)


if __name__ == "__main__":
    unittest.main()
