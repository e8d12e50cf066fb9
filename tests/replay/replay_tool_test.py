#!/usr/bin/env python3
"""The replay tool's handling of its commands and of its end: numbers it
cannot use are errors, a signal ends it at once and takes its temporary
folder with it, and a folder left by a killed run goes at the next start.

    replay_tool_test.py REPLAY RESOURCES
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

REPLAY = RESOURCES = None


class ReplayToolTest(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.env = dict(os.environ, TMPDIR=self.temp.name, SDL_VIDEODRIVER="dummy",
                        SDL_AUDIODRIVER="dummy")

    def tearDown(self):
        self.temp.cleanup()

    def start(self):
        return subprocess.Popen([REPLAY, "--resources", RESOURCES], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                env=self.env)

    def ask(self, game, command):
        game.stdin.write(command + "\n")
        game.stdin.flush()
        while True:
            line = game.stdout.readline()
            self.assertTrue(line, "the replay tool ended during " + command)
            words = line.split()
            if len(words) >= 2 and words[1] in ("ok", "error"):
                return words[1]

    def folders(self):
        return sorted(os.listdir(self.temp.name))

    def test_numbers_it_cannot_use_are_errors(self):
        game = self.start()
        cases = {
            "wait 1e300": "error", "wait inf": "error", "wait nan": "error", "wait -1": "error",
            "wait 86401": "error", "wait 1 2": "error", "wait 0.5": "ok",
            "open bath x": "error", "open bath 0": "error", "open bath 5": "error",
            "open bath 2x": "error", "open bath 99999999999": "error", "open bath 1 2": "error",
            "open bath -1": "error", "open bath 2": "ok", "open care": "ok",
        }
        for command, answer in cases.items():
            with self.subTest(command=command):
                self.assertEqual(self.ask(game, command), answer)
        game.stdin.close()
        self.assertEqual(game.wait(30), 1)
        game.stdout.close()
        self.assertEqual(self.folders(), [])

    def test_a_signal_ends_it_and_its_folder(self):
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            for command in (None, "wait 86400"):
                with self.subTest(signal=sig.name, command=command):
                    game = self.start()
                    self.assertEqual(self.ask(game, "wait 0.1"), "ok")
                    self.assertEqual(len(self.folders()), 1)
                    if command:
                        game.stdin.write(command + "\n")
                        game.stdin.flush()
                        time.sleep(0.5)
                    game.send_signal(sig)
                    try:
                        code = game.wait(10)
                    except subprocess.TimeoutExpired:
                        game.kill()
                        game.wait()
                        self.fail("the replay tool went on after the signal")
                    self.assertEqual(code, -sig)
                    self.assertEqual(self.folders(), [])
                    game.stdin.close()
                    game.stdout.close()

    def test_a_folder_left_by_a_killed_run_goes_at_the_next_start(self):
        killed = self.start()
        self.assertEqual(self.ask(killed, "wait 0.1"), "ok")
        killed.kill()
        killed.wait()
        left = self.folders()
        self.assertEqual(len(left), 1)
        os.makedirs(os.path.join(self.temp.name, "replay-notapid-123456"))  # not the tool's
        game = self.start()
        self.assertEqual(self.ask(game, "wait 0.1"), "ok")
        now = self.folders()
        self.assertNotIn(left[0], now)
        self.assertIn("replay-notapid-123456", now)
        self.assertEqual(len(now), 2)
        game.stdin.close()
        self.assertEqual(game.wait(30), 0)
        killed.stdin.close()
        killed.stdout.close()
        game.stdout.close()


if __name__ == "__main__":
    REPLAY, RESOURCES = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
