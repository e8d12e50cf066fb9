"""Particle systems written as the property lists that 2D particle editors write, the keys and
values in the editors' spelling (see platform/scene/particles.h).

A family describes a system as a dict of the editors' keys, pairs as tuples and the picture it
scatters under "texture":

    FOAM = dict(maxParticles=36, duration=-1, gravity=(0, -30), sourcePositionVariance=(110, 46),
                startColor=(1.0, 1.0, 1.0, 0.95), ..., texture="Bath_Particle_Foam.png")
    family.add("plateFoam.plist", ["particles.py"], repr(FOAM), particle_plist.writer(FOAM))

Integers are written as <integer>, other numbers as <real> with up to six significant digits.
"""

from __future__ import annotations

from pathlib import Path
from xml.sax.saxutils import escape

_CHANNELS = ("Red", "Green", "Blue", "Alpha")
_PAIRS = ("gravity", "sourcePositionVariance")  # written as <key>x and <key>y


def entries(system: dict) -> list[tuple[str, object]]:
    """Keys and values in the editors' spelling, in the order given."""
    out: list[tuple[str, object]] = [("emitterType", 0)]
    for key, value in system.items():
        if key == "texture":
            continue
        if key in _PAIRS:
            out += [(key + "x", value[0]), (key + "y", value[1])]
        elif key.endswith(("Color", "ColorVariance")):
            out += [(key + c, v) for c, v in zip(_CHANNELS, value)]
        else:
            out.append((key, value))
    # Normal blending (source alpha, one minus source alpha) keeps the pictures' outlines and rims.
    out += [("blendFuncSource", 770), ("blendFuncDestination", 771),
            ("textureFileName", system["texture"])]
    return out


def _value(value: object) -> str:
    if isinstance(value, str):
        return f"<string>{escape(value)}</string>"
    if isinstance(value, int):
        return f"<integer>{value}</integer>"
    return f"<real>{value:g}</real>"


def plist_text(system: dict) -> str:
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key, value in entries(system):
        lines += [f"\t<key>{key}</key>", f"\t{_value(value)}"]
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def writer(system: dict):
    """The job that writes `system`'s property list to the path it is given."""
    def write(path: Path) -> None:
        path.write_text(plist_text(system))
    return write
