"""Where the choice scene's pictures stand, and the canvas of each.

The scene places its pictures at points of the 768 x 1024 frame, which the screen shows 1.25 times
taller. The pictures are drawn true, in a 768 x 1280 space whose y runs down (SVG's), so a frame point
(x, y) is the drawing's point (x, 1280 - 1.25 y). Every prop of `props.svg` is drawn where it stands
there, and its canvas is a box of that space centred on its point: the sprite's anchor is its centre.

The scene leaves every prop at scale 1 except the pillow and the back button, which get the toolkit's
fit scale (a vertical 0.8 that cancels the stretch); the others are exported at 0.8 of their height.

Who owns what: the scene's C++ layout header (Classes/menus/choose_the_character_layout.h) owns every
place, z-order and scale; this module reads them from there. It owns what only the pictures know:
each canvas's size drawn true.
"""

from __future__ import annotations

from dataclasses import dataclass

import layout_header

SCENE = layout_header.scene("choose_the_character")
I5 = layout_header.I5_HEIGHT

DRAWN = (768, 1280)  # the frame, drawn true
STRETCH = 1.25  # how much taller the screen shows the frame


def drawn_point(x: float, y: float) -> tuple[float, float]:
    """A frame point (origin lower left, y up) in the drawing's space (origin upper left, y down)."""
    return x, DRAWN[1] - y * STRETCH


@dataclass(frozen=True)
class Prop:
    name: str  # the picture's file, and the id of its group in props.svg
    at: tuple[float, float]  # its point in the frame
    canvas: tuple[int, int]  # its size drawn true; also its touch box where it is touched
    fit_scale: bool = False  # the scene gives it the fit scale, so it is exported as drawn

    @property
    def centre(self) -> tuple[float, float]:
        return drawn_point(*self.at)

    @property
    def view_box(self) -> tuple[float, float, float, float]:
        (cx, cy), (w, h) = self.centre, self.canvas
        return cx - w / 2, cy - h / 2, w, h


# Each prop's canvas, drawn true; the background is the room's own picture, not a prop.
CANVASES = {
    "choose-charcter.png": (560, 150),
    "back.png": (112, 112),
    "pillow.png": (340, 240),
    "FullBox.png": (210, 184),
    "toy4.png": (124, 156),  # the kitten
    "toy5.png": (112, 132),
    "toy3.png": (80, 110),
    "HalfBox.png": (186, 184),
    "toy12.png": (112, 130),  # the ghost
    "Toy_1.png": (104, 104),  # the ball
    "Toy_2.png": (100, 130),  # the bauble
    "Toy_3.png": (120, 120),
    "Toy_4.png": (110, 150),  # the doll
    "Toy_5.png": (130, 100),
    "Toy_6.png": (160, 120),  # the train
}
# A pulsing prop pulses at the fit scale.
_FIT_LOOKS = (SCENE.Look.Fit, SCENE.Look.Pulsing)
_PLACED = [(p.file, p.at, p.look in _FIT_LOOKS) for p in (*SCENE.Room, *SCENE.ToyBox)]
_PLACED += [(f"Toy_{k}.png", at, False) for k, at in enumerate(SCENE.FloorToyPlaces) if k]
PROPS = [Prop(name, at, CANVASES[name], fit) for name, at, fit in _PLACED if name in CANVASES]

# The thought clouds: one picture per need, drawn around their point (0, 0) in clouds.svg.
CLOUD_CANVAS = (232, 240)
# The scene's points, half an I5_Height lower.
CLOUD_POINTS = [(x, y - I5 // 2) for x, y in SCENE.CloudPlaces[1:]]
NEEDS = {1: "bath", 2: "care", 3: "clothes", 4: "food", 5: "sleep", 6: "lost toys"}

# The babies, for looking at the scene: skeleton origins in the frame, and their scale.
BABY_POINTS = [place.at for place in SCENE.BabyPlaces[1:]]
BABY_SCALE = SCENE.BabyScale
