#!/usr/bin/env python3
"""Starts the game with resources missing or cut short, one kind at a time.

    damaged_resources.py REPLAY RESOURCES [--jobs N]

A tour opens home, choice and every activity, waits, taps a little and
looks. It is played once on the shipped resources, which names the pictures
and sounds that each scene uses; then, for each kind of file (pictures,
skeletons, atlases, particles, sounds) and each damage (removed, cut to half
its bytes, cut to nothing), once more on a copy of the resources in which a
sample of that kind is damaged. Every play must end with exit 0 and reach
every scene; each damaged file that the game reads must be reported, as
`missing NAME` or in a log line that names it (an atlas also through the
skeleton that is built on it).

A sound is not decoded by the replay tool, so one that is cut short or empty
is found only when it is missing; the mixer's side of those is a unit test.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

SCENES = ["home", "choice", "bath", "care", "dressup", "fruit", "milk", "cereal", "sleep", "lost"]
# Screen points of the 768 x 1024 frame where a finger lands in each scene.
TAPS = [(384, 500), (200, 300), (600, 750)]
DAMAGES = ["removed", "half", "zero"]

# Files each kind is sampled from. Pictures and sounds are picked from what
# the shipped tour shows and plays; the others are read when scenes are built.
FIXED = {
    "skeleton": ["Baby.json", "Baby_2.json"],
    "atlas": ["Baby.atlas", "Baby_2.atlas"],
    "particles": ["bubblesSoap.plist", "brush_bubble_Particle.plist", "zzzz.plist"],
}
# The atlas's page picture comes with the pictures.
ALWAYS_PICTURES = ["Baby.png"]


def tour():
    lines = ["wait 1"]
    for scene in SCENES:
        lines += [f"open {scene}", "wait 2"]
        for x, y in TAPS:
            lines += [f"down {x} {y}", f"move {x + 20} {y + 20}", f"up {x + 20} {y + 20}", "wait 0.3"]
        lines.append("look")
    return "\n".join(lines) + "\n"


def play(replay, resources):
    data = tempfile.mkdtemp(prefix="quendrel-data-")
    try:
        run = subprocess.run([replay, "--resources", resources, "--data", data], input=tour(),
                             capture_output=True, text=True, timeout=600)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    return run.returncode, run.stdout.splitlines(), run.stderr


def files_by_scene(lines):
    """Pictures and sounds in use, in the order of the scenes that use them."""
    used, scene = {}, None
    for line in lines:
        fields = line.split(" ", 2)
        if len(fields) < 3:
            continue
        kind, rest = fields[1], fields[2]
        if kind == "scene":
            scene = rest
        elif kind == "sprite":
            used.setdefault(("picture", scene), []).append(rest.split(" ", 5)[5])
        elif kind in ("sound", "loop", "music"):
            used.setdefault(("sound", scene), []).append(rest)
    return used


def sample(used, kind):
    """One file of the kind from each scene that uses any, none twice."""
    chosen = list(ALWAYS_PICTURES) if kind == "picture" else []
    for (k, _scene), names in used.items():
        fresh = [n for n in names if n not in chosen and "/" not in n]
        if k == kind and fresh:
            chosen.append(fresh[0])
    return chosen


def damaged_copy(resources, folder, names, damage):
    """Every file linked from the resources, but the named ones damaged."""
    for entry in os.scandir(resources):
        target = os.path.join(folder, entry.name)
        if entry.name not in names:
            os.symlink(os.path.abspath(entry.path), target)
        elif damage != "removed":
            with open(entry.path, "rb") as f:
                data = f.read()
            with open(target, "wb") as f:
                f.write(data[: len(data) // 2] if damage == "half" else b"")


def reported(lines, name, kind):
    names = [name]
    if kind == "atlas":
        names.append(name.replace(".atlas", ".json"))
    for line in lines:
        fields = line.split(" ", 2)
        if len(fields) == 3 and fields[1] in ("missing", "log") and any(n in fields[2] for n in names):
            return True
    return False


def scenes(lines):
    return [l.split(" ", 2)[2] for l in lines if l.split(" ", 2)[1:2] == ["scene"]]


def check(replay, resources, kind, damage, names, shipped_scenes):
    folder = tempfile.mkdtemp(prefix=f"quendrel-{kind}-{damage}-")
    try:
        damaged_copy(resources, folder, names, damage)
        code, lines, stderr = play(replay, folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    faults = []
    if code != 0:
        faults.append(f"exit {code}: {stderr.strip()[-400:]}")
    if sum(1 for l in lines if l.split(" ")[1:] == ["ok"]) != len(tour().splitlines()):
        faults.append("the tour did not reach its end")
    if scenes(lines) != shipped_scenes:
        faults.append("the scenes differ from the shipped tour's: " + " ".join(scenes(lines)))
    if kind != "sound" or damage == "removed":
        faults += [f"{n} is not reported" for n in names if not reported(lines, n, kind)]
    switches = [l for l in lines if l.split(" ")[1:2] == ["input"]]
    if not switches or not switches[-1].endswith("input on"):
        faults.append("input is not on at the end")
    return f"{kind} {damage} ({', '.join(names)})", faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("replay")
    parser.add_argument("resources")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()

    code, lines, stderr = play(args.replay, args.resources)
    if code != 0:
        print(f"the shipped resources do not play: exit {code}\n{stderr}")
        return 1
    used = files_by_scene(lines)
    kinds = dict(FIXED, picture=sample(used, "picture"), sound=sample(used, "sound"))
    runs = [(k, d, names) for k, names in kinds.items() for d in DAMAGES]
    failed = 0
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = pool.map(lambda r: check(args.replay, args.resources, *r, scenes(lines)), runs)
        for what, faults in results:
            print(("FAIL " if faults else "ok   ") + what)
            for fault in faults:
                print("     " + fault)
            failed += bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
