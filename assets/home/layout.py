"""Where the home scene puts each picture, and how that lands on the screen.

The scene places its sprites in the 768 x 1024 frame, moves the room items `Y_SHIFT` down and the
title and buttons `Y_SHIFT` up, and then squashes the whole layer to 0.8 about its centre, which the
3:5 screen's 1.25 stretch undoes. So a sprite at scale 1 shows at its true size, and a layer point
(x, y) lands on the 768 x 1280 screen at (x, y + 128) from the bottom. The pictures are drawn in
those screen pixels, y down, and each is cut from the drawing around the point where the scene
puts it.

The background is the exception: the scene gives it a vertical scale of 1.3 on top of the layer's
0.8, so its 768 x 1024 pixels cover 1331 screen pixels, 25.6 beyond each edge. It is drawn true
over that height and exported at 1024.
"""

from __future__ import annotations

from dataclasses import dataclass

Y_SHIFT = 127
SCREEN = (768, 1280)
BACKGROUND_VIEW = (0.0, -25.6, 768.0, 1331.2)   # what the background's pixels cover, y down


def screen(x: float, y: float) -> tuple[float, float]:
    """A layer point of the scene as a screen pixel, y down."""
    return x, SCREEN[1] - (y + 128)


@dataclass(frozen=True)
class Place:
    at: tuple[float, float]           # layer point, as the scene gives it
    anchor: tuple[float, float] = (0.5, 0.5)   # the sprite's anchor, y up

    @property
    def pixel(self) -> tuple[float, float]:
        return screen(*self.at)


def room(x: float, y: float) -> Place:
    return Place((x, y - Y_SHIFT))


def raised(x: float, y: float, anchor=(0.5, 0.5)) -> Place:
    return Place((x, y + Y_SHIFT), anchor)


PLACES: dict[str, Place] = {
    "Ms_Back_item_1.png": room(-17, 448),
    "Ms_Back_item_2.png": room(584, 83),
    "Ms_Back_item_3.png": room(698, 159),
    "Ms_Back_item_4.png": room(26, 300),
    "Ms_Back_item_5.png": room(26, 392),
    "Ms_Back_item_6.png": room(688, 330),
    "Ms_Back_item_7.png": Place((118, 547)),       # the one room item the scene leaves unshifted
    "FullBox_1.png": room(740, 429),
    "FullBox_2.png": room(741, 469),
    "FullBox_3.png": room(669, 467),
    "FullBox_4.png": room(705, 449),
    "FullBox_5.png": room(771, 476),
    "FullBox_6.png": room(733, 430),
    "FullBox_7.png": room(733, 420),
    "MS_chair1.png": room(349, 439),
    "MS_chair2.png": room(594, 397),
    "MS_play.png": raised(233.6, 412.16, anchor=(0.4, 0.0)),
    "MS_sound-on.png": raised(58, 764),
    "MS_sound-off.png": raised(58, 764),
    "MS_share.png": raised(58, 664),
    "MS_vocal-on.png": raised(58, 568),
    "MS_vocal-of.png": raised(58, 568),
    "Ms_back.png": raised(406, 897.37),
    "MS_my.png": raised(412, 906),
    "MS_title-bg.png": raised(418, 816),
}

# The two babies: layer point of the skeleton's origin (under the seat) and its scale.
BABIES = {
    "Baby_3": (screen(568.7, 320.31 - Y_SHIFT), 0.6),
    "Baby_2": (screen(202.3, 52.75 - Y_SHIFT), 0.7),
}

# The second baby's shadow: a child of the skeleton at (-5, 45) skeleton units, scale 1.5.
SHADOW = "level_charcter_shadow.png"
SHADOW_OFFSET = (-5, 45)
SHADOW_SCALE = 1.5

# The order in which the scene draws what it shows (z, then arrival).
DRAW_ORDER = [
    "MS_bg.png",
    *[name for i in range(1, 8) for name in (f"FullBox_{i}.png", f"Ms_Back_item_{i}.png")
      if name != "Ms_Back_item_4.png"],
    "MS_sound-on.png", "MS_share.png", "MS_vocal-on.png", "Ms_back.png", "MS_my.png",
    "MS_chair2.png", "MS_chair1.png",
    "Ms_Back_item_4.png", "MS_title-bg.png",          # z 1
    "Baby_3", "Baby_2",                                # z 2
    "MS_play.png",                                     # z 12
]
