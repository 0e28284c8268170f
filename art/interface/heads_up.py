"""The heads-up display and the visiting screen: their panels, buttons and menus."""

import math
from functools import partial

from kit import *

PORTRAIT = (65, 99)
RING_RADIUS = 51
PANEL_HEIGHT = 160
FIELD_HEIGHT = 36
MINT = Tone("#e6f6c3", "#fbffe9", "#b9dc82", "#4f7a22")
EMPTY = Tone(CREAM.dark, CREAM.dark, CREAM.dark, "#dcb67c")
FIELD = Tone("#6f4026", dark="#4a2815", edge="#3f2112")


def smiley(c, x, y, size):
    with c.at(x, y, size / 100):
        c.circle(0, 0, 47, vertical(GOLD.light, GOLD, "#ffab24"), GOLD.edge, 5.5)
        for side in (-1, 1):
            c.ellipse(28 * side, -8, 10, 7, "#ff7a5c90")
            c.ellipse(16 * side, 12, 5.5, 8.5, INK)
        with c.clip(c.path("M -21 -9 Q 0 -13 21 -9 C 19 -38 -19 -38 -21 -9 Z", INK)):
            c.ellipse(0, -31, 13, 10, RED.light)
        c.arc(0, 0, 39, 105, 160, "#ffffffd0", 4.5)


def menu_bars(c, x, y, size):
    for colour, width in ((ORANGE.edge, 0.25), (WHITE, 0.16)):
        for row in (-1, 0, 1):
            c.line([(x - size * 0.34, y + row * size * 0.29), (x + size * 0.34, y + row * size * 0.29)], colour,
                   size * width)


def person(c, x, y, size, shirt, skin="#ffd9b0", hair=BROWN):
    with c.at(x, y, size / 100):
        c.path("M -36 -46 C -38 4 38 4 36 -46 Z", vertical(shirt.light, shirt), shirt.edge, 5)
        face = c.circle(0, 17, 28, skin)
        with c.clip(face):
            c.path("M -30 14 Q -8 22 4 34 Q 14 22 30 18 L 30 50 L -30 50 Z", hair)
        c.draw(face, stroke=INK, width=5)
        for side in (-1, 1):
            c.circle(10 * side, 13, 3.4, INK)
        c.arc(0, 8, 9, 215, 325, INK, 3.2)


def furnishing(c, x, y, size):
    c.emoji("🛋", x - size * 0.08, y - size * 0.03, size * 1.15, outline=GREEN.edge, width=1.25)
    c.emoji("🔨", x + size * 0.42, y + size * 0.17, size * 0.6, outline=GREEN.edge, width=1.25)


def neighbours(c, x, y, size):
    person(c, x + size * 0.26, y + size * 0.03, size * 0.92, PINK, "#d99a68", "#3b2622")
    person(c, x - size * 0.22, y - size * 0.02, size, GREEN)


def newcomer(c, x, y, size):
    person(c, x - size * 0.14, y, size, ORANGE)
    c.circle(x + size * 0.33, y - size * 0.18, size * 0.25, vertical(GREEN.light, GREEN), GREEN.edge, size * 0.045)
    plus(c, x + size * 0.33, y - size * 0.18, size * 0.34, edge=None)


def symbol(c, icon, x, y, size, outline, width):
    if callable(icon):
        icon(c, x, y, size)
    else:
        c.emoji(icon, x, y, size, outline=outline, width=width)


# The panels

def fringe(c, left, right, top):
    """The scalloped hem of an awning."""
    count = round((right - left) / 44) * 2 + 1
    step, hem = (right - left) / count, top - 11
    for index in range(count):
        x = left + index * step
        tone = CREAM if index % 2 else RED
        c.path(f"M {x} {top} L {x} {hem} C {x} {hem - 11} {x + step} {hem - 11} {x + step} {hem} L {x + step} {top} Z",
               vertical(tone.dark, tone, tone.light if index % 2 else tone), RED.edge, 1.25)


def signboard(c, y, fringe_end):
    """The board that carries the counters; it starts behind the portrait."""
    with c.layer(shadow=3):
        fringe(c, 104, fringe_end, y - 20)
        plate(c, (60, y - 30, c.w - 62, 57), ORANGE, 28)


def counter(c, left, right, y, icon):
    well(c, (left, y - FIELD_HEIGHT / 2, right - left, FIELD_HEIGHT), FIELD, FIELD_HEIGHT / 2)
    with c.layer(shadow=2, drop=1.5):
        icon(c, left + 10, y + 1, 48)


def medallion(c):
    """The rim around the experience ring, with the level's star and the name's plate."""
    with c.layer(shadow=3):
        c.circle(*PORTRAIT, RING_RADIUS + 7, vertical(WHITE, CREAM, CREAM.dark), ORANGE.edge, 1.75)
    c.erase(c.circle(*PORTRAIT, RING_RADIUS - 0.5))
    c.circle(*PORTRAIT, RING_RADIUS - 0.5, None, ORANGE.edge, 1.5)
    with c.layer(shadow=2, drop=1.5):
        star(c, 38, 66, 52, Tone("#ffe36a", "#fff7bd", GOLD, GOLD.edge))
        name = c.rrect(5, 10, 120, 36, 14, vertical(MINT.light, MINT))
        with c.clip(name):
            c.draw(name, stroke=vertical(WHITE, MINT.dark), width=6)
        c.draw(name, stroke=MINT.edge, width=1.5)


@picture("Interface/Main/MainScreenUserPanel.png", 730, PANEL_HEIGHT)
def _(c):
    signboard(c, 121, 706)
    counter(c, 162, 341, 121, coin)
    counter(c, 380, 561, 121, gem)
    counter(c, 602, 718, 121, smiley)
    medallion(c)


@picture("Interface/AwayScreen/AwayScreenField.png", 530, PANEL_HEIGHT)
def _(c):
    with c.layer(shadow=3):
        c.rrect(305, 51, 214, 70, 18, vertical(CREAM.dark, CREAM.dark, CREAM.light), ORANGE.edge, 1.5)
    for slot in range(7):
        star(c, 325 + 29 * slot, 70, 25, EMPTY)
    signboard(c, 120, 300)
    counter(c, 162, 280, 120, smiley)
    counter(c, 326, 506, 120, partial(star, tone=PINK))
    medallion(c)


@picture("Interface/Main/MainScreenUserPanelExperience.png", 100, 100)
def _(c):
    c.circle(50, 50, 50, vertical(BROWN.edge, BROWN))


@picture("Interface/Main/MainScreenUserPanelPortrait.png", 88, 92)
def _(c):
    c.circle(44, 48, 42, vertical(WHITE, CREAM.dark), ORANGE.edge, 1.5)


@picture("Interface/AwayScreen/AwayScreenStar.png", 30, 30)
def _(c):
    star(c, 15, 15, 28, PINK)


round_button("Interface/Main/MainScreenAddButton.png", 42, plus)
round_button("Interface/AwayScreen/AwayScreenGiveLikeButton.png", 46, plus)

# The buttons around the edge

def main_button(name, icon, text, tone, size=(90, 82), foot=0, **variants):
    """Its pale rim sets it off from the busy street, and its width keeps a count badge off the caption."""
    width, height = size

    @button(f"Interface/{name}.png", width, height + foot, **variants)
    def _(c):
        c.rrect(0.5, foot, width - 1, height - 2, 24, SHADOW)
        c.rrect(0.75, foot + 2, width - 1.5, height - 2.75, 23, vertical(WHITE, CREAM), ORANGE.edge, 1.25)
        x, y = plate(c, (3.5, foot + 3.75, width - 7, height - 7.25), tone, 19.5)
        symbol(c, icon, x, y + height * 0.09, height * 0.5, tone.edge, 1.25)
        caption(c, text, x, y - height * 0.26, height * 0.185, tone, fit=width - 22)


main_button("Main/MainScreenMenuButton", menu_bars, "Menu", ORANGE)
main_button("Main/MainScreenGoalsButton", "🎯", "Goals", ORANGE)
main_button("Main/MainScreenPhotoButton", "📸", "Photo", ORANGE)
main_button("Main/MainScreenSocialButton", neighbours, "Social", BLUE)
main_button("Main/MainScreenWallButton", "💬", "Wall", BLUE)
# It stands on the window's lower edge, so its margin is drawn in.
main_button("Main/MainScreenDesignButton", furnishing, "Build", GREEN, (90, 90), foot=10)
main_button("AwayScreen/AwayScreenWallButton", "💬", "Wall", BLUE)
main_button("AwayScreen/AwayScreenGiftButton", "🎁", "Gift", BLUE)
main_button("AwayScreen/AwayScreenFriendButton", newcomer, "Invite", BLUE)
main_button("AwayScreen/AwayScreenHomeButton", "🏠", "Home", GREEN, (90, 90))

for service, emoji, title in (("leaderboard", "🏆", "Scores"), ("achievement", "🏅", "Awards")):
    main_button(f"Main/gpgs_{service}_normal", emoji, title, TEAL, pressed=f"Interface/Main/gpgs_{service}_pressed.png")


# The menus

ITEM_WIDTH, ITEM_HEIGHT, ITEM_GAP, MENU_MARGIN = 196, 52, 12, 19


def menu(name, tone, items):
    height = len(items) * (ITEM_HEIGHT + ITEM_GAP) - ITEM_GAP + 2 * MENU_MARGIN

    # A tablecloth, which shows where a menu has fewer items.
    @picture(f"Interface/Popups/{name}Popup.png", ITEM_WIDTH + 2 * MENU_MARGIN, height)
    def _(c):
        panel(c, band=0, tone=tone, radius=26)
        with c.clip(c.rrect(6, 9.5, c.w - 12, c.h - 15.5, 21)):
            for stripe in range(0, max(c.w, c.h), 36):
                c.rect(stripe, 0, 18, c.h, "#ffffff50")
                c.rect(0, stripe, c.w, 18, "#ffffff50")

    for item, text, icon in items:
        @button(f"Interface/Popups/{name}Popup{item}.png", ITEM_WIDTH, ITEM_HEIGHT)
        def _(c):
            _, y = plate(c, None, tone, 16)
            c.circle(29, y, 19, vertical(WHITE, CREAM), tone.edge, 1.25)
            symbol(c, icon, 29, y, 26, INK, 0.75)
            caption(c, text, 57, y, 21, tone, align="left", fit=ITEM_WIDTH - 68)


menu("MainMenu", ORANGE, (("Trophies", "Trophies", "🏆"), ("Collectibles", "Collectibles", "🧩"),
                          ("Settings", "Settings", "⚙"), ("Help", "Help", "💡")))
menu("Social", BLUE, (("Community", "Community", "🌍"), ("Friends", "Neighbors", neighbours),
                      ("Invite", "Invite", "💌"), ("Gifts", "Gifts", "🎁")))
menu("Wall", BLUE, (("Messages", "Messages", "💬"), ("News", "News", "📰")))


# A purchase on its way to the counters

@picture("Interface/Shop/ShopStarRays.png", 128, 128)
def _(c):
    def rim(degrees):
        return 64 + 64 * math.cos(math.radians(degrees)), 64 + 64 * math.sin(math.radians(degrees))

    fan = []
    for ray in range(0, 360, 30):
        fan += [(64, 64), rim(ray - 6), rim(ray + 6)]
    with c.clip(c.poly(fan)):
        c.circle(64, 64, 64, radial("#ffe9a0a0", (0.5, "#ffb52848"), "#ff9f2e00"))


@picture("Interface/Shop/ShopItemGems2.png", 100, 84)
def _(c):
    for x, y, size, lean in ((26, 30, 42, 18), (74, 30, 42, -18), (50, 44, 64, 0)):
        with c.at(x, y, rotate=lean):
            gem(c, 0, 0, size)
    sparkle(c, 84, 66, 16)
