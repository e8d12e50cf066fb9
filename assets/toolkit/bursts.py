"""The two particle bursts of the praise layer, written as the property lists that 2D particle editors
write. Sizes are design points, times seconds, angles degrees (90 is up).

A system emits maxParticles over one lifespan, so a burst that is over in a blink needs a pool far
larger than the particles it shows: about maxParticles * duration / particleLifespan come out.
Both bursts have an end, so a spent one costs nothing while it waits in its layer.
"""

from particle_plist import writer  # noqa: F401 (the exporter writes each burst with it)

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
            sourcePositionVariance=(12, 12), texture=STAR, **_WARM)

# A fan of larger stars from the top centre of the screen that rains over the whole scene.
PHASE = dict(maxParticles=780, duration=0.5, particleLifespan=2.6, particleLifespanVariance=0.5,
             angle=270, angleVariance=80, speed=520, speedVariance=200, gravity=(0, -200),
             radialAcceleration=30, startParticleSize=56, startParticleSizeVariance=18,
             finishParticleSize=22, finishParticleSizeVariance=8, rotationStart=0,
             rotationStartVariance=20, rotationEnd=0, rotationEndVariance=40,
             sourcePositionVariance=(60, 8), texture=STAR, **_WARM)

BURSTS = {"ToolCompleteParticle.plist": TOOL, "PhaseCompleteParticle.plist": PHASE}
