"""Floor decorations."""

from world._materials import *


def _pot(m, colour, radius=7, height=12, band=None):
    m.lathe([(radius * 0.68, 0), (radius * 0.92, height - 3)], colour, skin=band)
    m.drum(radius, height - 3, height, colour, lid=lambda c: c.circle(0, 0, radius - 1.3, "#5b3a28"))


def _trunk(c, outline, width=2.6):
    c.path(outline, None, edge_of(WALNUT), width + 1)
    c.path(outline, None, "#9a6540", width)


def radio(m):
    def dial(c):
        with c.clip(c.rrect(-9.5, 24, 11, 11, 2, BUTTER, edge_of(TEAL), 0.6)):
            for z in (26, 28.3, 30.6, 32.9):
                c.line([(-10, z), (2, z)], OAK, 0.9)
        c.circle(6.2, 31.4, 3.3, IVORY, edge_of(TEAL), 0.6)
        c.line([(6.2, 31.4), (7.8, 33.4)], CHERRY, 0.8)
        for x in (4.3, 8.1):
            knob(c, x, 25.2, BRASS, 1.3)

    def records(c):
        c.rrect(-10, 2, 20, 12, 1, "#5b3a28")
        for index, colour in enumerate((CHERRY, IVORY, NAVY, GOLD, MINT, PINK)):
            c.rect(index * 2.6 - 9.4, 2, 2.2, 10 - index % 3, colour)

    legs(m, 6.5, 3, WALNUT)
    m.box(24, 17, 3, 19, OAK, front=records)
    m.box(26, 19, 19, 21.5, PINE, r=2)
    m.slab("M -9 21.5 Q -12 21.5 -12 25 L -12 33 Q -12 38 -7 38 L 7 38 Q 12 38 12 33 L 12 25 Q 12 21.5 9 21.5 Z", 0, 8, TEAL, dial,
           lambda c: inset(c, 0, 25, 17, 9, TEAL))
    m.rod([(-6, -1, 38), (2, -1, 54)], CHROME, 0.7)
    m.ball(2, -1, 54, 1.5, CHERRY)


def fern(m):
    def fronds(c):
        for angle, length, shade in ((62, 24, 0.2), (-62, 24, 0.2), (20, 32, 0.15), (-18, 33, 0.15), (42, 28, 0.05),
                                     (-40, 28, 0.05), (2, 27, 0), (82, 18, 0), (-80, 18, 0), (25, 17, -0.1), (-28, 16, -0.1)):
            leaf(c, 0, 0, length, angle, darker(LEAF, shade) if shade > 0 else mix(LEAF, LEAF.light, 0.4 - 5 * shade), 0.19)

    _pot(m, CLAY, 8, 13)
    m.sprite(0, 0, 13, fronds)


def menu_board(m):
    def chalk(c):
        c.rrect(-8, 11, 16, 27, 1, "#37504a", darker(OAK, 0.4), 0.6)
        c.text("MENU", 0, 34, 4.8, BUTTER)
        c.emoji("🥞", 0, 26, 8)
        for z in (19.5, 16.5, 13.5):
            c.line([(-5.5, z), (2, z)], "#ffffffc0", 0.6)
            c.circle(5, z, 0.7, PINK.light)

    for u in (-8, 8):
        m.rod([(u, -9, 0.8), (u, -1.2, 36)], darker(OAK, 0.1), 1.8)
    m.slab("M -10 0 L -7.5 0 L -7.5 8 L 7.5 8 L 7.5 0 L 10 0 L 10 39 Q 0 44 -10 39 Z", 0, 2, OAK, chalk)


def flower_box(m):
    def slats(c):
        for x in range(-12, 13, 4):
            c.line([(x, 0), (x, 10)], darker(IVORY, 0.25), 0.5)

    def plant(height, colour):
        def draw(c):
            c.line([(0, 0), (0, height)], LEAF.dark, 1)
            for angle in (50, -50, 15):
                leaf(c, 0, 0, 9, angle)
            blossom(c, 0, height, 4, colour, ORANGE)
        return draw

    m.box(26, 13, 0, 10, IVORY, front=slats, back=slats, sides=slats)
    m.box(28, 15, 10, 12, BLUE.light, lid=lambda c: c.rect(-12.4, -5.9, 24.8, 11.8, "#5b3a28"))
    for index, colour in enumerate((PINK, GOLD.light, RED, WHITE, PURPLE.light, PINK.light, GOLD, RED.light)):
        m.sprite(-9 + 6 * (index // 2), 6 * (index % 2) - 3, 12, plant(9 + index * 5 % 7, colour))


def floor_lamp(m):
    def pleats(c):
        for x in range(-12, 13, 4):
            c.line([(x * 1.1, -9), (x * 0.55, 17)], "#e8a53c60", 0.6)
        c.ellipse(0, 0.8, 14.2, 8.4, None, CHERRY, 1.4)

    m.lathe([(6.5, 0), (6.5, 1.5), (1.6, 4), (0.9, 8), (0.9, 22), (1.8, 25), (0.9, 28), (0.9, 46)], BRASS)
    m.lathe([(10, 46), (5.5, 61)], "#ffe9a6", top="#fffbe0", skin=pleats)


def lemon_tree(m):
    def tree(c):
        _trunk(c, "M 0 0 Q -2 10 0 22")
        foliage(c, 0, 33, 19, LEAF)
        for x, y in ((-10, 37), (2, 43), (11, 34), (-1, 31), (-9, 25), (7, 23)):
            c.ellipse(x, y, 2.3, 2.9, vertical(GOLD.light, GOLD), GOLD.edge, 0.5)

    _pot(m, "#f4f7ff", 9, 15, lambda c: [sparkle(c, x, y, 6, NAVY) for x, y in ((-7, 2), (0, 0), (7, 2))])
    m.sprite(0, 0, 15, tree)


def cherry_tree(m):
    def tree(c):
        _trunk(c, "M 0 0 C -6 10 6 14 0 30 M 1 16 Q 8 20 13 28 M 0 20 Q -8 22 -12 28", 3)
        for x, y, radius in ((0, 45, 15), (-14, 33, 12), (14, 34, 12)):
            foliage(c, x, y, radius, "#ffb3cd")
        for x, y in ((-17, 35), (-9, 29), (-5, 49), (6, 45), (17, 37), (11, 29), (-2, 39), (-13, 12), (14, 16)):
            blossom(c, x, y, 2.4, WHITE, PINK)

    _pot(m, "#43343c", 10, 9)
    m.sprite(0, 0, 9, tree)


def topiary(m):
    def shrub(c):
        _trunk(c, "M 0 0 L 0 44", 2)
        for y, radius in ((15, 13), (35, 10), (50, 7)):
            foliage(c, 0, y, radius, "#4aa05a")
        for x, y in ((-6, 17), (5, 12), (3, 21), (-3, 34), (4, 38), (0, 51)):
            blossom(c, x, y, 2.1, PINK.light)

    def panel_(c):
        inset(c, 0, 2.5, 10, 8, IVORY)

    m.box(15, 15, 0, 13, IVORY, front=panel_, sides=panel_, back=panel_)
    m.box(17, 17, 13, 15, IVORY, lid=lambda c: c.rect(-7, -7, 14, 14, "#5b3a28"))
    m.sprite(0, 0, 15, shrub)


def jukebox(m):
    def lights(c):
        for colour, half, width in ((GOLD, 10, 2.4), (PINK, 7.7, 1.8), ("#6fe3ff", 5.9, 1.2)):
            c.path(f"M {-half} 3 L {-half} 34 C {-half} {34 + half * 1.35} {half} {34 + half * 1.35} {half} 34 L {half} 3", None, colour, width)
        c.circle(0, 34, 4.2, "#2c2a33")
        knob(c, 0, 34, CHERRY, 1.4)
        c.rrect(-11.5, 23, 23, 4.6, 1, CHROME, IRON, 0.5)
        for x in range(-8, 9, 4):
            knob(c, x, 25.3, CHERRY, 0.9)
        with c.clip(c.rrect(-4.4, 5, 8.8, 16, 2, "#4a2b30", BRASS, 0.7)):
            for z in range(0, 24, 3):
                c.path(f"M -5 {z} L 5 {z + 6} M 5 {z} L -5 {z + 6}", None, BRASS, 0.4)

    m.box(27, 16, 0, 2.5, STEEL)
    m.slab("M -12.5 2.5 L -12.5 34 C -12.5 51 12.5 51 12.5 34 L 12.5 2.5 Z", 0, 13, "#a8402f", lights,
           lambda c: inset(c, 0, 7, 17, 28, WALNUT))


def aquarium(m):
    def water(*fish):
        def draw(c):
            shape = c.rect(-15, 0, 30, 19.5, vertical("#7fdcf5", "#2f9bd8"))
            for x, angle in ((-10, 8), (-8, -14), (5, 10), (10, -8)):
                leaf(c, x, 1, 11, angle, LEAF, 0.15)
            c.path("M -15 0 L -15 3 Q -6 5 0 3 Q 8 1.5 15 3.5 L 15 0 Z", BUTTER)
            for symbol, x, y in fish:
                c.emoji(symbol, x, y, 9)
            pane(c, shape, -9, 0, 22)
        return draw

    def doors(c):
        for x in (-6.5, 6.5):
            inset(c, x, 3, 10.5, 12, WALNUT)
            knob(c, x * 0.45, 10)

    m.box(29, 17, 0, 18, WALNUT, front=doors)
    m.box(28, 16, 18, 40, GLASS, front=water(("🐠", -5, 13), ("🐡", 6, 9)), back=water(("🐟", -4, 9), ("🐠", 6, 13)),
          sides=water(("🐟", 0, 12)))
    m.box(29, 17, 40, 42, IRON, lid=lambda c: c.rect(-13, -7, 26, 14, "#a5ecfb"))


def piano(m):
    ebony = "#453c4d"

    def keys(c):
        c.rect(-13, -3.6, 26, 6, WHITE)
        for key in range(13):
            c.line([(2 * key - 13, -3.6), (2 * key - 13, 2.4)], "#8e8ea0", 0.25)
            if key % 7 not in (0, 3):
                c.rect(2 * key - 13.6, -1, 1.2, 3.4, "#2c2a33")

    def front(c):
        inset(c, 0, 25, 24, 13, ebony, BRASS)
        c.rect(-5.5, 24, 11, 9.5, IVORY)
        for z in (26.5, 28.7, 31):
            c.line([(-4, z), (4, z)], IRON, 0.4)
        for x in (-3, 0, 3):
            knob(c, x, 2.5)

    m.box(29, 11, 0, 40, ebony, v=-6, front=front, back=lambda c: inset(c, 0, 4, 23, 32, ebony))
    m.box(30.5, 13, 40, 42, ebony, v=-6)
    for u in (-12.5, 12.5):
        m.lathe([(1.4, 0), (0.9, 3), (1.7, 14), (1.2, 19)], ebony, u, 6)
    m.box(29, 9, 19, 23, ebony, v=4, lid=keys)
    m.sprite(8, -6, 42, lambda c: c.emoji("🕯️", 0, 6, 14))
    m.sprite(-8, -6, 42, lambda c: c.emoji("🌹", 0, 8, 10))
    m.lathe([(1.4, 42), (2.2, 44), (1, 47)], GLASS, -8, -6)


def fountain(m):
    stone = "#e9e0d2"

    def pool(radius):
        def draw(c):
            c.circle(0, 0, radius, radial("#b5f0ff", "#4cb8ea"), darker(stone), 0.6)
            c.circle(0, 0, radius * 0.72, None, "#ffffffa0", 0.6)
        return draw

    def spray(c):
        for side in (-1, 1):
            for outline in ("M 0 0 C 1 14 8 12 9 -11", "M 12 -15 Q 16 -19 16 -34"):
                with c.at(scale=(side, 1)):
                    c.path(outline, None, "#6cc8f2", 2)
                    c.path(outline, None, "#e6faff", 0.9)
        sparkle(c, 0, 11, 6)

    m.lathe([(15, 0), (14, 2), (14, 7), (15.3, 8), (15.3, 10)], stone, lid=pool(12.8))
    m.lathe([(4, 10), (2.2, 14), (3.2, 20), (2, 24), (7, 28), (9, 32)], stone, lid=pool(7.6))
    m.lathe([(2, 32), (1.2, 36), (2.6, 41), (1, 46)], BRASS)
    m.sprite(0, 0, 46, spray)


def trophy(m):
    def plaque(c):
        inset(c, 0, 3, 12, 14, MARBLE)
        star(c, 0, 10, 9)

    def handles(c):
        for side in (-1, 1):
            for colour, width in ((edge_of(BRASS), 3), (BRASS, 1.8)):
                c.path(f"M {side * 9} 21 C {side * 20} 24 {side * 17} 10 {side * 5} 9", None, colour, width)

    m.box(21, 21, 0, 3, WALNUT)
    m.box(17, 17, 3, 23, MARBLE, front=plaque, sides=plaque, back=plaque)
    m.box(20, 20, 23, 26, WALNUT, top=WINE)
    m.sprite(0, 0, 26, handles)
    m.lathe([(5, 26), (4.4, 28), (1.3, 30), (1.3, 34), (5, 38), (7, 44), (7.6, 51)], BRASS,
            lid=lambda c: c.circle(0, 0, 6.4, GOLD.dark), skin=lambda c: sparkle(c, -3, 14, 8))


def gumballs(m):
    def globe(c):
        colours = (RED, GOLD, BLUE, GREEN, PINK, WHITE, ORANGE)
        with c.clip(c.circle(0, 9, 12.5, lighter(GLASS, 0.4))):
            for index in range(28):
                row, column = divmod(index, 7)
                sphere(c, column * 4.2 - 13 + row % 2 * 2, 11.5 - row * 3.8 + index * 7 % 3 * 0.5, 2.4, colours[index * 3 % 7 - row])
        c.circle(0, 9, 12.5, None, SKY.edge, 0.7)
        c.arc(0, 9, 9.8, 105, 160, "#ffffffe0", 1.6)

    m.lathe([(7.5, 0), (7.5, 1.5), (1.6, 4), (1.4, 17)], IRON)
    m.box(11, 11, 17, 29, CHERRY, r=2.5, front=lambda c: (knob(c, 0, 7.5, CHROME, 2.4), c.rrect(-2, 1, 4, 3, 1, IRON)))
    m.sprite(0, 0, 29, globe, 8, 20)
    m.lathe([(4.6, 49), (3.4, 51.5), (0.9, 53), (0.9, 55)], CHERRY)
