"""Checks of the sound exporter's measuring, encoding and score reading.

    python3 -m unittest discover -s assets/sound      (Debian's python3, with numpy and scipy)
"""

import unittest

import numpy as np

from synth import dsp, master, mp3, music


def sine(freq, seconds, sr, amp):
    return amp * np.sin(2 * np.pi * freq * np.arange(int(seconds * sr)) / sr)


class Loudness(unittest.TestCase):
    def test_a_full_scale_kilohertz_tone_reads_minus_three_at_any_rate(self):
        # BS.1770's reference: a 997 Hz sine at 0 dBFS peak reads -3.01 LUFS.
        for sr in (22050, 44100):
            for amp_db in (0, -20):
                x = sine(997, 3.0, sr, 10 ** (amp_db / 20))
                self.assertAlmostEqual(master.loudness(x, sr), -3.01 + amp_db, delta=0.1)

    def test_mastering_reaches_the_target_under_the_ceiling(self):
        rng = np.random.default_rng(5)
        x = rng.standard_normal(22050) * np.exp(-np.arange(22050) / 3000)
        y = master.to_target(x, 22050, "effect")
        self.assertAlmostEqual(master.loudness(y, 22050), master.TARGETS["effect"][0], delta=0.3)
        self.assertLessEqual(master.peak_db(y), master.PRE_CEILING_DB + 0.01)


class Loops(unittest.TestCase):
    def test_a_loop_decodes_to_its_own_length_and_meets_itself(self):
        sr = 22050
        rng = np.random.default_rng(1)
        raw = dsp.lowpass(rng.standard_normal(sr + 2000), 3000) * 0.2
        loop = dsp.loop_crossfade(raw, sr, 2000)
        data = mp3.encode(loop, sr, 64, loop=True)
        self.assertTrue(mp3.header_crc_ok(data))
        decoded, rate = mp3.decode(data)
        self.assertEqual((rate, len(decoded)), (sr, len(loop)))
        # Codec error at the two ends is no worse than in the middle.
        err = np.abs(decoded - loop)
        edges = max(err[:300].max(), err[-300:].max())
        self.assertLess(edges, 2 * err[sr // 2 - 300:sr // 2 + 300].max() + 1e-3)
        self.assertLess(master.seam_ratio(decoded, sr), 1.5)

    def test_the_same_samples_give_the_same_bytes(self):
        x = sine(440, 0.5, 22050, 0.3)
        self.assertEqual(mp3.encode(x, 22050, 64), mp3.encode(x, 22050, 64))


class Checks(unittest.TestCase):
    SR = 22050

    def tone(self, seconds=0.6):
        t = sine(660, seconds, self.SR, 1.0)
        return dsp.fade(t * 10 ** ((master.TARGETS["effect"][0] + 3.01) / 20), 0.003, 0.02)

    def test_each_broken_rule_is_named(self):
        good = self.tone()
        cases = [
            ("silence", np.zeros(self.SR), "", None, "silent"),
            ("clipped", np.clip(good * 40, -1, 1), "", None, "peak"),
            ("late start", np.concatenate([np.zeros(2000), good]), "", None, "silence before"),
            ("cut off", good[: -200] / np.abs(good).max() * 0.5, "", None, "ends with a click"),
            ("too long", good, "ends_by", 0.5, "must end by"),
            ("too short", good, "fills", 0.8, "must fill"),
            ("too quiet", good * 0.1, "", None, "loudness"),
        ]
        for what, x, rule, value, expected in cases:
            with self.subTest(what):
                _, bad = master.check(x, self.SR, "effect", rule, value)
                self.assertTrue(any(expected in b for b in bad), bad)

    def test_a_good_sound_passes(self):
        _, bad = master.check(self.tone(), self.SR, "effect", "ends_by", 0.7)
        self.assertEqual(bad, [])

    def test_a_click_at_the_loop_seam_is_caught(self):
        loop = sine(441, 1.0, self.SR, 0.3)  # a whole number of cycles: seamless
        self.assertLess(master.seam_ratio(loop, self.SR), 1.5)
        for cut, what in ((12, "a step"), (25, "a kink")):
            with self.subTest(what):
                self.assertGreater(master.seam_ratio(loop[:-cut], self.SR), 1.5)


class Scores(unittest.TestCase):
    HEAD = "beat 0.5\nmeter 3\npart tune program 0\n"

    def test_rests_keep_their_time(self):
        s = music.Score(self.HEAD + "chords | C | G |\ntune | r:3 | G4 A4 B4 |\n")
        self.assertEqual(s.bars, 2)
        self.assertEqual([n[0] for n in s.notes["tune"]], [3.0, 4.0, 5.0])

    def test_a_bar_of_the_wrong_length_is_refused(self):
        with self.assertRaises(ValueError):
            music.Score(self.HEAD + "chords | C |\ntune | C4 D4 |\n")

    def test_a_part_that_stops_early_is_refused(self):
        with self.assertRaises(ValueError):
            music.Score(self.HEAD + "chords | C | G |\ntune | C4 D4 E4 |\n")


if __name__ == "__main__":
    unittest.main()
