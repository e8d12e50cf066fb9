"""The seven fruits of the fruit meal, each drawn once and cut from that drawing: whole, halved (cut
face up, the skin's back showing on its outer side), the half sliced, a piece on the plate and a
panel thumbnail. Fruit 7 (a banana) lies across the board, is cut across into four parts, and its
cut-off parts are peel-on chunks.

Fruits and the meal's numbers they match (pieces on the plate, the smear's and the crumbs' colour):
1 watermelon, five wedges, red; 2 orange, six half-moons, orange; 3 pear (a yellow-green one with a
blush), seven slices, yellow-green; 4 pineapple, five chunks, yellow; 5 green apple, five wedges, pale cream and green;
6 strawberry, seven halves, red; 7 banana, seven rounds, cream.

All drawings are about (0, 0) in true pixels, y down.
"""

from __future__ import annotations

import math

import layout
from draw import (Svg, circle, deeper, ellipse, ellipse_d, fitted, group, lighter, mix, outline,
                  path, rect, round_rect_d, shadow, highlight, smooth_closed)

# --- Silhouettes --------------------------------------------------------------------------------


def _pear_d(k=1.0, dx=0.0) -> str:
    pts = [(0, -114), (22, -108), (31, -80), (37, -44), (58, -4), (94, 40), (100, 94), (64, 132),
           (0, 142), (-64, 132), (-100, 94), (-94, 40), (-58, -4), (-37, -44), (-31, -80),
           (-22, -108)]
    return smooth_closed([(x * k + dx, y * k) for x, y in pts])


def _apple_d(k=1.0) -> str:
    pts = [(0, -88), (44, -112), (104, -86), (128, -20), (112, 62), (66, 112), (24, 110), (0, 100),
           (-24, 110), (-66, 112), (-112, 62), (-128, -20), (-104, -86), (-44, -112)]
    return smooth_closed([(x * k, y * k) for x, y in pts])


def _strawberry_d(k=1.0) -> str:
    pts = [(0, -104), (62, -116), (112, -86), (118, -20), (86, 52), (36, 118), (0, 138),
           (-36, 118), (-86, 52), (-118, -20), (-112, -86), (-62, -116)]
    return smooth_closed([(x * k, y * k) for x, y in pts])


def _pineapple_body_d(k=1.0, dx=0.0) -> str:
    return ellipse_d(dx, 40 * k, 86 * k, 112 * k)


# --- The fruits ---------------------------------------------------------------------------------

class Fruit:
    number = 0
    skin = "#888888"
    flesh = "#dddddd"

    def silhouette(self, k: float = 1.0) -> str:
        raise NotImplementedError

    def whole(self, s: Svg, k: float = 1.0) -> None:
        raise NotImplementedError

    def face(self, s: Svg, side: int) -> None:
        """The cut face of a half, with the skin's back showing on `side` (-1 left, +1 right)."""
        self.face_body(s, side)
        self.top(s)

    def face_body(self, s: Svg, side: int) -> None:
        raise NotImplementedError

    def top(self, s: Svg) -> None:
        """What stays whole when a half is sliced: its stem, leaf, crown or cap."""

    def piece(self, s: Svg) -> None:
        raise NotImplementedError

    shift = 0.0           # the whole fruit's axis, from its canvas centre (x)
    half_shift = 0.0      # the halves' drawing, from their canvas centre (x)
    slices = 3            # how many slices a sliced half shows
    # How the board's pictures are scaled (about the fruit's axis) and moved down, so that the
    # tallest of them, crown and all, stays inside the 340 x 340 canvas.
    board_fit = (1.0, 0.0)
    # The plate piece's scale across and up and its move up, inside the 104 x 88 canvas.
    piece_fit = ((1.0, 1.0), 0.0)

    def back(self, s: Svg, side: int) -> None:
        """The skin's back behind a cut face: a crescent on the outer side."""
        s.add(group(path(self.silhouette(), fill=s.body_fill(self.skin, 0.2, 0.2),
                         stroke=outline(self.skin), width=5),
                    transform=f"translate({side * 12} 6)"))


class Watermelon(Fruit):
    number, skin, flesh = 1, "#4fae5a", "#f2545b"
    rx, ry = 132, 104
    piece_fit = ((0.95, 0.95), 4.5)

    def silhouette(self, k=1.0):
        return ellipse_d(0, 0, self.rx * k, self.ry * k)

    def whole(self, s, k=1.0):
        d = self.silhouette(k)
        s.add(path(d, fill=s.body_fill(self.skin, 0.3, 0.18, "radial"), stroke=outline(self.skin),
                   width=5))
        clip = s.clip(f'<path d="{d}"/>')
        stripes = []
        for i in range(-4, 5):
            x = i * 30 * k
            w = 10 * k * (1 - abs(i) / 7)
            stripes.append(path(f"M{x} {-self.ry * k}C{x + 16 * k} {-40 * k} {x - 16 * k} {20 * k} "
                                f"{x + 6 * k} {self.ry * k}", stroke="#2f8a45", width=w + 5))
        s.add(group(*stripes, clip_path=clip, opacity=0.85))
        s.add(highlight(f"M{-96 * k} {-36 * k}C{-80 * k} {-70 * k} {-40 * k} {-88 * k} {-8 * k} "
                    f"{-92 * k}", width=7 * k, opacity=0.6))
        s.add(path(f"M{self.rx * k - 6} {-4 * k}q{10 * k} {-6 * k} {16 * k} {-2 * k}",
                   stroke="#8a6a3a", width=5 * k))

    def face_body(self, s, side):
        self.back(s, side)
        s.add(path(self.silhouette(), fill="#2f8a45", stroke=outline(self.skin), width=5))
        s.add(ellipse(0, 0, self.rx - 9, self.ry - 9, fill="#dff5c8"))
        s.add(ellipse(0, 0, self.rx - 20, self.ry - 20, fill=s.body_fill(self.flesh, 0.25, 0.08,
                                                                        "radial")))
        self._seeds(s, self.rx - 20, self.ry - 20)
        s.add(highlight(f"M{-self.rx + 34} -24C{-self.rx + 50} -60 -60 -76 -24 -78", width=5, opacity=0.5))

    def _seeds(self, s, rx, ry, scale=1.0):
        for ring, n in ((0.62, 9), (0.32, 5)):
            for i in range(n):
                a = math.radians(i * 360 / n + ring * 40)
                x, y = math.cos(a) * rx * ring, math.sin(a) * ry * ring
                s.add(ellipse(x, y, 4.5 * scale, 7 * scale, fill="#3a2b2e",
                              transform=f"rotate({math.degrees(a) + 90} {x} {y})"))

    def piece(self, s):
        # A wedge, the rind arc on top, its point down.
        s.add(path("M-44 -22C-30 -36 30 -36 44 -22L4 38C2 42 -2 42 -4 38Z", fill="#2f8a45",
                   stroke=outline(self.skin), width=5))
        s.add(path("M-38 -18C-24 -28 24 -28 38 -18L3 32Q0 35 -3 32Z", fill="#dff5c8"))
        s.add(path("M-32 -12C-20 -20 20 -20 32 -12L2 28Q0 30 -2 28Z",
                   fill=s.body_fill(self.flesh, 0.3, 0.1)))
        for x, y in ((-14, -6), (12, -6), (0, 8), (-6, -12)):
            s.add(ellipse(x, y, 3, 4.6, fill="#3a2b2e"))
        s.add(highlight("M-26 -15C-16 -21 0 -22 10 -21", width=3.5, opacity=0.7))


class Orange(Fruit):
    number, skin, flesh = 2, "#ff9a2e", "#ffb347"
    r = 116
    slices = 3

    def silhouette(self, k=1.0):
        return ellipse_d(0, 0, self.r * k, self.r * k * 0.97)

    def whole(self, s, k=1.0):
        s.add(path(self.silhouette(k), fill=s.body_fill(self.skin, 0.35, 0.14, "radial"),
                   stroke=outline(self.skin), width=5))
        for i in range(22):
            a = i * 2.4
            rr = (0.25 + (i * 0.37) % 0.6) * self.r * k
            s.add(circle(math.cos(a) * rr, math.sin(a) * rr, 2.4 * k, fill="#ee8420", opacity=0.55))
        s.add(path(f"M0 {-self.r * k + 6}q{-2 * k} {-16 * k} {4 * k} {-24 * k}", stroke="#7c5a33",
                   width=6 * k))
        s.add(path(f"M{4 * k} {-self.r * k - 14 * k}C{30 * k} {-self.r * k - 40 * k} {64 * k} "
                   f"{-self.r * k - 26 * k} {70 * k} {-self.r * k - 8 * k}C{44 * k} "
                   f"{-self.r * k + 4 * k} {20 * k} {-self.r * k - 2 * k} {4 * k} "
                   f"{-self.r * k - 14 * k}Z", fill=s.body_fill("#7cc46a"), stroke=outline("#7cc46a"),
                   width=4 * k))
        s.add(highlight(f"M{-80 * k} {-40 * k}C{-66 * k} {-74 * k} {-36 * k} {-92 * k} {-6 * k} "
                    f"{-96 * k}", width=7 * k, opacity=0.65))

    def face_body(self, s, side):
        self.back(s, side)
        s.add(path(self.silhouette(), fill=self.skin, stroke=outline(self.skin), width=5))
        s.add(circle(0, 0, self.r - 10, fill="#fff1dc"))
        s.add(circle(0, 0, self.r - 18, fill=s.body_fill(self.flesh, 0.2, 0.08, "radial")))
        for i in range(10):
            a = math.radians(i * 36)
            s.add(path(f"M0 0L{math.cos(a) * (self.r - 18):.1f} {math.sin(a) * (self.r - 18):.1f}",
                       stroke="#fff1dc", width=5))
            b = math.radians(i * 36 + 18)
            x, y = math.cos(b) * 58, math.sin(b) * 58
            s.add(ellipse(x, y, 12, 28, fill="#ffc874", opacity=0.7,
                          transform=f"rotate({math.degrees(b) + 90:.1f} {x:.1f} {y:.1f})"))
        s.add(circle(0, 0, 10, fill="#fff1dc"))

    def piece(self, s):
        # A half-moon slice: the peel's arc below, the segments fanned above it.
        s.add(path("M-46 -6A46 40 0 0 0 46 -6Z", fill=self.skin, stroke=outline(self.skin), width=5))
        s.add(path("M-39 -6A39 33 0 0 0 39 -6Z", fill="#fff1dc"))
        s.add(path("M-34 -6A34 28 0 0 0 34 -6Z", fill=s.body_fill(self.flesh, 0.3, 0.06)))
        for a in (30, 60, 90, 120, 150):
            r = math.radians(a)
            s.add(path(f"M0 -6L{math.cos(r) * 34:.1f} {-6 + math.sin(r) * 28:.1f}", stroke="#fff1dc",
                       width=3.5))
        s.add(path("M-46 -6H46", stroke=outline(self.skin), width=5))
        s.add(highlight("M-30 2C-24 14 -12 20 0 21", width=3, opacity=0.6))


class Pear(Fruit):
    number, skin, flesh = 3, "#c6d64e", "#fbf6d8"
    half_shift = -8.0
    piece_fit = ((1.0, 0.86), 1.7)

    def silhouette(self, k=1.0, dx=0.0):
        return _pear_d(k, dx)

    def whole(self, s, k=1.0):
        s.add(path(f"M{2 * k} {-108 * k}C{0} {-126 * k} {6 * k} {-140 * k} {14 * k} {-148 * k}",
                   stroke="#7c5a33", width=7 * k))
        s.add(path(f"M{10 * k} {-132 * k}C{36 * k} {-160 * k} {72 * k} {-150 * k} {80 * k} "
                   f"{-130 * k}C{56 * k} {-118 * k} {28 * k} {-118 * k} {10 * k} {-132 * k}Z",
                   fill=s.body_fill("#8fcf72"), stroke=outline("#8fcf72"), width=4 * k))
        s.add(path(self.silhouette(k), fill=s.body_fill(self.skin, 0.35, 0.2, "radial"),
                   stroke=outline(self.skin), width=5))
        # a soft rosy blush on the sunny side and a few fine freckles
        blush = s.radial([(0, "#ff8a66", 0.45), (0.6, "#ff9a70", 0.2), (1, "#ff9a70", 0)])
        s.add(ellipse(50 * k, 74 * k, 46 * k, 56 * k, fill=blush))
        for x, y in ((-40, 30), (-18, 80), (10, 40), (36, 100), (-56, 96), (58, 50), (-8, 118),
                     (20, -20), (-22, -4), (70, 92)):
            s.add(circle(x * k, y * k, 1.9 * k, fill="#8e9b32", opacity=0.5))
        s.add(highlight(f"M{-72 * k} {44 * k}C{-72 * k} {12 * k} {-46 * k} {-14 * k} {-30 * k} "
                    f"{-60 * k}", width=7 * k, opacity=0.7))

    def top(self, s):
        dx = self.half_shift
        s.add(path(f"M{dx + 2} -104C{dx} -126 {dx + 6} -140 {dx + 14} -148", stroke="#7c5a33",
                   width=7))

    def face_body(self, s, side):
        dx = self.half_shift
        s.add(group(path(self.silhouette(1, dx), fill=s.body_fill(self.skin, 0.2, 0.2),
                         stroke=outline(self.skin), width=5), transform=f"translate({side * 12} 6)"))
        s.add(path(self.silhouette(1, dx), fill=self.skin, stroke=outline(self.skin), width=5))
        s.add(group(path(self.silhouette(0.93, dx / 0.93), fill=s.body_fill(self.flesh, 0.3, 0.08,
                                                                          "radial")),
                    transform="translate(0 6)"))
        s.add(path(f"M{dx} 10C{dx + 30} 30 {dx + 32} 80 {dx} 96C{dx - 32} 80 {dx - 30} 30 {dx} 10Z",
                   fill="#f6e3b4", stroke="#e8cf92", width=3))
        for sx in (-10, 10):
            s.add(ellipse(dx + sx, 58, 6, 11, fill="#7c5a33", transform=f"rotate({sx} {dx + sx} 58)"))
        s.add(path(f"M{dx} -96V10", stroke="#f1ddb0", width=4))

    def piece(self, s):
        # A slice: a long pear-shaped sliver with its green skin round the edge.
        d = smooth_closed([(0, -40), (18, -30), (30, 0), (40, 26), (28, 40), (0, 44), (-28, 40),
                           (-40, 26), (-30, 0), (-18, -30)])
        s.add(path(d, fill=self.skin, stroke=outline(self.skin), width=5))
        s.add(group(path(d, fill=s.body_fill(self.flesh, 0.25, 0.08)),
                    transform="translate(-4 2) scale(0.84)"))
        s.add(path("M-4 4C6 12 6 28 -4 34C-14 28 -14 12 -4 4Z", fill="#f6e3b4", stroke="#e8cf92",
                   width=2.5))
        s.add(ellipse(-4, 20, 3.2, 6, fill="#7c5a33"))
        s.add(highlight("M-26 22C-28 8 -22 -8 -14 -22", width=3.5, opacity=0.7))


class Pineapple(Fruit):
    number, skin, flesh = 4, "#e6a93a", "#ffe36e"
    shift = 15.0   # the whole fruit's axis, right of its canvas centre (the guide's place)
    board_fit = (0.9, 13.0)

    def silhouette(self, k=1.0, dx=0.0):
        return _pineapple_body_d(k, dx)

    def _crown(self, s, k, dx, half=0):
        leaf = "#6fbf5e"
        for i, (a, length) in enumerate([(-52, 70), (-30, 100), (-12, 120), (12, 118), (32, 96),
                                         (54, 68), (0, 126)]):
            if half and (a * half < 0):
                continue
            r = math.radians(a)
            tx, ty = dx + math.sin(r) * length * k, -62 * k - math.cos(r) * length * k
            bx = dx + math.sin(r) * 14 * k
            d = (f"M{bx - 14 * k} {-60 * k}Q{(bx + tx) / 2 - 16 * k} {(ty - 60 * k) / 2} {tx} {ty}"
                 f"Q{(bx + tx) / 2 + 16 * k} {(ty - 60 * k) / 2} {bx + 14 * k} {-60 * k}Z")
            s.add(path(d, fill=s.body_fill(mix(leaf, "#3f9a4a", (i % 3) * 0.25)),
                       stroke=outline(leaf), width=4 * k))

    def whole(self, s, k=1.0, dx=None):
        dx = self.shift * k if dx is None else dx
        self._crown(s, k, dx)
        d = self.silhouette(k, dx)
        s.add(path(d, fill=s.body_fill(self.skin, 0.3, 0.2, "radial"), stroke=outline(self.skin),
                   width=5))
        clip = s.clip(f'<path d="{d}"/>')
        lines = []
        for i in range(-6, 7):
            x = dx + i * 30 * k
            lines.append(path(f"M{x - 120 * k} {-80 * k}L{x + 120 * k} {160 * k}", stroke="#c9872b",
                              width=3.5 * k))
            lines.append(path(f"M{x + 120 * k} {-80 * k}L{x - 120 * k} {160 * k}", stroke="#c9872b",
                              width=3.5 * k))
        s.add(group(*lines, clip_path=clip, opacity=0.8))
        for i in range(-4, 5):
            for j in range(-3, 5):
                x, y = dx + (i + (j % 2) * 0.5) * 30 * k, 40 * k + j * 30 * k
                if ((x - dx) / (80 * k)) ** 2 + ((y - 40 * k) / (104 * k)) ** 2 < 1:
                    s.add(path(f"M{x - 4 * k} {y + 3 * k}L{x} {y - 4 * k}L{x + 4 * k} {y + 3 * k}",
                               stroke="#fff0b0", width=2.5 * k, opacity=0.8))
        s.add(highlight(f"M{dx - 66 * k} {20 * k}C{dx - 62 * k} {-20 * k} {dx - 40 * k} {-50 * k} "
                    f"{dx - 20 * k} {-60 * k}", width=7 * k, opacity=0.55))

    def top(self, s):
        self._crown(s, 1.0, 0, 0)

    def face_body(self, s, side):
        self.back(s, side)
        d = self.silhouette()
        s.add(path(d, fill="#c9872b", stroke=outline(self.skin), width=5))
        s.add(path(ellipse_d(0, 40, 76, 102), fill=s.body_fill(self.flesh, 0.25, 0.08, "radial")))
        for i in range(16):
            a = math.radians(i * 22.5)
            s.add(path(f"M{math.cos(a) * 20:.1f} {40 + math.sin(a) * 30:.1f}L{math.cos(a) * 68:.1f} "
                       f"{40 + math.sin(a) * 92:.1f}", stroke="#f6cf4a", width=3, opacity=0.8))
        s.add(path(ellipse_d(0, 40, 16, 78), fill="#fff2b0", stroke="#f3d35a", width=3))
        for i in range(12):
            a = math.radians(i * 30)
            s.add(circle(math.cos(a) * 72, 40 + math.sin(a) * 98, 3, fill="#8a5a2a", opacity=0.7))

    def piece(self, s):
        # A quarter of a ring: the golden rind along the outer arc, the core cut away inside.
        outer, inner, cy = 52, 18, 30
        d = (f"M{-outer * 0.77:.1f} {cy - outer * 0.64:.1f}A{outer} {outer} 0 0 1 "
             f"{outer * 0.77:.1f} {cy - outer * 0.64:.1f}L{inner * 0.77:.1f} {cy - inner * 0.64:.1f}"
             f"A{inner} {inner} 0 0 0 {-inner * 0.77:.1f} {cy - inner * 0.64:.1f}Z")
        s.add(path(d, fill="#c9872b", stroke=outline(self.skin), width=5))
        r = outer - 8
        s.add(path(f"M{-r * 0.77:.1f} {cy - r * 0.64:.1f}A{r} {r} 0 0 1 {r * 0.77:.1f} "
                   f"{cy - r * 0.64:.1f}L{inner * 0.77:.1f} {cy - inner * 0.64:.1f}A{inner} {inner} "
                   f"0 0 0 {-inner * 0.77:.1f} {cy - inner * 0.64:.1f}Z",
                   fill=s.body_fill(self.flesh, 0.3, 0.08)))
        for a in (-30, -10, 10, 30):
            t = math.radians(a - 90)
            s.add(path(f"M{math.cos(t) * (inner + 4):.1f} {cy + math.sin(t) * (inner + 4):.1f}L"
                       f"{math.cos(t) * (r - 4):.1f} {cy + math.sin(t) * (r - 4):.1f}",
                       stroke="#f6cf4a", width=3))
        s.add(path(d, stroke=outline(self.skin), width=5))
        s.add(highlight(f"M{-r * 0.6:.1f} {cy - r * 0.72:.1f}A{r} {r} 0 0 1 {-r * 0.1:.1f} "
                    f"{cy - r * 0.98:.1f}", width=3.5, opacity=0.75))


class GreenApple(Fruit):
    number, skin, flesh = 5, "#92d05a", "#f8ffd6"

    def silhouette(self, k=1.0):
        return _apple_d(k)

    def _stem(self, s, k):
        s.add(path(f"M0 {-86 * k}C{-2 * k} {-106 * k} {4 * k} {-124 * k} {14 * k} {-134 * k}",
                   stroke="#7c5a33", width=8 * k))
        s.add(path(f"M{8 * k} {-112 * k}C{30 * k} {-140 * k} {70 * k} {-138 * k} {84 * k} {-118 * k}"
                   f"C{60 * k} {-100 * k} {28 * k} {-100 * k} {8 * k} {-112 * k}Z",
                   fill=s.body_fill("#5fb35a"), stroke=outline("#5fb35a"), width=4 * k))

    def whole(self, s, k=1.0):
        self._stem(s, k)
        s.add(path(self.silhouette(k), fill=s.body_fill(self.skin, 0.38, 0.2, "radial"),
                   stroke=outline(self.skin), width=5))
        s.add(path(f"M{-18 * k} {-84 * k}C{-8 * k} {-72 * k} {8 * k} {-72 * k} {18 * k} {-84 * k}",
                   stroke=outline(self.skin), width=4 * k, opacity=0.7))
        s.add(highlight(f"M{-92 * k} {-10 * k}C{-94 * k} {-50 * k} {-70 * k} {-78 * k} {-44 * k} "
                    f"{-88 * k}", width=8 * k, opacity=0.7))

    def top(self, s):
        self._stem(s, 1)

    def face_body(self, s, side):
        self.back(s, side)
        s.add(path(self.silhouette(), fill=self.skin, stroke=outline(self.skin), width=5))
        s.add(group(path(self.silhouette(0.92), fill=s.body_fill(self.flesh, 0.25, 0.1, "radial")),
                    transform="translate(0 4)"))
        star = smooth_closed([(math.cos(math.radians(a)) * (38 if i % 2 == 0 else 16),
                               8 + math.sin(math.radians(a)) * (38 if i % 2 == 0 else 16))
                              for i, a in enumerate(range(-90, 270, 36))], 0.6)
        s.add(path(star, fill="#eef7c4", stroke="#d9e9a0", width=3))
        for i in range(5):
            a = math.radians(-90 + i * 72)
            x, y = math.cos(a) * 22, 8 + math.sin(a) * 22
            s.add(ellipse(x, y, 4.5, 8, fill="#7c5a33",
                          transform=f"rotate({math.degrees(a) + 90:.0f} {x:.1f} {y:.1f})"))

    def piece(self, s):
        # A wedge: green skin along its outer arc (on top), the core side cut straight below.
        s.add(path("M-44 -18C-26 -40 26 -40 44 -18C30 6 14 30 0 36C-14 30 -30 6 -44 -18Z",
                   fill=self.skin, stroke=outline(self.skin), width=5))
        s.add(path("M-36 -14C-22 -30 22 -30 36 -14C24 4 12 24 0 29C-12 24 -24 4 -36 -14Z",
                   fill=s.body_fill(self.flesh, 0.2, 0.12)))
        s.add(ellipse(0, 10, 4, 7, fill="#7c5a33"))
        s.add(highlight("M-30 -22C-18 -32 0 -34 14 -32", width=3.5, opacity=0.7))


class Strawberry(Fruit):
    number, skin, flesh = 6, "#ef4b5a", "#ffb3b8"
    slices = 4
    board_fit = (0.95, 0.0)   # the four slices part widest
    piece_fit = ((1.0, 0.9), -0.5)

    def silhouette(self, k=1.0):
        return _strawberry_d(k)

    def _calyx(self, s, k):
        leaf = "#5fb35a"
        pts = []
        for i in range(11):
            a = math.radians(180 + i * 18)
            r = (36 if i % 2 == 0 else 14) * k
            pts.append((math.cos(a) * r * 2.2, -104 * k - math.sin(a) * r * 0.9 + 10 * k))
        s.add(path(smooth_closed(pts, 0.4), fill=s.body_fill(leaf), stroke=outline(leaf), width=4 * k))
        s.add(path(f"M0 {-112 * k}C{-2 * k} {-128 * k} {6 * k} {-140 * k} {14 * k} {-146 * k}",
                   stroke="#4f9a4b", width=7 * k))

    def whole(self, s, k=1.0):
        s.add(path(self.silhouette(k), fill=s.body_fill(self.skin, 0.35, 0.18, "radial"),
                   stroke=outline(self.skin), width=5))
        for row in range(6):
            y = (-70 + row * 34) * k
            half = (100 - row * 14) * k
            n = 5 - row // 2
            for i in range(n):
                x = -half * 0.75 + (i + 0.5 * (row % 2)) * (1.5 * half / max(1, n - 0.5))
                if abs(x) < half * 0.85:
                    s.add(ellipse(x, y, 3.4 * k, 5.4 * k, fill="#ffe27a", stroke="#e3a43a",
                                  width=1.2 * k))
        self._calyx(s, k)
        s.add(highlight(f"M{-86 * k} {-30 * k}C{-84 * k} {-60 * k} {-64 * k} {-86 * k} {-40 * k} "
                    f"{-92 * k}", width=7 * k, opacity=0.6))

    def top(self, s):
        self._calyx(s, 1)

    def face_body(self, s, side):
        self.back(s, side)
        s.add(path(self.silhouette(), fill=self.skin, stroke=outline(self.skin), width=5))
        s.add(group(path(self.silhouette(0.88), fill=s.body_fill(self.flesh, 0.3, 0.15, "radial")),
                    transform="translate(0 6)"))
        s.add(path("M0 -88C30 -40 34 40 0 100C-34 40 -30 -40 0 -88Z", fill="#fff0f0",
                   stroke="#ffd0d4", width=3))
        for a in (-60, -30, 30, 60):
            r = math.radians(a)
            s.add(path(f"M0 0C{math.sin(r) * 40:.0f} {-math.cos(r) * 20:.0f} {math.sin(r) * 70:.0f} "
                       f"{-math.cos(r) * 10 + 20:.0f} {math.sin(r) * 88:.0f} {20 + abs(a) * 0.6:.0f}",
                       stroke="#fff0f0", width=4, opacity=0.8))

    def piece(self, s):
        # A half: the red heart-shaped cut face with its pale middle, a green cap at the top.
        d = smooth_closed([(0, -30), (26, -36), (40, -18), (34, 12), (16, 32), (0, 40), (-16, 32),
                           (-34, 12), (-40, -18), (-26, -36)])
        s.add(path(d, fill=self.skin, stroke=outline(self.skin), width=5))
        s.add(group(path(d, fill=s.body_fill(self.flesh, 0.35, 0.1)),
                    transform="translate(0 3) scale(0.8)"))
        s.add(path("M0 -24C12 -8 12 18 0 32C-12 18 -12 -8 0 -24Z", fill="#fff0f0"))
        s.add(path("M-24 -34C-12 -44 12 -44 24 -34C14 -30 -14 -30 -24 -34Z", fill="#5fb35a",
                   stroke=outline("#5fb35a"), width=3.5))
        s.add(highlight("M-30 -12C-30 0 -24 12 -16 20", width=3.5, opacity=0.6))


class Banana(Fruit):
    number, skin, flesh = 7, "#ffd84a", "#fff3c6"
    board_fit = (0.95, 0.0)   # stem to tip inside the 600 x 220 canvas

    def silhouette(self, k=1.0):
        pts = [(-284, -44), (-200, -10), (-80, 12), (40, 12), (160, -14), (258, -64), (288, -80),
               (284, -44), (204, 40), (70, 94), (-80, 96), (-204, 64), (-272, 10)]
        return smooth_closed([(x * k, y * k) for x, y in pts])

    def whole(self, s, k=1.0):
        d = self.silhouette(k)
        s.add(path(f"M{-280 * k} {-30 * k}L{-306 * k} {-48 * k}L{-296 * k} {-66 * k}L{-268 * k} "
                   f"{-50 * k}Z", fill="#8a6a3a", stroke="#6f5430", width=4 * k))
        s.add(path(f"M{282 * k} {-74 * k}L{294 * k} {-84 * k}L{298 * k} {-70 * k}Z", fill="#5a4a3a",
                   stroke="#5a4a3a", width=4 * k))
        s.add(path(d, fill=s.body_fill(self.skin, 0.35, 0.18), stroke=outline(self.skin), width=5))
        s.add(path(f"M{-250 * k} {14 * k}C{-140 * k} {64 * k} {100 * k} {72 * k} {252 * k} {-36 * k}",
                   stroke="#e9b52f", width=5 * k, opacity=0.7))
        for x, y in ((-120, 50), (30, 62), (140, 30)):
            s.add(ellipse(x * k, y * k, 5 * k, 3 * k, fill="#b8862e", opacity=0.5))
        s.add(highlight(f"M{-200 * k} {-2 * k}C{-120 * k} {26 * k} {20 * k} {34 * k} {140 * k} "
                    f"{12 * k}", width=8 * k, opacity=0.65))

    def chunk(self, s):
        """A peel-on piece cut across, lying on its side: the round cut face toward the viewer."""
        s.add(shadow(4, 40, 40, 7, 0.14))
        s.add(path("M-16 -34H12C34 -34 46 -16 46 4C46 24 34 40 12 40H-16Z",
                   fill=s.body_fill(self.skin, 0.3, 0.2), stroke=outline(self.skin), width=5))
        s.add(ellipse(-16, 3, 30, 37, fill="#f2c230", stroke=outline(self.skin), width=5))
        s.add(ellipse(-16, 3, 23, 30, fill=s.body_fill(self.flesh, 0.2, 0.08, "radial")))
        self._seed_star(s, -16, 3, 7)
        s.add(highlight("M18 -26C30 -24 38 -12 40 0", width=4, opacity=0.6))

    def _seed_star(self, s, cx, cy, r):
        for i in range(3):
            a = math.radians(90 + i * 120)
            x, y = cx + math.cos(a) * r, cy + math.sin(a) * r
            s.add(path(f"M{cx} {cy}L{x:.1f} {y:.1f}", stroke="#e8d49a", width=3))
            s.add(circle(x, y, 2.4, fill="#9a7a4a"))

    def piece(self, s):
        # A peeled round.
        s.add(ellipse(0, 2, 40, 36, fill=s.body_fill("#fbe9a8", 0.3, 0.14, "radial"),
                      stroke=outline("#f2d27a"), width=5))
        s.add(ellipse(0, 0, 31, 27, fill="#fff6d8", stroke="#f6e2a6", width=3))
        self._seed_star(s, 0, 0, 9)
        s.add(highlight("M-28 -6C-26 -18 -16 -26 -4 -28", width=3.5, opacity=0.7))

    SEAMS = [9999, layout.BANANA_CUTS[0] - layout.BANANA[0],
             layout.BANANA_CUTS[1] - layout.BANANA[0], layout.BANANA_CUTS[2] - layout.BANANA[0],
             -9999]

    def part(self, s, index: int, faced: bool = False) -> None:
        """Part 1 to 4 of the whole banana on the board, between the cuts (part 1 the right tip).
        Faced, the part shows the cut face at its right end, where the part before it was cut
        off: the cream flesh and its seeds inside a ring of skin."""
        right, left = self.SEAMS[index - 1], self.SEAMS[index]
        clip = s.clip(rect(left, -300, right - left, 600))
        inner = Svg(s.prefix + "w")
        fitted(inner, self.whole, self.board_fit[0])
        if faced:
            fitted(inner, lambda f: self._cut_face(f, right / self.board_fit[0]),
                   self.board_fit[0])
        s.defs.extend(inner.defs)
        s.add(group(*inner.body, clip_path=clip))

    def _edges(self, x: float) -> tuple[float, float]:
        """The silhouette's top and bottom at x, from its points (near enough: the face is
        clipped to the silhouette)."""
        pts = [(-284, -44), (-200, -10), (-80, 12), (40, 12), (160, -14), (258, -64), (288, -80),
               (284, -44), (204, 40), (70, 94), (-80, 96), (-204, 64), (-272, 10)]
        top, bottom = pts[:7], pts[7:][::-1]

        def at(line):
            for (x0, y0), (x1, y1) in zip(line, line[1:]):
                if min(x0, x1) <= x <= max(x0, x1):
                    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
            return line[0][1]
        return at(top), at(bottom)

    def _cut_face(self, s, x: float) -> None:
        """The cut across at x, seen a little from the side: an oval of flesh ending there."""
        top, bottom = self._edges(x)
        cy, ry = (top + bottom) / 2, (bottom - top) / 2 + 4
        rx = ry * 0.42
        clip = s.clip(path(self.silhouette()))
        face = [ellipse(x - rx, cy, rx, ry, fill="#f2c230", stroke=outline(self.skin), width=5),
                ellipse(x - rx, cy, rx - 6, ry - 8, fill=s.body_fill(self.flesh, 0.2, 0.08,
                                                                      "radial"))]
        s.add(group(*face, clip_path=clip))
        for i in range(3):
            a = math.radians(90 + i * 120)
            px, py = x - rx + math.cos(a) * rx * 0.35, cy + math.sin(a) * ry * 0.35
            s.add(path(f"M{x - rx:.1f} {cy:.1f}L{px:.1f} {py:.1f}", stroke="#e8d49a", width=3))
            s.add(circle(px, py, 2.6, fill="#9a7a4a"))


FRUITS = {f.number: f for f in (Watermelon(), Orange(), Pear(), Pineapple(), GreenApple(),
                                 Strawberry(), Banana())}


# --- Derived pictures -------------------------------------------------------------------------

def _on_board(fruit: Fruit, s: Svg, draw, axis: float = 0.0) -> None:
    k, down = fruit.board_fit
    fitted(s, draw, k, (axis, 0.0), (0.0, down))


def whole(n: int, s: Svg) -> None:
    fruit = FRUITS[n]
    _on_board(fruit, s, fruit.whole, fruit.shift)


def half(n: int, side: int, s: Svg) -> None:
    fruit = FRUITS[n]
    _on_board(fruit, s, lambda inner: fruit.face(inner, side), fruit.half_shift)


def sliced_half(n: int, s: Svg) -> None:
    fruit = FRUITS[n]
    _on_board(fruit, s, lambda inner: _sliced(fruit, inner), fruit.half_shift)


def _sliced(fruit: Fruit, s: Svg) -> None:
    """The half cut into slices: the cut face in bands that part a little, the outer ones tilted."""
    inner = Svg(s.prefix + "f")
    fruit.face_body(inner, 0)
    s.defs.extend(inner.defs)
    count = fruit.slices
    width = 300 / count
    x0 = -150 + fruit.half_shift
    for i in range(count):
        left = x0 + i * width
        clip = s.clip(rect(left, -220, width, 440))
        middle = (count - 1) / 2
        shift = (i - middle) * 14
        turn = (i - middle) * 5
        s.add(group(group(*inner.body, clip_path=clip),
                    transform=f"translate({shift} {abs(i - middle) * 4}) "
                              f"rotate({turn} {left + width / 2} 120)"))
    fruit.top(s)


def piece(n: int, s: Svg) -> None:
    fruit = FRUITS[n]
    k, up = fruit.piece_fit
    fitted(s, fruit.piece, k, shift=(0.0, -up))


def thumb(n: int, s: Svg) -> None:
    """The panel's card: the whole fruit on a white card with a pale blue edge."""
    w, h = layout.THUMB_CANVAS
    card = round_rect_d(-w / 2 + 5, -h / 2 + 5, w - 10, h - 12, 20)
    s.add(group(path(card, fill="#5a3d5c"), transform="translate(0 4)", opacity=0.14))
    s.add(path(card, fill=s.linear([(0, "#ffffff"), (1, "#eef4fb")]), stroke="#c8d8ec", width=5))
    inner = Svg(s.prefix + "t")
    FRUITS[n].whole(inner)
    s.defs.extend(inner.defs)
    k, dy = {1: (0.3, 2), 2: (0.33, 4), 3: (0.29, 6), 4: (0.24, 8), 5: (0.31, 6), 6: (0.3, 6),
             7: (0.16, 6)}[n]
    turn = -28 if n == 7 else 0
    s.add(group(*inner.body, transform=f"translate(0 {dy}) rotate({turn}) scale({k})"))


def banana_part(index: int, s: Svg, faced: bool = False) -> None:
    FRUITS[7].part(s, index, faced)


def banana_chunk(s: Svg) -> None:
    FRUITS[7].chunk(s)


# --- The plate, the guide and the board -----------------------------------------------------------

def plate(s: Svg) -> None:
    """`Eating_darkBluePlate.png`: a deep blue plate seen from the baby's side, about (0, 0)."""
    blue = "#4a78c8"
    s.add(shadow(0, 20, 150, 50, 0.18))
    s.add(ellipse(0, 4, 152, 56, fill=s.body_fill(blue, 0.25, 0.2), stroke=outline(blue), width=5))
    s.add(ellipse(0, 0, 146, 50, fill=s.linear([(0, lighter(blue, 0.3)), (1, blue)])))
    s.add(ellipse(0, 4, 104, 32, fill=s.linear([(0, "#3b62ad"), (1, "#5586d6")]),
                  stroke="#335897", width=3))
    for i in range(14):
        a = math.radians(i * 360 / 14)
        s.add(circle(math.cos(a) * 126, 2 + math.sin(a) * 42, 4, fill="#ffffff", opacity=0.55))
    s.add(highlight("M-120 -20C-90 -42 -30 -50 20 -50", width=5, opacity=0.55))


def cut_line(s: Svg) -> None:
    """`Fruite_CutLine.png`, 80 x 600: a lane for the finger, and a dashed white cutting line down
    its middle with a chevron at each end; the scene stretches it to each fruit's height."""
    w, h = layout.CUT_LINE_CANVAS
    s.add(rect(-w / 2 + 6, -h / 2 + 4, w - 12, h - 8, rx=34,
               fill=s.linear([(0, "#ffffff", 0.0), (0.12, "#ffffff", 0.32), (0.88, "#ffffff", 0.32),
                              (1, "#ffffff", 0.0)])))
    y = -h / 2 + 40
    while y < h / 2 - 60:
        s.add(path(f"M0 {y}V{y + 26}", stroke="#d2577a", width=15))
        s.add(path(f"M0 {y}V{y + 26}", stroke="#ffffff", width=9))
        y += 46
    for sign in (-1, 1):
        tip = sign * (h / 2 - 14)
        s.add(path(f"M-22 {tip - sign * 26}L0 {tip}L22 {tip - sign * 26}", stroke="#d2577a",
                   width=14))
        s.add(path(f"M-22 {tip - sign * 26}L0 {tip}L22 {tip - sign * 26}", stroke="#ffffff",
                   width=8))


def board_background(s: Svg) -> None:
    """`Fruite_Background.png`, 768 x 1280 true: a kitchen worktop with a big wooden chopping board."""
    s.add(rect(0, 0, 768, 1280, fill="#eaf5f2"))
    for y in range(0, 240, 60):
        for x in range(-30 * ((y // 60) % 2), 800, 60):
            s.add(rect(x + 3, y + 3, 54, 54, rx=8, fill="#f6fbf9", stroke="#d6ebe4", width=2))
    s.add(rect(0, 228, 768, 1052, fill=s.linear([(0, "#fbeedd"), (1, "#f5e0c6")])))
    s.add(path("M0 236H768", stroke="#e6cdb0", width=4))
    for y in range(300, 1280, 90):
        s.add(path(f"M0 {y}C200 {y + 10} 560 {y - 10} 768 {y + 6}", stroke="#efd9bd", width=3,
                   opacity=0.7))
    wood = "#f3c98f"
    board = round_rect_d(28, 262, 712, 790, 46)
    s.add(group(path(board, fill="#5a3d5c"), transform="translate(0 12)", opacity=0.14))
    s.add(path(board, fill=s.linear([(0, lighter(wood, 0.25)), (1, wood)]),
               stroke=deeper(wood, 0.28), width=6))
    s.add(path(round_rect_d(52, 286, 664, 742, 32), stroke=lighter(wood, 0.35), width=4))
    for i, y in enumerate(range(330, 1020, 62)):
        s.add(path(f"M70 {y}C220 {y + 14 + (i % 3) * 6} 480 {y - 12} 700 {y + 8}",
                   stroke=deeper(wood, 0.1), width=3, opacity=0.55))
    s.add(ellipse(384, 300, 46, 14, fill="#e8b877", stroke=deeper(wood, 0.25), width=4))
    s.add(highlight("M60 360C60 320 80 296 120 290", width=8, opacity=0.5))
