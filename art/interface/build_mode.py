"""The catalogue of build mode: its panel, tabs and items."""

from functools import partial

from kit import *

STEM = "Interface/Design/DesignView"
ITEM = (90, 112)


def shelf(c):
    """Runs off the bottom of the screen. Its top ten units are all that shows of a lowered panel."""
    body = c.rrect(1, -30, c.w - 2, c.h + 29, 16, vertical(ORANGE.light, (0.08, ORANGE), ORANGE))
    with c.clip(body):
        c.draw(body, stroke="#ffffff70", width=4.5)
    c.draw(body, stroke=ORANGE.edge, width=1.75)
    well(c, (12, -30, c.w - 24, c.h + 20), Tone("#ffdd92", dark="#e9b862", edge=ORANGE.dark), 11)


picture(f"{STEM}Background.png", 986, 140, shelf)
picture(f"{STEM}HighBackground.png", 986, 295, shelf)


def table(c, x, y, size):
    with c.at(x, y, size / 100):
        c.ellipse(0, -38, 24, 9, WOOD.dark, INK, 4)
        c.rrect(-6, -39, 12, 50, 4, WOOD, INK, 4)
        cloth = c.path("M -52 22 L -54 -4 Q 0 -30 54 -4 L 52 22 Z", WHITE)
        with c.clip(cloth):
            for left in range(-54, 54, 24):
                c.rect(left, -30, 12, 60, RED)
        c.draw(cloth, stroke=INK, width=4)
        c.ellipse(0, 22, 52, 20, RED.light, INK, 4)
        c.ellipse(0, 23, 20, 8, WHITE, RED.edge, 2.5)


def wallpaper(c, x, y, size):
    with c.at(x, y, size / 100):
        sheet = c.rrect(-44, -42, 74, 76, 4, "#d9f5ec")
        with c.clip(sheet):
            for left in range(-44, 30, 22):
                c.rect(left, -50, 11, 100, TEAL)
        c.draw(sheet, stroke=INK, width=4)
        c.rrect(22, -44, 26, 88, 12, horizontal(TEAL.light, "#eafff8", TEAL), INK, 4)
        c.ellipse(35, 37, 13, 8, WHITE, INK, 4)


def floor(c, x, y, size):
    with c.at(x, y + size * 0.04, size / 100):
        c.poly([(-60, 0), (-60, -11), (0, -47), (60, -11), (60, 0)], WOOD.dark, INK, 4)
        for across in range(3):
            for down in range(3):
                with c.at(20 * (across - down), 24 - 12 * (across + down)):
                    c.poly([(0, 12), (20, 0), (0, -12), (-20, 0)], WHITE if (across + down) % 2 else BLUE)
        c.poly([(0, 36), (60, 0), (0, -36), (-60, 0)], None, INK, 4)


def stove(c, x, y, size):
    with c.at(x, y, size / 100):
        c.rrect(-22, 18, 40, 26, 7, vertical(RED.light, RED), INK, 4)
        c.line([(18, 37), (40, 41)], INK, 6)
        c.rrect(-42, -46, 84, 66, 8, vertical(SILVER.light, SILVER), INK, 4)
        c.rrect(-29, -35, 58, 30, 5, vertical(GOLD, ORANGE.dark), INK, 4)
        for knob in (-24, -8, 8, 24):
            c.circle(knob, 8, 4.5, INK)


def counter(c, x, y, size):
    with c.at(x, y, size / 100):
        c.rrect(-45, -46, 90, 46, 4, vertical(RED, RED.dark), INK, 4)
        for left in (-35, 4):
            c.rrect(left, -36, 31, 22, 3, RED.light)
        c.rrect(-53, -7, 106, 13, 5, CREAM, INK, 4)
        c.circle(0, 41, 5, GOLD, INK, 3.5)
        c.path("M -29 7 C -29 47 29 47 29 7 Z", vertical(WHITE, SILVER), INK, 4)


def extend(c, x, y, size):
    with c.at(x, y, size / 100):
        for corner in range(4):
            with c.at(rotate=45 + 90 * corner):
                c.poly([(14, -9), (36, -9), (36, -21), (60, 0), (36, 21), (36, 9), (14, 9)], GREEN.light, GREEN.edge, 4)


def tab(c, icon, text, selected):
    """The lowest ten units are behind the panel."""
    tone, top = (ORANGE, c.h - 1) if selected else (CREAM, c.h - 7)
    body = c.rrect(1, -20, c.w - 2, top + 20, 15, vertical(tone.light, tone))
    with c.clip(body):
        c.draw(body, stroke="#ffffff90", width=4.5)
    c.draw(body, stroke=ORANGE.edge, width=1.6)
    size = 40 if selected else 35
    middle = top - 4.5 - size / 2
    if callable(icon):
        icon(c, c.w / 2, middle, size)
    else:
        c.emoji(icon, c.w / 2, middle, size * 0.94, outline=INK, width=1)
    if selected:
        caption(c, text, c.w / 2, 20, 14, ORANGE, fit=c.w - 12)
    else:
        c.text(text, c.w / 2, 19, 13, INK, fit=c.w - 12)


for word, icon, text in (("Tables", table, "Tables"), ("Chairs", "🪑", "Chairs"), ("WallDecorations", "🖼️", "Wall Decor"),
                         ("FloorDecorations", "🪴", "Decor"), ("Wallpapers", wallpaper, "Wallpaper"),
                         ("FloorTiles", floor, "Floors"), ("Appliances", stove, "Kitchen"),
                         ("Counters", counter, "Counters"), ("Extend", extend, "Expand")):
    for suffix in ("", "Selected"):
        picture(f"{STEM}{word}{suffix}.png", 93, 74, partial(tab, icon=icon, text=text, selected=bool(suffix)))


def item(c, paper, backdrop):
    card(c, (0, 1, c.w, c.h - 1), paper, 10)
    c.rect(2, 26, c.w - 4, 59, radial(WHITE, backdrop))
    for y in (26, 85):
        c.line([(2, y), (c.w - 2, y)], darker(backdrop, 0.15), 0.75)


picture(f"{STEM}ItemBackground.png", *ITEM,
        partial(item, paper=Tone("#fff8e6", WHITE, CREAM.dark, CREAM.edge), backdrop="#cdeef0"))
picture(f"{STEM}ItemLocked.png", *ITEM, lambda c: lock(c, 16, 16, 19))
picture(f"{STEM}ItemCoin.png", 18, 18, lambda c: coin(c, 9, 9, 17))
picture(f"{STEM}ItemGem.png", 18, 18, lambda c: gem(c, 9, 9, 17))
picture(f"{STEM}ItemStoredAmount.png", 28, 26,
        lambda c: c.poly([(0.5, 0.5), (27.5, 0.5), (27.5, 24.5)], vertical("#d3f79c", GREEN.light), GREEN.dark, 1))


@picture(f"{STEM}ItemExpiringBackground.png", *ITEM)
def _(c):
    item(c, Tone("#fff0ea", WHITE, RED.light, RED), "#ffd3dc")
    c.emoji("⏰", 12, 74, 15)
