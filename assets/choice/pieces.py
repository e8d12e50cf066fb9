"""One picture out of a drawing of many: a box of the drawing's space, with one group shown."""

from __future__ import annotations

import re

_ROOT = re.compile(r"<svg\b[^>]*>", re.S)
_SIZE = re.compile(r'\s(width|height|viewBox)="[^"]*"')


def cropped(text: str, box: tuple[float, float, float, float], hide: str = "",
            show: str = "") -> str:
    """The SVG `text` looking at `box` (x, y, width, height in its own units) alone.

    Groups of class `hide` are left out, except the one whose id is `show`.
    """
    root = _ROOT.search(text)
    if not root:
        raise ValueError("no <svg> element")
    x, y, w, h = box
    tag = _SIZE.sub("", root.group(0))
    tag = tag[:-1].rstrip("/") + f' width="{w:g}" height="{h:g}" viewBox="{x:g} {y:g} {w:g} {h:g}">'
    style = ""
    if hide:
        style = f"<style>.{hide}{{display:none}}"
        style += f'[id="{show}"]{{display:inline}}</style>' if show else "</style>"
    return text[:root.start()] + tag + style + text[root.end():]
