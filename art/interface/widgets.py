"""Pictures of the common dialogs and widgets that are files of their own."""

import math

from kit import *

picture("Interface/Shared/ProcessingBackground.png", 190, 120, lambda c: card(c, radius=20))
picture("Interface/Shared/PopupItemBackground.png", 392, 64, card)
picture("Interface/Shared/DownloadingProgressBarFill.png", 408, 18, bar)


@picture("Interface/Shared/DownloadingProgressBarBack.png", 420, 30)
def _(c):
    c.rrect(1, 1, 418, 28, 14, vertical(CREAM.light, CREAM.dark), INK, 1.5)
    well(c, (4, 4, 412, 22), BROWN, 11)


@picture("Interface/Shared/CollectibleItemReceived.png", 390, 72)
def _(c):
    plate(c, None, PURPLE, 22)
    caption(c, "You found a collectible!", 176, 38, 22, PURPLE)
    c.circle(350, 36.5, 29, radial(WHITE, CREAM), PURPLE.edge, 1.5)
    for x, y, size in ((26, 42, 22), (39, 25, 11), (311, 56, 12)):
        sparkle(c, x, y, size, GOLD.light)


@picture("Interface/Shop/loadingpizza.png", 128, 128)
def _(c):
    c.circle(64, 64, 61, radial((0.8, "#f2b868"), "#d98c3c"), INK, 2)
    c.circle(64, 64, 51, radial("#ffe27a", (0.88, "#ffcf4d"), (0.93, RED), RED.dark))
    for slice_number in range(6):
        with c.at(64, 64, rotate=slice_number * 60):
            c.line([(0, 0), (60, 0)], "#c9782b", 1.5)
            c.circle(30, 17, 9, RED, RED.edge, 1.25)
            c.circle(28, 19, 1.5, RED.light)
            c.ellipse(15, 8, 4.5, 2.5, LEAF, LEAF.edge, 0.8)
            c.circle(41, 6.5, 2.4, None, "#4a342b", 2)


# The goals pop-up.
picture("Interface/GoalsList/GoalsListBackground.png", 476, 308, lambda c: panel(c, band=0))
# The countdown begins just past the middle of this picture.
picture("Interface/GoalsList/GoalsListItemTime.png", 28, 16, lambda c: c.emoji("⏰", 8, 8, 15))


@picture("Interface/GoalsList/GoalsListItemBackground.png", 404, 78)
def _(c):
    card(c, tone=Tone("#fffaea", WHITE, CREAM.dark, CREAM.edge), radius=14)
    well(c, (6, 6.5, 66, 66), BUTTER, 10)
    arrow(c, 388, 40, 17, colour=ORANGE, edge=None)


# Tiles of new things.
picture("Interface/LevelupScreen/LevelupScreenNewItemsLabel.png", 300, 36,
        lambda c: ribbon(c, text="New items available!", tone=RED))


@picture("Interface/LevelupScreen/LevelupScreenItem.png", 118, 140)
def _(c):
    card(c, tone=Tone(WHITE, WHITE, CREAM.dark, CREAM.edge))
    with c.clip(c.rrect(5, 31, 108, 104, 8, radial("#f4fdff", "#b7e6ee"), "#8fc9d4")):
        for ray in range(12):
            with c.at(59, 85, rotate=ray * 30):
                c.poly([(0, 0), (90, -11), (90, 11)], "#ffffff48")


# Rows of local achievements; phones have pictures of half the size.
for suffix, size in (("", 120), ("_iPhone", 60)):
    def achievement(name):
        def declare(draw):
            @picture(f"AchievmentsScreen/AchievmentScreen_{name}{suffix}.png", size, size)
            def _(c):
                with c.at(size / 2, size / 2, size / 120):
                    draw(c)
        return declare

    @achievement("Badge_complete")
    def _(c):
        c.poly([((57 - step % 2 * 7) * math.sin(step * math.pi / 16), (57 - step % 2 * 7) * math.cos(step * math.pi / 16))
                for step in range(32)], vertical(GOLD.light, GOLD.dark), GOLD.edge, 2.5)
        c.circle(0, 0, 40, vertical(GREEN.light, GREEN), GREEN.edge, 2.5)
        check(c, 0, 0, 52)

    achievement("Percentage_background_down")(lambda c: c.circle(0, 0, 58, vertical(ORANGE.light, ORANGE), ORANGE.edge, 2))
    achievement("Percentage_background_up")(lambda c: c.circle(0, 0, 51, CREAM.light, ORANGE.edge, 2))
