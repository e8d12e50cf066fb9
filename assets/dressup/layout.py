"""Where the dress-up scene puts each picture, and the canvas that each picture is.

Places are design points of the 768 x 1024 frame, as the scene gives them; `Place.centre` is the
same point in true pixels of the 768 x 1280 screen. Sprites with the frame's fit (POSX, 0.8 POSY)
show their pixels true, so each picture is a true window of the scene centred on its place; those
shown at scale 1 (the room and the wardrobe panel) are the same window squashed to 0.8 of its height.
"""

from __future__ import annotations

from dataclasses import dataclass

from draw import true_point

FRAME = (768, 1024)
SCREEN = (768, 1280)


@dataclass(frozen=True)
class Place:
    at: tuple[float, float]          # design point of the sprite's centre
    canvas: tuple[int, int]          # the picture's true size
    at_scale_one: bool = False       # shown at scale 1: exported at 0.8 of its height

    @property
    def centre(self) -> tuple[float, float]:
        return true_point(*self.at)

    @property
    def size(self) -> tuple[int, int]:
        """The exported pixels."""
        w, h = self.canvas
        return (w, round(h * 0.8)) if self.at_scale_one else (w, h)

    @property
    def box(self) -> tuple[float, float, float, float]:
        """Left, top, right, bottom on the screen, true pixels."""
        (x, y), (w, h) = self.centre, self.canvas
        return x - w / 2, y - h / 2, x + w / 2, y + h / 2


# --- The room and its props ------------------------------------------------------------------------

BABY_AT = (387, 240)                 # the skeleton's origin, under the seat
ROOM = Place((384, 512), (768, 1280), at_scale_one=True)
SHADOW = Place((372, 312), (460, 300))
TOY_BOX = Place((739, 431), (320, 320))          # the box and its front rim: one canvas
TOYS = {
    1: Place((708, 442), (100, 264)),
    2: Place((739, 455), (100, 110)),
    3: Place((679, 466), (100, 200)),
    4: Place((633, 397), (108, 168)),            # in front of the rim, tapped: the music box
    5: Place((745, 362), (150, 116)),            # in front of the rim, tapped: the squeaky toy
    6: Place((745, 362), (120, 660)),            # behind the rim, on toy 5's point
}
CAMERA = Place((113, 539), (150, 116))
SPIDER = Place((50, 944), (100, 260))
HOME = (65, 960)
NEXT = (693, 960)

# --- The wardrobe panel -----------------------------------------------------------------------------

PANEL = Place((384, 145), (768, 364), at_scale_one=True)
PANEL_ICON = Place((384, 42), (768, 124))
NEXT_PAGE = (735, 176)
PREVIOUS_PAGE = (36, 174)
PAGE_BUTTON = (92, 92)               # the care scene's page buttons
CATEGORY_X = (110, 255, 400, 545, 690)
CATEGORY_Y = 52
CATEGORY_CANVAS = (124, 108)

# Item k's place, entries 1..10 (1..7 for the pacifier): the pages lie on one another.
DIAPER_DRESS = [None, *((x, 170) for x in (150, 305, 460, 615, 150, 300, 450, 600, 150, 300))]
SOCKS_SHOES = [None, *(((285, 160) if k % 2 else (515, 160)) for k in range(1, 11))]
PACIFIERS = [None, (170, 170), (300, 170), (455, 170), (610, 165), (190, 168), (330, 168),
             (480, 168)]
PAGES = {
    "diaper": [(1, 2, 3, 4), (5, 6, 7, 8), (9, 10)],
    "dress": [(1, 2, 3, 4), (5, 6, 7, 8), (9, 10)],
    "socks": [(1, 2), (3, 4), (5, 6), (7, 8), (9, 10)],
    "shoes": [(1, 2), (3, 4), (5, 6), (7, 8), (9, 10)],
    "pacifier": [(1, 2, 3, 4), (5, 6, 7)],
}
ITEM_PLACES = {"diaper": DIAPER_DRESS, "dress": DIAPER_DRESS, "socks": SOCKS_SHOES,
               "shoes": SOCKS_SHOES, "pacifier": PACIFIERS}

# Thumbnail cards, true pixels. The diaper cards are the care scene's (140 x 120); the pacifier's
# also stand in the sleep scene's row, whose thumbnails are 97 apart at the closest.
CARDS = {"diaper": (140, 120), "dress": (140, 150), "socks": (200, 130), "shoes": (200, 130),
         "pacifier": (96, 96)}
THUMB_NAMES = {"diaper": "diaper_thumb_{}.png", "dress": "Dress_Thumb{}.png",
               "socks": "Socks_Thumb{}.png", "shoes": "Shoes_Thumb{}.png",
               "pacifier": "Pacifier_Thumb{}.png"}
COUNTS = {"diaper": 10, "dress": 10, "socks": 10, "shoes": 10, "pacifier": 7}
CATEGORIES = ["diaper", "dress", "socks", "shoes", "pacifier"]   # WardrobeCategory 1..5


def sizes() -> dict[str, tuple[int, int]]:
    """Every picture this family makes, with its exported pixels."""
    out = {"Dressup_BG.png": ROOM.size, "baby_shadow.png": SHADOW.size,
           "Dressup_ToyBOX.png": TOY_BOX.size, "Dressup_BOX-UP.png": TOY_BOX.size,
           "Dressup_Camera.png": CAMERA.size, "Dressup_Spider.png": SPIDER.size,
           "Dress_Thumb_Panel.png": PANEL.size, "MainPenal_icon.png": PANEL_ICON.size}
    out.update({f"Dressup_Toy{n}.png": place.size for n, place in TOYS.items()})
    out.update({f"Dressup_MainThumb_{n}.png": CATEGORY_CANVAS for n in range(1, 6)})
    for kind in ("dress", "socks", "shoes", "pacifier"):
        out.update({THUMB_NAMES[kind].format(k): CARDS[kind] for k in range(1, COUNTS[kind] + 1)})
    return out
