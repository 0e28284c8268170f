"""The gift screens: what can be sent, and what has been received."""

from kit import *

PARCEL = Tone("#3fb0b4", "#9be8dc", "#2b8f9c", "#1b626e")
HOMEMADE = Tone("#f0789c", "#ffc4d2", "#d2527e", "#8c2b57")


def parcel(c, tone, label_y, name_y, icon_y, label_height):
    """A wrapped box: a dark band for the name, a glow for the icon and a paper label for the amount."""
    c.rrect(0.5, 0, c.w - 1, c.h - 3, 14, SHADOW)
    body = c.rrect(1, 2, c.w - 2, c.h - 3, 13, tone)
    with c.clip(body):
        c.circle(c.w / 2, icon_y, c.w * 0.62, radial(tone.light, tone))
        for ray in range(12):
            with c.at(c.w / 2, icon_y, rotate=ray * 30):
                c.poly([(0, 0), (140, -18), (140, 18)], "#ffffff1c")
        c.rect(0, 2 * name_y - c.h, c.w, c.h, vertical(tone.dark, mix(tone.dark, tone.edge)))
        c.draw(body, stroke="#ffffff60", width=5)
    c.draw(body, stroke=tone.edge, width=1.5)
    c.rrect(7, label_y - label_height / 2, c.w - 14, label_height, 8, vertical(WHITE, CREAM.light), tone.edge, 1)


def bow(c, x, y, size, tone=RED, rotate=0):
    with c.at(x, y, size / 100, rotate):
        for side in (1, -1):
            with c.at(scale=(side, 1)):
                c.path("M 0 0 L 34 -36 L 20 -36 L 16 -50 L -4 -6 Z", tone.dark, tone.edge, 4)
                c.path("M 0 0 C 20 42 52 34 47 4 C 46 -22 20 -20 0 0 Z", vertical(tone.light, tone), tone.edge, 4)
                c.path("M 8 1 C 18 12 30 12 30 3 C 26 -4 16 -3 8 1 Z", tone.dark)
        c.rrect(-11, -12, 22, 24, 9, vertical(tone.light, tone), tone.edge, 4)


def offer(c, tone):
    parcel(c, tone, label_y=20, name_y=140, icon_y=84, label_height=24)


@picture("Interface/SendGift/SendGiftItem.png", 130, 152)
def _(c):
    offer(c, PARCEL)
    bow(c, c.w - 19, 45, 24, GOLD, rotate=-20)


@picture("Interface/SendGift/SendCustomGiftItem.png", 130, 152)
def _(c):
    offer(c, HOMEMADE)
    heart(c, c.w - 17, 44, 17)


picture("Interface/MyGifts/MyGiftsItem.png", 116, 110,
        lambda c: parcel(c, PARCEL, label_y=15, name_y=100, icon_y=58, label_height=19))
picture("Interface/MyGifts/MyGiftsBow.png", 26, 26, lambda c: bow(c, 12, 15, 23, rotate=35))
