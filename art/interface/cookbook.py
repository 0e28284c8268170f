"""The cookbook and its dish tiles. The tile's icons stand beside the figures that the game writes on it."""

from functools import partial

from kit import *

STEM = "Interface/Cookbook/Cookbook"
TILE = (104, 127)
COVER = Tone("#d9483d", "#ee6a55", "#b1332e", "#6e1c1c")


@picture(f"{STEM}Background.png", 500, 338)
def _(c):
    c.rrect(0, 0, 500, 312, 19, SHADOW)
    c.rrect(1, 3, 498, 313, 18, vertical(COVER.light, COVER, COVER.dark), COVER.edge, 2)
    c.rrect(6.5, 8.5, 487, 302, 13, None, "#ffd98a90", 1.25)
    for side in (1, -1):
        with c.at(250, 0, (side, 1)):
            for depth in (6, 3, 0):
                edge, low = 226 + depth, 30 - depth * 0.8
                paper = horizontal("#d9b578", (0.06, "#f6dfae"), (0.2, CREAM), "#fff6e0") if depth == 0 else CREAM.dark
                c.path(f"M 0 {low - 3} Q 30 {low + 3} 90 {low} L {edge - 6} {low - 1} Q {edge} {low - 1} {edge} {low + 5} "
                       f"L {edge} {298 - depth} Q {edge} {304 - depth} {edge - 6} {304 - depth} L 90 306 Q 30 308 0 298 Z",
                       paper, CREAM.edge, 1)
    plate(c, (150, 288, 200, 50), ORANGE, 22)
    c.text("Cookbook", 250, 316, 30, WHITE, ORANGE.edge, font="Lobster Two", weight=0)
    for side in (1, -1):
        c.line([(250 + side * 112, 294), (250 + side * 196, 294)], CREAM.dark, 1.5)
        sparkle(c, 250 + side * 204, 294, 11, ORANGE)


round_button(f"{STEM}PreviousPage.png", 48, partial(arrow, rotate=180), ORANGE)
round_button(f"{STEM}NextPage.png", 48, arrow, ORANGE)


def clock(c, x, y, size):
    with c.at(x, y, size / 100):
        c.circle(0, 0, 44, WHITE, BLUE.dark, 14)
        c.line([(0, 24), (0, 0), (18, -10)], INK, 11)


@picture(f"{STEM}ItemBackground.png", *TILE)
def _(c):
    card(c, tone=Tone(WHITE, WHITE, CREAM.dark, CREAM.edge), radius=8)
    c.rect(1.5, 100, 101, 12, "#fff6dc")
    c.ellipse(52, 69, 44, 30, radial("#c9edf0", (0.6, "#dcf4f4"), "#ffffff00"))
    coin(c, 18, 106, 10)
    star(c, 68, 106, 11, BLUE)
    clock(c, 10.5, 33, 11)
    c.poly([(66, 25.5), (102, 25.5), (102, 56)], vertical(GREEN, GREEN.dark))
    c.line([(2, 25.5), (102, 25.5)], CREAM.dark, 0.75)
    coin(c, 17, 15.5, 14)
    with c.at(88, 14.5):  # a chef's hat for the mastery level
        for stroke in (CREAM.edge, None):
            for puff in ((-6, 3.5, 4.5), (0, 4.5, 5), (6, 3.5, 4.5)):
                c.circle(*puff, "#fffaea", stroke, 2)
            c.rrect(-7, -7, 14, 11, 1.5, "#fffaea", stroke, 2)


@picture(f"{STEM}ItemLocked.png", *TILE)
def _(c):
    with c.clip(c.rrect(1.5, 2.75, 101, 123, 7)):
        # Opaque below, where it has to hide the figures and the green corner.
        c.rect(0, 0, 104, 112, vertical("#efe6d680", (0.38, "#efe6d680"), (0.62, "#efe6d6"), "#efe6d6"))
        c.poly([(80, 38), (104, 38), (104, 59)], "#efe6d6")
    c.rrect(7, 13, 90, 26, 13, vertical(BROWN, BROWN.edge), BROWN.edge, 1)
    lock(c, 21, 26.5, 19)
