"""The dialogs that celebrate and pay, the badges and collectibles screens, and the daily bonus."""

from functools import partial

from kit import *

METALS = {"Bronze": BRONZE, "Silver": SILVER, "Gold": GOLD}
PAPER = Tone(WHITE, WHITE, CREAM.dark, CREAM.edge)
UNEARNED = Tone("#f1dfba", "#f7ebd0", "#e8d2a6", "#d9bd8a")


def rays(c, x, y, radius, colour):
    glow = c.circle(x, y, radius)
    with c.clip(glow):
        c.draw(glow, radial(colour, alpha(colour, 0)))
        for ray in range(12):
            with c.at(x, y, rotate=ray * 30):
                wedge = c.poly([(0, 0), (radius, -radius * 0.12), (radius, radius * 0.12)])
                with c.clip(wedge):
                    c.circle(0, 0, radius, radial(colour, (0.5, colour), alpha(colour, 0)))


def trophy(c, x, y, size, metal, earned=True):
    shine = horizontal(metal, (0.25, metal.light), (0.6, metal), metal.dark)
    stand = BROWN if earned else metal
    with c.at(x, y, size / 100):
        for side in (-1, 1):
            for colour, width in ((metal.edge, 9.5), (metal, 5)):
                with c.at(scale=(side, 1)):
                    c.path("M 26 35 C 52 42 48 6 16 2", stroke=colour, width=width)
        c.path("M -5 -6 C -5 -18 -8 -24 -16 -28 L 16 -28 C 8 -24 5 -18 5 -6 Z", shine, metal.edge, 2.2)
        c.path("M -29 43 C -30 10 -18 -9 0 -9 C 18 -9 30 10 29 43 Z", shine, metal.edge, 2.2)
        c.rrect(-32, 40, 64, 7, 3.5, shine, metal.edge, 2.2)
        c.rrect(-22, -43, 44, 16, 3, vertical(stand.light, stand), stand.edge, 2.2)
        c.rrect(-27, -48, 54, 7, 3, stand.dark, stand.edge, 2.2)
        if earned:
            c.rrect(-12, -38, 24, 7, 1.5, shine, metal.edge, 1)
            star(c, 0, 19, 25, Tone(lighter(metal.light, 0.5), WHITE, metal.light, metal.dark))
            c.path("M -23 34 Q -22 16 -15 6", stroke="#ffffffa0", width=3)


def amount_field(c, x, y, width, icon, height=32):
    """A field centred on (x, y), with an icon over its left end."""
    field(c, (x - width / 2 - 8, y - height / 2, width + 8, height), height / 3)
    icon(c, x - width / 2 - 12, y, height + 4)


# A new level, and a finished goal.
pill_button("Interface/LevelupScreen/LevelupScreenShareButton.png", 146, 45, "Share", BLUE, icon="📣")
picture("Interface/LevelupScreen/LevelupScreenAwesomeLabel.png", 340, 36,
        partial(ribbon, text="Awesome! You have unlocked:"))
picture("Interface/GoalFinished/LabelAwesomeWork.png", 190, 30, partial(ribbon, text="Awesome work!"))
picture("Interface/GoalFinished/LabelYourReward.png", 150, 26, lambda c: c.text("Your reward:", 75, 11, 19, INK))


@picture("Interface/AwayResults/AwayResultsBackground.png", 493, 338)
def _(c):
    panel(c, (0, 68, 493, 270), "Welcome back!")
    c.text("Business went on while you were away.", 246, 264, 19, INK)
    insert(c, (44, 146, 405, 96))
    plates = lambda c, x, y, size: c.emoji("🍲", x, y + 1, size, outline=INK)
    for x, text, icon in ((158, "Plates sold", plates), (353, "Coins earned", coin)):
        c.text(text, x - 8, 218, 17, SOFT_INK)
        amount_field(c, x, 179, 122, icon, 36)


# Badges.
picture("Interface/BadgeEarned/BadgeEarnedBoard.png", 60, 60,
        partial(well, tone=Tone("#f59426", dark=ORANGE.dark, edge="#b85f10"), radius=18))
picture("Interface/BadgesScreen/BadgesScreenEmptyBadge.png", 46, 46, lambda c: trophy(c, 23, 23, 44, UNEARNED, False))

for tier, metal in METALS.items():
    picture(f"Interface/BadgesScreen/BadgesScreen{tier}Badge.png", 46, 46, lambda c: trophy(c, 23, 23, 44, metal))

    @picture(f"Interface/BadgeEarned/BadgeEarned{tier}Badge.png", 166, 220)
    def _(c):
        rays(c, 85, 136, 80, WHITE)
        c.ground_shadow(85, 58, 58, 10)
        trophy(c, 85, 128, 146, metal)
        for x, y, size in ((24, 202, 18), (146, 206, 13), (142, 100, 16), (26, 106, 11)):
            sparkle(c, x, y, size)


picture("Interface/BadgesScreen/BadgesScreenItem.png", 412, 58, partial(card, tone=PAPER))


@picture("Interface/DishLevelUp/DishLevelUpBackground.png", 493, 338)
def _(c):
    panel(c, title="Dish Mastery")
    c.text("You are getting\nbetter at cooking", 118, 243, 18, INK)
    insert(c, (26, 78, 184, 130))
    rays(c, 118, 138, 58, BUTTER)
    insert(c, (228, 182, 242, 80))
    for slot in range(3):
        star(c, 281 + 68 * slot, 221, 51, UNEARNED)
    c.text("Your rewards:", 349, 157, 18, INK)
    insert(c, (228, 78, 242, 56))
    amount_field(c, 315, 104, 62, coin, 30)
    amount_field(c, 426, 104, 54, star, 30)


# Collectibles.
pill_button("Interface/CollectiblesScreen/CollectiblesScreenCollectButton.png", 98, 30, "Collect", GREEN)


@picture("Interface/CollectiblesScreen/CollectiblesScreenBackground.png", 493, 394)
def _(c):
    panel(c, title="Collectibles")
    insert(c, (26, 18, 438, 306))


@picture("Interface/CollectiblesScreen/CollectiblesScreenItem.png", 414, 142)
def _(c):
    for slot in range(3):
        card(c, (99 * slot, 0, 94, 93))
        c.rrect(99 * slot + 68, 8, 22, 14, 7, WHITE, CREAM.dark)
    card(c, (299, 0, 115, 142), PAPER)
    rays(c, 356, 77, 44, BUTTER)
    coin(c, 312, 127, 15)
    star(c, 378, 127, 15)
    with c.layer(shadow=1, drop=1):
        arrow(c, 297, 48, 24, colour=ORANGE)


# The daily bonus.
@picture("Interface/DailyBonus/DailyBonusBackground.png", 493, 338)
def _(c):
    panel(c, (40, 36, 413, 302), "Daily Bonus")
    c.text("Pull the lever and try your luck!", 246, 274, 17, INK)
    plate(c, (84, 138, 276, 118), RED, 18)
    for reel in range(3):
        c.rrect(103 + 82 * reel, 156, 74, 82, 6, vertical(CREAM.dark, (0.3, WHITE), (0.7, WHITE), CREAM.dark), RED.edge, 1.5)
    for bulb in range(12):
        for y in (149, 247):
            c.circle(101 + 22 * bulb, y, 3, GOLD.light, GOLD.edge, 0.75)
    for x, width, text in ((137, 92, "Prize"), (245, 60, "Bonus"), (354, 92, "You win")):
        field(c, (x - width / 2, 91, width, 32))
        c.text(text, x, 76, 15, SOFT_INK)
    c.text("=", 291, 107, 22, INK)


for state, reach in (("Up", 44), ("Down", -44)):
    @picture(f"Interface/DailyBonus/DailyBonusLever{state}.png", 70, 124)
    def _(c):
        for colour, width in ((SILVER.edge, 9), (SILVER, 6)):
            c.line([(32, 62), (44, 62), (50, 62 + reach)], colour, width)
        c.rrect(21, 44, 14, 36, 4, vertical(GOLD.light, GOLD, GOLD.dark), GOLD.edge, 1.5)
        c.circle(50, 62 + reach, 15, radial(RED.light, RED, RED.dark, centre=(0.35, 0.7)), RED.edge, 1.5)
