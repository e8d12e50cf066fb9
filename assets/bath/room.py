"""The bathroom and its fittings, drawn in the scene's true space (x 0..768, t 0..1280 from the top).

The room is pale and outline-light; the tub is white enamel; what the child touches (the shower's
knob, the drain lever) is saturated and outlined. Each function draws into an Svg; the exporter shows
the window of the scene that a picture is (layout.Place.view), so parts drawn here line up in play.
"""

from __future__ import annotations

import math

from draw import (Svg, circle, ellipse, fmt, group, highlight, outline, path, rect, shadow,
                  star_path)

# --- The tub's geometry (true pixels) ---------------------------------------------------------------

RIM = (396, 948, 338, 58)      # outer edge of the rim: cx, ct, rx, ry
INNER = (396, 950, 306, 42)    # the opening
WATER = (396, 966, 298, 30)    # the water's surface, inside the opening
LIP = 16                       # the rolled front edge of the rim
BOTTOM = 1135                  # the tub's underside, behind the toy panel
WATER_LINE = 957               # where the water meets the baby

ENAMEL = "#fdfcff"
ENAMEL_SHADE = "#e4e2f4"
TUB_LINE = "#b9b4d8"
WATER_LIGHT = "#bdeefa"
WATER_DEEP = "#79cdee"
WATER_LINE_COLOUR = "#5fb3d9"

CHROME = [(0, "#c3ceda"), (0.35, "#f7f9fc"), (0.55, "#e3e9f0"), (1, "#aebccb")]
CHROME_LINE = "#98a8ba"

PIPE_X = 75        # the riser from the tub's filler up the wall
PIPE_WIDTH = 20
PIPE_TOP = 170     # the run across to the shower
SHOWER_X = 395
KNOB = (75, 836)   # the shower's knob: the middle of its touch rectangle, in true pixels
KNOB_SCALE = 1.4  # 98 px across, and 80 when turned on: a target a toddler does not miss
SPOUT = (205, 812)  # the mouth of the filler, where the tap's water starts


def _arc(rx, ry, x, y, sweep, large=0) -> str:
    return f"A{fmt(rx)} {fmt(ry)} 0 {large} {sweep} {fmt(x)} {fmt(y)}"


def _ellipse_d(e) -> str:
    cx, ct, rx, ry = e
    return (f"M{fmt(cx - rx)} {fmt(ct)}{_arc(rx, ry, cx + rx, ct, 1)}"
            f"{_arc(rx, ry, cx - rx, ct, 1)}Z")


def _front_half(e, sweep_back=False) -> str:
    """Left to right along the lower half (or the upper half)."""
    cx, ct, rx, ry = e
    return f"M{fmt(cx - rx)} {fmt(ct)}{_arc(rx, ry, cx + rx, ct, 1 if sweep_back else 0)}"


def _lower_arc_point(e, x, drop=0.0) -> float:
    cx, ct, rx, ry = e
    u = max(-1.0, min(1.0, (x - cx) / rx))
    return ct + ry * math.sqrt(1 - u * u) + drop


# --- The room -----------------------------------------------------------------------------------------

def background(s: Svg) -> None:
    """BathView_Background: tiled walls, a window, a shelf, the towel rail and the shower's pipe."""
    _wall(s)
    _window(s, 636, 236)
    _mirror(s, 166, 404)
    _shelf(s)
    _towel_rail(s)
    _wall_pipe(s)
    _floor(s)


def _wall(s: Svg) -> None:
    glow = s.radial([(0, "#f8fdfc"), (0.55, "#eaf7f5"), (1, "#d9efee")], cx=0.5, cy=0.4, r=0.75)
    s.add(rect(0, 0, 768, 1060, fill=glow))
    # upper tiles: large squares, grout barely darker than the tile
    lines = []
    for x in range(32, 768, 72):
        lines.append(f"M{x} 0V700")
    for t in range(40, 700, 72):
        lines.append(f"M0 {t}H768")
    s.add(path("".join(lines), stroke="#d6ece8", width=2.5))
    # a few tiles with a faint bubble
    for x, t, r in ((104, 328, 14), (536, 184, 12), (248, 256, 10), (464, 544, 13), (176, 616, 9),
                    (680, 112, 10), (392, 400, 11), (608, 472, 9)):
        s.add(circle(x, t, r, fill="#ffffff", stroke="#cfe8e6", width=2.5, opacity=0.8))
        s.add(path(f"M{x - r * 0.5} {t - r * 0.2}a{r * 0.55} {r * 0.55} 0 0 1 {r * 0.45} {-r * 0.4}",
                   stroke="#ffffff", width=2.5))
    # lower wall: smaller tiles in a paler blue, under a band of waves
    lower = s.linear([(0, "#e4f1fa"), (1, "#d5e9f6")])
    s.add(rect(0, 708, 768, 352, fill=lower))
    lines = []
    for x in range(0, 768, 48):
        lines.append(f"M{x} 724V1060")
    for t in range(772, 1060, 48):
        lines.append(f"M0 {t}H768")
    s.add(path("".join(lines), stroke="#c9dff0", width=2))
    s.add(rect(0, 696, 768, 30, fill="#cfe6f5"))
    waves = "M-12 711" + "q12 -9 24 0t24 0" * 17
    s.add(path(waves, stroke="#ffffff", width=3.5, opacity=0.9))
    s.add(path("M0 696H768M0 726H768", stroke="#bcd7ea", width=3))


def _window(s: Svg, cx: float, ct: float) -> None:
    w, h = 150, 190
    top = ct - h / 2
    arch = (f"M{cx - w / 2} {ct + h / 2}V{top + w / 2}"
            f"A{w / 2} {w / 2} 0 0 1 {cx + w / 2} {top + w / 2}V{ct + h / 2}Z")
    sky = s.linear([(0, "#cdeafc"), (1, "#f2faff")])
    s.add(path(arch, fill=sky))
    cloud = ("M-44 18C-62 18-64-4-48-8C-50-28-24-34-14-20C-8-40 24-40 30-18C48-22 62-6 52 8"
             "C64 14 58 18 48 18Z")
    s.add(group(path(cloud, fill="#ffffff", stroke="#e2e6f4", width=3.5),
                transform=f"translate({cx - 12} {ct + 6}) scale(0.8)"))
    s.add(circle(cx + 36, top + 46, 17, fill="#fff2b8", stroke="#f3d98a", width=3))
    s.add(path(f"M{cx} {top}V{ct + h / 2}M{cx - w / 2} {ct + 18}H{cx + w / 2}",
               stroke="#fffdf8", width=9))
    s.add(path(arch, stroke="#fffdf8", width=14))
    s.add(path(arch, stroke="#cde0e4", width=3))
    s.add(rect(cx - w / 2 - 16, ct + h / 2 - 4, w + 32, 16, rx=8, fill="#fffdf8",
               stroke="#cde0e4", width=3))


def _mirror(s: Svg, cx: float, ct: float) -> None:
    s.add(ellipse(cx + 5, ct + 7, 62, 74, fill="#5a3d5c", opacity=0.05))
    s.add(ellipse(cx, ct, 62, 74, fill="#fdf0e4", stroke="#e6cdb4", width=3.5))
    glass = s.linear([(0, "#e3f3fb"), (1, "#f6fbff")], 0, 0, 1, 1)
    s.add(ellipse(cx, ct, 50, 62, fill=glass, stroke="#d7e6ee", width=2.5))
    s.add(path(f"M{cx - 30} {ct - 14}L{cx - 6} {ct - 40}M{cx - 24} {ct + 6}L{cx + 10} {ct - 30}",
               stroke="#ffffff", width=6))
    s.add(circle(cx, ct - 80, 5, fill="#fdf0e4", stroke="#e6cdb4", width=3))


def _shelf(s: Svg) -> None:
    # a corner shelf with a plant and two bottles, all in the room's pale tones
    s.add(shadow(176, 622, 74, 6, opacity=0.08))
    pot = "M134 566L140 606H170L176 566Z"
    s.add(path(pot, fill="#f9dcd2", stroke="#e8bfb2", width=3.5))
    for d in ("M155 566C150 540 130 532 120 536C126 550 140 560 155 566Z",
              "M155 566C158 536 176 522 188 524C184 542 170 558 155 566Z",
              "M155 566C154 544 160 526 156 510C146 524 146 548 155 566Z"):
        s.add(path(d, fill="#d8efd3", stroke="#b5d6ad", width=3.5))
    s.add(rect(190, 556, 26, 50, rx=9, fill="#e6e0f7", stroke="#c9bfe6", width=3.5))
    s.add(rect(196, 544, 14, 14, rx=4, fill="#f3eefc", stroke="#c9bfe6", width=3))
    s.add(rect(222, 574, 20, 32, rx=8, fill="#fbe9c8", stroke="#e8cfa0", width=3.5))
    s.add(rect(112, 604, 144, 14, rx=7, fill="#fffaf2", stroke="#dcc9b2", width=3))
    s.add(path("M126 618q0 20 18 22M242 618q0 20 -18 22", stroke="#dcc9b2", width=3))


def _towel_rail(s: Svg) -> None:
    chrome = s.linear(CHROME, 0, 486, 0, 504, user=True)
    s.add(path("M622 508H746", stroke="#5a3d5c", width=10, opacity=0.06))
    for x in (622, 742):
        s.add(circle(x, 495, 11, fill="#eef2f7", stroke="#c4cfdb", width=3))
    s.add(rect(618, 488, 128, 14, rx=7, fill=chrome, stroke="#c4cfdb", width=3))


def _pipe_gradient(s: Svg, vertical: bool, lo: float) -> str:
    """Chrome across the pipe; the same in the room and in the fittings that continue it."""
    hi = lo + PIPE_WIDTH
    if vertical:
        return s.linear(CHROME, lo, 0, hi, 0, user=True)
    return s.linear(CHROME, 0, lo, 0, hi, user=True)


def _wall_pipe(s: Svg) -> None:
    x0, x1 = PIPE_X - PIPE_WIDTH / 2, PIPE_X + PIPE_WIDTH / 2
    t0, t1 = PIPE_TOP - PIPE_WIDTH / 2, PIPE_TOP + PIPE_WIDTH / 2
    # soft shadow on the wall, down and to the right
    s.add(path(f"M{PIPE_X + 8} 790V{PIPE_TOP + 30}Q{PIPE_X + 8} {PIPE_TOP + 10} {PIPE_X + 30} "
               f"{PIPE_TOP + 10}H360", stroke="#5a3d5c", width=PIPE_WIDTH, opacity=0.06))
    s.add(rect(x0, PIPE_TOP + 20, PIPE_WIDTH, 780 - PIPE_TOP - 20,
               fill=_pipe_gradient(s, True, x0)))
    s.add(rect(PIPE_X + 20, t0, 360 - PIPE_X - 20, PIPE_WIDTH, fill=_pipe_gradient(s, False, t0)))
    elbow = s.radial([(0.0, "#aebccb"), (0.25, "#e3e9f0"), (0.5, "#f7f9fc"), (1, "#aebccb")],
                     cx=PIPE_X + 20, cy=PIPE_TOP + 20, r=30, user=True)
    s.add(path(f"M{x0} {PIPE_TOP + 20}A{20 + PIPE_WIDTH / 2} {20 + PIPE_WIDTH / 2} 0 0 1 "
               f"{PIPE_X + 20} {t0}V{t1}A{20 - PIPE_WIDTH / 2} {20 - PIPE_WIDTH / 2} 0 0 0 "
               f"{x1} {PIPE_TOP + 20}Z", fill=elbow))
    s.add(path(f"M{x0} 780V{PIPE_TOP + 20}A{20 + PIPE_WIDTH / 2} {20 + PIPE_WIDTH / 2} 0 0 1 "
               f"{PIPE_X + 20} {t0}H360", stroke=CHROME_LINE, width=3))
    s.add(path(f"M{x1} 780V{PIPE_TOP + 20}A{20 - PIPE_WIDTH / 2} {20 - PIPE_WIDTH / 2} 0 0 0 "
               f"{PIPE_X + 20} {t1}H360", stroke=CHROME_LINE, width=3))
    for t in (330, 560):  # wall clips
        s.add(rect(PIPE_X - 15, t, 30, 14, rx=5, fill="#eef2f7", stroke="#b6c3d0", width=3))
    s.add(rect(236, t0 - 5, 14, PIPE_WIDTH + 10, rx=5, fill="#eef2f7", stroke="#b6c3d0", width=3))


def _floor(s: Svg) -> None:
    s.add(rect(0, 1052, 768, 228, fill=s.linear([(0, "#f8e9dc"), (1, "#f1dccb")])))
    lines = ["M0 1110H768", "M0 1180H768", "M0 1250H768"]
    lines += [f"M{x} 1052V1280" for x in range(40, 768, 96)]
    s.add(path("".join(lines), stroke="#ead2bf", width=2.5))
    s.add(rect(0, 1044, 768, 14, fill="#fffaf2"))
    s.add(path("M0 1044H768M0 1058H768", stroke="#e3cdb8", width=3))
    s.add(shadow(396, 1128, 350, 20, opacity=0.12))


# --- The tub ------------------------------------------------------------------------------------------

def tub_back(s: Svg) -> None:
    """Bath_back: the far half of the rim and the inside of the tub, behind the baby."""
    cx, ct, rx, ry = INNER
    inside = s.linear([(0, "#eef2fb"), (0.45, "#f8f9fe"), (1, "#d6ddf1")], 0, ct - ry, 0, ct + ry,
                      user=True)
    s.add(path(_ellipse_d(INNER), fill=inside))
    # the shade the far rim casts down the inside wall
    s.add(path(f"M{cx - rx} {ct}{_arc(rx, ry, cx + rx, ct, 1)}{_arc(rx, ry * 0.55, cx - rx, ct, 0)}Z",
               fill="#c9cfe8", opacity=0.45))
    # the tub's floor, seen when the water is gone
    s.add(ellipse(cx, ct + 32, rx * 0.78, 16, fill="#dfe4f4", opacity=0.9))
    s.add(ellipse(cx + 170, ct + 32, 10, 4, fill="#b9c3d8"))   # the plughole
    # the far half of the rim
    ocx, oct_, orx, ory = RIM
    band = (f"M{ocx - orx} {oct_}{_arc(orx, ory, ocx + orx, oct_, 1)}L{cx + rx} {ct}"
            f"{_arc(rx, ry, cx - rx, ct, 0)}Z")
    rim = s.linear([(0, "#ffffff"), (1, ENAMEL_SHADE)], 0, oct_ - ory, 0, ct, user=True)
    s.add(path(band, fill=rim))
    s.add(path(f"M{ocx - orx} {oct_}{_arc(orx, ory, ocx + orx, oct_, 1)}", stroke=TUB_LINE, width=4))
    s.add(path(f"M{cx - rx} {ct}{_arc(rx, ry, cx + rx, ct, 1)}", stroke="#cfd2ea", width=3))
    s.add(highlight(f"M{ocx - 250} {oct_ - 42}Q{ocx - 120} {oct_ - 56} {ocx + 40} {oct_ - 57}",
                    width=5, opacity=0.9))


def tub_water(s: Svg) -> None:
    """Bath_water: the water's surface, behind the baby."""
    clip = s.clip(path(_ellipse_d(INNER)))
    cx, ct, rx, ry = WATER
    water = s.linear([(0, WATER_LIGHT), (1, WATER_DEEP)], 0, ct - ry, 0, ct + ry, user=True)
    body = [ellipse(cx, ct, rx, ry, fill=water, opacity=0.92),
            ellipse(cx, ct, rx, ry, stroke="#ffffff", width=4, opacity=0.7),
            ellipse(cx, ct + 2, rx - 6, ry - 3, stroke=WATER_LINE_COLOUR, width=2.5, opacity=0.5)]
    for x, t, w in ((190, 956, 46), (300, 948, 30), (520, 950, 40), (610, 962, 28), (250, 976, 34),
                    (560, 980, 30)):
        body.append(path(f"M{x - w} {t}q{w / 2} -5 {w} 0t{w} 0", stroke="#ffffff", width=3,
                         opacity=0.75))
    s.add(group(*body, clip_path=clip))


def water_top(s: Svg) -> None:
    """Bath_Waterup: the near half of the water, over the baby's lap and the floating toys."""
    clip = s.clip(path(_ellipse_d(INNER)))
    cx, ct, rx, ry = WATER
    waves = f"M{cx - rx - 10} {WATER_LINE}" + "".join(
        f"q{16} {-6} {32} 0t{32} 0" for _ in range(20))
    region = waves + f"V{ct + ry + 40}H{cx - rx - 10}Z"
    inner = s.clip(path(region))
    water = s.linear([(0, "#aeeaf9"), (1, "#6ec8ec")], 0, WATER_LINE, 0, ct + ry, user=True)
    s.add(group(group(ellipse(cx, ct, rx, ry + 26, fill=water, opacity=0.62), clip_path=inner),
                path(waves, stroke="#ffffff", width=4, opacity=0.85),
                path(waves, stroke=WATER_LINE_COLOUR, width=2, opacity=0.35,
                     transform="translate(0 5)"),
                *(circle(x, WATER_LINE + 1 + (i % 2) * 3, r, fill="#ffffff", stroke="#a7dcef",
                         width=2, opacity=0.9)
                  for i, (x, r) in enumerate(((136, 6), (152, 4), (300, 5), (492, 6), (508, 4),
                                               (650, 5)))),
                clip_path=clip))


def tub_front(s: Svg) -> None:
    """Bath_up: the near half of the rim and the tub's side, with the soap's dish."""
    ocx, oct_, orx, ory = RIM
    cx, ct, rx, ry = INNER
    left, right = ocx - orx, ocx + orx
    side = (f"M{left} {oct_}C{left} {oct_ + 92} {left + 37} {BOTTOM - 10} {left + 92} {BOTTOM}"
            f"H{right - 92}C{right - 37} {BOTTOM - 10} {right} {oct_ + 92} {right} {oct_}"
            f"{_arc(orx, ory, left, oct_, 1)}Z")
    body = s.linear([(0, "#ffffff"), (0.45, "#f6f4fd"), (1, ENAMEL_SHADE)], 0, oct_, 0, BOTTOM,
                    user=True)
    s.add(path(side, fill=body))
    # shading towards the tub's ends, a soft highlight down its left
    ends = s.linear([(0, "#d9d5ee", 0.9), (0.18, "#ffffff", 0), (0.82, "#ffffff", 0),
                     (1, "#d4cfe9", 0.9)], left, 0, right, 0, user=True)
    s.add(path(side, fill=ends))
    s.add(path(side, stroke=TUB_LINE, width=4.5))
    s.add(highlight(f"M{left + 40} {oct_ + 70}C{left + 46} {oct_ + 120} {left + 70} {BOTTOM - 40} "
                    f"{left + 110} {BOTTOM - 22}", width=7, opacity=0.8))
    # the rolled lip and the near half of the rim's top
    lip = (f"M{left} {oct_}{_arc(orx, ory, right, oct_, 0)}"
           f"L{right} {oct_ + LIP * 0.4}{_arc(orx, ory + LIP * 0.7, left, oct_ + LIP * 0.4, 1)}Z")
    s.add(path(lip, fill="#f2f0fb", stroke=TUB_LINE, width=3))
    top = (f"M{left} {oct_}{_arc(orx, ory, right, oct_, 0)}L{cx + rx} {ct}"
           f"{_arc(rx, ry, cx - rx, ct, 1)}Z")
    rim = s.linear([(0, "#ffffff"), (1, "#eeedf9")], 0, ct, 0, oct_ + ory, user=True)
    s.add(path(top, fill=rim))
    s.add(path(f"M{cx - rx} {ct}{_arc(rx, ry, cx + rx, ct, 0)}", stroke="#d4d3ec", width=3))
    s.add(path(f"M{left} {oct_}{_arc(orx, ory, right, oct_, 0)}", stroke=TUB_LINE, width=4))
    s.add(highlight(f"M{ocx - 200} {oct_ + 44}Q{ocx - 60} {oct_ + 56} {ocx + 90} {oct_ + 53}",
                    width=5, opacity=0.95))
    _feet(s)
    _soap_dish(s)


def _feet(s: Svg) -> None:
    for x, flip in ((170, 1), (622, -1)):
        foot = (f"M{x - 26 * flip} {BOTTOM - 6}C{x - 30 * flip} {BOTTOM + 14} {x - 12 * flip} "
                f"{BOTTOM + 26} {x} {BOTTOM + 24}C{x + 14 * flip} {BOTTOM + 22} {x + 24 * flip} "
                f"{BOTTOM + 8} {x + 22 * flip} {BOTTOM - 6}Z")
        s.add(path(foot, fill="#f3d9a4", stroke="#d8b574", width=4))


def _soap_dish(s: Svg) -> None:
    # a scallop-shell dish hooked over the rim, under the soap's place
    x, t = 660, 1030
    s.add(path(f"M{x - 54} {t - 34}q-8 -18 6 -22M{x + 54} {t - 34}q8 -18 -6 -22",
               stroke="#d2cbe6", width=6))
    shell = (f"M{x - 66} {t - 8}C{x - 60} {t + 14} {x - 30} {t + 22} {x} {t + 22}"
             f"C{x + 30} {t + 22} {x + 60} {t + 14} {x + 66} {t - 8}Q{x} {t - 20} {x - 66} {t - 8}Z")
    fill = s.linear([(0, "#fff3f6"), (1, "#f8d6de")])
    s.add(path(shell, fill=fill, stroke="#e2aebb", width=4))
    ribs = "".join(f"M{x + dx * 0.9} {t - 10}L{x + dx * 0.55} {t + 16}" for dx in (-44, -22, 0, 22, 44))
    s.add(path(ribs, stroke="#eebfca", width=3))


def decoration(s: Svg) -> None:
    """decoration: stickers on the tub's side, under the rim: a starfish, a shell, a fish and a band
    of waves, in soft colours (they are not touched)."""
    band = "M196 1052" + "".join("q14 -9 28 0t28 0" for _ in range(7))
    s.add(path(band, stroke="#c8e7f7", width=9))
    s.add(path(band, stroke="#ffffff", width=3, transform="translate(0 -2)"))
    # starfish
    star = star_path(246, 1088, 24, 11, rounded=True)
    s.add(path(star, fill="#ffd3b0", stroke="#efb48d", width=3.5))
    for dx, dt in ((0, -8), (6, -1), (-6, -1), (3, 6), (-3, 6)):
        s.add(circle(246 + dx, 1088 + dt, 1.8, fill="#f3b48a"))
    # scallop shell
    sx, st = 380, 1092
    shell = (f"M{sx} {st + 18}L{sx - 24} {st - 2}C{sx - 24} {st - 22} {sx - 10} {st - 26} {sx} "
             f"{st - 26}C{sx + 10} {st - 26} {sx + 24} {st - 22} {sx + 24} {st - 2}Z")
    s.add(path(shell, fill="#f8dcf2", stroke="#e0b3d3", width=3.5))
    s.add(path("".join(f"M{sx} {st + 14}L{sx + dx} {st - 20}" for dx in (-14, -5, 5, 14)),
               stroke="#e8c2de", width=2.5))
    # little fish
    fx, ft = 506, 1086
    fish = (f"M{fx - 26} {ft}C{fx - 18} {ft - 16} {fx + 8} {ft - 16} {fx + 16} {ft}"
            f"C{fx + 8} {ft + 16} {fx - 18} {ft + 16} {fx - 26} {ft}Z")
    tail = f"M{fx + 12} {ft}L{fx + 30} {ft - 12}Q{fx + 26} {ft} {fx + 30} {ft + 12}Z"
    s.add(path(tail, fill="#c9e6fb", stroke="#9cc7e6", width=3.5))
    s.add(path(fish, fill="#c9e6fb", stroke="#9cc7e6", width=3.5))
    s.add(circle(fx - 14, ft - 3, 2.6, fill="#6f95b8"))
    for x, t, r in ((318, 1080, 6), (330, 1096, 4), (444, 1076, 5), (568, 1092, 5)):
        s.add(circle(x, t, r, fill="#ffffff", stroke="#c8e7f7", width=2.5))


# --- The shower's knob and the tub's filler ---------------------------------------------------------

def tap(s: Svg, on: bool) -> None:
    """Bath_tap_Off / Bath_tap_On: the filler standing at the tub's left end, its spout over the
    water, and the shower's knob (turned a quarter when on)."""
    x0 = PIPE_X - PIPE_WIDTH / 2
    s.add(rect(x0, 760, PIPE_WIDTH, 200, fill=_pipe_gradient(s, True, x0)))
    s.add(path(f"M{x0} 760V960M{x0 + PIPE_WIDTH} 760V960", stroke=CHROME_LINE, width=3))
    # the spout: out of the riser, across and down over the water
    arm = s.linear(CHROME, 0, 776, 0, 800, user=True)
    spout = (f"M{PIPE_X} 776H172C192 776 {SPOUT[0] + 12} 786 {SPOUT[0] + 12} 804V{SPOUT[1]}"
             f"H{SPOUT[0] - 12}V806C{SPOUT[0] - 12} 801 {SPOUT[0] - 18} 800 172 800H{PIPE_X}Z")
    s.add(path(spout, fill=arm, stroke=CHROME_LINE, width=3))
    s.add(ellipse(SPOUT[0], SPOUT[1], 12, 4, fill="#8fa2b6", stroke=CHROME_LINE, width=2))
    s.add(highlight("M100 781H168", width=3, opacity=0.9))
    if on:
        s.add(path(f"M{SPOUT[0] - 5} {SPOUT[1] + 2}q5 12 0 18", stroke="#9fdcf5", width=5))
    # the collar where it stands on the rim
    s.add(rect(PIPE_X - 20, 926, 40, 16, rx=7, fill=_pipe_gradient(s, True, PIPE_X - 20),
               stroke=CHROME_LINE, width=3))
    _knob(s, on)


def _knob(s: Svg, on: bool) -> None:
    first = len(s.body)
    _knob_parts(s, on)
    x, t = KNOB
    s.body[first:] = [group(*s.body[first:], transform=f"translate({x} {t}) scale({KNOB_SCALE}) "
                                                       f"translate({-x} {-t})")]


def _knob_parts(s: Svg, on: bool) -> None:
    x, t = KNOB
    s.add(circle(x + 3, t + 5, 27, fill="#5a3d5c", opacity=0.16))
    s.add(circle(x, t, 22, fill="#e9eef4", stroke=CHROME_LINE, width=3))   # the valve behind it
    red = "#ff6f7f"
    fill = s.radial([(0.25, "#ff9aa5"), (1, "#f0566a")], cx=0.4, cy=0.35, r=0.7)
    petals = []
    for i in range(4):
        a = math.radians(i * 90 + (45 if on else 0))
        petals.append(f"rotate({fmt(math.degrees(a))} {x} {t})")
    arm = f"M{x - 9} {t - 10}C{x - 11} {t - 26} {x - 10} {t - 33} {x} {t - 33}" \
          f"C{x + 10} {t - 33} {x + 11} {t - 26} {x + 9} {t - 10}Z"
    line = outline(red)
    for turn in petals:
        s.add(path(arm, fill=fill, stroke=line, width=5, transform=turn))
    s.add(circle(x, t, 17, fill=fill, stroke=line, width=5))
    for turn in petals:
        s.add(path(arm, fill=fill, transform=turn))
    s.add(circle(x, t, 12, fill="#ffffff", stroke="#f5c1c8", width=2))
    drop = f"M{x} {t - 8}C{x + 3} {t - 3} {x + 6} {t} {x + 6} {t + 3}a6 6 0 0 1 -12 0" \
           f"C{x - 6} {t} {x - 3} {t - 3} {x} {t - 8}Z"
    s.add(path(drop, fill="#6cb8f0", stroke="#4a93cf", width=1.5))
    for turn in petals[:2]:
        s.add(path(f"M{x - 4} {t - 28}q3 -2 6 -1", stroke="#ffffff", width=3, opacity=0.8,
                   transform=turn))
    if on:  # two little marks of the turn
        for a0 in (-150, 30):
            a1 = a0 + 60
            r = 42
            p0 = (x + r * math.cos(math.radians(a0)), t + r * math.sin(math.radians(a0)))
            p1 = (x + r * math.cos(math.radians(a1)), t + r * math.sin(math.radians(a1)))
            s.add(path(f"M{fmt(p0[0])} {fmt(p0[1])}A{r} {r} 0 0 1 {fmt(p1[0])} {fmt(p1[1])}",
                       stroke="#ffffff", width=5, opacity=0.95))
            s.add(path(f"M{fmt(p0[0])} {fmt(p0[1])}A{r} {r} 0 0 1 {fmt(p1[0])} {fmt(p1[1])}",
                       stroke="#6cb8f0", width=2.5))


# --- The shower head ------------------------------------------------------------------------------------

def _shower_shape(s: Svg, flat: str | None = None) -> list[str]:
    """The pipe's end, the elbow, the stem and the rose; `flat` paints it all one colour (the
    shadow)."""
    t0 = PIPE_TOP - PIPE_WIDTH / 2
    x = SHOWER_X
    pipe = flat or _pipe_gradient(s, False, t0)
    stem = flat or s.linear(CHROME, x - 9, 0, x + 9, 0, user=True)
    head = flat or s.linear([(0, "#eef3f8"), (0.5, "#ffffff"), (1, "#c3cfdc")], x - 80, 0, x + 80, 0,
                            user=True)
    face = flat or s.linear([(0, "#d5deea"), (1, "#b4c3d3")])
    line = None if flat else CHROME_LINE
    parts = [rect(230, t0, x - 230, PIPE_WIDTH, fill=pipe),
             circle(x, PIPE_TOP, 15, fill=stem, stroke=line, width=3),
             rect(x - 9, PIPE_TOP, 18, 34, fill=stem, stroke=line, width=3),
             path(f"M{x - 16} {PIPE_TOP + 32}C{x - 30} {PIPE_TOP + 44} {x - 78} {PIPE_TOP + 62} "
                  f"{x - 80} {PIPE_TOP + 76}H{x + 80}C{x + 78} {PIPE_TOP + 62} {x + 30} "
                  f"{PIPE_TOP + 44} {x + 16} {PIPE_TOP + 32}Z", fill=head, stroke=line, width=4),
             ellipse(x, PIPE_TOP + 76, 80, 12, fill=face, stroke=line, width=4)]
    if not flat:
        parts[1:1] = [path(f"M230 {t0}H{x}M230 {t0 + PIPE_WIDTH}H{x - 15}", stroke=CHROME_LINE,
                           width=3)]
    return parts


def shower(s: Svg) -> None:
    """Bath_shower: the rose over the baby, on the pipe that comes across from the knob."""
    for part in _shower_shape(s):
        s.add(part)
    x, t = SHOWER_X, PIPE_TOP + 76
    for ring, count in ((30, 8), (56, 12)):
        for i in range(count):
            a = 2 * math.pi * (i + 0.5 * (ring == 56)) / count
            s.add(ellipse(x + ring * math.cos(a), t + ring * math.sin(a) * 0.15, 3.2, 1.6,
                          fill="#7f92a8"))
    s.add(ellipse(x, t, 3.2, 1.6, fill="#7f92a8"))
    s.add(highlight(f"M{x - 56} {PIPE_TOP + 64}C{x - 40} {PIPE_TOP + 54} {x - 24} {PIPE_TOP + 46} "
                    f"{x - 14} {PIPE_TOP + 42}", width=5, opacity=0.95))


def shower_shadow(s: Svg) -> None:
    """Bath_showersedow: the rose's soft shadow on the wall, down and to the right."""
    soft = s.blur(6)
    s.add(group(*_shower_shape(s, flat="#5a3d5c"), transform="translate(9 12)", opacity=0.16,
                filter=soft))


# --- The drain lever ------------------------------------------------------------------------------------

def drain(s: Svg, open_: bool) -> None:
    """BathWaterTap_OFF / _ON: the waste valve on the tub's left end. Closed, its yellow lever
    stands up; open, it lies down and the water runs out of the pipe, swirling into the floor."""
    hub = (104, 1018)
    # the waste pipe out of the tub and down towards the floor
    pipe = s.linear(CHROME, 49, 0, 71, 0, user=True)
    s.add(path("M110 1010H80C70 1010 60 1018 60 1030V1074", stroke=CHROME_LINE, width=26))
    s.add(path("M110 1010H80C70 1010 60 1018 60 1030V1074", stroke="#eef2f7", width=20))
    s.add(rect(50, 1040, 20, 34, fill=pipe))
    s.add(ellipse(60, 1076, 16, 5, fill="#8fa2b6", stroke=CHROME_LINE, width=3))
    if open_:
        water = s.linear([(0, "#bdeefa"), (1, "#79cdee")])
        s.add(path("M51 1077C49 1086 53 1093 60 1097C67 1093 71 1086 69 1077Z", fill=water,
                   stroke="#4fa8d6", width=3))
        s.add(path("M44 1094q16 -9 32 0", stroke="#ffffff", width=3, opacity=0.9))
        s.add(path("M40 1095q20 7 40 0", stroke="#4fa8d6", width=3.5))
    s.add(shadow(hub[0] + 4, hub[1] + 6, 28, 26, opacity=0.18))
    body = s.radial([(0.2, "#ffffff"), (1, "#b9c6d4")], cx=0.4, cy=0.35, r=0.7)
    s.add(circle(*hub, 24, fill=body, stroke=CHROME_LINE, width=4))
    yellow = "#ffc43d"
    fill = s.linear([(0, "#ffe07a"), (1, "#ffb22e")], 0, 0, 1, 0)
    turn = 90 if open_ else 0
    # a broad paddle on a short stem, over 80 px across, for a small finger
    lever = (f"M{hub[0] - 12} {hub[1]}V{hub[1] - 28}C{hub[0] - 52} {hub[1] - 28} {hub[0] - 52} "
             f"{hub[1] - 67} {hub[0]} {hub[1] - 67}C{hub[0] + 52} {hub[1] - 67} {hub[0] + 52} "
             f"{hub[1] - 28} {hub[0] + 12} {hub[1] - 28}V{hub[1]}Z")
    s.add(group(path(lever, fill=fill, stroke=outline(yellow), width=5),
                highlight(f"M{hub[0] - 26} {hub[1] - 44}q6 -14 22 -16", width=4.5, opacity=0.9),
                transform=f"rotate({turn} {hub[0]} {hub[1]})"))
    s.add(circle(*hub, 11, fill="#ffffff", stroke=CHROME_LINE, width=3))
    s.add(circle(*hub, 4, fill="#98a8ba"))
