"""Checks of the sound exporter's measuring, encoding and score reading.

    python3 -m unittest discover -s assets/sound      (Debian's python3, with numpy and scipy)
"""

import unittest

import numpy as np

from synth import dsp, listen, master, mp3, music, voice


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

    def test_an_end_in_time_holds_for_a_decoder_that_plays_the_lead_in(self):
        # 0.13 s of sound ends by 0.16 s as a gapless decoder plays it, not after 0.05 s of lead-in.
        short = self.tone(0.13)
        self.assertEqual(master.check(short, self.SR, "effect", "ends_by", 0.16)[1], [])
        _, bad = master.check(short, self.SR, "effect", "ends_by", 0.16, delay=1105)
        self.assertTrue(any("heard until" in b for b in bad), bad)
        data = mp3.encode(short, self.SR, 64)
        self.assertEqual(mp3.encoder_delay(data), 576 + mp3.DECODER_DELAY)

    def test_a_click_at_the_loop_seam_is_caught(self):
        loop = sine(441, 1.0, self.SR, 0.3)  # a whole number of cycles: seamless
        self.assertLess(master.seam_ratio(loop, self.SR), 1.5)
        for cut, what in ((12, "a step"), (25, "a kink")):
            with self.subTest(what):
                self.assertGreater(master.seam_ratio(loop[:-cut], self.SR), 1.5)


class Narrator(unittest.TestCase):
    def test_transcripts_are_compared_without_case_punctuation_or_a_second_spelling(self):
        cases = [
            ("Good job!", " good job.", True),
            ("Okay, clean!", "OK clean", True),
            ("Aww, clean!", "Aw... Clean!", True),
            ("That's the baby's favorite toy!", "That’s the baby’s favourite toy.", True),
            ("Open the tap.", "Open the tab.", False),
            ("The baby's finally gone to sleep.", "The baby is finally gone to sleep.", False),
            ("Wow!", "", False),
        ]
        for words, heard, same in cases:
            with self.subTest(words):
                self.assertEqual(listen.matches(words, heard), same)

    def test_the_key_of_a_line_changes_with_what_decides_its_sound(self):
        base = voice.line_key("Apply some soap.", ["", 0.0])
        self.assertEqual(base, voice.line_key("Apply some soap.", ["", 0.0]))
        others = [
            voice.line_key("Apply the soap.", ["", 0.0]),
            voice.line_key("Apply some soap.", ["ends_by 1.5", 0.0]),
            voice.line_key("Apply some soap.", ["", 0.0], {"pace": 1.1}),
            voice.line_key("Apply some soap.", ["", 0.0], {"say": "Apply sum soap."}),
        ]
        self.assertEqual(len({base, *others}), 5)

    def test_sentences_are_said_by_how_they_end(self):
        got = voice.sentences("The baby needs a bath. Can you help him? Thank you!")
        self.assertEqual([m for _, m in got], [".", "?", "!"])
        s = voice.settings("Good job! Wipe the face.")
        self.assertGreater(s["sentences"][1]["length_scale"], s["sentences"][0]["length_scale"])

    def test_trimming_keeps_a_soft_first_consonant_and_ends_quietly(self):
        sr = voice.SR
        rng = np.random.default_rng(3)
        hiss = dsp.highpass(rng.standard_normal(int(0.08 * sr)), 3000) * 0.004  # an "f", 40 dB under the vowel
        vowel = sine(220, 0.4, sr, 0.7) * np.hanning(int(0.4 * sr)) ** 0.2
        x = np.concatenate([np.zeros(int(0.3 * sr)), hiss, vowel, np.zeros(int(0.3 * sr))])
        y = voice._finish(x)
        self.assertLess(len(y), len(x) - int(0.45 * sr))  # the quiet is gone...
        head = y[: int(0.09 * sr)]
        self.assertGreater(np.sum(head ** 2), 0.8 * np.sum(hiss ** 2))  # ...the "f" is not
        self.assertLess(max(abs(y[0]), abs(y[-1])), 1e-3)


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
