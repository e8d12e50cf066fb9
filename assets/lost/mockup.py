#!/usr/bin/python3
"""Lays the exported pictures out as the lost-and-found scene does, for a look without the game.

    assets/lost/mockup.py [--resources Resources] [--out build/sheets/lost-mockup.png]
                          [--layout N] [--targets A B C] [--boxes] [--found K ...]

Without --layout it writes the four layouts side by side. --boxes outlines every box a tap finds
(objects by z-order colour, the panel and the buttons) and fills each object's own patch, the part
that no other box covers. `shot` in the replay tool is the judge; this is for drawing.
"""

from __future__ import annotations

import argparse
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parents[1] / "tools" / "assets")]

from PIL import Image, ImageDraw  # noqa: E402

import layout as L  # noqa: E402
import patches  # noqa: E402

REPO = HERE.parents[1]
SCREEN = (768, 1280)


def load(resources: Path, name: str) -> Image.Image:
    return Image.open(resources / name).convert("RGBA")


def stamp(screen: Image.Image, picture: Image.Image, frame_point) -> None:
    """A sprite at FitScale: its pixels show true, centred on the frame point (and clipped by the
    screen's edges)."""
    x, t = L.true_point(*frame_point)
    left, top = round(x - picture.width / 2), round(t - picture.height / 2)
    crop = (max(0, -left), max(0, -top), min(picture.width, screen.width - left),
            min(picture.height, screen.height - top))
    if crop[0] < crop[2] and crop[1] < crop[3]:
        screen.alpha_composite(picture.crop(crop), (left + crop[0], top + crop[1]))


def scene(resources: Path, layout: int, targets, found=(), boxes=False) -> Image.Image:
    screen = load(resources, "LF_Background.png").resize(SCREEN, Image.LANCZOS)
    name, x, y = L.PANEL
    stamp(screen, load(resources, name), (x, y))
    for name, x, y in (L.BOX_1, L.BOX_2):
        stamp(screen, load(resources, name), (x, y))
    place = L.placements(layout)
    for n in L.drawing_order(layout):
        if n in [targets[k - 1] for k in found]:
            continue
        stamp(screen, load(resources, f"Lost_Found_Use_{n}.png"), place[n][:2])
    for k, (n, where) in enumerate(zip(targets, L.THUMB_PLACES), start=1):
        stamp(screen, load(resources, f"Lost_Found_Penal_Thumb_{n}.png"), where)
        if k in found:
            stamp(screen, load(resources, "LF_Right_Tick.png"), where)
    for name, x, y in (L.HOME, L.HINT):
        stamp(screen, load(resources, name), (x, y))
    if boxes:
        outline_boxes(screen, resources, layout)
    return screen


Z_COLOURS = {3: "#3a7bd5", 4: "#2aa876", 5: "#d53a9d", 6: "#e07b00"}


def outline_boxes(screen: Image.Image, resources: Path, layout: int) -> None:
    found = patches.own_patches(resources, layout)
    overlay = Image.new("RGBA", screen.size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(overlay)
    place = L.placements(layout)
    for n, box in patches.object_boxes(resources, layout).items():
        draw.rectangle(box, outline=Z_COLOURS[place[n][2]], width=2)
        patch = found.get(n)
        if patch:
            draw.rectangle(patch, fill=(40, 200, 90, 150))
        draw.text((box[0] + 3, box[1] + 2), str(n), fill="#202020")
    for box in patches.frame_boxes(resources).values():
        draw.rectangle(box, outline="#c03030", width=2)
    screen.alpha_composite(overlay)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--resources", type=Path, default=REPO / "Resources")
    parser.add_argument("--out", type=Path, default=REPO / "build" / "sheets" / "lost-mockup.png")
    parser.add_argument("--layout", type=int, choices=(1, 2, 3, 4))
    parser.add_argument("--targets", type=int, nargs=3, default=(1, 13, 39))
    parser.add_argument("--found", type=int, nargs="*", default=())
    parser.add_argument("--boxes", action="store_true")
    args = parser.parse_args()
    layouts = [args.layout] if args.layout else [1, 2, 3, 4]
    shots = [scene(args.resources, n, args.targets, args.found, args.boxes) for n in layouts]
    sheet = Image.new("RGB", (len(shots) * (SCREEN[0] + 16) - 16, SCREEN[1]), "#5a3d5c")
    for i, shot in enumerate(shots):
        sheet.paste(shot.convert("RGB"), (i * (SCREEN[0] + 16), 0))
    args.out.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(args.out)
    print(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
