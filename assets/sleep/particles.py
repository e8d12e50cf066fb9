"""zzzz.plist: sleepy Z letters floating up from the sleeping baby, and their picture.

The system is a child of the cradle at (517, 663) of its space, scale 0.8, so a unit of the system is
0.8 true pixels; it starts beside the baby's right temple (screen (518, 467)). A Z leaves every 0.8 s,
drifts up and to the right for three seconds, swelling from about 35 to 67 px and turning a little,
and fades. Its path stays clear of the curtain and the pull cord, which are drawn over the cradle.
The letters are seen under the night's dark (the baby only falls asleep with the light off), so
they are pale and bright. Keys and values are in the editors' spelling (see platform/scene/
particles.h): times in seconds, angles in degrees (90 is up), sizes are full widths.
"""

from __future__ import annotations

from particle_plist import writer  # noqa: F401 (the exporter writes each system with it)

from draw import Svg, highlight, path

TEXTURE = "Sleep_Particle_Z.png"
TEXTURE_SIZE = (64, 64)

ZZZZ = dict(maxParticles=4, duration=-1, particleLifespan=3.2, particleLifespanVariance=0.3,
            angle=62, angleVariance=10, speed=58, speedVariance=8, gravity=(14, 8),
            startParticleSize=44, startParticleSizeVariance=4, finishParticleSize=84,
            finishParticleSizeVariance=8, rotationStart=-12, rotationStartVariance=8,
            rotationEnd=12, rotationEndVariance=10, sourcePositionVariance=(6, 4),
            startColor=(1.0, 1.0, 1.0, 1.0), startColorVariance=(0.0, 0.04, 0.0, 0.0),
            finishColor=(1.0, 0.95, 0.8, 0.15), finishColorVariance=(0.0, 0.0, 0.0, 0.0),
            texture=TEXTURE)

SYSTEMS = {"zzzz.plist": ZZZZ}


def z_texture(s: Svg) -> None:
    """A plump Z, 64 x 64, white over a grey-blue outline, a shine on its top bar: each particle
    tints it."""
    z = "M15 14H49L20 49H50"
    fill = s.linear([(0, "#ffffff"), (1, "#dfe4fb")], x1=0, y1=8, x2=0, y2=56, user=True)
    s.add(path(z, stroke="#8190cf", width=21))
    s.add(path(z, stroke=fill, width=12))
    s.add(highlight("M17 12H34", width=3, opacity=1.0))
