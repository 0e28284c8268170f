"""What lies over the room: the action bar, timer bars, bubbles, tips and the signs that offer an expansion."""

from interface._money import coin_stack
from kit import *

# The action bar. The code writes each button's caption above it.


def turn(c, x, y, size):
    with c.layer(outline=BLUE.edge, width=1.75):
        for half in (0, 180):
            with c.at(x, y, size / 100, half):
                c.arc(0, 0, 33, 42, 158, WHITE, 15)
                c.poly([(10, 13), (42, 39), (40, 6)], WHITE, WHITE, 7)


def sell(c, x, y, size):
    coin_stack(c, x - size * 0.2, y - size * 0.24, 6, size * 0.3)
    coin(c, x + size * 0.2, y - size * 0.1, size * 0.68)


def cloche(c, x, y, size):
    with c.at(x, y, size / 100):
        c.circle(0, 33, 8, GOLD, GOLD.edge, 3.5)
        c.path("M -43 -20 C -43 45 43 45 43 -20 Z", horizontal(SILVER, (0.3, WHITE), SILVER.dark), SILVER.edge, 3.5)
        c.rrect(-52, -31, 104, 12, 6, vertical(WHITE, SILVER), SILVER.edge, 3.5)


def finish(c, x, y, size):
    gem(c, x - 16, y + 2, size)  # the price is written to the right


for name, icon, tone in (("Edit", "🛠️", ORANGE), ("Cookbook", "📖", GREEN), ("Trash", "🗑️", RED), ("Finish", finish, PURPLE),
                         ("Store", "📦", TEAL), ("Rotate", turn, BLUE), ("Sell", sell, RED), ("Prepare", "🍳", GREEN),
                         ("Serve", cloche, GREEN), ("MakeGift", "🎁", BLUE)):
    folder = "ContextMenu/" if name == "MakeGift" else "Main/MainScreen"

    @button(f"Interface/{folder}{name}Button.png", 105, 81)
    def _(c):
        x, y = plate(c, (4, 3, 97, 78), tone, 20)
        if callable(icon):
            icon(c, x, y, 50)
        else:
            c.emoji(icon, x, y, 50, outline=tone.edge, width=1.25)


def track(c):
    c.rrect(0.75, 0.75, c.w - 1.5, c.h - 1.5, c.h / 2, vertical(WHITE, CREAM.dark), INK, 1.25)
    c.rrect(3.5, 3.5, c.w - 7, c.h - 7, c.h / 2, vertical(BROWN.dark, BROWN))


picture("Interface/ContextMenu/ContextMenuTimerbar.png", 112, 22, track)
picture("Interface/ContextMenu/ContextMenuTimerbarFill.png", 100, 10, bar)
picture("BuildingBlocks/CookingProgressBarBackground", 68, 18, track)
picture("BuildingBlocks/CookingProgressBarFill", 60, 10, bar)


# Wide enough for "Tap again to" in both art sets, whose fonts round their widths apart.
@picture("BuildingBlocks/InfoPopupBackground", 104, 56)
def _(c):
    with c.layer(outline=ORANGE.dark, width=1.5):
        c.rrect(2, 8, 100, 40, 12, WHITE)
        c.poly([(44, 47), (52, 54), (60, 47)], WHITE)


@picture("BuildingBlocks/ActionIconBackground", 54, 62)
def _(c):
    with c.layer(outline=ORANGE.dark, width=1.5):
        c.poly([(20, 10), (27, 2), (34, 10)], CREAM)
        c.circle(27, 31.5, 24.5, vertical(WHITE, WHITE, CREAM))


picture("BuildingBlocks/Ingredients/IngredientsServe", 38, 38, lambda c: cloche(c, 19, 20, 34))


@picture("BuildingBlocks/Ingredients/IngredientsFoiled", 38, 38)
def _(c):
    c.emoji("🤢", 19, 19, 32, outline=LEAF.edge)


@picture("BuildingBlocks/Tips", 48, 44)
def _(c):
    c.ellipse(24, 15, 22, 12, WHITE, SILVER.edge, 1.25)
    for x, y, count in ((19, 18, 4), (31, 15, 2), (20, 11, 1)):
        coin_stack(c, x, y, count, 8)
    sparkle(c, 33, 32, 15, GOLD.light)


# A customer's thoughts. The bubble's lower edge rests on the top of the figure's canvas.
@picture("Interface/Character/CharacterMind.png", 64, 92)
def _(c):
    with c.layer(outline="#8a6a55", width=1.25):
        for puff in range(9):
            with c.at(32, 61, rotate=puff * 40 + 10):
                c.circle(16.5, 0, 9.5, WHITE)
        c.circle(32, 61, 18, WHITE)
        c.circle(37, 24, 5.5, WHITE)
        c.circle(34, 9, 3.2, WHITE)


for mind, symbol in (("Waiting", "🍽️"), ("Happy", "😋"), ("Unhappy", "😠"), ("InStuck", "🚪")):
    @picture(f"Interface/Character/CharacterMind{mind}.png", 38, 38)
    def _(c):
        c.emoji(symbol, 19, 19, 33, outline=INK, width=0.75)
        if mind == "InStuck":
            caption(c, "?", 30, 12, 20, RED)


# Expansions.
for side, mirror in (("Left", 1), ("Right", -1)):
    @picture(f"Interface/Expand/{side}_arrow.png", 52, 34)
    def _(c):
        outline = [(-4, 13), (4, 13), (4, 1), (11, 1), (0, -13), (-11, 1), (-4, 1)]
        with c.at(26, 18, (mirror, 1)), c.layer(outline=ORANGE.edge):
            for z, colour in ((-2.5, ORANGE.dark), (0, GOLD)):
                with Iso(c, 0, 0).on_top(z=z):
                    c.poly(outline, colour, colour, 2)

    for step in range(8):
        @picture(f"Interface/Expand/Expand{step}{side}.png", 76, 60)
        def _(c):
            with c.at(38 - 10 * mirror, 0):  # aside, to leave the arrow in view
                c.ground_shadow(0, 5, 12, 4.5)
                c.rrect(-2.5, 4, 5, 44, 2, WOOD, WOOD.edge)
                c.rrect(-26, 13, 52, 32, 6, vertical(WOOD.light, WOOD), WOOD.edge, 1.1)
                c.rrect(-23, 16, 46, 26, 4, CREAM.light, WOOD.dark, 0.8)
                c.text("Expand", 0, 35.5, 10.5, GREEN.dark)
                c.text(f"{9 + 2 * step}×{11 + 2 * step}", 0, 23.5, 13, INK)
