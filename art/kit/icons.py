"""The game's own symbols. Each is drawn centred on (x, y), about `size` across."""

import math

from .canvas import vertical
from .palette import *


def _star_points(radius, inner, tips=5):
    angles = (math.pi * step / tips for step in range(2 * tips))
    return [((inner if step % 2 else radius) * math.sin(angle), (inner if step % 2 else radius) * math.cos(angle))
            for step, angle in enumerate(angles)]


def coin(c, x, y, size):
    with c.at(x, y, size / 100):
        c.circle(0, 0, 47, vertical(GOLD.light, GOLD, GOLD.dark), GOLD.edge, 5.5)
        c.circle(0, 0, 33, vertical(GOLD.dark, GOLD), "#c9800e", 3)
        for drop, colour in ((-3.5, "#c9800e"), (0, "#fff3a6")):
            with c.at(0, drop):  # a chef's hat
                for puff in ((-13, 7, 10), (0, 13, 11), (13, 7, 10)):
                    c.circle(*puff, colour)
                c.rect(-13, -9, 26, 18, colour)
                c.rrect(-13, -19, 26, 7, 2, colour)
        c.arc(0, 0, 40, 105, 160, "#ffffffd0", 4.5)


def gem(c, x, y, size, tone=Tone("#45c3f5", "#b5f0ff", "#2490db", "#175a96")):
    with c.at(x, y, size / 100):
        rim = c.poly([(-26, 38), (26, 38), (47, 11), (0, -44), (-47, 11)], tone)
        c.poly([(-26, 38), (-47, 11), (-19, 11)], tone.light)
        c.poly([(0, 38), (-19, 11), (19, 11)], lighter(tone.light, 0.6))
        c.poly([(26, 38), (47, 11), (19, 11)], mix(tone, tone.light))
        c.poly([(-19, 11), (19, 11), (0, -44)], mix(tone, tone.light))
        c.poly([(47, 11), (19, 11), (0, -44)], tone.dark)
        c.draw(rim, stroke=tone.edge, width=5.5)
        sparkle(c, -22, 22, 30)


def star(c, x, y, size, tone=GOLD):
    with c.at(x, y - size * 0.04, size / 100):
        shape = c.poly(_star_points(43, 23), None, tone.edge, 18)
        c.draw(shape, *[vertical(tone.light, tone, tone.dark)] * 2, 7.5)
        c.poly(_star_points(27, 14.5), vertical("#ffffff90", "#ffffff00"))


def heart(c, x, y, size, tone=RED):
    with c.at(x, y, size / 100):
        c.path("M 0 -42 C -70 4 -42 64 0 26 C 42 64 70 4 0 -42 Z", vertical(tone.light, tone, tone.dark), tone.edge, 5.5)
        c.path("M -33 13 Q -32 27 -20 28", stroke="#ffffffb0", width=6)


def sparkle(c, x, y, size, colour=WHITE):
    with c.at(x, y, size / 2):
        c.path("M 0 1 Q .13 .13 1 0 Q .13 -.13 0 -1 Q -.13 -.13 -1 0 Q -.13 .13 0 1 Z", colour)


def lock(c, x, y, size):
    with c.at(x, y, size / 100):
        for colour, width in ((SILVER.edge, 19), (SILVER, 9)):
            c.path("M -21 0 L -21 18 C -21 46 21 46 21 18 L 21 0", stroke=colour, width=width)
        c.rrect(-37, -46, 74, 56, 12, vertical(GOLD.light, GOLD, GOLD.dark), GOLD.edge, 5.5)
        c.circle(0, -12, 8, GOLD.edge)
        c.line([(0, -14), (0, -30)], GOLD.edge, 7)


def _sign(c, x, y, size, outline, colour, edge, rotate=0):
    with c.at(x, y, size / 100, rotate):
        if edge:
            c.path(outline, stroke=edge, width=36)
        c.path(outline, stroke=colour, width=23)


def check(c, x, y, size, colour=WHITE, edge=GREEN.edge):
    _sign(c, x, y, size, "M -32 -2 L -10 -26 L 32 26", colour, edge)


def cross(c, x, y, size, colour=WHITE, edge=RED.edge):
    _sign(c, x, y, size, "M -26 -26 L 26 26 M -26 26 L 26 -26", colour, edge)


def plus(c, x, y, size, colour=WHITE, edge=GREEN.edge):
    _sign(c, x, y, size, "M -33 0 L 33 0 M 0 -33 L 0 33", colour, edge)


def arrow(c, x, y, size, rotate=0, colour=WHITE, edge=ORANGE.edge):
    """A chevron that points right, turned anticlockwise by `rotate` degrees."""
    _sign(c, x, y, size, "M -13 31 L 19 0 L -13 -31", colour, edge, rotate)
