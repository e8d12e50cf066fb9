"""The wardrobe panel at the bottom of the screen: the tray, the band of the category buttons, the
five category buttons and the cards that the item thumbnails lie on.

- Dress_Thumb_Panel.png (shown at scale 1, so drawn true and exported at 0.8 of its height): a
  cream board across the screen with a pink scalloped trim along its top edge and a paler recessed
  tray in which the item cards and the page buttons sit.
- MainPenal_icon.png: the lilac band along the bottom on which the category buttons stand, with a
  stitched seam.
- Dressup_MainThumb_1..5.png: the category buttons, one colour each (diaper blue, dress pink, socks
  yellow, shoes green, pacifier lilac), each showing the category's first item as the baby wears it.
- Cards: the white tile with a pale blue edge of the care scene's diaper thumbnails, in each
  category's size; the thumbnail's garment is laid in its middle (thumbs.py).
"""

from __future__ import annotations

from draw import Svg, darker, highlight, lighter, line, mix, path, plump, rounded_rect
from layout import PANEL, PANEL_ICON

BOARD = "#fff4e4"
BOARD_EDGE = "#e2c7a5"
TRIM = "#f9c7d3"
TRAY = "#f8e9d8"
BOARD_TOP = 966       # true y of the board's top edge
TRAY_TOP, TRAY_BOTTOM = 988, 1160
BAND = "#e6d9f7"
BAND_EDGE = "#c2ade6"
BAND_TOP = 1172
CATEGORY_COLOURS = ["#6cb8f0", "#ff7b8a", "#ffd166", "#7ed08a", "#b79cf0"]


def panel(svg: Svg) -> list[str]:
    board = svg.linear([(0, "#fffaf1"), (0.25, BOARD), (1, "#f6e5cf")])
    out = [f'<rect x="-4" y="{BOARD_TOP - 10}" width="776" height="8" rx="4" fill="#5a3d5c" '
           f'opacity=".08"/>']
    out.append(path(rounded_rect(-20, BOARD_TOP, 808, 360, 34), board, stroke=BOARD_EDGE,
                    width=5))
    out.append(highlight(f"M24 {BOARD_TOP + 9}H744", 4, 0.9))
    # the scalloped trim hanging from the top edge
    n, w = 24, 768 / 24
    scallops = (f"M0 {BOARD_TOP + 2}H768V{BOARD_TOP + 12}"
                + "".join(f"a{w / 2:.2f} 9 0 0 1 {-w:.2f} 0" for _ in range(n)) + "Z")
    out.append(path(scallops, TRIM, stroke=darker(TRIM, 0.2), width=2.5))
    for i in range(n):
        out.append(f'<circle cx="{(i + 0.5) * w:.1f}" cy="{BOARD_TOP + 13}" r="2.6" '
                   f'fill="#ffffff" opacity=".9"/>')
    # the recessed tray
    tray = rounded_rect(10, TRAY_TOP, 748, TRAY_BOTTOM - TRAY_TOP, 28)
    out.append(path(tray, svg.linear([(0, mix(TRAY, "#e9d3ba", 0.5)), (0.12, TRAY), (1, "#fbf0e3")]),
                    stroke="#ead3b8", width=3.5))
    out.append(line(f"M40 {TRAY_TOP + 5}H728", "#e3c8a9", 3, 0.6))
    return out


def band(svg: Svg) -> list[str]:
    fill = svg.linear([(0, lighter(BAND, 0.3)), (1, BAND)])
    out = [path(rounded_rect(-20, BAND_TOP, 808, 140, 30), fill, stroke=BAND_EDGE, width=4.5)]
    out.append(path(f"M20 {BAND_TOP + 12}H748", stroke="#ffffff", width=3,
                    stroke_dasharray="9 9", stroke_opacity=0.9))
    return out


def category_button(svg: Svg, colour: str, size: tuple[int, int]) -> list[str]:
    """A plump rounded button of the category's colour with a white window for the garment; the
    garment (thumbs.py) is laid over the window."""
    w, h = size
    out = [path(rounded_rect(8, 10, w - 16, h - 14, 28), "#5a3d5c", opacity=0.16)]
    out.append(plump(svg, rounded_rect(6, 4, w - 12, h - 14, 28), colour, 5, light=0.45))
    out.append(path(rounded_rect(16, 13, w - 32, h - 33, 20), "#ffffff", opacity=0.92,
                    stroke=lighter(colour, 0.4), width=2.5))
    out.append(highlight(f"M22 9H{w * 0.5:.0f}", 4, 0.55))
    return out


def card(svg: Svg, size: tuple[int, int]) -> list[str]:
    """The care scene's diaper card, in any size."""
    w, h = size
    fill = svg.linear([(0.3, "#ffffff"), (1, "#eef4fb")])
    return [path(rounded_rect(8, 10, w - 16, h - 16, 24), "#5a3d5c", opacity=0.14),
            path(rounded_rect(6, 4, w - 12, h - 16, 24), fill, stroke="#c9d8ea", width=5),
            line(f"M22 16H{w * 0.57:.0f}", "#ffffff", 5)]


def panel_svg() -> str:
    svg = Svg("n")
    svg.add(*panel(svg))
    return svg.window(PANEL.centre, PANEL.canvas, PANEL.size)


def band_svg() -> str:
    svg = Svg("b")
    svg.add(*band(svg))
    return svg.window(PANEL_ICON.centre, PANEL_ICON.canvas)


def category_svg(n: int, size: tuple[int, int]) -> str:
    svg = Svg("k")
    svg.add(*category_button(svg, CATEGORY_COLOURS[n - 1], size))
    return svg.document((0, 0, *size), size)


def card_svg(size: tuple[int, int]) -> str:
    svg = Svg("d")
    svg.add(*card(svg, size))
    return svg.document((0, 0, *size), size)


def window_of(size: tuple[int, int], kind: str) -> tuple[tuple[float, float], tuple[int, int]]:
    """Where a garment lies on a card or button: its centre and the room it may fill."""
    w, h = size
    if kind == "button":
        return (w / 2, 13 + (h - 33) / 2), (w - 44, h - 43)
    margin = 14 if min(w, h) < 110 else 18     # small cards keep more of their room
    return (w / 2, 4 + (h - 16) / 2), (w - 2 * margin, h - 2 * margin)
