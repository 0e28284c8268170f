"""The loading screen. A wide window crops its top and bottom, so all that matters is in the middle."""

from kit import *
from world._cast import CHEFS, CUSTOMERS
from world._figure import Figure, walking, waving
from world._garden import *
from world._shops import *

PAVEMENT = 196
BISTRO = Shop("Bistro", (), "#fff0d0", RED, TILE, 0)


def cloud(c, x, y, scale):
    with c.at(x, y, scale):
        with c.layer(opacity=0.92):
            c.rrect(-62, -14, 124, 28, 14, WHITE)
            for puff in ((-26, 12, 21), (6, 20, 28), (35, 8, 18)):
                c.circle(*puff, WHITE)


def sky(c):
    c.rect(0, 0, 1024, 768, vertical("#54b6f0", (0.35, "#9fdcf8"), (0.62, "#fff3cf"), "#fff3cf"))
    for ray in range(16):
        with c.at(512, 330, rotate=ray * 22.5):
            c.poly([(0, 0), (900, -85), (900, 85)], "#ffffff1a")
    for place in ((110, 610, 1.2), (915, 650, 1.35), (850, 520, 0.7), (230, 715, 0.75), (30, 500, 0.7)):
        cloud(c, *place)


def house(c, shop, x, width, scale):
    with c.at(x, PAVEMENT, scale):
        top = shop.height
        c.rect(width * 0.7, top, 13, 38, "#c9775a", INK, 0.8)
        c.rrect(width * 0.7 - 2, top + 36, 17, 5, 1, CREAM.dark, INK, 0.8)
        shop_front(c, shop, width)
        roof = c.poly([(-5, top), (width + 5, top), (width - 9, top + 28), (9, top + 28)], vertical(shop.roof.light, shop.roof))
        with c.clip(roof):
            for row in range(4):
                for tile in range(width // 10 + 2):
                    c.arc(tile * 10 - row % 2 * 5, top + 6 + row * 7, 5, 200, 340, shop.roof.dark, 0.7)
        c.draw(roof, None, shop.roof.edge, 0.9)
        c.rrect(-6, top - 2, width + 12, 4, 2, CREAM.light, shop.roof.edge, 0.7)


def dial(c):
    """A round window in the bistro's roof, right behind the spinner."""
    c.circle(512, 384, 24, vertical(WOOD.light, WOOD), WOOD.edge, 1.5)
    c.circle(512, 384, 19, vertical(WHITE, CREAM.light), WOOD.edge, 1)


def ground(c):
    c.rect(0, 0, 1024, PAVEMENT, vertical("#e6d3b2", "#f7ecd6"))
    for y in (180, 158, 130, 96):
        c.line([(0, y), (1024, y)], "#d6c2a0", 1.25)
    for step in range(-12, 13):
        c.line([(512 + step * 56, PAVEMENT), (512 + step * 84, 70)], "#d6c2a0", 1.25)
    c.rect(0, 0, 1024, 70, vertical("#767a90", "#8b8fa3"))
    c.rect(-2, 62, 1028, 16, vertical(STONE.light, STONE.light, STONE.dark), STONE.edge, 1.25)


def feast(c):
    c.ground_shadow(0, 0, 96, 14)
    for x in (-56, 56):
        c.rrect(x - 4, 0, 8, 40, 3, WOOD, WOOD.edge, 1.4)
    with c.clip(cloth := c.path("M -70 70 L 70 70 L 84 52 L 86 22 Q 0 12 -86 22 L -84 52 Z", WHITE)):
        for offset in range(-90, 90, 24):
            c.rect(offset, 0, 12, 72, alpha(RED, 0.45))
            c.rect(-90, offset * 0.75 + 2, 180, 9, alpha(RED, 0.45))
        c.rect(-90, 0, 180, 52, vertical("#3a1a1c30", "#3a1a1c10"))
    c.draw(cloth, None, RED.edge, 1.5)
    for x, dish, size in ((-52, "🥧", 42), (52, "🥗", 40), (0, "🎂", 56)):
        c.ellipse(x, 60, size * 0.56, 7, WHITE, SILVER.edge, 1.1)
        c.emoji(dish, x, 56 + size * 0.42, size, outline=INK)


@picture("Splash/SplashBackground.png", 1024, 768)
def _(c):
    sky(c)
    for x, tone in ((180, LIME), (350, LEAF), (680, LEAF), (850, LIME)):
        with c.at(x, 270, 1.8):
            tree(c, tone)
    ground(c)
    for shop, x in ((FLORIST, -22), (BAKERY, 158), (SWEETS, 690), (GROCER, 870)):
        house(c, shop, x, 132, 1.34)
    house(c, BISTRO, 342, 170, 2)
    dial(c)
    for x, scale, draw in ((322, 1.6, lamp), (702, 1.6, lamp), (40, 1.5, lambda c: bush(c, petals=PINK.light)),
                           (985, 1.5, lambda c: bush(c, petals=WHITE))):
        with c.at(x, 176, scale):
            draw(c)
    with c.at(512, 122):
        feast(c)
    people = ((CUSTOMERS[3], walking(0.25), 120, 140, -1.7), (CUSTOMERS[2], walking(0.7), 222, 132, -1.7),
              (CUSTOMERS[7], walking(0.2), 800, 134, 1.7), (CUSTOMERS[4], walking(0.75), 895, 140, 1.7),
              (CHEFS[1], waving(), 380, 118, 2.15), (CHEFS[2], waving(eyes="happy"), 644, 118, -2.15))
    for look, pose, x, y, scale in people:
        with c.at(x, y, (scale, abs(scale))):
            c.ground_shadow(0, 0, 19, 6)
            Figure(c, look, pose, line=0.7).draw()


def pot(c):
    for x, height in ((-17, 0), (0, 7), (17, 0)):
        c.path(f"M {x} 27 C {x - 12} {37 + height / 2} {x + 12} {42 + height / 2} {x} {54 + height}", None, CREAM.light, 6)
    c.rrect(-48, 0, 96, 9, 4.5, RED.dark)
    c.path("M -36 16 L -36 -6 Q -36 -22 -18 -22 L 18 -22 Q 36 -22 36 -6 L 36 16 Z", horizontal(RED, (0.25, RED.light), RED, RED.dark))
    c.rrect(-40, 12, 80, 9, 4.5, vertical(WHITE, CREAM.dark))
    heart(c, 0, -5, 20, CREAM)


@picture("Splash/SplashTitle.png", 660, 176)
def _(c):
    with c.layer(outline=WHITE, width=4, shadow=5, drop=4):
        with c.layer(outline="#6e2f12", width=4), c.at(330, 112, 0.8):
            pot(c)
        letters = c.text("Simmer Street", 330, 58, 104, None, font="Lobster Two", weight=0, fit=610)
        for drop in (5, 2.5, 0):
            with c.at(0, -drop):
                c.draw(letters, "#6e2f12", "#6e2f12", 13)
        c.draw(letters, vertical("#fffbd6", GOLD, ORANGE))
