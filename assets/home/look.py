#!/usr/bin/python3
"""Lays the home room out from the exported pictures as the scene shows it once everything has
arrived: every picture at its place, in the scene's drawing order, with the two babies in what they
wear there (the slots the scene hides are hidden; the rest show as the skeleton's setup pose has them). It reads only the resource folder, so it also checks what the game will load.

    assets/home/look.py --resources Resources --out room.png [--boxes] [--music-off] [--effects-off]

--resources takes several folders, searched in turn (a fresh export first, then Resources/).

--boxes outlines what a tap finds (the babies are left out of that: their boxes come from their poses).
"""

from __future__ import annotations

import argparse
import sys
from pathlib import Path

from PIL import Image, ImageDraw

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent / "babies"), str(HERE.parents[1] / "tools" / "assets")]

import layout  # noqa: E402
import preview as babies_preview  # noqa: E402  (assets/babies/preview.py)

TAPPED = ["MS_play.png", "MS_sound-on.png", "MS_share.png", "MS_vocal-on.png", "MS_title-bg.png"]
# What the scene hides on each baby; every other slot shows as the skeleton's setup pose has it.
def _hidden(dress: int, pacifier: int | None) -> set[str]:
    hidden = {"Food_Drt", "Appron", "Nose_Bubble", "diaper"}
    hidden |= {f"{i}_diaper" for i in range(1, 11)}
    hidden |= {f % i for i in range(1, 11) if i != dress
               for f in ("0%d_Dress", "0%d_L_sliv", "0%d_R_sliv")}
    hidden |= {f"pacifiera_{i}" for i in range(1, 8) if i != pacifier}
    return hidden


HIDDEN = {"Baby_3": _hidden(7, None), "Baby_2": _hidden(5, 2)}


def find(folders: list[Path], name: str) -> Path:
    for folder in folders:
        if (folder / name).exists():
            return folder
    raise FileNotFoundError(name)


def sprite_box(image: Image.Image, name: str) -> tuple[int, int]:
    place = layout.PLACES[name]
    (px, py), (u, v) = place.pixel, place.anchor
    return round(px - u * image.width), round(py - (1 - v) * image.height)


def draw_baby(canvas: Image.Image, folders: list[Path], name: str) -> None:
    (x, y), scale = layout.BABIES[name]
    skeleton = babies_preview.Skeleton(find(folders, f"{name}.json"), name)
    skeleton.reset()
    if name == "Baby_2":
        with Image.open(find(folders, layout.SHADOW) / layout.SHADOW) as shadow:
            s = scale * layout.SHADOW_SCALE
            shadow = shadow.convert("RGBA").resize((round(shadow.width * s),
                                                    round(shadow.height * s)), Image.LANCZOS)
            sx = x + layout.SHADOW_OFFSET[0] * scale
            sy = y - layout.SHADOW_OFFSET[1] * scale
            canvas.alpha_composite(shadow, (round(sx - shadow.width / 2),
                                            round(sy - shadow.height / 2)))
    skeleton.draw(canvas, (x, y), scale, lambda slot: slot not in HIDDEN[name])


def compose(folders: list[Path], boxes: bool = False, music_off: bool = False,
            effects_off: bool = False) -> Image.Image:
    canvas = Image.new("RGBA", layout.SCREEN, "#000000")
    swaps = {}
    if music_off:
        swaps["MS_sound-on.png"] = "MS_sound-off.png"
    if effects_off:
        swaps["MS_vocal-on.png"] = "MS_vocal-of.png"
    frames = []
    for name in layout.DRAW_ORDER:
        if name.startswith("Baby"):
            draw_baby(canvas, folders, name)
            continue
        file = swaps.get(name, name)
        with Image.open(find(folders, file) / file) as picture:
            picture = picture.convert("RGBA")
        if name == "MS_bg.png":
            view = layout.BACKGROUND_VIEW
            picture = picture.resize((round(view[2]), round(view[3])), Image.LANCZOS)
            canvas.alpha_composite(picture, (0, round(view[1])) if view[1] >= 0 else (0, 0),
                                   (0, round(-view[1])) if view[1] < 0 else (0, 0))
            continue
        x, y = sprite_box(picture, name)
        layer = Image.new("RGBA", canvas.size)
        layer.paste(picture, (x, y))
        canvas.alpha_composite(layer)
        if name in TAPPED:
            frames.append((x, y, x + picture.width - 1, y + picture.height - 1))
    if boxes:
        pen = ImageDraw.Draw(canvas)
        for box in frames:
            pen.rectangle(box, outline="#ff0066", width=2)
    return canvas


def main() -> None:
    ap = argparse.ArgumentParser()
    ap.add_argument("--resources", type=Path, nargs="+", required=True)
    ap.add_argument("--out", type=Path, required=True)
    ap.add_argument("--boxes", action="store_true")
    ap.add_argument("--music-off", action="store_true")
    ap.add_argument("--effects-off", action="store_true")
    args = ap.parse_args()
    compose(args.resources, args.boxes, args.music_off, args.effects_off).convert("RGB").save(args.out)


if __name__ == "__main__":
    main()
