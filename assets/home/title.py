"""The home room's title, in three layers the scene pops in together (screen pixels, y down):

    Ms_back.png       a rainbow arching over the title, with a cloud at each foot
    MS_my.png         a smiling sun inside the rainbow
    MS_title-bg.png   the name "Quendrel" in candy letters on a white sticker: the part a tap
                      on the title finds, so it is as large as the lettering

The letters are the splash's (Comfortaa Bold, one colour each, a darker rim, a gloss), so both
screens read as one hand.
"""

from __future__ import annotations

import math

from draw import Drawing, PLUM, darker, group, lighter, line, mix, shine

FONTS = ["Comfortaa"]

# The splash's letters and colours; the home title sets them a little smaller.
LETTERS = "Quendrel"
COLOURS = ["#ff7b8a", "#ffa94d", "#ffd166", "#7ed08a", "#5fd0c0", "#6cb8f0", "#b79cf0", "#ff7b8a"]
SPLASH_X = [121.4, 222.0, 304.8, 387.7, 475.4, 551.6, 622.9, 683.2]
SPLASH_Y = [298.7, 287.1, 281.7, 280.0, 282.3, 287.6, 295.5, 304.3]
SPLASH_TURN = [-4.1, -2.5, -1.2, 0.1, 1.4, 2.6, 3.7, 4.6]
SPLASH_SIZE = 118
SCALE = 0.84
CENTRE = (418, 209)      # where the scene puts the name
BASELINE_DROP = 36       # from the name's centre down to its letters' baseline

RAINBOW = ["#ffb3bd", "#ffd0a0", "#ffeaa0", "#c4ebbd", "#b9def8", "#d6c8f6"]


def _letter_places():
    mid_x = (SPLASH_X[0] + SPLASH_X[-1]) / 2
    mid_y = SPLASH_Y[3]
    for i, ch in enumerate(LETTERS):
        x = CENTRE[0] + (SPLASH_X[i] - mid_x) * SCALE
        y = CENTRE[1] + BASELINE_DROP + (SPLASH_Y[i] - mid_y) * SCALE
        yield ch, x, y, SPLASH_TURN[i], COLOURS[i]


def _text(ch, x, y, turn, fill, stroke, width, extra=""):
    return (f'<text x="0" y="0" transform="translate({x:.1f} {y:.1f}) rotate({turn})" '
            f'fill="{fill}" stroke="{stroke}" stroke-width="{width}"{extra}>{ch}</text>')


def name(d: Drawing) -> str:
    size = SPLASH_SIZE * SCALE
    k = SCALE
    shadow = d.uid("f")
    d.add_def(f'<filter id="{shadow}" x="-10%" y="-20%" width="120%" height="150%">'
              f'<feGaussianBlur in="SourceAlpha" stdDeviation="6" result="blur"/>'
              f'<feOffset in="blur" dy="8" result="low"/><feFlood flood-color="{PLUM}" '
              f'flood-opacity=".3"/><feComposite in2="low" operator="in"/></filter>')
    places = list(_letter_places())
    backing = "".join(_text(ch, x, y, t, "#fff", "#fff", 46 * k) for ch, x, y, t, _ in places)
    font = (f'font-family="Comfortaa" font-weight="bold" font-size="{size:.1f}" '
            f'text-anchor="middle" stroke-linejoin="round"')
    out = [f'<g {font}>',
           f'<g filter="url(#{shadow})">{backing}</g>', backing]
    for ch, x, y, t, colour in places:
        grad = d.linear([(0, lighter(colour, 0.3)), (0.55, colour), (1, mix(colour, PLUM, 0.08))])
        rim = darker(colour, 0.3)
        out.append(_text(ch, x, y, t, rim, rim, 26 * k))
        out.append(_text(ch, x, y, t, grad, grad, 16 * k))
        # gloss: the letter's upper edge, lightened
        mask = d.uid("m")
        d.add_def(f'<mask id="{mask}" maskUnits="userSpaceOnUse" x="0" y="-100" width="900" '
                  f'height="600"><g {font}>{_text(ch, x, y, t, "#fff", "#fff", 8 * k)}'
                  f'<g transform="translate(0 {7 * k:.1f})">{_text(ch, x, y, t, "#000", "#000", 10 * k)}'
                  f'</g></g></mask>')
        out.append(f'<rect x="0" y="-100" width="900" height="600" fill="#fff" opacity=".7" '
                   f'mask="url(#{mask})"/>')
    out.append("</g>")
    return "".join(out)


def rainbow(d: Drawing) -> str:
    cx, base = 406, 262
    band = 17
    outer = 236
    out = []
    for i, colour in enumerate(RAINBOW):
        r = outer - band * i - band / 2
        out.append(f'<path d="M{cx - r} {base}A{r} {r} 0 0 1 {cx + r} {base}" fill="none" '
                   f'stroke="{colour}" stroke-width="{band + 0.6}"/>')
    edge = "#f1d2c4"
    inner = outer - band * len(RAINBOW)
    out.append(f'<path d="M{cx - outer} {base}A{outer} {outer} 0 0 1 {cx + outer} {base}" '
               f'fill="none" stroke="{edge}" stroke-width="3.5"/>')
    out.append(f'<path d="M{cx - inner} {base}A{inner} {inner} 0 0 1 {cx + inner} {base}" '
               f'fill="none" stroke="{edge}" stroke-width="3.5"/>')
    out.append(f'<path d="M{cx - outer + 14} {base - 40}A{outer - 14} {outer - 14} 0 0 1 '
               f'{cx - 60} {base - outer + 16}" fill="none" stroke="#fff" stroke-opacity=".55" '
               f'stroke-width="4" stroke-linecap="round"/>')
    out.append(cloud(d, cx - outer + 22, base - 22, 0.86))
    out.append(cloud(d, cx + outer - 22, base - 26, 0.86, flip=True))
    return "".join(out)


def cloud(d: Drawing, x: float, y: float, s: float, flip: bool = False) -> str:
    fill = d.radial([(0.5, "#ffffff"), (1, "#efe8fa")], cx=0.45, cy=0.3, r=0.8)
    shape = ("M-62 26C-92 26-98-4-74-12C-78-40-42-52-22-34C-14-62 34-64 44-30C70-40 96-12 80 10"
             "C100 18 92 26 74 26Z")
    flipped = " scale(-1 1)" if flip else ""
    return group(f'<path d="{shape}" fill="{fill}" stroke="#ddd3ee" stroke-width="4" '
                 f'stroke-linejoin="round"/>'
                 + shine("M-58 4C-60-8-48-14-40-10", 4, 0.9),
                 f"translate({x} {y}) scale({s}){flipped}")


def sun(d: Drawing) -> str:
    cx, cy, r = 412, 112, 40
    out = []
    rays = []
    for i in range(12):
        a = math.radians(i * 30 + 15)
        r0, r1 = r + 10, r + (24 if i % 2 else 18)
        rays.append(f"M{cx + r0 * math.cos(a):.1f} {cy + r0 * math.sin(a):.1f}"
                    f"L{cx + r1 * math.cos(a):.1f} {cy + r1 * math.sin(a):.1f}")
    out.append(line("".join(rays), "#ffd166", 9))
    out.append(line("".join(rays), "#ffe39a", 4))
    glow = d.radial([(0, "#fff6c8"), (0.6, "#ffe27a"), (1, "#ffc94a")], cx=0.38, cy=0.32, r=0.8)
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{glow}" stroke="#e3a93f" '
               f'stroke-width="5"/>')
    # a happy face: closed eyes, a smile, rosy cheeks
    out.append(line(f"M{cx - 20} {cy - 4}q7 -8 14 0M{cx + 6} {cy - 4}q7 -8 14 0", "#9a5a2c", 4))
    out.append(f'<path d="M{cx - 12} {cy + 10}Q{cx} {cy + 24} {cx + 12} {cy + 10}Z" fill="#e8706f" '
               f'stroke="#9a5a2c" stroke-width="3.5" stroke-linejoin="round"/>')
    out.append(f'<ellipse cx="{cx - 24}" cy="{cy + 8}" rx="8" ry="5" fill="#ff8f7a" opacity=".5"/>'
               f'<ellipse cx="{cx + 24}" cy="{cy + 8}" rx="8" ry="5" fill="#ff8f7a" opacity=".5"/>')
    out.append(shine(f"M{cx - 26} {cy - 18}a30 30 0 0 1 16 -14", 5, 0.75))
    return "".join(out)


PIECES = {
    "Ms_back.png": rainbow,
    "MS_my.png": sun,
    "MS_title-bg.png": name,
}
