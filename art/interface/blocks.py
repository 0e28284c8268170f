"""The frames that dialogs and widgets are built from."""

import math
from functools import partial

from kit import *

MINT = Tone("#e4f5c4", "#f3fce0", "#c3e392", "#86b64c")
LAGOON = Tone("#3fb0b4", "#9be8dc", "#2b8f9c", "#1b626e")
PAPER_EDGE = "#dcb67c"


def block(name, width, height, draw=None):
    return picture(f"BuildingBlocks/{name}", width, height, draw)


def flat(fill, edge, radius):
    """A plain rounded box, which stretches well as a nine-slice."""
    return lambda c: c.rrect(0.75, 0.75, c.w - 1.5, c.h - 1.5, radius, fill, edge, 1.25)


block("PopupBackground", 493, 338, panel)

# Nine-slices: their corners stay inside the outer thirds.
block("YellowInsert", 48, 48, insert)
block("TextBoxArea", 87, 33, partial(field, radius=10))
block("WhiteTextField", 24, 24, partial(field, radius=7))
block("WhiteRoundedRect", 30, 30, flat(WHITE, PAPER_EDGE, 9))
block("GreenRoundedRect", 30, 30, flat(MINT, MINT.edge, 9))
block("OrangeRoundedRectWithShadow", 48, 48, partial(well, tone=Tone("#ffc15e", dark="#eda23c", edge=ORANGE.dark)))


@block("WhiteArrowOverlay", 12, 18)
def _(c):
    c.poly([(0, 1.5), (2.4, 1.5), (10.5, 9), (2.4, 16.5), (0, 16.5)], WHITE)
    c.line([(2.6, 1.5), (10.5, 9), (2.6, 16.5)], PAPER_EDGE, 1.25)


@block("greenArrow", 24, 18)
def _(c):
    c.poly([(1, 18), (1, 15.5), (20, 1.5), (22, 15.5), (22, 18)], MINT)
    c.line([(1, 15.6), (20, 1.5), (22, 15.6)], MINT.edge, 1.25)


@block("ItemBox", 140, 140)
def _(c):
    c.rrect(1, 0, 138, 136, 19, SHADOW)
    body = c.rrect(1, 2.5, 138, 136.5, 18, LAGOON)
    with c.clip(body):
        c.circle(70, 80, 86, radial(LAGOON.light, LAGOON))
        for ray in range(12):
            with c.at(70, 80, rotate=ray * 30):
                c.poly([(0, 0), (120, -15), (120, 15)], "#ffffff1c")
        c.draw(body, stroke="#ffffff70", width=6)
    c.draw(body, stroke=LAGOON.edge, width=1.5)


@block("ItemBoxArrowDown", 26, 15)
def _(c):
    c.poly([(1, 15), (1, 13.5), (13, 1.5), (25, 13.5), (25, 15)], mix(LAGOON, WHITE, 0.44))
    c.line([(1, 13.5), (13, 1.5), (25, 13.5)], LAGOON.edge, 1.5)


def fat_arrow(c, tone):
    """Points right, in a box of 100 around the origin."""
    shape = c.path("M -44 -17 L 0 -17 L 0 -38 L 45 0 L 0 38 L 0 17 L -44 17 Z", None, tone.edge, 10)
    c.draw(shape, *[vertical(tone.light, tone, tone.dark)] * 2, 3.5)
    c.line([(-38, 10), (7, 10), (7, 23)], "#ffffff90", 4)


@block("ItemBoxArrowRight", 44, 40)
def _(c):
    with c.at(22, 20, 0.43):
        fat_arrow(c, ORANGE)


@picture("Interface/Shared/OrangeArrow.png", 68, 78)
def _(c):
    with c.layer(outline=WHITE, width=2.5, shadow=1.5, drop=1), c.at(34, 40, 0.68, -90):
        fat_arrow(c, ORANGE)


def badge(name, size, icon):
    picture(name, size, size, lambda c: icon(c, size / 2, size / 2, size - 1))


for currency, icon in (("Coin", coin), ("Gem", gem), ("Experience", star)):
    badge(f"BuildingBlocks/{currency}Icon", 30, icon)
    badge(f"Interface/Shared/{currency}Icon.png", 36, icon)
badge("BuildingBlocks/PopularityIcon", 30, partial(star, tone=PINK))
badge("BuildingBlocks/DishExperienceBadge", 52, star)
badge("Interface/RateUs/Star.png", 38, star)


@block("CheckedBox", 22, 22)
def _(c):
    c.rrect(1, 1, 20, 20, 6, vertical(GREEN.light, GREEN), GREEN.edge, 1.25)
    check(c, 11, 11, 14)


@block("NotificationBack", 28, 28)
def _(c):
    c.circle(14, 13.5, 13.5, SHADOW)
    c.circle(14, 14.5, 12, vertical(RED.light, RED, RED.dark), WHITE, 2)


block("PageIndicatorDotActive", 12, 12, lambda c: c.circle(6, 6, 5.2, vertical(ORANGE.light, ORANGE), ORANGE.edge))
block("PageIndicatorDotInactive", 12, 12, lambda c: c.circle(6, 6, 4, CREAM.light, "#c9964c"))
block("ScrollThumb", 36, 38, lambda c: plate(c, tone=ORANGE, radius=18))
picture("Interface/Shared/ScrollbarGreen.png", 10, 18, flat(MINT, MINT.edge, 5))
picture("Interface/Shared/ScrollbarThumb.png", 10, 18, flat(horizontal(GREEN.light, GREEN), GREEN.dark, 5))


@block("PortraitCircle", 92, 92)
def _(c):
    c.circle(46, 46, 45, vertical(GOLD.light, GOLD, GOLD.dark), GOLD.edge, 1.5)
    c.circle(46, 46, 39.5, CREAM, GOLD.edge, 1.25)


@block("WarningLine", 40, 12)
def _(c):
    c.rect(0, 0, 40, 12, GOLD)
    for x in (-20, 0, 20):
        c.poly([(x, 0), (x + 10, 0), (x + 22, 12), (x + 12, 12)], "#4a342b")


@block("BadgesScreenProgressField", 90, 14)
def _(c):
    well(c, None, BUTTER, 7)


block("BadgesScreenProgressFill", 86, 10, bar)

for frame in range(8):
    @block(f"ActivityIndicator/ActivityFrame{frame + 1}", 36, 36)
    def _(c):
        for age in range(8):
            angle = (frame - age) * math.pi / 4
            c.circle(18 + 13 * math.sin(angle), 18 + 13 * math.cos(angle), 4.2 - age * 0.3,
                     alpha(ORANGE, 1 - age * 0.1), alpha(ORANGE.edge, 0.9 - age * 0.11), 0.8)
