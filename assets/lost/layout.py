"""Where the lost-and-found scene puts things, and how each object's picture meets its place.

The scene's places are points of the 768 x 1024 frame (origin lower left). The screen shows the
frame 1.25 times taller; true points are screen pixels from the top left: (x, 1280 - 1.25 y).
Objects, thumbnails, ticks and buttons have the 0.8 vertical fit, so their pictures show true; the
room is shown at scale 1 and is drawn 768 x 1280, exported 768 x 1024.

Who owns what: the scene's C++ layout header (Classes/activities/dress_sleep_lost/
lost_found_view_layout.h) owns every place, z-order, spot and layout table; this module reads them
from there. It owns what only the pictures know: the room's surfaces and how each object's drawing
is fitted to its place.
"""

from __future__ import annotations

from dataclasses import dataclass

import layout_header

TRUE_HEIGHT = 1280
STRETCH = 1.25


def true_point(x: float, y: float) -> tuple[float, float]:
    return x, TRUE_HEIGHT - STRETCH * y


# --- The scene's places (frame points), from the scene's layout header ------------------------

SCENE = layout_header.scene("lost_found_view")

# Every object is made at the scene's object z; some take another once the fixed objects stand,
# in this order (among equal z the later one is drawn on top).
_DEPTHS = {change.object: change.z for change in SCENE.DepthChanges}

# object: (x, y, z) for the 29 objects that never move
FIXED = {place.object: (*place.at, _DEPTHS.get(place.object, SCENE.ObjectZ))
         for place in SCENE.FixedObjectPlaces}

SPOTS = dict(enumerate(SCENE.LayoutSpots))
del SPOTS[0]

# spot -> object, for layouts 1 to 4
LAYOUTS = {k: dict(enumerate(SCENE.ObjectLayouts[k]))
           for k in range(1, SCENE.LayoutCount + 1)}
for _spots in LAYOUTS.values():
    del _spots[0]
LAYOUT_Z = {n: z for n, z in _DEPTHS.items() if n not in FIXED}  # the others keep the object z


def placements(layout: int) -> dict[int, tuple[float, float, int]]:
    """object -> (x, y, z) frame place in one layout; z as the scene ends with it."""
    out = dict(FIXED)
    for spot, obj in LAYOUTS[layout].items():
        raised = layout == SCENE.RaisedSpotLayout and spot == SCENE.RaisedSpot
        x, y = SCENE.RaisedSpotPoint if raised else SPOTS[spot]
        out[obj] = (x, y, LAYOUT_Z.get(obj, SCENE.ObjectZ))
    return out


def drawing_order(layout: int) -> list[int]:
    """Objects from the bottom up: by z, then by when each last arrived at its z."""
    z_set_late = [change.object for change in SCENE.DepthChanges]  # the order they are set
    place = placements(layout)

    def arrival(n: int) -> tuple[int, int]:
        return (place[n][2], 100 + z_set_late.index(n) if n in z_set_late else n)
    return sorted(place, key=arrival)


# The frame's other sprites: (picture, x, y)
PANEL = ("LF_Penal.png", *SCENE.PanelAt)
HOME = ("LF_BabyButton.png", *SCENE.HomeButtonAt)
HINT = ("LF_Hint_Button.png", *SCENE.HintButtonAt)
NEXT = ("Common_back.png", *SCENE.HintButtonAt)  # the next arrow takes the hint's place
BOX_1 = ("LF_Box1.png", *SCENE.Box1At)
BOX_2 = ("LF_Box2.png", *SCENE.Box2At)
THUMB_PLACES = SCENE.TargetPlaces[1:]
TAP_HAND = SCENE.TapHandAt  # the hint hand's top left


# --- The room's surfaces, in true pixels -----------------------------------------------------

CASE_TOP = 172      # the bookcase's top, and the high ledge beside it
BOARD_A = 295       # the bookcase's upper board
BOARD_B = 442       # its middle board
BOARD_BINS = 652    # its lowest board, under the two bins and the car
CASE_LEFT = 446     # the bookcase's left side; it runs on past the screen's right edge
SHELF_1 = 358       # the long wall shelf on the left, with a peg under its left end
WALL_FOOT = 612     # where the wall meets the floor
PEG_LEFT = (24, 386)   # the peg the mittens hang on
HOOK_RIGHT = (410, 428)  # the hook beside the bookcase, for the backpack


# --- How each picture is fitted to its place -----------------------------------------------

@dataclass(frozen=True)
class Fit:
    """How an object's drawing stands at its place.

    `kind` "stand": the drawing's lowest ink is `drop` below the place (true px), on a board or the
    floor. "hang": its highest ink is `drop` below the place (negative: above), from a peg or hook,
    or against the ceiling. The drawing is scaled into `box` (true px, keeping proportions).
    `left` / `right`: the drawing's left or right ink edge at this screen x (for places at the
    screen's edge, where the canvas runs off screen); else it is centred on the place.
    """
    kind: str
    drop: float
    box: tuple[float, float]
    left: float | None = None
    right: float | None = None


def _stand_on(n: int, surface: float, box, **kw) -> Fit:
    return Fit("stand", surface - true_point(*FIXED[n][:2])[1], box, **kw)


FITS: dict[int, Fit] = {
    # the bookcase's upper board (spots 1 to 4)
    **{n: Fit("stand", 50, (70, 98)) for n in (1, 3, 4)},
    2: Fit("stand", 50, (60, 98)),  # also at the feeding table's right edge, at 1.3
    # its middle board (spots 5, 10, 11, 12)
    **{n: Fit("stand", 50, (68, 98)) for n in (9, 21, 23, 24)},
    # the floor (spots 6 to 9, and 13 and 14 at the back of it)
    **{n: Fit("stand", 42, (92, 84)) for n in (13, 15, 16, 17)},
    **{n: Fit("stand", 44, (78, 88)) for n in (38, 39)},
    5: _stand_on(5, SHELF_1, (62, 140), right=443),
    6: Fit("hang", -24, (84, 170)),
    7: _stand_on(7, 698, (96, 96)),
    8: Fit("hang", HOOK_RIGHT[1] - 2 - true_point(*FIXED[8][:2])[1], (72, 124), right=444),
    10: _stand_on(10, SHELF_1, (112, 76)),
    11: _stand_on(11, CASE_TOP, (112, 138)),
    12: _stand_on(12, 832, (58, 112), right=766),
    14: _stand_on(14, BOARD_BINS, (94, 72)),
    18: _stand_on(18, 1002, (134, 76)),
    19: _stand_on(19, 1124, (118, 90), right=764),
    20: Fit("hang", PEG_LEFT[1] - 4 - true_point(*FIXED[20][:2])[1], (92, 128), left=2),
    22: _stand_on(22, 982, (92, 96)),
    25: _stand_on(25, 700, (88, 96), left=2),
    26: _stand_on(26, 662, (102, 92)),
    27: _stand_on(27, 1073, (114, 96), left=2),
    28: _stand_on(28, 922, (114, 76)),
    29: _stand_on(29, 868, (124, 84)),
    30: _stand_on(30, SHELF_1, (102, 88)),
    31: _stand_on(31, 832, (96, 102)),
    32: _stand_on(32, 830, (86, 84)),
    33: _stand_on(33, 830, (96, 74)),
    34: _stand_on(34, 876, (82, 88), left=2),
    35: _stand_on(35, 832, (82, 86)),
    36: _stand_on(36, 830, (58, 92)),
    37: _stand_on(37, 830, (92, 106)),
    40: _stand_on(40, 652, (120, 128)),
    41: _stand_on(41, CASE_TOP, (90, 100)),
    42: _stand_on(42, CASE_TOP, (118, 74), right=766),
    43: _stand_on(43, CASE_TOP, (92, 118)),
}

OBJECTS = range(1, 44)

# Thumbnails and ticks: one card in the panel, 155 apart
THUMB_CANVAS = (140, 118)
