"""The babies' rig: bones, slots in draw order, and where each picture is drawn.

Every bone has rotation 0 and scale 1 in the setup pose, so a picture's place is its drawn place less
its bone's. Places are in skeleton units: y up, the origin under the seat, L on the screen's left.
"""

from __future__ import annotations

from dataclasses import dataclass, field

# name, parent, place in the setup pose, length (only a hint for whoever reads the rig)
BONES = [
    ("root", None, (0, 0), 0),
    ("body", "root", (0, 120), 100),
    ("bone2", "body", (0, 158), 30),            # belly
    ("bone34", "bone2", (0, 158), 20),          # belly, carries care spots
    ("L_Leg_1", "body", (-60, 92), 40),         # thighs: both legs move with it
    ("L_Leg_2", "L_Leg_1", (-100, 70), 30),     # shins and feet: carries the pair of socks, shoes
    ("bone17", "L_Leg_2", (-120, 68), 20),      # left foot
    ("bone18", "L_Leg_2", (120, 68), 20),       # right foot
    ("L_Hand_1", "body", (-40, 225), 45),       # shoulders
    ("L_Hand_2", "L_Hand_1", (-75, 197), 60),   # arms, at the elbow
    ("L_Hand_3", "L_Hand_2", (-120, 155), 30),  # hands
    ("R_Hand_1", "body", (40, 225), 45),
    ("R_Hand_2", "R_Hand_1", (75, 197), 60),
    ("R_H_1", "R_Hand_2", (120, 155), 30),
    ("Face", "body", (0, 230), 120),            # neck: the head turns about it
    ("tounge", "Face", (0, 263), 20),           # mouth
    ("bone22", "Face", (0, 305), 15),           # nose
    ("bone23", "bone22", (0, 305), 10),         # nose, carries the runny nose
    ("bone7", "Face", (-100, 310), 20),         # cheeks
    ("bone9", "Face", (86, 300), 20),
    ("bone10", "Face", (0, 345), 10),           # between the eyes
    ("L_Eye_Ball", "Face", (-62, 352), 10),
    ("R_Eye_ball", "Face", (62, 352), 10),
    ("L_Tear_Run", "Face", (-78, 326), 10),   # under the eyes: the tears run down from there
    ("R_Tear_Run", "Face", (78, 326), 10),
    ("L_Ear", "Face", (-145, 325), 20),
    ("R_Ear", "Face", (145, 325), 20),
    ("Angry_Eye_Brow2", "Face", (-72, 412), 30),  # brows
    ("bone19", "Face", (65, 430), 30),
    ("bone13", "Face", (25, 470), 20),          # forehead
    ("Hair", "Face", (-10, 555), 40),
]

BONE_PLACE = {name: place for name, _, place, _ in BONES}


@dataclass
class Slot:
    name: str
    bone: str
    setup: str | None            # the attachment shown in the setup pose
    attachments: dict[str, tuple[str, str]] = field(default_factory=dict)  # name -> (svg, element)
    colour: str | None = None    # rrggbbaa, when not white


def _slot(name, bone, svg, elements, setup=0):
    """A slot whose attachments are named after their elements; `setup` is the index shown, or None."""
    elements = [elements] if isinstance(elements, str) else list(elements)
    attachments = {e: (svg, e) for e in elements}
    return Slot(name, bone, None if setup is None else elements[setup], attachments)


def _numbered(fmt, count):
    return [fmt % i for i in range(1, count + 1)]


TOP_SHOES = "03_Shues"
# The one pair of socks and shoes that the setup pose shows; the others are
# there, transparent, for the scenes to show. The home scene leaves these.
SETUP_SOCKS = "02_socks"
SETUP_SHOES = "01_Shues"
HIDDEN = "ffffff00"
MOUTHS = ["Mouth_Smile", "Mouth_Laugh", "Mouth_O", "Mouth_Chew", "Mouth_Sad", "Mouth_Cry",
          "Mouth_Closed", "Mouth_Suck", "Mouth_Grin"]
LIDS = ["Open", "Half", "Closed", "Happy", "Sad", "Tight"]
TEARS = ["Tear_Drop", "Tear_Fall", "Tear_Stream"]


def slots() -> list[Slot]:
    """Every slot, back to front."""
    s: list[Slot] = []
    s.append(_slot("Hair_Back", "Hair", "hair.svg", "Hair_Back"))
    s.append(_slot("Torso", "body", "body.svg", "Torso"))
    s.append(_slot("L_Leg", "L_Leg_1", "body.svg", "L_Leg"))
    s.append(_slot("R_Leg", "L_Leg_1", "body.svg", "R_Leg"))
    s.append(_slot("diaper", "body", "diapers.svg", "diaper"))
    for name in _numbered("%d_diaper", 10):
        s.append(_slot(name, "body", "diapers.svg", name))
    for name in _numbered("0%d_Dress", 10):
        s.append(_slot(name, "body", "dresses.svg", name))
    s.append(_slot("Appron", "body", "extras.svg", "Appron"))
    s.append(_slot("Feet", "L_Leg_2", "body.svg", "Feet"))
    for name in _numbered("0%d_socks", 10):
        s.append(_slot(name, "L_Leg_2", "socks.svg", name))
        s[-1].colour = None if name == SETUP_SOCKS else HIDDEN
    # The rain boots are drawn last, so that they cover any pair that a scene
    # leaves showing.
    shoes = _numbered("0%d_Shues", 10)
    for name in [n for n in shoes if n != TOP_SHOES] + [TOP_SHOES]:
        s.append(_slot(name, "L_Leg_2", "shoes.svg", name))
        s[-1].colour = None if name == SETUP_SHOES else HIDDEN
    for side, shoulder, elbow in (("L", "L_Hand_1", "L_Hand_2"), ("R", "R_Hand_1", "R_Hand_2")):
        s.append(_slot(f"{side}_Arm_Upper", shoulder, "body.svg", f"{side}_Arm_Upper"))
        s.append(_slot(f"{side}_Arm_Lower", elbow, "body.svg", f"{side}_Arm_Lower"))
        for name in _numbered(f"0%d_{side}_sliv", 10):
            s.append(_slot(name, shoulder, "dresses.svg", name))
    s.append(_slot("L_Ear_Skin", "L_Ear", "head.svg", "L_Ear_Skin"))
    s.append(_slot("R_Ear_Skin", "R_Ear", "head.svg", "R_Ear_Skin"))
    s.append(_slot("Head", "Face", "head.svg", "Head"))
    s.append(_slot("L_Eye_Ball", "L_Eye_Ball", "eyes.svg", "L_Eye_Ball"))
    s.append(_slot("R_Eye_ball", "R_Eye_ball", "eyes.svg", "R_Eye_ball"))
    s.append(_slot("Eye_Socket", "Face", "head.svg", "Eye_Socket"))
    # Lids and tears sit on the head, so that the eyeballs can look about under them; the tears on
    # bones of their own, so that they can run down the cheeks.
    for side in ("L", "R"):
        s.append(_slot(f"{side}_Lid", "Face", "head.svg", [f"{side}_Lid_{k}" for k in LIDS]))
    s.append(_slot("L_Blush", "bone7", "head.svg", "L_Blush"))
    s.append(_slot("R_Blush", "bone9", "head.svg", "R_Blush"))
    for side in ("L", "R"):
        s.append(_slot(f"{side}_Tear", f"{side}_Tear_Run", "head.svg", [f"{side}_{k}" for k in TEARS],
                       None))
    s.append(_slot("Nose", "bone22", "head.svg", "Nose"))
    s.append(_slot("Nose_Bubble", "bone23", "extras.svg", "Nose_Bubble"))
    s.append(_slot("Mouth", "tounge", "head.svg", MOUTHS))
    s.append(_slot("Food_Drt", "tounge", "extras.svg", "Food_Drt"))
    for name in _numbered("pacifiera_%d", 7):
        s.append(_slot(name, "tounge", "pacifiers.svg", name))
    s.append(_slot("L_Brow", "Angry_Eye_Brow2", "head.svg", "L_Brow"))
    s.append(_slot("R_Brow", "bone19", "head.svg", "R_Brow"))
    s.append(_slot("Hair_Front", "Hair", "hair.svg", "Hair_Front"))
    # The bottle rides on the mouth, so that its teat stays at the lips; only Drink_Milk shows it.
    s.append(_slot("Bottle", "tounge", "extras.svg", "Bottle", None))
    # Hands come last: raised, they are in front of the cheeks, and they hold things to the mouth.
    s.append(_slot("L_Hand", "L_Hand_3", "body.svg", "L_Hand"))
    s.append(_slot("R_Hand", "R_H_1", "body.svg", "R_Hand"))
    return s


# The slots whose colour or attachment the scenes own: animations leave these alone.
def scene_owned(slot: str) -> bool:
    wear = ("_diaper", "_Dress", "_sliv", "_socks", "_Shues")
    return (slot.endswith(wear) or slot.startswith("pacifiera_")
            or slot in ("diaper", "Food_Drt", "Appron", "Nose_Bubble", "L_Eye_Ball", "R_Eye_ball"))
