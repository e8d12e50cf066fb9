"""The feeding scene's four particle systems, written as the property lists that 2D particle
editors write (the keys the game reads), and the pictures they scatter. Sizes, speeds and
gravity are in the system's own units; times are seconds, angles degrees (90 is up, 270 down).
A system emits maxParticles over one lifespan.

- Eating: crumbs that burst from the baby's lips at a bite and fall onto the bib. The scene
  tints them with the fruit's colour (or the porridge's), starting half clear and fading.
- FlourPartical2: milk powder running from the box's spout (302, 400) into the bottle's neck
  (252, 363) and down to the heap at its bottom; on the bottle's layer, at scale (1, 0.8).
- MilkFlow_Particle: milk from the carton's spout (422, 355) in a thin rope that lands on the milk
  in the bowl (y 280); on the scene layer at scale 1.
- Milk_Particle: drops that tumble from a spout into the bowl, 120 to 140 below; the scene swaps
  its picture for flakes and cherries and lowers its speed (by 80 and 100), so its own speed is
  high enough for both and its lifespan ends both on the food's surface.
"""

from __future__ import annotations

from particle_plist import writer  # noqa: F401

from draw import Svg, circle, ellipse, path, smooth_closed

CRUMB = "Eating_Particle_Crumb.png"
POWDER = "Eating_Particle_Powder.png"
DROP = "Eating_Particle_Milk.png"

# A burst of 28 crumbs in a quarter second, sprayed down and out from the mouth, falling 60 to
# 120 units onto the chin and bib.
EATING = dict(maxParticles=28, duration=0.25, particleLifespan=0.75, particleLifespanVariance=0.2,
              angle=270, angleVariance=75, speed=120, speedVariance=50, gravity=(0, -520),
              startParticleSize=26, startParticleSizeVariance=7, finishParticleSize=16,
              finishParticleSizeVariance=5, rotationStart=0, rotationStartVariance=180,
              rotationEnd=0, rotationEndVariance=360, sourcePositionVariance=(16, 6),
              startColor=(1.0, 1.0, 1.0, 1.0), startColorVariance=(0.0, 0.0, 0.0, 0.0),
              finishColor=(1.0, 1.0, 1.0, 0.0), finishColorVariance=(0.0, 0.0, 0.0, 0.0),
              texture=CRUMB)

# Three seconds of powder, 180 grains a second: they leave the spout going left at 100 units/s,
# enter the neck after 0.3 s and reach the heap (about 180 units down) at 0.6 s.
FLOUR = dict(maxParticles=110, duration=3.0, particleLifespan=0.6, particleLifespanVariance=0.04,
             angle=196, angleVariance=8, speed=100, speedVariance=14, gravity=(0, -900),
             startParticleSize=17, startParticleSizeVariance=5, finishParticleSize=12,
             finishParticleSizeVariance=3, rotationStart=0, rotationStartVariance=180,
             rotationEnd=0, rotationEndVariance=180, sourcePositionVariance=(5, 3),
             startColor=(1.0, 0.98, 0.93, 1.0), startColorVariance=(0.0, 0.01, 0.03, 0.0),
             finishColor=(1.0, 0.97, 0.9, 0.75), finishColorVariance=(0.0, 0.0, 0.0, 0.0),
             texture=POWDER)

# A rope of milk for the carton's three-second pour: 170 drops a second, overlapping, falling
# 80 units in a third of a second and drifting 10 towards the bowl's middle.
MILK_FLOW = dict(maxParticles=58, duration=3.15, particleLifespan=0.34,
                 particleLifespanVariance=0.02, angle=250, angleVariance=3, speed=90,
                 speedVariance=8, gravity=(0, -900), startParticleSize=17,
                 startParticleSizeVariance=2, finishParticleSize=14, finishParticleSizeVariance=2,
                 sourcePositionVariance=(2, 2), startColor=(1.0, 0.99, 0.96, 1.0),
                 startColorVariance=(0.0, 0.0, 0.02, 0.0), finishColor=(1.0, 0.98, 0.93, 0.9),
                 finishColorVariance=(0.0, 0.0, 0.0, 0.0), texture=DROP)

# Drops tumbling from a spout: with the scene's speeds (70 for flakes, 50 for cherries) and the
# system's scale (1, 0.8) they fall 120 to 135 units in their 0.54 s, onto the porridge.
MILK_DROPS = dict(maxParticles=50, duration=2.0, particleLifespan=0.54,
                  particleLifespanVariance=0.02, angle=255, angleVariance=10, speed=150,
                  speedVariance=20, gravity=(0, -900), startParticleSize=26,
                  startParticleSizeVariance=4, finishParticleSize=24, finishParticleSizeVariance=4,
                  rotationStart=0, rotationStartVariance=180, rotationEnd=0, rotationEndVariance=360,
                  sourcePositionVariance=(8, 4), startColor=(1.0, 1.0, 1.0, 1.0),
                  startColorVariance=(0.0, 0.0, 0.0, 0.0), finishColor=(1.0, 1.0, 1.0, 0.85),
                  finishColorVariance=(0.0, 0.0, 0.0, 0.0), texture=DROP)

SYSTEMS = {"Eating.plist": EATING, "FlourPartical2.plist": FLOUR,
           "MilkFlow_Particle.plist": MILK_FLOW, "Milk_Particle.plist": MILK_DROPS}

# --- Their pictures, in white and greys: each particle tints them -------------------------------

def crumb(s: Svg) -> None:
    """A crumb of food, 24 x 24: a lumpy bit, shaded below and rimmed in grey."""
    d = smooth_closed([(-8, -3), (-4, -8), (4, -7), (9, -1), (6, 7), (-3, 8), (-8, 4)])
    s.add(path(d, fill=s.linear([(0, "#ffffff"), (1, "#d6d6d6")]), stroke="#9a9a9a", width=1.8))
    s.add(circle(-3, -3, 2.2, fill="#ffffff"))


def powder(s: Svg) -> None:
    """A pinch of powder, 20 x 20: a soft round puff, clearer at its rim."""
    s.add(circle(0, 0, 9, fill=s.radial([(0, "#ffffff"), (0.6, "#ffffff", 0.85),
                                         (1, "#ffffff", 0)])))
    s.add(circle(-2, -2, 3, fill="#ffffff"))


def drop(s: Svg) -> None:
    """A drop of milk, 24 x 24: round, creamy, with a spark of light."""
    s.add(circle(0, 0, 8.5, fill=s.radial([(0, "#ffffff"), (0.75, "#fbf6ec"), (1, "#efe4d0")],
                                         cx=0.4, cy=0.35, r=0.7), stroke="#e2d6c0", width=1.5))
    s.add(ellipse(-3, -3, 2.4, 1.8, fill="#ffffff"))


# Name: (canvas in true pixels, drawing, shown at scale 1?). The crumbs and the milk rope are on
# systems at scale 1 (the 0.8 rule); the powder's system is fit-scaled.
TEXTURES = {CRUMB: ((24, 24), crumb, True), POWDER: ((20, 20), powder, False),
            DROP: ((24, 24), drop, True)}
