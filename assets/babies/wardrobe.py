"""The wardrobe as pictures of whole garments, made from the same drawings the babies wear, so that
a thumbnail always matches what the baby puts on:

    import wardrobe
    picture = wardrobe.garment("dress", 3, cache_dir)    # the dress with both sleeves, as worn

Kinds and numbers: "diaper" 1..10 (0 is the plain one), "dress" 1..10, "socks" 1..10, "shoes"
1..10, "pacifier" 1..7, and "bib". Pictures are 1 pixel per skeleton unit, trimmed to the garment.
"""

from __future__ import annotations

from pathlib import Path

from PIL import Image

import build

PARTS = {
    "diaper": lambda k: [("diapers.svg", f"{k}_diaper" if k else "diaper")],
    "dress": lambda k: [("dresses.svg", f"0{k}_Dress"), ("dresses.svg", f"0{k}_L_sliv"),
                        ("dresses.svg", f"0{k}_R_sliv")],
    "socks": lambda k: [("socks.svg", f"0{k}_socks")],
    "shoes": lambda k: [("shoes.svg", f"0{k}_Shues")],
    "pacifier": lambda k: [("pacifiers.svg", f"pacifiera_{k}")],
    "bib": lambda k: [("extras.svg", "Appron")],
}


def garment(kind: str, number: int, cache: Path) -> Image.Image:
    parts_cache = build.PartCache(Path(cache))
    parts = [parts_cache.get(build.part_svg(svg, element, None)) for svg, element in PARTS[kind](number)]
    # place each part by its centre, sleeves over the body as on the baby
    left = min(p.centre[0] - p.size[0] / 2 for p in parts)
    top = max(p.centre[1] + p.size[1] / 2 for p in parts)
    right = max(p.centre[0] + p.size[0] / 2 for p in parts)
    bottom = min(p.centre[1] - p.size[1] / 2 for p in parts)
    canvas = Image.new("RGBA", (round(right - left), round(top - bottom)), (0, 0, 0, 0))
    for p in parts:
        x = round(p.centre[0] - p.size[0] / 2 - left)
        y = round(top - (p.centre[1] + p.size[1] / 2))
        layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
        layer.paste(p.image, (x, y))
        canvas = Image.alpha_composite(canvas, layer)
    return canvas
