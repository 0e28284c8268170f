"""Plants and street furniture. Each stands on the origin of the canvas; place it with `at`."""

import math

from kit import *

LIME = Tone("#7cc04e", "#addd6c", "#559f46", "#35703a")
BLOSSOM = Tone("#f7a8c4", "#ffd6e2", "#e07fa8", "#a24f77")
MAPLE = Tone("#f5a53a", "#ffd062", "#dd7a2e", "#97501f")
PINE = Tone("#3f9a62", "#6cbf78", "#2d7a55", "#1f5540")
WATER = Tone("#6cc6ea", "#b4ecfa", "#4aa6d8", "#3a7fae")
STONE = Tone("#e2d9c8", "#f5efe2", "#c4b8a3", "#8f8270")
SOIL = "#8a5a3a"
IRON = "#3f5560"
PETALS = (WHITE, GOLD.light, PINK.light, RED.light, PURPLE.light)
SHADE = "#1f4a3038"


def _foliage(c, puffs, tone):
    """Puffs are (x, y, radius), the far ones first."""
    for puff in puffs:
        c.circle(*puff, None, tone.edge, 2.2)
    for x, y, radius in puffs:
        with c.clip(c.circle(x, y, radius, tone.dark)):
            c.circle(x - radius * 0.14, y + radius * 0.24, radius * 0.98, vertical(tone.light, (0.6, tone), tone))
        for dx, dy in ((-0.35, 0.2), (0.25, 0.4), (0.1, -0.15)):
            c.arc(x + dx * radius, y + dy * radius, radius * 0.15, 200, 340, alpha(tone.dark, 0.7), 0.9)


def tree(c, tone=LEAF, fruit=None):
    c.ground_shadow(5, -1, 42, 20, SHADE)
    c.path("M -9 -1 Q -4 6 -4.5 48 L 4.5 48 Q 4 6 9 -1 Q 0 -6 -9 -1 Z", horizontal(WOOD, WOOD.dark), WOOD.edge, 1.1)
    _foliage(c, ((0, 98, 23), (-22, 82, 21), (22, 83, 21), (-25, 60, 19), (25, 60, 19), (0, 76, 24), (-1, 53, 18)), tone)
    for x, y in ((-27, 64), (-12, 92), (9, 70), (28, 84), (22, 55), (-6, 52), (8, 104)) if fruit else ():
        c.circle(x, y, 3.3, fruit, darker(fruit, 0.5), 0.8)
        c.circle(x - 1, y + 1, 0.9, "#ffffffb0")


def fir(c):
    c.ground_shadow(4, -1, 32, 15, SHADE)
    c.rrect(-4, -2, 8, 24, 3, WOOD.dark, WOOD.edge, 1.1)
    for low, reach in ((20, 31), (44, 25), (68, 18)):
        c.path(f"M {-reach} {low + 3} Q {-reach * 0.4} {low + 20} 0 {low + 46} Q {reach * 0.4} {low + 20} {reach} {low + 3} "
               f"Q 0 {low - 14} {-reach} {low + 3} Z", horizontal(PINE.light, PINE, PINE.dark), PINE.edge, 1.1)


def bush(c, tone=LEAF, petals=None):
    c.ground_shadow(2, 0, 24, 11, SHADE)
    _foliage(c, ((0, 15, 11), (-11, 8, 9), (11, 8, 9), (0, 5, 9)), tone)
    for x, y in ((-12, 10), (-3, 19), (6, 14), (13, 7), (-1, 6)) if petals else ():
        blossom(c, x, y, petals)


def blossom(c, x, y, colour, size=1.5):
    for petal in range(5):
        c.circle(x + size * 1.1 * math.sin(petal * 1.257), y + size * math.cos(petal * 1.257), size * 0.85, colour)
    c.circle(x, y, size * 0.65, ORANGE)


def tuft(c, x, y, colour=GRASS.edge):
    c.path(f"M {x - 1.5} {y} L {x - 3.5} {y + 4} M {x} {y} L {x} {y + 5.5} M {x + 1.5} {y} L {x + 3.5} {y + 4}", None, colour, 1)


def bed(c, crop):
    """A raised bed of nine plants: vegetables for an emoji, flowers for a tuple of colours."""
    iso = Iso(c, 0, 0)
    iso.box(-0.75, -0.75, 0.75, 0.75, 0, 5, WOOD)
    iso.flat(-0.66, -0.66, 0.66, 0.66, 5, SOIL, WOOD.edge, 0.7)
    rows = (-0.42, 0, 0.42)
    for index, (u, v) in enumerate((u, v) for u in rows for v in rows):
        x, y = iso.point(u, v, 5)
        c.ellipse(x, y, 8, 4, darker(SOIL, 0.2))
        for dx, dy, tone in ((-4, 2, LEAF.dark), (4, 2, LEAF), (0, 4, LIME)):
            c.ellipse(x + dx, y + dy, 4.2, 3.2, tone, LEAF.edge, 0.6)
        if isinstance(crop, str):
            c.emoji(crop, x, y + 6, 12)
        else:
            for dx, dy in ((-4, 5), (4, 6), (0, 10)):
                blossom(c, x + dx, y + dy, crop[index % len(crop)], 2)


def pond(c, radius=36):
    stones = [(radius * math.cos(a), radius * 0.58 * math.sin(a)) for a in
              (2 * math.pi * step / int(radius * 0.55) for step in range(int(radius * 0.55)))]
    c.ellipse(0, 0, radius, radius * 0.58, vertical(WATER.dark, WATER, WATER.light))
    for index, (x, y) in enumerate(sorted(stones, key=lambda stone: -stone[1])):
        c.ellipse(x, y, 6 + index % 3, 4 + index % 2, vertical(STONE.light, STONE.dark), STONE.edge, 0.8)
    for x, y in ((-0.45, 0.1), (0.42, -0.16), (-0.1, -0.3)):
        c.ellipse(x * radius, y * radius, 6, 3.4, LIME, LEAF.edge, 0.6)
        c.line([(x * radius * 0.6 + 4, y * radius + 8), (x * radius * 0.6 + 13, y * radius + 8)], "#ffffff90", 1)
    blossom(c, -0.45 * radius, 0.1 * radius + 2, PINK.light, 1.9)
    c.emoji("🦆", 0.15 * radius, 0.2 * radius, 15 + radius / 14)


def picnic(c):
    iso = Iso(c, 0, 0)
    with iso.on_top():
        c.rect(-21, -21, 42, 42, WHITE)
        for offset in range(-21, 21, 12):
            c.rect(offset, -21, 6, 42, alpha(RED, 0.5))
            c.rect(-21, offset, 42, 6, alpha(RED, 0.5))
        c.rect(-21, -21, 42, 42, None, RED.edge, 0.7)
    iso.disc(0.3, -0.05, 0, 0.19, WHITE, SILVER.edge, 0.6)
    c.emoji("🧺", -9, 9, 20)
    c.emoji("🥧", 11, -2, 14)


def lamp(c):
    c.ground_shadow(2, 0, 10, 5)
    c.path("M -4.5 0 L -3 14 L -1.4 16 L -1.4 74 L 1.4 74 L 1.4 16 L 3 14 L 4.5 0 Q 0 -3 -4.5 0 Z", IRON, darker(IRON, 0.5), 0.7)
    c.circle(0, 82, 17, radial("#fff3b080", "#fff3b000"))
    c.poly([(-4, 74), (4, 74), (6.5, 88), (-6.5, 88)], vertical(WHITE, GOLD.light), IRON, 1.4)
    c.poly([(-8.5, 88), (8.5, 88), (0, 96)], IRON, IRON, 1.2)


def bench(c):
    """Faces down-left."""
    iso = Iso(c, 0, 0)
    c.ground_shadow(0, 0, 28, 14)
    for u in (-0.5, 0.5):
        iso.line([(u, -0.18, 0), (u, -0.22, 26)], IRON, 2)
        iso.line([(u, 0.18, 0), (u, 0.18, 11)], IRON, 2)
    iso.box(-0.65, -0.18, 0.65, 0.22, 10, 12.5, WOOD)
    for z in (16, 22.5):
        iso.box(-0.65, -0.22, 0.65, -0.17, z, z + 4.5, WOOD.light)


def parasol(c, tone=RED):
    iso = Iso(c, 0, 0)
    iso.shadow(radius=0.75)
    for u, v in ((-0.1, 0.6), (0.6, -0.1)):
        iso.cylinder(u, v, 0.14, 0, 11, WOOD, tone.light)
    c.line([(0, 0), (0, 20)], IRON, 2.5)
    iso.cylinder(0, 0, 0.36, 18, 20, CREAM.dark, WHITE)
    c.line([(0, 20), (0, 60)], IRON, 1.8)
    rim = [(34 * math.cos(a), 54 - 13 * math.sin(a)) for a in (math.pi * step / 6 for step in range(7))]
    for index, ((x0, y0), (x1, y1)) in enumerate(zip(rim, rim[1:])):
        c.path(f"M 0 74 Q {x0 * 0.75} 70 {x0} {y0} Q {(x0 + x1) / 2} {min(y0, y1) - 4} {x1} {y1} Q {x1 * 0.75} 70 0 74 Z",
               WHITE if index % 2 else tone, tone.edge, 0.8)


def fountain(c):
    iso = Iso(c, 0, 0)
    iso.shadow(radius=1.75)
    for radius, low, high in ((1.45, 0, 13), (0.65, 36, 43)):
        iso.cylinder(0, 0, radius * (0.4 if low else 1), low, high, STONE, STONE.light, STONE.edge, top_radius=radius)
        iso.disc(0, 0, high, radius * 0.84, vertical(WATER.dark, WATER, WATER.light), STONE.edge, 0.8)
        iso.disc(0, 0, high, radius * 0.45, None, "#ffffff90", 1)
        iso.cylinder(0, 0, radius * 0.14, high, high + 22, STONE, STONE.light, STONE.edge)
    for reach in (-44, -22, 22, 44):
        c.path(f"M 0 65 Q {reach * 0.8} {100 - abs(reach) * 0.2} {reach} {70 - abs(reach) * 1.25}", None, "#e6faffd0", 2.2)


def car(c, tone, van=False):
    """Drives down-right."""
    iso = Iso(c, 0, 0)
    iso.flat(-1.25, -0.5, 1.3, 0.62, 0, "#2a203030", "#2a203018", 5)
    roof = "M -36 22 L -36 44 Q -36 49 -31 49 L 12 49 Q 17 49 19 44 L 25 24 Z" if van else \
        "M -30 22 L -24 38 Q -22 42 -17 42 L 6 42 Q 10 42 12 38 L 21 22 Z"
    body = "M -38 11 Q -38 7 -34 7 L 35 7 Q 39 7 39 11 L 39 17 Q 39 23 31 24 L -33 25 Q -38 25 -38 20 Z"
    # The side view, swept across the car's width.
    for outline, half, colour in ((body, 0.5, tone), (roof, 0.43, CREAM)):
        sweep = [half * (step / 15 - 1) for step in range(31)]
        for paint in ((None, darker(colour, 0.6), 2), (colour.light,)):
            for v in sweep:
                with iso.on_left(0, v):
                    c.path(outline, *paint)
        with iso.on_left(0, half):
            c.path(outline, vertical(colour, colour.dark))
    glass = (vertical(SKY.light, SKY.dark), SKY.edge, 0.7)
    top, foot = ((0.59, 44), (0.74, 28)) if van else ((0.39, 38), (0.61, 25.5))
    iso.poly([(top[0], -0.35, top[1]), (top[0], 0.35, top[1]), (foot[0], 0.37, foot[1]), (foot[0], -0.37, foot[1])], *glass)
    with iso.on_left(0, 0.43):
        if van:
            c.path("M 3 29 L 3 44 L 14 44 L 19 29 Z", *glass)
            c.emoji("🍦", -17, 37, 19)
        else:
            c.path("M -25 26 L -20 38 L -6 38 L -6 26 Z M -3 26 L -3 38 L 7 38 L 14 26 Z", *glass)
    with iso.on_left(0, 0.5):
        for x in (-22, 23):
            c.circle(x, 7, 7.5, "#413a48", "#2a2430", 1)
            c.circle(x, 7, 3.6, SILVER.light)
    with iso.on_right(1.22, 0.5):
        c.rrect(0, 7, 32, 3.5, 2, SILVER.light, SILVER.edge, 0.6)
        for x in (6, 26):
            c.circle(x, 15.5, 3, "#fff8c8", tone.edge, 0.7)
