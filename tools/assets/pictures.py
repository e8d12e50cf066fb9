"""Pictures for the families' exporters: SVG to PNG, the frame's 0.8 rule, variants, contact sheets.

    import pictures
    family = pictures.PictureFamily("bath", __file__)
    family.picture("Bath_BG.png", "room.svg", at_scale_one=True)           # drawn 768 x 1280
    family.picture("Soap.png", "tools.svg", element="soap",
                   variants={"Soap_thumb.png": [pictures.Thumbnail(140, 110)],
                             "Soap_shadow.png": [pictures.Shadow()]})
    family.picture("Baby2_Head.png", "head.svg", recolour=SKIN_2)
    family.drawing("Bath_back.png", ["room.py"], (0, 0, 300, 200), (300, 200), room.tub_back, Svg)
    family.run()

The frame: places are 768 x 1024 and the screen stretches them 1.25 times taller. Sprites get a vertical
scale of 0.8 in the game, which cancels the stretch, so they are drawn true and exported as drawn.
Pictures left at scale 1 (backgrounds, the splash, panels...) are drawn true and exported at 0.8 of their
height (`at_scale_one=True`): a background drawn 768 x 1280 becomes 768 x 1024.

PNGs are written without timestamps or text chunks, so the same source gives the same bytes.
"""

from __future__ import annotations

import io
import math
import re
import shutil
import subprocess
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from functools import lru_cache
from pathlib import Path
from typing import Iterable, Mapping, Sequence

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

import exporter
from exporter import Family

FRAME = (768, 1024)
SCALE_ONE_HEIGHT = 0.8  # what the 3:5 screen's stretch asks of pictures shown at scale 1
SHADOW_COLOUR = "#5a3d5c"


# --- The frame ------------------------------------------------------------------------------------

def export_size(drawn: tuple[float, float], at_scale_one: bool = False,
                scale: float = 1.0) -> tuple[int, int]:
    """Pixel size of a picture drawn `drawn` units large."""
    w, h = drawn
    sy = scale * (SCALE_ONE_HEIGHT if at_scale_one else 1.0)
    return max(1, round(w * scale)), max(1, round(h * sy))


def _length(value: str | None) -> float | None:
    if not value:
        return None
    match = re.fullmatch(r"\s*([0-9.]+)\s*(px)?\s*", value)
    if not match:
        raise ValueError(f"SVG size {value!r}: give it in pixels")
    return float(match.group(1))


def svg_size(svg: str | Path) -> tuple[float, float]:
    """The drawn size of an SVG: its width and height, or its viewBox."""
    root = ET.fromstring(_svg_text(svg))
    w, h = _length(root.get("width")), _length(root.get("height"))
    if w is None or h is None:
        box = [float(v) for v in re.split(r"[\s,]+", root.get("viewBox", "").strip())]
        w, h = box[2], box[3]
    return w, h


# --- Rendering --------------------------------------------------------------------------------------

def _svg_text(svg: str | Path) -> str:
    return Path(svg).read_text() if isinstance(svg, Path) else svg


@lru_cache(maxsize=None)
def rsvg_version() -> str:
    if not shutil.which("rsvg-convert"):
        raise RuntimeError("rsvg-convert is missing: run tools/assets/install-tools")
    return subprocess.run(["rsvg-convert", "--version"], capture_output=True, text=True,
                          check=True).stdout.strip()


def render(svg: str | Path, size: tuple[int, int] | None = None,
           zoom: tuple[float, float] | None = None, element: str | None = None) -> Image.Image:
    """Renders SVG (a file, or its text) to RGBA, stretched to `size` pixels or zoomed by `zoom`.

    With `element`, only that id is drawn, on a canvas cropped to it. Text must be self-contained:
    an SVG given as text has no folder to resolve relative links against.
    """
    command = ["rsvg-convert", "--format=png"]
    if size:
        command += [f"--width={size[0]}", f"--height={size[1]}"]
    if zoom:
        command += [f"--x-zoom={zoom[0]}", f"--y-zoom={zoom[1]}"]
    if element:
        command += [f"--export-id={element}"]
    rsvg_version()
    if isinstance(svg, Path):
        result = subprocess.run(command + [str(svg)], capture_output=True)
    else:
        result = subprocess.run(command, input=svg.encode(), capture_output=True)
    if result.returncode:
        raise RuntimeError(f"rsvg-convert failed: {result.stderr.decode().strip()}")
    image = Image.open(io.BytesIO(result.stdout))
    image.load()
    return image.convert("RGBA")


def save_png(image: Image.Image, path: str | Path) -> None:
    """Writes a PNG with pixels only: no time, no text, so the bytes repeat."""
    image.save(path, format="PNG", compress_level=9)


_HEX = re.compile(r"#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})\b")


def _normal_hex(colour: str) -> str:
    digits = colour.lstrip("#").lower()
    if len(digits) == 3:
        digits = "".join(c * 2 for c in digits)
    return "#" + digits


def recolour_svg(text: str, mapping: Mapping[str, str]) -> str:
    """Swaps colours in SVG text (#rgb or #rrggbb, any case): the way to make another skin or dress
    from one drawing, outlines and gradients included."""
    table = {_normal_hex(k): _normal_hex(v) for k, v in mapping.items()}
    return _HEX.sub(lambda m: table.get(_normal_hex(m.group(0)), m.group(0)), text)


@lru_cache(maxsize=None)
def _installed_font_families() -> frozenset[str]:
    listing = subprocess.run(["fc-list", ":", "family"], capture_output=True, text=True).stdout
    return frozenset(name.strip().lower() for line in listing.splitlines() for name in line.split(","))


def require_fonts(families: Iterable[str]) -> None:
    """A missing font would be replaced silently by another: fail instead."""
    missing = [f for f in families if f.lower() not in _installed_font_families()]
    if missing:
        raise RuntimeError(f"font {', '.join(missing)} is not installed: run tools/assets/install-tools")


# --- Cropping and variants ------------------------------------------------------------------------

def trim(image: Image.Image, pad: int = 0) -> Image.Image:
    """Crops to the pixels that are not fully transparent, leaving `pad` pixels around them."""
    box = image.getchannel("A").getbbox()
    if box is None:
        raise ValueError("nothing to trim to: the picture is empty")
    left, top, right, bottom = box
    return image.crop((left - pad, top - pad, right + pad, bottom + pad))


def thumbnail(image: Image.Image, width: int, height: int) -> Image.Image:
    """Scaled to fit in width x height, keeping its proportions (in premultiplied alpha, so edges
    do not darken)."""
    ratio = min(width / image.width, height / image.height)
    size = (max(1, round(image.width * ratio)), max(1, round(image.height * ratio)))
    return image.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")


def resize(image: Image.Image, width: int, height: int) -> Image.Image:
    return image.convert("RGBa").resize((width, height), Image.LANCZOS).convert("RGBA")


def with_shadow(image: Image.Image, offset: tuple[int, int] = (0, 8), blur: float = 6,
                opacity: float = 0.3, colour: str = SHADOW_COLOUR) -> Image.Image:
    """The picture over a soft copy of its silhouette. The canvas grows by the same margin on every
    side, so that the picture's centre stays where it was."""
    margin = math.ceil(blur * 3) + max(abs(offset[0]), abs(offset[1]))
    size = (image.width + 2 * margin, image.height + 2 * margin)
    alpha = Image.new("L", size, 0)
    alpha.paste(image.getchannel("A"), (margin + offset[0], margin + offset[1]))
    alpha = alpha.filter(ImageFilter.GaussianBlur(blur)).point(lambda a: round(a * opacity))
    shadow = Image.new("RGBA", size, colour)
    shadow.putalpha(alpha)
    shadow.alpha_composite(image, (margin, margin))
    return shadow


def tint(image: Image.Image, colour: str) -> Image.Image:
    """Multiplies the colours by `colour`, keeping the alpha: a darker or coloured copy."""
    coloured = ImageChops.multiply(image.convert("RGB"), Image.new("RGB", image.size, colour))
    coloured = coloured.convert("RGBA")
    coloured.putalpha(image.getchannel("A"))
    return coloured


# Steps that `PictureFamily.picture` applies in order; their repr is part of the job's key.
@dataclass(frozen=True)
class Trim:
    pad: int = 0

    def __call__(self, image: Image.Image) -> Image.Image:
        return trim(image, self.pad)


@dataclass(frozen=True)
class Crop:
    box: tuple[int, int, int, int]  # left, top, right, bottom, in exported pixels

    def __call__(self, image: Image.Image) -> Image.Image:
        return image.crop(self.box)


@dataclass(frozen=True)
class Thumbnail:
    width: int
    height: int

    def __call__(self, image: Image.Image) -> Image.Image:
        return thumbnail(image, self.width, self.height)


@dataclass(frozen=True)
class Resize:
    width: int
    height: int

    def __call__(self, image: Image.Image) -> Image.Image:
        return resize(image, self.width, self.height)


@dataclass(frozen=True)
class Shadow:
    offset: tuple[int, int] = (0, 8)
    blur: float = 6
    opacity: float = 0.3
    colour: str = SHADOW_COLOUR

    def __call__(self, image: Image.Image) -> Image.Image:
        return with_shadow(image, self.offset, self.blur, self.opacity, self.colour)


@dataclass(frozen=True)
class Tint:
    colour: str

    def __call__(self, image: Image.Image) -> Image.Image:
        return tint(image, self.colour)


# --- A family of pictures ------------------------------------------------------------------------

class PictureFamily(Family):
    def picture(self, output: str, svg: str, *, at_scale_one: bool = False, scale: float = 1.0,
                size: tuple[int, int] | None = None, element: str | None = None,
                recolour: Mapping[str, str] | None = None, steps: Sequence = (),
                variants: Mapping[str, Sequence] | None = None, fonts: Sequence[str] = (),
                deps: Sequence[str] = ()) -> None:
        """Exports `svg` (relative to the family's folder) as `output`.

        The size is the drawing's (or the element's) times `scale`, with the 0.8 rule when
        `at_scale_one`; `size` forces exact pixels instead. `recolour` swaps colours in the source
        first, `steps` then change the picture, and each of `variants` is another output made from
        the finished picture by its own steps. `fonts` are checked to be installed; `deps` are
        further files whose change must remake the picture.
        """
        source = self.source(svg)
        base = dict(svg=svg, at_scale_one=at_scale_one, scale=scale, size=size, element=element,
                    recolour=dict(sorted((recolour or {}).items())), steps=list(steps),
                    fonts=list(fonts), rsvg=rsvg_version())

        def make(steps_after: Sequence):
            def write(path: Path) -> None:
                require_fonts(fonts)
                text = source.read_text()
                text = recolour_svg(text, recolour) if recolour else text
                image = self._render(source if not recolour else text, at_scale_one, scale, size,
                                     element)
                for step in [*steps, *steps_after]:
                    image = step(image)
                save_png(image, path)
            return write

        inputs = [svg, *deps]
        self.add(output, inputs, repr(base), make(()))
        for name, extra in (variants or {}).items():
            self.add(name, inputs, repr({**base, "variant": list(extra)}), make(extra))

    def drawing(self, output: str, sources: Sequence[str], view: tuple[float, float, float, float],
                size: tuple[float, float], draw, drawing_class, steps: Sequence = ()) -> None:
        """Exports a picture drawn in Python: `draw(s)` paints on a fresh `drawing_class(prefix)`
        (the family's Svg) in the drawing's own space, and `view` (x, y, w, h) of it becomes `size`
        pixels, rounded (a size of other proportions than the view's stretches it); `steps` then
        change the picture. `sources` are the family's files that the drawing is made from."""
        size = (round(size[0]), round(size[1]))
        prefix = re.sub(r"[^A-Za-z0-9]", "", Path(output).stem) + "_"

        def write(path: Path) -> None:
            s = drawing_class(prefix)
            draw(s)
            image = render(s.document(view, size), size=size)
            for step in steps:
                image = step(image)
            save_png(image, path)

        self.add(output, sources, repr((view, size, [repr(step) for step in steps])), write)

    def _render(self, svg, at_scale_one, scale, size, element) -> Image.Image:
        if size:
            return render(svg, size=size, element=element)
        if element:
            sy = scale * (SCALE_ONE_HEIGHT if at_scale_one else 1.0)
            return render(svg, zoom=(scale, sy), element=element)
        return render(svg, size=export_size(svg_size(svg), at_scale_one, scale))


# --- Contact sheets -------------------------------------------------------------------------------

@lru_cache(maxsize=None)
def _label_font(size: int) -> ImageFont.ImageFont:
    found = subprocess.run(["fc-match", "-f", "%{file}", "DejaVu Sans"], capture_output=True,
                           text=True).stdout
    try:
        return ImageFont.truetype(found, size)
    except OSError:
        return ImageFont.load_default()


def checker(size: tuple[int, int], square: int = 12) -> Image.Image:
    board = Image.new("RGBA", size, "#ffffff")
    draw = ImageDraw.Draw(board)
    for y in range(0, size[1], square):
        for x in range((y // square) % 2 * square, size[0], 2 * square):
            draw.rectangle((x, y, x + square - 1, y + square - 1), fill="#e4e4e4")
    return board


def contact_sheet(files: Sequence[Path], out: Path, cell: int = 220) -> None:
    """Every picture in `files` on a grid over a checker, shrunk to its cell if larger, its name
    and pixel size beneath: a look at a whole family at once."""
    files = [f for f in files if f.suffix.lower() == ".png" and f.exists()]
    if not files:
        raise ValueError("no pictures to show")
    columns = min(len(files), max(1, round(math.sqrt(len(files) * 1.6))))
    rows = math.ceil(len(files) / columns)
    label = 34
    gap = 10
    sheet = Image.new("RGBA", (columns * (cell + gap) + gap, rows * (cell + label + gap) + gap),
                      "#5a3d5c")
    font = _label_font(12)
    draw = ImageDraw.Draw(sheet)
    for i, path in enumerate(files):
        x = gap + (i % columns) * (cell + gap)
        y = gap + (i // columns) * (cell + label + gap)
        sheet.paste(checker((cell, cell)), (x, y))
        with Image.open(path) as picture:
            picture = picture.convert("RGBA")
            size_text = f"{picture.width} x {picture.height}"
            room = cell - 8  # small pictures keep their size, so that sizes compare
            fitted = picture if max(picture.size) <= room else thumbnail(picture, room, room)
        sheet.alpha_composite(fitted, (x + (cell - fitted.width) // 2, y + (cell - fitted.height) // 2))
        name = path.name if len(path.name) <= 32 else path.name[:30] + "…"
        draw.text((x + 2, y + cell + 3), name, fill="#fff4e4", font=font)
        draw.text((x + 2, y + cell + 18), size_text, fill="#d8c3d9", font=font)
    out.parent.mkdir(parents=True, exist_ok=True)
    save_png(sheet.convert("RGB"), out)


__all__ = [
    "FRAME", "SCALE_ONE_HEIGHT", "export_size", "svg_size", "render", "save_png", "recolour_svg",
    "require_fonts", "trim", "thumbnail", "resize", "with_shadow", "tint", "Trim", "Crop",
    "Thumbnail", "Resize", "Shadow", "Tint", "PictureFamily", "Family", "contact_sheet", "checker",
    "exporter",
]
