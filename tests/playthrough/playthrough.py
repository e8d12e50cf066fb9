#!/usr/bin/env python3
"""Plays a play-through script in the replay tool once for each baby, each
time in a fresh replay, and says how each play ended.

    playthrough.py REPLAY SCRIPT [--resources DIR] [--shots DIR] [--babies 1,2,3,4]
                   [--transcript DIR] [--memory-unchecked]
                   [--check-redraw[=picture|window]]

The replay tool plays the script itself (`replay --baby N SCRIPT`; its
commands are in tools/replay/README.md). A script with a line `seeds S1 S2 ...`
is played once for each seed instead, with the first baby. --shots keeps the
shots as DIR/baby1-FILE (or seed5-FILE); --transcript keeps each play's whole
output. With --check-redraw the replay draws every frame as a window does,
mending only what changed in the output itself (=picture: in a kept picture
of the frame; =window: in a window on the display, which must show the frame
mended), and no frame may differ from the same frame drawn whole. Exit
status 0 when every play passes.
"""
import argparse
import os
import subprocess
import sys


def seeds_of(script):
    for raw in script:
        words = raw.split("#", 1)[0].split()
        if words[:1] == ["seeds"]:
            return [int(w) for w in words[1:]]
    return None


def play(args, baby, seed, label):
    """(passed, what the play came to) of one play."""
    command = [args.replay, "--seed", str(seed), "--baby", str(baby)]
    if args.resources:
        command += ["--resources", args.resources]
    if args.check_redraw:
        command.append("--check-redraw" + ("" if args.check_redraw == "in-place"
                                           else "=" + args.check_redraw))
    if args.memory_unchecked:
        command.append("--memory-unchecked")
    command += ["--shots", os.path.join(args.shots, label + "-")] if args.shots else ["--no-shots"]
    run = subprocess.run(command + [args.script], capture_output=True, text=True)
    output = run.stdout.splitlines()
    if args.transcript:
        os.makedirs(args.transcript, exist_ok=True)
        with open(os.path.join(args.transcript, f"{label}.txt"), "w") as f:
            f.write(run.stdout)
    errors = [line.split(" ", 2)[2] for line in output if line.split(" ", 2)[1:2] == ["error"]]
    redrawn = [line for line in output if line.split(" ", 2)[1:2] == ["redraw"]]
    if errors:
        return False, errors[0]
    if redrawn:
        return False, f"{len(redrawn)} frames mended differently from whole: {redrawn[0]}"
    if run.returncode != 0 or not output:
        return False, f"the replay ended with status {run.returncode}: {run.stderr.strip()}"
    notes = "".join(f"; {line[5:]}" for line in run.stderr.splitlines() if line.startswith("note "))
    return True, f"played through in {output[-1].split()[0]} s{notes}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("replay")
    parser.add_argument("script")
    parser.add_argument("--resources")
    parser.add_argument("--shots")
    parser.add_argument("--babies", default="1,2,3,4")
    parser.add_argument("--transcript", help="folder for each play's whole output")
    parser.add_argument("--memory-unchecked", action="store_true")
    parser.add_argument("--check-redraw", nargs="?", const="in-place",
                        choices=["in-place", "picture", "window"])
    args = parser.parse_args()
    with open(args.script) as f:
        seeds = seeds_of(f.readlines())
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    babies = [int(b) for b in args.babies.split(",")]
    plays = ([(babies[0], s, f"seed {s}") for s in seeds] if seeds
             else [(b, b, f"baby {b}") for b in babies])
    failed = 0
    for baby, seed, title in plays:
        passed, said = play(args, baby, seed, title.replace(" ", ""))
        failed += not passed
        print(f"{title}: {said}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
