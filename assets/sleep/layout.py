"""Where the sleep scene puts each picture, and the spaces they are drawn in.

The frame is 768 x 1024 (origin lower left) and the screen shows it 1.25 times taller, so the room
is drawn in *true* pixels: x 0..768 from the left, t 0..1280 from the top; a design point (x, y) is
true (x, 1280 - 1.25 y). A sprite with the 0.8 vertical fit shows its pixels true.

The cradle is a fit sprite of 778 x 972 at (390, 392) with its anchor at (0.5, 0.35); the baby, the
blanket, the cradle's front, the toy and the Z letters are its children at scale 1, so a point
(bx, by) of the cradle's own space is the canvas pixel (bx, 972 - by), and every picture on the
cradle is drawn true in the cradle's canvas.

Who owns what: the scene's C++ layout header (Classes/activities/dress_sleep_lost/
sleep_view_layout.h, and activity_frame_layout.h for the frame's buttons and bar) owns every place,
z-order, scale and touch rectangle; this module reads them from there. It owns what only the
pictures know: the canvases' sizes in true pixels and the spaces they are drawn in.
"""

from __future__ import annotations

from dataclasses import dataclass

import layout_header

SCENE = layout_header.scene("sleep_view")
FRAME = layout_header.scene("activity_frame")

TRUE_W, TRUE_H = 768, 1280
STRETCH = 1.25  # the screen shows the frame this much taller


def true_point(x: float, y: float) -> tuple[float, float]:
    """A design point of the frame, in true pixels from the top left."""
    return x, TRUE_H - STRETCH * y


def design_y(t: float) -> float:
    return (TRUE_H - t) / STRETCH


# --- The cradle and what rides on it --------------------------------------------------------------

BED_AT = SCENE.BedAt
BED_ANCHOR = SCENE.BedAnchor
BED_CANVAS = (778, 972)
# The canvas's top left corner in true pixels, at rest.
BED_LEFT = BED_AT[0] - BED_ANCHOR[0] * BED_CANVAS[0]
BED_TOP = true_point(0, BED_AT[1] + (1 - BED_ANCHOR[1]) * BED_CANVAS[1] * 0.8)[1]
BED_REST_X = BED_AT[0]
BED_X_LIMITS = (SCENE.BedLeftmost, SCENE.BedRightmost)  # rocking keeps the cradle's x in here
# Rocked, the cradle is drawn rolling on its rocker: turned about its anchor, this many true px
# above the rocker's low point, by the shift over it (radians, clockwise for a shift right), as
# the scene's BedRockRadius.
BED_ROCK_RADIUS = SCENE.BedRockRadius


def on_bed(bx: float, by: float) -> tuple[float, float]:
    """A point of the cradle's own space, as a pixel of its canvas (y down)."""
    return bx, BED_CANVAS[1] - by


def bed_to_true(cx: float, ct: float, shift: float = 0.0) -> tuple[float, float]:
    """A pixel of the cradle's canvas on the screen, the cradle moved `shift` to the right."""
    return BED_LEFT + cx + shift, BED_TOP + ct


def true_to_bed(x: float, t: float) -> tuple[float, float]:
    return x - BED_LEFT, t - BED_TOP


BABY_ON_BED = on_bed(*SCENE.BabyOnBed)     # under the seat; a skeleton unit is a pixel
BED_TOP_ON_BED = on_bed(*SCENE.BedTopOnBed)  # sleep_bed_upar.png: the canvas's own centre
BLANKET_ON_BED = on_bed(*SCENE.BlanketOnBed)
BLANKET_CANVAS = (640, 370)
TOY_HIDDEN_ON_BED = on_bed(*SCENE.ToyHiddenOnBed)
# The toy in the bed lands at (x + r % span_x, y + r % span_y) of the cradle's space.
TOY_SPOTS_X = (SCENE.ToySpotFirst[0], SCENE.ToySpotFirst[0] + SCENE.ToySpotSpanX - 1)
TOY_SPOTS_Y = (SCENE.ToySpotFirst[1], SCENE.ToySpotFirst[1] + SCENE.ToySpotSpanY - 1)
TOY_CANVAS = (150, 124)
ZZZZ_ON_BED = on_bed(*SCENE.ZzzzOnBed)
ZZZZ_SCALE = SCENE.ZzzzScale

# --- On the layer ----------------------------------------------------------------------------------

# The frame's middle, where the room stands at scale 1: drawn 768 x 1280, exported 768 x 1024.
BACKGROUND_AT = (TRUE_W // 2, round(TRUE_H / STRETCH) // 2)
CURTAIN_AT = SCENE.CurtainAt         # scale (1, 1): drawn true, exported at 0.8 of its height
CURTAIN_TRUE = (560, 240)
SWITCH_AT = SCENE.SwitchAt           # fit sprite
SWITCH_CANVAS = (110, 700)
SWITCH_TOUCH_BELOW_Y = SCENE.SwitchPullBelowY  # only touches lower than this design y pull it
SWITCH_PULL = SCENE.SwitchPull       # design units down and back
DARK_AT = SCENE.DarkAt
DARK_SCALE_Y = SCENE.DarkScaleY      # the overlay's vertical scale: 1.5 true pixels a pixel
DARK_TRUE = (768, 1280)
DARK_EXPORT = (768, 854)             # 854 * 1.5 covers the 1280 of the screen

# --- The panel -------------------------------------------------------------------------------------

PANEL_AT = SCENE.PanelAt
PANEL_SCALE = (SCENE.PanelScaleX, 1.0)
PROGRESS_AT = FRAME.BarAt
HOME_AT = FRAME.HomeAt
NEXT_AT = FRAME.NextAt
PAGE_FORWARD_AT = SCENE.PageForwardAt
PAGE_BACK_AT = SCENE.PageBackAt


@dataclass(frozen=True)
class Thumb:
    index: int   # in the panel's table, 1 to 15
    x: float
    page: int

    @property
    def toy(self) -> int | None:
        return (self.index + 1) // 2 if self.index % 2 else None

    @property
    def name(self) -> str:
        if self.toy:
            return f"SleepView_Toythumb_{self.toy}"
        return f"Pacifier_Thumb{self.index // 2}"


THUMB_Y = SCENE.Thumbs[1].at[1]
THUMBS = [Thumb(i, thumb.at[0], (i - 1) // 5) for i, thumb in enumerate(SCENE.Thumbs) if i]
# Thumbnails are built at a vertical scale of 0.64 (the fit's 0.8 twice), and page changes pop them
# in to the fit scale 0.8. Those of the first page are seen squashed before the first page turn, so
# their pictures are drawn 1.118 taller (the square root of 1.25), halfway between the two; the
# others are only ever seen at the fit scale and are exported true.
THUMB_TRUE = (96, 104)
THUMB_FIRST_PAGE_STRETCH = 1.25 ** 0.5
THUMB_SCALE_AT_BUILD = 0.64
THUMB_SCALE_AFTER_PAGING = 0.8


def thumb_export_size(toy: int) -> tuple[int, int]:
    w, h = THUMB_TRUE
    first_page = any(t.toy == toy and t.page == 0 for t in THUMBS)
    return w, round(h * THUMB_FIRST_PAGE_STRETCH) if first_page else h


# --- Touch: design rectangles (x, y, width, height) of the scene's drags ---------------------------

COVER_RECT = SCENE.CoverArea         # an upward drag of 20 to 120 from here covers the baby
UNCOVER_RECT = SCENE.UncoverArea     # a downward drag of 20 to 50 from here uncovers
BED_GRAB_ABOVE_Y = SCENE.BedGrabAboveY
