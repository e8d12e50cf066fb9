"""The babies' animations, as keyframe tables.

Angles are degrees, counterclockwise (y is up); moves are skeleton units added to the setup place;
sizes multiply the setup scale. A key is (time, value...) and is reached with an ease in and out from
the key before, unless it names the curve by which it is reached. Faces are changed by attachments: lids, mouths and tears.

Nothing is mixed in the game and the last pose stays, so `export` makes every animation set, at time
0, every bone and slot that any animation changes, and each animation starts and ends in the same pose
(the setup pose, except the loops Cry and Sleeping, which start and end in their own).
"""

from __future__ import annotations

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

    def cheeks(self, *keys):
        """(time, size): the blush grows as the cheeks puff."""
        self.scale("bone7", *[(t, s, s, *c) for t, s, *c in keys])
        self.scale("bone9", *[(t, s, s, *c) for t, s, *c in keys])
        return self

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

def idle(name="Idle", blink_at=None):
    a = Animation(name, 1.5)
    a.move("body", (0, 0, 0), (0.75, 0, 2.5), (1.5, 0, 0))
    a.rotate("Face", (0, 0), (0.8, 2), (1.5, 0))
    a.rotate("Hair", (0, 0), (0.9, -1.5), (1.5, 0))
    a.arms((0, 0), (0.75, 3), (1.5, 0))
    if blink_at is not None:
        a.blink(blink_at)
    return a


def idle_2():
    a = Animation("Idle_2", 2.0)
    a.rotate("Face", (0, 0), (0.6, 6), (1.3, -4), (2.0, 0))
    a.move("Face", (0, 0, 0), (0.6, -3, 1), (1.3, 3, 1), (2.0, 0, 0))
    a.rotate("Hair", (0, 0), (0.75, 2), (1.45, -2), (2.0, 0))
    a.mouth((0.2, "Closed"), (1.8, "Smile"))
    a.brows((0, 0, 0), (0.6, 3, 0), (1.3, 3, 0), (2.0, 0, 0))
    a.blink(0.95)
    return a


def idle_happy(name="Idle_Happy", blink_at=None):
    a = Animation(name, 1.6)
    a.bounce(0.1, 1.5, 2, 5)
    a.arms((0, 0), (0.3, 14), (0.8, 8), (1.2, 14), (1.6, 0))
    a.elbows((0, 0), (0.3, 12), (1.2, 12), (1.6, 0))
    a.lids((0.3, "Happy"), (1.35, "Open"))
    a.mouth((0.25, "Laugh"), (1.4, "Smile"))
    a.brows((0, 0, 0), (0.3, 4, 0), (1.3, 4, 0), (1.6, 0, 0))
    if blink_at is not None:
        a.blink(blink_at)
    return a


def laugh(name="Laugh", blink=False):
    a = Animation(name, 2.0)
    # anticipation: a little dip and a breath in, then the laugh throws the head back
    a.move("Face", (0, 0, 0), (0.25, 0, -4, ANTICIPATE), (0.45, 0, 5, SNAP), (1.6, 0, 3), (2.0, 0, 0))
    a.rotate("Face", (0, 0), (0.45, 0), (0.65, 4), (0.85, -3), (1.05, 4), (1.25, -3), (1.45, 2),
             (2.0, 0))
    a.rotate("Hair", (0, 0), (0.55, -3), (0.75, 3), (0.95, -3), (1.15, 3), (1.35, -2), (2.0, 0))
    a.bounce(0.45, 1.65, 3, 4)
    a.arms((0, 0), (0.25, -4), (0.5, 12), (1.5, 10), (2.0, 0))
    a.brows((0, 0, 0), (0.25, -2, 0), (0.5, 6, 0), (1.6, 5, 0), (2.0, 0, 0))
    a.cheeks((0, 1), (0.5, 1.15), (1.6, 1.15), (2.0, 1))
    if blink:
        a.blink(0.05)
    a.lids((0.45, "Happy"), (1.7, "Open"))
    a.mouth((0.25, "O"), (0.45, "Laugh"), (1.75, "Smile"))
    return a


def laugh_2():
    a = Animation("Laugh_2", 1.6)
    a.rotate("Face", (0, 0), (0.3, 7, SNAP), (0.6, 3), (0.9, 7), (1.2, 3), (1.6, 0))
    a.move("Face", (0, 0, 0), (0.3, -3, 3), (1.2, -3, 3), (1.6, 0, 0))
    a.rotate("Hair", (0, 0), (0.4, -3), (0.7, 2), (1.0, -3), (1.6, 0))
    a.arms((0, 0), (0.3, 10), (0.5, 14), (0.7, 10), (0.9, 14), (1.6, 0))
    a.elbows((0, 0), (0.3, 28), (1.2, 28), (1.6, 0))
    a.lids((0.2, "Happy"), (1.35, "Open"))
    a.mouth((0.2, "Laugh"), (1.4, "Smile"))
    a.cheeks((0, 1), (0.3, 1.15), (1.2, 1.15), (1.6, 1))
    return a


def happy_2():
    a = Animation("Happy_2", 1.8)
    a.arms((0, 0), (0.2, -6, ANTICIPATE), (0.45, 58, SNAP), (0.65, 48), (0.85, 58), (1.05, 48),
           (1.25, 56), (1.8, 0))
    a.elbows((0, 0), (0.45, 20), (0.65, 34), (0.85, 20), (1.05, 34), (1.25, 20), (1.8, 0))
    a.rotate("L_Hand_3", (0, 0), (0.55, 15), (0.75, -10), (0.95, 15), (1.15, -10), (1.8, 0))
    a.rotate("R_H_1", (0, 0), (0.55, -15), (0.75, 10), (0.95, -15), (1.15, 10), (1.8, 0))
    a.bounce(0.4, 1.6, 3, 5)
    a.brows((0, 0, 0), (0.45, 7, 0), (1.4, 7, 0), (1.8, 0, 0))
    a.mouth((0.2, "O"), (0.45, "Laugh"), (1.55, "Smile"))
    a.blink(1.5)
    return a


def look(name, dx, dy, turn, duration=1.4, mouth="O", blink_at=None):
    """Looks toward a side and back: dx, dy move the head, turn tilts it."""
    a = Animation(name, duration)
    out, back = duration * 0.25, duration * 0.75
    a.move("Face", (0, 0, 0), (out, dx, dy, SNAP), (back, dx, dy), (duration, 0, 0))
    a.rotate("Face", (0, 0), (out, turn, SNAP), (back, turn), (duration, 0))
    a.rotate("Hair", (0, 0), (out + 0.1, -turn * 0.4), (back + 0.1, turn * 0.3), (duration, 0))
    a.move("body", (0, 0, 0), (out + 0.05, dx * 0.3, 0), (back, dx * 0.3, 0), (duration, 0, 0))
    a.brows((0, 0, 0), (out, 4 if dy >= 0 else -2, 0), (back, 4 if dy >= 0 else -2, 0),
            (duration, 0, 0))
    a.mouth((out * 0.8, mouth), (back + 0.1, "Smile"))
    if blink_at is not None:
        a.blink(blink_at)
    return a


def look_around(name="Lookarround", sad=False):
    a = Animation(name, 2.4)
    a.move("Face", (0, 0, 0), (0.5, -7, 1, SNAP), (1.0, -7, 1), (1.45, 7, 1), (1.95, 7, 1), (2.4, 0, 0))
    left, right = (9, -5) if sad else (7, -7)   # a sad baby's head hangs toward its first look
    a.rotate("Face", (0, 0), (0.5, left, SNAP), (1.0, left), (1.45, right), (1.95, right), (2.4, 0))
    a.rotate("Hair", (0, 0), (0.6, -3), (1.1, 2), (1.55, 3), (2.05, -2), (2.4, 0))
    a.move("body", (0, 0, 0), (0.55, -2, 0), (1.5, 2, 0), (2.4, 0, 0))
    if sad:
        a.brows((0, 0, 0), (0.3, 0, 12), (2.1, 0, 12), (2.4, 0, 0))
        a.lids((0.3, "Sad"), (2.2, "Open"))
        a.mouth((0.3, "Sad"), (2.2, "Smile"))
    else:
        a.brows((0, 0, 0), (0.5, 4, 0), (1.95, 4, 0), (2.4, 0, 0))
        a.mouth((0.35, "O"), (1.1, "Smile"), (1.45, "O"), (2.1, "Smile"))
    a.blink(1.2)
    return a


def look_around_2():
    a = Animation("Lookarround2", 2.4)
    a.move("Face", (0, 0, 0), (0.6, 0, 6, SNAP), (1.1, 0, 6), (1.6, -5, -3), (2.0, -5, -3), (2.4, 0, 0))
    a.rotate("Face", (0, 0), (0.6, -3), (1.1, -3), (1.6, 6), (2.0, 6), (2.4, 0))
    a.rotate("Hair", (0, 0), (0.7, 2), (1.7, -3), (2.4, 0))
    a.brows((0, 0, 0), (0.6, 6, 0), (1.1, 6, 0), (1.6, 0, 0))
    a.mouth((0.5, "O"), (1.3, "Closed"), (2.2, "Smile"))
    a.blink(1.35)
    return a


def right_cross():
    a = Animation("Right_Cross", 1.6)
    # the right hand reaches over to the left, the head follows it
    a.rotate("R_Hand_1", (0, 0), (0.2, 8, ANTICIPATE), (0.6, -62, SNAP), (1.1, -62), (1.6, 0))
    a.rotate("R_Hand_2", (0, 0), (0.6, -40, SNAP), (1.1, -40), (1.6, 0))
    a.rotate("R_H_1", (0, 0), (0.7, -20), (0.85, 10), (1.0, -20), (1.6, 0))
    a.move("Face", (0, 0, 0), (0.65, -6, -2), (1.1, -6, -2), (1.6, 0, 0))
    a.rotate("Face", (0, 0), (0.65, 6), (1.1, 6), (1.6, 0))
    a.rotate("Hair", (0, 0), (0.75, -2.5), (1.2, 2), (1.6, 0))
    a.mouth((0.3, "O"), (1.0, "Smile"))
    a.blink(1.2)
    return a


def clap(name="Clap", blink_at=None):
    a = Animation(name, 1.0)
    # the forearms swing in until the hands meet in front of the tummy, twice
    a.elbows((0, 0), (0.12, 76, ANTICIPATE), (0.25, 110, SNAP), (0.42, 76, ANTICIPATE),
             (0.55, 110, SNAP), (0.8, 76), (1.0, 0))
    a.arms((0, 0), (0.12, -6), (0.25, -2), (0.42, -6), (0.55, -2), (1.0, 0))
    a.rotate("L_Hand_3", (0, 0), (0.25, 20), (0.55, 20), (1.0, 0))
    a.rotate("R_H_1", (0, 0), (0.25, -20), (0.55, -20), (1.0, 0))
    a.bounce(0.1, 0.7, 2, 3)
    a.mouth((0.1, "Laugh"), (0.85, "Smile"))
    a.lids((0.25, "Happy"), (0.7, "Open"))
    a.brows((0, 0, 0), (0.25, 5, 0), (0.7, 5, 0), (1.0, 0, 0))
    if blink_at is not None:
        a.blink(blink_at)
    return a


def pacifier():
    a = Animation("pacifiera", 1.6)
    # sucks four times: the mouth pulls the pacifier in and the cheeks go in with it
    keys_t, keys_c = [(0, 0, 0)], [(0, 1)]
    for i in range(4):
        t = i * 0.4
        keys_t += [(t + 0.15, 0, -2.5), (t + 0.4, 0, 0)]
        keys_c += [(t + 0.15, 0.9), (t + 0.4, 1)]
    a.move("tounge", *keys_t)
    a.cheeks(*keys_c)
    a.mouth((0.05, "Suck"), (1.55, "Smile"))
    a.lids((0.2, "Half"), (1.4, "Open"))
    a.rotate("Face", (0, 0), (0.8, 3), (1.6, 0))
    a.move("body", (0, 0, 0), (0.8, 0, 2), (1.6, 0, 0))
    return a


def sad(name="Sad", blink_at=None):
    a = Animation(name, 2.0)
    a.move("Face", (0, 0, 0), (0.5, 0, -5), (1.6, 0, -5), (2.0, 0, 0))
    a.rotate("Face", (0, 0), (0.5, 5), (1.1, 3), (1.6, 5), (2.0, 0))
    a.rotate("Hair", (0, 0), (0.6, -2), (1.7, -2), (2.0, 0))
    a.arms((0, 0), (0.5, -6), (1.6, -6), (2.0, 0))
    a.brows((0, 0, 0), (0.4, 0, 14), (1.7, 0, 14), (2.0, 0, 0))
    a.lids((0.35, "Sad"), (1.8, "Open"))
    a.mouth((0.3, "Sad"), (1.85, "Smile"))
    a.move("body", (0, 0, 0), (0.6, 0, -2), (1.6, 0, -2), (2.0, 0, 0))
    if blink_at is not None:
        a.blink(blink_at)
    return a


def cry():
    a = Animation("Cry", 1.2)
    # a loop of sobs: starts and ends in the same crying pose
    a.mouth((0, "Cry"))
    a.lids((0, "Closed"))
    a.tears((0, "Stream"))
    a.brows((0, 2, 16), (1.2, 2, 16))
    sobs_body, sobs_head, sobs_hair = [(0, 0, -2)], [(0, 4)], [(0, 0)]
    for i in range(3):
        t = i * 0.4
        sobs_body += [(t + 0.12, 0, 3, SNAP), (t + 0.4, 0, -2)]
        sobs_head += [(t + 0.2, -4), (t + 0.4, 4)]
        sobs_hair += [(t + 0.25, 2), (t + 0.4, 0)]
    a.move("body", *sobs_body)
    a.rotate("Face", *sobs_head)
    a.rotate("Hair", *sobs_hair)
    a.move("Face", (0, 0, 3), (0.6, 0, 5), (1.2, 0, 3))
    a.arms((0, 30), (0.3, 38), (0.6, 30), (0.9, 38), (1.2, 30))
    a.elbows((0, 30), (0.6, 40), (1.2, 30))
    return a


def sleeping():
    a = Animation("Sleeping", 3.0)
    # a loop: eyes shut, the head resting to one side, slow breaths with a little snore
    a.lids((0, "Closed"))
    a.mouth((0, "Closed"), (1.2, "O"), (1.9, "Closed"))
    a.rotate("Face", (0, 9), (1.5, 11), (3.0, 9))
    a.move("Face", (0, -4, -6), (1.5, -4, -4), (3.0, -4, -6))
    a.move("body", (0, 0, 0), (1.5, 0, 3), (3.0, 0, 0))
    a.rotate("Hair", (0, 0), (1.6, -1.5), (3.0, 0))
    a.arms((0, -6), (1.5, -3), (3.0, -6))
    a.brows((0, -1, 0), (3.0, -1, 0))
    return a


def playing_in_water():
    a = Animation("Playing_In_Water", 1.6)
    # splashes: the hands slap down in turn
    a.rotate("L_Hand_1", (0, 0), (0.2, -34, ANTICIPATE), (0.35, 6, SNAP), (0.7, -34, ANTICIPATE),
             (0.85, 6, SNAP), (1.6, 0))
    a.rotate("R_Hand_1", (0, 0), (0.45, 34, ANTICIPATE), (0.6, -6, SNAP), (0.95, 34, ANTICIPATE),
             (1.1, -6, SNAP), (1.6, 0))
    a.elbows((0, 0), (0.35, 18), (1.1, 18), (1.6, 0))
    a.bounce(0.3, 1.3, 2, 4)
    a.lids((0.3, "Happy"), (1.35, "Open"))
    a.mouth((0.2, "Laugh"), (1.4, "Smile"))
    a.rotate("Face", (0, 0), (0.4, 3), (0.9, -3), (1.6, 0))
    return a


def soap_step(n):
    if n == 1:   # the cold soap: a start, shoulders up, eyes wide
        a = Animation("Soap_Step_1", 1.2)
        a.arms((0, 0), (0.2, -10, SNAP), (0.8, -8), (1.2, 0))
        a.move("Face", (0, 0, 0), (0.2, 0, -5, SNAP), (0.8, 0, -4), (1.2, 0, 0))
        a.brows((0, 0, 0), (0.2, 8, 0, SNAP), (0.9, 6, 0), (1.2, 0, 0))
        a.mouth((0.15, "O"), (1.0, "Smile"))
        a.blink(0.95)
        return a
    if n == 2:   # a ticklish wiggle while the soap rubs (loops)
        a = Animation("Soap_Step_2", 1.2)
        a.move("body", (0, 0, 0), (0.3, -3, 2), (0.6, 0, 0), (0.9, 3, 2), (1.2, 0, 0))
        a.rotate("Face", (0, 0), (0.3, 5), (0.6, 0), (0.9, -5), (1.2, 0))
        a.rotate("Hair", (0, 0), (0.4, -2), (1.0, 2), (1.2, 0))
        a.arms((0, 0), (0.3, 8), (0.9, 8), (1.2, 0))
        a.lids((0.15, "Happy"), (1.05, "Open"))
        a.mouth((0.1, "Laugh"), (1.1, "Smile"))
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
    a = Animation("Shampoo", 1.6)
    # eyes shut tight against the foam, the head wobbling with the rubbing (loops)
    a.lids((0.1, "Closed"), (1.5, "Open"))
    a.mouth((0.1, "Closed"), (1.5, "Smile"))
    a.rotate("Face", (0, 0), (0.4, 3), (0.8, -3), (1.2, 3), (1.6, 0))
    a.scale("Hair", (0, 1, 1), (0.4, 1.03, 0.95), (0.8, 0.98, 1.03), (1.2, 1.03, 0.95), (1.6, 1, 1))
    a.brows((0, 0, 0), (0.2, -3, -6), (1.4, -3, -6), (1.6, 0, 0))
    a.cheeks((0, 1), (0.3, 1.1), (1.3, 1.1), (1.6, 1))
    return a


def shower_step_3():
    a = Animation("Shower_Step_3", 1.6)
    # shakes the water off: a quick no-no-no of the head, then a grin
    shakes = [(0, 0), (0.15, 0)]
    for i in range(4):
        t = 0.15 + i * 0.18
        shakes += [(t + 0.09, 7 if i % 2 == 0 else -7, LINEAR)]
    shakes += [(0.95, 0), (1.6, 0)]
    a.rotate("Face", *shakes)
    a.rotate("Hair", (0, 0), (0.3, -4, LINEAR), (0.5, 4, LINEAR), (0.7, -4, LINEAR), (0.9, 3), (1.1, 0))
    a.lids((0.1, "Closed"), (1.0, "Happy"), (1.45, "Open"))
    a.mouth((0.1, "Closed"), (1.0, "Laugh"), (1.5, "Smile"))
    a.arms((0, 0), (0.2, -6), (0.95, -6), (1.2, 10), (1.6, 0))
    a.move("body", (0, 0, 0), (1.05, 0, 0), (1.25, 0, 4, SNAP), (1.6, 0, 0))
    return a


def nose_step(n):
    if n == 1:   # the tissue tickles: the nose scrunches, eyes shut
        a = Animation("Nose_Cleaing_Step_1", 1.2)
        a.scale("bone22", (0, 1, 1), (0.25, 1.12, 0.9), (0.9, 1.12, 0.9), (1.2, 1, 1))
        a.move("bone22", (0, 0, 0), (0.25, 0, 3), (0.9, 0, 3), (1.2, 0, 0))
        a.move("Face", (0, 0, 0), (0.25, 0, 3), (0.9, 0, 3), (1.2, 0, 0))
        a.lids((0.2, "Closed"), (1.0, "Open"))
        a.brows((0, 0, 0), (0.25, -4, -8), (0.95, -4, -8), (1.2, 0, 0))
        a.mouth((0.2, "Sad"), (1.05, "Smile"))
        return a
    if n == 2:   # "ah... ah...": the head tips back, the mouth opens
        a = Animation("Nose_Cleaing_Step_2", 1.2)
        a.move("Face", (0, 0, 0), (0.5, 0, 5, ANTICIPATE), (0.8, 0, 8), (1.2, 0, 0))
        a.rotate("Face", (0, 0), (0.8, -3), (1.2, 0))
        a.brows((0, 0, 0), (0.4, 5, 6), (0.9, 8, 8), (1.2, 0, 0))
        a.lids((0.3, "Half"), (0.85, "Closed"), (1.1, "Open"))
        a.mouth((0.2, "O"), (1.1, "Smile"))
        a.move("body", (0, 0, 0), (0.8, 0, 3), (1.2, 0, 0))
        return a
    a = Animation("Nose_Cleaing_Step_3", 1.0)   # "...choo!": a sneeze forward, then a grin
    a.move("Face", (0, 0, 0), (0.1, 0, 6), (0.22, 0, -8, SNAP), (0.6, 0, -3), (1.0, 0, 0))
    a.rotate("Face", (0, 0), (0.22, 3, SNAP), (0.6, 1), (1.0, 0))
    a.move("body", (0, 0, 0), (0.22, 0, -4, SNAP), (0.6, 0, 0))
    a.rotate("Hair", (0, 0), (0.3, 6), (0.5, -3), (0.75, 0))
    a.lids((0.1, "Closed"), (0.6, "Happy"), (0.9, "Open"))
    a.mouth((0.1, "O"), (0.3, "Closed"), (0.6, "Laugh"), (0.95, "Smile"))
    a.arms((0, 0), (0.22, 8, SNAP), (0.7, 0))
    return a


def brush_step(n):
    if n == 1:   # opens wide for the brush
        a = Animation("Brush_Cleaing_Step_1", 1.2)
        a.move("Face", (0, 0, 0), (0.4, 0, 4, SNAP), (1.2, 0, 0))
        a.brows((0, 0, 0), (0.4, 6, 0), (1.0, 4, 0), (1.2, 0, 0))
        a.mouth((0.3, "Laugh"), (1.1, "Smile"))
        a.scale("tounge", (0, 1, 1), (0.4, 1.1, 1.15), (1.0, 1.1, 1.15), (1.2, 1, 1))
        a.blink(0.8)
        return a
    a = Animation("Brush_Cleaing_Step_2", 1.5)   # holds the mouth open while the brush goes (loops)
    a.mouth((0.05, "O"), (1.45, "Smile"))
    a.scale("tounge", (0, 1, 1), (0.2, 1.15, 1.2), (1.3, 1.15, 1.2), (1.5, 1, 1))
    a.rotate("Face", (0, 0), (0.4, 2), (0.8, -2), (1.2, 2), (1.5, 0))
    a.move("Face", (0, 0, 0), (0.3, 0, 3), (1.3, 0, 3), (1.5, 0, 0))
    a.brows((0, 0, 0), (0.3, 4, 0), (1.3, 4, 0), (1.5, 0, 0))
    a.blink(0.7)
    return a


def eat_idle():
    a = Animation("Eat_Idle", 1.5)
    # waiting for the spoon: leans in, mouth open, hands up (loops)
    a.move("Face", (0, 0, 0), (0.5, 0, -3), (1.0, 0, -3), (1.5, 0, 0))
    a.arms((0, 0), (0.5, 12), (1.0, 12), (1.5, 0))
    a.elbows((0, 0), (0.5, 30), (1.0, 30), (1.5, 0))
    a.rotate("L_Hand_3", (0, 0), (0.6, 15), (0.8, -5), (1.0, 15), (1.5, 0))
    a.rotate("R_H_1", (0, 0), (0.6, -15), (0.8, 5), (1.0, -15), (1.5, 0))
    a.brows((0, 0, 0), (0.5, 5, 0), (1.0, 5, 0), (1.5, 0, 0))
    a.mouth((0.3, "O"), (1.2, "Smile"))
    a.blink(1.2)
    return a


def eating():
    a = Animation("Eating", 1.4)
    # four chews with puffed cheeks, then a happy swallow
    a.mouth((0.05, "Chew"), (0.2, "Closed"), (0.4, "Chew"), (0.6, "Closed"), (0.8, "Chew"),
            (1.0, "Closed"), (1.3, "Smile"))
    a.cheeks((0, 1), (0.1, 1.18), (0.2, 1.08), (0.3, 1.18), (0.4, 1.08), (0.5, 1.18), (0.6, 1.08),
             (0.7, 1.18), (0.8, 1.08), (1.0, 1))
    a.move("tounge", (0, 0, 0), (0.1, 0, -3), (0.2, 0, 0), (0.3, 0, -3), (0.4, 0, 0), (0.5, 0, -3),
           (0.6, 0, 0), (0.7, 0, -3), (0.8, 0, 0))
    a.rotate("Face", (0, 0), (0.3, 2), (0.6, -2), (0.9, 2), (1.4, 0))
    a.lids((0.95, "Happy"), (1.3, "Open"))
    a.move("body", (0, 0, 0), (1.1, 0, 3), (1.4, 0, 0))
    return a


def drink_milk():
    a = Animation("Drink_Milk", 1.2)
    a.mouth((0.05, "Suck"), (1.15, "Smile"))
    a.move("Face", (0, 0, 0), (0.3, 0, 4), (0.9, 0, 4), (1.2, 0, 0))
    a.rotate("Face", (0, 0), (0.3, -3), (0.9, -3), (1.2, 0))
    a.cheeks((0, 1), (0.2, 0.9), (0.4, 1), (0.6, 0.9), (0.8, 1), (1.0, 0.9), (1.2, 1))
    a.lids((0.2, "Half"), (1.05, "Open"))
    a.arms((0, 0), (0.3, 10), (0.9, 10), (1.2, 0))
    a.elbows((0, 0), (0.3, 24), (0.9, 24), (1.2, 0))
    return a


def dress_up():
    a = Animation("Dress_Up", 1.6)
    # looks down at the new clothes, then up, proud, arms out
    a.move("Face", (0, 0, 0), (0.35, 0, -6), (0.6, 0, -6), (0.85, 0, 4, SNAP), (1.3, 0, 3), (1.6, 0, 0))
    a.rotate("Face", (0, 0), (0.35, 4), (0.6, 4), (0.85, -2), (1.6, 0))
    a.arms((0, 0), (0.6, -4), (0.9, 30, SNAP), (1.3, 26), (1.6, 0))
    a.elbows((0, 0), (0.9, 10), (1.3, 10), (1.6, 0))
    a.brows((0, 0, 0), (0.4, -2, 0), (0.85, 6, 0), (1.3, 5, 0), (1.6, 0, 0))
    a.lids((0.3, "Half"), (0.8, "Happy"), (1.35, "Open"))
    a.mouth((0.3, "O"), (0.8, "Laugh"), (1.4, "Smile"))
    a.bounce(0.8, 1.5, 1, 4)
    return a


def socks_wear():
    a = Animation("Socks_Wear", 1.6)
    # happy kicks: the feet go up together, twice
    a.move("L_Leg_2", (0, 0, 0), (0.2, 0, -2, ANTICIPATE), (0.4, 0, 7, SNAP), (0.65, 0, 0),
           (0.85, 0, 7, SNAP), (1.15, 0, 0), (1.6, 0, 0))
    a.move("L_Leg_1", (0, 0, 0), (0.4, 0, 3), (0.65, 0, 0), (0.85, 0, 3), (1.15, 0, 0))
    a.move("Face", (0, 0, 0), (0.3, 0, -5), (1.1, 0, -4), (1.6, 0, 0))
    a.arms((0, 0), (0.4, 16), (0.85, 16), (1.3, 0))
    a.lids((0.4, "Happy"), (1.3, "Open"))
    a.mouth((0.3, "Laugh"), (1.35, "Smile"))
    a.bounce(0.3, 1.2, 2, 3)
    return a


def all_animations() -> list[Animation]:
    return [
        idle(), idle("Idle_EB", blink_at=0.55), idle_2(),
        idle_happy(), idle_happy("Idle_Happy_EB", blink_at=0.02),
        laugh(), laugh("Laugh_EB", blink=True), laugh_2(), happy_2(),
        look_around(), look_around_2(),
        look("Left", -9, 1, 7, blink_at=0.8), look("Right", 9, 1, -7, blink_at=0.8),
        look("Up", 0, 7, 0, mouth="O"), look("Down", 0, -6, 0, mouth="Closed"),
        right_cross(), clap(), clap("Clap_EB", blink_at=0.78), pacifier(),
        sad(), sad("Sad_EB", blink_at=1.0), look_around("Sad_Lookarround", sad=True), cry(),
        sleeping(), playing_in_water(), soap_step(1), soap_step(2), soap_step(3), shampoo(),
        shower_step_3(), nose_step(1), nose_step(2), nose_step(3), brush_step(1), brush_step(2),
        eat_idle(), eating(), drink_milk(), dress_up(), socks_wear(),
    ]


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
    return out
