"""The bath's four particle systems, written as the property lists that 2D particle editors write, and
the three pictures they scatter. Sizes and speeds are in the system's own units (the scene scales the
tap's water and the tub's bubbles by 0.7, the soap's foam by 0.5 on top of the soap's fit scale);
times are seconds, angles degrees (90 is up). A system emits maxParticles over one lifespan.

- tapWater: the filler's stream, a rope of drops that falls into the tub behind its rim.
- shower_view1_particle: rain from the rose, spread over its face, falling past the baby into the
  water.
- bubblesSoap: a few soap bubbles rising lazily off the water, wobbling as they go, then popping.
- plateFoam: lather gathering round the soap while it is rubbed, clinging to it (the system moves with
  the soap) and fading.
"""

from __future__ import annotations

from particle_plist import writer  # noqa: F401 (the exporter writes each system with it)

from draw import blob, circle, highlight, path

DROP = "Bath_Particle_Drop.png"
BUBBLE = "Bath_Particle_Bubble.png"
FOAM = "Bath_Particle_Foam.png"

_WATER = dict(startColor=(0.78, 0.93, 1.0, 0.95), startColorVariance=(0.06, 0.04, 0.0, 0.05),
              finishColor=(0.62, 0.86, 1.0, 0.55), finishColorVariance=(0.05, 0.05, 0.0, 0.1))

# Drops leave the spout's mouth at about 180 units/s and fall 170 units (the spout to the water,
# at the scene's 0.7) in half a second; 160 a second overlap into one stream.
TAP_WATER = dict(maxParticles=80, duration=-1, particleLifespan=0.5, particleLifespanVariance=0.04,
                 angle=270, angleVariance=3, speed=170, speedVariance=25, gravity=(0, -900),
                 startParticleSize=18, startParticleSizeVariance=3, finishParticleSize=15,
                 finishParticleSizeVariance=3, sourcePositionVariance=(5, 0), texture=DROP, **_WATER)

# Fine rain from the rose (160 px across) to the tub's water, 560 units below, in a little under a
# second: many small drops read as streams.
SHOWER = dict(maxParticles=420, duration=-1, particleLifespan=0.95, particleLifespanVariance=0.12,
              angle=270, angleVariance=8, speed=250, speedVariance=50, gravity=(0, -700),
              startParticleSize=9, startParticleSizeVariance=2, finishParticleSize=8,
              finishParticleSizeVariance=2, sourcePositionVariance=(62, 3), texture=DROP, **_WATER)

# Six bubbles a second over the whole water (600 px at the scene's 0.7), rising a few hundred units.
TUB_BUBBLES = dict(maxParticles=26, duration=-1, particleLifespan=4.2, particleLifespanVariance=1.2,
                   angle=90, angleVariance=28, speed=42, speedVariance=18, gravity=(0, 14),
                   tangentialAcceleration=0, tangentialAccelVariance=14, startParticleSize=46,
                   startParticleSizeVariance=18, finishParticleSize=56,
                   finishParticleSizeVariance=18, rotationStart=0, rotationStartVariance=30,
                   rotationEnd=0, rotationEndVariance=60, sourcePositionVariance=(420, 6),
                   startColor=(1.0, 1.0, 1.0, 0.95), startColorVariance=(0.0, 0.04, 0.0, 0.05),
                   finishColor=(1.0, 1.0, 1.0, 0.0), finishColorVariance=(0.0, 0.0, 0.0, 0.0),
                   texture=BUBBLE)

# Puffs over the bar (about 130 x 62 px, 260 x 124 units at the foam's half scale), drifting out a
# little and fading; the system is grouped, so the lather stays on the moving soap.
FOAM_AT_SOAP = dict(maxParticles=36, duration=-1, particleLifespan=0.9, particleLifespanVariance=0.3,
                    angle=90, angleVariance=180, speed=36, speedVariance=22, gravity=(0, -30),
                    startParticleSize=70, startParticleSizeVariance=26, finishParticleSize=96,
                    finishParticleSizeVariance=24, rotationStart=0, rotationStartVariance=180,
                    rotationEnd=0, rotationEndVariance=90, sourcePositionVariance=(110, 46),
                    startColor=(1.0, 1.0, 1.0, 0.95), startColorVariance=(0.0, 0.03, 0.03, 0.05),
                    finishColor=(1.0, 0.97, 1.0, 0.0), finishColorVariance=(0.0, 0.0, 0.0, 0.0),
                    texture=FOAM)

SYSTEMS = {"tapWater.plist": TAP_WATER, "shower_view1_particle.plist": SHOWER,
           "bubblesSoap.plist": TUB_BUBBLES, "plateFoam.plist": FOAM_AT_SOAP}


# --- Their pictures, in white and greys: each particle tints them --------------------------------------

def drop_texture(s) -> None:
    """A streak of water, 12 x 44: a drop falling, drawn out by its speed, its head round below."""
    fill = s.linear([(0, "#ffffff", 0.0), (0.45, "#ffffff", 0.7), (1, "#f2f6fa")])
    s.add(path("M6 3C7.6 14 10 28 10 36A4 4 0 0 1 2 36C2 28 4.4 14 6 3Z", fill=fill,
               stroke="#b4c2d0", width=1.6, stroke_opacity=0.8))
    s.add(highlight("M4 31q-0.5 4 1.5 6", width=1.6, opacity=0.95))


def bubble_texture(s) -> None:
    """A soap bubble, 64 x 64: clear, with a rainbow rim and a window of light."""
    body = s.radial([(0.55, "#ffffff", 0.06), (0.9, "#ffffff", 0.3), (1, "#ffffff", 0.55)])
    rim = s.linear([(0, "#ff9fc0"), (0.3, "#ffe08a"), (0.55, "#9ee6c4"), (0.8, "#92bfff"),
                    (1, "#c9a4ff")], 0, 0, 1, 1)
    s.add(circle(32, 32, 28, fill=body, stroke=rim, width=3.5))
    s.add(circle(32, 32, 28, stroke="#8aa6d6", width=1.2, opacity=0.6))
    s.add(highlight("M15 26a18 18 0 0 1 11 -11", width=4.5, opacity=0.95))
    s.add(circle(44, 44, 3, fill="#ffffff", opacity=0.9))


def foam_texture(s) -> None:
    """A puff of lather, 64 x 64: soft white, faintly shaded, with two tiny bubbles."""
    fill = s.radial([(0.35, "#ffffff"), (0.8, "#f4f4fa", 0.9), (1, "#e8e8f4", 0)])
    s.add(path(blob(32, 33, 26, 22, [1.0, 0.88, 1.06, 0.92, 1.04, 0.86, 1.0, 0.95]), fill=fill))
    for x, y, r in ((24, 26, 6), (40, 34, 4.5)):
        s.add(circle(x, y, r, stroke="#c9cfe4", width=1.6, opacity=0.8))
