"""Where the lost-and-found scene puts things, and how each object's picture meets its place.

The scene's places are points of the 768 x 1024 frame (origin lower left). The screen shows the
frame 1.25 times taller; true points are screen pixels from the top left: (x, 1280 - 1.25 y).
Objects, thumbnails, ticks and buttons have the 0.8 vertical fit, so their pictures show true; the
room is shown at scale 1 and is drawn 768 x 1280, exported 768 x 1024.
"""

from __future__ import annotations

from dataclasses import dataclass

TRUE_HEIGHT = 1280
STRETCH = 1.25


def true_point(x: float, y: float) -> tuple[float, float]:
    return x, TRUE_HEIGHT - STRETCH * y


# --- The scene's places (frame points) --------------------------------------------------------

# object: (x, y, z) for the 29 objects that never move
FIXED = {
    5: (422, 794, 3), 6: (44, 1008, 3), 7: (419, 504, 3), 8: (427, 631, 3), 10: (328, 769, 3),
    11: (292, 942, 3), 12: (740, 404, 4), 14: (704, 532, 3), 18: (338, 253, 3), 19: (783, 155, 3),
    20: (19, 730, 3), 22: (215, 277, 3), 25: (27, 502, 5), 26: (117, 531, 3), 27: (-19, 199, 6),
    28: (530, 317, 3), 29: (438, 363, 6), 30: (201, 774, 3), 31: (507, 399, 5), 32: (660, 388, 3),
    33: (578, 390, 3), 34: (20, 356, 5), 35: (149, 387, 5), 36: (196, 397, 4), 37: (89, 403, 3),
    40: (319, 554, 3), 41: (478, 927, 5), 42: (765, 912, 5), 43: (597, 934, 3),
}

SPOTS = {
    1: (488, 828), 2: (696, 828), 3: (631, 826), 4: (558, 829), 5: (716, 712), 6: (605, 261),
    7: (214, 472), 8: (511, 212), 9: (615, 178), 10: (653, 712), 11: (564, 711), 12: (489, 708),
    13: (270, 398), 14: (336, 394),
}
SPOT_9_IN_LAYOUT_4 = (615, 188)

# spot -> object, for layouts 1 to 4
_SPOT_TABLE = (  # spot: the object on it in layouts 1, 2, 3, 4
    (1, 1, 4, 2, 1), (2, 2, 1, 4, 2), (3, 3, 3, 3, 4), (4, 4, 2, 1, 3), (5, 9, 21, 9, 9),
    (6, 13, 16, 13, 17), (7, 15, 15, 17, 13), (8, 16, 17, 16, 15), (9, 17, 13, 15, 16),
    (10, 21, 9, 23, 24), (11, 23, 24, 24, 23), (12, 24, 23, 21, 21), (13, 38, 39, 39, 39),
    (14, 39, 38, 38, 38),
)
LAYOUTS = {k: {row[0]: row[k] for row in _SPOT_TABLE} for k in (1, 2, 3, 4)}
LAYOUT_Z = {39: 5}  # every other layout object keeps z 3


def placements(layout: int) -> dict[int, tuple[float, float, int]]:
    """object -> (x, y, z) frame place in one layout; z as the scene ends with it."""
    out = dict(FIXED)
    for spot, obj in LAYOUTS[layout].items():
        x, y = SPOT_9_IN_LAYOUT_4 if (layout == 4 and spot == 9) else SPOTS[spot]
        out[obj] = (x, y, LAYOUT_Z.get(obj, 3))
    return out


def drawing_order(layout: int) -> list[int]:
    """Objects from the bottom up: by z, then by when each last arrived at its z."""
    z_set_late = [12, 36, 25, 31, 34, 35, 29, 27, 39, 41, 42]  # the order the z-orders are set
    place = placements(layout)

    def arrival(n: int) -> tuple[int, int]:
        return (place[n][2], 100 + z_set_late.index(n) if n in z_set_late else n)
    return sorted(place, key=arrival)


# The frame's other sprites: (picture, x, y)
PANEL = ("LF_Penal.png", 380, 86)
HOME = ("LF_BabyButton.png", 65, 80)
HINT = ("LF_Hint_Button.png", 693, 80)
NEXT = ("Common_back.png", 693, 80)
BOX_1 = ("LF_Box1.png", 506, 549)
BOX_2 = ("LF_Box2.png", 613, 550)
THUMB_PLACES = [(225, 90), (380, 90), (535, 90)]
TAP_HAND = (680, 90)  # the hint hand's top left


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
