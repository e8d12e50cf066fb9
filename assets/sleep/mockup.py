#!/usr/bin/python3
"""A still of the sleep scene put together from the exported pictures by the scene's places, scales
and drawing order, with the baby posed from its exported skeleton (and its grey copy behind it) and
the Z letters run forward. It judges layout and finish without the game:

    assets/sleep/mockup.py --resources Resources --out sleep.png [--state start|dark|covered|asleep|
                                                                 touch] [--baby N] [--rock DX]
                                                                 [--page 0|1|2]

`start` is the scene as built (light on, blanket open, the baby sad); `dark` the light off with the
baby crying; `covered` the light on, the blanket up, a pacifier in and a toy in the cradle; `asleep`
all of that in the dark, the Z letters rising; `touch` the start with what the scene's touches find
drawn over it. `--rock` moves the cradle (rocking keeps it within -23 and +47 of its rest).
Pictures that another family draws and that are not exported yet are left out, and named.
"""

from __future__ import annotations

import argparse
import math
import plistlib
import random
import sys
from pathlib import Path

from PIL import Image, ImageDraw

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parents[1] / "assets" / "babies"),
                str(HERE.parents[1] / "tools" / "assets")]

import layout  # noqa: E402
from layout import STRETCH, true_point  # noqa: E402

SKELETONS = ["Baby", "Baby_2", "Baby_3", "Baby_4"]
FIT = (1.0, 0.8)
DIMMED = layout.SCENE.InactiveButtonOpacity / 255   # the page button of the page shown
STATES = ["start", "dark", "covered", "asleep", "touch"]


class Still:
    def __init__(self, resources: list[Path]):
        self.resources = resources
        self.canvas = Image.new("RGBA", (layout.TRUE_W, layout.TRUE_H), "#ffffff")
        self.missing: list[str] = []

    def picture(self, name: str) -> Image.Image | None:
        for folder in self.resources:
            if (folder / name).exists():
                return Image.open(folder / name).convert("RGBA")
        self.missing.append(name)
        return None

    def sprite(self, name, at, scale=FIT, opacity=1.0, flip=False, true_at=None):
        """A sprite by its design point (or a true point) and its scale in the frame."""
        image = self.picture(name)
        if image is None:
            return None
        if flip:
            image = image.transpose(Image.FLIP_LEFT_RIGHT)
        w = max(1, round(image.width * scale[0]))
        h = max(1, round(image.height * scale[1] * STRETCH))
        image = image.resize((w, h), Image.LANCZOS)
        centre = true_at or true_point(*at)
        paste(self.canvas, image, centre, opacity)
        return (centre[0] - w / 2, centre[1] - h / 2, centre[0] + w / 2, centre[1] + h / 2)


def paste(canvas, image, centre, opacity=1.0):
    if opacity < 1:
        image = image.copy()
        image.putalpha(image.getchannel("A").point(lambda a: round(a * opacity)))
    x = round(centre[0] - image.width / 2)
    t = round(centre[1] - image.height / 2)
    layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
    layer.paste(image, (x, t))
    canvas.alpha_composite(layer)


# --- The Z letters, in the gravity mode, run forward -----------------------------------------------

def zzzz(still: Still, origin, seconds=6.0, seed=3):
    plist = None
    for folder in still.resources:
        if (folder / "zzzz.plist").exists():
            plist = folder / "zzzz.plist"
            break
    if plist is None:
        still.missing.append("zzzz.plist")
        return
    d = plistlib.loads(plist.read_bytes())
    texture = still.picture(d["textureFileName"])
    rng = random.Random(seed)
    life = d["particleLifespan"]
    rate = d["maxParticles"] / life
    k = layout.ZZZZ_SCALE  # a unit of the system is 0.8 true pixels

    def var(key):
        return d.get(key, 0) + d.get(key + "Variance", 0) * (rng.random() * 2 - 1)

    count = int(rate * seconds)
    for i in range(count):
        born = seconds * i / count
        age = seconds - born
        lifespan = max(0.01, var("particleLifespan"))
        px = d.get("sourcePositionVariancex", 0) * (rng.random() * 2 - 1)
        py = d.get("sourcePositionVariancey", 0) * (rng.random() * 2 - 1)
        angle, speed = math.radians(var("angle")), var("speed")
        size0, size1 = var("startParticleSize"), var("finishParticleSize")
        spin0, spin1 = var("rotationStart"), var("rotationEnd")
        c0 = [var("startColor" + c) for c in ("Red", "Green", "Blue", "Alpha")]
        c1 = [var("finishColor" + c) for c in ("Red", "Green", "Blue", "Alpha")]
        if age > lifespan:
            continue
        gx, gy = d.get("gravityx", 0), d.get("gravityy", 0)
        x = px + speed * math.cos(angle) * age + 0.5 * gx * age * age
        y = py + speed * math.sin(angle) * age + 0.5 * gy * age * age
        f = age / lifespan
        size = (size0 + (size1 - size0) * f) * k
        colour = [max(0.0, min(1.0, a + (b - a) * f)) for a, b in zip(c0, c1)]
        sprite = texture.resize((max(1, round(size)), max(1, round(size))), Image.LANCZOS)
        sprite = sprite.rotate(-(spin0 + (spin1 - spin0) * f), resample=Image.BICUBIC, expand=True)
        r, g, b, a = sprite.split()
        sprite = Image.merge("RGBA", [ch.point(lambda v, m=m: round(v * m))
                                      for ch, m in zip((r, g, b, a), colour)])
        paste(still.canvas, sprite, (origin[0] + x * k, origin[1] - y * k))


# --- The scene -------------------------------------------------------------------------------------

def scene(resources: list[Path], state: str, baby: int, rock: float,
          page: int = 0) -> tuple[Image.Image, list]:
    from preview import Skeleton, outfit  # the babies' own poser, reading only Resources/

    still = Still(resources)
    dark = state in ("dark", "asleep")
    covered = state in ("covered", "asleep")
    pacifier = 3 if covered else 0
    toy = {"covered": 1, "asleep": 6}.get(state, 0)
    still.sprite("Sleep_BG.png", layout.BACKGROUND_AT, scale=(1, 1))

    # the cradle and its children, in their drawing order
    def on_bed(point):
        return layout.bed_to_true(*point, shift=rock)

    bed_centre = on_bed((layout.BED_CANVAS[0] / 2, layout.BED_CANVAS[1] / 2))
    boxes = {"bed": still.sprite("Sleep_BED.png", None, true_at=bed_centre)}
    skeleton = Skeleton(resources[-1], SKELETONS[baby - 1])
    animation = {"start": "Sad", "dark": "Cry", "covered": "Laugh", "asleep": "Sleeping",
                 "touch": "Sad"}[state]
    skeleton.pose(animation, 0.4)
    shown = outfit(pacifier=pacifier)
    origin = on_bed(layout.BABY_ON_BED)
    copy = Image.new("RGBA", still.canvas.size, (0, 0, 0, 0))
    skeleton.draw(copy, origin, layout.SCENE.CopyScale, shown)
    grey = layout.SCENE.CopyTint[0] / 255
    r, g, b, a = copy.split()
    copy = Image.merge("RGBA", [ch.point(lambda v: round(v * grey)) for ch in (r, g, b)] + [a])
    still.canvas.alpha_composite(copy)
    skeleton.draw(still.canvas, origin, 1.0, shown)
    blanket = "Sleep_blanket_2.png" if covered else "Sleep_blanket_1.png"
    boxes["blanket"] = still.sprite(blanket, None, true_at=on_bed(layout.BLANKET_ON_BED))
    still.sprite("sleep_bed_upar.png", None, true_at=on_bed(layout.BED_TOP_ON_BED))
    if toy:
        spot = layout.on_bed(400 if toy == 6 else 520, 300 if toy == 6 else 280)
        boxes["toy"] = still.sprite(f"SleepView_Toythumb_{toy}_Use.png", None, true_at=on_bed(spot))
    if state == "asleep":
        zzzz(still, on_bed(layout.ZZZZ_ON_BED))

    still.sprite("Sleep_curtain.png", layout.CURTAIN_AT, scale=(1, 1))
    boxes["switch"] = still.sprite("Sleep_light_switch.png", layout.SWITCH_AT)
    if dark:
        still.sprite("Sleep_LightOFF.png", layout.DARK_AT, scale=(1, layout.DARK_SCALE_Y))

    # the panel and the frame's buttons
    still.sprite("LF_Penal.png", layout.PANEL_AT, scale=layout.PANEL_SCALE)
    still.sprite("common_next.png", layout.PAGE_FORWARD_AT, opacity=DIMMED if page == 2 else 1)
    still.sprite("common_previouse.png", layout.PAGE_BACK_AT, opacity=1 if page else DIMMED)
    still.sprite("LF_BabyButton.png", layout.HOME_AT)
    # as built the first page is squashed to 0.64; a page turn pops the thumbnails in to the fit
    thumb_scale = layout.THUMB_SCALE_AFTER_PAGING if page else layout.THUMB_SCALE_AT_BUILD
    for thumb in layout.THUMBS:
        if thumb.page == page:
            boxes[thumb.name] = still.sprite(thumb.name + ".png", (thumb.x, layout.THUMB_Y),
                                             scale=(1, thumb_scale))
    still.sprite("common_progress_back.png", layout.PROGRESS_AT)
    percent = {"start": 0, "dark": 25, "covered": 50, "asleep": 100, "touch": 0}[state]
    _bar(still, percent)
    if state == "asleep":
        still.sprite("Common_back.png", layout.NEXT_AT, flip=True)
    if state == "touch":
        _touch(still, boxes)
    return still.canvas, sorted(set(still.missing))


def _bar(still: Still, percent: float) -> None:
    image = still.picture("common_progress_bar.png")
    if image is None or percent <= 0:
        return
    w = round(image.width * percent / 100)
    part = image.crop((0, 0, w, image.height)).resize((w, image.height))
    x, t = true_point(*layout.PROGRESS_AT)
    still.canvas.alpha_composite(part, (round(x - image.width / 2), round(t - part.height / 2)))


def _rect_true(rect):
    x, y, w, h = rect
    x0, t1 = true_point(x, y)
    x1, t0 = true_point(x + w, y + h)
    return x0, t0, x1, t1


def _touch(still: Still, boxes: dict) -> None:
    draw = ImageDraw.Draw(still.canvas, "RGBA")
    for name, box in boxes.items():
        if box:
            draw.rectangle(box, outline=(90, 61, 92, 200), width=2)
    draw.rectangle(_rect_true(layout.COVER_RECT), outline=(40, 140, 240, 255), width=4)
    draw.rectangle(_rect_true(layout.UNCOVER_RECT), outline=(240, 120, 40, 255), width=3)
    sx0, st0, sx1, st1 = boxes["switch"]
    pull_t = true_point(0, layout.SWITCH_TOUCH_BELOW_Y)[1]
    draw.rectangle((sx0, max(st0, pull_t), sx1, st1), fill=(255, 60, 90, 70),
                   outline=(255, 60, 90, 255), width=3)
    grab_t = true_point(0, layout.BED_GRAB_ABOVE_Y)[1]
    draw.line((0, grab_t, layout.TRUE_W, grab_t), fill=(90, 61, 92, 255), width=2)
    # where a toy may land in the cradle (its centre)
    x0, t0 = layout.bed_to_true(*layout.on_bed(layout.TOY_SPOTS_X[0], layout.TOY_SPOTS_Y[1]))
    x1, t1 = layout.bed_to_true(*layout.on_bed(layout.TOY_SPOTS_X[1], layout.TOY_SPOTS_Y[0]))
    draw.rectangle((x0, t0, x1, t1), outline=(60, 170, 90, 255), width=3)


def main() -> None:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--resources", type=Path, action="append", required=True,
                    help="where to find the pictures; give it twice to look in a fresh export "
                         "first and then in Resources/ (the skeletons come from the last)")
    ap.add_argument("--out", type=Path, required=True)
    ap.add_argument("--state", default="start", choices=STATES)
    ap.add_argument("--baby", type=int, default=1)
    ap.add_argument("--rock", type=float, default=0.0)
    ap.add_argument("--page", type=int, default=0, choices=[0, 1, 2],
                    help="the panel's page; 1 and 2 are shown after a page turn")
    args = ap.parse_args()
    image, missing = scene(args.resources, args.state, args.baby, args.rock, args.page)
    image.convert("RGB").save(args.out)
    if missing:
        print("not exported yet: " + ", ".join(missing))


if __name__ == "__main__":
    main()
