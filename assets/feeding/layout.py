"""Where the feeding scene and the cutting board put each picture: design points of the 768 x 1024
frame (origin lower left), and the true-pixel canvases that the pictures are drawn on.

A fit-scaled sprite (scale (1, 0.8)) shows its canvas true; a sprite at scale (1, 1) stretches it
1.25 times taller, so its picture is drawn true and exported at 0.8 of its height. Pictures placed
on one point (the bottle's layers, the bowl's, the cherry bowl's) share one canvas.

Who owns what: the scenes' C++ layout headers (Classes/activities/feeding/eating_view_layout.h,
fruite_view_layout.h for the cutting board, and activity_frame_layout.h for the frame's buttons and
bar) own every place, z-order, scale, touch rectangle and table of the plates and the board; this
module reads them from there, with the share of I5_Height each place is shifted by. It owns what
only the pictures know: the canvases' sizes in true pixels and where their ink lies in them.
"""

from __future__ import annotations

import layout_header
from draw import true_point

SCENE = layout_header.scene("eating_view")
BOARD = layout_header.scene("fruite_view")
FRAME = layout_header.scene("activity_frame")
I5 = layout_header.I5_HEIGHT

FIT = (1.0, 0.8)
ONE = (1.0, 1.0)

# --- The frame of the scene -----------------------------------------------------------------------
BABY = SCENE.Baby            # the baby's origin, under the seat; skeleton units are true pixels
CHAIR = SCENE.Chair
SHELF = SCENE.Shelf          # the table, at scale 1
TISSUE_BOX = SCENE.TissueBox
DECORATION_LEFT = SCENE.LeftDecoration    # "Lost_Found_Use_4.png", at a uniform scale
DECORATION_RIGHT = SCENE.RightDecoration  # "Lost_Found_Use_2.png"
DECORATION_SCALE = (SCENE.DecorationScale,) * 2
DECORATION_Z = SCENE.DecorationZ
HOME_BUTTON = FRAME.HomeAt
NEXT_BUTTON = FRAME.NextAt
BUTTON_Z = FRAME.ButtonZ
PROGRESS = SCENE.BarBack
# The face wipe's rectangle: its corner half an I5_Height lower.
FACE_RECT = (SCENE.FaceCorner[0], SCENE.FaceCorner[1] - I5 // 2, SCENE.FaceSide, SCENE.FaceSide)

TABLE_BACK_EDGE = 966        # true y of the table top's far edge
CHAIR_CANVAS = (440, 640)
SHELF_CANVAS = (768, 350)    # drawn true, exported 768 x 280

# The baby, in true pixels (skeleton units on a baby at (387, 139) with scale (1, 0.8)).
MOUTH_TRUE = (387, 843)
NOSE_TRUE = (387, 801)

# --- Fruit ------------------------------------------------------------------------------------------
PANEL = SCENE.PanelBackdrop  # "LF_Penal.png" at (2, 1)
THUMBS = BOARD.Thumbs[1:]
PREVIEW = SCENE.Preview
THUMB_CANVAS = (116, 116)
PLATE = SCENE.Plate
PLATE_CANVAS = (330, 150)
PIECE_CANVAS = (104, 88)
# x, y, w, h of the bite test: its corner half an I5_Height lower.
FRUIT_MOUTH = (SCENE.FruitMouth[0], SCENE.FruitMouth[1] - I5 // 2, SCENE.FruitMouthSide,
               SCENE.FruitMouthSide)
PIECE_LIFT = SCENE.PieceLift  # a piece in hand rides this far above the finger
PIECE_COUNT = {n: SCENE.Fruits[n].pieces for n in range(1, SCENE.FruitCount + 1)}


def _pieces(n: int) -> list:
    """Where fruit n's pieces lie: (x, y, rotation, mirrored); None: parked off screen."""
    row = SCENE.PlateLayout[n]
    return [(*row[k].at, row[k].rotation, row[k].mirrored) if k <= PIECE_COUNT[n] else None
            for k in range(1, SCENE.FruitCount + 1)]


PLATE_LAYOUT = {n: _pieces(n) for n in range(1, SCENE.FruitCount + 1)}

# --- The cutting board --------------------------------------------------------------------------
WHOLE = BOARD.PartPoints[1]  # fruit parts 1; the halves lie at parts 2 and 3
OPENING_WHOLE = BOARD.PartPoints[1]
HALVES = BOARD.PartPoints[2:4]
BANANA = BOARD.BananaStack   # fruit 7's four parts, stacked (at the dropped point after a drop)
BANANA_SLICES = BOARD.Slices[1:]
# Fruit 7's cuts, across the banana: the guide's x on the opening board (and +15 after a reset,
# when the banana lies 12 further right). The parts' seams lie between the two.
BANANA_CUTS = [562, 402, 242]
FRUIT_BOARD_CANVAS = (340, 340)
BANANA_CANVAS = (600, 220)
SLICE_CANVAS = (110, 110)
CUT_LINE_CANVAS = (80, 600)
MARKER_HALF = 55             # "common_next.png" (92 x 92) at 1.2: the finger's box reaches 55 out
# The guide's vertical scale and place on the opening board, by fruit (design units).
GUIDE_OPENING = {n: (g.scale, *g.shift) for n, g in enumerate(BOARD.OpeningGuides[1:7], start=1)}
GUIDE_AFTER_DROP = {n: (g.scale, *g.shift) for n, g in enumerate(BOARD.DroppedGuides[1:7], start=1)}
GUIDE_HALF_OFFSET = dict(enumerate(BOARD.HalfShifts[1:7], start=1))
OPENING_ZONES = [tuple(zone) for zone in BOARD.OpeningZones[1:]]
BANANA_ZONES = [tuple(zone) for zone in BOARD.BananaOpeningZones[1:]]

# --- Milk bottle --------------------------------------------------------------------------------
BOTTLE = SCENE.BottlePoint   # the seven layers and the water level (layer 1 at the raw grip)
BOTTLE_SHADOW = SCENE.BottleGrip
BOTTLE_CANVAS = (140, 340)
# True y from the canvas centre of the neck's top, the base, and the cap's foot. The cap at rest
# must be drawn inside CAP_PICK (its foot no lower than 42.5 above its centre), and on the bottle
# at the mouth its teat lies just above the lips, so the neck is as low as the cap allows.
BOTTLE_NECK = -56
BOTTLE_BASE = 115
CAP_FOOT = -46
CAP_REST = SCENE.CapHome     # on the bottle's layer
CAP_SHADOW = (SCENE.CapShadow[0], SCENE.CapShadow[1] - I5)
CAP_PICK = SCENE.CapPick
BOTTLE_MOUTH = SCENE.BottleMouth  # the powder's and the water's drop point
CAP_ON_BOTTLE = (252, 280)   # the cap's place once it is on
# Picked, the bottle's layer is scaled FIT about the frame's middle, and the baby drinks while the
# layer stands in this window (x, y, w, h of its place).
LAYER_PIVOT = (384, 512)
FEED_WINDOW = SCENE.FeedWindow
POWDER_HOME = SCENE.PowderHome
POWDER_CANVAS = (150, 196)
POWDER_POUR = (*SCENE.PowderPour, SCENE.TipTurn)
FLOUR_AT = (SCENE.FlourAt[0] + I5 // 6, SCENE.FlourAt[1])
JUG_HOME = SCENE.JugHome
JUG_CANVAS = (190, 196)
JUG_GRAB = (-60, -20)        # the jug in hand, from the finger
JUG_POUR = SCENE.JugPour
JUG_POUR_CANVAS = (300, 300)
FLOW = SCENE.WaterFlow       # the stream, at scale (1, 1)
FLOW_CANVAS = (120, 380)     # drawn true, exported 120 x 304

# --- Cereal -----------------------------------------------------------------------------------------
BOWL = SCENE.Bowl
BOWL_CANVAS = (330, 220)
FOOD_SURFACE = (0, -56, 108, 28)   # the food's top in the bowl: centre and radii, from the canvas centre
FLAKES = SCENE.FlakePlaces[1:]
FLAKE_CANVAS = (64, 54)      # drawn true, exported 64 x 43 (shown at scale 1)
SPOON = SCENE.SpoonHome
SPOON_THUMB_CANVAS = (240, 100)
SPOON_USE_CANVAS = (400, 120)      # drawn true, exported 400 x 96 (in the hand at scale 1)
_stir = SCENE.StirZone
SPOON_STIR = (_stir[0], _stir[0] + _stir[2], _stir[1], _stir[1] + _stir[3])  # x0, x1, y0, y1
SPOON_STIR_TURN = SCENE.StirTurn
# The spoon's bite test: its corner 1.3 I5_Height lower.
CEREAL_MOUTH = (SCENE.CerealMouth[0], SCENE.CerealMouth[1] - 1.3 * I5, *SCENE.CerealMouthSize)
# The food in the spoon, in the in-hand picture's pixels from its centre (y up): the scoop's middle.
SPOON_FOOD = (-45, 16)
PACK_HOME = SCENE.PackHome
PACK_CANVAS = (176, 220)
MILK_POUR = (*SCENE.BabyFoodPour.tip, SCENE.TipTurn)
MILK_FLOW_AT = (SCENE.MilkFlowAt[0] + I5 // 2, SCENE.MilkFlowAt[1])
FLAKES_POUR = (*SCENE.FlakesPour.tip, SCENE.TipTurn)
FLAKES_FLOW_AT = SCENE.FlakeFlowAt
CHERRY_BOWL = SCENE.CherryHome
CHERRY_CANVAS = (200, 190)
CHERRY_POUR = (*SCENE.CherryPour.tip, SCENE.TipTurn)
CHERRY_FLOW_AT = SCENE.CherryFlowAt
BOWL_HINT = SCENE.BowlHint
BOWL_DROP = SCENE.BowlDrop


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
