#!/usr/bin/python3
"""Looks at the exported babies without the game: poses a skeleton from its JSON, atlas and page
and composites it to PNG, in chosen outfits, at chosen times of an animation.

    preview.py --resources Resources --out look.png                     every baby, several outfits
    preview.py --resources Resources --baby 3 --outfit 7 --anim Laugh --frames 8 --out strip.png
"""

from __future__ import annotations

import argparse
import json
import math
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

SKELETONS = ["Baby", "Baby_2", "Baby_3", "Baby_4"]
WEAR = {
    "dress": ["0%d_Dress", "0%d_L_sliv", "0%d_R_sliv"], "diaper": ["%d_diaper"],
    "socks": ["0%d_socks"], "shoes": ["0%d_Shues"], "pacifier": ["pacifiera_%d"],
}


# --- Reading ----------------------------------------------------------------------------------------

def read_atlas(path: Path) -> tuple[str, dict]:
    lines = path.read_text().splitlines()
    page = lines[1].strip()
    regions, name = {}, None
    for line in lines[6:]:
        if not line.startswith(" "):
            name = line.strip()
            regions[name] = {}
        else:
            key, value = line.strip().split(":", 1)
            regions[name][key] = value.strip()
    out = {}
    for name, r in regions.items():
        x, y = (int(v) for v in r["xy"].split(","))
        w, h = (int(v) for v in r["size"].split(","))
        out[name] = (x, y, w, h)
    return page, out


class Skeleton:
    def __init__(self, resources: Path, name: str):
        self.data = json.loads((resources / f"{name}.json").read_text())
        page, self.regions = read_atlas(resources / f"{name}.atlas")
        self.page = Image.open(resources / page).convert("RGBA")
        self.bones = self.data["bones"]
        self.skin = self.data["skins"][0]["attachments"]
        self.reset()

    def reset(self):
        self.local = {b["name"]: dict(x=b.get("x", 0), y=b.get("y", 0), rotation=b.get("rotation", 0),
                                      scaleX=b.get("scaleX", 1), scaleY=b.get("scaleY", 1))
                      for b in self.bones}
        self.attachment = {s["name"]: s.get("attachment") for s in self.data["slots"]}
        self.colour = {s["name"]: _rgba(s.get("color", "ffffffff")) for s in self.data["slots"]}
        self.order = [s["name"] for s in self.data["slots"]]

    # --- Posing from an animation -------------------------------------------------------------
    def pose(self, animation: str, t: float):
        self.reset()
        anim = self.data["animations"][animation]
        setup = {b["name"]: b for b in self.bones}
        for bone, timelines in anim.get("bones", {}).items():
            b, s = self.local[bone], setup[bone]
            if "rotate" in timelines:
                b["rotation"] = s.get("rotation", 0) + _sample(timelines["rotate"], t, ["angle"])[0]
            if "translate" in timelines:
                dx, dy = _sample(timelines["translate"], t, ["x", "y"])
                b["x"], b["y"] = s.get("x", 0) + dx, s.get("y", 0) + dy
            if "scale" in timelines:
                sx, sy = _sample(timelines["scale"], t, ["x", "y"], default=1)
                b["scaleX"], b["scaleY"] = s.get("scaleX", 1) * sx, s.get("scaleY", 1) * sy
        for slot, timelines in anim.get("slots", {}).items():
            if "attachment" in timelines:
                keys = [k for k in timelines["attachment"] if k.get("time", 0) <= t + 1e-9]
                if keys:
                    self.attachment[slot] = keys[-1]["name"]
            if "color" in timelines:
                self.colour[slot] = _sample_colour(timelines["color"], t)
        for key in anim.get("drawOrder", []):
            if key.get("time", 0) <= t + 1e-9:
                self._draw_order(key.get("offsets", []))

    def _draw_order(self, offsets):
        base = [s["name"] for s in self.data["slots"]]
        moved = {o["slot"]: o["offset"] for o in offsets}
        order = [None] * len(base)
        rest = [s for s in base if s not in moved]
        for s, off in moved.items():
            order[base.index(s) + off] = s
        it = iter(rest)
        self.order = [o if o else next(it) for o in order]

    def duration(self, animation: str) -> float:
        anim, end = self.data["animations"][animation], 0.0
        for group in ("bones", "slots"):
            for timelines in anim.get(group, {}).values():
                for keys in timelines.values():
                    end = max([end] + [k.get("time", 0) for k in keys])
        return end

    # --- Drawing ----------------------------------------------------------------------------------
    def world(self) -> dict:
        m = {}
        for b in self.bones:
            l = self.local[b["name"]]
            r = math.radians(l["rotation"])
            local = np.array([[math.cos(r) * l["scaleX"], -math.sin(r) * l["scaleY"], l["x"]],
                              [math.sin(r) * l["scaleX"], math.cos(r) * l["scaleY"], l["y"]],
                              [0, 0, 1]])
            m[b["name"]] = m[b["parent"]] @ local if "parent" in b else local
        return m

    def draw(self, canvas: Image.Image, origin: tuple[float, float], scale: float = 1.0,
             visible=lambda slot: True):
        world = self.world()
        slots = {s["name"]: s for s in self.data["slots"]}
        to_canvas = np.array([[scale, 0, origin[0]], [0, -scale, origin[1]], [0, 0, 1]])
        for name in self.order:
            att = self.attachment.get(name)
            colour = self.colour[name]
            if not att or not visible(name) or colour[3] <= 0:
                continue
            a = self.skin[name][att]
            x, y, w, h = self.regions[a.get("name", att)]
            picture = self.page.crop((x, y, x + w, y + h))
            r = math.radians(a.get("rotation", 0))
            sx = a.get("scaleX", 1) * a["width"] / w
            sy = a.get("scaleY", 1) * a["height"] / h
            att_m = np.array([[math.cos(r) * sx, -math.sin(r) * sy, a.get("x", 0)],
                              [math.sin(r) * sx, math.cos(r) * sy, a.get("y", 0)], [0, 0, 1]])
            pixel = np.array([[1, 0, -w / 2], [0, -1, h / 2], [0, 0, 1]])
            full = to_canvas @ world[slots[name]["bone"]] @ att_m @ pixel
            inv = np.linalg.inv(full)
            layer = picture.transform(canvas.size, Image.AFFINE, tuple(inv[:2].flatten()),
                                      resample=Image.BILINEAR)
            if colour != (1, 1, 1, 1):
                px = np.asarray(layer).astype(np.float32)
                px *= np.array(colour, dtype=np.float32)
                layer = Image.fromarray(px.clip(0, 255).astype(np.uint8))
            canvas.alpha_composite(layer)


def _rgba(hexcode: str):
    return tuple(int(hexcode[i:i + 2], 16) / 255 for i in range(0, 8, 2))


def _bezier_y(c, x):
    """y of the cubic Bezier (0,0),(c1,c2),(c3,c4),(1,1) at x, by bisection on its parameter."""
    c1, c2, c3, c4 = c
    lo, hi = 0.0, 1.0
    for _ in range(30):
        mid = (lo + hi) / 2
        bx = 3 * (1 - mid) ** 2 * mid * c1 + 3 * (1 - mid) * mid ** 2 * c3 + mid ** 3
        lo, hi = (mid, hi) if bx < x else (lo, mid)
    t = (lo + hi) / 2
    return 3 * (1 - t) ** 2 * t * c2 + 3 * (1 - t) * t ** 2 * c4 + t ** 3


def _progress(key, f):
    curve = key.get("curve")
    if curve == "stepped":
        return 0.0
    if isinstance(curve, (int, float)):
        return _bezier_y((curve, key.get("c2", 0), key.get("c3", 1), key.get("c4", 1)), f)
    return f


def _sample(keys, t, fields, default=0):
    if t <= keys[0].get("time", 0):
        return [keys[0].get(f, default) for f in fields]
    for a, b in zip(keys, keys[1:]):
        ta, tb = a.get("time", 0), b.get("time", 0)
        if t < tb:
            p = _progress(a, (t - ta) / (tb - ta))
            return [a.get(f, default) + (b.get(f, default) - a.get(f, default)) * p for f in fields]
    return [keys[-1].get(f, default) for f in fields]


def _sample_colour(keys, t):
    def rgba(k):
        return _rgba(k["color"])
    if t <= keys[0].get("time", 0):
        return rgba(keys[0])
    for a, b in zip(keys, keys[1:]):
        if t < b.get("time", 0):
            p = _progress(a, (t - a.get("time", 0)) / (b["time"] - a.get("time", 0)))
            return tuple(x + (y - x) * p for x, y in zip(rgba(a), rgba(b)))
    return rgba(keys[-1])


# --- Outfits ---------------------------------------------------------------------------------------

def wear_slots() -> set[str]:
    names = {"Food_Drt", "Appron"}
    for kind, formats in WEAR.items():
        count = 7 if kind == "pacifier" else 10
        names |= {f % i for f in formats for i in range(1, count + 1)}
    return names


def outfit(dress=0, diaper=0, socks=0, shoes=0, pacifier=0, bib=False, smear=False, nose=False):
    """Which slots show, as the scenes leave them: every wear slot hidden, then the chosen ones."""
    shown = set()
    for kind, k in (("dress", dress), ("diaper", diaper), ("socks", socks), ("shoes", shoes),
                    ("pacifier", pacifier)):
        if k:
            shown |= {f % k for f in WEAR[kind]}
    if dress:
        shown.discard("%d_diaper" % diaper)
    hidden = wear_slots() - shown
    if dress or diaper:
        hidden.add("diaper")
    if bib:
        hidden.discard("Appron")
    if smear:
        hidden.discard("Food_Drt")
    if not nose:
        hidden.add("Nose_Bubble")
    return lambda slot: slot not in hidden


def render(skeleton: Skeleton, show, size=(420, 640), scale=1.0, background="#fff4e4"):
    canvas = Image.new("RGBA", size, background)
    skeleton.draw(canvas, (size[0] / 2, size[1] - 30), scale, show)
    return canvas


def grid(images, columns):
    w, h = images[0].size
    rows = math.ceil(len(images) / columns)
    sheet = Image.new("RGBA", (w * columns, h * rows), "#fff4e4")
    for i, im in enumerate(images):
        sheet.paste(im, ((i % columns) * w, (i // columns) * h))
    return sheet


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--resources", type=Path, required=True)
    ap.add_argument("--out", type=Path, required=True)
    ap.add_argument("--baby", type=int, nargs="*", default=[1, 2, 3, 4])
    ap.add_argument("--outfit", type=int, nargs="*", default=None,
                    help="item numbers to wear (dress, diaper, socks and shoes k; pacifier k%%7+1)")
    ap.add_argument("--items", default="", help="e.g. dress=3,socks=2,shoes=0,pacifier=1,bib,smear,nose")
    ap.add_argument("--anim", default=None)
    ap.add_argument("--frames", type=int, default=1)
    ap.add_argument("--time", type=float, default=None)
    ap.add_argument("--scale", type=float, default=1.0)
    args = ap.parse_args()

    looks = []
    if args.items:
        kw = {}
        for item in args.items.split(","):
            key, _, value = item.partition("=")
            kw[key] = int(value) if value else True
        looks.append(outfit(**kw))
    elif args.outfit is not None:
        looks += [outfit(dress=k, diaper=k, socks=k, shoes=k if k % 2 else 0,
                         pacifier=(k - 1) % 7 + 1 if k % 3 == 0 else 0) for k in args.outfit]
    else:
        looks.append(outfit())
    size = (int(420 * args.scale), int(640 * args.scale))
    images = []
    for n in args.baby:
        skeleton = Skeleton(args.resources, SKELETONS[n - 1])
        for look in looks:
            if args.anim:
                d = skeleton.duration(args.anim)
                times = [args.time] if args.time is not None else \
                    [d * i / max(1, args.frames - 1) for i in range(args.frames)]
                for t in times:
                    skeleton.pose(args.anim, t)
                    im = render(skeleton, look, size, args.scale)
                    ImageDraw.Draw(im).text((8, 8), f"{args.anim} {t:.2f}s", fill="#5a3d5c")
                    images.append(im)
            else:
                skeleton.reset()
                images.append(render(skeleton, look, size, args.scale))
    columns = args.frames if args.anim and args.frames > 1 else min(len(images), 4)
    grid(images, columns).convert("RGB").save(args.out)


if __name__ == "__main__":
    main()
