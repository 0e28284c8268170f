"""The shops of the street: their fronts, drawn flat, and whole buildings in room space."""

from dataclasses import dataclass

from kit import *
from world._garden import PETALS, blossom

GROUND_FLOOR, STOREY = 88, 50
SLATE, TILE, MOSS = Tone("#6f83a8"), Tone("#d9694a"), Tone("#5b9a8b")


@dataclass(frozen=True)
class Shop:
    name: str
    wares: tuple
    wall: str
    trim: Tone
    roof: Tone
    storeys: int = 1  # above the shop

    @property
    def height(self):
        return GROUND_FLOOR + STOREY * self.storeys


BAKERY = Shop("Bakery", ("🥐", "🥖", "🥨"), "#ffe0a3", RED, TILE)
FLORIST = Shop("Flowers", ("🌷", "💐", "🌻"), "#c9ead6", PINK, SLATE)
BOOKS = Shop("Books", ("📚", "📖", "📕"), "#e8a584", TEAL, SLATE, 2)
GROCER = Shop("Grocer", ("🍎", "🥕", "🍇"), "#fff3d9", GREEN, TILE)
SWEETS = Shop("Sweets", ("🍭", "🧁", "🍬"), "#ffd0d8", PURPLE, MOSS)
TOYS = Shop("Toys", ("🧸", "🚂", "🎈"), "#bfe0f5", ORANGE, TILE, 2)
TEA = Shop("Tea Room", ("🫖", "🍰", "☕"), "#dcd0f0", TEAL, SLATE)
MUSIC = Shop("Music", ("🎸", "🎺", "🥁"), "#f7c98b", BLUE, MOSS)


def _glass(c, x, y, w, h, frame, radius=2):
    with c.clip(c.rrect(x, y, w, h, radius, vertical(SKY.dark, SKY.light))):
        c.poly([(x + w * 0.1, y), (x + w * 0.3, y), (x + w * 0.3 + h * 0.6, y + h), (x + w * 0.1 + h * 0.6, y + h)], "#ffffff58")
    c.rrect(x, y, w, h, radius, None, darker(frame, 0.5), 3.4)
    c.rrect(x, y, w, h, radius, None, frame, 2)


def window(c, x, y, shutters=None):
    """With the middle of its sill at (x, y)."""
    for side in (-16.5, 10.5) if shutters else ():
        c.rrect(x + side, y, 6, 27, 1, shutters, shutters.edge, 0.7)
    _glass(c, x - 9, y, 18, 27, WHITE)
    c.path(f"M {x} {y} L {x} {y + 27} M {x - 9} {y + 16} L {x + 9} {y + 16}", None, WHITE, 1.3)
    if shutters:
        for index, dx in enumerate((-8, 0, 8)):
            c.circle(x + dx, y + 1.5, 4.4, LEAF, LEAF.edge, 0.6)
            blossom(c, x + dx, y + 3, PETALS[int(x + index) % len(PETALS)], 1.4)
        c.rrect(x - 12, y - 5, 24, 5.5, 1.5, WOOD, WOOD.edge, 0.7)


def awning(c, x, top, width, tone, drop=17):
    count = round(width / 24) * 2 + 1
    c.rect(x + 2, top - drop - 9, width - 4, 12, vertical("#3a1a1c60", "#3a1a1c00"))
    for stripe in range(count):
        high0, high1 = (x + 3 + (width - 6) * edge / count for edge in (stripe, stripe + 1))
        low0, low1 = (x - 1 + (width + 2) * edge / count for edge in (stripe, stripe + 1))
        low, colour = top - drop + 4, Tone(WHITE, dark="#eadfd8") if stripe % 2 else tone
        c.path(f"M {high0} {top} L {low0} {low} C {low0} {low - 9} {low1} {low - 9} {low1} {low} L {high1} {top} Z",
               vertical(colour.light, (0.62, colour), (0.64, colour.dark), colour), tone.edge, 0.6)


def shop_front(c, shop, width):
    """From the origin, to the right and up."""
    edge = darker(shop.wall, 0.55)
    c.rect(0, 0, width, shop.height, vertical(darker(shop.wall, 0.08), (0.15, shop.wall), lighter(shop.wall, 0.15)), edge, 1)
    for brick in range(int(width * shop.storeys / 9)):
        c.rrect(4 + brick * 53 % (width - 16), GROUND_FLOOR + 3 + brick * 29 % (STOREY * shop.storeys - 10), 8, 3, 1,
                darker(shop.wall, 0.09))
    c.rect(0, 0, width, 8, darker(shop.wall, 0.2), edge, 0.8)
    c.rect(-1, GROUND_FLOOR - 2, width + 2, 4, CREAM.light, edge, 0.7)
    count = int(width // 42)
    for storey in range(shop.storeys):
        for index in range(count):
            window(c, width * (index + 0.5) / count, GROUND_FLOOR + 12 + STOREY * storey, shop.trim)

    show = width - 52
    _glass(c, 9, 13, show, 42, shop.trim)
    for index, ware in enumerate(shop.wares):
        c.emoji(ware, 9 + show * (index + 0.6) / 3.2, 24, 18)
    c.rrect(width - 35, 0, 27, 54, 2, shop.trim, shop.trim.edge, 1)
    _glass(c, width - 30, 22, 17, 26, shop.trim.light)
    c.circle(width - 30.5, 16, 1.6, GOLD, GOLD.edge, 0.5)
    awning(c, 3, 67, width - 6, shop.trim)
    c.rrect(width / 2 - 39, 68, 78, 18, 5, CREAM.light, shop.trim.edge, 1.1)
    c.text(shop.name, width / 2, 77, 14, shop.trim.edge, font="Lobster Two", weight=0, fit=70)


def building(iso, shop, start, length, front, facing_right=False, depth=3.6):
    """A shop `length` tiles long. It faces down-left from the line v = front, or down-right from u = front."""
    def corner(along, back, z):
        return (front - back, along, z) if facing_right else (along, front - back, z)

    c, end, eaves = iso.c, start + length, shop.height
    ridge, edge = eaves + 40, darker(shop.wall, 0.55)
    iso.poly([corner(start, -0.35, 0), corner(end + 0.5, -0.35, 0), corner(end + 0.5, depth, 0), corner(start, depth, 0)], "#3a1a1c20")
    iso.poly([corner(start - 0.1, depth + 0.2, eaves - 4), corner(end + 0.15, depth + 0.2, eaves - 4),
              corner(end + 0.15, depth / 2, ridge), corner(start - 0.1, depth / 2, ridge)], shop.roof.dark, shop.roof.edge)
    iso.poly([corner(end, 0, 0), corner(end, depth, 0), corner(end, depth, eaves), corner(end, depth / 2, ridge),
              corner(end, 0, eaves)], darker(shop.wall, 0.06 if facing_right else 0.2), edge)
    with (iso.on_left if facing_right else iso.on_right)(*corner(end, depth / 2, 0)):
        for y in (30, *range(GROUND_FLOOR + 12, eaves, STOREY)):
            for x in (-24, 24):
                window(c, x, y)
        _glass(c, -7, eaves + 4, 14, 14, WHITE, 7)
    with iso.on_right(front, end) if facing_right else iso.on_left(start, front):
        shop_front(c, shop, length * 32)

    def slope(along, share):
        return corner(along, -0.2 + (depth / 2 + 0.2) * share, eaves - 2 + (ridge - eaves + 2) * share)

    first, last = start - 0.1, end + 0.15
    rim = iso.poly([slope(first, 0), slope(last, 0), slope(last, 1), slope(first, 1)], vertical(shop.roof.light, shop.roof))
    with c.clip(rim):
        for row in range(6):
            for tile in range(int(length * 2.5) + 3):
                along = first + (tile - row % 2 / 2) * 0.4
                points = [iso.point(*slope(along + step, (row + rise) / 6)) for step, rise in ((0, 0.7), (0.2, -0.6), (0.4, 0.7))]
                c.path("M {} {} Q {} {} {} {}".format(*(n for point in points for n in point)), None, alpha(shop.roof.dark, 0.8), 0.9)
    c.draw(rim, None, shop.roof.edge, 1.1)
    for colour, thickness in ((shop.roof.edge, 4.5), (CREAM.light, 2.6)):
        iso.line([slope(first, 0), slope(last, 0), slope(last, 1), corner(last, depth + 0.2, eaves - 4)], colour, thickness)
    u, v, z = slope(start + 1, 0.78)
    iso.box(u - 0.22, v - 0.22, u + 0.22, v + 0.22, z, z + 24, "#c9775a")
    iso.box(u - 0.27, v - 0.27, u + 0.27, v + 0.27, z + 24, z + 28, CREAM.dark)
    iso.flat(u - 0.14, v - 0.14, u + 0.14, v + 0.14, z + 28, INK)
