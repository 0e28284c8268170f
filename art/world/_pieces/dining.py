"""Tables and chairs. All chair backs have about one size and place: people.py cuts that shape out of seated customers."""

from world._materials import *

ROUND_BACK = "M -7.5 15 L -8 27 C -8 37 8 37 8 27 L 7.5 15 Z"


def pine_table(m):
    def runner(c):
        planks(PINE)(c)
        c.rect(-8, -14, 16, 28, "#e8695a", edge_of(CHERRY), 0.4)
        c.rect(-6, -14, 12, 28, None, IVORY, 0.9)

    legs(m, 9.5, 19, OAK, 3.2)
    m.box(22, 22, 19, 22, OAK)
    m.box(26, 26, 22, TABLE_TOP, PINE, r=2.5, lid=runner)


def picnic_table(m):
    cloth = gingham(CHERRY)
    turned_legs(m, 9.5, 18, IVORY, 1.6)
    m.box(26, 26, 18, TABLE_TOP, IVORY, r=2, front=cloth, sides=cloth, back=cloth, lid=cloth)


def bistro_table(m):
    def mosaic(c):
        c.circle(0, 0, 11, None, TEAL, 3)
        for step in range(16):
            with c.at(rotate=22.5 * step):
                c.poly([(9.7, 0), (11, 1.2), (12.3, 0), (11, -1.2)], GOLD if step % 2 else IVORY)

    for _ in m.four_ways():
        m.rod([(0, 1.6, 12), (0, 2, 2), (0, 9, 9), (0, 11, 1)], IRON, 1.7, curved=True)
    m.lathe([(1.5, 6), (2.2, 11), (1.2, 14), (1.2, 22.5)], IRON)
    m.drum(13.5, 22.5, TABLE_TOP, IRON, top=IVORY, lid=mosaic)


def diner_table(m):
    def band(c):
        c.rect(-20, 1.4, 40, 1.3, CHERRY)

    m.lathe([(8, 0), (8, 1.2), (2, 4), (1.7, 21)], STEEL)
    m.box(27, 27, 21, TABLE_TOP, CHROME, r=6, top=CHERRY, front=band, sides=band, back=band,
          lid=lambda c: c.rrect(-10.5, -10.5, 21, 21, 4, MINT, IVORY, 1.2))


def bamboo_table(m):
    def lacquer(c):
        c.rect(-11, -11, 22, 22, "#43343c", BRASS, 0.5)
        c.rect(-5.5, -11, 11, 22, CHERRY)

    for _ in m.four_ways():
        m.rod([(-8.4, 10, 8), (8.4, 10, 8)], BAMBOO, 1.4)
        m.lathe([(1.5, 0), (1.3, 7), (1.8, 8), (1.3, 9), (1.3, 15), (1.8, 16), (1.4, 22)], BAMBOO, 10, 10)
    m.box(27, 27, 22, TABLE_TOP, BAMBOO, r=2, lid=lacquer)


def _draped(m, colour, hem, lid):
    def folds(c):
        c.ellipse(0, 3, 20.4, 12.2, None, hem, 1.4)
        for x in (-16, -10, -3, 5, 12, 17):
            low = -12 * math.sqrt(1 - (x / 20.5) ** 2)
            c.poly([(x - 1.3, low), (x + 1.3, low), (x * 0.92, low + 21)], alpha(darker(colour, 0.5), 0.22))

    m.lathe([(14.4, 2), (13.4, TABLE_TOP)], colour, skin=folds, lid=lid)


def linen_table(m):
    def topper(c):
        c.rect(-9.3, -9.3, 18.6, 18.6, "#7c9fdb", NAVY, 0.5)
        c.rect(-7.6, -7.6, 15.2, 15.2, None, WHITE, 0.6)

    _draped(m, "#fffdf8", "#7c9fdb", topper)


def marble_table(m):
    def stone(c):
        veins(c)
        c.rrect(-11.5, -11.5, 23, 23, 2, None, BRASS, 0.7)

    m.box(16, 16, 0, 2.5, "#3f5c58", r=2)
    m.lathe([(6, 2.5), (3, 6), (2.2, 9), (4.2, 14), (2.4, 18), (5, 20.5)], BRASS)
    m.box(26, 26, 20.5, 22, BRASS, r=3)
    m.box(28, 28, 22, TABLE_TOP, MARBLE, r=3.5, lid=stone)


def royal_table(m):
    def embroidery(c):
        c.circle(0, 0, 12.6, None, BRASS, 1.8)
        c.circle(0, 0, 8, IVORY, BRASS, 0.8)
        for step in range(12):
            with c.at(rotate=30 * step):
                sparkle(c, 10, 0, 3, GOLD.light)

    _draped(m, WINE, BRASS, embroidery)


def _cushion(m, colour, size=15, depth=3, lid=None):
    m.box(size, size - 1, SEAT - depth, SEAT, colour, v=0.5, r=3.5, lid=lid or (lambda c: c.ellipse(0, 0, 4.5, 4, "#ffffff28")))


def _tufts(colour, places):
    def draw(c):
        for x, z in places:
            sparkle(c, x, z, 4.5, darker(colour, 0.25))
            knob(c, x, z, BRASS, 0.55)
    return draw


def pine_chair(m):
    legs(m, 6.2, 10, OAK, 2.4)
    m.box(16, 17, 10, 12, OAK, v=-0.5, r=2)
    _cushion(m, "#6fbf5e", 14, 2)
    for u in (-6, 0, 6):
        m.box(2.4, 1.8, 12, 25, OAK, u, -7.8, r=0.6)
    m.slab("M -8 25 L 8 25 L 8 31 Q 0 35 -8 31 Z", -7.8, 2, PINE)


def cottage_chair(m):
    turned_legs(m, 6, 10, IVORY, 1.2)
    m.box(16, 17, 10, 12, IVORY, v=-0.5, r=2)
    _cushion(m, IVORY, 14, 2, gingham(CHERRY, 2))
    for u in (-6, -2, 2, 6):
        m.rod([(u, -7.6, 12.5), (u, -7.6, 25)], IVORY, 1.5)
    m.slab("M -8 25 L 8 25 L 8 30 Q 5 30 4 32 Q 0 36 -4 32 Q -5 30 -8 30 Z", -7.6, 1.6, IVORY, lambda c: heart(c, 0, 29.5, 5.5))


def bistro_chair(m):
    for u, v in CORNERS:
        m.rod([(4.5 * u, 4.5 * v, 11), (6 * u, 6 * v, 0.8)], IRON, 1.5)
    m.drum(8, 11, 12.2, IRON)
    m.lathe([(7.4, 12.2), (7.6, 13), (6.8, SEAT)], TEAL)
    m.rod([(-5.5, -7.7, 12.3), (-10.2, -7.9, 25.6), (-5.1, -7.9, 32.3), (0, -7.9, 32.3), (5.1, -7.9, 32.3), (10.2, -7.9, 25.6),
           (5.5, -7.7, 12.3)], IRON, 1.6, curved=True)
    m.rod([(0, -7.7, 13), (-11, -7.8, 27), (-1, -7.8, 31), (0, -7.8, 24.5), (1, -7.8, 31), (11, -7.8, 27), (0, -7.7, 13)],
          IRON, 0.9, curved=True)


def diner_chair(m):
    for u, v in CORNERS:
        m.rod([(5 * u, 5 * v, 10), (6.8 * u, 6.8 * v, 0.8)], CHROME, 1.5)
    m.box(16, 16, 10, 11.2, CHROME, r=4)
    _cushion(m, CHERRY, 15, 2.8)
    for u in (-4.5, 4.5):
        m.rod([(u, -7.4, 11.5), (u, -7.4, 20)], CHROME, 1.4)
    m.slab("M -6 20 Q -8.5 20 -8.5 23 L -8.5 29 Q -8.5 33 0 33 Q 8.5 33 8.5 29 L 8.5 23 Q 8.5 20 6 20 Z", -7.6, 2.6, CHERRY,
           lambda c: c.poly([(-5, 34), (5, 34), (0, 20)], IVORY))


def bamboo_chair(m):
    legs(m, 6.2, 10, BAMBOO, 2.4, 0)
    m.box(16, 17, 10, 12, "#43343c", v=-0.5)
    _cushion(m, CHERRY, 14, 2, lambda c: blossom(c, 0, 0, 3, IVORY))
    m.slab("M -7.5 12 L 7.5 12 L 7.5 29 L -7.5 29 Z", -7.8, 1.6, BAMBOO, lambda c: canes(c, 8, 30))
    m.slab("M -8.5 29 L 8.5 29 L 10.5 33.5 Q 0 30.5 -10.5 33.5 Z", -7.8, 2.2, "#43343c")


def velvet_chair(m):
    velvet = "#5d83cc"

    def padding(c):
        with c.at(0, 5.2, 0.79):
            c.path(ROUND_BACK, vertical(lighter(velvet), velvet), edge_of(velvet), 0.6)
        _tufts(velvet, ((-2.7, 27), (2.7, 27), (0, 22)))(c)

    turned_legs(m, 6.2, 9, WALNUT)
    m.box(17, 17, 9, 11, WALNUT, v=-0.5, r=3)
    _cushion(m, velvet)
    m.box(13, 2, 11, 15, WALNUT, v=-7.8, r=0.6)
    m.slab(ROUND_BACK, -7.8, 2.2, WALNUT, padding)


def club_chair(m):
    leather = "#3f9273"
    turned_legs(m, 7, 4, BRASS)
    m.box(15, 16, 4, 10.5, darker(leather, 0.1), v=1.5)
    _cushion(m, leather, 15, 3.5)
    for u in (-9.2, 9.2):
        m.box(3.4, 15.5, 4, 19, leather, u, 1.3, r=1.6, front=lambda c: [knob(c, 0, z, BRASS, 0.5) for z in (3, 6, 9, 12)])
    m.slab("M -10.5 4 L 10.5 4 L 10.5 26 Q 10.5 33 0 33 Q -10.5 33 -10.5 26 Z", -8.5, 4, leather,
           _tufts(leather, ((-5, 26), (0, 28), (5, 26), (-2.6, 21), (2.6, 21))))


def royal_chair(m):
    def padding(c):
        c.path("M -6 14 L -6.4 27 Q 0 35 6.4 27 L 6 14 Z", vertical(lighter(WINE, 0.2), WINE), edge_of(WINE), 0.6)
        _tufts(WINE, ((-2.7, 25), (2.7, 25), (0, 20)))(c)
        knob(c, 0, 33.5, "#45c3f5", 1.3)

    turned_legs(m, 7, 8.5, BRASS, 1.6)
    m.box(19, 18, 8.5, 11, BRASS, v=-0.5, r=2.5)
    _cushion(m, WINE)
    for u in (-8.6, 8.6):
        m.rod([(u, -6.4, 20), (u, 4, 18), (u, 9, 23), (u, 6, 11.5)], BRASS, 1.8, curved=True)
    m.slab("M -8 11 L -9.5 35 L -4.5 32.5 L 0 38.5 L 4.5 32.5 L 9.5 35 L 8 11 Z", -7.8, 2.2, BRASS, padding)
