"""The babies' animations, as keyframe tables.

Angles are degrees, counterclockwise (y is up); moves are skeleton units added to the setup place;
sizes multiply the setup scale. A key is (time, value...) and is reached with an ease in and out from
the key before, unless it names the curve by which it is reached. Faces are changed by attachments
(lids, mouths and tears) and the eyes look about by moving the eyeball bones.

Nothing is mixed in the game and the last pose stays, so `export` makes every animation set, at time
0, every bone and slot that any animation changes, and each animation starts and ends in the same pose:
the setup pose for the reactions and idles; the sad face for the sad ones (Sad, Sad_EB, Sad_Lookarround
and the nose steps, which the care scene plays to a sad baby), so that a sad loop never smiles at its
seam; and their own pose for the loops Cry, Sleeping, Soap_Step_2, Shampoo, Brush_Cleaing_Step_2 and
Eat_Idle. The two that the scenes always queue a loop behind (LEADS_INTO) start in the setup pose and
end in their loop's. `export` refuses animations of which a pair that the scenes chain (CHAINS) does
not meet in one pose.
"""

from __future__ import annotations

import math

import rig

EASE = (0.42, 0.0, 0.58, 1.0)        # slow in, slow out
SNAP = (0.15, 0.7, 0.3, 1.0)         # fast away, settling in
ANTICIPATE = (0.5, 0.0, 0.9, 0.6)    # slow start that hurries at the end
LINEAR = None
STEPPED = "stepped"

SETUP_ATTACHMENT = {s.name: s.setup for s in rig.slots()}


class Animation:
    def __init__(self, name: str, duration: float):
        self.name = name
        self.duration = duration
        self.bones: dict[str, dict[str, list]] = {}
        self.slots: dict[str, list] = {}

    # --- keys -----------------------------------------------------------------------------------
    def _add(self, bone, kind, keys, width):
        timeline = self.bones.setdefault(bone, {}).setdefault(kind, [])
        for key in keys:
            values, curve = key[1:1 + width], key[1 + width] if len(key) > 1 + width else EASE
            timeline.append((key[0], tuple(values), curve))
        timeline.sort(key=lambda k: k[0])
        times = [k[0] for k in timeline]
        if len(set(times)) != len(times):
            raise ValueError(f"{self.name}: two {kind} keys of {bone} at one time")
        return self

    def rotate(self, bone, *keys):
        return self._add(bone, "rotate", keys, 1)

    def move(self, bone, *keys):
        return self._add(bone, "translate", keys, 2)

    def scale(self, bone, *keys):
        return self._add(bone, "scale", keys, 2)

    def show(self, slot, *keys):
        """(time, attachment name or None): what the slot shows from then on."""
        if rig.scene_owned(slot):
            raise ValueError(f"{self.name}: the scenes own {slot}")
        timeline = self.slots.setdefault(slot, [])
        timeline.extend(keys)
        timeline.sort(key=lambda k: k[0])
        if len({k[0] for k in timeline}) != len(timeline):
            raise ValueError(f"{self.name}: two keys of {slot} at one time")
        return self

    # --- acting -------------------------------------------------------------------------------------
    def blink(self, t: float):
        for side in ("L", "R"):
            self.show(f"{side}_Lid", (t, f"{side}_Lid_Half"), (t + 0.05, f"{side}_Lid_Closed"),
                      (t + 0.13, f"{side}_Lid_Half"), (t + 0.18, f"{side}_Lid_Open"))
        return self

    def lids(self, *keys):
        """(time, "Open" / "Half" / "Closed" / "Happy" / "Sad") for both eyes."""
        for side in ("L", "R"):
            self.show(f"{side}_Lid", *[(t, f"{side}_Lid_{k}") for t, k in keys])
        return self

    def mouth(self, *keys):
        """(time, "Smile" / "Laugh" / "O" / "Chew" / "Sad" / "Cry" / "Closed" / "Suck")."""
        return self.show("Mouth", *[(t, f"Mouth_{k}") for t, k in keys])

    def tears(self, *keys):
        """(time, "Drop" / "Fall" / "Stream" or None) for both eyes."""
        for side in ("L", "R"):
            self.show(f"{side}_Tear", *[(t, f"{side}_Tear_{k}" if k else None) for t, k in keys])
        return self

    def brows(self, *keys):
        """(time, lift, tilt): lift raises both brows; tilt > 0 raises their inner ends (sorrow),
        tilt < 0 lowers them (a frown)."""
        self.move("Angry_Eye_Brow2", *[(t, 0, lift, *c) for t, lift, _, *c in keys])
        self.move("bone19", *[(t, 0, lift, *c) for t, lift, _, *c in keys])
        self.rotate("Angry_Eye_Brow2", *[(t, tilt, *c) for t, _, tilt, *c in keys])
        self.rotate("bone19", *[(t, -tilt, *c) for t, _, tilt, *c in keys])
        return self

    def arms(self, *keys):
        """(time, lift): both upper arms raised by `lift` degrees, away from the body."""
        self.rotate("L_Hand_1", *[(t, -lift, *c) for t, lift, *c in keys])
        self.rotate("R_Hand_1", *[(t, lift, *c) for t, lift, *c in keys])
        return self

    def elbows(self, *keys):
        """(time, bend): both forearms turned up and in by `bend` degrees."""
        self.rotate("L_Hand_2", *[(t, bend, *c) for t, bend, *c in keys])
        self.rotate("R_Hand_2", *[(t, -bend, *c) for t, bend, *c in keys])
        return self

    def gaze(self, *keys):
        """(time, dx, dy): both eyeballs look that way, by at most 8 units (the scenes' eye
        following adds its own shift to the pictures, and the socket hides what leaves the white)."""
        for bone in ("L_Eye_Ball", "R_Eye_ball"):
            self.move(bone, *keys)
        return self

    def cheeks(self, *keys):
        """(time, size): the blush grows as the cheeks puff."""
        self.scale("bone7", *[(t, s, s, *c) for t, s, *c in keys])
        self.scale("bone9", *[(t, s, s, *c) for t, s, *c in keys])
        return self

    def reach(self, side, *keys, elbow_near=False):
        """(time, x, y): the wrist of one arm ("L" or "R") at that place of the seated baby (the
        setup pose's units, the body unmoved), the elbow bent outward and down, or with elbow_near
        the bend whose elbow stays nearest its own place (a hand at the face, the elbow out)."""
        shoulder, elbow = ("L_Hand_1", "L_Hand_2") if side == "L" else ("R_Hand_1", "R_Hand_2")
        upper, lower = [], []
        for t, x, y, *c in keys:
            r1, r2 = arm_angles(side, x, y, elbow_near)
            upper.append((t, r1, *c))
            lower.append((t, r2, *c))
        self.rotate(shoulder, *upper)
        return self.rotate(elbow, *lower)

    def bounce(self, start, end, count, height):
        """The body bobs `count` times between `start` and `end`."""
        step = (end - start) / count
        body = [(start, 0, 0)]
        for i in range(count):
            t = start + i * step
            body += [(t + step * 0.45, 0, height, SNAP), (t + step, 0, 0)]
        return self.move("body", *body)

    # --- export -----------------------------------------------------------------------------------
    def to_json(self, changed_bones, changed_slots) -> dict:
        bones = {}
        for bone, kinds in sorted(changed_bones.items()):
            for kind in sorted(kinds):
                keys = list(self.bones.get(bone, {}).get(kind, []))
                rest = (0.0,) if kind == "rotate" else (0.0, 0.0) if kind == "translate" else (1.0, 1.0)
                if not keys or keys[0][0] > 0:
                    keys.insert(0, (0.0, rest, EASE))
                # a key's curve says how it is reached; the file keeps it on the key before
                leaving = [k[2] for k in keys[1:]] + [None]
                bones.setdefault(bone, {})[kind] = [_bone_key(kind, t, v, c)
                                                    for (t, v, _), c in zip(keys, leaving)]
        slots = {}
        for slot in sorted(changed_slots):
            keys = list(self.slots.get(slot, []))
            if not keys or keys[0][0] > 0:
                keys.insert(0, (0.0, SETUP_ATTACHMENT[slot]))
            slots[slot] = {"attachment": [{"time": _num(t), "name": n} for t, n in keys]}
        return {"bones": bones, "slots": slots}


def _arm(side):
    names = ("L_Hand_1", "L_Hand_2", "L_Hand_3") if side == "L" else ("R_Hand_1", "R_Hand_2", "R_H_1")
    return [rig.BONE_PLACE[n] for n in names]


def arm_angles(side, x, y, elbow_near=False):
    """The shoulder's and the elbow's rotations that put the wrist at (x, y), or as near as the
    arm reaches; of the two bends, the one whose elbow is outward of the line from shoulder to
    wrist (below it when the arm reaches across), or with elbow_near the one whose elbow stays
    nearest its place in the setup pose."""
    (sx, sy), (ex, ey), (wx, wy) = _arm(side)
    upper, lower = math.hypot(ex - sx, ey - sy), math.hypot(wx - ex, wy - ey)
    rest_upper = math.atan2(ey - sy, ex - sx)
    rest_lower = math.atan2(wy - ey, wx - ex)
    dx, dy = x - sx, y - sy
    reach = min(max(math.hypot(dx, dy), abs(upper - lower) + 1e-6), upper + lower - 1e-6)
    toward = math.atan2(dy, dx)
    inner = math.acos((upper ** 2 + reach ** 2 - lower ** 2) / (2 * upper * reach))
    best = None
    for sign in (1, -1):
        a = toward + sign * inner
        elbow = (sx + upper * math.cos(a), sy + upper * math.sin(a))
        b = math.atan2(sy + reach * math.sin(toward) - elbow[1], sx + reach * math.cos(toward) - elbow[0])
        # which side of the line from shoulder to wrist the elbow is on: outward and below
        cross = dx * (elbow[1] - sy) - dy * (elbow[0] - sx)
        out = -cross if side == "L" else cross
        if elbow_near:
            out = -math.hypot(elbow[0] - ex, elbow[1] - ey)
        if best is None or out > best[0]:
            best = (out, a, b)
    _, a, b = best
    r1 = math.degrees(a - rest_upper)
    r2 = math.degrees(b - a) - math.degrees(rest_lower - rest_upper)
    wrap = lambda d: (d + 180) % 360 - 180
    return round(wrap(r1), 2), round(wrap(r2), 2)


def _num(v: float):
    v = round(float(v), 4)
    return int(v) if v == int(v) else v


def _bone_key(kind, t, values, curve):
    key = {"time": _num(t)}
    if kind == "rotate":
        key["angle"] = _num(values[0])
    else:
        key["x"], key["y"] = _num(values[0]), _num(values[1])
    if curve == STEPPED:
        key["curve"] = "stepped"
    elif curve:
        key["curve"], key["c2"], key["c3"], key["c4"] = curve
    return key


# --- The animations --------------------------------------------------------------------------------
#
# Times of a reaction that plays with a baby sound are the beats of that sound as the game hears it
# (its voice starts about 0.05 s into the file): a giggle, a clap, a gulp lands on its frame.

SAD_BROWS = 12          # the inner ends of the brows raised in sorrow, degrees


def sad_face(a: Animation, t: float) -> Animation:
    """The sad family's resting face, from time t."""
    return a.lids((t, "Sad")).mouth((t, "Sad"))


def idle(name="Idle", blink_at=None):
    a = Animation(name, 1.5)
    # a slow breath: the body rises, the head and the hair follow a moment later
    a.move("body", (0, 0, 0), (0.75, 0, 2.5), (1.5, 0, 0))
    a.rotate("Face", (0, 0), (0.8, 2), (1.5, 0))
    a.rotate("Hair", (0, 0), (0.9, -1.5), (1.5, 0))
    a.arms((0, 0), (0.75, 3), (1.5, 0))
    if blink_at is not None:
        a.blink(blink_at)
    return a


def idle_2():
    # Baby_Idle_2: "ba" 0.11-0.31, "ba" 0.43-0.63, "bu" 0.75-1.07, babbled to itself
    a = Animation("Idle_2", 1.6)
    a.mouth((0.06, "Closed"), (0.12, "O"), (0.3, "Closed"), (0.44, "O"), (0.62, "Closed"),
            (0.76, "O"), (1.06, "Closed"), (1.4, "Smile"))
    a.move("tounge", (0, 0, 0), (0.2, 0, -3), (0.32, 0, 0), (0.52, 0, -3), (0.64, 0, 0),
           (0.88, 0, -2), (1.1, 0, 0))
    a.rotate("Face", (0, 0), (0.2, 4), (0.52, -3), (0.9, 5), (1.6, 0))
    a.move("Face", (0, 0, 0), (0.2, 0, 2), (0.34, 0, 0), (0.52, 0, 2), (0.66, 0, 0), (0.9, 0, 2),
           (1.6, 0, 0))
    a.rotate("Hair", (0, 0), (0.3, -2), (0.62, 2), (1.0, -2), (1.6, 0))
    a.gaze((0, 0, 0), (0.2, -4, 5), (0.9, 4, 5), (1.4, 0, 0))
    a.brows((0, 0, 0), (0.2, 4, 0), (1.1, 4, 0), (1.5, 0, 0))
    a.blink(1.15)
    return a


def idle_happy(name="Idle_Happy", blink_at=None):
    # also plays with Baby_Happy_2: a squeal to 0.63, then "heh" at 0.85, 1.02, 1.19
    a = Animation(name, 1.6)
    a.move("body", (0, 0, 0), (0.3, 0, 4, SNAP), (0.65, 0, 1), (0.88, 0, 5, SNAP), (1.0, 0, 1),
           (1.05, 0, 1), (1.22, 0, 4, SNAP), (1.6, 0, 0))
    a.arms((0, 0), (0.3, 14), (0.8, 8), (1.2, 14), (1.6, 0))
    a.elbows((0, 0), (0.3, -16), (1.2, -16), (1.6, 0))
    a.rotate("Face", (0, 0), (0.3, 3), (0.88, -3), (1.22, 3), (1.6, 0))
    a.lids((0.1, "Happy"), (1.35, "Open"))
    a.mouth((0.08, "Laugh"), (1.4, "Smile"))
    a.brows((0, 0, 0), (0.3, 4, 0), (1.3, 4, 0), (1.6, 0, 0))
    a.cheeks((0, 1), (0.3, 1.12), (1.3, 1.12), (1.6, 1))
    if blink_at is not None:
        a.blink(blink_at)
    return a


def laugh(name="Laugh", blink=False):
    # Baby_Laugh: "ha" 0.05-0.25, five "hee" peaking at 0.40, 0.53, 0.67, 0.83, 0.98, a catch of
    # breath at 1.12-1.3; the game cuts it at 1.41. A belly laugh: the head tips back (the face
    # lifts and foreshortens, the ears drop behind it, the chin comes up and the mouth opens wide),
    # the hands hold the tummy, the shoulders shake on every "hee" and the body rocks side to side
    a = Animation(name, 1.5)
    hees = (0.40, 0.53, 0.67, 0.83, 0.98)
    face, body = [(0, 0, 0), (0.15, 0, 10, SNAP)], [(0, 0, 0), (0.15, 0, 3, SNAP)]
    shoulders = [(0, 0, 0), (0.15, 0, 3, SNAP)]
    for t in hees:
        face += [(t, 0, 6, SNAP), (t + 0.07, 0, 10)]
        body += [(t, 0, -1, SNAP), (t + 0.07, 0, 3)]
        shoulders += [(t - 0.03, 0, 8, SNAP), (t + 0.05, 0, 1)]
    face += [(1.2, 0, 5), (1.5, 0, 0)]
    body += [(1.2, 0, 2), (1.5, 0, 0)]
    shoulders += [(1.2, 0, 2), (1.5, 0, 0)]
    a.move("Face", *face)
    a.move("body", *body)
    # tipped back: foreshortened, the features ride up the face and the ears drop behind it (the
    # hair stays, or the crown of the head would show above it)
    a.scale("Face", (0, 1, 1), (0.15, 1.02, 0.93, SNAP), (1.1, 1.02, 0.93), (1.35, 1, 1))
    back = [(0, 0, 0), (0.15, 0, 1, SNAP), (1.1, 0, 1), (1.35, 0, 0)]
    for bone, dy in (("L_Ear", -16), ("R_Ear", -16), ("bone13", -6),
                     ("tounge", 10), ("bone22", 6), ("bone7", 5), ("bone9", 5)):
        a.move(bone, *[(t, 0, dy * k, *c) for t, _, k, *c in back])
    a.scale("tounge", (0, 1, 1), (0.15, 1.2, 1.35, SNAP), (1.1, 1.2, 1.35), (1.3, 1, 1))
    # the body rocks from side to side, the head the other way
    a.rotate("body", (0, 0), (0.25, -4), (0.6, 4), (0.95, -4), (1.25, 2), (1.5, 0))
    a.rotate("Face", (0, 0), (0.25, 7), (0.6, -7), (0.95, 7), (1.25, -3), (1.5, 0))
    a.rotate("Hair", (0, 0), (0.35, -4), (0.7, 4), (1.05, -4), (1.35, 1), (1.5, 0))
    # the hands hold the tummy and the shoulders jerk up on each "hee"
    a.move("L_Hand_1", *shoulders)
    a.move("R_Hand_1", *shoulders)
    hold = [(0, 120, 155), (0.15, 60, 148, SNAP), (1.2, 60, 148), (1.5, 120, 155)]
    a.reach("L", *[(t, -x, y, *c) for t, x, y, *c in hold])
    a.reach("R", *hold)
    a.rotate("L_Hand_3", (0, 0), (0.15, -50), (1.2, -50), (1.5, 0))
    a.rotate("R_H_1", (0, 0), (0.15, 50), (1.2, 50), (1.5, 0))
    a.gaze((0, 0, 0), (0.15, 0, 7), (1.1, 0, 7), (1.4, 0, 0))
    a.brows((0, 0, 0), (0.15, 10, 0, SNAP), (1.2, 10, 0), (1.5, 0, 0))
    a.cheeks((0, 1), (0.15, 1.2), (1.2, 1.2), (1.5, 1))
    a.lids((0.08, "Happy"), (1.25, "Open"))
    a.mouth((0.05, "Laugh"), (1.12, "O"), (1.32, "Smile"))
    if blink:
        a.blink(1.3)
    return a


def laugh_2():
    # Baby_Laugh_2: a delighted "aah" 0.09-0.39, then "ha" at 0.55, 0.75, 0.95, 1.15, a breath at
    # 1.35-1.55 (it also plays with Baby_Laugh, whose giggles fall on the same bobs)
    a = Animation("Laugh_2", 1.8)
    has = (0.55, 0.75, 0.95, 1.15)
    body, face = [(0, 0, 0), (0.12, 0, -2, ANTICIPATE), (0.3, 0, 5, SNAP)], [(0, 0), (0.3, 8, SNAP)]
    for i, t in enumerate(has):
        body += [(t, 0, -1, SNAP), (t + 0.1, 0, 4)]
        face += [(t, 4 if i % 2 == 0 else 8)]
    body += [(1.45, 0, 4), (1.8, 0, 0)]
    face += [(1.45, 5), (1.8, 0)]
    a.move("body", *body)
    a.rotate("Face", *face)
    a.move("Face", (0, 0, 0), (0.3, -4, 4), (1.45, -4, 4), (1.8, 0, 0))
    a.rotate("Hair", (0, 0), (0.4, -4), (0.65, 2), (0.85, -3), (1.05, 2), (1.25, -3), (1.8, 0))
    # a belly laugh: the hands come to the tummy and pat it with each "ha"
    a.arms((0, 0), (0.3, -8), (1.45, -8), (1.8, 0))
    elbows = [(0, 0), (0.3, 80, SNAP)]
    for t in has:
        elbows += [(t, 92, SNAP), (t + 0.1, 80)]
    a.elbows(*elbows, (1.45, 80), (1.8, 0))
    a.lids((0.1, "Happy"), (1.5, "Open"))
    a.mouth((0.08, "Laugh"), (1.35, "O"), (1.55, "Smile"))
    a.cheeks((0, 1), (0.3, 1.15), (1.45, 1.15), (1.8, 1))
    a.brows((0, 0, 0), (0.3, 6, 0), (1.45, 6, 0), (1.8, 0, 0))
    return a


def happy_2():
    # Baby_Happy_2: a squeal rising to 0.63, then "heh-heh-heh" at 0.85, 1.02, 1.19
    a = Animation("Happy_2", 1.7)
    hehs = (0.85, 1.02, 1.19)
    # the forearms lift the hands; the upper arms stay low, so that the sleeves show under the head
    a.arms((0, 0), (0.08, -4), (0.35, 22, SNAP), (0.7, 20), *[(t, 24 if i % 2 == 0 else 18)
                                                             for i, t in enumerate(hehs)],
           (1.35, 21), (1.7, 0))
    a.elbows((0, 0), (0.35, -72, SNAP), (0.7, -64), *[(t, -78 if i % 2 == 0 else -62)
                                                      for i, t in enumerate(hehs)],
             (1.35, -70), (1.7, 0))
    a.rotate("L_Hand_3", (0, 0), (0.45, 15), (0.85, -10), (1.02, 15), (1.19, -10), (1.7, 0))
    a.rotate("R_H_1", (0, 0), (0.45, -15), (0.85, 10), (1.02, -15), (1.19, 10), (1.7, 0))
    a.move("body", (0, 0, 0), (0.08, 0, -3, ANTICIPATE), (0.35, 0, 6, SNAP), (0.7, 0, 3),
           *[(t + d, 0, y, SNAP) for t in hehs for d, y in ((0, 6), (0.09, 1))], (1.7, 0, 0))
    a.move("Face", (0, 0, 0), (0.35, 0, 6, SNAP), (1.3, 0, 4), (1.7, 0, 0))
    a.rotate("Hair", (0, 0), (0.4, -3), (0.9, 2), (1.25, -2), (1.7, 0))
    a.gaze((0, 0, 0), (0.35, 0, 5), (1.3, 0, 5), (1.6, 0, 0))
    a.brows((0, 0, 0), (0.35, 8, 0, SNAP), (1.3, 7, 0), (1.7, 0, 0))
    a.mouth((0.06, "O"), (0.3, "Laugh"), (1.45, "Smile"))
    a.lids((0.8, "Happy"), (1.35, "Open"))
    a.cheeks((0, 1), (0.35, 1.12), (1.3, 1.12), (1.7, 1))
    return a


def look(name, gaze, turn, lift=0.0, duration=1.3, voice=(), blink_at=None, lids=None, reach=None):
    """Turns to look somewhere and back. gaze: where the eyes go (units), turn: the head's tilt
    toward it (degrees), lift: the head up or down (units); voice: (time, mouth) keys; lids: how
    the eyes look meanwhile; reach: (arms, elbows) in degrees, to reach up toward it."""
    a = Animation(name, duration)
    out, back = 0.3, duration - 0.4
    gx, gy = gaze
    # the eyes lead, the head follows, the hair trails
    a.gaze((0, 0, 0), (0.12, gx, gy, SNAP), (back, gx, gy), (back + 0.25, 0, 0))
    a.move("Face", (0, 0, 0), (out, gx * 1.2, lift, SNAP), (back, gx * 1.2, lift), (duration, 0, 0))
    a.rotate("Face", (0, 0), (out, turn, SNAP), (back, turn), (duration, 0))
    a.rotate("Hair", (0, 0), (out + 0.1, -turn * 0.5), (back + 0.1, turn * 0.3), (duration, 0))
    if gx:
        a.move("body", (0, 0, 0), (out + 0.05, gx * 0.4, 0), (back, gx * 0.4, 0), (duration, 0, 0))
        # the head turns toward it: the nose, the mouth and the cheeks slide that way across the face
        for bone, k in (("bone22", 1.1), ("tounge", 0.9), ("bone7", 0.7), ("bone9", 0.7)):
            a.move(bone, (0, 0, 0), (out, gx * k, 0, SNAP), (back, gx * k, 0), (duration, 0, 0))
    up = 5 if gy >= 0 else -2
    a.brows((0, 0, 0), (out, up, 0), (back, up, 0), (duration, 0, 0))
    a.mouth(*voice, (back + 0.1, "Smile"))
    if lids:
        a.lids((0.12, lids), (back + 0.1, "Open"))
    if reach:
        arms, elbows = reach
        a.arms((0, 0), (0.06, -4), (out, arms, SNAP), (back, arms * 0.9), (duration, 0))
        a.elbows((0, 0), (out, elbows, SNAP), (back, elbows * 0.9), (duration, 0))
        a.move("body", (0, 0, 0), (out, 0, 5, SNAP), (back, 0, 3), (duration, 0, 0))
    if blink_at is not None:
        a.blink(blink_at)
    return a


def look_around(name="Lookarround", sad=False):
    # Baby_Lookarround: a curious "oo?" 0.08-0.5, "ah?" 1.0-1.45 (Baby_Lookarroundd has a "hmm?"
    # and an "oh!" at about the same times)
    a = Animation(name, 1.9)
    a.gaze((0, 0, 0), (0.12, -7, 2, SNAP), (0.75, -7, 2), (0.92, 7, 2, SNAP), (1.45, 7, 2),
           (1.65, 0, 0))
    a.move("Face", (0, 0, 0), (0.3, -8, 1, SNAP), (0.75, -8, 1), (1.05, 8, 1, SNAP), (1.45, 8, 1),
           (1.9, 0, 0))
    left, right = (9, -5) if sad else (7, -7)   # a sad baby's head hangs toward its first look
    a.rotate("Face", (0, 0), (0.3, left, SNAP), (0.75, left), (1.05, right, SNAP), (1.45, right),
             (1.9, 0))
    a.rotate("Hair", (0, 0), (0.4, -3), (0.85, 2), (1.15, 3), (1.55, -2), (1.9, 0))
    a.move("body", (0, 0, 0), (0.35, -2, 0), (1.1, 2, 0), (1.9, 0, 0))
    if sad:
        sad_face(a, 0)
        a.brows((0, 0, SAD_BROWS), (0.3, -1, SAD_BROWS + 2), (1.5, -1, SAD_BROWS + 2),
                (1.9, 0, SAD_BROWS))
        a.lids((0.85, "Half"), (0.95, "Sad"))
    else:
        a.brows((0, 0, 0), (0.3, 5, 0), (1.45, 5, 0), (1.9, 0, 0))
        a.mouth((0.08, "O"), (0.55, "Smile"), (1.0, "O"), (1.5, "Smile"))
        a.blink(0.8)
    return a


def look_around_2():
    # looks about with the pacifier in: the mouth stays on the teat and sucks now and then
    a = Animation("Lookarround2", 1.9)
    a.gaze((0, 0, 0), (0.15, 0, 7, SNAP), (0.7, 0, 7), (0.9, -7, -3, SNAP), (1.4, -7, -3),
           (1.65, 0, 0))
    a.move("Face", (0, 0, 0), (0.35, 0, 6, SNAP), (0.75, 0, 6), (1.05, -6, -2, SNAP), (1.4, -6, -2),
           (1.9, 0, 0))
    a.rotate("Face", (0, 0), (0.35, -3), (0.75, -3), (1.05, 6), (1.4, 6), (1.9, 0))
    a.rotate("Hair", (0, 0), (0.45, 2), (1.15, -3), (1.9, 0))
    a.brows((0, 0, 0), (0.35, 6, 0), (0.75, 6, 0), (1.05, 1, 0), (1.9, 0, 0))
    a.mouth((0.05, "Suck"), (1.8, "Smile"))
    a.move("tounge", (0, 0, 0), *[(t + d, 0, y) for t in (0.3, 1.2) for d, y in ((0.1, -2.5),
                                                                              (0.25, 0))])
    a.blink(0.8)
    return a


def down():
    # Baby_Down: "oh" 0.08-0.34, "oh" 0.45-0.81, falling: the baby bows right over to look at the
    # floor, the hands pat the lap on each "oh", then it comes up again
    a = Animation("Down", 1.3)
    a.move("Face", (0, 0, 0), (0.2, 0, -14, SNAP), (0.45, 0, -10), (0.6, 0, -16, SNAP),
           (0.95, 0, -14), (1.3, 0, 0))
    a.scale("Face", (0, 1, 1), (0.2, 1, 0.95, SNAP), (0.95, 1, 0.95), (1.3, 1, 1))
    a.rotate("Face", (0, 0), (0.2, 3), (0.6, -3), (0.95, 2), (1.3, 0))
    a.rotate("Hair", (0, 0), (0.3, 4), (0.7, -3), (1.3, 0))
    a.move("body", (0, 0, 0), (0.2, 0, -4, SNAP), (0.95, 0, -4), (1.3, 0, 0))
    a.gaze((0, 0, 0), (0.12, 0, -8, SNAP), (0.95, 0, -8), (1.15, 0, 0))
    a.brows((0, 0, 0), (0.2, 7, 0), (0.95, 6, 0), (1.3, 0, 0))
    pat = [(0, 120, 155), (0.2, 74, 132, SNAP), (0.35, 78, 146), (0.6, 72, 128, SNAP),
           (0.8, 78, 142), (1.3, 120, 155)]
    a.reach("L", *[(t, -x, y, *c) for t, x, y, *c in pat])
    a.reach("R", *pat)
    # bowed: the face tips forward, so its features slide down it and the ears rise behind them,
    # and the lids drop over eyes that look at the floor
    bow = [(0, 0, 0), (0.2, 0, 1, SNAP), (0.95, 0, 1), (1.25, 0, 0)]
    for bone, dy in (("L_Ear", 14), ("R_Ear", 14), ("tounge", -8), ("bone22", -6), ("bone7", -5),
                     ("bone9", -5)):
        a.move(bone, *[(t, 0, dy * k, *c) for t, _, k, *c in bow])
    a.lids((0.15, "Half"), (0.98, "Open"))
    a.mouth((0.08, "O"), (0.36, "Closed"), (0.45, "O"), (0.85, "Closed"), (1.2, "Smile"))
    a.blink(1.05)
    return a


def right_cross():
    # Baby_Right_Cross: a pleased "mm" 0.07-0.35, then a firm "HM!" 0.5-0.92: arms folded, a nod
    a = Animation("Right_Cross", 1.2)
    a.arms((0, 0), (0.28, -40, SNAP), (0.95, -40), (1.2, 0))
    a.rotate("L_Hand_2", (0, 0), (0.28, 100, SNAP), (0.95, 100), (1.2, 0))
    a.rotate("R_Hand_2", (0, 0), (0.3, -108, SNAP), (0.95, -108), (1.2, 0))
    a.move("Face", (0, 0, 0), (0.3, 0, 4), (0.5, 0, -5, SNAP), (0.7, 0, 1), (1.2, 0, 0))
    a.rotate("Face", (0, 0), (0.3, -5), (0.5, 3, SNAP), (0.95, 4), (1.2, 0))
    a.rotate("Hair", (0, 0), (0.4, 2), (0.6, -3), (0.85, 1), (1.2, 0))
    a.move("body", (0, 0, 0), (0.3, 0, 2), (0.52, 0, -2, SNAP), (1.2, 0, 0))
    a.brows((0, 0, 0), (0.3, 5, 0), (0.5, 0, -4, SNAP), (0.95, 1, -3), (1.2, 0, 0))
    a.mouth((0.06, "Closed"), (1.0, "Smile"))
    a.lids((0.5, "Happy"), (0.95, "Open"))
    a.cheeks((0, 1), (0.35, 1.1), (0.95, 1.1), (1.2, 1))
    return a


def clap(name="Clap", blink_at=None):
    # Baby_Clap: the hands meet at 0.07 and 0.37, then a pleased squeal 0.47-0.83; 0.91 s in all.
    # They meet in front of the chest, the hands turned palm to palm.
    a = Animation(name, 0.91)
    apart, meet, near = (76, 206), (30, 196), (36, 198)
    hands = [(0, 120, 155), (0.07, *meet, ANTICIPATE), (0.22, *apart, SNAP),
             (0.37, *meet, ANTICIPATE), (0.47, *near), (0.6, *meet), (0.72, *near),
             (0.91, 120, 155)]
    a.reach("L", *[(t, -x, y, *c) for t, x, y, *c in hands])
    a.reach("R", *hands)
    a.rotate("L_Hand_3", (0, 0), (0.07, 40), (0.22, 20), (0.37, 40), (0.72, 40), (0.91, 0))
    a.rotate("R_H_1", (0, 0), (0.07, -40), (0.22, -20), (0.37, -40), (0.72, -40), (0.91, 0))
    a.move("body", (0, 0, 0), (0.07, 0, -2, SNAP), (0.22, 0, 3), (0.37, 0, -2, SNAP),
           (0.55, 0, 5, SNAP), (0.91, 0, 0))
    a.move("Face", (0, 0, 0), (0.55, 0, 5, SNAP), (0.8, 0, 3), (0.91, 0, 0))
    a.rotate("Face", (0, 0), (0.22, 2), (0.55, -3), (0.8, 2), (0.91, 0))
    a.mouth((0.04, "Laugh"), (0.82, "Smile"))
    a.lids((0.07, "Happy"), (0.8, "Open"))
    a.brows((0, 0, 0), (0.07, 5, 0), (0.75, 5, 0), (0.91, 0, 0))
    a.cheeks((0, 1), (0.2, 1.12), (0.75, 1.12), (0.91, 1))
    if blink_at is not None:
        a.blink(blink_at)
    return a


def pacifier():
    # soother suck: six sucks, at 0.08, 0.35, 0.62, 0.89, 1.16 and 1.43, over a content hum; the
    # jaw draws the soother in and the cheeks hollow on each, the head nods with it, the hands rest
    # folded on the tummy and the eyes grow drowsy
    a = Animation("pacifiera", 1.7)
    keys_t, keys_s, keys_c, keys_f = [(0, 0, 0)], [(0, 1, 1)], [(0, 1)], [(0, 0, 0)]
    for i in range(6):
        t = 0.08 + i * 0.27
        keys_t += [(t, 0, -6, SNAP), (t + 0.17, 0, 0)]
        keys_s += [(t, 0.92, 1.06, SNAP), (t + 0.17, 1, 1)]
        keys_c += [(t, 0.8, SNAP), (t + 0.17, 1.04)]
        keys_f += [(t, 0, -3, SNAP), (t + 0.17, 0, 0)]
    a.move("tounge", *keys_t)
    a.scale("tounge", *keys_s)
    a.cheeks(*keys_c[:-1], (1.7, 1))
    a.move("Face", *keys_f, (1.7, 0, 0))
    a.mouth((0.03, "Suck"), (1.62, "Smile"))
    a.lids((0.2, "Half"), (1.45, "Open"))
    a.gaze((0, 0, 0), (0.3, 3, 5), (1.4, 3, 5), (1.6, 0, 0))
    a.rotate("Face", (0, 0), (0.8, 5), (1.7, 0))
    a.rotate("Hair", (0, 0), (0.9, -2), (1.7, 0))
    a.move("body", (0, 0, 0), (0.85, 0, 3), (1.7, 0, 0))
    a.brows((0, 0, 0), (0.3, 3, 0), (1.4, 3, 0), (1.7, 0, 0))
    a.reach("L", (0, -120, 155), (0.35, -22, 150), (1.3, -26, 152), (1.7, -120, 155))
    a.reach("R", (0, 120, 155), (0.35, 22, 150), (1.3, 26, 152), (1.7, 120, 155))
    a.rotate("L_Hand_3", (0, 0), (0.35, 40), (0.8, 30), (1.3, 40), (1.7, 0))
    a.rotate("R_H_1", (0, 0), (0.35, -40), (0.8, -30), (1.3, -40), (1.7, 0))
    return a


def sad(name="Sad", blink_at=None):
    # A loop in the sad face. Baby_Sad plays with the first round: a whimper 0.07-0.42, a quivering
    # "meh" 0.47-1.22, a shaky breath in at 1.35-1.57.
    a = Animation(name, 2.0)
    sad_face(a, 0)
    a.mouth((0.47, "Cry"), (0.62, "Sad"), (0.82, "Cry"), (0.95, "Sad"))
    a.move("Face", (0, 0, 0), (0.45, 0, -6), (1.3, 0, -5), (1.55, 0, 1), (2.0, 0, 0))
    a.rotate("Face", (0, 0), (0.45, 6), (0.7, 4), (0.9, 6), (1.3, 5), (1.55, 1), (2.0, 0))
    a.rotate("Hair", (0, 0), (0.55, -2), (1.4, -2), (1.65, 1), (2.0, 0))
    quiver = [(0, 0, 0)] + [(0.5 + 0.08 * i, 0, -1.5 if i % 2 else 0, LINEAR) for i in range(9)]
    a.move("tounge", *quiver, (1.3, 0, 0))
    a.arms((0, 0), (0.45, -7), (1.3, -7), (1.55, -2), (2.0, 0))
    a.elbows((0, 0), (0.45, 12), (1.3, 12), (2.0, 0))
    a.brows((0, 0, SAD_BROWS), (0.45, -1, SAD_BROWS + 4), (1.3, -1, SAD_BROWS + 4),
            (1.55, 1, SAD_BROWS), (2.0, 0, SAD_BROWS))
    a.gaze((0, 0, 0), (0.45, 0, -5), (1.3, 0, -5), (1.55, 0, 1), (2.0, 0, 0))
    a.move("body", (0, 0, 0), (0.5, 0, -2), (1.3, 0, -2), (1.55, 0, 3), (2.0, 0, 0))
    if blink_at is not None:
        for side in ("L", "R"):
            a.show(f"{side}_Lid", (blink_at, f"{side}_Lid_Closed"), (blink_at + 0.14, f"{side}_Lid_Sad"))
    return a


def cry():
    # A loop in its own pose, arms up to be picked up: one round of Baby_Cry, which cries twice in
    # its 3.0 s, so the two stay together: a wail 0-0.6, a smaller "eh" 0.75-1.05, a breath to 1.35
    a = Animation("Cry", 1.5)
    a.lids((0, "Tight"))
    # the tears run: a stream that pours longer with the wail, thins to a drop that rolls down the
    # cheek while the baby draws breath, and pours again with the next wail
    a.tears((0, "Stream"), (0.72, "Drop"), (0.8, "Fall"), (1.32, "Stream"))
    for side, sway in (("L", -2), ("R", 2)):
        a.scale(f"{side}_Tear_Run", (0, 1, 0.8), (0.3, 1.05, 1.12), (0.6, 0.95, 1.2),
                (0.72, 1, 1, STEPPED), (1.32, 1, 0.7, STEPPED), (1.5, 1, 0.8))
        a.move(f"{side}_Tear_Run", (0, 0, 0), (0.3, sway, 0), (0.6, 0, 0), (0.72, 0, 0, STEPPED),
               (0.8, 0, 0), (1.3, sway, -46, LINEAR), (1.32, 0, 0, STEPPED), (1.5, 0, 0))
    a.mouth((0, "Cry"), (0.75, "O"), (1.05, "Sad"), (1.35, "Cry"))
    a.move("body", (0, 0, 0), (0.12, 0, 3, SNAP), (0.7, 0, 0), (0.8, 0, 2, SNAP), (1.05, 0, -1),
           (1.3, 0, 3), (1.5, 0, 0))
    a.move("Face", (0, 0, 4), (0.3, 0, 6), (0.75, 0, 3), (1.05, 0, 1), (1.3, 0, 4), (1.5, 0, 4))
    a.rotate("Face", (0, 0), (0.3, 4), (0.6, -3), (0.9, 2), (1.2, -2), (1.5, 0))
    a.rotate("Hair", (0, 0), (0.4, 2), (0.9, -2), (1.5, 0))
    a.arms((0, 20), (0.3, 24), (0.75, 20), (1.1, 23), (1.5, 20))
    a.elbows((0, -56), (0.3, -68), (0.75, -56), (1.1, -64), (1.5, -56))
    a.rotate("L_Hand_3", (0, 0), (0.3, -15), (0.75, 5), (1.5, 0))
    a.rotate("R_H_1", (0, 0), (0.3, 15), (0.75, -5), (1.5, 0))
    a.brows((0, 2, 16), (0.3, 4, 20), (1.05, 2, 16), (1.5, 2, 16))
    a.cheeks((0, 1.1), (0.3, 1.2), (1.05, 1.05), (1.5, 1.1))
    return a


def sleeping():
    # A loop in its own pose, two breaths of Baby_Sleeping's 6.4 s: a purring breath out 0-1.1,
    # a soft breath in 1.75-2.95
    a = Animation("Sleeping", 3.2)
    a.lids((0, "Closed"))
    a.mouth((0, "Closed"), (0.05, "O"), (1.1, "Closed"))
    a.scale("tounge", (0, 0.8, 0.75), (0.5, 0.9, 0.85), (1.1, 0.8, 0.75), (1.75, 1, 1),
            (3.2, 0.8, 0.75))
    a.rotate("Face", (0, 9), (1.1, 8), (1.75, 8), (2.95, 11), (3.2, 9))
    a.move("Face", (0, -4, -5), (1.1, -4, -7), (1.75, -4, -7), (2.95, -4, -4), (3.2, -4, -5))
    a.move("body", (0, 0, 2), (1.1, 0, 0), (1.75, 0, 0), (2.95, 0, 3), (3.2, 0, 2))
    a.rotate("Hair", (0, 0), (1.2, 1), (2.95, -1.5), (3.2, 0))
    a.arms((0, -6), (1.1, -7), (1.75, -7), (2.95, -4), (3.2, -6))
    a.elbows((0, 20), (3.2, 20))
    a.brows((0, -1, 0), (3.2, -1, 0))
    a.cheeks((0, 1.05), (1.1, 1), (2.95, 1.08), (3.2, 1.05))
    return a


def playing_in_water():
    # Baby_Playing_In_Water: splashes at 0.05, 0.43, 0.87 and 1.35, giggles 0.3-0.8, an "ah!"
    # 1.05-1.4, a breath at 1.5
    a = Animation("Playing_In_Water", 2.2)
    # each hand rises and slaps the water on its splash; the last splash is both hands
    a.rotate("L_Hand_1", (0, 0), (0.05, 6, SNAP), (0.6, -36, ANTICIPATE), (0.87, 8, SNAP),
             (1.15, -32, ANTICIPATE), (1.35, 8, SNAP), (1.7, 0))
    a.rotate("R_Hand_1", (0, 0), (0.25, 36, ANTICIPATE), (0.43, -8, SNAP), (1.15, 32, ANTICIPATE),
             (1.35, -8, SNAP), (1.7, 0))
    a.rotate("L_Hand_2", (0, 0), (0.05, 10), (0.6, -30), (0.87, 12), (1.15, -28), (1.35, 12),
             (1.8, 0))
    a.rotate("R_Hand_2", (0, 0), (0.25, 30), (0.43, -12), (1.15, 28), (1.35, -12), (1.8, 0))
    a.move("body", (0, 0, 0), (0.05, 0, -2, SNAP), (0.25, 0, 2), (0.43, 0, -2, SNAP), (0.65, 0, 3),
           (0.87, 0, -2, SNAP), (1.15, 0, 4), (1.35, 0, -3, SNAP), (1.6, 0, 2), (2.2, 0, 0))
    a.rotate("Face", (0, 0), (0.2, -4), (0.43, 4), (0.87, -4), (1.2, 0), (1.35, 3), (2.2, 0))
    a.move("Face", (0, 0, 0), (1.1, 0, 6, SNAP), (1.45, 0, 3), (2.2, 0, 0))
    a.rotate("Hair", (0, 0), (0.3, 3), (0.6, -3), (1.0, 3), (1.45, -3), (2.2, 0))
    a.lids((0.08, "Happy"), (1.5, "Tight"), (1.68, "Open"))
    a.mouth((0.06, "Laugh"), (1.05, "O"), (1.2, "Laugh"), (1.5, "Closed"), (1.75, "Smile"))
    a.cheeks((0, 1), (0.3, 1.12), (1.45, 1.12), (2.0, 1))
    a.brows((0, 0, 0), (0.3, 5, 0), (1.45, 5, 0), (2.0, 0, 0))
    return a


def soap_step(n):
    # Soap_Step_2 loops in its own pose: giggling, eyes shut, hands at the tummy where the soap
    # tickles; Soap_Step_1 ends there
    wiggle_arms, wiggle_elbows = -8, 40
    if n == 1:   # the cold soap: a start, shoulders up to the ears, arms hugged in, a shiver
        a = Animation("Soap_Step_1", 1.2)
        a.reach("L", (0, -120, 155), (0.12, -62, 190, SNAP), (0.6, -66, 186))
        a.reach("R", (0, 120, 155), (0.12, 62, 190, SNAP), (0.6, 66, 186))
        a.rotate("L_Hand_1", (1.05, -wiggle_arms))
        a.rotate("L_Hand_2", (1.05, wiggle_elbows))
        a.rotate("R_Hand_1", (1.05, wiggle_arms))
        a.rotate("R_Hand_2", (1.05, -wiggle_elbows))
        a.rotate("L_Hand_3", (0, 0), (0.12, 25, SNAP), (0.6, 25), (1.05, 0))
        a.rotate("R_H_1", (0, 0), (0.12, -25, SNAP), (0.6, -25), (1.05, 0))
        # the head sinks between the raised shoulders and shivers
        shiver = [(0, 0), (0.12, 0)] + [(0.16 + 0.06 * i, 3 if i % 2 == 0 else -3, LINEAR)
                                        for i in range(7)] + [(0.6, 0)]
        a.rotate("Face", *shiver, (1.2, 0))
        a.move("Face", (0, 0, 0), (0.12, 0, -12, SNAP), (0.6, 0, -10), (0.95, 0, 2), (1.2, 0, 0))
        a.move("body", (0, 0, 0), (0.1, 0, 8, SNAP), (0.4, 0, 4), (0.8, 0, 0), (0.95, 0, 3),
               (1.2, 0, 0))
        a.rotate("Hair", (0, 0), (0.2, 3), (0.4, -3), (0.7, 2), (1.2, 0))
        a.gaze((0, 0, 0), (0.15, 0, -7, SNAP), (0.6, 0, -7), (0.8, 0, 0))
        a.brows((0, 0, 0), (0.12, 10, 0, SNAP), (0.6, 8, 0), (0.85, 0, 0))
        a.lids((0.7, "Happy"))
        a.mouth((0.1, "O"), (0.7, "Laugh"))
        a.cheeks((0, 1), (0.7, 1), (0.9, 1.12))
        return a
    if n == 2:   # a ticklish wiggle while the soap rubs (loops), giggling all the while
        a = Animation("Soap_Step_2", 1.2)
        a.move("body", (0, 0, 0), (0.3, 0, 3), (0.6, 0, 0), (0.9, 0, 3), (1.2, 0, 0))
        a.move("Face", (0, 0, 0), (0.3, -5, -2), (0.6, 0, 0), (0.9, 5, -2), (1.2, 0, 0))
        a.rotate("Face", (0, 0), (0.3, 7), (0.6, 0), (0.9, -7), (1.2, 0))
        a.rotate("Hair", (0, 0), (0.4, -3), (1.0, 3), (1.2, 0))
        a.arms((0, wiggle_arms), (0.3, -14), (0.6, wiggle_arms), (0.9, -14), (1.2, wiggle_arms))
        a.elbows((0, wiggle_elbows), (0.3, 56), (0.6, wiggle_elbows), (0.9, 56),
                 (1.2, wiggle_elbows))
        a.lids((0, "Happy"))
        a.mouth((0, "Laugh"), (0.55, "Grin"), (0.7, "Laugh"))
        a.cheeks((0, 1.12), (1.2, 1.12))
        return a
    a = Animation("Soap_Step_3", 1.5)   # all clean: a happy sigh
    a.move("body", (0, 0, 0), (0.4, 0, 4), (1.5, 0, 0))
    a.rotate("Face", (0, 0), (0.5, -4), (1.1, -4), (1.5, 0))
    a.lids((0.3, "Happy"), (1.2, "Open"))
    a.mouth((0.3, "Closed"), (1.25, "Smile"))
    a.cheeks((0, 1), (0.4, 1.12), (1.1, 1.12), (1.5, 1))
    a.arms((0, 0), (0.4, 6), (1.5, 0))
    return a


def shampoo():
    # eyes squeezed shut against the foam, shoulders hunched, fists up by the chin; the head and
    # the body sway with each rub of the hands in the hair (loops, two rubs)
    a = Animation("Shampoo", 1.6)
    a.lids((0, "Tight"))
    a.mouth((0, "Closed"), (0.5, "Grin"), (1.1, "Closed"))
    a.rotate("Face", (0, 6), (0.4, -6), (0.8, 6), (1.2, -6), (1.6, 6))
    a.move("Face", (0, -4, -8), (0.4, 4, -11), (0.8, -4, -8), (1.2, 4, -11), (1.6, -4, -8))
    a.move("body", (0, -3, 0), (0.4, 3, 2), (0.8, -3, 0), (1.2, 3, 2), (1.6, -3, 0))
    a.scale("Hair", (0, 1.04, 0.94), (0.2, 0.97, 1.05), (0.4, 1.04, 0.94), (0.6, 0.97, 1.05),
            (0.8, 1.04, 0.94), (1.0, 0.97, 1.05), (1.2, 1.04, 0.94), (1.4, 0.97, 1.05),
            (1.6, 1.04, 0.94))
    a.rotate("Hair", (0, -4), (0.4, 4), (0.8, -4), (1.2, 4), (1.6, -4))
    a.brows((0, -5, -7), (1.6, -5, -7))
    a.cheeks((0, 1.12), (0.5, 1.18), (1.1, 1.12), (1.6, 1.12))
    fists = [(0, -64, 198), (0.4, -58, 206), (0.8, -64, 198), (1.2, -58, 206), (1.6, -64, 198)]
    a.reach("L", *fists)
    a.reach("R", *[(t, -x + (6 if i % 2 else -6), y) for i, (t, x, y) in enumerate(fists)])
    a.rotate("L_Hand_3", (0, 20), (1.6, 20))
    a.rotate("R_H_1", (0, -20), (1.6, -20))
    return a


def shower_step_3():
    # shakes the water off: a quick no-no-no of the head, eyes squeezed, then a grin
    a = Animation("Shower_Step_3", 1.6)
    shakes = [(0, 0), (0.12, 0)]
    for i in range(4):
        t = 0.12 + i * 0.18
        shakes += [(t + 0.09, 8 if i % 2 == 0 else -8, LINEAR)]
    shakes += [(0.95, 0), (1.6, 0)]
    a.rotate("Face", *shakes)
    a.move("Face", (0, 0, 0), (0.15, 0, -4), (0.9, 0, -4), (1.15, 0, 5, SNAP), (1.6, 0, 0))
    a.rotate("Hair", (0, 0), (0.3, -5, LINEAR), (0.48, 5, LINEAR), (0.66, -5, LINEAR), (0.84, 4),
             (1.1, 0))
    a.lids((0.08, "Tight"), (1.0, "Happy"), (1.45, "Open"))
    a.mouth((0.08, "Closed"), (1.0, "Laugh"), (1.5, "Smile"))
    a.arms((0, 0), (0.15, -8), (0.95, -8), (1.2, 16, SNAP), (1.6, 0))
    a.elbows((0, 0), (0.15, 20), (0.95, 20), (1.2, -20, SNAP), (1.6, 0))
    a.move("body", (0, 0, 0), (1.0, 0, 0), (1.2, 0, 5, SNAP), (1.6, 0, 0))
    a.brows((0, 0, 0), (0.15, -3, -5), (0.95, -3, -5), (1.2, 6, 0), (1.6, 0, 0))
    return a


def nose_step(n):
    # The tissue at the nose of a sad baby, with Baby_Tube_Cleaing: sniffs at 0.08 and 0.30, a fussy
    # hum at 0.6, "eh" at 0.95, "a-" drawn in at 1.3, "-choo" at 1.58, a relieved "ah" at 2.0; the
    # three steps follow one another (1.0 s each) and Sad follows them, so all rest in the sad face.
    if n == 1:   # the tissue tickles: the head pulls back on each sniff, the nose scrunches, the
        # shoulders creep up and the fists fuss at the chest
        a = Animation("Nose_Cleaing_Step_1", 1.0)
        sad_face(a, 0)
        scrunch = [(0, 1, 1)]
        lift = [(0, 0, 0)]
        for t in (0.08, 0.30):
            scrunch += [(t, 1.2, 0.78, SNAP), (t + 0.14, 1, 1)]
            lift += [(t, 0, 5, SNAP), (t + 0.14, 0, 0)]
        a.scale("bone22", *scrunch, (0.6, 1.12, 0.86), (0.95, 1.14, 0.84), (1.0, 1, 1))
        a.move("bone22", *lift, (0.6, 0, 2), (1.0, 0, 0))
        a.move("Face", (0, 0, 0), (0.08, 3, 8, SNAP), (0.22, 0, 2), (0.3, -3, 8, SNAP),
               (0.44, 0, 2), (0.6, 0, -4), (0.95, 0, -6), (1.0, 0, 0))
        a.rotate("Face", (0, 0), (0.08, -5, SNAP), (0.22, 0), (0.3, 5, SNAP), (0.44, 0),
                 (0.6, -6), (0.8, 5), (0.95, -3), (1.0, 0))
        a.rotate("Hair", (0, 0), (0.15, 3), (0.37, -3), (0.7, 3), (1.0, 0))
        a.move("body", (0, 0, 0), (0.1, 0, 3, SNAP), (0.32, 0, 4, SNAP), (0.6, 0, 2), (1.0, 0, 0))
        fuss = [(0, 120, 155), (0.1, 78, 196, SNAP), (0.6, 74, 206), (0.75, 82, 196),
                (0.9, 76, 204), (1.0, 120, 155)]
        a.reach("L", *[(t, -x, y, *c) for t, x, y, *c in fuss])
        a.reach("R", *fuss)
        a.lids((0.08, "Tight"), (0.2, "Sad"), (0.3, "Tight"), (0.42, "Sad"), (0.6, "Tight"),
               (0.9, "Sad"))
        a.mouth((0.86, "Cry"), (0.98, "Sad"))
        a.brows((0, 0, SAD_BROWS), (0.3, -3, -6), (0.9, -3, -6), (1.0, 0, SAD_BROWS))
        return a
    if n == 2:   # "a-... -choo!": the head tips back drawing breath, the arms rise with it, then
        # the sneeze throws the head and the whole body forward and the arms down
        a = Animation("Nose_Cleaing_Step_2", 1.0)
        sad_face(a, 0)
        a.move("Face", (0, 0, 0), (0.5, 0, 14, ANTICIPATE), (0.58, 0, -14, SNAP), (0.8, 0, -5),
               (1.0, 0, 0))
        a.scale("Face", (0, 1, 1), (0.5, 0.98, 0.96, ANTICIPATE), (0.58, 1.05, 1.05, SNAP),
                (0.85, 1, 1))
        a.rotate("Face", (0, 0), (0.5, -6), (0.58, 4, SNAP), (0.85, 1), (1.0, 0))
        a.move("body", (0, 0, 0), (0.5, 0, 7, ANTICIPATE), (0.58, 0, -6, SNAP), (0.9, 0, 0))
        a.rotate("Hair", (0, 0), (0.5, -3), (0.64, 9), (0.8, -4), (1.0, 0))
        a.arms((0, 0), (0.5, 24, ANTICIPATE), (0.58, -10, SNAP), (0.85, -4), (1.0, 0))
        a.elbows((0, 0), (0.5, -30, ANTICIPATE), (0.58, 40, SNAP), (0.85, 16), (1.0, 0))
        a.brows((0, 0, SAD_BROWS), (0.5, 10, 8), (0.58, -5, -8, SNAP), (0.9, -1, 4),
                (1.0, 0, SAD_BROWS))
        a.lids((0.25, "Half"), (0.56, "Tight"), (0.85, "Sad"))
        a.mouth((0.25, "O"), (0.56, "Cry"), (0.7, "Sad"))
        a.scale("bone22", (0, 1, 1), (0.5, 0.92, 1.08), (0.58, 1.2, 0.76, SNAP), (0.85, 1, 1))
        return a
    a = Animation("Nose_Cleaing_Step_3", 1.0)   # the last wipe: a sniff that pulls the head back,
    # a fist comes up and rubs the nose while the other hand wipes the cheek, both drop to the lap,
    # and a relieved "ah" lifts the shoulders and lets them fall
    sad_face(a, 0)
    a.move("Face", (0, 0, 0), (0.06, 0, 7, SNAP), (0.2, 0, 2), (0.55, 0, 3), (0.72, 0, 8),
           (0.88, 0, -3), (1.0, 0, 0))
    a.rotate("Face", (0, 0), (0.06, -3, SNAP), (0.25, 4), (0.4, -4), (0.55, 3), (0.72, 0),
             (0.85, -5), (1.0, 0))
    a.scale("bone22", (0, 1, 1), (0.06, 1.2, 0.78, SNAP), (0.18, 1, 1), (0.3, 1.1, 0.9),
            (0.4, 1, 1), (0.5, 1.1, 0.9), (0.6, 1, 1))
    a.move("bone22", (0, 0, 0), (0.06, 0, 5, SNAP), (0.18, 0, 0), (0.3, -3, 2), (0.4, 3, 2),
           (0.5, -3, 2), (0.6, 0, 0))
    a.rotate("Hair", (0, 0), (0.12, 4), (0.3, -3), (0.5, 3), (0.75, -2), (0.92, 3), (1.0, 0))
    a.move("body", (0, 0, 0), (0.06, 0, 3, SNAP), (0.25, 0, 1), (0.72, 0, 6), (0.9, 0, -3),
           (1.0, 0, 0))
    # the shoulders rise with the breath in and drop with the sigh
    shrug = [(0, 0, 0), (0.55, 0, 0), (0.72, 0, 7), (0.9, 0, -3), (1.0, 0, 0)]
    a.move("L_Hand_1", *shrug)
    a.move("R_Hand_1", *shrug)
    # the right fist rubs the nose side to side; the left hand wipes under the left eye
    # (the elbows go out, not across the chest, and stay near the spots that the care scene
    # puts on them)
    a.reach("R", (0, 120, 155), (0.16, 20, 286, SNAP), (0.28, -6, 292), (0.4, 22, 286),
            (0.5, -2, 292), (0.74, 120, 155), elbow_near=True)
    a.reach("L", (0, -120, 155), (0.2, -70, 282, SNAP), (0.34, -55, 290), (0.46, -78, 280),
            (0.76, -120, 155), elbow_near=True)
    a.rotate("R_H_1", (0, 0), (0.16, 40), (0.5, 40), (0.7, 0))
    a.rotate("L_Hand_3", (0, 0), (0.2, -30), (0.46, -30), (0.72, 0))
    a.lids((0.06, "Tight"), (0.2, "Closed"), (0.6, "Half"), (0.72, "Closed"), (0.9, "Sad"))
    a.mouth((0.04, "Closed"), (0.6, "O"), (0.9, "Sad"))
    a.brows((0, 0, SAD_BROWS), (0.06, -3, -6, SNAP), (0.5, -2, -4), (0.72, 6, 4), (0.9, 2, 6),
            (1.0, 0, SAD_BROWS))
    return a


def brush_step(n):
    if n == 1:   # sits up keen, leans in to the brush and opens wide, fists up with excitement;
        # it ends as Brush_Cleaing_Step_2 begins: wide open, looking at the brush
        a = Animation("Brush_Cleaing_Step_1", 1.2)
        a.move("body", (0, 0, 0), (0.15, 0, -3, ANTICIPATE), (0.4, 0, 6, SNAP), (0.8, 0, 3),
               (1.2, 0, 0))
        a.move("Face", (0, 0, 0), (0.15, 0, 3, ANTICIPATE), (0.45, 0, -4, SNAP), (0.9, 0, -2),
               (1.2, 0, 4))
        a.scale("Face", (0, 1, 1), (0.45, 1.05, 1.05, SNAP), (0.9, 1.04, 1.04), (1.2, 1, 1))
        a.rotate("Face", (0, 0), (0.15, 3), (0.45, -3), (0.9, -2), (1.2, 0))
        a.rotate("Hair", (0, 0), (0.3, -3), (0.6, 2), (1.2, 0))
        a.brows((0, 0, 0), (0.15, -2, 0), (0.45, 9, 0, SNAP), (1.0, 7, 0), (1.2, 6, 0))
        a.gaze((0, 0, 0), (0.3, 5, -3), (1.2, 5, -3))
        a.mouth((0.15, "Closed"), (0.4, "Laugh"))
        a.scale("tounge", (0, 1, 1), (0.15, 0.9, 0.9), (0.45, 1.2, 1.4, SNAP), (0.9, 1.15, 1.3),
                (1.2, 1.15, 1.3))
        a.reach("L", (0, -120, 155), (0.15, -110, 150), (0.45, -78, 212, SNAP), (0.7, -82, 204),
                (1.2, -120, 155))
        a.reach("R", (0, 120, 155), (0.15, 110, 150), (0.45, 78, 212, SNAP), (0.7, 82, 204),
                (1.2, 120, 155))
        a.blink(0.85)
        return a
    # holds still for the brush (loops), as Baby_Brush_Cleaing says: "aaah" wide open to 0.7,
    # "eee" to show the teeth 0.9-1.4, a little giggle 1.6-1.9
    a = Animation("Brush_Cleaing_Step_2", 2.3)
    a.mouth((0, "Laugh"), (0.85, "Grin"), (1.5, "Laugh"))
    a.scale("tounge", (0, 1.15, 1.3), (0.7, 1.15, 1.3), (0.85, 1.2, 1.0), (1.4, 1.2, 1.0),
            (1.55, 1.0, 1.0), (2.0, 1.0, 1.0), (2.3, 1.15, 1.3))
    a.rotate("Face", (0, 0), (0.35, 2), (0.7, -2), (1.1, 2), (1.6, 0), (1.75, 3), (1.9, -3),
             (2.05, 0))
    a.move("Face", (0, 0, 4), (0.7, 0, 4), (1.1, 0, 2), (1.6, 0, 3), (2.3, 0, 4))
    a.brows((0, 6, 0), (0.8, 6, 0), (1.1, 3, 0), (1.6, 5, 0), (2.3, 6, 0))
    a.lids((1.55, "Happy"), (2.0, "Open"))
    a.gaze((0, 5, -3), (0.8, 5, -3), (1.0, 0, 0), (1.5, 0, 0), (2.1, 5, -3), (2.3, 5, -3))
    a.move("body", (0, 0, 0), (1.65, 0, 3, SNAP), (1.8, 0, 0), (1.95, 0, 3, SNAP), (2.1, 0, 0))
    a.blink(0.3)
    return a


def eat_idle():
    # waiting for the spoon (loops): leaning in with the mouth open, bouncing keenly, the hands
    # up at the chest flapping for more
    a = Animation("Eat_Idle", 1.5)
    a.mouth((0, "O"), (0.3, "Laugh"), (0.55, "O"), (1.05, "Laugh"), (1.3, "O"))
    a.move("Face", (0, 0, 2), (0.2, 0, -3, SNAP), (0.5, 0, 3), (0.95, 0, -3, SNAP), (1.25, 0, 3),
           (1.5, 0, 2))
    a.scale("Face", (0, 1.03, 1.03), (1.5, 1.03, 1.03))
    a.rotate("Face", (0, 0), (0.4, 4), (1.1, -4), (1.5, 0))
    a.rotate("Hair", (0, 0), (0.3, -3), (0.6, 2), (1.05, -3), (1.35, 2), (1.5, 0))
    a.move("body", (0, 0, 0), (0.2, 0, 6, SNAP), (0.5, 0, 0), (0.95, 0, 6, SNAP), (1.25, 0, 0),
           (1.5, 0, 0))
    flap = [(0, 80, 200), (0.2, 70, 226, SNAP), (0.5, 82, 196), (0.95, 70, 226, SNAP),
            (1.25, 82, 196), (1.5, 80, 200)]
    a.reach("L", *[(t, -x, y, *c) for t, x, y, *c in flap])
    a.reach("R", *flap)
    a.rotate("L_Hand_3", (0, 10), (0.2, 35), (0.5, 0), (0.95, 35), (1.25, 0), (1.5, 10))
    a.rotate("R_H_1", (0, -10), (0.2, -35), (0.5, 0), (0.95, -35), (1.25, 0), (1.5, -10))
    a.gaze((0, 0, 5), (1.5, 0, 5))
    a.brows((0, 6, 0), (0.2, 9, 0), (0.6, 6, 0), (0.95, 9, 0), (1.5, 6, 0))
    a.cheeks((0, 1.06), (0.3, 1.12), (0.6, 1.06), (1.05, 1.12), (1.5, 1.06))
    a.blink(0.7)
    return a


def eating():
    # Baby_Eating: "mm" 0.07-0.37, "nyam" at 0.52, 0.78, 1.04 with a smack at 0.41, 0.67, 0.93,
    # 1.19, a happy "mm" 1.3-1.6: a cheek full of food, the jaw going up and down, then a swallow
    a = Animation("Eating", 1.7)
    a.mouth((0.04, "Chew"), (1.22, "Closed"), (1.6, "Smile"))
    jaw, cheek, face = [(0, 0, 0)], [(0, 1)], [(0, 0)]
    for i, t in enumerate((0.41, 0.67, 0.93)):
        jaw += [(t, 0, 1), (t + 0.12, 0, -6, SNAP)]
        cheek += [(t, 1.18), (t + 0.12, 1.06)]
        face += [(t + 0.12, 3 if i % 2 == 0 else -3)]
    jaw += [(1.19, 0, 1), (1.3, 0, 0)]
    cheek += [(1.19, 1.15), (1.3, 1.0)]
    face += [(1.2, 0), (1.7, 0)]
    a.move("tounge", *jaw)
    a.scale("tounge", (0, 1, 1), (0.2, 1.05, 1.05), (1.19, 1.05, 1.05), (1.3, 1, 1))
    a.cheeks(*cheek, (1.45, 1.12), (1.7, 1))
    a.rotate("Face", *face)
    a.move("Face", (0, 0, 0), (0.2, 0, -2), (1.19, 0, -2), (1.3, 0, 2), (1.7, 0, 0))
    a.lids((1.28, "Happy"), (1.62, "Open"))
    a.brows((0, 0, 0), (0.3, 3, 0), (1.2, 3, 0), (1.4, 6, 0), (1.7, 0, 0))
    a.move("body", (0, 0, 0), (1.2, 0, 0), (1.38, 0, 4, SNAP), (1.7, 0, 0))
    a.arms((0, 0), (0.3, 8), (1.2, 8), (1.45, 16), (1.7, 0))
    a.elbows((0, 0), (0.3, 20), (1.2, 20), (1.45, -10), (1.7, 0))
    return a


def drink_milk():
    # Baby_Drink_Milk: three gulps at 0.17, 0.53, 0.89 over a content hum; 1.22 s. Both hands bring
    # the bottle up to the mouth and hold it there, the right under its body, the left under its
    # collar; on each gulp the jaw draws, the cheeks hollow, the hands squeeze and the head nods.
    a = Animation("Drink_Milk", 1.25)
    gulps = (0.17, 0.53, 0.89)
    a.show("Bottle", (0.1, "Bottle"), (1.15, None))
    a.mouth((0.1, "Suck"), (1.15, "Smile"))
    left, right = (48, 232), (128, 238)
    a.reach("L", (0, -120, 155), (0.1, *left, SNAP), *[(t + d, left[0] + dx, left[1] + dy)
                                                       for t in gulps
                                                       for d, dx, dy in ((0, 2, -5), (0.16, 0, 0))],
            (1.1, *left), (1.25, -120, 155))
    a.reach("R", (0, 120, 155), (0.1, *right, SNAP), *[(t + d, right[0] - dx, right[1] + dy)
                                                        for t in gulps
                                                        for d, dx, dy in ((0, 2, -5), (0.16, 0, 0))],
            (1.1, *right), (1.25, 120, 155))
    squeeze = [(0, 0), (0.1, 0)]
    for t in gulps:
        squeeze += [(t, 1, SNAP), (t + 0.16, 0)]
    a.rotate("L_Hand_3", (0, 0), (0.1, 60), *[(t, 60 + 12 * k, *c) for t, k, *c in squeeze[2:]],
             (1.1, 60), (1.25, 0))
    a.rotate("R_H_1", (0, 0), (0.1, 20), *[(t, 20 - 12 * k, *c) for t, k, *c in squeeze[2:]],
             (1.1, 20), (1.25, 0))
    # the jaw carries the bottle, so the teat is drawn in with each pull
    face, cheek, jaw = [(0, 0, 0), (0.1, 0, 0)], [(0, 1)], [(0, 0, 0)]
    for t in gulps:
        face += [(t, 0, -2, SNAP), (t + 0.16, 0, 0)]
        cheek += [(t - 0.05, 1.08), (t, 0.8, SNAP), (t + 0.16, 1.04)]
        jaw += [(t, 0, -4, SNAP), (t + 0.16, 0, 0)]
    a.move("Face", *face, (1.25, 0, 0))
    a.cheeks(*cheek, (1.25, 1))
    a.move("tounge", *jaw)
    a.rotate("Face", (0, 0), (0.2, -3), (1.0, -3), (1.25, 0))
    a.move("body", (0, 0, 0), (0.1, 0, 3), (1.1, 0, 2), (1.25, 0, 0))
    a.gaze((0, 0, 0), (0.2, 4, 3), (1.0, 4, 3), (1.2, 0, 0))
    a.lids((0.2, "Half"), (1.05, "Open"))
    a.brows((0, 0, 0), (0.2, 3, 0), (1.0, 3, 0), (1.25, 0, 0))
    return a


def dress_up():
    # looks down at the new clothes, then up, proud, arms out
    a = Animation("Dress_Up", 1.6)
    a.move("Face", (0, 0, 0), (0.35, 0, -6), (0.6, 0, -6), (0.85, 0, 5, SNAP), (1.3, 0, 3), (1.6, 0, 0))
    a.rotate("Face", (0, 0), (0.35, 4), (0.6, 4), (0.85, -3), (1.6, 0))
    a.gaze((0, 0, 0), (0.25, 2, -8, SNAP), (0.65, -2, -8), (0.85, 0, 3, SNAP), (1.3, 0, 3),
           (1.5, 0, 0))
    a.arms((0, 0), (0.6, -6), (0.9, 30, SNAP), (1.3, 26), (1.6, 0))
    a.elbows((0, 0), (0.6, 10), (0.9, -24, SNAP), (1.3, -20), (1.6, 0))
    a.brows((0, 0, 0), (0.4, -2, 0), (0.85, 7, 0), (1.3, 6, 0), (1.6, 0, 0))
    a.mouth((0.3, "O"), (0.8, "Laugh"), (1.4, "Smile"))
    a.lids((0.8, "Happy"), (1.35, "Open"))
    a.cheeks((0, 1), (0.85, 1.12), (1.3, 1.12), (1.6, 1))
    a.move("body", (0, 0, 0), (0.8, 0, 0), (1.0, 0, 5, SNAP), (1.5, 0, 0))
    return a


def socks_wear():
    # Baby_Socks_Wear: "ooh!" 0.08-0.44 at the new feet, a delighted "eee!" 0.67-1.17 with two
    # kicks, a breath at 1.3. Both feet hang on one bone, so a foot is lifted by tilting the legs
    # about the other: the right foot kicks up at 0.78, the left at 1.04.
    a = Animation("Socks_Wear", 1.6)
    a.gaze((0, 0, 0), (0.12, 0, -8, SNAP), (0.55, 0, -8), (0.7, 0, 2, SNAP), (1.3, 0, 2),
           (1.5, 0, 0))
    a.move("Face", (0, 0, 0), (0.2, 0, -8, SNAP), (0.55, 0, -8), (0.72, 0, 4, SNAP), (1.2, 0, 3),
           (1.6, 0, 0))
    a.rotate("Face", (0, 0), (0.2, 3), (0.55, 3), (0.72, -4), (0.95, 4), (1.2, -2), (1.6, 0))
    a.mouth((0.06, "O"), (0.66, "Laugh"), (1.28, "O"), (1.45, "Smile"))
    a.lids((0.7, "Happy"), (1.3, "Open"))
    a.brows((0, 0, 0), (0.2, 7, 0), (0.55, 7, 0), (0.72, 6, 0), (1.3, 6, 0), (1.6, 0, 0))
    # L_Leg_1 turns about its place (-60, 92): turned by a, the right foot (x 120) rises by about
    # 180 sin a; turned the other way and lifted by 60 sin a, the left foot rises and the right stays
    a.rotate("L_Leg_1", (0, 0), (0.6, 0), (0.78, 5, SNAP), (0.91, 0), (1.04, -3, SNAP), (1.17, 0),
             (1.6, 0))
    a.move("L_Leg_1", (0, 0, 0), (0.6, 0, -2, ANTICIPATE), (0.78, 0, 0, SNAP), (0.91, 0, 0),
           (1.04, 0, 8, SNAP), (1.17, 0, 0), (1.6, 0, 0))
    a.rotate("L_Leg_2", (0, 0), (0.78, 5, SNAP), (0.91, 0), (1.04, -5, SNAP), (1.17, 0))
    a.move("L_Leg_2", (0, 0, 0), (0.78, 0, 0, SNAP), (0.91, 0, 0), (1.04, 0, 14, SNAP),
           (1.17, 0, 0))
    a.arms((0, 0), (0.2, -4), (0.55, -4), (0.78, 26, SNAP), (1.17, 22), (1.6, 0))
    a.elbows((0, 0), (0.2, 16), (0.55, 16), (0.78, -30, SNAP), (1.17, -26), (1.6, 0))
    a.move("body", (0, 0, 0), (0.78, 0, 4, SNAP), (0.91, 0, 0), (1.04, 0, 4, SNAP), (1.17, 0, 0),
           (1.3, 0, 3), (1.6, 0, 0))
    a.cheeks((0, 1), (0.72, 1.12), (1.3, 1.12), (1.6, 1))
    return a


def all_animations() -> list[Animation]:
    return [
        idle(), idle("Idle_EB", blink_at=0.55), idle_2(),
        idle_happy(), idle_happy("Idle_Happy_EB", blink_at=1.38),
        laugh(), laugh("Laugh_EB", blink=True), laugh_2(), happy_2(),
        look_around(), look_around_2(),
        # Baby_Left: "uh?" 0.08-0.38 and "u" 0.47-0.69; Baby_Right: "ah" 0.08-0.32, "ya!" 0.41-0.71;
        # Baby_Up: "oop!" 0.08-0.38; Baby_Down: "oh" 0.08-0.34, "oh" 0.45-0.81, falling
        look("Left", (-8, 1), 8, voice=((0.08, "O"), (0.47, "O"))),
        look("Right", (8, 1), -8, voice=((0.08, "Laugh"), (0.33, "Closed"), (0.41, "Laugh")),
             blink_at=0.9),
        look("Up", (0, 8), 0, lift=7, duration=1.1, voice=((0.08, "O"),), reach=(40, -32)),
        down(),
        right_cross(), clap(), clap("Clap_EB", blink_at=0.72), pacifier(),
        sad(), sad("Sad_EB", blink_at=1.0), look_around("Sad_Lookarround", sad=True), cry(),
        sleeping(), playing_in_water(), soap_step(1), soap_step(2), soap_step(3), shampoo(),
        shower_step_3(), nose_step(1), nose_step(2), nose_step(3), brush_step(1), brush_step(2),
        eat_idle(), eating(), drink_milk(), dress_up(), socks_wear(),
    ]


# --- Chains ----------------------------------------------------------------------------------------
#
# Nothing is mixed, so an animation that the scenes queue behind another takes over at the other's
# end and must start in the pose the other ends in. These are the pairs that hand over at an end:
# behind a reaction or an idle, and behind a loop queued with its follower at once. (A follower
# queued behind a loop that has already played through takes over at once, wherever the loop is.)

# Steps that the scenes always queue a loop behind, in the same call: they end where it starts.
LEADS_INTO = {"Soap_Step_1": "Soap_Step_2", "Brush_Cleaing_Step_1": "Brush_Cleaing_Step_2"}
REACTIONS = ["Lookarround", "Right_Cross", "Playing_In_Water", "Laugh", "Laugh_2", "Happy_2",
             "Idle_Happy", "Idle_2", "Left", "Right", "Up", "Down", "Socks_Wear", "Clap", "Dress_Up",
             "pacifiera", "Idle", "Idle_EB"]
CHAINS = list(dict.fromkeys([   # each pair once, though two scenes chain it
    *LEADS_INTO.items(),
    # the bath: soap, rinse, and the claps of a finished step
    ("Soap_Step_3", "Idle"), ("Shower_Step_3", "Idle"), ("Clap_EB", "Clap"),
    # the care room: the three steps of the nose, then sad
    ("Nose_Cleaing_Step_1", "Nose_Cleaing_Step_2"), ("Nose_Cleaing_Step_2", "Nose_Cleaing_Step_3"),
    ("Nose_Cleaing_Step_3", "Sad"),
    # the meals
    ("Drink_Milk", "Laugh"), ("Clap", "Clap"), ("Laugh", "Laugh"), ("Eating", "Idle_Happy"),
    ("Idle_Happy", "Idle_Happy_EB"), ("Idle_Happy_EB", "Idle"),
    # the home room's tap
    ("Laugh", "Laugh_EB"), ("Laugh_EB", "Laugh_2"),
    # sad mode's rounds, and the sleepy baby's look about
    ("Sad", "Sad"), ("Sad", "Sad_EB"), ("Sad_EB", "Sad"), ("Sad", "Sad_Lookarround"),
    ("Sad_Lookarround", "Sad"),
    # every reaction and idle is followed by the idles, and the extras that some reactions queue
    *[(r, follower) for r in REACTIONS for follower in ("Idle", "Idle_EB")],
    *[(r, extra) for r in REACTIONS for extra in ("Lookarround", "Laugh", "Idle_2")],
]))
# Where the mood changes: sad mode queued behind the idles of the bath and the care room, and the
# care room's sad round, which looks about with a curious face. The face changes at once (lids,
# mouth, tears, brows, cheeks and the eyes' look); the body goes on where it was.
MOOD_CHANGES = [("Idle", "Sad"), ("Idle_EB", "Sad"), ("Sad", "Lookarround"),
                ("Lookarround", "Sad_EB")]
FACE_SLOTS = {"L_Lid", "R_Lid", "Mouth", "L_Tear", "R_Tear"}
FACE_BONES = {"Angry_Eye_Brow2", "bone19", "bone7", "bone9", "tounge", "L_Eye_Ball", "R_Eye_ball"}
# how far a chained pair's poses may differ where they meet
TOLERANCE = {"rotate": 1.0, "translate": 1.0, "scale": 0.02}


def _ends(data: dict, at_end: bool) -> tuple[dict, dict]:
    """An exported animation's pose at its start or end: each timeline's first or last key."""
    bones = {}
    for bone, kinds in data["bones"].items():
        for kind, keys in kinds.items():
            k = keys[-1] if at_end else keys[0]
            bones[bone, kind] = (k["angle"],) if kind == "rotate" else (k["x"], k["y"])
    slots = {slot: (t["attachment"][-1] if at_end else t["attachment"][0])["name"]
             for slot, t in data["slots"].items()}
    return bones, slots


def chain_faults(exported: dict) -> list[str]:
    """Where a chained pair's end and start poses differ by more than the tolerance."""
    faults = []
    for pair in CHAINS + MOOD_CHANGES:
        first, then = pair
        mood = pair in MOOD_CHANGES
        (end_bones, end_slots), (start_bones, start_slots) = (
            _ends(exported[first], True), _ends(exported[then], False))
        for (bone, kind), values in sorted(end_bones.items()):
            if mood and bone in FACE_BONES:
                continue
            other = start_bones.get((bone, kind))
            if other and max(abs(a - b) for a, b in zip(values, other)) > TOLERANCE[kind]:
                faults.append(f"{first} -> {then}: {bone} {kind} {values} then {other}")
        for slot, name in sorted(end_slots.items()):
            if mood and slot in FACE_SLOTS:
                continue
            if start_slots.get(slot, name) != name:
                faults.append(f"{first} -> {then}: {slot} {name} then {start_slots[slot]}")
    return faults


def export(sheet=None) -> dict:
    animations = all_animations()
    changed_bones: dict[str, set] = {}
    changed_slots: set[str] = set()
    for a in animations:
        for bone, kinds in a.bones.items():
            changed_bones.setdefault(bone, set()).update(kinds)
        changed_slots.update(a.slots)
    out = {}
    for a in animations:
        data = a.to_json(changed_bones, changed_slots)
        # the last key of some timeline fixes the animation's length
        body = data["bones"].setdefault("body", {}).setdefault("translate", [])
        if not body or body[-1]["time"] < a.duration:
            last = body[-1] if body else {"x": 0, "y": 0}
            body.append({"time": _num(a.duration), "x": last["x"], "y": last["y"]})
        out[a.name] = data
    faults = chain_faults(out)
    if faults:
        raise ValueError("chained animations that pop:\n  " + "\n  ".join(faults))
    return out
