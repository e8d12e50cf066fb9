"""Checks of the exported babies: the places the scenes aim at, what they show and hide, clothes
that cover, eyes that move inside the eye, and animations that never leave a pose behind.

    python3 -m unittest discover -s assets/babies      (Debian's python3, which has PIL and numpy)
"""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]
sys.path[:0] = [str(HERE), str(REPO / "tools" / "assets")]

import animations  # noqa: E402
import build  # noqa: E402
import preview  # noqa: E402
import rig  # noqa: E402
import wardrobe  # noqa: E402

RESOURCES = REPO / "Resources"
SKELETONS = ["Baby", "Baby_2", "Baby_3", "Baby_4"]

# Where the scenes expect the bones, in skeleton units.
PLACES = {
    "Hair": (-10, 555), "bone13": (25, 470), "Angry_Eye_Brow2": (-72, 412), "bone19": (65, 430),
    "L_Eye_Ball": (-62, 352), "R_Eye_ball": (62, 352), "bone10": (0, 345), "L_Ear": (-145, 325),
    "R_Ear": (145, 325), "bone22": (0, 305), "bone23": (0, 305), "bone7": (-100, 310),
    "bone9": (86, 300), "tounge": (0, 263), "Face": (0, 230), "L_Hand_1": (-40, 225),
    "R_Hand_1": (40, 225), "L_Hand_2": (-75, 197), "R_Hand_2": (75, 197), "L_Hand_3": (-120, 155),
    "R_H_1": (120, 155), "bone2": (0, 158), "bone34": (0, 158), "body": (0, 120),
    "bone17": (-120, 68), "bone18": (120, 68),
}
OTHER_BONES = {"L_Leg_1", "L_Leg_2", "L_Tear_Run", "R_Tear_Run"}


def wear_names():
    names = ["diaper", "Food_Drt", "Appron", "Nose_Bubble", "L_Eye_Ball", "R_Eye_ball"]
    for i in range(1, 11):
        names += [f"{i}_diaper", f"0{i}_Dress", f"0{i}_L_sliv", f"0{i}_R_sliv", f"0{i}_socks",
                  f"0{i}_Shues"]
    return names + [f"pacifiera_{i}" for i in range(1, 8)]


def load(name):
    return preview.Skeleton(RESOURCES, name)


def alpha_of(skeleton, slots, size=(600, 720)):
    """The coverage of some slots alone, in the setup pose, as numbers from 0 to 1.
    They are drawn as a scene shows them: at full alpha, whatever the setup pose says."""
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    skeleton.reset()
    for slot in slots:
        skeleton.colour[slot] = (1, 1, 1, 1)
    skeleton.draw(canvas, (size[0] / 2, size[1] - 60), 1.0, lambda s: s in slots)
    return np.asarray(canvas.getchannel("A")) / 255.0


class Rig(unittest.TestCase):
    def test_every_bone_is_where_the_scenes_aim(self):
        for name in SKELETONS:
            skeleton = load(name)
            world = skeleton.world()
            self.assertEqual(set(world) - {"root"}, set(PLACES) | OTHER_BONES, name)
            for bone, (x, y) in PLACES.items():
                self.assertAlmostEqual(world[bone][0, 2], x, places=3, msg=f"{name} {bone}")
                self.assertAlmostEqual(world[bone][1, 2], y, places=3, msg=f"{name} {bone}")
            for bone in skeleton.data["bones"]:
                self.assertEqual(bone.get("rotation", 0), 0, f"{name} {bone['name']}")

    def test_every_slot_the_scenes_name_shows_a_picture_in_the_setup_pose(self):
        for name in SKELETONS:
            data = json.loads((RESOURCES / f"{name}.json").read_text())
            slots = {s["name"]: s for s in data["slots"]}
            for slot in wear_names():
                self.assertIn("attachment", slots.get(slot, {}), f"{name} {slot}")
                # White: the scenes set only the alpha.
                self.assertEqual(slots[slot].get("color", "ffffff")[:6], "ffffff", f"{name} {slot}")

    def test_every_attachment_has_its_region(self):
        for name in SKELETONS:
            skeleton = load(name)
            for slot, attachments in skeleton.skin.items():
                for att, a in attachments.items():
                    x, y, w, h = skeleton.regions[a.get("name", att)]
                    self.assertEqual((w, h), (a["width"], a["height"]), f"{name} {att}")
                    self.assertLessEqual(x + w, skeleton.page.width)
                    self.assertLessEqual(y + h, skeleton.page.height)


class Pictures(unittest.TestCase):
    def test_socks_and_shoes_cover_the_feet(self):
        skeleton = load("Baby")
        feet = alpha_of(skeleton, {"Feet"}) > 0.5
        for i in range(1, 11):
            for item in (f"0{i}_socks", f"0{i}_Shues"):
                cover = alpha_of(skeleton, {item})
                self.assertGreater(cover[feet].min(), 0.98, item)

    def test_the_last_shoes_cover_every_other_pair(self):
        # should a scene leave every pair of socks and shoes showing
        skeleton = load("Baby")
        order = [s["name"] for s in skeleton.data["slots"]]
        wear = [s for s in order if s.endswith(("_socks", "_Shues"))]
        under = alpha_of(skeleton, set(wear[:-1])) > 0.02
        self.assertGreater(alpha_of(skeleton, {wear[-1]})[under].min(), 0.98, wear[-1])

    def test_a_dress_covers_the_diaper(self):
        skeleton = load("Baby")
        diaper = alpha_of(skeleton, {"diaper"}) > 0.5
        for i in range(1, 11):
            cover = alpha_of(skeleton, {f"0{i}_Dress"})
            self.assertGreater(cover[diaper].min(), 0.98, f"dress {i}")

    def test_no_mouth_shows_around_a_pacifier(self):
        for name in SKELETONS:
            skeleton = load(name)
            for mouth in rig.MOUTHS:
                if mouth == "Mouth_Chew":   # a mouth full of food has no pacifier in
                    continue
                lips = self._alpha_with(skeleton, {"Mouth"}, mouth) > 0.02
                for i in range(1, 8):
                    cover = self._alpha_with(skeleton, {f"pacifiera_{i}"}, mouth)
                    self.assertGreater(cover[lips].min(), 0.98, f"{name} {mouth} pacifier {i}")

    def _alpha_with(self, skeleton, slots, mouth):
        canvas = Image.new("RGBA", (600, 720), (0, 0, 0, 0))
        skeleton.reset()
        skeleton.attachment["Mouth"] = mouth
        skeleton.draw(canvas, (300, 660), 1.0, lambda s: s in slots)
        return np.asarray(canvas.getchannel("A")) / 255.0

    def test_the_eyeballs_move_by_ten_without_leaving_the_eye(self):
        # the game draws the eye picture at its own size, shifted by whole pixels
        face = ["Head", "L_Eye_Ball", "R_Eye_ball", "Eye_Socket"]
        for number, name in enumerate(SKELETONS, start=1):
            skeleton = load(name)
            pictures = {s: Image.open(RESOURCES / f"Chara_{number}_{s[0]}_Eye_Ball.png").convert("RGBA")
                        for s in ("L_Eye_Ball", "R_Eye_ball")}
            still = self._face(skeleton, face, pictures, (0, 0))
            for dx, dy in ((10, 0), (-10, 0), (0, 10), (0, -10), (7, 7), (-7, -7)):
                moved = self._face(skeleton, face, pictures, (dx, dy))
                changed = np.abs(moved - still).max(axis=2) > 8
                self.assertTrue(changed.any())
                self.assertFalse((changed & ~self._whites(skeleton)).any(),
                                 f"{name} eyes shifted by {dx}, {dy}")

    def _face(self, skeleton, slots, pictures, offset):
        canvas = Image.new("RGBA", (600, 720), (0, 0, 0, 0))
        skeleton.reset()
        skeleton.draw(canvas, (300, 660), 1.0, lambda s: s in slots and s not in pictures)
        world = skeleton.world()
        for slot, picture in pictures.items():
            a = skeleton.skin[slot][slot]
            cx = world[slot][0, 2] + a["x"] + offset[0]
            cy = world[slot][1, 2] + a["y"] + offset[1]
            eyes = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
            eyes.paste(picture, (round(300 + cx - picture.width / 2), round(660 - cy - picture.height / 2)))
            layers = [canvas, eyes]
            canvas = Image.alpha_composite(*layers)
        socket = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
        skeleton.draw(socket, (300, 660), 1.0, lambda s: s == "Eye_Socket")
        return np.asarray(Image.alpha_composite(canvas, socket)).astype(int)

    def _whites(self, skeleton):
        world = skeleton.world()
        ys, xs = np.mgrid[0:720, 0:600]
        inside = np.zeros((720, 600), bool)
        for bone in ("L_Eye_Ball", "R_Eye_ball"):
            cx, cy = 300 + world[bone][0, 2], 660 - world[bone][1, 2]
            # the white is 33 x 37; one pixel more for the socket's antialiased edge
            inside |= ((xs - cx) / 35) ** 2 + ((ys - cy) / 39) ** 2 <= 1
        return inside

    def test_the_eye_pictures_are_the_eyeball_regions(self):
        for number, name in enumerate(SKELETONS, start=1):
            skeleton = load(name)
            for slot, side in (("L_Eye_Ball", "L"), ("R_Eye_ball", "R")):
                x, y, w, h = skeleton.regions[slot]
                region = np.asarray(skeleton.page.crop((x, y, x + w, y + h)))
                picture = np.asarray(Image.open(RESOURCES / f"Chara_{number}_{side}_Eye_Ball.png").convert("RGBA"))
                self.assertTrue(np.array_equal(region, picture), f"{name} {slot}")


class Animations(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.data = json.loads((RESOURCES / "Baby.json").read_text())
        cls.anims = cls.data["animations"]

    def test_every_animation_sets_at_time_0_all_that_any_animation_changes(self):
        bones = {(b, k) for a in self.anims.values() for b, t in a["bones"].items() for k in t}
        slots = {s for a in self.anims.values() for s in a["slots"]}
        for name, a in self.anims.items():
            for bone, kind in bones:
                self.assertEqual(a["bones"][bone][kind][0]["time"], 0, f"{name} {bone} {kind}")
            for slot in slots:
                self.assertEqual(a["slots"][slot]["attachment"][0]["time"], 0, f"{name} {slot}")

    def test_no_animation_touches_what_the_scenes_own(self):
        for name, a in self.anims.items():
            for slot, timelines in a["slots"].items():
                self.assertFalse(rig.scene_owned(slot), f"{name} {slot}")
                self.assertNotIn("color", timelines, f"{name} {slot}")

    def test_every_animation_ends_in_the_pose_it_starts_in(self):
        # but for those that always hand over to a loop, which end where the loop starts (the
        # chained pairs' test checks them)
        skeleton = load("Baby")
        for name in set(self.anims) - set(animations.LEADS_INTO):
            skeleton.pose(name, 0)
            start = (skeleton.world(), dict(skeleton.attachment))
            skeleton.pose(name, skeleton.duration(name))
            end = (skeleton.world(), dict(skeleton.attachment))
            self.assertEqual(start[1], end[1], name)
            for bone in start[0]:
                self.assertTrue(np.allclose(start[0][bone], end[0][bone], atol=1e-3), f"{name} {bone}")

    def test_every_chained_pair_starts_where_the_other_ends(self):
        # posed from the exported files, as the game shows the moment one hands over to the next
        for name in SKELETONS:
            skeleton = load(name)
            for pair in animations.CHAINS + animations.MOOD_CHANGES:
                first, then = pair
                mood = pair in animations.MOOD_CHANGES
                skeleton.pose(first, skeleton.duration(first))
                end = (skeleton.world(), dict(skeleton.attachment))
                skeleton.pose(then, 0)
                start = (skeleton.world(), dict(skeleton.attachment))
                for slot, shown in end[1].items():
                    if not (mood and slot in animations.FACE_SLOTS):
                        self.assertEqual(shown, start[1][slot], f"{name} {first} -> {then} {slot}")
                for bone in end[0]:
                    # the face's own bones change with a mood; what they carry moves with them
                    if mood and bone in animations.FACE_BONES:
                        continue
                    self.assertTrue(np.allclose(end[0][bone][:, 2], start[0][bone][:, 2], atol=1.5),
                                    f"{name} {first} -> {then} {bone} moves")
                    self.assertTrue(np.allclose(end[0][bone][:2, :2], start[0][bone][:2, :2],
                                                atol=0.03), f"{name} {first} -> {then} {bone} turns")

    def test_only_drink_milk_shows_the_bottle(self):
        # the scene parks its own bottle while the baby drinks from this one
        slots = {s["name"]: s for s in self.data["slots"]}
        self.assertNotIn("attachment", slots["Bottle"])
        skeleton = load("Baby")
        for name in self.anims:
            shown = set()
            for i in range(25):
                skeleton.pose(name, skeleton.duration(name) * i / 24)
                shown.add(skeleton.attachment["Bottle"])
            self.assertEqual(shown, {None, "Bottle"} if name == "Drink_Milk" else {None}, name)

    def test_a_sad_baby_never_smiles(self):
        # the sad loops and the nose steps played to a sad baby rest in the sad face
        sad = ["Sad", "Sad_EB", "Sad_Lookarround", "Nose_Cleaing_Step_1", "Nose_Cleaing_Step_2",
               "Nose_Cleaing_Step_3", "Cry"]
        for name in sad:
            for key in self.anims[name]["slots"]["Mouth"]["attachment"]:
                self.assertNotIn(key["name"], ("Mouth_Smile", "Mouth_Laugh", "Mouth_Grin"), name)

    def test_reactions_last_as_long_as_the_game_gives_them(self):
        loops = {"Sleeping"}   # breathes with its sound's 3.2 s breaths
        for name, a in self.anims.items():
            length = max(k["time"] for b in a["bones"].values() for t in b.values() for k in t)
            if name in ("Clap", "Clap_EB"):
                self.assertAlmostEqual(length, 0.91, places=3, msg=name)
            elif name not in loops:
                self.assertTrue(1.0 <= length <= 2.5, f"{name} lasts {length} s")

    def test_the_game_has_every_animation_it_asks_for(self):
        asked = """Idle Idle_EB Idle_2 Idle_Happy Idle_Happy_EB Laugh Laugh_EB Laugh_2 Happy_2 Lookarround
            Lookarround2 Left Right Up Down Right_Cross Clap Clap_EB pacifiera Sad Sad_EB
            Sad_Lookarround Cry Sleeping Playing_In_Water Soap_Step_1 Soap_Step_2 Soap_Step_3 Shampoo
            Shower_Step_3 Nose_Cleaing_Step_1 Nose_Cleaing_Step_2 Nose_Cleaing_Step_3
            Brush_Cleaing_Step_1 Brush_Cleaing_Step_2 Eat_Idle Eating Drink_Milk Dress_Up
            Socks_Wear""".split()
        self.assertEqual(sorted(self.anims), sorted(asked))

    def test_keys_name_attachments_the_slot_has(self):
        skin = self.data["skins"][0]["attachments"]
        for name, a in self.anims.items():
            for slot, timelines in a["slots"].items():
                for key in timelines["attachment"]:
                    if key["name"] is not None:
                        self.assertIn(key["name"], skin[slot], f"{name} {slot}")


class Wardrobe(unittest.TestCase):
    """A garment's picture is the very item that the babies wear."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.skeleton = load("Baby")
        cls.world = cls.skeleton.world()

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def worn(self, slots):
        """The slots' pictures from the exported page, each at its centre on the baby."""
        pieces = []
        for slot in slots:
            a = self.skeleton.skin[slot][slot]
            x, y, w, h = self.skeleton.regions[slot]
            bone = self.world[slot_bone(self.skeleton, slot)]
            centre = (bone[0, 2] + a["x"], bone[1, 2] + a["y"])
            pieces.append(build.Part(self.skeleton.page.crop((x, y, x + w, y + h)), centre))
        return pieces

    def test_every_garment_is_the_picture_the_baby_wears(self):
        cases = [("diaper", 0, ["diaper"]), ("bib", 0, ["Appron"])]
        for i in range(1, 11):
            cases += [("diaper", i, [f"{i}_diaper"]), ("socks", i, [f"0{i}_socks"]),
                      ("shoes", i, [f"0{i}_Shues"]),
                      ("dress", i, [f"0{i}_Dress", f"0{i}_L_sliv", f"0{i}_R_sliv"])]
        cases += [("pacifier", i, [f"pacifiera_{i}"]) for i in range(1, 8)]
        cache = Path(self.tmp.name)
        for kind, number, slots in cases:
            made, worn = wardrobe.parts(kind, number, cache), self.worn(slots)
            picture = np.asarray(wardrobe.garment(kind, number, cache, sleeves="worn")).astype(int)
            if kind != "pacifier":
                self.assertTrue(np.array_equal(picture, np.asarray(
                    wardrobe.trim(wardrobe.compose(worn))).astype(int)), f"{kind} {number}")
                continue
            # the worn pacifier has the mouth's cover behind it, which the thumbnail leaves out:
            # laid on one canvas, they agree wherever the pacifier itself is
            blank = [build.Part(Image.new("RGBA", p.size), p.centre) for p in made + worn]
            made, worn = (np.asarray(wardrobe.compose(blank + x)).astype(int) for x in (made, worn))
            solid = made[..., 3] == 255
            self.assertTrue(solid.any(), f"pacifier {number}")
            self.assertLessEqual(np.abs(made[solid] - worn[solid]).max(), 1, f"pacifier {number}")
            self.assertTrue((worn[..., 3] >= made[..., 3]).all(), f"pacifier {number}")
            self.assertTrue(np.array_equal(picture, np.asarray(
                wardrobe.trim(wardrobe.compose(wardrobe.parts(kind, number, cache)))).astype(int)))

    def test_a_pair_brought_together_keeps_both_items_whole(self):
        for kind in ("socks", "shoes"):
            far = wardrobe.garment(kind, 4, Path(self.tmp.name))
            near = wardrobe.garment(kind, 4, Path(self.tmp.name), pair_gap=10)
            self.assertEqual(near.height, far.height, kind)
            self.assertLess(near.width, far.width * 0.8, kind)
            ink = lambda im: int((np.asarray(im.getchannel("A")) > 0).sum())
            self.assertEqual(ink(near), ink(far), kind)


def slot_bone(skeleton, slot):
    return next(s["bone"] for s in skeleton.data["slots"] if s["name"] == slot)


class Export(unittest.TestCase):
    def test_the_export_is_the_committed_one_and_repeats(self):
        with tempfile.TemporaryDirectory() as tmp:
            out, cache = Path(tmp) / "out", Path(tmp) / "cache"
            run = [str(HERE / "export"), "--out", str(out), "--cache", str(cache)]
            subprocess.run(run, check=True, capture_output=True)
            again = subprocess.run(run, check=True, capture_output=True, text=True)
            self.assertIn("nothing changed", again.stdout)
            for made in sorted(out.iterdir()):
                self.assertEqual(made.read_bytes(), (RESOURCES / made.name).read_bytes(), made.name)


if __name__ == "__main__":
    unittest.main()
