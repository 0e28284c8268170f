"""Plates and pots, and the foods that no emoji does justice to. Each rests on the origin; a food is 24 across."""

import math

from kit import *
from world._model import SLOPE, edge_of, rounded


def _disc(c, y, radius, *paint):
    return c.ellipse(0, y, radius, radius * SLOPE, *paint)


def saucer(c, radius, rim, colour="#fffdf8"):
    _disc(c, -1.2, radius, "#3a1a1c30")
    _disc(c, 0, radius, darker(colour, 0.16), edge_of(colour), 0.6)
    _disc(c, 1, radius - 0.2, colour)
    _disc(c, 1, radius * 0.88, None, rim, radius * 0.07)
    _disc(c, 0.7, radius * 0.66, darker(colour, 0.05))


def vessel(c, foot, mouth, height, colour, contents=None):
    """A bowl, pot or glass; returns the shape of what is in it."""
    drop = -foot * SLOPE * 4 / 3
    c.path(f"M {-mouth} {height} Q {-mouth} {height / 3} {-foot} 0 C {-foot} {drop} {foot} {drop} {foot} 0 "
           f"Q {mouth} {height / 3} {mouth} {height} Z", rounded(colour), edge_of(colour), 0.7)
    _disc(c, height, mouth, lighter(colour, 0.4), edge_of(colour), 0.7)
    with c.clip(_disc(c, height, mouth - 1.1, darker(colour, 0.2))):
        return _disc(c, height - 1.2, mouth - 1.3, contents)


def board(c, colour="#e3ac68", half=10):
    with Iso(c, 0, 0).on_top():
        for shift, paint in ((0, (darker(colour), edge_of(colour), 0.6)), (1.4, (colour,))):
            c.rrect(-half - 1 - shift, -half + 1 + shift, 2 * half + 2, 2 * half - 2, 2.5, *paint)


def steam(c, y):
    for x, rise in ((-6, 0), (0.5, 3), (7, -1)):
        with c.at(x, y + rise):
            for colour, width in (("#8a7a7040", 2.6), ("#ffffffe0", 1.6)):
                c.path("M 0 0 C -3 3 3 5 0 9", None, colour, width)


def utensil(c, start, end, colour, width=1.8):
    c.line([start, end], edge_of(colour), width + 1.1)
    c.line([start, end], colour, width)


def bacon_and_eggs(c):
    for x, y in ((4, 7), (7, 3.5)):
        with c.at(x, y, (1, 0.8), -20):
            c.emoji("🥓", 0, 0, 15)
    for x, y in ((-5.5, 6), (-2.5, 0.5)):
        with c.at(x, y):
            c.path("M -7 0 C -8 5 -1 5.5 2 4.4 C 8 5 9 -1 5 -3 C 2 -5.5 -6 -5 -7 0 Z", WHITE, "#dcb98a", 0.5)
            c.ellipse(0, 0.8, 3.2, 2.6, radial(GOLD.light, "#ffb020", centre=(0.35, 0.7)), "#e08a10", 0.4)


def porridge(c):
    vessel(c, 5.5, 12, 8, "#6fb5e8", "#f3dfb4")
    c.path("M -6 7 C -4 12 5 11 3 7 C 2 5 -2 6 -1 8", None, "#f0a830", 1.1)
    for symbol, x, y in (("🫐", 5.5, 8), ("🍓", -3, 10.5)):
        c.emoji(symbol, x, y, 6.5)


def pizza(c):
    _disc(c, 2, 13.5, "#c9803a")
    with c.at(0, 3.6, (1, SLOPE)):
        c.circle(0, 0, 13.5, radial("#f7c877", (0.85, "#f7c877"), "#e5a552"))
        c.circle(0, 0, 10.8, radial("#ffe27d", "#ffc94a"), "#e0482f", 1.2)
        for step in range(6):
            with c.at(rotate=60 * step + 15):
                c.line([(0, 0), (13, 0)], "#c9803a90", 0.4)
                c.circle(7 * math.cos(math.pi / 6), 3.5, 2.2, "#dc4634", "#a82e24", 0.35)
                c.ellipse(3, 1.6, 1.3, 0.7, LEAF.dark if step % 2 else LEAF)


def steak(c):
    outline = "M -12 3 C -13 11 -2 11 3 9 C 12 8 12 0 5 -1 C 0 -2 -11 -5 -12 3 Z"
    c.emoji("🥦", 8, 10, 8)
    c.path(outline, "#6b3520")
    with c.at(0, 2.4), c.clip(c.path(outline, radial("#c2703f", "#96492a"))):
        for x in range(-13, 9, 4):
            c.line([(x, -2), (x + 6, 10)], "#57291a", 1)
    c.emoji("🌿", -1, 8, 8)
    c.emoji("🍅", 9, 0, 5.5)


def skewers(c):
    for x, y in ((-2, 8), (0, 4.4), (2, 0.8)):
        with c.at(x, y, rotate=12):
            utensil(c, (-13, 0), (12, 0), "#e3ac68", 0.6)
            for step, colour in enumerate(("#a85a34", LEAF, "#a85a34", RED, GOLD)):
                c.rrect(step * 3.8 - 9.4, -2.2, 3.7, 4.8, 1.3, vertical(lighter(colour), darker(colour, 0.15)), edge_of(colour), 0.3)


def tall_drink(colour, garnish, straw):
    def draw(c):
        shape = c.path("M -6 16 L -4.6 0 Q 0 -4 4.6 0 L 6 16 Z", rounded(colour))
        with c.clip(shape):
            c.line([(-3.8, 12), (-3, 1)], "#ffffffa0", 1)
        _disc(c, 16, 5.8, lighter(colour, 0.45), "#f3fbff", 0.7)
        utensil(c, (-1, 16), (-4, 21), straw, 0.9)
        c.emoji(garnish, 5, 16.5, 8)
    return draw
