"""Doors and wall decorations. Each is drawn flat, with x = 0 in the middle of its slot and y up from the floor."""

from contextlib import contextmanager

import cairo

from world._catalogue import catalogue_picture, paired, rows
from world._materials import *

DOOR_HALF, DOOR_HEIGHT = 12, 80
DAYLIGHT = vertical("#8fd3f7", "#e3f6ff")


@contextmanager
def _on_wall(c, left, x=16):
    view = Iso(c, x, 9.5)
    with c.layer(tint="#8a4a2014" if left else None), (view.on_right if left else view.on_left)(0, 0):
        yield


def _in_relief(c, left, draw, x=16, depth=1.5):
    """Stands a drawing off the wall, on a darker copy of itself."""
    with c.layer(outline=alpha(INK, 0.8), width=0.4):
        with c.layer(tint="#3a1a1c70"), _on_wall(c, left, x):
            draw(c)
        with c.at(depth * (0.6 if left else -0.6), -depth * 0.6), _on_wall(c, left, x):
            draw(c)


# Doors: each gives its frame's colour and draws its leaf.

def _leaf(c, colour):
    c.rect(-DOOR_HALF, 0, 2 * DOOR_HALF, DOOR_HEIGHT, vertical(lighter(colour, 0.12), darker(colour, 0.06)), edge_of(colour), 0.7)


def _glazing(c, shape, bars, colour, width=1.2):
    c.draw(shape, DAYLIGHT)
    pane(c, shape, -9, 42, 32)
    with c.clip(shape):
        c.path(bars, None, colour, width)
    c.draw(shape, None, colour, 1.6)


def red_door(c):
    _leaf(c, CHERRY)
    _glazing(c, c.rrect(-7.5, 42, 15, 31, 1), "M 0 40 L 0 75 M -8 62 L 8 62", IVORY)
    c.rrect(-7, 47, 14, 7, 1.2, GREEN.dark, IVORY, 0.6)
    c.text("OPEN", 0, 50.5, 4.4, WHITE)
    inset(c, 0, 7, 15, 23, CHERRY)
    knob(c, -8.4, 36, BRASS, 1.8)


def garden_door(c):
    _leaf(c, "#5aa873")
    for x in range(-8, 9, 4):
        c.line([(x, 1), (x, 79)], "#3f865a", 0.6)
    _glazing(c, c.path("M -7.5 48 L -7.5 64 C -7.5 77 7.5 77 7.5 64 L 7.5 48 Z"), "M 0 46 L 0 76 M -8 61 L 8 61", IVORY)
    for z in (12, 30):
        handle(c, 1, 11, z, IRON)
    for x, colour in ((-5.5, PINK), (0, GOLD.light), (5.5, WHITE)):
        leaf(c, x, 46, 7, 140 if x < 1 else -140)
        blossom(c, x, 46, 3, colour, ORANGE)
    knob(c, -8.4, 35, IRON, 1.8)


def diner_door(c):
    _leaf(c, MINT)
    checks(c, -12, 22, 6, 2, 4, IVORY, IRON)
    c.rect(-12, 0, 24, 12, horizontal(STEEL, WHITE, STEEL))
    c.circle(0, 60, 9.4, CHROME, edge_of(STEEL), 0.6)
    pane(c, c.circle(0, 60, 7.2, DAYLIGHT, edge_of(STEEL), 0.6), -7, 52, 16)
    handle(c, -9, 9, 39, CHERRY)


def grand_door(c):
    _leaf(c, "#7a3b35")
    lattice = " ".join(f"M -9 {z} L 9 {z + 18} M 9 {z} L -9 {z + 18}" for z in range(22, 78, 8))
    _glazing(c, c.path("M -7.5 38 L -7.5 64 Q -7 72 0 76 Q 7 72 7.5 64 L 7.5 38 Z"), lattice, BRASS, 0.6)
    inset(c, 0, 9, 15, 19, "#7a3b35", BRASS)
    sparkle(c, 0, 18.5, 9, BRASS)
    c.rect(-12, 0, 24, 5, BRASS)
    handle(c, -9, -3, 33, BRASS)


DOOR_FRAMES = {"red_door": IVORY, "garden_door": PINE, "diner_door": STEEL, "grand_door": BRASS}


def _door(leaf_of, frame, left, is_open):
    """An open door swings out into the street, since the floor would be drawn over a leaf that came inwards."""
    def surround(c):
        c.poly([(-14.6, 0), (-14.6, 83), (14.6, 83), (14.6, 0), (12, 0), (12, 80), (-12, 80), (-12, 0)], frame, edge_of(frame), 0.5)
        c.rrect(-14.8, 82, 29.6, 3.6, 1, lighter(frame), edge_of(frame), 0.5)

    def draw(c):
        x = 48 if is_open and not left else 16
        with _on_wall(c, left, x):
            with c.clip(c.rect(-13, -1, 26, DOOR_HEIGHT + 2, vertical("#a9e0fa", (0.45, "#f3fbff"), (0.5, GRASS), (0.68, GRASS),
                                                                      (0.7, "#e6dccb"), "#e6dccb"))):
                hinge = DOOR_HALF if left else -DOOR_HALF
                if is_open:
                    c.ctx.transform(cairo.Matrix(0.42, -0.42 * hinge / DOOR_HALF, 0, 1, hinge * 0.58, 0.42 * DOOR_HALF))
                leaf_of(c)
        _in_relief(c, left, surround, x, 1)
    return draw


# Wall decorations hang between the wainscot and the cornice, inside the crop frame that content/ gives them.

def _window(c, frame):
    c.rrect(-12.5, 49, 25, 41, 1.5, frame, edge_of(frame), 0.5)
    glass = c.rect(-10, 52, 20, 35.5, DAYLIGHT)
    with c.clip(glass):
        for x, y, radius in ((-6, 79, 2.6), (-2.5, 80.5, 3.4), (1, 79, 2.4)):
            c.circle(x, y, radius, WHITE)
        c.circle(-7, 51, 8, LEAF.light)
        c.circle(6, 52, 9, LEAF)
    pane(c, glass, -5, 52, 36)
    c.path("M 0 52 L 0 87 M -10 70 L 10 70", None, frame, 1.5)
    c.draw(glass, None, darker(frame, 0.3), 0.5)
    c.rrect(-14, 46.5, 28, 3.6, 1.2, lighter(frame), edge_of(frame), 0.5)


def window(c):
    _window(c, IVORY)


def curtains(c):
    _window(c, PINE)
    for side in (-1, 1):
        with c.at(scale=(side, 1)):
            shape = c.path("M 1 91 L 14 91 L 14 50 L 8.5 50 Q 9 58 11 63 Q 2 73 1 91 Z", CHERRY, edge_of(CHERRY), 0.5)
            with c.clip(shape):
                c.path("M 5.5 91 Q 6 75 12 63 L 11 50 M 10 91 Q 10 75 13 63", None, lighter(CHERRY, 0.4), 1)
            handle(c, 10.6, 13.6, 63, BRASS)
    handle(c, -13.6, 13.6, 91.5, BRASS)


def clock(c):
    c.circle(0, 74, 12.5, vertical(RED.light, RED.dark), RED.edge, 0.6)
    c.circle(0, 74, 9.8, IVORY, RED.edge, 0.5)
    for hour in range(12):
        with c.at(0, 74, rotate=30 * hour):
            c.line([(0, 8.4), (0, 8 if hour % 3 else 7)], INK, 0.8)
    c.line([(-4, 77), (0, 74), (5.5, 78.5)], INK, 1.2)
    knob(c, 0, 74)


def landscape(c):
    c.rrect(-14, 57, 28, 28, 1, vertical(GOLD.light, GOLD.dark), GOLD.edge, 0.6)
    with c.clip(view := c.rect(-11, 60, 22, 22, vertical("#8fd3f7", "#ffe7c0"))):
        c.circle(5, 76, 3, GOLD)
        c.ellipse(-7, 62, 14, 10, LEAF.light)
        c.ellipse(8, 59, 15, 9, LEAF)
        c.emoji("🏡", -3, 69, 10)
    c.draw(view, None, GOLD.edge, 0.6)


def spice_shelf(c):
    for z, colours in ((56, (CHERRY, GOLD, SAGE, CLAY)), (74, (WALNUT, LEAF, ORANGE, WINE))):
        for x, colour in zip((-9.6, -3.2, 3.2, 9.6), colours):
            c.rrect(x - 2.6, z + 2, 5.2, 9, 1.4, colour, edge_of(colour), 0.4)
            c.rect(x - 1.7, z + 4.5, 3.4, 3, IVORY)
            c.rrect(x - 2, z + 11, 4, 2, 0.6, STEEL, edge_of(STEEL), 0.4)
        for x in (-9, 9):
            c.poly([(x - 1.3, z), (x + 1.3, z), (x, z - 5)], WALNUT)
        c.rrect(-14, z, 28, 2.8, 0.8, OAK, edge_of(OAK), 0.5)


def sconce(c):
    c.ellipse(0, 62, 3.6, 7, vertical(GOLD.light, GOLD.dark), GOLD.edge, 0.5)
    for side in (-1, 1):
        with c.at(scale=(side, 1)):
            c.path("M 0 62 C 3 54 8 58 7.5 71", None, GOLD.dark, 1.6)
            c.path("M 1.8 71 L 13.2 71 L 10.5 82 L 4.5 82 Z", vertical("#ffe08a", "#fffbe6"), GOLD.edge, 0.5)


def neon_sign(c):
    c.rrect(-14, 54, 28, 34, 4, "#35304a")
    for width, opacity in ((3, 0.3), (1.1, 1)):
        c.rrect(-11.6, 56.4, 23.2, 29.2, 3, None, alpha("#6fe3ff", opacity), width)
    c.text("EAT", 0, 77, 10.5, "#ffe3f1", "#ff4fa3")
    c.path("M -6.5 64.5 L 6.5 64.5 M 3 68 L 6.5 64.5 L 3 61", None, GOLD.light, 1.3)


def stained_glass(c):
    outline = "M -12.5 47 L -12.5 78 Q -12 90 0 95 Q 12 90 12.5 78 L 12.5 47 Z"
    colours = ("#7fcdff", "#ffd95e", "#c7a2ff", "#8fe0a0", "#ff9fbe")
    with c.clip(c.path(outline)):
        for row in range(10):
            for column in range(4):
                x, z = column * 8 - 12 + row % 2 * 4 - 2, 46 + row * 6
                c.poly([(x - 4, z), (x, z + 6), (x + 4, z), (x, z - 6)], colours[(row * 2 + column) % 5], IRON, 0.5)
    c.circle(0, 75, 7.6, IVORY, IRON, 0.8)
    blossom(c, 0, 75, 6, CHERRY)
    c.path(outline, None, "#e9e0d2", 2.6)


def copper_pans(c):
    c.rrect(-14, 84, 28, 4, 1, WALNUT)
    for x, z, radius in ((-8, 69, 5.6), (9.4, 73, 4.4), (2.6, 60, 7)):
        c.line([(x, 85), (x, z)], IRON, 1.7)
        knob(c, x, 86, BRASS, 0.9)
        sphere(c, x, z, radius, COPPER)
        c.circle(x, z, radius * 0.7, None, lighter(COPPER, 0.45), 0.6)


def lantern(c):
    c.line([(0, 91), (0, 52)], IRON, 0.9)
    handle(c, -5, 5, 91, WALNUT)
    c.rrect(-5, 59, 10, 26, 1.5, BRASS)
    c.ellipse(0, 72, 12, 11, radial("#ffb066", CHERRY, RED.dark))
    for radius in (4, 8.6):
        c.ellipse(0, 72, radius, 11, None, alpha(RED.edge, 0.5), 0.5)
    c.poly([(0, 57), (2.4, 47), (-2.4, 47)], CHERRY)


for number, left in ((1, False), (2, True)):
    for row, drawing in paired(rows("objects", "wallDecoration"), globals()):
        catalogue_picture(f"object_{row['key']}_{number}", 32, 112, lambda c: _in_relief(c, left, drawing))
    for row, drawing in paired(rows("objects", "door"), globals()):
        for is_open in (False, True):
            catalogue_picture(f"object_{row['key']}_{number + 2 * is_open}", 64 if is_open else 32, 106,
                              _door(drawing, DOOR_FRAMES[row["key"]], left, is_open))
