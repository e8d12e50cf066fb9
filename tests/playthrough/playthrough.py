#!/usr/bin/env python3
"""Plays a scene through the replay tool the way a child would: every touch
lands where `look` says a thing is drawn, never on a point copied from the
code.

    playthrough.py REPLAY SCRIPT [--resources DIR] [--shots DIR] [--babies 1,2,3,4]
                   [--transcript DIR] [--memory-unchecked] [--check-redraw[=picture|window]]

The script is replay commands plus the ones below; `$BABY` stands for the
baby being played. It is played once for each baby, each time in a fresh
replay. A thing is a picture file (`Soap_thumb.png`), a skeleton file
(`Baby.json`; `@baby` is the skeleton of `$BABY`), or several joined by `|`.
FX FY are fractions of its box (0 0 lower left, 1 1 upper right).

    tap THING [FX FY]           touch down and up on it
    tap-own THING               touch down and up on the middle of the largest
                                part of its box that no other drawn box meets
                                (but those that hold the whole screen); fails
                                when that is under 24 x 24 pixels of the shot
    pick THING K                $PICK is from now on the number that stands
                                for `*` in the name of the K-th such thing
                                from the left
    press THING [FX FY]         touch down on it
    carry HELD to THING [FX FY] move the finger in small steps until the
                                held thing's middle reaches that point
    carry HELD over THING       sweep so that the held thing's middle goes
                                over all of the thing's box
    carry HELD FX FY to|over .. the same with that point of the held thing
    rub THING [STROKES]         sweep the finger itself over the thing
    walk THING [FX FY]          move the finger in small steps to that point
                                of the thing
    rub-each THING              sweep the finger over each such thing in turn
                                until none is drawn; each sweep must rub one away
    stroke-each THING COUNTER   put the finger on each such thing in turn,
                                twice; the logged number COUNTER must grow
    release                     touch up where the finger is
    drag DX DY [STEPS [PAUSE]]  move the finger DX DY from where it is, in STEPS
                                even moves (one per 8 points if not given),
                                waiting PAUSE seconds after each
    expect TEXT                 some output line so far holds TEXT
    expect-count TEXT N         at least N output lines so far hold TEXT
    expect-look TEXT            a look now holds TEXT
    expect-gone TEXT            no line of a look now holds TEXT
    expect-times TEXT N         exactly N output lines so far hold TEXT
    expect-at THING X Y         such a thing is drawn with its box over X Y
    expect-number TEXT AT_LEAST the last number logged after TEXT is at least
                                AT_LEAST
    wait-for TEXT [SECONDS]     wait until some output line holds TEXT
    wait-for-next TEXT [SECONDS] wait until a line from now on holds TEXT
    repeat N until TEXT AT_LEAST
      ...                       the lines up to `end` again, at most N times,
    end                         until the last number after TEXT is reached
    repeat N ... end            the lines up to `end` N times
    redraw-checked-here         under --check-redraw the play ends here (what
                                follows repeats frames already checked)
    memory NAME                 note the game's resident memory now as NAME
    expect-memory A B KB        memory B is at most KB kilobytes above memory A
                                (only noted with --memory-unchecked, as under a
                                sanitizer, whose own bookkeeping grows)

A line `seeds S1 S2 ...` plays the script once for each seed instead (with
the first baby), for scenes that are drawn at random; a line that begins
`seed S:` is played only with that seed.

At the end of each play no line may report a missing name, and input must
be on. With --check-redraw the replay draws every frame as a window does,
mending only what changed in the output itself (=picture: in a kept picture
of the frame; =window: in a window on the display, which must show the frame
mended), and no frame may differ from the same frame drawn whole. Exit status 0 when every play passes.
"""
import argparse
import os
import re
import subprocess
import sys

END = re.compile(r"^\S+ (ok|error)( .*)?$")
MISSING = re.compile(r"^\S+ missing ")
REDRAW = re.compile(r"^\S+ redraw ")
FRAME = 1.0 / 60
SWEEP_STEP = 16  # points between the rows and columns of a sweep
SHOT_STRETCH = 1.25  # the shot shows the 1024 points of the frame's height as 1280 pixels
OWN_PATCH = 24  # pixels of the shot on each side


class Failure(Exception):
    pass


class CheckedEnough(Exception):
    """The play under a redraw check goes no further."""


class Item:
    def __init__(self, kind, box, opacity, name):
        self.kind, self.box, self.opacity, self.name = kind, box, opacity, name

    def point(self, fx=0.5, fy=0.5):
        x0, y0, x1, y1 = self.box
        return (x0 + fx * (x1 - x0), y0 + fy * (y1 - y0))

    def middle(self):
        return self.point()


class Game:
    """One replay process, spoken to a command at a time."""

    def __init__(self, replay, resources, seed, check_redraw=False):
        args = [replay, "--seed", str(seed)]
        if resources:
            args += ["--resources", resources]
        if check_redraw:
            args.append("--check-redraw" + ("=" + check_redraw if check_redraw != "in-place" else ""))
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True, bufsize=1)
        self.output = []
        self.finger = None
        self.notes = []  # what took more than one try
        self.label = f"baby{seed}"  # names the play's shots and transcript
        self.pick = None
        self.memory = {}  # name: resident kilobytes
        self.memory_checked = True

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise Failure("the replay ended during: " + command)
            line = line.rstrip("\n")
            lines.append(line)
            self.output.append(line)
            m = END.match(line)
            if m:
                if m.group(1) == "error":
                    raise Failure(f"{command}: {line}")
                return lines

    def close(self):
        self.proc.stdin.close()
        rest = self.proc.stdout.read().splitlines()
        self.output += rest
        return self.proc.wait()

    # --- looking -------------------------------------------------------------

    def look(self):
        items = []
        for line in self.send("look"):
            parts = line.split(" ", 7)
            if len(parts) >= 7 and parts[1] == "sprite":
                box = tuple(float(v) for v in parts[2:6])
                name = line.split(" ", 7)[7]
                items.append(Item("sprite", box, int(parts[6]), name))
            elif len(parts) >= 7 and parts[1] == "skeleton":
                box = tuple(float(v) for v in parts[2:6])
                items.append(Item("skeleton", box, 255, parts[6]))
        return items

    def find(self, thing, near=None):
        names = thing.split("|")
        found = [i for i in self.look() if i.name in names]
        if not found:
            raise Failure(f"{thing} is not drawn")
        if near is None:
            return found[-1]  # drawn last: on top
        return min(found, key=lambda i: distance(i.middle(), near))

    # --- touching ---------------------------------------------------------------

    def down(self, p):
        self.finger = p
        self.send(f"down {p[0]:.1f} {p[1]:.1f}")

    def move(self, p):
        self.finger = p
        self.send(f"move {p[0]:.1f} {p[1]:.1f}")

    def up(self):
        if self.finger is None:
            raise Failure("release with no finger down")
        self.send(f"up {self.finger[0]:.1f} {self.finger[1]:.1f}")
        self.finger = None

    def walk(self, to, step=8.0):
        x, y = self.finger
        n = max(1, int(distance((x, y), to) / step))
        for k in range(1, n + 1):
            self.move((x + (to[0] - x) * k / n, y + (to[1] - y) * k / n))

    def held_offset(self, held, at=(0.5, 0.5)):
        """Where a point of the held thing (its middle) is from the finger, once
        it rides on it."""
        self.move((self.finger[0], self.finger[1] + 1))
        item = self.find(held, near=self.finger)
        mx, my = item.point(*at)
        return (mx - self.finger[0], my - self.finger[1])

    def sweep(self, box, offset=(0.0, 0.0)):
        x0, y0, x1, y1 = box
        rows = max(1, int((y1 - y0) / SWEEP_STEP))
        for r in range(rows + 1):
            y = y0 + (y1 - y0) * r / rows
            xs = (x0, x1) if r % 2 == 0 else (x1, x0)
            self.walk((xs[0] - offset[0], y - offset[1]), SWEEP_STEP)
            self.walk((xs[1] - offset[0], y - offset[1]), SWEEP_STEP / 2)

    def last_number(self, text):
        for line in reversed(self.output):
            at = line.find(text)
            if at >= 0:
                m = re.match(r"\s*(-?\d+)", line[at + len(text):])
                if m:
                    return int(m.group(1))
        return None

    def seen(self, text, since=0):
        return any(text in line for line in self.output[since:])

    def resident_kb(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise Failure("no resident memory reported")


def distance(a, b):
    return ((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2) ** 0.5


def fractions(words, at):
    if len(words) > at + 1:
        return float(words[at]), float(words[at + 1])
    return 0.5, 0.5


def drawn(game, thing):
    names = thing.split("|")
    return [i for i in game.look() if i.name in names]


def stroke_each(game, thing, counter):
    """The finger goes onto each such thing and then onto it again. The thing
    under the finger must be gone then, and the logged counter grown."""
    done = game.last_number(counter) or 0
    for _ in range(200):
        left = drawn(game, thing)
        if not left:
            return
        target = left[-1].middle()
        game.walk(target)
        near = [i for i in drawn(game, thing) if distance(i.middle(), target) < 40]
        if near:
            game.move(min(near, key=lambda i: distance(i.middle(), target)).middle())
        still = [i for i in drawn(game, thing) if distance(i.middle(), game.finger) < 12]
        now = game.last_number(counter) or 0
        if still or now <= done:
            raise Failure(f"the finger on {thing} at {target[0]:.0f} {target[1]:.0f} "
                          f"left it there ({counter} {now})")
        done = now
    raise Failure(f"{thing} never all went")


def rub_each(game, thing):
    """The finger sweeps over the thing drawn on top, then over the next, until
    none is left. Three sweeps in a row that take none away fail."""
    in_vain = 0
    for _ in range(200):
        left = drawn(game, thing)
        if not left:
            return
        target = left[-1]
        game.sweep(target.box)
        if len(drawn(game, thing)) < len(left):
            in_vain = 0
            continue
        in_vain += 1
        if in_vain == 3:
            x, y = target.middle()
            raise Failure(f"three sweeps over {thing} at {x:.0f} {y:.0f} left it there")
    raise Failure(f"{thing} never all went")


def drag(game, dx, dy, steps, pause):
    """The finger moves by (dx, dy) in even steps, resting after each."""
    if game.finger is None:
        raise Failure("drag with no finger down")
    x, y = game.finger
    for k in range(1, steps + 1):
        game.move((x + dx * k / steps, y + dy * k / steps))
        if pause > 0:
            game.send(f"wait {pause}")


def own_middle(game, thing):
    """The point of the thing's box farthest (in pixels of the shot) from its
    edges, the screen's and every other drawn box."""
    items = game.look()
    found = [i for i in items if i.name in thing.split("|")]
    if not found:
        raise Failure(f"{thing} is not drawn")
    own = found[-1]
    screen = (0, 0, 768, 1024)
    others = [i.box for i in items if i is not own and i.kind == "sprite"
              and not (i.box[0] <= 0 and i.box[1] <= 0 and i.box[2] >= 768 and i.box[3] >= 1024)]
    x0, y0 = max(own.box[0], screen[0]), max(own.box[1], screen[1])
    x1, y1 = min(own.box[2], screen[2]), min(own.box[3], screen[3])
    best, clearance = None, 0.0
    for gx in range(int(x0), int(x1) + 1, 2):
        for gy in range(int(y0), int(y1) + 1, 2):
            room = min(gx - x0, x1 - gx, (gy - y0) * SHOT_STRETCH, (y1 - gy) * SHOT_STRETCH)
            for b in others:
                gap_x = max(b[0] - gx, gx - b[2], 0)
                gap_y = max(b[1] - gy, gy - b[3], 0) * SHOT_STRETCH
                room = min(room, max(gap_x, gap_y))
            if room > clearance:
                best, clearance = (gx, gy), room
    if clearance < OWN_PATCH / 2:
        raise Failure(f"{thing} has no {OWN_PATCH} x {OWN_PATCH} patch of its own")
    return best


def pick(game, thing, k):
    """$PICK := the number in the name of the k-th such thing from the left."""
    pattern = re.compile(re.escape(thing).replace(r"\*", r"(\d+)") + "$")
    found = sorted((i.box[0], int(m.group(1))) for i in game.look() if (m := pattern.match(i.name)))
    if len(found) < k:
        raise Failure(f"{len(found)} of {thing} drawn, not {k}")
    game.pick = found[k - 1][1]


def run_line(game, line, shots, baby):
    if game.pick is not None:
        line = line.replace("$PICK", str(game.pick))
    words = line.split()
    verb = words[0]
    rest = line.split(None, 1)[1] if len(words) > 1 else ""
    if verb == "redraw-checked-here":
        if game.check_redraw:
            raise CheckedEnough()
    elif verb == "shot":
        if shots:
            game.send(f"shot {os.path.join(shots, f'{game.label}-{words[1]}')}")
    elif verb == "tap":
        p = game.find(words[1]).point(*fractions(words, 2))
        game.down(p)
        game.up()
    elif verb == "tap-own":
        game.down(own_middle(game, words[1]))
        game.up()
    elif verb == "pick":
        pick(game, words[1], int(words[2]))
    elif verb == "press":
        game.down(game.find(words[1]).point(*fractions(words, 2)))
    elif verb == "carry":
        # carry HELD [FX FY] to|over THING ...: FX FY name the point of the
        # held thing that goes there (its middle if not given).
        at, words = (0.5, 0.5), list(words)
        if words[2] not in ("to", "over"):
            at, words = (float(words[2]), float(words[3])), words[:2] + words[4:]
        offset = game.held_offset(words[1], at)
        if words[2] == "to":
            tx, ty = game.find(words[3]).point(*fractions(words, 4))
            game.walk((tx - offset[0], ty - offset[1]))
        else:
            game.sweep(game.find(words[3]).box, offset)
    elif verb == "walk":
        game.walk(game.find(words[1]).point(*fractions(words, 2)))
    elif verb == "rub":
        box = game.find(words[1]).box
        for _ in range(int(words[2]) if len(words) > 2 else 1):
            game.sweep(box)
    elif verb == "rub-each":
        rub_each(game, words[1])
    elif verb == "stroke-each":
        stroke_each(game, words[1], rest.split(None, 1)[1])
    elif verb == "release":
        game.up()
    elif verb == "drag":
        dx, dy = float(words[1]), float(words[2])
        steps = int(words[3]) if len(words) > 3 else max(1, int(distance((0, 0), (dx, dy)) / 8))
        pause = float(words[4]) if len(words) > 4 else 0.0
        drag(game, dx, dy, steps, pause)
    elif verb == "expect-look":
        if not any(rest in line for line in game.send("look")):
            raise Failure(f"not on screen now: {rest}")
    elif verb == "expect-gone":
        if any(rest in line for line in game.send("look")):
            raise Failure(f"still on screen: {rest}")
    elif verb == "expect-count":
        text, least = rest.rsplit(None, 1)[0], int(words[-1])
        got = sum(text in line for line in game.output)
        if got < least:
            raise Failure(f"seen {got} times, not {least}: {text}")
    elif verb == "expect-times":
        text, times = rest.rsplit(None, 1)[0], int(words[-1])
        got = sum(text in line for line in game.output)
        if got != times:
            raise Failure(f"seen {got} times, not {times}: {text}")
    elif verb == "expect-at":
        x, y = float(words[2]), float(words[3])
        if not any(i.box[0] <= x <= i.box[2] and i.box[1] <= y <= i.box[3]
                   for i in drawn(game, words[1])):
            raise Failure(f"{words[1]} is not drawn over {x:.0f} {y:.0f}")
    elif verb == "expect":
        text = rest
        if not game.seen(text):
            raise Failure(f"never seen: {text}")
    elif verb == "expect-number":
        text, least = rest.rsplit(None, 1)[0], int(words[-1])
        got = game.last_number(text)
        if got is None or got < least:
            raise Failure(f"{text} came to {got}, not {least}")
    elif verb in ("wait-for", "wait-for-next"):
        text, limit = rest, 5.0
        if len(words) > 2 and re.fullmatch(r"\d+(\.\d+)?", words[-1]):
            text, limit = rest.rsplit(None, 1)[0], float(words[-1])
        since = len(game.output) if verb == "wait-for-next" else 0
        waited = 0.0
        while not game.seen(text, since):
            if waited > limit:
                raise Failure(f"waited {limit} s for: {text}")
            game.send("wait 0.1")
            waited += 0.1
    elif verb == "memory":
        game.memory[words[1]] = game.resident_kb()
    elif verb == "expect-memory":
        a, b, most = game.memory[words[1]], game.memory[words[2]], int(words[3])
        game.notes.append(f"memory {words[1]} {a} KB, {words[2]} {b} KB")
        if b - a > most and game.memory_checked:
            raise Failure(f"{words[2]} holds {b - a} KB more than {words[1]}")
    else:
        game.send(line)


def lines_of(script, baby, seed):
    """(number, line) of each command, comments gone, names filled in."""
    skeleton = "Baby.json" if baby == 1 else f"Baby_{baby}.json"
    out = []
    for number, raw in enumerate(script, 1):
        line = raw.split("#", 1)[0].replace("$BABY", str(baby)).replace("@baby", skeleton).strip()
        only = re.match(r"seed (\d+):\s*", line)
        if only:
            line = line[only.end():] if int(only.group(1)) == seed else ""
        if line and not line.startswith("seeds "):
            out.append((number, line))
    return out


def seeds_of(script):
    for raw in script:
        words = raw.split("#", 1)[0].split()
        if words[:1] == ["seeds"]:
            return [int(w) for w in words[1:]]
    return None


def run_block(game, lines, shots, baby):
    i = 0
    while i < len(lines):
        number, line = lines[i]
        i += 1
        if line.startswith("repeat "):
            end = next(j for j in range(i, len(lines)) if lines[j][1] == "end")
            repeat(game, line, lines[i:end], shots, baby)
            i = end + 1
            continue
        try:
            run_line(game, line, shots, baby)
        except Failure as failure:
            raise Failure(f"line {number} ({line}): {failure}") from None


def repeat(game, line, body, shots, baby):
    """repeat N until TEXT AT_LEAST: the body again until the number is reached;
    repeat N: the body N times."""
    words = line.split()
    if len(words) == 2:
        for _ in range(int(words[1])):
            run_block(game, body, shots, baby)
        return
    times, text, least = int(words[1]), line.split(None, 3)[3].rsplit(None, 1)[0], int(words[-1])
    for attempt in range(1, times + 1):
        run_block(game, body, shots, baby)
        got = game.last_number(text)
        if got is not None and got >= least:
            if attempt > 1:
                game.notes.append(f"{text} {least} at try {attempt}")
            return
    raise Failure(f"{line}: {text} came to {game.last_number(text)} after {times} tries")


def play(args, script, baby, seed, label):
    game = Game(args.replay, args.resources, seed, args.check_redraw)
    game.label = label
    game.memory_checked = not args.memory_unchecked
    game.check_redraw = args.check_redraw
    try:
        try:
            run_block(game, lines_of(script, baby, seed), args.shots, baby)
        except CheckedEnough:
            pass
        if not game.send("look")[-2].endswith("input on"):
            raise Failure("input is off at the end")
    finally:
        game.close()
        if args.transcript:
            os.makedirs(args.transcript, exist_ok=True)
            with open(os.path.join(args.transcript, f"{label}.txt"), "w") as f:
                f.write("\n".join(game.output) + "\n")
    redrawn = [line for line in game.output if REDRAW.match(line)]
    if redrawn:
        raise Failure(f"{len(redrawn)} frames mended differently from whole: " + redrawn[0])
    missing = sorted({line.split(" ", 2)[2] for line in game.output if MISSING.match(line)})
    if missing:
        raise Failure("missing: " + ", ".join(missing))
    return game


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("replay")
    parser.add_argument("script")
    parser.add_argument("--resources")
    parser.add_argument("--shots")
    parser.add_argument("--babies", default="1,2,3,4")
    parser.add_argument("--transcript", help="folder for each play's whole output")
    parser.add_argument("--memory-unchecked", action="store_true")
    parser.add_argument("--check-redraw", nargs="?", const="in-place", choices=["in-place", "picture", "window"])
    args = parser.parse_args()
    with open(args.script) as f:
        script = f.readlines()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    failed = 0
    babies = [int(b) for b in args.babies.split(",")]
    seeds = seeds_of(script)
    plays = ([(babies[0], s, "seed") for s in seeds] if seeds
             else [(b, b, "baby") for b in babies])
    for baby, seed, by in plays:
        title = f"{by} {seed if by == 'seed' else baby}"
        try:
            game = play(args, script, baby, seed, title.replace(" ", ""))
            notes = "".join(f"; {note}" for note in game.notes)
            print(f"{title}: played through in {game.output[-1].split()[0]} s{notes}")
        except Failure as failure:
            failed += 1
            print(f"{title}: {failure}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
