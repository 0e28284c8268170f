"""The materials and trimmings that furniture, walls and floors share."""

import math
import random

from kit import *
from world._model import edge_of, sphere

SEAT, TABLE_TOP, WORKTOP = 14, 25, 30  # seated customers and the food anchors of content/ count on these

PINE, OAK, WALNUT = "#e3ac68", "#c1854d", "#7f4a30"
BAMBOO, IRON, STEEL, CHROME = "#dcc271", "#4c4a58", "#c9d2dc", "#e4ebf2"
BRASS, COPPER, CLAY = "#f3c043", "#e0874e", "#d9744a"
IVORY, MARBLE, CHERRY, MINT = "#fff6e2", "#f6f3f0", "#e5484a", "#7fd6c2"
WINE, NAVY, SAGE, GLASS = "#b22f4c", "#3b5a94", "#8dbb7c", "#bfe9f8"
CORNERS = ((-1, -1), (1, -1), (-1, 1), (1, 1))


def legs(m, spread, height, colour, width=2.6, flare=-0.3):
    for u, v in CORNERS:
        m.box(width, width, 0, height, colour, u * spread, v * spread, r=0.6, flare=flare)


def turned_legs(m, spread, height, colour, girth=1.4):
    profile = [(0.7, 0), (0.55, 0.15), (1.1, 0.6), (0.6, 0.75), (1, 0.85), (1, 1)]
    for u, v in CORNERS:
        m.lathe([(r * girth, z * height) for r, z in profile], colour, u * spread, v * spread)


def planks(colour, pitch=6.5):
    def draw(c):
        for index in range(-4, 4):
            c.rect(-20, index * pitch, 40, pitch, lighter(colour, 0.2 + 0.1 * (index % 2)), alpha(darker(colour, 0.4), 0.5), 0.4)
            start = (index * 7) % 13 - 11
            c.line([(start, (index + 0.45) * pitch), (start + 7, (index + 0.5) * pitch)], alpha(darker(colour), 0.4), 0.35)
    return draw


def gingham(colour, pitch=3):
    def draw(c):
        for index in range(-4, 4):
            c.rect((2 * index + 0.5) * pitch, -30, pitch, 60, alpha(colour, 0.55))
            c.rect(-30, (2 * index + 0.5) * pitch, 60, pitch, alpha(colour, 0.55))
    return draw


def checks(c, x, y, columns, rows_, size, first, second):
    c.rect(x, y, columns * size, rows_ * size, first)
    for column in range(columns):
        for row in range(column % 2, rows_, 2):
            c.rect(x + column * size, y + row * size, size, size, second)


def courses(c, box, w, h, colour, mortar, stagger=True):
    """Bricks or tiles, each a slightly different shade; the pattern repeats across the box's width."""
    x, y, width, height = box
    with c.clip(c.rect(*box, mortar)):
        for row in range(math.ceil(height / h)):
            for column in range(-1, math.ceil(width / w) + 1):
                shade = random.Random(row * 31 + column % max(1, round(width / w))).uniform(-0.1, 0.14)
                c.rrect(x + (column + stagger * (row % 2) / 2) * w + 0.35, y + row * h + 0.35, w - 0.7, h - 0.7, 0.6,
                        lighter(colour, shade) if shade > 0 else darker(colour, -shade))


def veins(c, colour="#9d93a860"):
    c.path("M -16 6 Q -8 2 -4 5 Q 2 8 6 2 Q 9 -2 16 0 M -4 5 Q -4 10 1 15 M -14 -12 Q -6 -6 0 -9 Q 6 -12 12 -8", None, colour, 0.55)


def inset(c, x, y, w, h, colour, line=None):
    """A sunken panel, centred on x."""
    c.rrect(x - w / 2, y - 0.5, w, h, 1, lighter(colour, 0.35))
    c.rrect(x - w / 2, y, w, h, 1, darker(colour, 0.1), line or darker(colour, 0.42), 0.7)


def knob(c, x, y, colour=BRASS, radius=1.1):
    c.circle(x, y, radius, colour, edge_of(colour), 0.45)


def handle(c, x0, x1, y, colour=CHROME):
    c.line([(x0, y), (x1, y)], edge_of(colour), 1.9)
    c.line([(x0, y), (x1, y)], colour, 1)


def pane(c, shape, x, y, height):
    """Two streaks of light across glass."""
    with c.clip(shape):
        for offset, width in ((0, 2.2), (3.4, 0.8)):
            c.line([(x + offset, y), (x + offset + height * 0.6, y + height)], "#ffffff60", width)


def canes(c, half, height, colour=BAMBOO):
    for index in range(-int(half / 3) - 1, int(half / 3) + 1):
        c.rrect(index * 3, -1, 3, height + 2, 1.2, horizontal(lighter(colour), darker(colour, 0.12)), darker(colour, 0.4), 0.35)
        for z in range(3 + index * 5 % 7, int(height), 9):
            c.line([(index * 3 + 0.4, z), (index * 3 + 2.6, z)], darker(colour, 0.4), 0.6)


def leaf(c, x, y, length, angle, colour=LEAF, girth=0.3):
    """It grows from (x, y); the angle counts from straight up."""
    with c.at(x, y, length, angle):
        c.path(f"M 0 0 C {-girth * 1.4} .3 {-girth} .75 0 1 C {girth} .75 {girth * 1.4} .3 0 0 Z",
               horizontal(lighter(colour, 0.2), darker(colour, 0.1)), darker(colour, 0.45), 0.45 / length)
        c.line([(0, 0.1), (0, 0.75)], lighter(colour, 0.4), 0.35 / length)


def blossom(c, x, y, radius, colour, heart_colour=GOLD):
    petals = [(x + radius * 0.6 * math.sin(step * 0.4 * math.pi), y + radius * 0.6 * math.cos(step * 0.4 * math.pi)) for step in range(5)]
    for paint in ((None, darker(colour, 0.35), 0.6), (colour,)):
        for petal in petals:
            c.circle(*petal, radius * 0.48, *paint)
    c.circle(x, y, radius * 0.3, heart_colour)


def foliage(c, x, y, radius, colour):
    """A round crown of tufts, lit from the upper left."""
    tufts = [(x + radius * 0.74 * math.cos(step * 0.2 * math.pi), y + radius * 0.68 * math.sin(step * 0.2 * math.pi)) for step in range(10)]
    for paint in ((None, darker(colour, 0.55), 1.2), (darker(colour, 0.18),)):
        for tuft in tufts:
            c.circle(*tuft, radius * 0.33, *paint)
    for tone, scale, shift in ((colour, 0.8, 0.09), (lighter(colour, 0.22), 0.45, 0.26)):
        c.circle(x - shift * radius * 0.7, y + shift * radius, radius * scale * 0.75, tone)
        for tx, ty in tufts:
            c.circle(x + (tx - x) * scale - shift * radius * 0.7, y + (ty - y) * scale + shift * radius, radius * 0.33 * scale, tone)
