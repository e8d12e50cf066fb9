"""Where the choice scene's pictures stand, and the canvas of each.

The scene places its pictures at points of the 768 x 1024 frame, which the screen shows 1.25 times
taller. The pictures are drawn true, in a 768 x 1280 space whose y runs down (SVG's), so a frame point
(x, y) is the drawing's point (x, 1280 - 1.25 y). Every prop of `props.svg` is drawn where it stands
there, and its canvas is a box of that space centred on its point: the sprite's anchor is its centre.

The scene leaves every prop at scale 1 except the pillow and the back button, which get the toolkit's
fit scale (a vertical 0.8 that cancels the stretch); the others are exported at 0.8 of their height.
"""

from __future__ import annotations

from dataclasses import dataclass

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


PROPS = [
    Prop("choose-charcter.png", (390, 915), (560, 150)),
    Prop("back.png", (70, 965), (112, 112), fit_scale=True),
    Prop("pillow.png", (351, 698), (340, 240), fit_scale=True),
    Prop("FullBox.png", (718, 692), (210, 184)),
    Prop("toy4.png", (747, 737), (124, 156)),  # the kitten
    Prop("toy5.png", (698, 729), (112, 132)),
    Prop("toy3.png", (645, 724), (80, 110)),
    Prop("HalfBox.png", (707, 693), (186, 184)),
    Prop("toy12.png", (728, 612), (112, 130)),  # the ghost
    Prop("Toy_1.png", (732, 205), (104, 104)),  # the ball
    Prop("Toy_2.png", (73, 166), (100, 130)),  # the bauble
    Prop("Toy_3.png", (303, 519), (120, 120)),
    Prop("Toy_4.png", (217, 628), (110, 150)),  # the doll
    Prop("Toy_5.png", (308, 354), (130, 100)),
    Prop("Toy_6.png", (165, 265), (160, 120)),  # the train
]

# The thought clouds: one picture per need, drawn around their point (0, 0) in clouds.svg.
CLOUD_CANVAS = (232, 240)
CLOUD_POINTS = [(460, 373), (200, 613), (700, 638), (550, 768)]  # the scene's, less 22
NEEDS = {1: "bath", 2: "care", 3: "clothes", 4: "food", 5: "sleep", 6: "lost toys"}

# The babies, for looking at the scene: skeleton origins in the frame, and their scale.
BABY_POINTS = [(402, 40), (123, 300), (656, 300), (420, 500)]
BABY_SCALE = 0.65
