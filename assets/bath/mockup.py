#!/usr/bin/python3
"""A still of the bath scene put together from the exported pictures, by the scene's places, scales
and drawing order, with the baby posed from its exported skeleton and the particle systems run
forward for a moment. It judges layout and finish without the game:

    assets/bath/mockup.py --resources Resources --out bath.png [--state start|soap|shampoo|shower|
                                                                 drained|drying] [--baby N]

Places and scales are those the scene gives its sprites; a picture of w x h pixels at scale (sx, sy)
covers w * sx by h * sy * 1.25 true pixels of the 768 x 1280 screen.
"""

from __future__ import annotations

import argparse
import math
import plistlib
import random
import sys
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parents[1] / "assets" / "babies"),
                str(HERE.parents[1] / "tools" / "assets")]

import layout  # noqa: E402
import on_baby  # noqa: E402
from draw import STRETCH, true_point  # noqa: E402

SKELETONS = ["Baby", "Baby_2", "Baby_3", "Baby_4"]
SCENE = layout.SCENE
SHOWN_DIRT = [name for name, shown in zip(SCENE.dirt_pictures, SCENE.dirt_shown_at_start) if shown]
# Soap bubble k rides on the bone of the range it falls in.
SOAP_BUBBLE_BONES = [SCENE.soap_bubble_bones[r]
                     for r in range(1, SCENE.SoapBubbleRanges + 1)
                     for _ in range(SCENE.soap_bubble_range_last[r - 1] + 1,
                                    SCENE.soap_bubble_range_last[r] + 1)]


class Still:
    def __init__(self, resources: Path):
        self.resources = resources
        self.items: list[tuple[int, int, callable]] = []  # z, arrival, paint

    def picture(self, name: str) -> Image.Image:
        return Image.open(self.resources / name).convert("RGBA")

    def sprite(self, name, at, z=0, scale=layout.FIT, opacity=1.0, flip=False, rotation=0.0):
        """A sprite by its design point and scale in the frame."""
        def paint(canvas):
            image = self.picture(name)
            if flip:
                image = image.transpose(Image.FLIP_LEFT_RIGHT)
            w = max(1, round(image.width * scale[0]))
            h = max(1, round(image.height * scale[1] * STRETCH))
            image = image.resize((w, h), Image.LANCZOS)
            if rotation:
                image = image.rotate(-rotation, resample=Image.BICUBIC, expand=True)
            _paste(canvas, image, true_point(*at), opacity)
        self._add(z, paint)

    def riding(self, name, skeleton_point, opacity=1.0):
        """A picture on a bone of the baby at (400, 140): a skeleton unit is a true pixel."""
        def paint(canvas):
            x, y = skeleton_point
            bx, bt = true_point(*layout.BABY_AT)
            _paste(canvas, self.picture(name), (bx + x, bt - y), opacity)
        return paint

    def _add(self, z, paint):
        self.items.append((z, len(self.items), paint))

    def render(self) -> Image.Image:
        canvas = Image.new("RGBA", (768, 1280), "#ffffff")
        for _, _, paint in sorted(self.items, key=lambda item: item[:2]):
            paint(canvas)
        return canvas


def _paste(canvas, image, centre, opacity=1.0):
    if opacity < 1:
        alpha = image.getchannel("A").point(lambda a: round(a * opacity))
        image = image.copy()
        image.putalpha(alpha)
    x = round(centre[0] - image.width / 2)
    t = round(centre[1] - image.height / 2)
    canvas.alpha_composite(image, (max(0, x), max(0, t)),
                           (max(0, -x), max(0, -t)))


# --- Particles: the gravity mode, run forward ----------------------------------------------------------

def particles(still: Still, plist: str, at, scale, seconds=3.0, seed=1):
    """The system's particles after `seconds` of emission, drawn with their tint and size."""
    with open(still.resources / plist, "rb") as f:
        d = plistlib.load(f)
    texture = still.picture(d["textureFileName"])
    rng = random.Random(seed)
    life = d["particleLifespan"]
    rate = d["maxParticles"] / life

    def var(key):
        return d.get(key, 0) + d.get(key + "Variance", 0) * (rng.random() * 2 - 1)

    def paint(canvas):
        sx, sy = scale
        ox, ot = true_point(*at)
        count = int(rate * seconds)
        for i in range(count):
            born = seconds * i / count
            lifespan = max(0.01, var("particleLifespan"))
            age = seconds - born
            px = d.get("sourcePositionVariancex", 0) * (rng.random() * 2 - 1)
            py = d.get("sourcePositionVariancey", 0) * (rng.random() * 2 - 1)
            angle = math.radians(var("angle"))
            speed = var("speed")
            size0, size1 = var("startParticleSize"), d.get("finishParticleSize", -1)
            size1 = size0 if size1 < 0 else size1 + d.get("finishParticleSizeVariance", 0) * (
                rng.random() * 2 - 1)
            colour0 = [var("startColor" + c) for c in ("Red", "Green", "Blue", "Alpha")]
            colour1 = [var("finishColor" + c) for c in ("Red", "Green", "Blue", "Alpha")]
            if age > lifespan:
                continue
            t = age
            gx, gy = d.get("gravityx", 0), d.get("gravityy", 0)
            x = px + speed * math.cos(angle) * t + 0.5 * gx * t * t
            y = py + speed * math.sin(angle) * t + 0.5 * gy * t * t
            f = t / lifespan
            size = size0 + (size1 - size0) * f
            colour = [a + (b - a) * f for a, b in zip(colour0, colour1)]
            w = max(1, round(size * sx))
            h = max(1, round(size * texture.height / texture.width * sy * STRETCH))
            sprite = texture.resize((w, h), Image.LANCZOS)
            r, g, b, a = sprite.split()
            r = r.point(lambda v: round(v * max(0, min(1, colour[0]))))
            g = g.point(lambda v: round(v * max(0, min(1, colour[1]))))
            b = b.point(lambda v: round(v * max(0, min(1, colour[2]))))
            a = a.point(lambda v: round(v * max(0, min(1, colour[3]))))
            sprite = Image.merge("RGBA", (r, g, b, a))
            _paste(canvas, sprite, (ox + x * sx, ot - y * sy * STRETCH))
    return paint


# --- The scene -------------------------------------------------------------------------------------------

def scene(resources: Path, state: str, baby: int) -> Image.Image:
    from preview import Skeleton, outfit  # the babies' own poser, reading only Resources/

    still = Still(resources)
    soaped = state in ("soap",)
    shampooed = state in ("shampoo",)
    shower = state == "shower"
    drained = state in ("drained", "drying")
    still.sprite("BathView_Background.png", (384, 512), scale=layout.ONE)
    still.sprite("common_progress_back.png", layout.BAR.at, z=layout.BAR.z)
    bar = {"start": 0, "soap": 35, "shampoo": 60, "shower": 60, "drained": 85, "drying": 92}[state]
    still.items.append((layout.BAR.z, len(still.items), _bar(still, bar)))
    still.sprite("Bath_back.png", layout.TUB_BACK.at, z=layout.TUB_BACK.z)
    if not drained:
        still.sprite("Bath_water.png", layout.TUB_WATER.at, z=layout.TUB_WATER.z)
    skeleton = Skeleton(resources, SKELETONS[baby - 1])
    skeleton.reset()

    def paint_baby(canvas):
        bx, bt = true_point(*layout.BABY_AT)
        skeleton.draw(canvas, (bx, bt), 1.0, outfit())
    still._add(0, paint_baby)
    for name in ([] if state in ("shower", "drained", "drying") else SHOWN_DIRT):
        bone, offset, _ = on_baby.DIRT[name]
        still._add(0, still.riding(name, on_baby.place(bone, offset)))
    if shampooed:
        still._add(0, still.riding("BathView_ShampooRub.png", on_baby.place(*SCENE.ShampooRub),
                                   opacity=0.0 if state == "shampoo" else 1))
    if soaped:
        for bone, offset in zip(SOAP_BUBBLE_BONES, SCENE.soap_bubble_offsets[1:]):
            still._add(0, still.riding("New_Soa_bubble.png", on_baby.place(bone, offset)))
    if shampooed:
        for offset in SCENE.shampoo_bubble_offsets[1:]:
            still._add(0, still.riding("shampoo_bubble-hd.png", on_baby.place("Hair", offset)))
    if state == "drying":
        anchor = on_baby.place(*layout.DROP_ANCHOR)
        left, bottom = anchor[0] - layout.DROP_ANCHOR_SIZE[0] / 2, anchor[1] - layout.DROP_ANCHOR_SIZE[1] / 2
        for k, (x, y) in enumerate(layout.DROP_POSITIONS):
            if k % 3 == 0:
                continue  # some are dry already
            still._add(0, still.riding("bath_water_drops.png", (left + x - layout.DROP_SHIFT,
                                                                bottom + y - layout.DROP_SHIFT)))
    if not drained:
        still.items.append((SCENE.TubBubbles.z, len(still.items),
                            particles(still, "bubblesSoap.plist", layout.TUB_BUBBLES[0],
                                      (layout.TUB_BUBBLES[1],) * 2, seconds=6)))
    toys = {"start": [], "soap": [1], "shampoo": [1, 2], "shower": [1, 2, 3], "drained": [5, 4, 3],
            "drying": [5, 4, 3]}[state]
    for (x, y), n in zip(layout.FLOATING_TOYS, toys):
        y = layout.FLOATING_TOYS_DRAINED_Y if drained else y
        still.sprite(f"BathViewToy_Use{n}.png", (x, y))
    if not drained:
        still.sprite("Bath_Waterup.png", layout.WATER_TOP.at, z=layout.WATER_TOP.z)
    still.sprite("Bath_tap_On.png" if shower else "Bath_tap_Off.png", layout.TAP.at, z=layout.TAP.z)
    if shower:
        still.items.append((SCENE.TapWater.z, len(still.items),
                            particles(still, "tapWater.plist", layout.TAP_WATER[0],
                                      (layout.TAP_WATER[1],) * 2)))
    still.sprite("Bath_up.png", layout.TUB_FRONT.at, z=layout.TUB_FRONT.z)
    if drained:
        still.sprite("bath_TowlThumb.png", layout.TOWEL.at, z=layout.TOWEL.z)
    if state == "drying":
        towel_at = (470, 520)  # where the finger holds it in this still
        still.sprite("bath_TowlUse.png", towel_at, z=SCENE.TowelInHandZ,
                     scale=(layout.TOWEL_IN_HAND_SCALE,) * 2)
    still.sprite("LF_Penal.png", layout.PANEL.at, z=layout.PANEL.z, scale=layout.PANEL.scale)
    still.sprite("BathWaterTap_ON.png" if drained else "BathWaterTap_OFF.png", layout.DRAIN.at,
                 z=layout.DRAIN.z)
    for i, at in enumerate(layout.TOY_ICONS, start=1):
        still.sprite(f"BathViewToy_{i}.png", at, z=layout.TOY_ICON_Z)
    still.sprite("Bath_showersedow.png", layout.SHOWER_SHADOW.at, z=layout.SHOWER_SHADOW.z)
    still.sprite("Bath_shower.png", layout.SHOWER.at, z=layout.SHOWER.z)
    if state == "soap":
        still.sprite("Soap_Use.png", (470, 480), z=layout.SOAP_IN_HAND.z)
        # The foam at the middle of the resting soap's picture, in the soap's space.
        rest_w, rest_h = still.picture("Soap_thumb.png").size
        foam_at = (470 - layout.SOAP_IN_HAND.canvas[0] / 2 + rest_w / 2,
                   480 - (layout.SOAP_IN_HAND.canvas[1] / 2 - rest_h / 2) * layout.FIT[1])
        foam_scale = (SCENE.FoamScale * layout.FIT[0], SCENE.FoamScale * layout.FIT[1])
        still.items.append((layout.SOAP_IN_HAND.z, len(still.items), particles(
            still, "plateFoam.plist", foam_at, foam_scale, seconds=1.5)))
    else:
        still.sprite("Soap_thumb.png", layout.SOAP.at, z=layout.SOAP.z)
    still.sprite("shampoo_thumb.png", layout.SHAMPOO.at, z=layout.SHAMPOO.z)
    still.sprite("decoration.png", layout.DECORATION.at, z=layout.DECORATION.z)
    if shower:
        still.items.append((SCENE.ShowerWater.z, len(still.items),
                            particles(still, "shower_view1_particle.plist", layout.SHOWER_WATER[0],
                                      (layout.SHOWER_WATER[1],) * 2)))
    still.sprite("LF_BabyButton.png", layout.HOME.at, z=layout.HOME.z)
    if state == "drying":
        still.sprite("Common_back.png", layout.NEXT.at, z=layout.NEXT.z, flip=True)
    return still.render()


def _bar(still: Still, percent: float):
    def paint(canvas):
        image = still.picture("common_progress_bar.png")
        w = round(image.width * percent / 100)
        if w <= 0:
            return
        part = image.crop((0, 0, w, image.height))
        part = part.resize((w, round(image.height * 0.8 * STRETCH)))
        x, t = true_point(*layout.BAR.at)
        canvas.alpha_composite(part, (round(x - image.width / 2), round(t - part.height / 2)))
    return paint


def main() -> None:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--resources", type=Path, required=True)
    ap.add_argument("--out", type=Path, required=True)
    ap.add_argument("--state", default="start",
                    choices=["start", "soap", "shampoo", "shower", "drained", "drying"])
    ap.add_argument("--baby", type=int, default=1)
    args = ap.parse_args()
    scene(args.resources, args.state, args.baby).convert("RGB").save(args.out)


if __name__ == "__main__":
    main()
