"""The care scene's two particle systems, written as the property lists that 2D particle editors
write. Sizes are design points of the particle system (the scene scales the brush foam by 1.4), times
seconds, angles degrees (90 is up). A system emits maxParticles over one lifespan.
"""

from particle_plist import writer  # noqa: F401 (the exporter writes each system with it)

FOAM = "CareView_Particle_Foam.png"
SMELL = "CareView_Particle_Smell.png"

# Toothpaste foam at the mouth while the brush works: small white bubbles that froth out of the
# mouth, swell a little and drift down over the lips and chin, where they pop. The system sits just
# above the mouth and runs while the brush moves over it.
BRUSH_FOAM = dict(maxParticles=40, duration=-1, particleLifespan=0.9, particleLifespanVariance=0.3,
                  angle=270, angleVariance=80, speed=30, speedVariance=15, gravity=(0, -24),
                  radialAcceleration=0, startParticleSize=15, startParticleSizeVariance=6,
                  finishParticleSize=22, finishParticleSizeVariance=7, rotationStart=0,
                  rotationStartVariance=30, rotationEnd=0, rotationEndVariance=30,
                  sourcePositionVariance=(20, 4),
                  startColor=(1.0, 1.0, 1.0, 0.95), startColorVariance=(0.0, 0.03, 0.0, 0.05),
                  finishColor=(0.92, 0.97, 1.0, 0.0), finishColorVariance=(0.0, 0.0, 0.0, 0.0),
                  texture=FOAM)

# The smell of a full diaper: wavy green wisps that rise from across the diaper, sway, widen and
# thin out. The scene runs two of these side by side until a clean diaper is chosen.
POOPY_SMELL = dict(maxParticles=6, duration=-1, particleLifespan=1.4, particleLifespanVariance=0.3,
                   angle=90, angleVariance=30, speed=34, speedVariance=10, gravity=(0, 8),
                   radialAcceleration=0, tangentialAcceleration=0, tangentialAccelVariance=12,
                   startParticleSize=26, startParticleSizeVariance=5, finishParticleSize=42,
                   finishParticleSizeVariance=8, rotationStart=0, rotationStartVariance=12,
                   rotationEnd=0, rotationEndVariance=28, sourcePositionVariance=(62, 6),
                   startColor=(1.0, 1.0, 1.0, 0.75), startColorVariance=(0.0, 0.0, 0.0, 0.05),
                   finishColor=(1.0, 1.0, 1.0, 0.0), finishColorVariance=(0.0, 0.0, 0.0, 0.0),
                   texture=SMELL)

SYSTEMS = {"brush_bubble_Particle.plist": BRUSH_FOAM,
           "Baby_Poopy_Smell_Particle.plist": POOPY_SMELL}
