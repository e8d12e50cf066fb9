"""The two particle bursts of the praise layer, written as the property lists that 2D particle editors
write. Sizes are design points, times seconds, angles degrees (90 is up).

A system emits maxParticles over one lifespan, so a burst that is over in a blink needs a pool far
larger than the particles it shows: about maxParticles * duration / particleLifespan come out.
Both bursts have an end, so a spent one costs nothing while it waits in its layer.
"""

from pathlib import Path
from xml.sax.saxutils import escape

STAR = "Toolkit_Burst_Star.png"

# Warm stars from gold through apricot to pink, fading as they shrink.
_WARM = dict(startColor=(1.0, 0.8, 0.45, 1.0), startColorVariance=(0.0, 0.18, 0.4, 0.0),
             finishColor=(1.0, 0.72, 0.62, 0.2), finishColorVariance=(0.0, 0.1, 0.2, 0.0))

# A handful of stars jumping out of the spot where a step was done, and falling away.
TOOL = dict(maxParticles=270, duration=0.15, particleLifespan=0.9, particleLifespanVariance=0.25,
            angle=90, angleVariance=180, speed=300, speedVariance=100, gravity=(0, -520),
            radialAcceleration=-40, startParticleSize=44, startParticleSizeVariance=14,
            finishParticleSize=18, finishParticleSizeVariance=6, rotationStart=0,
            rotationStartVariance=15, rotationEnd=0, rotationEndVariance=25,
            sourcePositionVariance=(12, 12), **_WARM)

# A fan of larger stars from the top centre of the screen that rains over the whole scene.
PHASE = dict(maxParticles=780, duration=0.5, particleLifespan=2.6, particleLifespanVariance=0.5,
             angle=270, angleVariance=80, speed=520, speedVariance=200, gravity=(0, -200),
             radialAcceleration=30, startParticleSize=56, startParticleSizeVariance=18,
             finishParticleSize=22, finishParticleSizeVariance=8, rotationStart=0,
             rotationStartVariance=20, rotationEnd=0, rotationEndVariance=40,
             sourcePositionVariance=(60, 8), **_WARM)

BURSTS = {"ToolCompleteParticle.plist": TOOL, "PhaseCompleteParticle.plist": PHASE}

_CHANNELS = ("Red", "Green", "Blue", "Alpha")


def _entries(burst: dict) -> list[tuple[str, object]]:
    """Keys and values in the editors' spelling."""
    entries: list[tuple[str, object]] = [("emitterType", 0)]
    for key, value in burst.items():
        if key in ("gravity", "sourcePositionVariance"):
            entries += [(key + "x", value[0]), (key + "y", value[1])]
        elif key.endswith(("Color", "ColorVariance")):
            entries += [(key + c, v) for c, v in zip(_CHANNELS, value)]
        else:
            entries.append((key, value))
    # Normal blending (source alpha, one minus source alpha) keeps the stars' outlines.
    entries += [("blendFuncSource", 770), ("blendFuncDestination", 771),
                ("textureFileName", STAR)]
    return entries


def _value(value: object) -> str:
    if isinstance(value, str):
        return f"<string>{escape(value)}</string>"
    if isinstance(value, int):
        return f"<integer>{value}</integer>"
    return f"<real>{value:g}</real>"


def plist_text(burst: dict) -> str:
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key, value in _entries(burst):
        lines += [f"\t<key>{key}</key>", f"\t{_value(value)}"]
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def writer(burst: dict):
    def write(path: Path) -> None:
        path.write_text(plist_text(burst))
    return write
