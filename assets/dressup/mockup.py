#!/usr/bin/python3
"""A still of the dress-up scene put together from the exported pictures, by the scene's places,
scales and drawing order, with the baby posed from its exported skeleton, to judge the layout and
finish beside the game:

    assets/dressup/mockup.py [--resources Resources] [--baby N] [--out build/sheets/dressup-mockup.png]

Four screens side by side: the start (the diaper page open, the baby in its plain diaper); a dress
page with a dress worn; the socks page with diaper, dress and socks worn; the pacifier's second page
with everything worn and the next arrow, every touch box drawn over it. A picture of w x h pixels
at scale (sx, sy) covers w sx by h sy 1.25 true pixels of the 768 x 1280 screen.
"""

from __future__ import annotations

import argparse
import sys
from pathlib import Path

from PIL import Image, ImageDraw

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]
sys.path[:0] = [str(HERE), str(HERE.parent / "babies"), str(REPO / "tools" / "assets")]

import layout  # noqa: E402
import preview  # noqa: E402
from draw import STRETCH, true_point  # noqa: E402

FIT = (1.0, 0.8)
ONE = (1.0, 1.0)
SKELETONS = ["Baby", "Baby_2", "Baby_3", "Baby_4"]


class Still:
    """Sprites gathered with their z and order of arrival, painted in the scene's drawing order;
    the boxes of what a tap finds are kept for the last screen."""

    def __init__(self, resources: Path):
        self.resources = resources
        self.items: list[tuple[int, int, callable]] = []
        self.boxes: list[tuple[str, tuple[float, float, float, float]]] = []

    def picture(self, name: str) -> Image.Image | None:
        path = self.resources / name
        return Image.open(path).convert("RGBA") if path.exists() else None

    def sprite(self, name, at, z=0, scale=FIT, opacity=1.0, flip=False, rotation=0.0,
               touched=False):
        image = self.picture(name)
        w = h = 0
        if image is not None:
            w = max(1, round(image.width * scale[0]))
            h = max(1, round(image.height * scale[1] * STRETCH))
        if touched and image is not None:
            x, t = true_point(*at)
            self.boxes.append((name, (x - w / 2, t - h / 2, x + w / 2, t + h / 2)))

        def paint(canvas):
            if image is None:
                x, t = true_point(*at)
                ImageDraw.Draw(canvas).rectangle((x - 30, t - 30, x + 30, t + 30), outline="red")
                return
            shown = image.transpose(Image.FLIP_LEFT_RIGHT) if flip else image
            shown = shown.resize((w, h), Image.LANCZOS)
            if rotation:
                shown = shown.rotate(-rotation, resample=Image.BICUBIC, expand=True)
            if opacity < 1:
                shown.putalpha(shown.getchannel("A").point(lambda a: round(a * opacity)))
            paste(canvas, shown, true_point(*at))
        self.items.append((z, len(self.items), paint))

    def add(self, z, paint):
        self.items.append((z, len(self.items), paint))

    def render(self) -> Image.Image:
        canvas = Image.new("RGBA", layout.SCREEN, "#808080")
        for _, _, paint in sorted(self.items, key=lambda item: item[:2]):
            paint(canvas)
        return canvas


def paste(canvas, image, centre):
    x = round(centre[0] - image.width / 2)
    t = round(centre[1] - image.height / 2)
    canvas.alpha_composite(image.crop((max(0, -x), max(0, -t), image.width, image.height)),
                           (max(0, x), max(0, t)))


def scene(resources: Path, baby: int, category: str, page: int, worn: dict,
          done: bool = False) -> Still:
    still = Still(resources)
    still.sprite("Dressup_BG.png", layout.ROOM.at, scale=ONE)
    still.sprite("Dressup_ToyBOX.png", layout.TOY_BOX.at, z=layout.SCENE.ToyZ)
    behind = [n for n in layout.TOYS if layout.TOY_Z[n] == layout.SCENE.ToyZ]
    for n in behind:
        still.sprite(f"Dressup_Toy{n}.png", layout.TOYS[n].at, z=layout.TOY_Z[n])
    still.sprite("Dressup_BOX-UP.png", layout.TOY_BOX.at, z=layout.SCENE.ToyZ)
    still.sprite("LF_BabyButton.png", layout.HOME, z=layout.BUTTON_Z, touched=True)
    if done:
        still.sprite("Common_back.png", layout.NEXT, z=layout.BUTTON_Z, flip=True, touched=True)
    for n in (n for n in layout.TOYS if n not in behind):
        still.sprite(f"Dressup_Toy{n}.png", layout.TOYS[n].at, z=layout.TOY_Z[n], touched=True)
    still.sprite("baby_shadow.png", layout.SHADOW.at, z=layout.PROP_Z)
    still.sprite("Dressup_Camera.png", layout.CAMERA.at, z=layout.PROP_Z)
    still.sprite("Dressup_Spider.png", layout.SPIDER.at, z=layout.PROP_Z)
    skeleton = preview.Skeleton(resources, SKELETONS[baby - 1])
    show = preview.outfit(**worn)
    # the scene shows and hides the wear slots by their alpha, whatever the setup pose gives
    for slot in preview.wear_slots() | {"diaper"}:
        if slot in skeleton.colour:
            r, g, b, _ = skeleton.colour[slot]
            skeleton.colour[slot] = (r, g, b, 1.0 if show(slot) else 0.0)
    still.add(layout.PROP_Z, lambda canvas: skeleton.draw(canvas, true_point(*layout.BABY_AT), 1.0, show))
    still.sprite("Dress_Thumb_Panel.png", layout.PANEL.at, scale=ONE)
    still.sprite("MainPenal_icon.png", layout.PANEL_ICON.at)
    pages = layout.PAGES[category]
    dim = layout.DIM_PAGE_BUTTON / 255
    still.sprite("common_next.png", layout.NEXT_PAGE, z=layout.PAGE_BUTTON_Z, touched=True,
                 opacity=1.0 if page < len(pages) else dim)
    still.sprite("common_previouse.png", layout.PREVIOUS_PAGE, z=layout.PAGE_BUTTON_Z, touched=True,
                 opacity=1.0 if page > 1 else dim)
    open_n = layout.CATEGORIES.index(category) + 1
    for n, x in enumerate(layout.CATEGORY_X, start=1):
        still.sprite(f"Dressup_MainThumb_{n}.png", (x, layout.CATEGORY_Y), touched=True,
                     rotation=-8 if n == open_n else 0)
    for k in pages[page - 1]:
        name = layout.THUMB_NAMES[category].format(k)
        swing = 8 if worn.get(category) == k else 0
        still.sprite(name, layout.ITEM_PLACES[category][k], touched=True, rotation=swing)
    return still


def screens(resources: Path, baby: int) -> list[Image.Image]:
    everything = dict(diaper=3, dress=7, socks=4, shoes=2, pacifier=6)
    stills = [
        scene(resources, baby, "diaper", 1, {}),
        scene(resources, baby, "dress", 1, dict(diaper=3, dress=2)),
        scene(resources, baby, "socks", 2, dict(diaper=3, dress=5, socks=4)),
        scene(resources, baby, "pacifier", 2, everything, done=True),
    ]
    out = [s.render() for s in stills]
    last, boxes = out[-1], stills[-1].boxes
    draw = ImageDraw.Draw(last)
    for name, box in boxes:
        draw.rectangle(box, outline="#e0245e", width=3)
    return out


def main() -> None:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--resources", type=Path, default=REPO / "Resources")
    ap.add_argument("--baby", type=int, default=1)
    ap.add_argument("--out", type=Path, default=REPO / "build" / "sheets" / "dressup-mockup.png")
    args = ap.parse_args()
    images = screens(args.resources, args.baby)
    gap = 16
    sheet = Image.new("RGB", (len(images) * (768 + gap) - gap, 1280), "#5a3d5c")
    for i, image in enumerate(images):
        sheet.paste(image.convert("RGB"), (i * (768 + gap), 0))
    args.out.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(args.out)


if __name__ == "__main__":
    main()
