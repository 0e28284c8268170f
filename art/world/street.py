"""The street corner that the restaurant stands on. Places are in tiles from the room's back corner."""

import itertools
import random
from contextlib import contextmanager
from functools import partial

from kit import *
from world._garden import *
from world._shops import *

WIDTH, HEIGHT = 2048, 1682  # the picture is square; the game shows this much of it
MIRRORED = (-1, 1)
CORNER = (1082, 1005)
LOT_U, LOT_V = 23, 25  # the largest room
KERB, FAR_KERB, FRONTS = -1.6, -5.4, -7.2  # across either road, from the lot outwards
MIDDLE = (KERB + FAR_KERB) / 2
FAR = 48
ASPHALT, PAVING, GRAVEL = "#8b8fa3", "#f0e4cd", "#f1dba8"

chance = random.Random(7)


def scatter(iso, things):
    """Draws things given as (u, v, draw[, scale]), the far ones first."""
    for u, v, draw, *scale in sorted(things, key=lambda thing: thing[0] + thing[1]):
        with iso.c.at(*iso.point(u, v), *scale):
            draw(iso.c)


@contextmanager
def plan(iso, swapped=False):
    """A block in which the canvas counts (u, v) on the ground, or (v, u)."""
    with iso.on_top(), iso.c.at(scale=(32, -32)), iso.c.at(scale=(1, -1 if swapped else 1), rotate=90 * swapped):
        yield


def lawn(c, iso):
    def anywhere():
        return chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT)

    c.rect(0, 0, c.w, c.h, GRASS)
    for swapped, across, along in ((False, LOT_V, LOT_U), (True, LOT_U, LOT_V)):
        with plan(iso, swapped):
            for stripe in range(1, across, 4):
                c.rect(0, stripe, along, 2, "#ffffd01c")
    for _ in range(200):
        c.ground_shadow(*anywhere(), 70, 40, chance.choice(("#e8ff9a14", "#2f8a4a0c")))
    for _ in range(1500):
        tuft(c, *anywhere(), chance.choice((GRASS.dark, "#74b558", "#bce68e")))
    for _ in range(210):
        (x, y), colour = anywhere(), chance.choice((WHITE, *PETALS[:3]))
        for _ in range(chance.randint(1, 3)):
            blossom(c, x + chance.uniform(-12, 12), y + chance.uniform(-7, 7), colour, 1.4)


def pavements(c, iso):
    slab = 0.8
    with plan(iso):
        for column, row in itertools.product(range(-50, 50), repeat=2):
            if -10 <= column < 0 or -10 <= row < 0 or (-19 <= column < 0 and -19 <= row < 0):
                colour = mix(PAVING, chance.choice((WHITE, "#e0c49c")), chance.uniform(0, 0.3))
                c.rect(column * slab, row * slab, slab, slab, colour, "#d6c6aa", 0.03)
        c.line([(FAR, 0), (0, 0), (0, FAR)], STONE.dark, 0.1)


def roads(c, iso):
    near, far, bend = KERB, FAR_KERB, 1.3
    crossing = ""
    for (u, du), (v, dv), inwards in (((near, 1), (near, 1), True), ((far, -1), (near, 1), False),
                                      ((far, -1), (far, -1), True), ((near, 1), (far, -1), False)):
        arms = [(f"{du * FAR} {v}", f"{u + du * bend} {v}"), (f"{u} {dv * FAR}", f"{u} {v + dv * bend}")]
        (start, into), (end, out) = arms if inwards else arms[::-1]
        crossing += f"{'L' if crossing else 'M'} {start} L {into} Q {u} {v} {out} L {end} "
    with plan(iso):
        c.path(crossing + "Z", None, STONE.edge, 0.42)
        shape = c.path(crossing + "Z", None, STONE.light, 0.36)
        c.draw(shape, STONE.dark)
        with c.clip(shape), c.at(0.1, 0.1):
            c.draw(shape, ASPHALT, darker(ASPHALT, 0.15), 0.04)
    for swapped in (False, True):
        with plan(iso, swapped):
            for _ in range(700):
                c.circle(chance.uniform(-FAR, FAR), chance.uniform(far + 0.3, near - 0.2), chance.uniform(0.02, 0.05),
                         chance.choice(("#ffffff20", "#00000014")))
            for step in (*range(-FAR, -9, 2), *range(2, FAR, 2)):
                c.rrect(step, MIDDLE - 0.06, 1, 0.12, 0.06, "#fff3c4")
            for start, stripe in itertools.product((near + 1.1, far - 2.4), range(6)):
                c.rrect(start, far + 0.35 + stripe * 0.565, 1.4, 0.32, 0.05, "#fbf7ee")


def park_paths(c, iso):
    with plan(iso):
        for colour, width in ((darker(GRAVEL, 0.15), 1.3), (GRAVEL, 1.18)):
            with c.clip(c.rect(0.05, 0.05, FAR, FAR)):
                c.path("M -1 27.6 C 6 27.6 8 29 13 28.6 C 20 28 26.4 31 26.4 22 C 26.4 16 27.5 12 26.5 7 Q 26 3 26 -1 "
                       "M 13 28.6 C 15 32 15 36 13 42 M 26.8 12 C 31 13 35 15 41 14", None, colour, width)


def grove(places):
    kinds = (tree, partial(tree, tone=LIME), fir, partial(tree, fruit=RED), partial(tree, tone=BLOSSOM), tree,
             partial(tree, tone=MAPLE), partial(tree, tone=LIME, fruit=ORANGE))
    return [(u, v, kinds[index % len(kinds)], chance.uniform(0.9, 1.1)) for index, (u, v) in enumerate(places)]


def neighbourhood(iso):
    """Everything across the roads."""
    woods = [(u + chance.uniform(-0.9, 0.9), v + chance.uniform(-0.9, 0.9)) for u in range(-38, 26, 3) for v in range(-38, 26, 3)
             if (min(u, v) < -13 and max(u, v) > 1.5) or (min(u, v) < -16 and max(u, v) < -9)]
    chance.shuffle(woods)
    scatter(iso, grove(woods) + [
        (-11, -11, fountain), (-11, -14.2, bench), (-14.2, -11, bench, MIRRORED),
        (-8, -12.6, parasol), (-12.6, -8, partial(parasol, tone=TEAL)), (-7, -7, lamp),
        (-14.4, -14.4, partial(bed, crop=(PINK, WHITE))), (-7, -16, lamp), (-16, -7, lamp)])
    for facing_right, shops in ((False, (BAKERY, FLORIST, BOOKS, SWEETS, MUSIC)), (True, (GROCER, TEA, TOYS, MUSIC, BAKERY, FLORIST))):
        for index, shop in enumerate(shops):
            building(iso, shop, 0.2 + index * 4.9, 4.5, FRONTS, facing_right)


def street_life():
    things = [(7.5, -4.3, partial(car, tone=RED)), (18, -2.9, partial(car, tone=TEAL, van=True)),
              (-21, -4.3, partial(car, tone=GOLD)), (-2.9, 11, partial(car, tone=BLUE), MIRRORED),
              (-4.3, -19, partial(car, tone=PINK, van=True), MIRRORED), (-4.3, 22, partial(car, tone=ORANGE), MIRRORED)]
    for along in (4.9, 14.7, 24.5):
        things += [(along, FAR_KERB - 0.5, lamp), (FAR_KERB - 0.5, along, lamp)]
    for along in (0, 9.8, 19.6):
        for u, v in ((along, FRONTS + 0.55), (FRONTS + 0.55, along)):
            things.append((u, v, partial(bush, petals=PINK.light), 0.8))
    # On our own side nothing may lean over the lot, where a wall will stand one day; behind it is fine.
    return things + [(11.5, -1.1, lamp), (-1.1, 15.5, lamp), (14, -0.75, bench), (-0.75, 18, bench, MIRRORED), (23, -1.1, lamp)]


def kitchen_garden():
    """The room grows by two tiles at a time. Each of these is low and fits a square of two tiles, so that an expansion
    covers it whole or not at all."""
    def hedge(petals):
        return partial(bush, petals=petals)

    def crop(plants):
        return partial(bed, crop=plants)

    return [(12, 2, crop("🍅")), (12, 4, crop("🥬")), (14, 2, crop("🥕")), (14, 4, crop("🍆")), (14, 6, crop("🍓")),
            (2, 14, crop((PINK, WHITE))), (4, 14, crop((GOLD, ORANGE.light))), (2, 16, crop((PURPLE.light, WHITE))),
            (14, 12, pond), (8, 16, picnic), (12, 10, hedge(WHITE)), (16, 12, hedge(PINK.light)), (6, 18, hedge(GOLD.light)),
            (16, 8, crop((BLUE.light, WHITE))), (8, 20, crop("🌷")), (18, 14, crop((GOLD, RED.light))), (14, 18, crop((RED.light, WHITE))), (18, 4, hedge(None)),
            (20, 8, crop("🍉")), (20, 10, crop("🌽")), (4, 22, hedge(WHITE)), (10, 22, crop("🌻")), (20, 20, hedge(PINK.light)),
            (18, 16, hedge(None)), (12, 16, hedge(None))]


def park():
    hedge = [(step * 0.8 + 0.6, LOT_V + 0.9) for step in range(29)] + [(LOT_U + 0.9, step * 0.8 + 0.6) for step in range(32)]
    return [(u, v, partial(bush, tone=LEAF, petals=WHITE if index % 5 == 2 else None), 0.85)
            for index, (u, v) in enumerate(hedge)] + [
        (9, 34, partial(pond, radius=105)), (9, 27.2, bench), (25.2, 10, bench, MIRRORED), (27.9, 10.5, lamp), (12, 29.9, lamp),
        (30.5, 9.5, parasol), (34.5, 11, partial(parasol, tone=BLUE)), (30.5, 16, picnic), (18, 32, partial(bed, crop=(PINK, GOLD)))]


@picture("Game/Street.jpg", WIDTH, WIDTH)
def _(c):
    iso = Iso(c, *CORNER)
    lawn(c, iso)
    park_paths(c, iso)
    pavements(c, iso)
    roads(c, iso)
    neighbourhood(iso)
    scatter(iso, street_life() + kitchen_garden() + park())


# These draw over the room, so their crowns keep clear of every size but the largest, which hides them.
@picture("Game/StreetTrees.png", WIDTH, 700, trim_top=True)
def _(c):
    scatter(Iso(c, *CORNER), grove([(2, 29.6), (5, 29.8), (8.5, 30.4), (17, 30.2), (21, 31), (28.5, 2), (28.6, 5.5), (29, 14.2),
                                    (28.8, 19.5), (28.8, 23), (33, 5), (36.5, 9), (35, 17), (4, 36), (11, 40), (17.5, 35)]))
