"""The parts that the interface is made of. Each takes a box (x, y, w, h), and fills the canvas without one."""

from .canvas import vertical
from .declare import button
from .palette import *


def _box(c, box):
    return box or (0, 0, c.w, c.h)


def plate(c, box=None, tone=ORANGE, radius=14):
    """A raised, glossy slab: the body of every button. Returns the centre of its face."""
    x, y, w, h = _box(c, box)
    lip = min(4, h * 0.08)
    c.rrect(x + 0.5, y, w - 1, h - 2, radius, SHADOW)
    x, y, w, h = x + 0.75, y + 2, w - 1.5, h - 2.75
    body = c.rrect(x, y, w, h, radius, tone.dark)
    face = c.rrect(x, y + lip, w, h - lip, radius, vertical(tone.light, (0.75, tone), tone))
    with c.clip(face):
        c.rrect(x + 3, y + lip + (h - lip) * 0.5, w - 6, (h - lip) * 0.5 - 2.5, radius - 3,
                vertical("#ffffff58", "#ffffff0c"))
        c.draw(face, stroke=vertical("#ffffff90", "#ffffff18"), width=4)
    c.draw(body, stroke=tone.edge, width=1.5)
    return x + w / 2, y + (h + lip) / 2


def well(c, box=None, tone=BUTTER, radius=12):
    """A hollow pressed into its ground."""
    x, y, w, h = _box(c, box)
    shape = c.rrect(x + 0.75, y + 0.75, w - 1.5, h - 1.5, radius, tone.dark)
    with c.clip(shape):
        c.rrect(x, y - 2.5, w, h - 0.75, radius, tone)
    c.draw(shape, stroke=tone.edge, width=1.25)


def insert(c, box=None, radius=12):
    """The area that holds a dialog's content: pale, since orange text is written on it."""
    well(c, box, Tone("#fffae6", dark="#f6e3b4", edge="#e0ab55"), radius)


def field(c, box=None, radius=8):
    """A white hollow for dark text."""
    well(c, box, Tone(WHITE, dark="#efe4d2", edge="#d3ac70"), radius)


def bar(c, box=None, tone=GREEN):
    """The filling of a progress bar; well(c, box, BROWN, h / 2) is its track."""
    x, y, w, h = _box(c, box)
    c.rrect(x + 0.5, y + 0.5, w - 1, h - 1, h / 2, vertical(tone.light, tone, tone.dark), tone.edge, 1)
    c.rrect(x + h * 0.3, y + h * 0.58, w - h * 0.6, h * 0.22, h, "#ffffff70")


def card(c, box=None, tone=CREAM, radius=12):
    """A light tile that lies on a panel: a list row, an item's box."""
    x, y, w, h = _box(c, box)
    c.rrect(x + 0.5, y, w - 1, h - 2, radius, "#7a451c30")
    shape = c.rrect(x + 0.75, y + 2, w - 1.5, h - 2.75, radius, vertical(tone.light, tone))
    with c.clip(shape):
        c.draw(shape, stroke="#ffffffb0", width=4)
    c.draw(shape, stroke=mix(tone.dark, tone.edge), width=1.25)


def panel(c, box=None, title=None, band=44, tone=ORANGE, radius=20):
    """A dialog's body, under a title band `band` high (0 for none) whose lower edge is scalloped like an awning."""
    x, y, w, h = _box(c, box)
    c.rrect(x, y, w, h - 4, radius + 1, SHADOW)
    x, y, w, h = x + 1, y + 3, w - 2, h - 4
    body = c.rrect(x, y, w, h, radius, tone)
    c.rrect(x + 4.5, y + 6, w - 9, h - 10.5, radius - 4.5, vertical(BUTTER.light, BUTTER, "#ffd98a"), tone.dark, 1)
    with c.clip(body):
        if band:
            _awning(c, x, y + h, w, band, tone)
        c.draw(body, stroke=vertical("#ffffff80", "#ffffff20"), width=4.5)
    c.draw(body, stroke=tone.edge, width=1.75)
    if title:
        caption(c, title, x + w / 2, y + h - band / 2 + 2, band * 0.6, tone, fit=w - 90)


def _awning(c, x, top, w, band, tone):
    count = round(w / 56) * 2 + 1
    step, hem = w / count, top - band + 6
    for drop in (2.5, 0):
        for index in range(count):
            left, low = x + index * step, hem - drop
            shades = (lighter(tone.light, 0.22), lighter(tone, 0.25)) if index % 2 else (tone.light, tone)
            scallop = f"C {left} {low - 9} {left + step} {low - 9} {left + step} {low}"
            c.path(f"M {left} {top} L {left} {low} {scallop} L {left + step + 0.4} {top} Z",
                   "#7a451c30" if drop else vertical(*shades))
            if not drop:
                c.path(f"M {left} {low} {scallop}", stroke=tone.dark, width=1.25)


def ribbon(c, box=None, text="", tone=RED):
    """A banner with folded tails, for good news."""
    x, y, w, h = _box(c, box)
    tail, sag = h * 0.62, h * 0.2
    for end, side in ((x + 1, 1), (x + w - 1, -1)):
        with c.at(end, y + 1, (side, 1)):
            c.poly([(0, 0), (tail * 1.4, 0), (tail * 1.4, h * 0.72), (0, h * 0.72), (tail * 0.4, h * 0.36)],
                   tone.dark, tone.edge, 1.5)
            c.poly([(tail * 0.85, sag), (tail * 1.4, 0), (tail * 1.4, sag)], tone.edge)
    c.rrect(x + tail * 0.85, y + sag, w - tail * 1.7, h - sag - 1, 4, vertical(tone.light, tone), tone.edge, 1.5)
    caption(c, text, x + w / 2, y + (h + sag) / 2, h * 0.5, tone, fit=w - tail * 2.4)


def caption(c, text, x, y, size, tone=BROWN, **style):
    """White letters, outlined to suit the tone they lie on."""
    c.text(text, x, y, size, WHITE, tone.edge, **style)


def _icon(c, icon, x, y, size, tone):
    """An icon is an emoji, or a function (canvas, x, y, size) like those of kit.icons."""
    if callable(icon):
        icon(c, x, y, size)
    else:
        c.emoji(icon, x, y, size, outline=tone.edge, width=min(1.25, size / 24))


def pill_button(name, width, height, text="", tone=GREEN, icon=None, size=None, **variants):
    """Declares a button with a caption, an icon before it, or both. `variants` are those of button()."""
    @button(name, width, height, **variants)
    def _(c):
        x, y = plate(c, None, tone, min(height / 2, 26))
        icon_size = height * 0.54 if icon else 0
        lead = icon_size + (height * 0.12 if icon and text else 0)
        letters, room = size or min(height * 0.48, 26), width - height * 0.5 - lead
        left = x - (lead + min(room, c.text_width(text, letters))) / 2
        if icon:
            _icon(c, icon, left + icon_size / 2, y, icon_size, tone)
        caption(c, text, left + lead, y, letters, tone, align="left", fit=room)


def square_button(name, width, height, icon, text="", tone=ORANGE, **variants):
    """Declares a button with a large icon and, if given, a small caption under it."""
    @button(name, width, height, **variants)
    def _(c):
        side = min(width, height)
        x, y = plate(c, None, tone, side * 0.24)
        _icon(c, icon, x, y + (side * 0.09 if text else 0), side * (0.52 if text else 0.62), tone)
        caption(c, text, x, y - side * 0.28, side * 0.19, tone, fit=width - 12)


def round_button(name, diameter, icon, tone=GREEN, **variants):
    @button(name, diameter, diameter, **variants)
    def _(c):
        x, y = plate(c, (1, 0, diameter - 2, diameter), tone, diameter / 2)
        _icon(c, icon, x, y, diameter * 0.5, tone)
