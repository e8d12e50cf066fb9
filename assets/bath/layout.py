"""Where the bath scene puts each picture, and the window of the drawing that each picture is.

Who owns what: the scene's C++ layout header (Classes/activities/bath_care/bath_view_layout.h, and
activity_frame_layout.h for the frame's buttons and bar) owns every place, z-order, scale, touch
rectangle and table of what rides on the baby; this module reads them from there. What it owns
itself is what only the pictures know: each canvas's size in true pixels and how a picture is drawn
in it.

Places are design points of the 768 x 1024 frame; `scale` is the sprite's scale in the frame (a fit
sprite is (1, 0.8)), so a picture of w x h pixels covers w * sx by h * sy * 1.25 true pixels. Pictures
drawn in the scene's own true space (the room, the tub and its fittings, the soap, the bottle, the
towel) are windows of that space centred on their place, so that pictures placed on one point share
one canvas and every part lines up with the others.
"""

from __future__ import annotations

from dataclasses import dataclass

import layout_header
from draw import true_point

SCENE = layout_header.scene("bath_view")
FRAME = layout_header.scene("activity_frame")
I5 = layout_header.I5_HEIGHT

FIT = (1.0, 0.8)
ONE = (1.0, 1.0)


@dataclass(frozen=True)
class Place:
    at: tuple[float, float]          # design point of the sprite's centre
    canvas: tuple[int, int] | None   # true pixels of its window, for scene-space pictures
    z: int = 0
    scale: tuple[float, float] = FIT

    def view(self) -> tuple[float, float, float, float]:
        """The window of the true scene that the picture shows: x, t, width, height."""
        x, t = true_point(*self.at)
        w, h = self.canvas
        return x - w / 2, t - h / 2, w, h


def placed(sprite, canvas, **kw) -> Place:
    """A sprite of the scene's table (its point and z-order) with its picture's canvas."""
    return Place(sprite.at, canvas, sprite.z, **kw)


# Build order of the scene (the drawing order among equal z).
TUB_BACK = placed(SCENE.TubBack, (700, 240))
TUB_WATER = placed(SCENE.TubWater, (700, 240))
WATER_TOP = placed(SCENE.WaterTop, (640, 110))
TAP = placed(SCENE.Tap, (764, 400))  # wide enough on the left for the knob
TUB_FRONT = placed(SCENE.TubFront, (712, 370))
DRAIN = placed(SCENE.DrainTap, (140, 160))
SHOWER_SHADOW = placed(SCENE.ShowerShadow, (320, 320))
SHOWER = placed(SCENE.ShowerHead, (300, 300))
SPARE_SOAP = placed(SCENE.SpareSoap, (36, 20))
SOAP = placed(SCENE.Soap, (160, 120))
# In the hand the soap is drawn low and a little right in a larger window: the lather comes up
# 30 to 120 px under and 30 right of the sprite's centre, so the bar sits where it lathers, and
# the foam (at the centre of the thumbnail's size, counted from the lower left) lands on the bar.
SOAP_IN_HAND = Place(SCENE.Soap.at, (200, 260), SCENE.InHandZ)
SOAP_IN_HAND_SHIFT = (0, 42)
# The bottle stands half an I5_Height below its point.
SHAMPOO = Place((SCENE.Shampoo.at[0], SCENE.Shampoo.at[1] - I5 // 2), (120, 166), SCENE.Shampoo.z)
DECORATION = placed(SCENE.Decoration, (440, 300))
TOWEL = placed(SCENE.TowelOnRail, (150, 190))

# The towel in the hand is shown at the scene's scale on both axes, and dries the drops in a wide
# zone that lies to the left of the finger: the cloth is drawn there.
TOWEL_IN_HAND_SCALE = SCENE.TowelInHandScale
TOWEL_IN_HAND_TRUE = (380, 250)    # true pixels it covers on screen
TOWEL_IN_HAND_SHIFT = -85          # true pixels of the cloth's centre from the finger's column

# The slots in the water stand two thirds of an I5_Height below the scene's y.
FLOATING_TOYS = [(x, SCENE.FloatingToyY - (2 * I5) // 3) for x in SCENE.FloatingToyX[1:]]
FLOATING_TOYS_DRAINED_Y = SCENE.FloatingToyDrainedY
TOY_ICONS = [(SCENE.FirstToyIcon[0] + SCENE.ToyIconStep * i, SCENE.FirstToyIcon[1])
             for i in range(5)]
TOY_ICON_Z = SCENE.ToyIconZ
TOY_SIZE = (132, 124)              # true pixels of a toy in the water
TOY_ICON_SIZE = (112, 112)
PANEL = Place(SCENE.ToyPanel.at, None, SCENE.ToyPanel.z, scale=(SCENE.ToyPanelScaleX, 0.8))
PANEL_TRUE = (940, 140)            # as it shows in the bath, twice its width
HOME = Place(FRAME.HomeAt, None, z=FRAME.ButtonZ)
NEXT = Place(FRAME.NextAt, None, z=FRAME.ButtonZ)
BAR = Place(FRAME.BarAt, None, z=SCENE.BarZ)

# The baby stands at its point at scale (1, 0.8): a skeleton unit is a true pixel.
BABY_AT = SCENE.BabyAt

# Touch rectangles of the scene, design (x, y, width, height): the shower's knob, and the hair a
# rub starts on (its origin two I5_Height lower).
SHOWER_TAP_RECT = SCENE.ShowerTapArea
_hair = SCENE.HairRubArea
HAIR_RECT = (_hair[0], _hair[1] - 2 * I5, *_hair[2:])


def _particles(system):
    """A particle system's design point (raised by so many I5_Height) and scale in the frame."""
    x, y = system.at
    return (x, y + system.raised * I5), system.scale


TAP_WATER = _particles(SCENE.TapWater)
SHOWER_WATER = _particles(SCENE.ShowerWater)
TUB_BUBBLES = _particles(SCENE.TubBubbles)

# The drops' anchor rides on its bone, turned a little; the drops hang from its lower left, each
# at its point taken DROP_SHIFT down and to the left.
DROP_ANCHOR = SCENE.DropAnchor
DROP_ANCHOR_SIZE = (386, 356)
DROP_POSITIONS = SCENE.drop_positions[1:]
DROP_SHIFT = SCENE.DropShift
