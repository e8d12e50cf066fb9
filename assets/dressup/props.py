"""The camera in the wardrobe's niche and the spider in the top left corner. Neither is touched.

- Dressup_Camera.png: a chubby instant camera, cream on top and coral below, a big blue lens, a
  flash, a red button and a rainbow stripe; it stands on the niche's board (true y 661).
- Dressup_Spider.png: a round lilac spider with big shiny eyes, a smile, blushing cheeks, a pink
  bow and eight short bendy legs, dangling on its thread under the home button, the thread running up
  behind the button to above the screen. Every 12 s the scene bounces it a little up its thread.
"""

from __future__ import annotations

import math

from draw import (PLUM, Svg, circle, darker, ellipse, group, highlight, lighter, line, path,
                  plump, rounded_rect, shadow)
from layout import CAMERA, SPIDER
from room import SHELF_TOP


def camera(svg: Svg) -> list[str]:
    cx, bottom = 113, SHELF_TOP - 3
    left, right, top = cx - 64, cx + 64, bottom - 78
    out = [shadow(cx, bottom - 1, 62, 3.5, 0.18)]
    # the viewfinder bump and the button on top
    out.append(plump(svg, rounded_rect(cx - 44, top - 14, 40, 22, 8), "#fff4e4", 4,
                     outline="#d9bfa6"))
    out.append(plump(svg, rounded_rect(right - 34, top - 10, 22, 16, 6), "#ff7b8a", 4))
    body = rounded_rect(left, top, right - left, bottom - top, 20)
    clip = svg.clip(path(body))
    coral = "#ff9f8e"
    lower = svg.linear([(0, lighter(coral, 0.15)), (1, coral)])
    parts = [path(body, svg.linear([(0, "#fffaf2"), (1, "#f6e6d2")])),
             f'<rect x="{left}" y="{top + 34}" width="{right - left}" height="60" fill="{lower}"/>']
    for i, c in enumerate(("#ff7b8a", "#ffa94d", "#ffd166", "#7ed08a", "#6cb8f0")):
        parts.append(f'<rect x="{left + 14 + 7 * i}" y="{top}" width="7" height="{bottom - top}" '
                     f'fill="{c}" opacity=".9"/>')
    out.append(group(*parts, clip_path=clip))
    out.append(path(body, stroke="#c98b7c", width=4.5))
    # flash window and the lens
    out.append(path(rounded_rect(right - 38, top + 8, 26, 16, 5), "#fffbe0", stroke="#d9bfa6",
                    width=3))
    lens_y = top + 44
    out.append(plump(svg, circle(cx + 6, lens_y, 31), "#fffaf2", 4.5, outline="#c98b7c"))
    glass = svg.radial([(0, "#d6ecff"), (0.5, "#6cb8f0"), (1, "#2f6fa8")], cx=0.4, cy=0.35, r=0.7)
    out.append(path(circle(cx + 6, lens_y, 21), glass, stroke="#3c6f9c", width=3.5))
    out.append(path(circle(cx + 6, lens_y, 9), "#264e78", opacity=0.7))
    out.append(path(circle(cx - 1, lens_y - 8, 5.5), "#ffffff", opacity=0.9))
    out.append(path(circle(cx + 13, lens_y + 7, 2.5), "#ffffff", opacity=0.7))
    out.append(highlight(f"M{left + 10} {top + 16}Q{left + 12} {top + 6} {left + 24} {top + 5}",
                         4, 0.8))
    return out


def spider(svg: Svg) -> list[str]:
    # The body hangs on the wall under the home button's ring (centre (65, 80), 47 px), clear of it
    # and of the wardrobe below; the thread runs up behind the button past the screen's top.
    cx, cy = 50, 182
    lilac = "#b79cf0"
    edge = darker(lilac, 0.36)
    out = [line(f"M{cx} {cy - 12}V-60", "#b9a8d6", 2.5)]
    # eight bendy legs, four each side: out and up to a knee, then down to a round foot
    for side in (-1, 1):
        for k, a in enumerate((-38, -12, 14, 40)):
            rad = math.radians(a)
            dx, dy = math.cos(rad), math.sin(rad)
            x0, y0 = cx + side * 15 * dx, cy + 13 * dy + 2
            kx, ky = cx + side * 25 * dx, cy + 22 * dy - 8
            fx, fy = cx + side * 33 * dx, cy + 26 * dy + 6
            leg = f"M{x0:.1f} {y0:.1f}Q{kx - side * 3:.1f} {ky - 5:.1f} {kx:.1f} {ky:.1f}" \
                  f"Q{kx + side * 4:.1f} {ky + 2:.1f} {fx:.1f} {fy:.1f}"
            out.append(path(leg, stroke=edge, width=4.5))
            out.append(path(circle(fx, fy + 1, 3.2), "#ff9fb8", stroke="#e0708f", width=1.6))
    out.append(plump(svg, ellipse(cx, cy, 19, 17), lilac, 4, outline=edge))
    # the face: big shiny eyes, a smile and blush
    for side in (-1, 1):
        ex = cx + side * 7
        out.append(path(ellipse(ex, cy - 3, 5.8, 6.6), "#ffffff", stroke=edge, width=1.8))
        out.append(path(ellipse(ex + side * 0.5, cy - 2, 3.6, 4.4), PLUM))
        out.append(path(circle(ex - 1.1, cy - 4, 1.6), "#ffffff"))
        out.append(f'<ellipse cx="{cx + side * 13}" cy="{cy + 6}" rx="4" ry="2.6" '
                   f'fill="#ff8fb0" opacity=".6"/>')
    out.append(line(f"M{cx - 4.5} {cy + 7}q4.5 4.5 9 0", PLUM, 2))
    # a pink bow on top
    bow_x, bow_y = cx + 9, cy - 15
    out.append(path(f"M{bow_x} {bow_y}l-8 -5v10zM{bow_x} {bow_y}l8 -5v10z", "#ff9fb8",
                    stroke="#e0708f", width=1.8))
    out.append(path(circle(bow_x, bow_y, 2.6), "#ff9fb8", stroke="#e0708f", width=1.8))
    out.append(highlight(f"M{cx - 12} {cy - 6}q2 -7 9 -9", 3, 0.7))
    return out


def camera_svg() -> str:
    svg = Svg("c")
    svg.add(*camera(svg))
    return svg.window(CAMERA.centre, CAMERA.canvas)


def spider_svg() -> str:
    svg = Svg("p")
    svg.add(*spider(svg))
    return svg.window(SPIDER.centre, SPIDER.canvas)
