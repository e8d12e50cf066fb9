"""The rules by which resources_check.py tells a file that is asked for.

    python3 -m unittest discover -s tests/resources -p '*_test.py'
"""
import os
import shutil
import tempfile
import unittest

import resources_check as rc

STRINGS = {"MS_play.png", "Toy_%d.png", "fruite%d_part_%d.png", "%s", "%d.png", "ChooseLevel_Cloud",
           ".png", "Baby_2", ".json", "Cry", "_", "Sleep_toy_1", "_Use.png"}


class AsksFor(unittest.TestCase):
    def test_names(self):
        askings = rc.Askings(STRINGS)
        cases = [
            ("MS_play.png", True),             # a string
            ("Toy_12.png", True),              # a printf pattern
            ("fruite4_part_22.png", True),
            ("ChooseLevel_Cloud3.png", True),  # string, number, string
            ("Baby_2.json", True),
            ("Sleep_toy_1_Use.png", True),
            ("Old_picture.png", False),        # "%s" alone names nothing
            ("7.png", False),                  # nor does "%d.png"
            ("Cry_3.png", False),              # four pieces
            ("Baby_2.atlas", False),           # no such ending among the strings
            ("Toy_x.png", False),
        ]
        for name, asked in cases:
            with self.subTest(name=name):
                self.assertEqual(askings.asks_for(name), asked)


class Check(unittest.TestCase):
    """A small game: one source file and its Resources/."""

    def make(self, source, files):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        os.makedirs(os.path.join(root, "Classes"))
        os.makedirs(os.path.join(root, "Resources"))
        with open(os.path.join(root, "Classes", "scene.cpp"), "w") as f:
            f.write(source)
        for name, text in files.items():
            with open(os.path.join(root, "Resources", name), "w") as f:
                f.write(text)
        return root

    def test_through_the_files_asked_for(self):
        root = self.make(
            'auto s = load("Hero.json", "Hero.atlas"); // "Old.atlas" is gone\n'
            'auto p = particles("Smoke.plist");\n',
            {"Hero.json": '{"skeleton": {}}', "Hero.atlas": "\nHero.png\nsize: 4,4\n",
             "Hero.png": "", "Smoke.plist": "<string>Puff.png</string>", "Puff.png": "",
             "Old.atlas": "\nOld.png\n", "Old.png": "", "Hero2.png": ""})
        unused, absent = rc.check(root)
        self.assertEqual(unused, ["Hero2.png", "Old.atlas", "Old.png"])
        self.assertEqual(absent, [])

    def test_names_that_are_not_there(self):
        root = self.make('play("Jump.mp3"); share("Image_Save.png"); show(name + "_Use.png");',
                         {"Jump.mp3": ""})
        self.assertEqual(rc.check(root), ([], []))
        root = self.make('play("Jump.mp3"); play("Jmup.mp3");', {"Jump.mp3": ""})
        self.assertEqual(rc.check(root), ([], ["Jmup.mp3"]))


if __name__ == "__main__":
    unittest.main()
