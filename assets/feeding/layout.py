"""Where the feeding scene and the cutting board put each picture: design points of the 768 x 1024
frame (origin lower left), and the true-pixel canvases that the pictures are drawn on.

A fit-scaled sprite (scale (1, 0.8)) shows its canvas true; a sprite at scale (1, 1) stretches it
1.25 times taller, so its picture is drawn true and exported at 0.8 of its height. Pictures placed
on one point (the bottle's layers, the bowl's, the cherry bowl's) share one canvas.
"""

from __future__ import annotations

from draw import true_point

FIT = (1.0, 0.8)
ONE = (1.0, 1.0)

# --- The frame of the scene -----------------------------------------------------------------------
BABY = (387, 139)            # the baby's origin, under the seat; skeleton units are true pixels
CHAIR = (384, 420)
SHELF = (384, 140)           # the table, at scale 1
TISSUE_BOX = (86, 236)
DECORATION_LEFT = (54, 164)  # "Lost_Found_Use_4.png", uniform scale 1.3
DECORATION_RIGHT = (728, 162)  # "Lost_Found_Use_2.png", uniform scale 1.3
DECORATION_SCALE = (1.3, 1.3)
HOME_BUTTON = (65, 960)
NEXT_BUTTON = (693, 960)
PROGRESS = (384, 960)

TABLE_BACK_EDGE = 966        # true y of the table top's far edge
CHAIR_CANVAS = (440, 640)
SHELF_CANVAS = (768, 350)    # drawn true, exported 768 x 280

# The baby, in true pixels (skeleton units on a baby at (387, 139) with scale (1, 0.8)).
MOUTH_TRUE = (387, 843)
NOSE_TRUE = (387, 801)

# --- Fruit ------------------------------------------------------------------------------------------
PANEL = (384, 68)            # "LF_Penal.png" at (2, 1)
THUMBS = [(170, 65), (310, 65), (450, 65), (590, 65), (180, 65), (360, 65), (540, 65)]
PREVIEW = (375, 250)
THUMB_CANVAS = (116, 116)
PLATE = (365, 220)
PLATE_CANVAS = (330, 150)
PIECE_CANVAS = (104, 88)
FRUIT_MOUTH = (362, 395 - 22, 30, 30)   # x, y, w, h of the bite test
PIECE_LIFT = 80                          # a piece in hand is 80 above the finger
PIECE_COUNT = {1: 5, 2: 6, 3: 7, 4: 5, 5: 5, 6: 7, 7: 7}
# Where the pieces lie: (x, y, rotation, mirrored); None: parked off screen.
_FAN = [(362, 252, 0, False), (323, 244, -35, False), (293, 228, -60, False),
        (400, 244, 35, False), (430, 228, 60, False), None, None]
_ROWS = [(275, 250, 0, False), (344, 230, 0, False), (425, 230, 0, False), (314, 274, 0, False),
         (383, 264, 0, False), (444, 262, 0, False), None]
_HEAP = [(381, 215, 0, False), (309, 220, 0, False), (433, 235, 0, False), (364, 241, 0, False),
         (283, 242, 0, False), (416, 264, 0, False), (335, 267, 0, False)]
PLATE_LAYOUT = {
    1: _FAN, 5: _FAN, 2: _ROWS, 4: _ROWS[:5] + [None, None], 3: _HEAP, 7: _HEAP,
    6: [(285, 231, 0, False), (314, 238, 30, False), (337, 241, 80, False),
        (352, 235, 104.5, True), (362, 243, 288.3, True), (387, 241, 333.4, True),
        (418, 234, 0, True)],
}

# --- The cutting board --------------------------------------------------------------------------
WHOLE = (396, 572)           # fruit parts 1; the halves lie at (200, 572) and (550, 572)
OPENING_WHOLE = (396, 572)
HALVES = [(200, 572), (550, 572)]
BANANA = (384, 572)          # fruit 7's four parts, stacked (396, 572 after a drop)
BANANA_SLICES = [(683, 436), (603, 361), (510, 310), (392, 274)]
# Fruit 7's cuts, across the banana: the guide's x on the opening board (and +15 after a reset,
# when the banana lies 12 further right). The parts' seams lie between the two.
BANANA_CUTS = [562, 402, 242]
FRUIT_BOARD_CANVAS = (340, 340)
BANANA_CANVAS = (600, 220)
SLICE_CANVAS = (110, 110)
CUT_LINE_CANVAS = (80, 600)
MARKER_HALF = 55             # "common_next.png" (92 x 92) at 1.2: the finger's box reaches 55 out
# The guide's vertical scale and place on the opening board, by fruit (design units).
GUIDE_OPENING = {1: (0.68, 0, -10), 2: (0.66, 0, 5), 3: (0.57, 0, 5), 4: (0.64, 15, 0),
                 5: (0.85, 0, -5), 6: (0.65, 0, 0)}
GUIDE_AFTER_DROP = {1: (0.68, 0, -10), 2: (0.68, 0, -10), 3: (0.57, 0, 5), 4: (0.68, 0, -10),
                    5: (0.95, 0, -10), 6: (0.6, 0, -5)}
GUIDE_HALF_OFFSET = {1: (0, -25), 2: (0, 5), 3: (-8, 5), 4: (0, -20), 5: (0, -17), 6: (0, 0)}
OPENING_ZONES = [((390, 650, 20, 230), (390, 260, 20, 230)), ((200, 675, 20, 230), (200, 260, 20, 200)),
                 ((550, 660, 20, 240), (550, 260, 20, 200))]
BANANA_ZONES = [((550, 580, 20, 150), (550, 420, 20, 230)), ((390, 580, 20, 150), (390, 430, 20, 190)),
                ((230, 580, 20, 150), (230, 420, 20, 190))]

# --- Milk bottle --------------------------------------------------------------------------------
BOTTLE = (252, 282)          # the seven layers and the water level (layer 1 at the raw (252, 285))
BOTTLE_SHADOW = (252, 285)
BOTTLE_CANVAS = (140, 340)
# True y from the canvas centre of the neck's top, the base, and the cap's foot. The cap at rest
# must be drawn inside CAP_PICK (its foot no lower than 42.5 above its centre), and on the bottle
# at the mouth its teat lies just above the lips, so the neck is as low as the cap allows.
BOTTLE_NECK = -56
BOTTLE_BASE = 115
CAP_FOOT = -46
CAP_REST = (406, 126)        # on the bottle's layer
CAP_SHADOW = (406, 285 - 44 + 10)
CAP_PICK = (360, 160, 90, 100)
BOTTLE_MOUTH = (240, 360)    # the powder's and the water's drop point
CAP_ON_BOTTLE = (252, 280)   # the cap's place once it is on
# Picked, the bottle's layer is scaled FIT about the frame's middle, and the baby drinks while the
# layer stands in this window (x, y, w, h of its place).
LAYER_PIVOT = (384, 512)
FEED_WINDOW = (110, -15, 30, 30)
POWDER_HOME = (656, 275)
POWDER_CANVAS = (150, 196)
POWDER_POUR = (380, 390, -60)
FLOUR_AT = (302, 400)
JUG_HOME = (656, 257)
JUG_CANVAS = (190, 196)
JUG_GRAB = (-60, -20)        # the jug in hand, from the finger
JUG_POUR = (374, 483)
JUG_POUR_CANVAS = (300, 300)
FLOW = (259, 377)            # the stream, at scale (1, 1)
FLOW_CANVAS = (120, 380)     # drawn true, exported 120 x 304

# --- Cereal -----------------------------------------------------------------------------------------
BOWL = (384, 236)
BOWL_CANVAS = (330, 220)
FOOD_SURFACE = (0, -56, 108, 28)   # the food's top in the bowl: centre and radii, from the canvas centre
FLAKES = [(396, 269), (335, 269), (365, 278), (446, 271), (325, 282), (348, 295), (396, 287),
          (438, 289)]
FLAKE_CANVAS = (64, 54)      # drawn true, exported 64 x 43 (shown at scale 1)
SPOON = (270, 156)
SPOON_THUMB_CANVAS = (240, 100)
SPOON_USE_CANVAS = (400, 120)      # drawn true, exported 400 x 96 (in the hand at scale 1)
SPOON_STIR = (400, 570, 364, 435)  # x0, x1, y0, y1 of the spoon's centre
SPOON_STIR_TURN = 268.27
CEREAL_MOUTH = (362, 380 - 1.3 * 44, 50, 40)
# The food in the spoon, in the in-hand picture's pixels from its centre (y up): the scoop's middle.
SPOON_FOOD = (-45, 16)
PACK_HOME = (656, 285)
PACK_CANVAS = (176, 220)
MILK_POUR = (480, 390, -60)
MILK_FLOW_AT = (422, 355)
FLAKES_POUR = (480, 440, -60)
FLAKES_FLOW_AT = (400, 400)
CHERRY_BOWL = (640, 220)
CHERRY_CANVAS = (200, 190)
CHERRY_POUR = (460, 420, -60)
CHERRY_FLOW_AT = (410, 422)
BOWL_HINT = (387, 298)


def true_of(design) -> tuple[float, float]:
    return true_point(*design)


def spout_in_picture(pour: tuple[float, float, float], emitter: tuple[float, float]):
    """Where, in a fit-scaled picture's true pixels from its centre (y down), the emitter of a pour
    lies: the container's centre and rotation are the pour's, in design units."""
    import math
    cx, cy, turn = pour
    dx, dy = emitter[0] - cx, emitter[1] - cy
    a = math.radians(-turn)          # the node turns clockwise by `turn`: undo it
    ux = dx * math.cos(a) + dy * math.sin(a)
    uy = -dx * math.sin(a) + dy * math.cos(a)
    return ux, -uy / FIT[1]
