"""Where the dress-up scene puts each picture, and the canvas that each picture is.

Places are design points of the 768 x 1024 frame, as the scene gives them; `Place.centre` is the
same point in true pixels of the 768 x 1280 screen. Sprites with the frame's fit (POSX, 0.8 POSY)
show their pixels true, so each picture is a true window of the scene centred on its place; those
shown at scale 1 (the room and the wardrobe panel) are the same window squashed to 0.8 of its height.

Who owns what: the scene's C++ layout header (Classes/activities/dress_sleep_lost/
dressup_view_layout.h) owns every place, z-order and page of the wardrobe; this module reads them
from there. It owns what only the pictures know: each canvas's size in true pixels.
"""

from __future__ import annotations

from dataclasses import dataclass

import layout_header
from draw import true_point

SCENE = layout_header.scene("dressup_view")
FRAME_LAYOUT = layout_header.scene("activity_frame")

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

BABY_AT = SCENE.Baby                 # the skeleton's origin, under the seat
ROOM = Place((FRAME[0] // 2, FRAME[1] // 2), (768, 1280), at_scale_one=True)  # the frame's middle
SHADOW = Place(SCENE.Shadow, (460, 300))
TOY_BOX = Place(SCENE.ToyBox, (320, 320))        # the box and its front rim: one canvas
TOY_CANVASES = {
    1: (100, 264),
    2: (100, 110),
    3: (100, 200),
    4: (108, 168),            # in front of the rim, tapped: the music box
    5: (150, 116),            # in front of the rim, tapped: the squeaky toy
    6: (120, 660),            # behind the rim, on toy 5's point
}
TOYS = {n: Place(SCENE.Toys[n].at, canvas) for n, canvas in TOY_CANVASES.items()}
TOY_Z = {n: SCENE.Toys[n].z for n in TOYS}
PROP_Z = SCENE.PropZ
CAMERA = Place(SCENE.Camera, (150, 116))
SPIDER = Place(SCENE.Spider, (100, 260))
HOME = SCENE.Home
NEXT = SCENE.Next
BUTTON_Z = FRAME_LAYOUT.ButtonZ

# --- The wardrobe panel -----------------------------------------------------------------------------

PANEL = Place(SCENE.ThumbPanel, (768, 364), at_scale_one=True)
PANEL_ICON = Place(SCENE.PanelIcon, (768, 124))
NEXT_PAGE = SCENE.NextPage.to
PREVIOUS_PAGE = SCENE.PreviousPage.to
PAGE_BUTTON_Z = SCENE.PageButtonZ
DIM_PAGE_BUTTON = SCENE.DimPageButton  # the opacity of a page button at the end of its pages
PAGE_BUTTON = (92, 92)               # the care scene's page buttons
CATEGORY_X = tuple(SCENE.FirstCategory[0] + SCENE.CategoryStep * i for i in range(5))
CATEGORY_Y = SCENE.FirstCategory[1]
CATEGORY_CANVAS = (124, 108)

# Item k's place, entries 1..10 (1..7 for the pacifier): the pages lie on one another. Odd socks
# and shoes stand at the left, even ones at the right.
DIAPER_DRESS = SCENE.DiaperAndDressPlaces
SOCKS_SHOES = [None, *(SCENE.FootwearPlaces[k % 2] for k in range(1, 11))]
PACIFIERS = SCENE.PacifierPlaces
CATEGORIES = ["diaper", "dress", "socks", "shoes", "pacifier"]   # WardrobeCategory 1..5
PAGES = {kind: [tuple(range(page.first, page.last + 1)) for page in category.pages]
         for kind, category in zip(CATEGORIES, SCENE.Categories[1:])}
ITEM_PLACES = {"diaper": DIAPER_DRESS, "dress": DIAPER_DRESS, "socks": SOCKS_SHOES,
               "shoes": SOCKS_SHOES, "pacifier": PACIFIERS}

# Thumbnail cards, true pixels. The diaper cards are the care scene's (140 x 120); the pacifier's
# also stand in the sleep scene's row, whose thumbnails are 97 apart at the closest.
CARDS = {"diaper": (140, 120), "dress": (140, 150), "socks": (200, 130), "shoes": (200, 130),
         "pacifier": (96, 96)}
THUMB_NAMES = {kind: category.thumbnail.replace("%d", "{}")
               for kind, category in zip(CATEGORIES, SCENE.Categories[1:])}
COUNTS = {kind: pages[-1][-1] for kind, pages in PAGES.items()}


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
