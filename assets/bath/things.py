"""What the child picks up or taps in the bath: the soap, the shampoo, the towel, the five toys, and
the frame's buttons, bar and panel. Saturated fills, a 5 px outline in a darker shade, one gradient,
one highlight and a contact shadow each.

The soap, the bottle and the towel at its rail are drawn where they stand in the scene's true space,
so that their pictures are windows of it (see layout.py); the rest are drawn about (0, 0).
"""

from __future__ import annotations

import math

from draw import (Svg, circle, ellipse, fmt, group, highlight, outline, path, rect, shade, shadow,
                  smooth_closed)

SOAP_PINK = "#ff9ab4"
BOTTLE_PURPLE = "#a982ee"
TOWEL_YELLOW = "#ffd166"


# --- The soap -------------------------------------------------------------------------------------------

def soap_bar(s: Svg, cx: float, ct: float, scale: float = 1.0, wet: bool = False) -> None:
    """A plump pink bar seen a little from above, a heart pressed into its top."""
    w, h, depth = 128 * scale, 62 * scale, 20 * scale
    r = 24 * scale
    top = ct - h / 2
    s.add(shadow(cx + 4 * scale, ct + h / 2 + 4 * scale, w * 0.46, 8 * scale, opacity=0.18))
    side = s.linear([(0, "#ff86a4"), (1, "#e9607f")])
    s.add(rect(cx - w / 2, top + depth * 0.6, w, h, rx=r, fill=side, stroke=outline(SOAP_PINK),
               width=5 * scale))
    face = s.radial([(0.2, "#ffd2de"), (1, SOAP_PINK)], cx=0.4, cy=0.35, r=0.75)
    s.add(rect(cx - w / 2, top, w, h - depth * 0.2, rx=r, fill=face, stroke=outline(SOAP_PINK),
               width=5 * scale))
    heart = (f"M{fmt(cx)} {fmt(ct + 12 * scale)}C{fmt(cx - 22 * scale)} {fmt(ct)} "
             f"{fmt(cx - 22 * scale)} {fmt(ct - 16 * scale)} {fmt(cx - 10 * scale)} "
             f"{fmt(ct - 16 * scale)}C{fmt(cx - 4 * scale)} {fmt(ct - 16 * scale)} {fmt(cx)} "
             f"{fmt(ct - 12 * scale)} {fmt(cx)} {fmt(ct - 8 * scale)}C{fmt(cx)} "
             f"{fmt(ct - 12 * scale)} {fmt(cx + 4 * scale)} {fmt(ct - 16 * scale)} "
             f"{fmt(cx + 10 * scale)} {fmt(ct - 16 * scale)}C{fmt(cx + 22 * scale)} "
             f"{fmt(ct - 16 * scale)} {fmt(cx + 22 * scale)} {fmt(ct)} {fmt(cx)} "
             f"{fmt(ct + 12 * scale)}Z")
    s.add(path(heart, fill="#ff7f9e", stroke="#ec6b8c", width=3 * scale))
    s.add(highlight(f"M{fmt(cx - w / 2 + 16 * scale)} {fmt(top + 14 * scale)}"
                    f"q{fmt(10 * scale)} {fmt(-7 * scale)} {fmt(28 * scale)} {fmt(-7 * scale)}",
                    width=6 * scale, opacity=0.85))
    if wet:
        suds(s, cx - 30 * scale, top + 2 * scale, 1.0 * scale)
        suds(s, cx + 34 * scale, top + 6 * scale, 0.8 * scale)


def suds(s: Svg, cx: float, ct: float, k: float = 1.0) -> None:
    """A little heap of white lather with two bubbles."""
    heap = smooth_closed([(cx - 24 * k, ct + 6 * k), (cx - 16 * k, ct - 8 * k), (cx - 4 * k, ct - 12 * k),
                          (cx + 10 * k, ct - 10 * k), (cx + 22 * k, ct - 2 * k), (cx + 18 * k, ct + 8 * k),
                          (cx, ct + 10 * k)])
    s.add(path(heap, fill="#ffffff", stroke="#d9cfee", width=3 * k))
    for dx, dt, r in ((-8, -22, 7), (12, -24, 5)):
        s.add(circle(cx + dx * k, ct + dt * k, r * k, fill="#ffffff", fill_opacity=0.55,
                     stroke="#b8c8ee", width=2.5 * k))
        s.add(path(f"M{fmt(cx + (dx - r * 0.5) * k)} {fmt(ct + (dt - r * 0.1) * k)}"
                   f"q{fmt(1.5 * k)} {fmt(-3 * k)} {fmt(4 * k)} {fmt(-3.5 * k)}", stroke="#ffffff",
                   width=2 * k))


def soap_thumb(s: Svg) -> None:
    """Soap_thumb: the bar in its dish on the tub (scene space)."""
    soap_bar(s, 660, 996)


def soap_in_hand(s: Svg, shift: tuple[float, float]) -> None:
    """Soap_Use: the wet bar with lather, `shift` px right of and under its window's centre (drawn
    about 0, 0)."""
    soap_bar(s, shift[0], shift[1] + 4, wet=True)


def spare_soap(s: Svg) -> None:
    """Soap_thumb2: a small bar (hidden in the scene), drawn about (0, 0)."""
    soap_bar(s, 0, -1, scale=0.22)


# --- The shampoo ----------------------------------------------------------------------------------------

def bottle(s: Svg, open_: bool) -> None:
    """shampoo_thumb / shampoo_use: a purple bottle with a pink flip cap and a bubbly label, standing
    on the tub's rim at the right (scene space). Open, the cap hangs back on its hinge and a pink
    drop shows at the nozzle; the bottle keeps its height, so that its box stays clear of the
    spare soap below it."""
    cx, base = 673, 932
    parts: list[str] = [shadow(cx + 3, base + 1, 40, 7, opacity=0.2)]
    body = (f"M{cx - 40} {base - 14}C{cx - 42} {base - 60} {cx - 44} {base - 96} {cx - 30} "
            f"{base - 112}C{cx - 22} {base - 120} {cx - 14} {base - 122} {cx - 12} {base - 124}"
            f"H{cx + 12}C{cx + 14} {base - 122} {cx + 22} {base - 120} {cx + 30} {base - 112}"
            f"C{cx + 44} {base - 96} {cx + 42} {base - 60} {cx + 40} {base - 14}"
            f"C{cx + 40} {base - 4} {cx + 32} {base} {cx + 22} {base}H{cx - 22}"
            f"C{cx - 32} {base} {cx - 40} {base - 4} {cx - 40} {base - 14}Z")
    fill = s.linear([(0, "#c8adf7"), (0.5, BOTTLE_PURPLE), (1, "#8a60d8")], 0, 0, 1, 0)
    parts.append(path(body, fill=fill, stroke=outline(BOTTLE_PURPLE), width=5))
    # label: a white oval with a pink heart among bubbles
    parts.append(ellipse(cx, base - 56, 27, 30, fill="#fff7fb", stroke="#e3d3fa", width=3))
    heart = (f"M{cx} {base - 44}C{cx - 16} {base - 54} {cx - 16} {base - 68} {cx - 7} {base - 68}"
             f"C{cx - 3} {base - 68} {cx} {base - 65} {cx} {base - 62}C{cx} {base - 65} {cx + 3} "
             f"{base - 68} {cx + 7} {base - 68}C{cx + 16} {base - 68} {cx + 16} {base - 54} {cx} "
             f"{base - 44}Z")
    parts.append(path(heart, fill="#ff7f9e", stroke="#e0607f", width=2.5))
    for dx, dt, r in ((-15, -76, 4.5), (14, -74, 3.5), (17, -38, 4)):
        parts.append(circle(cx + dx, base + dt, r, fill="#ffffff", stroke="#b8a2ec", width=2))
    parts.append(highlight(f"M{cx - 28} {base - 96}C{cx - 34} {base - 76} {cx - 34} {base - 50} "
                           f"{cx - 31} {base - 30}", width=6, opacity=0.7))
    # neck and flip cap
    pink = "#ff7f9e"
    cap = s.linear([(0, "#ffb3c6"), (1, "#f0628a")])
    parts.append(rect(cx - 18, base - 140, 36, 20, rx=6, fill=cap, stroke=outline(pink), width=4.5))
    dome = (f"M{cx - 18} {base - 138}C{cx - 18} {base - 158} {cx + 18} {base - 158} {cx + 18} "
            f"{base - 138}Z")
    if open_:
        parts.append(path(dome, fill=cap, stroke=outline(pink), width=4.5,
                          transform=f"rotate(-132 {cx - 18} {base - 138})"))
        parts.append(rect(cx - 6, base - 150, 12, 12, rx=4, fill="#fff0f5", stroke=outline(pink),
                          width=3.5))
        drop = (f"M{cx} {base - 166}C{cx + 4} {base - 161} {cx + 6} {base - 158} {cx + 6} "
                f"{base - 156}a6 6 0 0 1 -12 0C{cx - 6} {base - 158} {cx - 4} {base - 161} {cx} "
                f"{base - 166}Z")
        parts.append(path(drop, fill="#ff9ab6", stroke="#e0607f", width=2.5))
    else:
        parts.append(path(dome, fill=cap, stroke=outline(pink), width=4.5))
        parts.append(rect(cx + 14, base - 148, 8, 6, rx=3, fill="#f0628a", stroke=outline(pink),
                          width=2.5))
        parts.append(highlight(f"M{cx - 10} {base - 150}q6 -5 14 -4", width=3.5, opacity=0.85))
    # a little smaller than drawn, standing on the same spot of the rim
    s.add(group(*parts, transform=f"translate({cx} 921) scale(0.9) translate({-cx} {-base})"))


# --- The towel ------------------------------------------------------------------------------------------

def _towel_stripes(s: Svg, clip: str, t: float, x0: float, x1: float) -> None:
    s.add(group(rect(x0, t, x1 - x0, 9, fill="#ffffff", opacity=0.95),
                rect(x0, t + 15, x1 - x0, 6, fill="#ff9a5a", opacity=0.9),
                clip_path=clip))


def towel_on_rail(s: Svg) -> None:
    """bath_TowlThumb: a yellow towel folded over the rail at the right (scene space)."""
    x0, x1, top, bottom = 624, 740, 494, 661  # the fold over the rail and the fringe inside the canvas
    s.add(shadow(688, 676, 58, 5, opacity=0.0))
    back = s.linear([(0, "#f2b840"), (1, "#e7a52c")])
    s.add(path(f"M{x0 + 6} {top + 12}H{x1 - 6}V{bottom - 40}H{x0 + 6}Z", fill=back,
               stroke=outline(TOWEL_YELLOW), width=5))
    hang = (f"M{x0} {top + 10}C{x0} {top - 4} {x1} {top - 4} {x1} {top + 10}V{bottom - 8}"
            f"Q{x1 - 29} {bottom + 4} {(x0 + x1) / 2} {bottom - 4}Q{x0 + 29} {bottom + 4} {x0} "
            f"{bottom - 8}Z")
    front = s.linear([(0, "#ffe59a"), (0.55, TOWEL_YELLOW), (1, "#f7b84a")], 0, 0, 1, 0)
    clip = s.clip(path(hang))
    s.add(path(hang, fill=front))
    _towel_stripes(s, clip, bottom - 52, x0, x1)
    # a little duck sewn on
    duck(s, (x0 + x1) / 2, top + 70, 0.32, shadowed=False)
    s.add(path(hang, stroke=outline(TOWEL_YELLOW), width=5))
    fringe = "".join(f"M{x} {bottom - 4 + 6 * math.sin((x - x0) / (x1 - x0) * math.pi)}v10"
                     for x in range(x0 + 10, x1 - 4, 12))
    s.add(path(fringe, stroke=outline(TOWEL_YELLOW), width=4))
    s.add(path(f"M{x0 + 4} {top + 16}Q{(x0 + x1) / 2} {top + 24} {x1 - 4} {top + 16}",
               stroke="#f2b840", width=4))
    s.add(highlight(f"M{x0 + 12} {top + 36}V{bottom - 70}", width=6, opacity=0.6))


def towel_in_hand(s: Svg, w: float, h: float, shift: float) -> None:
    """bath_TowlUse: the towel folded into a soft pad in the hand, drawn true at its shown size
    about (0, 0), its cloth `shift` px left or right of the finger: stripes and a fringe at one end,
    a fold across it and the little duck."""
    pad = (f"M{-w / 2 + 18} {-h / 2}H{w / 2 - 24}Q{w / 2} {-h / 2} {w / 2 - 4} {-h / 2 + 24}"
           f"L{w / 2 - 8} {h / 2 - 22}Q{w / 2 - 10} {h / 2} {w / 2 - 32} {h / 2}H{-w / 2 + 22}"
           f"Q{-w / 2} {h / 2} {-w / 2 + 2} {h / 2 - 22}L{-w / 2} {-h / 2 + 22}Q{-w / 2} {-h / 2} "
           f"{-w / 2 + 18} {-h / 2}Z")
    front = s.linear([(0, "#ffe59a"), (0.5, TOWEL_YELLOW), (1, "#f5b446")], 0, 0, 0.3, 1)
    clip = s.clip(path(pad))
    cloth = [shadow(6, h / 2 + 6, w * 0.42, 9, opacity=0.18),
             path(pad, fill=front),
             group(rect(w / 2 - 58, -h, 14, 2 * h, fill="#ffffff", opacity=0.95),
                   rect(w / 2 - 38, -h, 9, 2 * h, fill="#ff9a5a", opacity=0.9),
                   path(f"M{-w / 2} {h * 0.1}C{-w * 0.2} {h * 0.02} {w * 0.1} {h * 0.22} {w / 2} "
                        f"{h * 0.12}L{w / 2} {h}H{-w / 2}Z", fill="#f2b03e", opacity=0.45),
                   clip_path=clip),
             path(pad, stroke=outline(TOWEL_YELLOW), width=5),
             path(f"M{-w / 2 + 4} {h * 0.1}C{-w * 0.2} {h * 0.02} {w * 0.1} {h * 0.22} {w / 2 - 6} "
                  f"{h * 0.12}", stroke="#e09a32", width=4),
             path("".join(f"M{w / 2 - 6 + 1.5 * math.sin(k)} {t}h12"
                          for k, t in enumerate(range(int(-h / 2 + 14), int(h / 2 - 10), 13))),
                  stroke=outline(TOWEL_YELLOW), width=4),
             highlight(f"M{-w / 2 + 20} {-h / 2 + 14}H{w * 0.1}", width=6, opacity=0.75)]
    s.add(group(*cloth, transform=f"translate({shift} 0) rotate(-8)"))
    duck(s, shift - w * 0.16, -h * 0.14, 0.34, shadowed=False)


# --- The five toys: what their sounds are -------------------------------------------------------------

def duck(s: Svg, cx: float, ct: float, k: float = 1.0, shadowed: bool = True) -> None:
    """A rubber duck (toy 1, its squeak), facing left; about 130 x 110 at k = 1."""
    def p(x, y):
        return f"{fmt(cx + x * k)} {fmt(ct + y * k)}"
    yellow = "#ffd23f"
    line = shade(yellow, 0.34)
    if shadowed:
        s.add(shadow(cx + 4 * k, ct + 52 * k, 56 * k, 8 * k))
    fill = s.radial([(0.25, "#fff08a"), (1, "#ffc21f")], cx=0.38, cy=0.32, r=0.8)
    body = (f"M{p(-44, 8)}C{p(-58, 16)} {p(-58, 50)} {p(-20, 52)}L{p(34, 52)}C{p(60, 50)} "
            f"{p(70, 26)} {p(62, -2)}C{p(58, 10)} {p(46, 12)} {p(40, 6)}C{p(28, -4)} {p(6, -2)} "
            f"{p(-6, 2)}Z")
    s.add(path(body, fill=fill, stroke=line, width=5 * k))
    s.add(circle(cx - 14 * k, ct - 26 * k, 30 * k, fill=fill, stroke=line, width=5 * k))
    beak = (f"M{p(-40, -24)}C{p(-54, -30)} {p(-68, -26)} {p(-68, -18)}C{p(-66, -10)} {p(-52, -8)} "
            f"{p(-38, -12)}Z")
    s.add(path(beak, fill="#ff8f3f", stroke=shade("#ff8f3f", 0.3), width=4.5 * k))
    s.add(path(f"M{p(-66, -18)}Q{p(-54, -17)} {p(-42, -18)}", stroke=shade("#ff8f3f", 0.3),
               width=3 * k))
    s.add(circle(cx - 20 * k, ct - 34 * k, 6 * k, fill="#3b2630"))
    s.add(circle(cx - 22 * k, ct - 36 * k, 2.2 * k, fill="#ffffff"))
    s.add(ellipse(cx - 6 * k, ct - 18 * k, 8 * k, 5 * k, fill="#ff9a8a", opacity=0.45))
    wing = f"M{p(6, 20)}C{p(20, 10)} {p(40, 12)} {p(46, 22)}C{p(40, 38)} {p(16, 40)} {p(6, 20)}Z"
    s.add(path(wing, fill="#ffc21f", stroke=line, width=4 * k))
    s.add(highlight(f"M{p(-32, -40)}q{fmt(8 * k)} {fmt(-12 * k)} {fmt(22 * k)} {fmt(-12 * k)}",
                    width=5 * k, opacity=0.85))


def boat(s: Svg, cx: float, ct: float) -> None:
    """A little tugboat (toy 2, its horn), bow to the left: a red hull with a tyre fender, a white
    wheelhouse with round windows, a yellow funnel with a red band and a puff of its toot."""
    s.add(shadow(cx + 4, ct + 52, 60, 8))
    red = "#ff6b6b"
    yellow = "#ffc43d"
    white = s.linear([(0, "#ffffff"), (1, "#e3ebf6")])
    funnel = s.linear([(0, "#ffe58a"), (1, "#ffb52e")], 0, 0, 1, 0)
    s.add(path(f"M{cx + 14} {ct - 46}L{cx + 18} {ct - 10}H{cx + 40}L{cx + 44} {ct - 46}Z",
               fill=funnel, stroke=outline(yellow), width=5))
    s.add(path(f"M{cx + 15} {ct - 36}H{cx + 43}L{cx + 42} {ct - 27}H{cx + 16}Z", fill=red,
               stroke=outline(yellow), width=3))
    s.add(path(f"M{cx + 20} {ct - 41}V{ct - 16}", stroke="#ffffff", width=3.5, stroke_opacity=0.8))
    for dx, dt, r in ((42, -54, 8), (54, -58, 6)):
        s.add(circle(cx + dx, ct + dt, r, fill="#ffffff", stroke="#b8c6dc", width=3))
    s.add(rect(cx - 34, ct - 40, 48, 46, rx=12, fill=white, stroke="#8fa3c4", width=5))
    s.add(rect(cx - 38, ct - 46, 56, 12, rx=6, fill="#6cb8f0", stroke=outline("#6cb8f0"), width=4))
    for x in (cx - 20, cx + 1):
        s.add(circle(x, ct - 14, 8.5, fill="#bfe4fb", stroke="#6d9cc7", width=3.5))
        s.add(path(f"M{x - 4} {ct - 16}q2 -4 6 -4", stroke="#ffffff", width=2.5))
    hull = (f"M{cx - 62} {ct - 2}C{cx - 40} {ct + 4} {cx + 30} {ct + 4} {cx + 58} {ct + 2}"
            f"C{cx + 58} {ct + 30} {cx + 44} {ct + 50} {cx + 20} {ct + 50}H{cx - 26}"
            f"C{cx - 46} {ct + 50} {cx - 56} {ct + 26} {cx - 62} {ct - 2}Z")
    s.add(path(hull, fill=s.linear([(0, "#ff9090"), (1, "#e9505f")]), stroke=outline(red),
               width=5))
    s.add(path(f"M{cx - 57} {ct + 16}C{cx - 30} {ct + 21} {cx + 30} {ct + 21} {cx + 56} {ct + 17}",
               stroke="#ffffff", width=6))
    s.add(circle(cx + 14, ct + 32, 10, fill="#ffffff", stroke=outline(red), width=4))
    s.add(circle(cx + 14, ct + 32, 4.5, fill="#ff8f8f"))
    s.add(circle(cx - 42, ct + 28, 8, stroke="#5b5a6e", width=5))   # the tyre on the bow
    s.add(highlight(f"M{cx - 50} {ct + 32}q6 10 18 12", width=4.5, opacity=0.75))
    s.add(highlight(f"M{cx - 26} {ct - 30}h12", width=4, opacity=0.9))


def fish(s: Svg, cx: float, ct: float) -> None:
    """An orange fish blowing bubbles (toy 3, its bubbling)."""
    s.add(shadow(cx + 4, ct + 50, 54, 8))
    orange = "#ff9f43"
    line = outline(orange)
    fill = s.radial([(0.2, "#ffd08a"), (1, "#ff8a2a")], cx=0.35, cy=0.35, r=0.75)
    tail = (f"M{cx + 30} {ct + 8}C{cx + 50} {ct - 22} {cx + 66} {ct - 20} {cx + 66} {ct - 6}"
            f"C{cx + 62} {ct + 6} {cx + 62} {ct + 12} {cx + 66} {ct + 24}C{cx + 66} {ct + 38} "
            f"{cx + 50} {ct + 38} {cx + 30} {ct + 8}Z")
    s.add(path(tail, fill="#ffb35c", stroke=line, width=5))
    fin = f"M{cx - 16} {ct - 28}C{cx - 8} {ct - 52} {cx + 20} {ct - 50} {cx + 26} {ct - 24}Z"
    s.add(path(fin, fill="#ffb35c", stroke=line, width=5))
    body = (f"M{cx - 50} {ct + 6}C{cx - 50} {ct - 26} {cx - 20} {ct - 36} {cx + 4} {ct - 34}"
            f"C{cx + 30} {ct - 32} {cx + 42} {ct - 8} {cx + 40} {ct + 10}C{cx + 38} {ct + 34} "
            f"{cx + 10} {ct + 46} {cx - 14} {ct + 44}C{cx - 38} {ct + 42} {cx - 50} {ct + 28} "
            f"{cx - 50} {ct + 6}Z")
    s.add(path(body, fill=fill, stroke=line, width=5))
    for dx in (-4, 12):
        s.add(path(f"M{cx + dx} {ct - 20}q10 18 0 40", stroke="#ffb35c", width=5))
    s.add(circle(cx - 26, ct - 6, 11, fill="#ffffff", stroke=line, width=3.5))
    s.add(circle(cx - 28, ct - 6, 6, fill="#3b2630"))
    s.add(circle(cx - 30, ct - 8, 2, fill="#ffffff"))
    s.add(ellipse(cx - 46, ct + 14, 6, 7, fill="#e0653a", stroke=line, width=3))   # an "o" mouth
    for dx, dt, r in ((-60, -4, 7), (-70, -24, 9), (-62, -46, 6)):
        s.add(circle(cx + dx, ct + dt, r, fill="#dff4ff", fill_opacity=0.8, stroke="#7fb8e6",
                     width=3))
        s.add(path(f"M{cx + dx - r * 0.5} {ct + dt - r * 0.1}q1 -3 4 -3.5", stroke="#ffffff",
                   width=2))
    s.add(highlight(f"M{cx - 36} {ct - 22}q10 -10 26 -10", width=5, opacity=0.8))


def whale(s: Svg, cx: float, ct: float) -> None:
    """A blue whale spouting (toy 4, its spout)."""
    s.add(shadow(cx + 4, ct + 50, 60, 8))
    blue = "#6cb8f0"
    line = outline(blue)
    fill = s.radial([(0.2, "#b3dcfb"), (1, "#5aa6e6")], cx=0.38, cy=0.3, r=0.8)
    spout = (f"M{cx - 6} {ct - 26}C{cx - 8} {ct - 40} {cx - 14} {ct - 46} {cx - 26} {ct - 50}"
             f"M{cx - 6} {ct - 26}C{cx - 4} {ct - 42} {cx + 2} {ct - 50} {cx + 12} {ct - 54}"
             f"M{cx - 6} {ct - 26}V{ct - 52}")
    s.add(path(spout, stroke="#7fc4ee", width=9))
    s.add(path(spout, stroke="#e6f6ff", width=4))
    for dx, dt, r in ((-28, -52, 6), (14, -56, 6), (-6, -58, 5)):
        s.add(circle(cx + dx, ct + dt, r, fill="#e6f6ff", stroke="#7fc4ee", width=3))
    body = (f"M{cx - 56} {ct + 10}C{cx - 56} {ct - 22} {cx - 26} {ct - 30} {cx} {ct - 28}"
            f"C{cx + 30} {ct - 26} {cx + 44} {ct} {cx + 46} {ct + 14}C{cx + 52} {ct + 6} "
            f"{cx + 56} {ct - 12} {cx + 68} {ct - 16}C{cx + 70} {ct - 4} {cx + 64} {ct + 8} "
            f"{cx + 56} {ct + 14}C{cx + 64} {ct + 18} {cx + 70} {ct + 28} {cx + 68} {ct + 38}"
            f"C{cx + 58} {ct + 34} {cx + 50} {ct + 28} {cx + 44} {ct + 24}C{cx + 36} {ct + 42} "
            f"{cx + 14} {ct + 50} {cx - 12} {ct + 50}C{cx - 44} {ct + 50} {cx - 56} {ct + 34} "
            f"{cx - 56} {ct + 10}Z")
    s.add(path(body, fill=fill, stroke=line, width=5))
    belly = (f"M{cx - 50} {ct + 22}C{cx - 30} {ct + 34} {cx + 4} {ct + 36} {cx + 34} {ct + 28}"
             f"C{cx + 26} {ct + 44} {cx + 6} {ct + 48} {cx - 14} {ct + 48}C{cx - 36} {ct + 48} "
             f"{cx - 48} {ct + 36} {cx - 50} {ct + 22}Z")
    s.add(path(belly, fill="#e6f4ff", stroke=line, width=3.5))
    s.add(circle(cx - 30, ct + 2, 6, fill="#2e3a56"))
    s.add(circle(cx - 32, ct, 2.2, fill="#ffffff"))
    s.add(path(f"M{cx - 40} {ct + 14}q8 6 16 2", stroke=line, width=3.5))
    s.add(ellipse(cx - 16, ct + 12, 7, 4.5, fill="#ff9aaa", opacity=0.5))
    s.add(highlight(f"M{cx - 44} {ct - 8}q10 -16 30 -16", width=5, opacity=0.8))


def frog(s: Svg, cx: float, ct: float) -> None:
    """A green frog (toy 5, its croak), sitting up with a round throat."""
    s.add(shadow(cx + 4, ct + 52, 58, 8))
    green = "#7ed08a"
    line = outline(green)
    fill = s.radial([(0.2, "#c2efb4"), (1, "#5fbf6c")], cx=0.4, cy=0.35, r=0.8)
    for side in (-1, 1):
        leg = (f"M{cx + side * 22} {ct + 30}C{cx + side * 56} {ct + 14} {cx + side * 64} {ct + 40} "
               f"{cx + side * 58} {ct + 50}H{cx + side * 20}Z")
        s.add(path(leg, fill="#6cc97a", stroke=line, width=5))
    body = (f"M{cx - 44} {ct + 24}C{cx - 50} {ct - 10} {cx - 30} {ct - 22} {cx} {ct - 22}"
            f"C{cx + 30} {ct - 22} {cx + 50} {ct - 10} {cx + 44} {ct + 24}C{cx + 40} {ct + 46} "
            f"{cx + 20} {ct + 52} {cx} {ct + 52}C{cx - 20} {ct + 52} {cx - 40} {ct + 46} {cx - 44} "
            f"{ct + 24}Z")
    s.add(path(body, fill=fill, stroke=line, width=5))
    s.add(ellipse(cx, ct + 26, 24, 18, fill="#e9f9d8", stroke=line, width=3.5))
    for side in (-1, 1):
        ex = cx + side * 24
        s.add(circle(ex, ct - 24, 17, fill=fill, stroke=line, width=5))
        s.add(circle(ex, ct - 24, 10, fill="#ffffff"))
        s.add(circle(ex + side * 1, ct - 23, 6, fill="#2f3a2a"))
        s.add(circle(ex - 1, ct - 26, 2, fill="#ffffff"))
        s.add(path(f"M{cx + side * 20} {ct + 44}v8M{cx + side * 28} {ct + 44}v8", stroke=line,
                   width=3))
    s.add(path(f"M{cx - 20} {ct + 2}Q{cx} {ct + 16} {cx + 20} {ct + 2}", stroke=line, width=4))
    for side in (-1, 1):
        s.add(ellipse(cx + side * 30, ct + 6, 7, 4.5, fill="#ff9aaa", opacity=0.5))
    s.add(highlight(f"M{cx - 34} {ct - 24}q2 -10 10 -14", width=4, opacity=0.85))


TOYS = {1: duck, 2: boat, 3: fish, 4: whale, 5: frog}
# Each toy is drawn 130 to 150 wide with its puffs, tail and bubbles: the scale and the shift (px)
# that bring its ink inside the 132 x 124 canvas, centred.
TOY_FIT = {1: (0.9, 1), 2: (0.93, 0), 3: (0.85, 6), 4: (0.88, -6), 5: (0.95, 0)}


def toy(s: Svg, number: int, floating: bool) -> None:
    """Toy 1 to 5 about (0, 0); floating, it sits in a ring of ripples (its lower part is in the
    water)."""
    if floating:
        s.add(ellipse(2, 50, 60, 10, fill="#ffffff", opacity=0.35))
        s.add(ellipse(2, 50, 60, 10, stroke="#ffffff", width=3.5, opacity=0.9))
        s.add(ellipse(2, 52, 46, 6.5, stroke="#8fd3f0", width=2.5, opacity=0.8))
    first = len(s.body)
    draw_toy = TOYS[number]
    if number == 1:
        draw_toy(s, 0, -2, 1.0, shadowed=not floating)
    else:
        draw_toy(s, 0, -2)
    # Shrunk about the waterline, so that a floating toy still sits in its ripples.
    k, dx = TOY_FIT[number]
    drawn = s.body[first:]
    del s.body[first:]
    s.add(group(*drawn, transform=f"translate({dx} 50) scale({k}) translate(0 -50)"))


# --- The frame's buttons, bar and panel -----------------------------------------------------------------

def round_button(s: Svg, colour: str, r: float = 46) -> None:
    s.add(shadow(3, r + 1, r * 0.8, 4, opacity=0.2))  # inside the canvas
    fill = s.radial([(0.2, shade(colour, -0.35)), (1, colour)], cx=0.4, cy=0.32, r=0.75)
    s.add(circle(0, 0, r, fill=fill, stroke=outline(colour), width=5))
    s.add(circle(0, 0, r - 7, stroke="#ffffff", width=2.5, opacity=0.35))
    s.add(highlight(f"M{-r * 0.62} {-r * 0.28}a{r * 0.7} {r * 0.7} 0 0 1 {r * 0.42} {-r * 0.38}",
                    width=6, opacity=0.8))


def home_button(s: Svg) -> None:
    """LF_BabyButton: a coral button with a little white house (back to the babies)."""
    coral = "#ff7b8a"
    round_button(s, coral)
    house = "M0 -24L26 -2H18V22H-18V-2H-26Z"
    s.add(path(house, fill="#ffffff", stroke=outline(coral), width=3))
    s.add(path("M-6 22V6Q0 0 6 6V22Z", fill="#ffc4ca", stroke=outline(coral), width=2.5))
    s.add(path("M10 -16V-26H17V-10", fill="#ffffff", stroke=outline(coral), width=2.5))


def back_button(s: Svg) -> None:
    """Common_back: a teal button with a white arrow pointing back (shown mirrored, it says next)."""
    teal = "#5fd0c0"
    round_button(s, teal)
    arrow = "M-24 0L2 -24V-11H22V11H2V24Z"
    s.add(path(arrow, fill="#ffffff", stroke=outline(teal), width=3.5))


def progress_back(s: Svg, w: float, h: float) -> None:
    """common_progress_back: a cream trough with a soft outline, the bar's channel inside it."""
    s.add(shadow(2, h / 2 - 1, w * 0.45, 4, opacity=0.16))  # inside the canvas
    s.add(rect(-w / 2, -h / 2, w, h, rx=h / 2, fill=s.linear([(0, "#fffaf2"), (1, "#f4e6d4")]),
               stroke="#d9b99a", width=5))
    s.add(rect(-w / 2 + 13, -h / 2 + 11, w - 26, h - 22, rx=(h - 22) / 2,
               fill=s.linear([(0, "#e9dccd"), (1, "#f6ede2")]), stroke="#e2cfb8", width=2))
    s.add(highlight(f"M{-w / 2 + 22} {-h / 2 + 6}H{-w / 2 + 90}", width=3.5, opacity=0.9))


def progress_bar(s: Svg, w: float, h: float) -> None:
    """common_progress_bar: the fill, aqua to green, with bubbles and a gloss; it shows from the left."""
    fill = s.linear([(0, "#5fd0c0"), (0.6, "#7ed0a0"), (1, "#9bdc7a")], 0, 0, 1, 0)
    s.add(rect(-w / 2, -h / 2, w, h, rx=h / 2, fill=fill, stroke="#3fa597", width=3))
    s.add(rect(-w / 2 + 8, -h / 2 + 5, w - 16, h * 0.28, rx=h * 0.14, fill="#ffffff", opacity=0.5))
    for i, x in enumerate(range(int(-w / 2 + 26), int(w / 2 - 10), 34)):
        r = 4 if i % 2 else 3
        s.add(circle(x, 3 if i % 2 else -1, r, fill="#ffffff", opacity=0.55))


def panel(s: Svg, w: float, h: float) -> None:
    """LF_Penal: a cream tray for the toys, drawn as it shows twice as wide."""
    s.add(rect(-w / 2 + 6, -h / 2 + 10, w - 12, h - 4, rx=34, fill="#5a3d5c", opacity=0.12))
    s.add(rect(-w / 2, -h / 2, w, h - 8, rx=34, fill=s.linear([(0, "#fffaf2"), (1, "#f3e3cf")]),
               stroke="#dcbf9d", width=5))
    s.add(rect(-w / 2 + 16, -h / 2 + 14, w - 32, h - 36, rx=24, stroke="#ffffff", width=4,
               opacity=0.9))
    s.add(highlight(f"M{-w / 2 + 50} {-h / 2 + 8}H{w / 2 - 50}", width=3, opacity=0.8))
