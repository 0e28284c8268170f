"""The particle definitions, with the keys of engine/ParticleEmitter.h."""

import plistlib

from kit import *


@picture("Game/Spark.png", 32, 32)
def _(c):
    c.circle(16, 16, 12, radial("#ffffffb0", CLEAR))
    sparkle(c, 16, 16, 31)


def emitter(name, start, end, **keys):
    for moment, colour in (("start", start), ("end", end)):
        keys.update(zip((moment + channel for channel in ("Red", "Green", "Blue", "Alpha")), rgba(colour)))
    keys.update(textureFileName="Game/Spark.png", angle=90, angleVariance=180, endSpinVariance=120, additive=False)
    emit(f"Data/{name}.plist", plistlib.dumps(keys))


# The glitter around golden things and behind flying rewards. It is shown at half size.
emitter("Golden", "#fff9c4", alpha(GOLD, 0.3), maxParticles=16, duration=-1, emissionRate=12, lifespan=0.9,
        lifespanVariance=0.3, speed=16, speedVariance=8, gravityY=24, sourceXVariance=38, sourceYVariance=38,
        startSize=32, startSizeVariance=10, endSize=4)

# The burst when a reward reaches its counter.
emitter("Sparks", "#fffbd9", alpha(GOLD, 0.2), maxParticles=14, duration=0.1, emissionRate=140, lifespan=0.5,
        lifespanVariance=0.15, speed=110, speedVariance=40, gravityY=-160, sourceXVariance=8, sourceYVariance=4,
        startSize=22, startSizeVariance=6, endSize=4)
