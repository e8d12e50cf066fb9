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

Who owns what: the scene's C++ layout header (Classes/menus/main_screen_layout.h) owns every place,
anchor, shift, scale and z-order; this module reads them from there. It owns what only the pictures
know: how each is cut from the drawing.
"""

from __future__ import annotations

from dataclasses import dataclass

import layout_header

SCENE = layout_header.scene("main_screen")
Y_SHIFT = SCENE.YShift
SCREEN = (768, 1280)
# The background's 1024 rows, zoomed and squashed by the scene and stretched by the screen, cover
# this many screen rows, centred: the window of the drawing its pixels show, y down.
_covered = round(1024 * SCENE.RoomZoomTo[1] * SCENE.LayerSquash * 1.25, 2)
BACKGROUND_VIEW = (0.0, round((SCREEN[1] - _covered) / 2, 2), 768.0, _covered)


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


def _placed(at, shift, anchor=(0.5, 0.5)) -> Place:
    """A piece at its layer point, shifted as the scene shifts it."""
    if shift == SCENE.Down:
        return room(*at)
    return raised(*at, anchor=anchor) if shift == SCENE.Up else Place(at, anchor)


PLACES: dict[str, Place] = {}
for _slide in SCENE.BackItemSlides:
    PLACES[f"Ms_Back_item_{_slide.entry}.png"] = room(*_slide.to)
for _pop in SCENE.BackItemPops:
    PLACES[f"Ms_Back_item_{_pop.entry}.png"] = _placed(_pop.at, _pop.shift)
for _i, _at in enumerate(SCENE.FullBoxPlaces[1:], start=1):
    PLACES[f"FullBox_{_i}.png"] = room(*_at)
# The switches' "off" pictures stand where their "on" pictures do; the armchair slides in from off
# screen to its place.
_OFF = {"MS_sound-on.png": "MS_sound-off.png", "MS_vocal-on.png": "MS_vocal-of.png"}
for _piece in SCENE.Pieces:
    _at = SCENE.ArmchairPlace if _piece.at == SCENE.ArmchairFrom else _piece.at
    _anchor = SCENE.PlayButtonAnchor if _piece.picture == "MS_play.png" else (0.5, 0.5)
    PLACES[_piece.picture] = _placed(_at, _piece.shift, _anchor)
    if _piece.picture in _OFF:
        PLACES[_OFF[_piece.picture]] = PLACES[_piece.picture]

# The two babies: layer point of the skeleton's origin (under the seat) and its scale; their black
# copies stand behind them.
BABIES = {baby.name: (screen(baby.to[0], baby.to[1] - Y_SHIFT), baby.scale)
          for baby in SCENE.Babies if baby.z == SCENE.BabyZ}

# The second baby's shadow: a child of the skeleton, in skeleton units.
SHADOW = "level_charcter_shadow.png"
SHADOW_OFFSET = SCENE.ShadowOffset
SHADOW_SCALE = SCENE.ShadowScale



def _drawing_order() -> list[str]:
    """What the scene shows, in the order it draws it: by z-order, then by when it was made (the
    background, the babies, each full box with its prop, then the pieces in their table's order)."""
    slide_z = {slide.entry: slide.z for slide in SCENE.BackItemSlides}
    made = [(SCENE.BackgroundZ, "MS_bg.png")]
    made += [(baby.z, baby.name) for baby in SCENE.Babies if baby.z == SCENE.BabyZ]
    for i in range(1, len(SCENE.FullBoxPlaces)):
        made += [(SCENE.PropZ, f"FullBox_{i}.png"),
                 (slide_z.get(i, SCENE.PropZ), f"Ms_Back_item_{i}.png")]
    made += [(piece.z, piece.picture) for piece in SCENE.Pieces]
    return [name for _, name in sorted(made, key=lambda m: m[0])]


DRAW_ORDER = _drawing_order()
