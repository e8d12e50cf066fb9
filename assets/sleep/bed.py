"""The cradle and its blanket, drawn in the cradle's canvas (778 x 972 pixels, y down; see layout.py).

The cradle is one drawing in two layers: `back` (Sleep_BED.png: the headboard, the quilted lining,
the pillow and the mattress, all behind the baby) and `front` (sleep_bed_upar.png: the front panel,
the corner posts and the rocker, in front of the baby and the blanket). Honey wood with painted
cream panels; the lining is mint, the pillow white, so that the baby reads against them.

The blanket is one sky-blue quilt with stars and a white turned-down sheet, on one canvas centred on
its place: `blanket_open` lies folded at the foot of the cradle, its fold at screen t 860 (design y
336: the cover drag starts between y 222 and 372); `blanket_covering` is pulled up to the baby's chin,
its hem at screen t 687 (design y 474).
"""

from __future__ import annotations

from draw import (Svg, circle, crescent, ellipse, fmt, group, heart, highlight, outline, path,
                  rounded_rect, shade, shadow, smooth_closed, star_path)
import layout

W, H = layout.BED_CANVAS
MID = W / 2                     # the cradle is symmetric about its canvas's centre line
BABY_X, SEAT = layout.BABY_ON_BED

WOOD = "#f4c994"
WOOD_LINE = "#c98c58"
PAINT = "#fff3e1"               # the painted panels
PAINT_LINE = "#eccfae"
LINING = "#d5efe6"
LINING_LINE = "#9fd0bf"
PILLOW = "#fffdfb"
PILLOW_LINE = "#e6cfd6"
PIPING = "#ffc4cf"
SHEET = "#fbf8ff"
SHEET_LINE = "#d9d2ec"
QUILT = "#8ccaf4"
QUILT_LINE = "#4f95c9"
STAR = "#fff1a6"
STAR_LINE = "#e9c75c"

POST_X = 67                     # the left post's centre; the right one mirrors it
POST_W = 52
# The posts stop low and the headboard keeps inside x 130..648, so that nothing of the cradle lies
# behind the pull cord's bulb (screen x 654..762, t 449..623 with the pull) while it rests.
FINIAL = (POST_X, 514, 27)
HEAD_SIDE = 130
HEAD_TOP = 214                  # the headboard's arch, behind the baby's crown
HEAD_SHOULDER = 430
RAIL_TOP_END, RAIL_TOP_MID = 760, 812    # the front's top edge: at the posts, at the middle (control)
FRONT_BOTTOM_END, FRONT_BOTTOM_MID = 872, 926
# ends and lowest point of the rocker's centre line: a deep crescent under the front, its ends
# curling up beside the posts, so that the cradle reads as one that rocks
ROCKER = ((20, 838), (MID, 946), (W - 20, 838))


def mirror(x: float) -> float:
    return W - x


def both(element_left: str) -> str:
    """An element and its mirror image about the cradle's centre line."""
    return element_left + group(element_left, transform=f"translate({W} 0) scale(-1 1)")


def band(d: str, colour: str, width: float, line: str | None = None, line_width=5.0) -> str:
    """A thick rounded stroke along a path, with the house outline round it."""
    line = line or outline(colour)
    return (path(d, stroke=line, width=width + 2 * line_width)
            + path(d, stroke=colour, width=width))


# --- Behind the baby -------------------------------------------------------------------------------

def back(s: Svg) -> None:
    _headboard(s)
    _lining(s)
    _mattress(s)
    _pillow(s)
    s.add(shadow(BABY_X, SEAT + 4, 182, 22, opacity=0.18))


def _arch(left: float, top: float, shoulder: float, bottom: float = 800) -> str:
    """The headboard's outline: straight sides up to `shoulder`, a round arch up to `top`."""
    right = mirror(left)
    rise = shoulder - top
    return (f"M{fmt(left)} {bottom}V{fmt(shoulder)}C{fmt(left)} {fmt(shoulder - rise * 0.75)} "
            f"{fmt(MID - (MID - left) * 0.62)} {fmt(top)} {MID} {fmt(top)}"
            f"C{fmt(MID + (MID - left) * 0.62)} {fmt(top)} {fmt(right)} "
            f"{fmt(shoulder - rise * 0.75)} {fmt(right)} {fmt(shoulder)}V{bottom}Z")


def _headboard(s: Svg) -> None:
    wood = s.linear([(0, shade(WOOD, -0.25)), (0.5, WOOD), (1, shade(WOOD, 0.08))])
    s.add(path(_arch(HEAD_SIDE, HEAD_TOP, HEAD_SHOULDER), fill=wood, stroke=WOOD_LINE, width=5))
    paint = s.radial([(0, "#fffaf1"), (1, PAINT)], cx=0.5, cy=0.3, r=0.7)
    s.add(path(_arch(HEAD_SIDE + 24, HEAD_TOP + 24, HEAD_SHOULDER + 8), fill=paint,
               stroke=PAINT_LINE, width=4))
    s.add(highlight(f"M{HEAD_SIDE + 12} {HEAD_SHOULDER - 10}C{HEAD_SIDE + 16} "
                    f"{HEAD_SHOULDER - 110} {MID - 170} {HEAD_TOP + 12} {MID - 60} {HEAD_TOP + 8}",
                    width=5, opacity=0.7))
    # painted on the headboard, beside the baby's head: a sleepy moon and stars
    moon_fill = s.linear([(0, "#fff0a0"), (1, "#ffd36b")])
    mx, mt = 196, 428
    s.add(path(crescent(mx, mt, 42, turn=-20), fill=moon_fill, stroke="#e8b547", width=4.5))
    s.add(path(f"M{mx - 22} {mt - 10}q8 6 16 0", stroke="#b9853a", width=3.5))
    s.add(circle(mx - 12, mt + 8, 6, fill="#ffb1a6", opacity=0.7))
    for x, t, r in ((604, 396, 21), (620, 476, 12), (574, 470, 9), (178, 522, 11), (228, 352, 8)):
        s.add(path(star_path(x, t, r, r * 0.5, rounded=True), fill=STAR, stroke=STAR_LINE,
                   width=3.5))


def _lining(s: Svg) -> None:
    """The quilted mint bumper that lines the cradle's inside, its top edge scalloped."""
    left, right, top = POST_X + 24, mirror(POST_X + 24), 556
    scallops = []
    n = 9
    step = (right - left) / n
    for i in range(n):
        x0 = left + i * step
        scallops.append(f"Q{fmt(x0 + step / 2)} {top - 26} {fmt(x0 + step)} {top}")
    d = f"M{left} 800V{top}" + "".join(scallops) + "V800Z"
    fill = s.linear([(0, shade(LINING, -0.35)), (1, shade(LINING, 0.05))])
    s.add(path(d, fill=fill, stroke=LINING_LINE, width=4.5))
    clip = s.clip(f'<path d="{d}"/>')
    quilt = []
    for k in range(-6, 14):
        x = left + k * 64
        quilt.append(f"M{x} {top - 30}l260 260M{x + 260} {top - 30}l-260 260")
    buttons = "".join(circle(left + 32 + 64 * i, top + 64, 4, fill=LINING_LINE) for i in range(9))
    s.add(group(path("".join(quilt), stroke="#ffffff", width=3, opacity=0.7,
                     stroke_dasharray="10 8"), buttons, clip_path=clip))


def _mattress(s: Svg) -> None:
    top, bottom = 696, 800
    d = (f"M{POST_X + 30} {bottom}V{top + 18}Q{POST_X + 32} {top} {POST_X + 60} {top}"
         f"H{mirror(POST_X + 60)}Q{mirror(POST_X + 32)} {top} {mirror(POST_X + 30)} {top + 18}"
         f"V{bottom}Z")
    s.add(path(d, fill=s.linear([(0, "#ffffff"), (1, SHEET)]), stroke=SHEET_LINE, width=4))
    for i in range(12):
        x = POST_X + 70 + i * 50
        s.add(circle(x, top + 30 + (i % 2) * 24, 5, fill="#ffd0d8", opacity=0.8))


def _pillow(s: Svg) -> None:
    cx, top, bottom, half = BABY_X, 470, 694, 214
    points = [(cx - half, top + 14), (cx - half * 0.5, top + 2), (cx, top + 10),
              (cx + half * 0.5, top + 2), (cx + half, top + 14), (cx + half - 14, (top + bottom) / 2),
              (cx + half, bottom - 6), (cx + half * 0.5, bottom - 14), (cx, bottom - 6),
              (cx - half * 0.5, bottom - 14), (cx - half, bottom - 6),
              (cx - half + 14, (top + bottom) / 2)]
    d = smooth_closed(points)
    fill = s.radial([(0, "#ffffff"), (0.7, PILLOW), (1, "#f4e6ee")], cx=0.5, cy=0.4, r=0.65)
    s.add(path(d, fill=fill, stroke=PILLOW_LINE, width=5))
    inner = smooth_closed([(x + (cx - x) * 0.08, y + ((top + bottom) / 2 - y) * 0.12)
                           for x, y in points])
    s.add(path(inner, stroke=PIPING, width=4, stroke_dasharray="2 10"))
    s.add(highlight(f"M{cx - half + 30} {top + 30}Q{cx - half * 0.5} {top + 18} {cx - 40} "
                    f"{top + 24}", width=6, opacity=0.9))


# --- In front of the baby --------------------------------------------------------------------------

def front(s: Svg) -> None:
    _rocker(s)
    _legs(s)
    _front_panel(s)
    s.add(both(_post(s)))


def _rocker_line() -> str:
    (x0, t0), (xm, tm), (x1, t1) = ROCKER
    control = 2 * tm - (t0 + t1) / 2  # a quadratic through the lowest point
    return f"M{x0} {t0}Q{xm} {fmt(control)} {x1} {t1}"


def _rocker(s: Svg) -> None:
    # it meets the floor at its lowest point only
    s.add(shadow(MID, 962, 150, 6, opacity=0.22))
    s.add(band(_rocker_line(), shade(WOOD, 0.06), 24, WOOD_LINE))
    (x0, t0), _, _ = ROCKER
    s.add(highlight(f"M{x0 + 40} {t0 + 2}Q{MID - 200} {t0 + 52} {MID - 60} {ROCKER[1][1] - 7}",
                    width=4, opacity=0.55))
    # the rocker's ends curl up into little balls
    s.add(both(circle(x0 + 2, t0 - 4, 14, fill=WOOD, stroke=WOOD_LINE, width=5)))


def _legs(s: Svg) -> None:
    for x in (176, mirror(176)):
        s.add(path(rounded_rect(x - 16, FRONT_BOTTOM_END - 10, 32, 56, 10), fill=WOOD,
                   stroke=WOOD_LINE, width=5))


def _front_outline() -> str:
    left, right = POST_X, mirror(POST_X)
    return (f"M{left} {RAIL_TOP_END}Q{MID} {RAIL_TOP_MID} {right} {RAIL_TOP_END}"
            f"V{FRONT_BOTTOM_END}Q{MID} {FRONT_BOTTOM_MID} {left} {FRONT_BOTTOM_END}Z")


def _front_panel(s: Svg) -> None:
    wood = s.linear([(0, WOOD), (1, shade(WOOD, 0.1))])
    s.add(path(_front_outline(), fill=wood, stroke=WOOD_LINE, width=5))
    # the painted panel inside the frame
    left, right = POST_X + 40, mirror(POST_X + 40)
    top_end, top_mid = RAIL_TOP_END + 30, RAIL_TOP_MID + 28
    bottom_end, bottom_mid = FRONT_BOTTOM_END - 14, FRONT_BOTTOM_MID - 24
    inner = (f"M{left} {top_end}Q{MID} {top_mid} {right} {top_end}"
             f"V{bottom_end}Q{MID} {bottom_mid} {left} {bottom_end}Z")
    paint = s.linear([(0, "#fffaf2"), (1, PAINT)])
    s.add(path(inner, fill=paint, stroke=PAINT_LINE, width=4))
    # a sleeping moon between two stars, and hearts at the ends
    mid_t = ((top_end + top_mid) / 2 + (bottom_end + bottom_mid) / 2) / 2  # the curves' middles
    moon_fill = s.linear([(0, "#fff0a0"), (1, "#ffd36b")])
    s.add(path(crescent(MID, mid_t, 33, turn=-25), fill=moon_fill, stroke="#e8b547", width=4.5))
    s.add(path(f"M{MID - 18} {mid_t - 6}q7 6 14 0", stroke="#b9853a", width=3.5))
    s.add(circle(MID - 10, mid_t + 6, 5, fill="#ffb1a6", opacity=0.75))
    for dx, r in ((120, 19),):
        for x in (MID - dx, MID + dx):
            s.add(path(star_path(x, mid_t + 2, r, r * 0.5, rounded=True), fill=STAR,
                       stroke=STAR_LINE, width=3.5))
    for x in (left + 46, right - 46):
        s.add(path(heart(x, mid_t - 4, 24), fill="#ffb3c0", stroke="#e58398", width=3.5))
    # the top rail: a rounded bar along the front's top edge
    rail = f"M{POST_X} {RAIL_TOP_END + 2}Q{MID} {RAIL_TOP_MID + 2} {mirror(POST_X)} {RAIL_TOP_END + 2}"
    s.add(band(rail, shade(WOOD, -0.12), 22, WOOD_LINE))
    s.add(highlight(f"M{POST_X + 40} {RAIL_TOP_END + 0}Q{MID - 120} {RAIL_TOP_MID - 14} "
                    f"{MID + 40} {(RAIL_TOP_END + RAIL_TOP_MID) / 2 - 6}", width=5, opacity=0.8))


def _post(s: Svg) -> str:
    x, (fx, ft, fr) = POST_X, FINIAL
    top, bottom = ft + fr + 6, FRONT_BOTTOM_END + 28
    wood = s.linear([(0, shade(WOOD, 0.06)), (0.4, shade(WOOD, -0.2)), (1, shade(WOOD, 0.1))],
                    x1=0, y1=0, x2=1, y2=0)
    parts = [path(rounded_rect(x - POST_W / 2, top, POST_W, bottom - top, 16), fill=wood,
                  stroke=WOOD_LINE, width=5),
             highlight(f"M{x - 12} {top + 30}V{bottom - 40}", width=5, opacity=0.55),
             # a turned collar under the ball, and the ball with its shine
             ellipse(x, top + 2, POST_W / 2 + 7, 11, fill=shade(WOOD, -0.1), stroke=WOOD_LINE,
                     width=5),
             circle(fx, ft, fr, fill=s.radial([(0, shade(WOOD, -0.45)), (1, WOOD)], cx=0.38,
                                              cy=0.35, r=0.7), stroke=WOOD_LINE, width=5),
             circle(fx, ft - fr - 6, 8, fill=WOOD, stroke=WOOD_LINE, width=4.5),
             highlight(f"M{fx - 15} {ft - 6}Q{fx - 12} {ft - 17} {fx - 2} {ft - 20}", width=5,
                       opacity=0.9),
             # a ring where the front panel meets the post
             ellipse(x, RAIL_TOP_END - 4, POST_W / 2 + 5, 9, fill=shade(WOOD, -0.1),
                     stroke=WOOD_LINE, width=4.5)]
    return "".join(parts)


# --- The blanket -----------------------------------------------------------------------------------

def blanket_window() -> tuple[float, float, float, float]:
    cx, ct = layout.BLANKET_ON_BED
    w, h = layout.BLANKET_CANVAS
    return cx - w / 2, ct - h / 2, w, h


OPEN_FOLD = 700          # the top of the folded quilt in the canvas (screen t 860 with its line)
COVER_HEM_END, COVER_HEM_MID = 552, 518   # the hem at its ends and its control point (middle 535)
QUILT_SIDE = POST_X + 44  # tucked in beside the posts, mostly inside the drags' rectangles


def _quilt_fill(s: Svg) -> str:
    return s.linear([(0, shade(QUILT, -0.25)), (0.6, QUILT), (1, shade(QUILT, 0.12))])


def _quilt_pattern(s: Svg, clip: str, top: float, bottom: float) -> None:
    """Quilting stitches in a diamond grid, a star in each diamond."""
    stitches = []
    for k in range(-12, 20):
        x = QUILT_SIDE + k * 70
        stitches.append(f"M{x} {top}l{bottom - top} {bottom - top}M{x} {top}l-{bottom - top} "
                        f"{bottom - top}")
    stars = []
    for row, t in enumerate(range(int(top) + 35, int(bottom), 70)):
        for col in range(12):
            x = QUILT_SIDE + 35 * (row % 2) + col * 70
            colour = (STAR, "#ffffff", "#ffc9d3")[(row + col) % 3]
            stars.append(path(star_path(x, t, 12, 6, rounded=True), fill=colour, opacity=0.95))
    s.add(group(path("".join(stitches), stroke="#ffffff", width=2.5, opacity=0.45,
                     stroke_dasharray="7 7"), *stars, clip_path=clip))


def blanket_open(s: Svg) -> None:
    """Folded double at the foot of the cradle: a plump quilt, the sheet's lace between its layers."""
    left, right = QUILT_SIDE, mirror(QUILT_SIDE)
    top, bottom = OPEN_FOLD, 850
    d = smooth_closed([(left + 4, top + 44), (left + 34, top + 8), (MID - 150, top),
                       (MID, top + 5), (MID + 150, top), (right - 34, top + 8),
                       (right - 4, top + 44), (right, bottom), (left, bottom)])
    s.add(shadow(MID, top + 14, 300, 16, opacity=0.14))
    s.add(path(d, fill=_quilt_fill(s), stroke=QUILT_LINE, width=5))
    clip = s.clip(f'<path d="{d}"/>')
    _quilt_pattern(s, clip, top + 56, bottom)
    # the upper layer's rounded fold, lit from above
    fold = s.linear([(0, shade(QUILT, -0.4)), (1, QUILT)])
    upper = smooth_closed([(left + 4, top + 44), (left + 34, top + 8), (MID - 150, top),
                           (MID, top + 5), (MID + 150, top), (right - 34, top + 8),
                           (right - 4, top + 44), (right - 30, top + 50), (MID, top + 56),
                           (left + 30, top + 50)])
    s.add(group(path(upper, fill=fold, stroke=QUILT_LINE, width=4.5), clip_path=clip))
    for x in range(int(left) + 40, int(right) - 30, 62):
        s.add(group(path(star_path(x, top + 26, 10, 5, rounded=True), fill="#ffffff",
                         opacity=0.9), clip_path=clip))
    # the sheet's scalloped lace peeping out under the fold
    lace_t = top + 54
    n = 20
    step = (right - left - 60) / n
    frill = f"M{left + 30} {lace_t}" + "".join(
        f"q{fmt(step / 2)} 16 {fmt(step)} 0" for _ in range(n)) + f"L{left + 30} {lace_t}Z"
    s.add(path(frill, fill="#ffffff", stroke=SHEET_LINE, width=3.5))
    s.add(highlight(f"M{left + 44} {top + 12}Q{MID - 170} {top - 1} {MID - 40} {top + 5}",
                    width=5, opacity=0.85))


def blanket_covering(s: Svg) -> None:
    """Pulled up to the chin: the sheet turned down over the quilt, two bumps where the feet are."""
    left, right = QUILT_SIDE, mirror(QUILT_SIDE)
    hem_l, hem_r = MID - 232, MID + 232
    bottom = 850
    body = (f"M{hem_l} {COVER_HEM_END}Q{MID} {COVER_HEM_MID} {hem_r} {COVER_HEM_END}"
            f"C{hem_r + 50} {COVER_HEM_END + 18} {right - 4} {COVER_HEM_END + 70} {right} 700"
            f"V{bottom}H{left}V700C{left + 4} {COVER_HEM_END + 70} {hem_l - 50} "
            f"{COVER_HEM_END + 18} {hem_l} {COVER_HEM_END}Z")
    s.add(path(body, fill=_quilt_fill(s), stroke=QUILT_LINE, width=5))
    clip = s.clip(f'<path d="{body}"/>')
    _quilt_pattern(s, clip, COVER_HEM_END + 20, bottom)
    # the feet under the quilt: soft light above, a shade line below
    for x in (BABY_X - 120, BABY_X + 120):
        bump = s.radial([(0, "#ffffff", 0.45), (1, "#ffffff", 0)])
        s.add(group(ellipse(x, 672, 78, 46, fill=bump), clip_path=clip))
        s.add(path(f"M{x - 50} 716Q{x} 730 {x + 50} 716", stroke=QUILT_LINE, width=3.5,
                   opacity=0.3))
    # the turned-down sheet along the hem, scalloped below
    depth = 34
    n = 12
    step = (hem_r - hem_l) / n
    lower = "".join(f"Q{fmt(hem_r - (i + 0.5) * step)} {fmt(_hem_t(hem_r - (i + 0.5) * step) + depth + 16)} "
                    f"{fmt(hem_r - (i + 1) * step)} {fmt(_hem_t(hem_r - (i + 1) * step) + depth)}"
                    for i in range(n))
    sheet = (f"M{hem_l - 10} {COVER_HEM_END + 2}Q{MID} {COVER_HEM_MID + 2} {hem_r + 10} "
             f"{COVER_HEM_END + 2}L{hem_r} {fmt(_hem_t(hem_r) + depth)}" + lower + "Z")
    s.add(path(sheet, fill=s.linear([(0, "#ffffff"), (1, SHEET)]), stroke=SHEET_LINE, width=4.5))
    for i in range(n):
        x = hem_r - (i + 0.5) * step
        s.add(circle(x, _hem_t(x) + depth - 2, 4, fill="#ffc9d3"))
    s.add(highlight(f"M{hem_l + 30} {COVER_HEM_END - 6}Q{MID - 80} {COVER_HEM_MID + 8} "
                    f"{MID + 20} {(COVER_HEM_END + COVER_HEM_MID) / 2 - 2}", width=5, opacity=0.9))


def _hem_t(x: float) -> float:
    """The hem's height over the canvas at x (the quadratic from end to end)."""
    hem_l, hem_r = MID - 232, MID + 232
    u = (x - hem_l) / (hem_r - hem_l)
    return (1 - u) ** 2 * COVER_HEM_END + 2 * u * (1 - u) * COVER_HEM_MID + u * u * COVER_HEM_END


__all__ = ["back", "front", "blanket_open", "blanket_covering", "blanket_window"]
