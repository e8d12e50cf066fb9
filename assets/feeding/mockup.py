#!/usr/bin/python3
"""Stills of the feeding scene put together from the exported pictures, by the scene's places,
scales, turns and drawing order, with the baby posed from its exported skeleton and the particle
systems run forward. They judge layout and finish without the game:

    assets/feeding/mockup.py --resources Resources --out build/sheets/feeding [--baby N] [--boxes]

writes fruit.png, board.png, plates.png, milk.png and cereal.png into the folder: each a row of
moments of that meal. With --boxes the touch and drop tests are outlined over them.

A sprite at (x, y) with scale (sx, sy), turned r degrees clockwise, shows its pixel (u, v) at the
design point (x, y) + R(r) (sx (u - w/2), sy (h/2 - v)); the screen shows design (x, y) at true
(x, 1280 - 1.25 y). A layer scales about the frame's centre (384, 512).
"""

from __future__ import annotations

import argparse
import math
import plistlib
import random
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parents[1] / "assets" / "babies"),
                str(HERE.parents[1] / "tools" / "assets")]

import layout  # noqa: E402
from draw import STRETCH  # noqa: E402

SKELETONS = ["Baby", "Baby_2", "Baby_3", "Baby_4"]
PARK = (100000, 100000)
SPOON_Z = layout.SCENE.SupportZ + 1   # the spoon in use goes over the particles
FIT = layout.FIT
ONE = layout.ONE
# Each fruit's smear on the face (of 255) and its crumbs' tint, by fruit.
SMEAR = {n: tuple(fruit.smear) for n, fruit in enumerate(layout.SCENE.Fruits) if n}
CRUMBS = {n: tuple(fruit.crumbs[:3]) for n, fruit in enumerate(layout.SCENE.Fruits) if n}
CEREAL_SMEAR = tuple(round(c * 255) for c in layout.SCENE.SmearColour)


def to_screen() -> np.ndarray:
    return np.array([[1, 0, 0], [0, -STRETCH, 1280], [0, 0, 1]], dtype=float)


def node_matrix(at, scale=FIT, turn=0.0, size=(0, 0), anchor=(0.5, 0.5)) -> np.ndarray:
    """Node space (y up, origin at the content's lower left) to the parent's space."""
    a = math.radians(turn)
    c, s = math.cos(a), math.sin(a)
    rot = np.array([[c, s, 0], [-s, c, 0], [0, 0, 1]])
    sc = np.diag([scale[0], scale[1], 1.0])
    t = np.array([[1, 0, at[0]], [0, 1, at[1]], [0, 0, 1]])
    off = np.array([[1, 0, -anchor[0] * size[0]], [0, 1, -anchor[1] * size[1]], [0, 0, 1]])
    return t @ rot @ sc @ off


def layer_matrix(at=(0, 0), scale=(1.0, 1.0)) -> np.ndarray:
    c = np.array([[1, 0, 384], [0, 1, 512], [0, 0, 1]])
    return (np.array([[1, 0, at[0]], [0, 1, at[1]], [0, 0, 1]]) @ c @ np.diag([scale[0], scale[1], 1])
            @ np.linalg.inv(c))


class Still:
    def __init__(self, resources: Path):
        self.resources = resources
        self.items: list = []
        self.boxes: list = []
        self.cache: dict = {}

    def picture(self, name: str) -> Image.Image:
        if name not in self.cache:
            self.cache[name] = Image.open(self.resources / name).convert("RGBA")
        return self.cache[name]

    def sprite(self, name, at, z=0, scale=FIT, turn=0.0, opacity=1.0, flip=False, parent=None,
               box=None):
        """`parent` is a matrix from the parent's space to the frame (a layer's)."""
        if at == PARK:
            return
        image = self.picture(name)
        m = node_matrix(at, scale, turn, image.size)
        if parent is not None:
            m = parent @ m
        self.items.append((z, len(self.items), ("sprite", name, m, opacity, flip)))
        if box:
            w, h = image.size
            corners = [m @ np.array([x, y, 1]) for x in (0, w) for y in (0, h)]
            xs, ys = [p[0] for p in corners], [p[1] for p in corners]
            self.boxes.append((box, (min(xs), min(ys), max(xs), max(ys))))

    def rect_box(self, colour, rect):
        x, y, w, h = rect
        self.boxes.append((colour, (x, y, x + w, y + h)))

    def add(self, z, paint):
        self.items.append((z, len(self.items), ("paint", paint)))

    def render(self, boxes=False) -> Image.Image:
        canvas = Image.new("RGBA", (768, 1280), "#ffffff")
        for _, _, item in sorted(self.items, key=lambda i: i[:2]):
            if item[0] == "paint":
                item[1](canvas)
            else:
                _, name, m, opacity, flip = item
                self._draw(canvas, self.picture(name), m, opacity, flip)
        if boxes:
            draw = ImageDraw.Draw(canvas)
            for colour, (x0, y0, x1, y1) in self.boxes:
                draw.rectangle((x0, 1280 - STRETCH * y1, x1, 1280 - STRETCH * y0), outline=colour,
                               width=3)
        return canvas

    @staticmethod
    def _draw(canvas, image, m, opacity, flip):
        w, h = image.size
        if flip:
            image = image.transpose(Image.FLIP_LEFT_RIGHT)
        pixel = np.array([[1, 0, 0], [0, -1, h], [0, 0, 1]])   # picture (u, v) to node space
        full = to_screen() @ m @ pixel
        inv = np.linalg.inv(full)
        layer = image.transform(canvas.size, Image.AFFINE, tuple(inv[:2].flatten()),
                                resample=Image.BICUBIC)
        if opacity < 1:
            layer.putalpha(layer.getchannel("A").point(lambda a: round(a * opacity)))
        canvas.alpha_composite(layer)


# --- The baby -----------------------------------------------------------------------------------

def baby(still: Still, which: int, animation="Idle", t=0.0, smear=None, smear_alpha=0.0):
    from preview import Skeleton, outfit
    skeleton = Skeleton(still.resources, SKELETONS[which - 1])
    if animation in skeleton.data["animations"]:
        skeleton.pose(animation, t)
    bx, bt = layout.true_of(layout.BABY)
    shown = outfit(bib=True, smear=smear is not None and smear_alpha > 0)

    def paint_copy(canvas):
        layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
        below = layout.SCENE.Baby[1] - layout.SCENE.Shadow[1]   # the black copy stands lower
        skeleton.draw(layer, (bx, bt + below * STRETCH), 1.0, outfit())
        alpha = layer.getchannel("A").point(lambda a: round(a * layout.SCENE.ShadowOpacity / 255))
        black = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
        black.putalpha(alpha)
        canvas.alpha_composite(black)

    def paint(canvas):
        if smear is not None:
            r, g, b = smear
            skeleton.colour["Food_Drt"] = (r / 255, g / 255, b / 255, smear_alpha)
        skeleton.draw(canvas, (bx, bt), 1.0, shown)
    still.add(0, paint_copy)
    still.add(0, paint)


# --- Particles, the gravity mode run forward --------------------------------------------------------

def particles(still: Still, plist: str, at, scale, seconds, z, texture=None, start_colour=None,
              end_colour=None, speed_less=0.0, count_less=0, duration=None, parent=None, seed=1):
    with open(still.resources / plist, "rb") as f:
        d = plistlib.load(f)
    picture = still.picture(texture or d["textureFileName"])
    rng = random.Random(seed)
    life = d["particleLifespan"]
    count = d["maxParticles"] - count_less
    rate = count / life
    emit_for = d["duration"] if duration is None else duration
    origin = np.array([at[0], at[1], 1.0])
    if parent is not None:
        origin = parent @ origin

    def var(key, base=None):
        return (d.get(key, 0) if base is None else base) + d.get(key + "Variance", 0) * (
            rng.random() * 2 - 1)

    def paint(canvas):
        n = int(rate * min(seconds, emit_for if emit_for >= 0 else seconds))
        for i in range(n):
            born = i / rate
            age = seconds - born
            lifespan = max(0.01, var("particleLifespan"))
            px, py = (d.get("sourcePositionVariancex", 0) * (rng.random() * 2 - 1),
                      d.get("sourcePositionVariancey", 0) * (rng.random() * 2 - 1))
            angle = math.radians(var("angle"))
            speed = var("speed", d["speed"] - speed_less)
            size0 = var("startParticleSize")
            size1 = d.get("finishParticleSize", -1)
            size1 = size0 if size1 < 0 else var("finishParticleSize")
            spin0, spin1 = var("rotationStart"), var("rotationEnd")
            c0 = start_colour or [var("startColor" + c) for c in ("Red", "Green", "Blue", "Alpha")]
            c1 = end_colour or [var("finishColor" + c) for c in ("Red", "Green", "Blue", "Alpha")]
            if age > lifespan or age < 0:
                continue
            gx, gy = d.get("gravityx", 0), d.get("gravityy", 0)
            x = px + speed * math.cos(angle) * age + 0.5 * gx * age * age
            y = py + speed * math.sin(angle) * age + 0.5 * gy * age * age
            f = age / lifespan
            size = size0 + (size1 - size0) * f
            colour = [a + (b - a) * f for a, b in zip(c0, c1)]
            spin = spin0 + (spin1 - spin0) * f
            w = max(1, round(size * scale[0]))
            h = max(1, round(size * picture.height / picture.width * scale[1] * STRETCH))
            sprite = picture.resize((w, h), Image.LANCZOS).rotate(-spin, expand=True,
                                                                   resample=Image.BICUBIC)
            arr = np.asarray(sprite).astype(np.float32)
            arr *= np.array([max(0, min(1, c)) for c in colour], dtype=np.float32)
            sprite = Image.fromarray(arr.clip(0, 255).astype(np.uint8))
            cx = origin[0] + x * scale[0]
            cy = origin[1] + y * scale[1]
            X, Y = cx, 1280 - STRETCH * cy
            canvas.alpha_composite(sprite, (max(0, round(X - sprite.width / 2)),
                                            max(0, round(Y - sprite.height / 2))))
    still.add(z, paint)


# --- The frame common to every meal ---------------------------------------------------------------

def frame(still: Still, which: int, meal: int, smear=None, smear_alpha=0.0, animation="Idle",
          t=0.0, bar=None):
    still.sprite("Eating_Background.png", (384, 512), scale=ONE)
    still.sprite("Eating_chair.png", layout.CHAIR)
    baby(still, which, animation, t, smear, smear_alpha)
    still.sprite("Eating_shalf.png", layout.SHELF, scale=ONE)
    still.sprite("LF_BabyButton.png", layout.HOME_BUTTON, z=layout.BUTTON_Z, box="#3a7bd5")
    if bar is not None:
        still.sprite("common_progress_back.png", layout.PROGRESS)
        image = still.picture("common_progress_bar.png")

        def paint(canvas, image=image):
            w = round(image.width * bar / 100)
            if w > 0:
                part = image.crop((0, 0, w, image.height)).resize((w, image.height))
                x, t = layout.true_of(layout.PROGRESS)
                canvas.alpha_composite(part, (round(x - image.width / 2), round(t - part.height / 2)))
        still.add(layout.FRAME.BarZ, paint)


def decorations(still: Still):
    still.sprite("Lost_Found_Use_4.png", layout.DECORATION_LEFT, z=layout.DECORATION_Z,
                 scale=layout.DECORATION_SCALE)
    still.sprite("Lost_Found_Use_2.png", layout.DECORATION_RIGHT, z=layout.DECORATION_Z,
                 scale=layout.DECORATION_SCALE)


def tissue(still: Still, held=False):
    name = "Eating_tissue_box.png" if held else "Eating_tissue_thumb.png"
    still.sprite(name, layout.TISSUE_BOX, scale=(1, 1) if held else FIT, box="#d53a7b")
    if held:
        still.sprite("Eating_tissue_use.png", (372, 420), z=layout.SCENE.TissueInHandZ)
        still.rect_box("#d53a7b", layout.FACE_RECT)


# --- Fruit ------------------------------------------------------------------------------------------

def fruit_choosing(still, which):
    frame(still, which, 1)
    panel = np.eye(3)
    panel_z = layout.SCENE.FruitPanelZ   # what the panel holds counts within it
    still.sprite("LF_Penal.png", layout.PANEL, z=panel_z, scale=(2, 1), parent=panel)
    decorations(still)
    for i, at in enumerate(layout.THUMBS[:4], start=1):
        still.sprite(f"furite_penal_thumb_{i}.png", at, z=panel_z, box="#3a7bd5")
    still.sprite("Eating_darkBluePlate.png", layout.PLATE)
    still.sprite("common_next.png", layout.SCENE.NextPage, z=panel_z + layout.SCENE.PanelButtonZ,
                 box="#3a7bd5")
    still.sprite("common_previouse.png", layout.SCENE.PreviousPage,
                 z=panel_z + layout.SCENE.PanelButtonZ, opacity=layout.SCENE.InactiveButton / 255)


def fruit_eating(still, which, n, bites=0, held=None):
    frame(still, which, 1, SMEAR[n], min(1.0, layout.SCENE.SmearPerPiece * bites),
          "Eat_Idle" if held else "Idle")
    decorations(still)
    still.sprite("Eating_darkBluePlate.png", layout.PLATE)
    places = layout.PLATE_LAYOUT[n]
    for i in range(7, 0, -1):
        place = places[i - 1]
        if place is None or i <= bites:
            continue
        x, y, turn, mirrored = place
        at = (x, y)
        z = layout.SCENE.HeldPieceZ - i
        if held == i:
            at, z = (380, 345 + 8), layout.SCENE.HeldPieceZ
            turn = 0
        still.sprite(f"furite_inside_plate_{n}.png", at, z=z, turn=turn, flip=mirrored,
                     box="#3a7bd5" if held in (None, i) else None)
    still.rect_box("#e0302a", layout.FRUIT_MOUTH)
    if held:
        particles(still, "Eating.plist", (380, 347.2), ONE, 0.3, layout.SCENE.SupportZ,
                  start_colour=[*CRUMBS[n], 0.5], end_colour=[*CRUMBS[n], 0.0])


def wipe(still, which, meal=1):
    """The face wipe: the smear on, the box emptied (scale 1 once picked), the tissue at the face."""
    frame(still, which, meal, SMEAR[1], 0.7)
    decorations(still)
    still.sprite("Eating_darkBluePlate.png", layout.PLATE)
    tissue(still, held=True)


def board(still, n, stage):
    """The cutting board with fruit n: 0 uncut, 1 after cut 1, 2 after cut 2, 3 after cut 3."""
    still.sprite("Fruite_Background.png", (384, 512), scale=ONE)
    still.sprite("LF_Penal.png", layout.BOARD.PanelBackdrop, scale=(2, 1))
    for i, at in enumerate(layout.THUMBS[:4], start=1):
        still.sprite(f"furite_penal_thumb_{i}.png", at, box="#3a7bd5")
    still.sprite("common_next.png", layout.BOARD.NextPage, z=layout.BOARD.PageButtonZ)
    still.sprite("common_previouse.png", layout.BOARD.PreviousPage, z=layout.BOARD.PageButtonZ,
                 opacity=layout.BOARD.InactiveButton / 255)
    if n == 7:
        for k in (1, 2, 3, 4):
            hidden = (k == 1 and stage >= 1) or (k == 2 and stage >= 2) or (k in (3, 4) and stage >= 3)
            if not hidden:
                still.sprite(f"fruite7_part_{k}.png", layout.BANANA)
        for k, at in enumerate(layout.BANANA_SLICES, start=1):
            if (k == 1 and stage >= 1) or (k == 2 and stage >= 2) or (k >= 3 and stage >= 3):
                still.sprite("fruite7_part_22.png", at)
        banana = layout.BOARD.OpeningGuides[7].scale
        # Below the middle of each begin zone, by the drop the scene gives each cut.
        drops = [layout.BOARD.BananaOpeningDrop, *layout.BOARD.BananaCutDrops[1:3]]
        guides = [(banana, (x + w / 2, y + h / 2 - drop))
                  for ((x, y, w, h), _), drop in zip(layout.BANANA_ZONES, drops)]
        zones = layout.BANANA_ZONES
    else:
        if stage == 0:
            still.sprite(f"fruite{n}_part_1.png", layout.WHOLE)
        else:
            left = f"fruite{n}_part_{22 if stage >= 2 else 2}.png"
            right = f"fruite{n}_part_{22 if stage >= 3 else 3}.png"
            wider = 1 + layout.BOARD.Fruit1Widening   # fruit 1's halves widen as they are cut
            sx_left = wider if (n == 1 and stage >= 2) else 1.0
            sx_right = wider if (n == 1 and stage >= 3) else 1.0
            rx, ry = layout.HALVES[1]
            rx += layout.BOARD.Fruit1Shift if n == 1 and stage >= 3 else 0
            still.sprite(left, layout.HALVES[0], scale=(sx_left, FIT[1]))
            still.sprite(right, (rx, ry), scale=(sx_right, FIT[1]))
        s, dx, dy = layout.GUIDE_OPENING[n]
        ox, oy = layout.GUIDE_HALF_OFFSET[n]
        s_after = layout.BOARD.Fruit4HalfGuide if n == 4 else s
        (wx, wy), (lx, ly), (hx, hy) = layout.OPENING_WHOLE, *layout.HALVES
        guides = [(s, (wx + dx, wy + dy)), (s_after, (lx + ox, ly + oy)),
                  (s_after, (hx + ox, hy + oy))]
        zones = layout.OPENING_ZONES
    if stage < 3:
        scale, at = guides[stage]
        still.sprite("Fruite_CutLine.png", at, z=layout.BOARD.GuideZ, scale=(1, scale), box="#2aa05a")
        begin, end = zones[stage]
        still.rect_box("#e0302a", begin)
        still.rect_box("#e0302a", end)


def plates(still, n):
    still.sprite("Eating_shalf.png", layout.SHELF, scale=ONE)
    still.sprite("Eating_darkBluePlate.png", layout.PLATE)
    for i in range(7, 0, -1):
        place = layout.PLATE_LAYOUT[n][i - 1]
        if place:
            x, y, turn, mirrored = place
            still.sprite(f"furite_inside_plate_{n}.png", (x, y), z=layout.SCENE.HeldPieceZ - i,
                         turn=turn, flip=mirrored)


# --- Milk -------------------------------------------------------------------------------------------

BOTTLE_NAMES = ["MilkBottle_Sedow", "Milk_Bottel", "Milk_milk", "Milk_powder", "Milk_water",
                "Milk_Bottel_Uppart", "Milk_close"]


def milk_scene(still, which, state):
    frame(still, which, 2, (255, 255, 255), 1.0 if state == "drink" else 0.0,
          "Laugh" if state == "drink" else "Idle", bar={"start": None, "powder": None,
                                                       "water": None, "cap": 0, "shake": 55,
                                                       "feed": 100, "drink": None}[state])
    decorations(still)
    lay_at, lay_scale = (0, 0), (1.0, 1.0)
    if state == "shake":
        lay_at, lay_scale = (150, 60), FIT
    if state == "feed":
        lay_at, lay_scale = (125, 0), FIT
    parent = layer_matrix(lay_at, lay_scale)
    capped = state in ("shake", "feed")
    cap_at = (252, 280) if capped else ((252, 285 - 5 + 30) if state == "cap" else layout.CAP_REST)
    if state not in ("cap", "shake", "feed", "drink"):
        still.sprite("MilkBottle_Sedow.png", layout.CAP_SHADOW, z=layout.SCENE.CapShadowZ)
    ops = {"MilkBottle_Sedow": 1.0, "Milk_Bottel": 1.0, "Milk_milk": 0.0, "Milk_powder": 0.0,
           "Milk_water": 0.0, "Milk_Bottel_Uppart": 1.0, "Milk_close": 1.0}
    if state in ("water", "cap", "shake", "feed"):
        ops["Milk_powder"] = 1.0
    if state == "shake":
        ops["Milk_milk"], ops["Milk_powder"] = 0.55, 0.45
    if state == "feed":
        ops["Milk_milk"], ops["Milk_powder"] = 1.0, 0.0
    if state == "drink":
        return
    level = {"water": 45, "cap": 100, "shake": 100, "feed": 100}.get(state, 0)
    for i, name in enumerate(BOTTLE_NAMES, start=1):
        at = layout.BOTTLE_SHADOW if i == 1 else (cap_at if i == 7 else layout.BOTTLE)
        z = layout.SCENE.BottleLayers[i].z
        if i == layout.SCENE.Milk and state in ("shake", "feed"):   # made: over the water
            z = layout.SCENE.BottleLayers[layout.SCENE.Water].z + 1
        if i == 5 or ops[name] == 0:
            continue
        still.sprite(f"{name}.png", at, z=z, opacity=ops[name], parent=parent,
                     box="#3a7bd5" if i in (1, 7) else None)
        if i == 4 and level:
            _water_level(still, level, parent)
    if state == "start":
        still.sprite("MilkBox_thumb.png", layout.POWDER_HOME, z=layout.SCENE.ToolZ, box="#3a7bd5")
    if state == "powder":
        x, y, turn = layout.POWDER_POUR
        still.sprite("MilkBox_Use.png", (x, y), z=layout.SCENE.PouringBoxZ, turn=turn, parent=parent)
        particles(still, "FlourPartical2.plist", layout.FLOUR_AT, FIT, 1.6, layout.SCENE.FlourZ,
                  parent=parent)
    if state == "water":
        still.sprite("Jug_water_ani_4.png", layout.JUG_POUR, z=layout.SCENE.ToolZ, parent=parent)
        still.sprite("jug_water_flow_1.png", layout.FLOW, z=layout.SCENE.WaterFlowZ, scale=ONE,
                     parent=parent)
    if state == "start":
        still.rect_box("#e0302a", (*layout.BOTTLE_MOUTH, 2, 2))
        still.rect_box("#2aa05a", layout.CAP_PICK)
    if state == "cap":
        still.rect_box("#2aa05a", layout.CAP_PICK)
    if state == "feed":
        still.rect_box("#e0302a", layout.FEED_WINDOW)


def _water_level(still, percent, parent):
    image = still.picture("Milk_water.png")
    w, h = image.size
    keep = round(h * percent / 100)
    part = Image.new("RGBA", image.size, (0, 0, 0, 0))
    part.paste(image.crop((0, h - keep, w, h)), (0, h - keep))
    name = f"_water_{percent}"
    still.cache[name] = part
    still.sprite(name, layout.BOTTLE, z=layout.SCENE.WaterLevelZ, parent=parent)


# --- Cereal ---------------------------------------------------------------------------------------

def cereal_scene(still, which, state, boxes=False):
    bites = 3 if state == "feed" else 0
    frame(still, which, 3, CEREAL_SMEAR, layout.SCENE.SmearPerSpoonful * bites, "Idle",
          bar=99 if state == "stir" else (0 if state == "cherry" else None))
    decorations(still)
    milk = {"start": 0, "milk": 0.6, "flakes": 1, "cherry": 1, "stir": 0.5, "feed": 0}[state]
    flakes_op = {"flakes": 0.6, "cherry": 1, "stir": 0.5}.get(state, 0)
    cherries_op = {"cherry": 0.6, "stir": 0.5}.get(state, 0)
    trims = {"stir": 0.5, "feed": 1.0}.get(state, 0)
    still.sprite("food_bowl_back.png", layout.BOWL)
    if milk:
        m_scale = (0.8 * milk, 0.64 * milk) if state == "milk" else FIT
        still.sprite("Baby_Food_Milk.png", layout.BOWL, scale=m_scale,
                     opacity=milk if state == "stir" else 1)
    if flakes_op:
        still.sprite("Baby_Food_parts.png", layout.BOWL, opacity=flakes_op)
    if cherries_op:
        still.sprite("Baby_Food_redFruite.png", layout.BOWL, opacity=cherries_op)
    for k, at in enumerate(layout.FLAKES, start=1):
        if trims and not (state == "feed" and k in (5, 6, 7)):
            still.sprite(f"food_trim_part_{k}.png", at, scale=ONE, opacity=trims,
                         box="#8a5ad5" if boxes and state == "feed" else None)
    still.sprite("food_Bowl_up.png", layout.BOWL)
    if state == "start":
        still.sprite("food_Baby_Food_shadow_1.png", layout.PACK_HOME, z=layout.SCENE.ToolZ,
                     box="#3a7bd5")
        still.rect_box("#e0302a", (*layout.BOWL_DROP, 2, 2))
    if state == "milk":
        x, y, turn = layout.MILK_POUR
        still.sprite("food_Baby_Food_1.png", (x, y), z=layout.SCENE.ToolZ, turn=turn)
        particles(still, "MilkFlow_Particle.plist", layout.MILK_FLOW_AT, ONE, 1.5,
                  layout.SCENE.PourFlowZ)
    if state == "flakes":
        x, y, turn = layout.FLAKES_POUR
        still.sprite("food_Baby_Food_2.png", (x, y), z=layout.SCENE.ToolZ, turn=turn)
        particles(still, "Milk_Particle.plist", layout.FLAKES_FLOW_AT, FIT, 1.2, layout.SCENE.PourFlowZ,
                  texture="flake1.png", speed_less=80)
    if state == "cherry":
        x, y, turn = layout.CHERRY_POUR
        cherry = layer_matrix((0, 0))
        for name in ("Red_Fruite_Bowl.png", "Red_Fruite_Inside.png", "Red_Fruite_Bowl_Up.png"):
            still.sprite(name, (x, y), z=layout.SCENE.CherryLayerZ, turn=turn, parent=cherry,
                         opacity=0.5 if "Inside" in name else 1)
        particles(still, "Milk_Particle.plist", layout.CHERRY_FLOW_AT, FIT, 1.2, layout.SCENE.PourFlowZ,
                  texture="Red_Fruite_Texture.png", speed_less=100, count_less=30)
    spoon_ready = state in ("cherry", "stir", "feed", "start", "milk", "flakes")
    if state == "stir":
        x0, x1, y0, y1 = layout.SPOON_STIR
        still.sprite("food_spoon_on_use.png", ((x0 + x1) / 2 - 40, (y0 + y1) / 2), z=SPOON_Z,
                     scale=ONE, turn=layout.SPOON_STIR_TURN)
        still.rect_box("#e0302a", (x0, y0, x1 - x0, y1 - y0))
    elif state == "feed":
        finger = (387 + 75 + 35, 343 - 20)
        spoon_at = (finger[0] - 70, finger[1] + 20)
        still.sprite("food_spoon_on_use.png", spoon_at, z=SPOON_Z, scale=ONE)
        _spoon_food(still, spoon_at)
        still.sprite("food_trim_part_3.png", (finger[0] - 75, finger[1] + 20), z=layout.SCENE.ScoopZ,
                     box="#e0302a")
        still.rect_box("#e0302a", layout.CEREAL_MOUTH)
    elif spoon_ready:
        still.sprite("food_spoon_on_thumb.png", layout.SPOON, box="#3a7bd5")


def _spoon_food(still, spoon_at):
    thumb = still.picture("food_spoon_on_thumb.png")
    use = still.picture("food_spoon_on_use.png")
    parent = node_matrix(spoon_at, ONE, 0, use.size)
    still.sprite("Food_mix.png", (thumb.width / 2, thumb.height / 2), z=SPOON_Z, scale=ONE,
                 parent=parent)


# --- Sheets ---------------------------------------------------------------------------------------

def row(images, scale=0.5, keep=None):
    if keep:
        keep.mkdir(parents=True, exist_ok=True)
        for i, image in enumerate(images, start=1):
            image.convert("RGB").save(keep / f"{i}.png")
    w, h = round(768 * scale), round(1280 * scale)
    sheet = Image.new("RGB", (len(images) * (w + 8) + 8, h + 16), "#5a3d5c")
    for i, image in enumerate(images):
        sheet.paste(image.convert("RGB").resize((w, h), Image.LANCZOS), (8 + i * (w + 8), 8))
    return sheet


def main() -> None:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--resources", type=Path, required=True)
    ap.add_argument("--out", type=Path, required=True)
    ap.add_argument("--baby", type=int, default=1)
    ap.add_argument("--boxes", action="store_true")
    ap.add_argument("--only", default="fruit,board,plates,milk,cereal")
    args = ap.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    only = args.only.split(",")

    def still(fill, *a):
        s = Still(args.resources)
        fill(s, *a)
        return s.render(args.boxes)

    b = args.baby
    if "fruit" in only:
        row([still(fruit_choosing, b), still(fruit_eating, b, 1, 0), still(fruit_eating, b, 2, 2, 3),
             still(fruit_eating, b, 6, 3, 4), still(wipe, b)], keep=args.out / "fruit").save(args.out / "fruit.png")
    if "board" in only:
        images = []
        for n in range(1, 8):
            images += [still(board, n, k) for k in (0, 1, 2)]
        for k in range(0, 21, 7):
            row(images[k:k + 7], 0.34, keep=args.out / f"board-{k // 7 + 1}").save(args.out / f"board-{k // 7 + 1}.png")
    if "plates" in only:
        row([still(plates, n) for n in range(1, 8)], 0.34).save(args.out / "plates.png")
    if "milk" in only:
        row([still(milk_scene, b, s) for s in ("start", "powder", "water", "cap", "shake", "feed")],
            0.4, keep=args.out / "milk").save(args.out / "milk.png")
    if "cereal" in only:
        row([still(cereal_scene, b, s, args.boxes) for s in ("start", "milk", "flakes", "cherry",
                                                             "stir", "feed")],
            0.4, keep=args.out / "cereal").save(args.out / "cereal.png")


if __name__ == "__main__":
    main()
