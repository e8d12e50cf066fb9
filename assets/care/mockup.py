#!/usr/bin/python3
"""A still of the care scene put together from the exported pictures at the scene's places, to judge
the layout before (and beside) the game itself:

    assets/care/mockup.py [--resources Resources] [--baby 1] [--out build/sheets/care-mockup.png]

Four screens side by side: the start (sad baby, runny nose, spots, smell, tools on the shelf), the
ointment (the tube open, cream on every spot, the tissue wiping the nose), the brushing (a clean
diaper, the brush at the mouth with foam) and the start again with the touch areas drawn over it
(the rubbing areas of the spots, the nose and the mouth, and the boxes of everything touched).
Places are the scene's, in the 768 x 1024 frame, read from its C++ layout header
(Classes/activities/bath_care/care_view_layout.h, and activity_frame_layout.h for the frame's
buttons and bar), which owns them; a screen is 768 x 1280, the frame stretched 1.25 times taller.
Pictures that another family has not exported yet are drawn as outlines.
"""

from __future__ import annotations

import argparse
import math
import random
import sys
from pathlib import Path

from PIL import Image, ImageDraw

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]
sys.path[:0] = [str(HERE), str(HERE.parent / "babies"), str(REPO / "tools" / "assets")]

import layout_header  # noqa: E402
import particles  # noqa: E402
import pictures  # noqa: E402
import preview  # noqa: E402

SCENE = layout_header.scene("care_view")
FRAME = layout_header.scene("activity_frame")
STRETCH = 1.25
SCREEN = (768, 1280)
MIDDLE = (384, 512)  # the frame's middle, where the room stands at scale 1
BABY_AT = SCENE.BabyAt
I5 = layout_header.I5_HEIGHT

# Spot bones with their offsets, and the rubbing areas' places with no banner squash (one
# I5_Height lower).
SPOTS = [(spot.bone, spot.offset, (spot.x, spot.y - I5)) for spot in SCENE.Spots[1:]]
THUMB_X = [SCENE.FirstDiaperAt[0] + SCENE.DiaperSpacing * i for i in range(5)]
THUMB_Y = SCENE.FirstDiaperAt[1]
# The touch areas' lower-left corners are half an I5_Height lower.
NOSE_RECT = (SCENE.NoseArea[0], SCENE.NoseArea[1] - I5 // 2, SCENE.NoseAreaSize, SCENE.NoseAreaSize)
MOUTH_RECT = (SCENE.MouthArea[0], SCENE.MouthArea[1] - I5 // 2, SCENE.MouthAreaSize,
              SCENE.MouthAreaSize)
GREY = "#{:02x}{:02x}{:02x}".format(*SCENE.CopyGrey)


def screen(x: float, y: float) -> tuple[float, float]:
    return x, SCREEN[1] - y * STRETCH


class Stage:
    def __init__(self, resources: Path):
        self.resources = resources
        self.image = Image.new("RGBA", SCREEN, "#888888")
        self.boxes: list[tuple[str, tuple[float, float, float, float]]] = []

    def picture(self, name: str) -> Image.Image | None:
        path = self.resources / name
        return Image.open(path).convert("RGBA") if path.exists() else None

    def sprite(self, name: str, at, scale=(1.0, 0.8), opacity=255, screen_point=False,
               placeholder=(100, 60)):
        """Draws a picture centred on a frame point (or a screen point) at a frame scale."""
        cx, cy = at if screen_point else screen(*at)
        sx, sy = scale[0], scale[1] * (1 if screen_point else STRETCH)
        picture = self.picture(name)
        if picture is None:
            w, h = placeholder[0] * abs(sx), placeholder[1] * sy
            ImageDraw.Draw(self.image).rounded_rectangle(
                (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2), 12, outline="#5a3d5c", width=2)
            ImageDraw.Draw(self.image).text((cx - w / 2 + 6, cy - 6), name, fill="#5a3d5c")
            return
        w, h = max(1, round(picture.width * abs(sx))), max(1, round(picture.height * sy))
        picture = pictures.resize(picture, w, h)
        if sx < 0:
            picture = picture.transpose(Image.FLIP_LEFT_RIGHT)
        if opacity < 255:
            picture.putalpha(picture.getchannel("A").point(lambda a: a * opacity // 255))
        self.image.alpha_composite(picture, (round(cx - w / 2), round(cy - h / 2)))
        self.boxes.append((name, (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2)))

    def particles(self, system: dict, at, scale: float, seconds: float, seed: int):
        """A still of a particle system after it has run `seconds`, moved as the game moves it."""
        picture = self.picture(system["texture"])
        x0, y0 = screen(*at)
        for x, y, size, alpha, spin in simulate(system, seconds, seed):
            w = max(1, round(size * scale))
            h = max(1, round(size * scale * picture.height / picture.width * STRETCH))
            p = pictures.resize(picture, w, h).rotate(-spin, expand=True, resample=Image.BICUBIC)
            p.putalpha(p.getchannel("A").point(lambda a, k=max(0.0, alpha): round(a * k)))
            cx, cy = x0 + x * scale, y0 - y * scale * STRETCH
            self.image.alpha_composite(p, (round(cx - p.width / 2), round(cy - p.height / 2)))


def simulate(system: dict, seconds: float, seed: int, dt: float = 1 / 60):
    """The particles of a gravity-mode system after `seconds`: (x, y, size, alpha, spin) each, with x
    and y from the emitter in the system's own units, y up."""
    rng = random.Random(seed)
    vary = lambda base, var: base + var * rng.uniform(-1, 1)  # noqa: E731
    s = system
    life, rate = s["particleLifespan"], s["maxParticles"] / s["particleLifespan"]
    alive, counter = [], 0.0
    for _ in range(round(seconds / dt)):
        counter += dt
        while len(alive) < s["maxParticles"] and counter > 1 / rate:
            counter -= 1 / rate
            ttl = max(0.0, vary(life, s["particleLifespanVariance"]))
            angle = math.radians(vary(s["angle"], s["angleVariance"]))
            speed = vary(s["speed"], s["speedVariance"])
            size = max(0.0, vary(s["startParticleSize"], s["startParticleSizeVariance"]))
            end = max(0.0, vary(s["finishParticleSize"], s["finishParticleSizeVariance"]))
            a0 = s["startColor"][3] + s["startColorVariance"][3] * rng.uniform(-1, 1)
            a1 = s["finishColor"][3]
            spin0 = vary(s["rotationStart"], s["rotationStartVariance"])
            spin1 = vary(s["rotationEnd"], s["rotationEndVariance"])
            tangential = vary(s.get("tangentialAcceleration", 0), s.get("tangentialAccelVariance", 0))
            alive.append(dict(ttl=ttl, life=ttl, x=vary(0, s["sourcePositionVariance"][0]),
                              y=vary(0, s["sourcePositionVariance"][1]),
                              vx=math.cos(angle) * speed, vy=math.sin(angle) * speed, size=size,
                              dsize=(end - size) / ttl if ttl else 0, alpha=a0,
                              dalpha=(a1 - a0) / ttl if ttl else 0, spin=spin0,
                              dspin=(spin1 - spin0) / ttl if ttl else 0, tangential=tangential))
        for p in alive:
            p["ttl"] -= dt
            d = math.hypot(p["x"], p["y"]) or 1
            rx, ry = p["x"] / d, p["y"] / d
            p["vx"] += (-ry * p["tangential"] + s["gravity"][0]) * dt
            p["vy"] += (rx * p["tangential"] + s["gravity"][1]) * dt
            p["x"] += p["vx"] * dt
            p["y"] += p["vy"] * dt
            p["size"] = max(0.0, p["size"] + p["dsize"] * dt)
            p["alpha"] += p["dalpha"] * dt
            p["spin"] += p["dspin"] * dt
        alive = [p for p in alive if p["ttl"] > 0]
    return [(p["x"], p["y"], p["size"], p["alpha"], p["spin"]) for p in alive]


def baby_layer(resources: Path, baby: int, visible, scale: float, grey: bool) -> Image.Image:
    skeleton = preview.Skeleton(resources, preview.SKELETONS[baby - 1])
    skeleton.pose("Sad", 0.0)
    layer = Image.new("RGBA", SCREEN, (0, 0, 0, 0))
    skeleton.draw(layer, screen(*BABY_AT), scale, visible)
    if grey:
        layer = pictures.tint(layer, GREY)
    return layer, skeleton


def bone_point(skeleton, bone: str, offset=(0, 0)) -> tuple[float, float]:
    m = skeleton.world()[bone]
    x, y = screen(*BABY_AT)
    return x + m[0, 2] + offset[0], y - (m[1, 2] + offset[1])


def scene(resources: Path, baby: int, phase: str) -> Image.Image:
    st = Stage(resources)
    st.sprite("CareView_BG.png", MIDDLE, (1.0, 1.0))
    diaper = 3 if phase == "brush" else 0
    look = preview.outfit(diaper=diaper, nose=phase not in ("brush",))
    copy, _ = baby_layer(resources, baby, look, SCENE.CopyLarger, True)
    st.image.alpha_composite(copy)
    layer, skeleton = baby_layer(resources, baby, look, 1.0, False)
    st.image.alpha_composite(layer)
    if phase != "brush":
        for bone, offset, _ in SPOTS:
            st.sprite("careView_warts.png", bone_point(skeleton, bone, offset), (1, 1),
                      screen_point=True)
            if phase == "ointment":
                st.sprite("CareView_Body_Dirt.png", bone_point(skeleton, bone, offset), (1, 1),
                          screen_point=True)
        if phase != "ointment":
            st.sprite("Playarea_Nose_Bubble.png", bone_point(skeleton, SCENE.NoseBone), (1, 1),
                      screen_point=True)
    if phase in ("start", "hits"):
        for i, at in enumerate(SCENE.SmellAt):
            st.particles(particles.POOPY_SMELL, at, 1.0, 6.0 + i * 0.37, i)
    st.sprite("LF_Penal.png", SCENE.DiaperBarAt, (SCENE.DiaperBarScaleX, 1.0),
              placeholder=(384, 110))
    st.sprite("common_next.png", SCENE.PageNextAt)
    st.sprite("common_previouse.png", SCENE.PagePreviousAt, opacity=SCENE.InactiveButtonOpacity)
    st.sprite("common_progress_back.png", FRAME.BarAt, placeholder=(400, 40))
    for i, x in enumerate(THUMB_X):
        st.sprite(f"diaper_thumb_{i + 1}.png", (x, THUMB_Y), (SCENE.DiaperScale,) * 2)
    for i, at in enumerate(SCENE.ToyAt[1:], start=1):
        st.sprite(f"CareView_Toys_{i}.png", at)
    st.sprite("CareView_Tools.png", SCENE.ToolsShelfAt)
    st.sprite("Eating_tissue_thumb.png", SCENE.TissueSlide.on_shelf,
              (-SCENE.TissueThumbScale, SCENE.TissueThumbScale))
    if phase != "brush":
        st.sprite("CareView_Brush.png", SCENE.BrushSlide.on_shelf)
    st.sprite("CareView_Tube_Open.png" if phase != "start" and phase != "hits" else
              "CareView_Tube.png", SCENE.TubeSlide.on_shelf)
    st.sprite("LF_BabyButton.png", FRAME.HomeAt, placeholder=(100, 100))
    if phase == "ointment":
        st.sprite("Eating_tissue_use.png", (SCENE.TissueOnNose[0], SCENE.TissueOnNose[1] - I5))
    if phase == "brush":
        st.sprite("CareView_Brush_Paste_Use.png", (MOUTH_RECT[0] + 25 + 80, MOUTH_RECT[1] + 25 - 10))
        st.particles(particles.BRUSH_FOAM, (SCENE.BrushFoamAt[0], SCENE.BrushFoamAt[1] - I5),
                     SCENE.BrushFoamScale, 2.0, 3)
        st.sprite("Common_back.png", FRAME.NextAt, (-1, 0.8), placeholder=(100, 100))
    if phase == "hits":
        draw_hits(st)
    return st.image


def draw_hits(st: Stage) -> None:
    draw = ImageDraw.Draw(st.image)
    touched = {"common_next.png", "common_previouse.png", "CareView_Toys_1.png", "CareView_Toys_2.png",
               "Eating_tissue_thumb.png", "CareView_Brush.png", "CareView_Tube.png"}
    touched |= {f"diaper_thumb_{i}.png" for i in range(1, 6)}
    for name, box in st.boxes:
        if name in touched:
            draw.rectangle(box, outline="#e0457b", width=2)
    for _, _, (x, y) in SPOTS:
        cx, cy = screen(x, y)
        draw.rectangle((cx - 55, cy - 60 * STRETCH, cx + 55, cy + 60 * STRETCH), outline="#2f8f83")
    for x, y, w, h in (NOSE_RECT, MOUTH_RECT):
        x0, y0 = screen(x, y + h)
        draw.rectangle((x0, y0, x0 + w, y0 + h * STRETCH), outline="#3a7fb8", width=3)


def main() -> None:
    ap = argparse.ArgumentParser()
    ap.add_argument("--resources", type=Path, default=REPO / "Resources")
    ap.add_argument("--baby", type=int, default=1)
    ap.add_argument("--out", type=Path, default=REPO / "build" / "sheets" / "care-mockup.png")
    args = ap.parse_args()
    shots = [scene(args.resources, args.baby, p) for p in ("start", "ointment", "brush", "hits")]
    sheet = Image.new("RGB", (SCREEN[0] * len(shots) + 10 * (len(shots) - 1), SCREEN[1]), "#5a3d5c")
    for i, shot in enumerate(shots):
        sheet.paste(shot.convert("RGB"), (i * (SCREEN[0] + 10), 0))
    args.out.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(args.out)
    print(args.out)


if __name__ == "__main__":
    main()
