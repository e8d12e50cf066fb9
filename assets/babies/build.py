"""Makes a baby's pictures, atlas page and skeleton from the parts, the rig and the animations.

Each part is one group of an SVG file in assets/babies/parts/, drawn where it sits on the seated baby
(skeleton units, 1 unit = 1 pixel). A part is rendered alone on the whole canvas, cropped to its ink,
and placed on its bone by the centre of that crop. Rendered parts are kept in the cache by the hash of
what they were rendered from, so a changed drawing renders only its own parts again.
"""

from __future__ import annotations

import concurrent.futures
import hashlib
import io
import json
import os
import re
import threading
from dataclasses import dataclass
from functools import lru_cache
from pathlib import Path

import numpy as np
from PIL import Image

import pictures
import rig
from babies import BABIES, Baby

HERE = Path(__file__).resolve().parent
PARTS = HERE / "parts"

# The canvas every part is drawn on: x -300..300, y -60..660 in skeleton units.
CANVAS_LEFT, CANVAS_TOP = -300, 660
CANVAS_SIZE = (600, 720)
PAD = 2          # transparent pixels around each region, so that linear filtering never bleeds
PAGE_MAX = 2048
SKIN_FILES = {"body.svg", "head.svg", "eyes.svg", "hair.svg", "pacifiers.svg"}  # in baby 1's skin


@dataclass
class Part:
    image: Image.Image
    centre: tuple[float, float]   # in skeleton units

    @property
    def size(self) -> tuple[int, int]:
        return self.image.size


def source_files() -> list[Path]:
    return sorted(PARTS.glob("*.svg"))


@lru_cache(maxsize=None)
def _svg(name: str) -> str:
    path = PARTS / name
    return path.read_text() if path.exists() else ""


def has_element(svg: str, element: str) -> bool:
    return re.search(r'id="%s"' % re.escape(element), _svg(svg)) is not None


def part_svg(svg: str, element: str, recolour: dict[str, str] | None) -> str:
    """The file with only `element` shown, in the baby's colours."""
    text = _svg(svg)
    if recolour:
        text = pictures.recolour_svg(text, recolour)
    style = '<style>.a{display:none}.a[id="%s"]{display:inline}</style>' % element
    return re.sub(r"(<svg\b[^>]*>)", lambda m: m.group(1) + style, text, count=1)


class PartCache:
    """Rendered parts on disk, by the hash of their SVG text."""

    def __init__(self, folder: Path):
        self.folder = folder / "parts"
        self.folder.mkdir(parents=True, exist_ok=True)

    def get(self, svg_text: str) -> Part:
        key = hashlib.sha256((pictures.rsvg_version() + "\0" + svg_text).encode()).hexdigest()
        png, meta = self.folder / f"{key}.png", self.folder / f"{key}.json"
        if png.exists() and meta.exists():
            image = Image.open(png)
            image.load()
            return Part(image.convert("RGBA"), tuple(json.loads(meta.read_text())["centre"]))
        part = render_part(svg_text)
        # Babies share their clothes: another thread may be writing the same part, so each file
        # appears whole or not at all.
        suffix = f".{os.getpid()}.{threading.get_ident()}.tmp"
        pictures.save_png(part.image, png.with_suffix(suffix))
        os.replace(png.with_suffix(suffix), png)
        meta.with_suffix(suffix).write_text(json.dumps({"centre": part.centre}))
        os.replace(meta.with_suffix(suffix), meta)
        return part


def render_part(svg_text: str) -> Part:
    canvas = pictures.render(svg_text, size=CANVAS_SIZE)
    alpha = np.asarray(canvas.getchannel("A"))
    ys, xs = np.nonzero(alpha)
    if len(xs) == 0:
        raise ValueError("a part drew nothing")
    left, right, top, bottom = xs.min() - PAD, xs.max() + 1 + PAD, ys.min() - PAD, ys.max() + 1 + PAD
    image = canvas.crop((left, top, right, bottom))
    centre = (CANVAS_LEFT + (left + right) / 2, CANVAS_TOP - (top + bottom) / 2)
    return Part(image, centre)


# --- One baby's parts, page and skeleton --------------------------------------------------------

@dataclass
class Region:
    slot: str
    name: str
    part: Part
    xy: tuple[int, int] = (0, 0)   # on the page, from its top-left


@dataclass
class Sheet:
    baby: Baby
    regions: list[Region]
    page_size: tuple[int, int]

    def page(self) -> Image.Image:
        page = Image.new("RGBA", self.page_size, (0, 0, 0, 0))
        for r in self.regions:
            page.paste(r.part.image, r.xy)
        return page

    def region(self, name: str) -> Region:
        return next(r for r in self.regions if r.name == name)


def element_for(baby: Baby, svg: str, element: str) -> str | None:
    """The element that draws a part for this baby: hair has a shape per baby."""
    if svg == "hair.svg":
        element = f"{element}_{baby.hair}"
    return element if has_element(svg, element) else None


def baby_parts(baby: Baby) -> list[tuple[str, str, str, str]]:
    """(slot, attachment, svg, element) of every picture this baby has."""
    found = []
    for slot in rig.slots():
        for name, (svg, element) in slot.attachments.items():
            chosen = element_for(baby, svg, element)
            if chosen:
                found.append((slot.name, name, svg, chosen))
    return found


_sheet_locks = {b.number: threading.Lock() for b in BABIES}
_sheets: dict[int, Sheet] = {}


def sheet(baby: Baby, cache: Path, jobs: int) -> Sheet:
    """The baby's parts rendered and packed, made once however many outputs ask for it."""
    with _sheet_locks[baby.number]:
        if baby.number not in _sheets:
            _sheets[baby.number] = _make_sheet(baby, cache, jobs)
        return _sheets[baby.number]


def _make_sheet(baby: Baby, cache: Path, jobs: int) -> Sheet:
    parts_cache = PartCache(cache)
    wanted = baby_parts(baby)

    def render(item):
        slot, name, svg, element = item
        recolour = baby.recolour() if svg in SKIN_FILES else None
        try:
            return Region(slot, name, parts_cache.get(part_svg(svg, element, recolour)))
        except Exception as error:
            raise RuntimeError(f"{svg}#{element}: {error}") from error

    with concurrent.futures.ThreadPoolExecutor(max(1, jobs)) as pool:
        regions = list(pool.map(render, wanted))
    size = pack(regions)
    return Sheet(baby, regions, size)


def pack(regions: list[Region]) -> tuple[int, int]:
    """Places the regions on the smallest page found (skyline, tallest first); sets their xy."""
    best = None
    for width in range(512, PAGE_MAX + 1, 64):
        placed = _skyline(regions, width)
        if placed is None:
            continue
        height = max(y + r.part.size[1] for r, (x, y) in zip(regions, placed))
        height = -(-height // 4) * 4
        if height <= PAGE_MAX and (best is None or width * height < best[0]):
            best = (width * height, width, height, placed)
    if best is None:
        raise ValueError("the parts do not fit on one page")
    _, width, height, placed = best
    for r, xy in zip(regions, placed):
        r.xy = xy
    return width, height


def _skyline(regions: list[Region], width: int):
    order = sorted(range(len(regions)), key=lambda i: (-regions[i].part.size[1],
                                                        -regions[i].part.size[0], regions[i].name))
    sky = [(0, width, 0)]  # segments: x, width, height
    placed: list[tuple[int, int] | None] = [None] * len(regions)
    for i in order:
        w, h = regions[i].part.size
        if w > width:
            return None
        best = None
        for s in range(len(sky)):
            x = sky[s][0]
            if x + w > width:
                break
            top, covered, k = 0, 0, s
            while covered < w:
                top = max(top, sky[k][2])
                covered = sky[k][0] + sky[k][1] - x
                k += 1
            if best is None or (top, x) < (best[0], best[1]):
                best = (top, x)
        top, x = best
        placed[i] = (x, top)
        sky = _raise(sky, x, w, top + h)
    return placed


def _raise(sky, x, w, height):
    out = []
    for sx, sw, sh in sky:
        end = sx + sw
        if end <= x or sx >= x + w:
            out.append((sx, sw, sh))
            continue
        if sx < x:
            out.append((sx, x - sx, sh))
        if end > x + w:
            out.append((x + w, end - x - w, sh))
    out.append((x, w, height))
    out.sort()
    merged = []
    for seg in out:
        if merged and merged[-1][2] == seg[2] and merged[-1][0] + merged[-1][1] == seg[0]:
            merged[-1] = (merged[-1][0], merged[-1][1] + seg[1], seg[2])
        else:
            merged.append(seg)
    return merged


# --- Writers --------------------------------------------------------------------------------------

def atlas_text(s: Sheet) -> str:
    lines = ["", f"{s.baby.skeleton}.png", f"size: {s.page_size[0]},{s.page_size[1]}",
             "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
    for r in sorted(s.regions, key=lambda r: r.name):
        w, h = r.part.size
        lines += [r.name, "  rotate: false", f"  xy: {r.xy[0]}, {r.xy[1]}", f"  size: {w}, {h}",
                  f"  orig: {w}, {h}", "  offset: 0, 0", "  index: -1"]
    return "\n".join(lines) + "\n"


def _num(v: float):
    v = round(v, 2)
    return int(v) if v == int(v) else v


def bones_json() -> list[dict]:
    out = []
    for name, parent, (x, y), length in rig.BONES:
        bone = {"name": name}
        if parent:
            px, py = rig.BONE_PLACE[parent]
            bone["parent"] = parent
            if x - px:
                bone["x"] = _num(x - px)
            if y - py:
                bone["y"] = _num(y - py)
        if length:
            bone["length"] = length
        out.append(bone)
    return out


def skeleton_json(s: Sheet, animations: dict) -> str:
    have = {(r.slot, r.name): r for r in s.regions}
    slots, attachments = [], {}
    xs, ys = [], []
    for slot in rig.slots():
        entry = {"name": slot.name, "bone": slot.bone}
        if slot.colour:
            entry["color"] = slot.colour
        if slot.setup and (slot.name, slot.setup) in have:
            entry["attachment"] = slot.setup
        slots.append(entry)
        bx, by = rig.BONE_PLACE[slot.bone]
        for name in slot.attachments:
            r = have.get((slot.name, name))
            if not r:
                continue
            w, h = r.part.size
            cx, cy = r.part.centre
            attachments.setdefault(slot.name, {})[name] = {
                "x": _num(cx - bx), "y": _num(cy - by), "width": w, "height": h}
            if slot.setup == name:
                xs += [cx - w / 2, cx + w / 2]
                ys += [cy - h / 2, cy + h / 2]
    data = {
        "skeleton": {"hash": "", "spine": "3.8", "width": _num(max(xs) - min(xs)),
                     "height": _num(max(ys) - min(ys)), "images": ""},
        "bones": bones_json(),
        "slots": slots,
        "skins": [{"name": "default", "attachments": attachments}],
        "animations": animations,
    }
    body = json.dumps(data, separators=(",", ":"), sort_keys=False)
    data["skeleton"]["hash"] = hashlib.sha1(body.encode()).hexdigest()[:16]
    return json.dumps(data, indent=1) + "\n"


def eye_picture(s: Sheet, slot: str) -> Image.Image:
    """The standalone eyeball: the same pixels as its region, which the game puts into the slot."""
    return s.region(slot).part.image
