"""The bedroom: its background (Sleep_BG.png), the window's curtain (Sleep_curtain.png) and the dark
that falls when the light goes off (Sleep_LightOFF.png), all drawn in true screen pixels.

The cradle stands in front of most of the wall, so what shows of the room is its upper band: an
evening window with its curtain, a framed sleepy sheep on the left, a shelf with a moon night-light
on the right, and glow-in-the-dark star stickers on the lilac wallpaper. Below lie a wainscot, a plank
floor and a round rug, seen at the cradle's sides and under its rocker. Pale and outline-light, so
that the cradle, the blanket and the pull cord stand out.

The dark is one translucent indigo picture over everything but the panel. It is lighter where the
window's moonlight falls on the cradle, and lightest on the baby's face, so the baby is always seen;
the night-light glows warm, the window shows stars and the stickers glow.
"""

from __future__ import annotations

import math
import random

from draw import (Svg, blob, circle, crescent, ellipse, fmt, group, highlight, path, rect,
                  rounded_rect, shadow, star_path)

WALL = "#efeafc"
WALL_STRIPE = "#e6dff8"
RAIL_T = 650          # the chair rail over the wainscot
SKIRT_T = 900         # where the wainscot meets the skirting board
FLOOR_T = 918
WINDOW = (244, 162, 280, 184)    # x, t, width, height of the glass
MOON_IN_WINDOW = (468, 210, 24)
WINDOW_STARS = [(292, 192, 4), (340, 228, 3), (410, 184, 3.5), (300, 262, 3), (508, 262, 3),
                (372, 270, 2.5), (430, 244, 2.5)]
SHEEP_FRAME = (108, 252, 54)     # cx, ct, r
SHELF = (600, 330, 90)           # left, top of the board, width
NIGHT_LIGHT = (650, 290)         # the moon lamp's centre
# Glow-in-the-dark stickers where the wall shows whatever the cradle does: x, t, radius.
STICKERS = [(30, 172, 11), (154, 158, 9), (36, 330, 12), (168, 376, 10), (90, 404, 8),
            (214, 402, 8), (640, 400, 11), (650, 156, 10), (740, 70, 11),
            (738, 214, 9), (610, 30, 8), (14, 520, 9), (12, 760, 10), (130, 20, 8)]
STICKER_FILL = "#fff5c8"
STICKER_LINE = "#e8d68e"


# --- The room ------------------------------------------------------------------------------------------

def background(s: Svg) -> None:
    _wall(s)
    _wainscot(s)
    _floor(s)
    _window(s)
    _sheep_frame(s)
    _shelf(s)
    for x, t, r in STICKERS:
        s.add(path(star_path(x, t, r, r * 0.5, rounded=True), fill=STICKER_FILL,
                   stroke=STICKER_LINE, width=2.5))


def _near_sticker(x: float, t: float, gap: float = 30) -> bool:
    return any(math.hypot(x - sx, t - st) < gap for sx, st, _ in STICKERS)


def _wall(s: Svg) -> None:
    glow = s.radial([(0, "#f7f4ff"), (0.6, WALL), (1, "#e6e0f7")], cx=384, cy=300, r=720, user=True)
    s.add(rect(-2, -2, 772, SKIRT_T + 4, fill=glow))
    motifs = ["#ffe08a", "#ffc2cc", "#b8dcf5", "#ffffff"]
    for i, x in enumerate(range(-10, 790, 68)):
        s.add(rect(x, -2, 32, RAIL_T + 2, fill=WALL_STRIPE, opacity=0.7))
        for j, t in enumerate(range(28 + (i % 2) * 48, RAIL_T - 20, 96)):
            cx = x + 50
            if _near_sticker(cx, t):
                continue
            colour = motifs[(i + j) % 4]
            if (i + j) % 3 == 0:
                s.add(path(crescent(cx, t, 7, turn=-30), fill=colour, opacity=0.75))
            elif (i + j) % 3 == 1:
                s.add(path(star_path(cx, t, 6, 3, rounded=True), fill=colour, opacity=0.8))
            else:
                s.add(circle(cx, t, 3.5, fill=colour, opacity=0.8))


def _wainscot(s: Svg) -> None:
    fill = s.linear([(0, "#f8f5fe"), (1, "#eee8fa")])
    s.add(rect(-2, RAIL_T, 772, SKIRT_T - RAIL_T, fill=fill))
    for x in range(-40, 790, 128):
        s.add(path(rounded_rect(x + 14, RAIL_T + 30, 100, SKIRT_T - RAIL_T - 60, 12),
                   stroke="#e3daf3", width=4))
    rail = s.linear([(0, "#ffffff"), (1, "#f1eafb")])
    s.add(rect(-2, RAIL_T - 10, 772, 20, rx=6, fill=rail, stroke="#e0d5f2", width=3))
    skirt = s.linear([(0, "#fffdfc"), (1, "#f1eaf6")])
    s.add(rect(-2, SKIRT_T, 772, FLOOR_T - SKIRT_T + 4, fill=skirt))
    s.add(path(f"M-2 {SKIRT_T}H770", stroke="#e0d5f2", width=3))


def _floor(s: Svg) -> None:
    wood = s.linear([(0, "#eed3b6"), (0.4, "#f4dcc0"), (1, "#f6e2c9")])
    s.add(rect(-2, FLOOR_T, 772, 1282 - FLOOR_T, fill=wood))
    s.add(path(f"M-2 {FLOOR_T + 2}H770", stroke="#e0c4a4", width=3))
    rng = random.Random(11)
    rows = [FLOOR_T, 962, 1016, 1082, 1160, 1250, 1282]
    for k, (a, b) in enumerate(zip(rows, rows[1:])):
        if k:
            s.add(path(f"M-2 {a}H770", stroke="#e6cba9", width=3))
        step = 160 + 40 * k
        start = rng.randrange(20, step)
        for x in range(start, 770, step):
            s.add(path(f"M{x} {a + 6}V{b - 6}", stroke="#e6cba9", width=3))
    # a round rug under the cradle, pale pink with a scalloped edge
    cx, ct, rx, ry = 390, 1070, 372, 92
    for i in range(34):
        a = 2 * math.pi * i / 34
        s.add(circle(cx + (rx + 2) * math.cos(a), ct + (ry + 2) * math.sin(a), 14, fill="#fffaf6",
                     stroke="#eed8de", width=3))
    rug = s.radial([(0.4, "#fde8ee"), (1, "#f8d5df")], cx=0.5, cy=0.45, r=0.6)
    s.add(ellipse(cx, ct, rx, ry, fill=rug, stroke="#efc3cf", width=4))
    s.add(ellipse(cx, ct, rx - 40, ry - 22, stroke="#ffffff", width=5, stroke_dasharray="3 16",
                  stroke_linecap="round", opacity=0.9))


def _window(s: Svg) -> None:
    x, t, w, h = WINDOW
    glass = rounded_rect(x, t, w, h, 22)
    sky = s.linear([(0, "#b8c0f0"), (0.55, "#d9d0f5"), (1, "#ffd9cc")])
    clip = s.clip(f'<path d="{glass}"/>')
    mx, mt, mr = MOON_IN_WINDOW
    inside = [rect(x, t, w, h, fill=sky),
              circle(mx, mt, mr * 1.9, fill=s.radial([(0, "#fff7d6", 0.8), (1, "#fff7d6", 0)])),
              path(crescent(mx, mt, mr, turn=-35), fill="#fff1a8", stroke="#ecd27a", width=3)]
    for sx, st, r in WINDOW_STARS:
        inside.append(path(star_path(sx, st, r * 1.8, r * 0.8, rounded=True), fill="#ffffff",
                           opacity=0.9))
    # far hills and a little town's roofs in the evening
    inside.append(path(f"M{x} {t + h - 40}Q{x + 70} {t + h - 76} {x + 150} {t + h - 46}"
                       f"T{x + w} {t + h - 56}V{t + h}H{x}Z", fill="#cdbfe8", stroke="#bcaedb",
                       width=3))
    roofs = []
    for i, (rx, rw, rh) in enumerate(((x + 30, 40, 34), (x + 84, 34, 26), (x + 190, 44, 38),
                                       (x + 238, 30, 24))):
        base = t + h - 14
        roofs.append(path(f"M{rx} {base}V{base - rh + 12}L{rx + rw / 2} {base - rh}"
                          f"L{rx + rw} {base - rh + 12}V{base}Z", fill="#b6a6d8",
                          stroke="#a393c9", width=3))
        roofs.append(rect(rx + rw / 2 - 5, base - rh + 16, 10, 10, rx=2, fill="#ffe7a0"))
    inside += roofs
    s.add(group(*inside, clip_path=clip))
    frame = "#fffdfb"
    s.add(path(glass, stroke=frame, width=18))
    s.add(path(rounded_rect(x - 10, t - 10, w + 20, h + 20, 30), stroke="#ddd0ee", width=3))
    s.add(path(rounded_rect(x + 9, t + 9, w - 18, h - 18, 14), stroke="#e4dbef", width=2.5))
    s.add(path(f"M{x + w / 2} {t + 6}V{t + h - 6}M{x + 6} {t + h * 0.5}H{x + w - 6}",
               stroke=frame, width=11))
    s.add(path(rounded_rect(x - 20, t + h + 2, w + 40, 18, 8), fill="#fffdfb", stroke="#ddd0ee",
               width=3))
    s.add(shadow(x + w / 2, t + h + 28, w / 2 + 14, 6, opacity=0.07))


def _sheep_frame(s: Svg) -> None:
    cx, ct, r = SHEEP_FRAME
    s.add(shadow(cx + 4, ct + 8, r + 4, r + 4, opacity=0.06))
    s.add(circle(cx, ct, r, fill="#f3d9b8", stroke="#dcb98f", width=3.5))
    s.add(circle(cx, ct, r - 9, fill=s.linear([(0, "#cfe6fa"), (1, "#eef6ff")]),
                 stroke="#dcb98f", width=3))
    clip = s.clip(f'<circle cx="{cx}" cy="{ct}" r="{r - 10}"/>')
    hill = path(f"M{cx - r} {ct + 26}Q{cx} {ct + 8} {cx + r} {ct + 24}V{ct + r}H{cx - r}Z",
                fill="#d6efcf", stroke="#bfe2b5", width=2.5)
    wool = blob(cx - 2, ct + 4, 25, 17, [1, 1.12, 0.95, 1.1, 1, 1.12, 0.95, 1.1, 1, 1.08], turn=0.2)
    legs = "".join(path(f"M{cx + dx} {ct + 16}v10", stroke="#8d8299", width=4.5)
                   for dx in (-14, -5, 6, 14))
    head = ellipse(cx + 24, ct - 2, 11, 9, fill="#9a8fa8", stroke="#7d7290", width=2.5)
    face = (path(f"M{cx + 20} {ct - 3}q3 2 6 0", stroke="#ffffff", width=2)
            + ellipse(cx + 17, ct - 10, 5, 3, fill="#9a8fa8", stroke="#7d7290", width=2))
    s.add(group(hill, legs, path(wool, fill="#ffffff", stroke="#d8d0e4", width=2.5), head, face,
                clip_path=clip))
    s.add(path(crescent(cx - 22, ct - 24, 9, turn=-30), fill="#ffe9a0", stroke="#e7cf7c", width=2))
    s.add(highlight(f"M{cx - r + 14} {ct - 18}A{r - 10} {r - 10} 0 0 1 {cx - 16} {ct - r + 12}",
                    width=3.5, opacity=0.7))


def _shelf(s: Svg) -> None:
    left, top, w = SHELF
    s.add(shadow(left + w / 2, top + 22, w / 2, 5, opacity=0.08))
    for bx in (left + 16, left + w - 16):
        s.add(path(f"M{bx} {top + 10}v16q0 6 -8 6", stroke="#e2c6a4", width=4))
    s.add(rect(left, top, w, 12, rx=5, fill="#f6e2c6", stroke="#e2c6a4", width=3))
    # two little books and the moon night-light
    s.add(rect(left + 8, top - 40, 14, 40, rx=3, fill="#cfe8f6", stroke="#b2d3e7", width=2.5))
    s.add(rect(left + 23, top - 32, 12, 32, rx=3, fill="#fbd3dc", stroke="#ebb7c4", width=2.5))
    lx, lt = NIGHT_LIGHT
    s.add(ellipse(lx, top - 4, 26, 7, fill="#f6e6f0", stroke="#e3cbdb", width=2.5))
    s.add(path(crescent(lx, lt - 2, 27, turn=-28), fill=s.linear([(0, "#fff6c4"), (1, "#ffe38f")]),
               stroke="#e8cf7e", width=3))
    s.add(path(f"M{lx - 12} {lt - 6}q5 4 10 0", stroke="#c8a45a", width=2.5))
    s.add(path(star_path(lx + 18, lt - 22, 7, 3.5, rounded=True), fill="#fff6c4",
               stroke="#e8cf7e", width=2))


# --- The curtain, drawn over the cradle's top --------------------------------------------------------------

CURTAIN = "#ffdbe3"
CURTAIN_LINE = "#ebb3c1"
ROD_T = 142


def curtain(s: Svg) -> None:
    s.add(_drape(s) + group(_drape(s), transform="translate(768 0) scale(-1 1)"))
    s.add(_valance(s))
    for x in (176, 592):
        s.add(circle(x, ROD_T, 12, fill="#f4c994", stroke="#c98c58", width=3.5))


def _drape(s: Svg) -> str:
    """The left drape, tied back; its hem stays above the baby's head (and hair) however the
    cradle rocks, as the scene's animations move it."""
    d = ("M178 146H272C266 180 252 214 238 236C246 258 250 280 250 302Q214 314 174 306"
         "C176 282 182 258 190 236C186 208 180 178 178 146Z")
    fill = s.linear([(0, "#fff0f3"), (1, CURTAIN)], x1=1, y1=0, x2=0, y2=0)
    folds = path("M204 150C204 180 204 210 206 230M232 150C230 180 224 210 220 230"
                 "M204 244C202 264 198 284 196 302M222 244C226 264 230 284 232 304",
                 stroke="#f2c3cf", width=3.5)
    dots = "".join(circle(x, t, 3, fill="#ffffff", opacity=0.9)
                   for x, t in ((194, 172), (248, 166), (214, 200), (242, 214), (208, 276),
                                (232, 290), (188, 292)))
    tie = (path("M184 228Q214 242 244 228L246 246Q214 260 182 246Z", fill="#fff0b0",
                stroke="#e4c874", width=3)
           + path("M214 236l-14 -12q-4 14 0 24zM214 236l14 -12q4 14 0 24z", fill="#ffe58f",
                  stroke="#e4c874", width=2.5)
           + circle(214, 236, 5, fill="#ffe58f", stroke="#e4c874", width=2.5))
    return path(d, fill=fill, stroke=CURTAIN_LINE, width=4) + folds + dots + tie


def _valance(s: Svg) -> str:
    left, right, top, depth = 184, 584, ROD_T - 4, 40
    n = 8
    step = (right - left) / n
    scallops = "".join(f"Q{fmt(right - (i + 0.5) * step)} {top + depth + 18} "
                       f"{fmt(right - (i + 1) * step)} {top + depth}" for i in range(n))
    d = f"M{left} {top}H{right}V{top + depth}" + scallops + "Z"
    fill = s.linear([(0, "#fff0f3"), (1, CURTAIN)])
    out = [path(d, fill=fill, stroke=CURTAIN_LINE, width=4),
           path(f"M{left + 6} {top + 10}H{right - 6}", stroke="#ffffff", width=4, opacity=0.8),
           path(f"M{left - 10} {ROD_T}H{right + 10}", stroke="#c98c58", width=10),
           path(f"M{left - 10} {ROD_T}H{right + 10}", stroke="#f4c994", width=5)]
    for i in range(n + 1):
        x = left + i * step
        out.append(circle(x, top + depth + 4, 6, fill="#ffffff", stroke=CURTAIN_LINE, width=2.5))
    for i in range(n):
        out.append(path(star_path(left + (i + 0.5) * step, top + 26, 6, 3, rounded=True),
                        fill="#ffffff", opacity=0.9))
    return "".join(out)


# --- The dark, over everything but the panel ------------------------------------------------------

NIGHT = "#231c56"
NIGHT_ALPHA = 0.7          # over the walls
BEAM_ALPHA = 0.5           # where the moonlight falls on the cradle
FACE_ALPHA = 0.32          # on the baby's face, so the baby is always seen
FACE = (400, 540, 200, 210)  # cx, ct, rx, ry: the baby's head in the cradle, at rest
DREAMS = (575, 395, 90, 140, 40)  # cx, ct, rx, ry, turn: where the Z letters rise, beside the head
DREAMS_ALPHA = 0.26


def night(s: Svg) -> None:
    x, t, w, h = WINDOW
    soft, softer = s.blur(34), s.blur(60)
    # the moon is high on the right, so its light slants a little to the left as it falls
    beam = f"M{x + 10} {t + h}L{x + w - 10} {t + h}L650 1110L70 1110Z"
    fx, ft, frx, fry = FACE
    dx, dt, drx, dry, dturn = DREAMS
    grey = lambda alpha: "#" + f"{round(alpha / NIGHT_ALPHA * 255):02x}" * 3
    lx, lt = NIGHT_LIGHT
    light = s.mask(rect(-10, -10, 790, 1300, fill="#ffffff"),
                   path(beam, fill=grey(BEAM_ALPHA), filter=soft),
                   ellipse(fx, ft, frx, fry, fill=grey(FACE_ALPHA), filter=softer),
                   ellipse(dx, dt, drx, dry, fill=grey(DREAMS_ALPHA), filter=softer,
                           transform=f"rotate({dturn} {dx} {dt})"),
                   circle(lx, lt, 70, fill=grey(0.25), filter=soft),
                   rect(x, t, w, h, rx=22, fill=grey(0.6)))
    s.add(rect(-10, -10, 790, 1300, fill=NIGHT, opacity=NIGHT_ALPHA, mask=light))
    # the night-light's warm glow on the wall and the shelf
    s.add(circle(lx, lt, 120, fill=s.radial([(0, "#ffd98c", 0.42), (0.5, "#ffc978", 0.16),
                                            (1, "#ffc978", 0)])))
    # the window's night: deep sky, the moon glowing, stars
    clip = s.clip(f'<path d="{rounded_rect(x, t, w, h, 22)}"/>')
    mx, mt, mr = MOON_IN_WINDOW
    sky = [rect(x, t, w, h, fill=s.linear([(0, "#171449", 0.55), (1, "#2c2464", 0.35)])),
           circle(mx, mt, mr * 3, fill=s.radial([(0, "#fff4c0", 0.5), (0.4, "#fff4c0", 0.18),
                                                 (1, "#fff4c0", 0)])),
           path(crescent(mx, mt, mr, turn=-35), fill="#fff3b0", opacity=0.9)]
    for sx, st, r in WINDOW_STARS:
        sky.append(path(star_path(sx, st, r * 1.8, r * 0.8, rounded=True), fill="#ffffff"))
    s.add(group(*sky, clip_path=clip))
    # the moonlight's faint sheen along the beam
    s.add(path(beam, fill=s.linear([(0, "#c9d2ff", 0.07), (1, "#c9d2ff", 0)]), filter=soft))
    # the stickers glow
    for sx, st, r in STICKERS:
        s.add(circle(sx, st, r * 2.6, fill=s.radial([(0, "#fff7b0", 0.55), (1, "#fff7b0", 0)])))
        s.add(path(star_path(sx, st, r, r * 0.5, rounded=True), fill="#fff9c8", opacity=0.95))
