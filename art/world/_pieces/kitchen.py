"""Appliances, counters and cash desks. The middle of each worktop is left clear for a dish."""

from world._materials import *

EMBERS = vertical("#7a2f1e", "#f2702a", "#ffd25e")
DRIFTWOOD = "#bfa27c"


def _cabinet(m, colour, worktop, front, sides=None, lid=None, plinth=IRON, size=29):
    """The faces are 24 high."""
    sides = sides or (lambda c: inset(c, 0, 3, size - 8, 18, colour))
    m.box(size - 3, size - 3, 0, 3, plinth)
    m.box(size, size, 3, 27, colour, r=1.6, front=front, sides=sides, back=sides)
    m.box(size + 2, size + 2, 27, WORKTOP, worktop, r=1.8, lid=lid)


def _oven_door(c, x, y, w, h, colour, metal=CHROME):
    c.rrect(x - w / 2, y, w, h, 1.6, lighter(colour, 0.15), edge_of(colour), 0.6)
    pane(c, c.rrect(x - w / 2 + 2.4, y + 2.2, w - 4.8, h - 7, 1.4, EMBERS, IRON, 1), x - w / 4, y, h)
    handle(c, x - w / 2 + 2.5, x + w / 2 - 2.5, y + h - 2.3, metal)


def _burner(c):
    c.circle(0, 1, 9.6, "#33303b", "#ffffff50", 0.6)
    c.circle(0, 1, 5.4, None, "#f2702a", 1.1)
    c.circle(0, 1, 2.6, "#77768a")
    for quarter in range(4):
        with c.at(0, 1, rotate=90 * quarter):
            c.line([(4, 0), (10.4, 0)], "#8e8ea0", 1.2)


def _grate(c, half=12):
    c.rrect(-half, -half, 2 * half, 2 * half, 2, radial("#ffc84a", "#e8562a", "#4a2626"), "#2c2a33", 1)
    for step in range(-4, 5):
        c.line([(step * 2.7, -half), (step * 2.7, half)], "#3a3843", 1)


def _dial(c, x, y, radius=2.2):
    c.circle(x, y, radius, IVORY, IRON, 0.6)
    c.line([(x, y), (x + radius * 0.45, y + radius * 0.5)], CHERRY, 0.55)


def _doors(colour, metal=BRASS, line=None):
    def draw(c):
        for side in (-1, 1):
            inset(c, side * 6.4, 3, 10.6, 18, colour, line)
            knob(c, side * 3, 14, metal)
    return draw


def _cup(m, u, v, z, colour):
    m.lathe([(1.2, z), (2, z + 3)], colour, u, v, top="#6b3c22")


def _crate(m, height, colour):
    def slats(c):
        c.rect(-13, 1, 26, height - 2, darker(colour, 0.6))
        for slat in range(3):
            c.rect(-13, 1 + slat * height / 3, 26, height / 3 - 2, colour, edge_of(colour), 0.4)
        for x in (-11.5, 11.5):
            c.rect(x - 2, 0, 4, height, lighter(colour, 0.15), edge_of(colour), 0.5)
            for z in (3, height - 3):
                c.circle(x, z, 0.6, IRON)

    m.box(27, 27, 0, height, colour, r=0.6, front=slats, sides=slats, back=slats, lid=planks(colour, 6.75))


def camp_stove(m):
    _crate(m, 23, DRIFTWOOD)
    m.box(24, 24, 23, WORKTOP, "#6f8f62", r=2, lid=_burner, front=lambda c: knob(c, 0, 3.5, CHERRY, 1.8))


def stove(m):
    def front(c):
        _oven_door(c, 0, 2, 23, 15.5, IVORY)
        for x in (-8.4, -2.8, 2.8, 8.4):
            knob(c, x, 20.4, CHERRY, 1.5)

    _cabinet(m, IVORY, STEEL, front, lid=_burner)
    m.slab("M -15 30 L 15 30 L 15 35 Q 15 38 11 38 L -11 38 Q -15 38 -15 35 Z", -14, 2.4, MINT, lambda c: _dial(c, 0, 34.2),
           lambda c: None)


def copper_range(m):
    def front(c):
        for x in (-6.6, 6.6):
            _oven_door(c, x, 2, 12, 15.5, NAVY, COPPER)
        for x in range(-10, 11, 5):
            knob(c, x, 20.4, BRASS, 1.4)

    def splashback(c):
        courses(c, (-13, 31, 26, 12), 5.2, 4, IVORY, "#c9b79c")
        handle(c, -12, 12, 44.5, BRASS)
        for x in (-9, 9):
            c.line([(x, 44), (x, 39)], COPPER, 1.1)
            knob(c, x, 37, COPPER, 2.8)

    _cabinet(m, NAVY, COPPER, front, lambda c: inset(c, 0, 3, 21, 18, NAVY, COPPER), _burner, COPPER)
    m.slab("M -15 30 L 15 30 L 15 46 Q 0 52 -15 46 Z", -14, 2.4, COPPER, splashback, lambda c: None)


def oven(m):
    def front(c):
        _oven_door(c, 0, 1.6, 25, 17, CHERRY)
        _dial(c, 0, 21.2, 1.9)
        for x in (-9, -5, 5, 9):
            knob(c, x, 21.2, IVORY)

    _cabinet(m, CHERRY, STEEL, front, lid=lambda c: c.rrect(-11, -12, 22, 19, 2, "#8e96a6", IRON, 0.6))
    m.box(28, 5, WORKTOP, 35, CHERRY, v=-12.5, front=lambda c: [c.line([(x, 1.4), (x, 3.6)], IRON, 1) for x in range(-10, 11, 4)])
    m.lathe([(2.2, 35), (2.2, 45), (3.2, 45.5), (3.2, 47)], STEEL, 9, -12.5, top=IRON)


def brick_oven(m):
    def bricks(c):
        courses(c, (-16, 0, 32, 56), 8, 4, CLAY, "#f0d9b8")

    def log_store(c):
        bricks(c)
        c.path("M -9 0 L -9 10 C -9 21 9 21 9 10 L 9 0 Z", "#3d2620", IVORY, 1.4)
        for x, y in ((-5.2, 2.8), (0, 2.8), (5.2, 2.8), (-2.6, 7.2), (2.6, 7.2)):
            c.circle(x, y, 2.4, PINE, WALNUT, 0.9)

    def mouth(c):
        bricks(c)
        c.path("M -8.5 29 L -8.5 36 C -8.5 48 8.5 48 8.5 36 L 8.5 29 Z", EMBERS, IVORY, 1.8)
        c.emoji("🔥", 0, 36, 11)

    _cabinet(m, CLAY, "#ddd0bd", log_store, bricks, plinth="#a4978a")
    m.slab("M -14.5 30 L -14.5 36 C -14.5 56 14.5 56 14.5 36 L 14.5 30 Z", -11.5, 7, CLAY, mouth, bricks)
    m.lathe([(2.6, 51), (2.4, 58), (3.3, 58.5), (3.3, 60)], COPPER, 0, -11.5, top="#3d2620")


def grill(m):
    for u, v in CORNERS:
        m.rod([(7 * u, 7 * v, 17), (10 * u, 10 * v, 1)], STEEL, 1.8)
    m.lathe([(5, 13), (10.5, 17), (13.4, 23), (14, 28)], CHERRY)
    m.drum(14.4, 28, WORKTOP, IRON, lid=lambda c: (_grate(c, 14), c.circle(0, 0, 14, None, IRON, 2.4)))
    m.rod([(-4, 13.5, 25), (-4, 16, 25), (4, 16, 25), (4, 13.5, 25)], OAK, 1.6)


def flame_grill(m):
    def front(c):
        for side in (-1, 1):
            inset(c, side * 6.4, 2, 11, 14, STEEL)
            handle(c, side * 3.5, side * 9, 13, IRON)
        c.rect(-15, 17.6, 30, 6.4, IRON)
        for x in range(-9, 10, 6):
            knob(c, x, 20.6, ORANGE, 1.5)

    _cabinet(m, STEEL, IRON, front, lid=_grate)
    m.slab("M -15 30 L 15 30 L 15 43 Q 15 48 10 48 L -10 48 Q -15 48 -15 43 Z", -13.4, 4, IRON,
           lambda c: (c.rrect(-12.5, 31.5, 25, 14, 3, "#2c2a33"), c.emoji("🔥", 0, 39, 11)), lambda c: handle(c, -8, 8, 42))


def _drip_tray(c):
    c.rrect(-8, -9, 16, 15, 2, "#8e96a6", IRON, 0.5)
    for y in range(-7, 6, 2):
        c.line([(-6, y), (6, y)], IRON, 0.5)


def coffee_bar(m):
    def machine(c):
        c.rrect(-7, 0.5, 14, 11, 1.5, "#3a3843")
        for x in (-3.2, 3.2):
            c.rrect(x - 1.8, 7.5, 3.6, 4, 0.8, CHROME)
        _dial(c, -4.5, 15.3, 2)
        knob(c, 1.5, 15.3, GREEN)
        knob(c, 5, 15.3, GOLD)

    _cabinet(m, "#9a6540", IVORY, lambda c: (inset(c, 0, 3, 23, 18, "#9a6540"), c.circle(0, 12, 7, IVORY), c.emoji("☕", 0, 12.4, 10)),
             lid=_drip_tray)
    m.box(19, 8, WORKTOP, 49, TEAL, -4, -11, r=2, front=machine)
    _cup(m, -8, -11, 49, IVORY)
    _cup(m, -2, -11, 49, GOLD)
    m.box(6, 6, WORKTOP, 37, IRON, 10.5, -11)
    m.lathe([(1.8, 37), (3.4, 44)], GLASS, 10.5, -11, top="#6b3c22")


def espresso_bar(m):
    def machine(c):
        c.rrect(-11.5, 0.5, 23, 10.5, 1.5, "#4a2b30")
        for x in (-7.5, 0, 7.5):
            c.rrect(x - 2, 7, 4, 4, 0.8, CHROME)
            _dial(c, x, 15, 2.3)

    _cabinet(m, WINE, MARBLE, _doors(WINE, line=BRASS), lambda c: inset(c, 0, 3, 21, 18, WINE, BRASS), _drip_tray, BRASS)
    m.box(27, 9, WORKTOP, 49, BRASS, v=-10.5, r=2, front=machine, back=lambda c: inset(c, 0, 3, 21, 13, COPPER),
          sides=lambda c: star(c, 0, 11, 6.5, BRONZE))
    m.box(29, 10, 49, 51, COPPER, v=-10.5, r=2)
    for u in (-9, -3, 3, 9):
        _cup(m, u, -10.5, 51, WHITE)


def salad_bar(m):
    def front(c):
        for x in range(-12, 13, 4):
            c.line([(x, 0), (x, 24)], darker(SAGE, 0.2), 0.5)

    def board(c):
        c.rrect(-10, -12, 20, 16, 2.5, PINE, OAK, 0.7)

    _cabinet(m, SAGE, IVORY, lambda c: (front(c), c.circle(0, 12, 7.5, IVORY, darker(SAGE), 0.6), c.emoji("🥕", 0, 12, 10)),
             front, board, WALNUT)
    for u, symbol in ((-9.6, "🥬"), (0, "🍅"), (9.6, "🍋")):
        m.box(8.6, 8, WORKTOP, 34, STEEL, u, -10.6, top="#7c8596")
        m.sprite(u, -10.6, 34, lambda c, symbol=symbol: [c.emoji(symbol, x, y, 7.5) for x, y in ((-2, 3.5), (2.4, 3), (0, 1.4))])


def sushi_bar(m):
    def curtain(c):
        canes(c, 15, 24, PINE)
        for x in (-13, -4.2, 4.6):
            c.rect(x, 9, 8.4, 15, NAVY)
        c.circle(0, 16, 3, None, IVORY, 1.1)

    def fish_case(c):
        pane(c, c.rrect(-12.5, 1, 25, 8, 1, lighter(GLASS, 0.4)), -8, 0, 10)
        for x in (-8, 0, 8):
            c.emoji("🍣" if x else "🍤", x, 4.6, 7)

    _cabinet(m, PINE, "#43343c", curtain, lambda c: canes(c, 15, 24, PINE), lambda c: c.rect(-10, -12, 20, 17, SAGE, IVORY, 0.5))
    m.box(28, 7, WORKTOP, 40, GLASS, v=-11.5, front=fish_case, back=fish_case)
    m.box(30, 8, 40, 41.5, CHERRY, v=-11.5)
    m.sprite(9, -11.5, 41.5, lambda c: c.emoji("🎍", 0, 6, 13))


def _tubs(c, flavours):
    c.rrect(-13, -13, 26, 26, 2, lighter(GLASS, 0.4), "#7fb4cf", 0.7)
    for x, flavour in zip((-8, 0, 8), flavours):
        c.rrect(x - 3.5, 5, 7, 7, 1.5, flavour, darker(flavour), 0.5)


def freezer(m):
    ice = "#a8dcf5"

    def frost(c):
        c.path("M -16 24 L -16 19 Q -12 14 -8 19 Q -4 16 0 19 Q 4 13 8 19 Q 12 16 16 19 L 16 24 Z", WHITE)

    _cabinet(m, ice, "#f7fbff", lambda c: (frost(c), c.emoji("❄️", 0, 9, 12, WHITE, 0.5)), frost,
             lambda c: _tubs(c, ("#ffb3c9", "#fff0b8", "#a9714b")))
    m.sprite(11.5, -11.5, WORKTOP, lambda c: c.emoji("🍦", 0, 9, 20), 2, 20)


def gelato_cart(m):
    rose = "#ff9fbe"

    def stripes(c):
        for x in range(-14, 14, 8):
            c.rect(x, 0, 4, 70, IVORY)

    def wheel(c):
        stripes(c)
        c.circle(0, 9, 8, "#ffffffc0", edge_of(BRASS), 2.4)
        for step in range(4):
            with c.at(0, 9, rotate=45 * step):
                c.line([(-8, 0), (8, 0)], GOLD.dark, 0.8)
        c.circle(0, 9, 8, None, BRASS, 1.4)

    _cabinet(m, rose, IVORY, lambda c: (stripes(c), c.circle(0, 12, 8, MINT, BRASS, 1), c.emoji("🍨", 0, 12, 11)), wheel,
             lambda c: _tubs(c, ("#b5e3a0", "#ff8fa8", "#ffd76e")), BRASS)
    for u in (-13, 13):
        m.rod([(u, -13, WORKTOP + 0.5), (u, -13, 50)], BRASS, 1.3)
    scallops = " ".join(f"Q {x + 2} 46 {x + 4} 50" for x in range(-14, 14, 4))
    m.slab(f"M -14 50 {scallops} L 14 54 Q 0 62 -14 54 Z", -12.5, 4, rose, stripes)


def old_crate(m):
    _crate(m, WORKTOP, DRIFTWOOD)


def pine_counter(m):
    _cabinet(m, "#d9604e", PINE, _doors("#d9604e", IVORY), lid=planks(PINE, 7.8), plinth=WALNUT)


def tiled_counter(m):
    def tiles(c):
        courses(c, (-15, 0, 30, 24), 6, 6, "#6cc3d5", IVORY, stagger=False)
        for x in range(-12, 13, 6):
            c.rect(x - 2.7, 12.3, 5.4, 5.4, IVORY)
            sparkle(c, x, 15, 5, NAVY)

    _cabinet(m, "#6cc3d5", OAK, tiles, tiles, planks(OAK, 5.2), WALNUT)


def diner_counter(m):
    def trim(c):
        checks(c, -15, 14, 10, 2, 3, IVORY, IRON)
        for z in (4, 7):
            c.rect(-15, z, 30, 1.3, CHROME)

    _cabinet(m, CHERRY, CHROME, trim, trim, lambda c: c.rrect(-13.5, -13.5, 27, 27, 1.5, MINT), STEEL)


def bamboo_counter(m):
    def fence(c):
        canes(c, 15, 24)
        for z in (4, 19):
            c.rect(-15, z, 30, 1.6, WALNUT)

    _cabinet(m, BAMBOO, "#43343c", fence, fence, lambda c: c.rect(-12.5, -12.5, 25, 25, None, CHERRY, 1))


def marble_counter(m):
    green = "#35705f"

    def fluting(c):
        inset(c, 0, 3, 22, 18, green, BRASS)
        c.poly([(0, 6), (5, 12), (0, 18), (-5, 12)], None, BRASS, 0.8)
        sparkle(c, 0, 12, 6, BRASS)

    _cabinet(m, green, MARBLE, fluting, fluting, veins, BRASS)


def _desk(m, colour, top, till, front, plinth=WALNUT):
    """Low, so that the cashier behind it shows."""
    def keys(c):
        for x in (-3.6, -1.2, 1.2, 3.6):
            for y in (-1.5, 1):
                knob(c, x, y, CHERRY if (x, y) == (3.6, 1) else IVORY, 0.85)

    def display(c):
        c.rrect(-4.4, 5.6, 8.8, 4.4, 0.8, "#2f4a3c")
        c.text("1.50", 0, 7.8, 3.8, "#b6ff9a")

    m.box(26, 17, 0, 2.5, plinth)
    m.box(28, 19, 2.5, 21.5, colour, front=front, back=lambda c: [(inset(c, 0, z, 22, 6, colour), knob(c, 0, z + 3)) for z in (3, 11)],
          sides=lambda c: inset(c, 0, 3, 13, 13, colour))
    m.box(31, 22, 21.5, 24, top, r=2)
    m.box(14, 13, 24, 27, darker(till, 0.12), -5)
    m.box(12, 7, 27, 29.5, till, -5, -2.5, lid=keys)
    m.box(12, 4.5, 27, 38, till, -5, 3.3, front=display, back=display)
    m.lathe([(2.8, 24), (2.8, 24.8), (2.3, 26.6), (1.2, 27.8), (0.4, 28.2), (0.6, 29.4)], BRASS, 9, 3)


def pine_desk(m):
    _desk(m, OAK, PINE, TEAL, lambda c: (inset(c, 0, 3, 22, 13, OAK), coin(c, 0, 9.5, 9.5)))


def diner_desk(m):
    _desk(m, MINT, CHROME, CHERRY, lambda c: (checks(c, -15, 0, 10, 2, 3, IVORY, IRON), c.text("PAY", 0, 12, 8.5, IVORY, CHERRY)), STEEL)


def brass_desk(m):
    _desk(m, WALNUT, MARBLE, BRASS, lambda c: (inset(c, 0, 3, 22, 13, WINE, BRASS), c.emoji("👑", 0, 9.5, 10)), BRASS)
