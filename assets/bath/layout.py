"""Where the bath scene puts each picture, and the window of the drawing that each picture is.

Places are design points of the 768 x 1024 frame; `scale` is the sprite's scale in the frame (a fit
sprite is (1, 0.8)), so a picture of w x h pixels covers w * sx by h * sy * 1.25 true pixels. Pictures
drawn in the scene's own true space (the room, the tub and its fittings, the soap, the bottle, the
towel) are windows of that space centred on their place, so that pictures placed on one point share
one canvas and every part lines up with the others.
"""

from __future__ import annotations

from dataclasses import dataclass

from draw import true_point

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


# Build order of the scene (the drawing order among equal z).
TUB_BACK = Place((395, 252), (700, 240))
TUB_WATER = Place((395, 252), (700, 240))
WATER_TOP = Place((404, 232), (640, 110))
TAP = Place((390, 248), (764, 400), z=1)  # wide enough on the left for the knob
TUB_FRONT = Place((392, 251), (712, 370), z=1)
DRAIN = Place((107, 204), (140, 160), z=2)
SHOWER_SHADOW = Place((396, 934), (320, 320))
SHOWER = Place((395, 927), (300, 300))
SPARE_SOAP = Place((702, 270), (36, 20), z=2)
SOAP = Place((660, 230), (160, 120), z=2)
# In the hand the soap is drawn low and a little right in a larger window: the lather comes up
# 30 to 120 px under and 30 right of the sprite's centre, so the bar sits where it lathers, and
# the foam (at the centre of the thumbnail's size, counted from the lower left) lands on the bar.
SOAP_IN_HAND = Place((660, 230), (200, 260), z=30)
SOAP_IN_HAND_SHIFT = (0, 42)
SHAMPOO = Place((673, 367 - 22), (120, 166), z=2)
DECORATION = Place((377, 248), (440, 300), z=3)
TOWEL = Place((680, 558), (150, 190))

# The towel in the hand is shown at scale 1.3 on both axes, and dries the drops in a wide zone
# that lies to the left of the finger: the cloth is drawn there.
TOWEL_IN_HAND_SCALE = 1.3
TOWEL_IN_HAND_TRUE = (380, 250)    # true pixels it covers on screen
TOWEL_IN_HAND_SHIFT = -85          # true pixels of the cloth's centre from the finger's column

FLOATING_TOYS = [(234, 291), (405, 291), (575, 291)]
FLOATING_TOYS_DRAINED_Y = 260
TOY_ICONS = [(100 + 140 * i, 70) for i in range(5)]
TOY_SIZE = (132, 124)              # true pixels of a toy in the water
TOY_ICON_SIZE = (112, 112)
PANEL = Place((384, 68), None, z=2, scale=(2.0, 0.8))
PANEL_TRUE = (940, 140)            # as it shows in the bath, twice its width
HOME = Place((65, 960), None, z=10)
NEXT = Place((693, 960), None, z=10)

# The baby stands at (400, 140) at scale (1, 0.8): a skeleton unit is a true pixel.
BABY_AT = (400, 140)

# Touch rectangles of the scene, design (x, y, width, height).
SHOWER_TAP_RECT = (26, 316, 98, 78)  # as the scene's ShowerTapArea
HAIR_RECT = (350, 650 - 88, 60, 40)

# Particle systems: design point and scale in the frame.
TAP_WATER = ((205, 413 - 44), 0.7)
SHOWER_WATER = ((393, 775 + 44), 1.0)
TUB_BUBBLES = ((380, 220 + 44), 0.7)

# The drops' anchor rides on the mouth bone, turned -3 degrees; the drops hang from its lower left.
DROP_ANCHOR_SIZE = (386, 356)
DROP_POSITIONS = [(273, 599), (332, 637), (384, 611), (466, 631), (524, 585), (258, 523),
                  (374, 562), (411, 536), (464, 442), (314, 446), (360, 355), (428, 358),
                  (395, 391), (283, 349), (506, 350)]
