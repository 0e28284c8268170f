"""Icons of goals, requirements, badges, collectibles and prizes, and the shop's picture of an expansion."""

from kit import *
from world._catalogue import catalogue_picture, paired, rows
from world._materials import checks
from world._pieces import decorations, dining, kitchen
from world._model import Model

SIZE = 64


def piece(build):
    """A piece of furniture as a symbol."""
    def draw(c, x, y, size):
        model = Model()
        build(model)
        sheet = Canvas(96, 128)
        model.draw(sheet, 1, (48, 32))
        left, top, right, bottom = (edge / 2 for edge in sheet.to_image().getbbox())
        with c.at(x, y, size / max(right - left, bottom - top)):
            model.draw(c, 1, (48 - (left + right) / 2, 32 - sheet.h + (top + bottom) / 2))
    return draw


def floor_tile(c, x, y, size):
    with c.at(x, y + size * 0.04, size / 66):
        view = Iso(c, 0, 0)
        view.box(-0.5, -0.5, 0.5, 0.5, -6, 0, WOOD)
        with view.on_top():
            checks(c, -15.4, -15.4, 4, 4, 7.7, CREAM.light, TEAL)


def wallpaper(c, x, y, size):
    with c.at(x, y, size / 64, -8):
        with c.clip(sheet := c.rect(-21, -27, 40, 46, "#d9f3e6")):
            for left in range(-18, 20, 10):
                c.rect(left, -27, 5, 46, "#6fcdb0")
        c.draw(sheet, None, TEAL.edge, 1.4)
        c.rrect(-24, 13, 46, 14, 6, vertical(WHITE, "#6fcdb0"), TEAL.edge, 1.4)
        c.ellipse(19, 20, 4, 7, CREAM, TEAL.edge, 1.4)


def expansion(c, x, y, size):
    with c.at(x, y - size * 0.08, size / 92):
        view = Iso(c, 0, 0)
        view.box(-0.7, -0.7, 0.7, 0.7, -4, 0, WOOD, top=GREEN.light)
        with view.on_top():
            checks(c, -22, -4, 4, 4, 6.5, CREAM.light, "#f3c277")
        view.box(-0.7, -0.7, 0.12, -0.62, 0, 18, "#b0e2cf", top=WOOD)
        view.box(-0.7, -0.62, -0.62, 0.12, 0, 18, "#d9f3e6", top=WOOD)
        for turn, place in ((0, (13, 7)), (-90, (-7, -13))):
            with view.on_top(z=1), c.at(*place, rotate=turn):
                c.poly([(-7, 3), (0, 3), (0, 8), (9, 0), (0, -8), (0, -3), (-7, -3)], WHITE, GREEN.edge, 1.1)


def symbol(c, what, x, y, size):
    if callable(what):
        what(c, x, y, size)
    else:
        c.emoji(what, x, y, size - 2, INK, 0.7)


def plain(what, extra=None):
    def draw(c):
        symbol(c, what, c.w / 2, c.h / 2, c.w - 5)
        if extra:
            c.circle(c.w - 11, 11, 10, vertical(GREEN.light, GREEN.dark), GREEN.edge, 1.2)
            extra(c, c.w - 11, 11, 13)
    return draw


def rosette(what, tone):
    def draw(c):
        for paint in ((None, tone.edge, 2.4), (tone,)):
            for step in range(14):
                with c.at(32, 32, rotate=step * 360 / 14):
                    c.circle(0, 24, 6.4, *paint)
        c.circle(32, 32, 24, radial(WHITE, CREAM), tone.dark, 1.6)
        symbol(c, what, 32, 32, 36)
    return draw


TABLE, CHAIR = piece(dining.picnic_table), piece(dining.cottage_chair)
STOVE, COUNTER, PLANT = piece(kitchen.stove), piece(kitchen.pine_counter), piece(decorations.fern)

GOALS = {
    "open_doors": "🍳", "more_seats": CHAIR, "second_stove": STOVE, "name": "✏️", "pancakes": "🥞", "cosy": PLANT,
    "bakery": "🥐", "regulars": "😋", "expand": expansion, "coffee": "☕", "makeover": "🎨", "italian": "🍝",
    "cookout": piece(kitchen.grill), "full_house": TABLE, "diner": piece(decorations.jukebox), "greens": "🥗",
    "landmark": "🗺️", "noodles": "🍜", "ice_cream": "🍦", "fine_dining": "🍣", "roast": "🍗", "talk_of_town": "📰",
    "master_chef": "🏆", "decorator": "🖼️", "neighbors": "👋", "gifts": "🎁", "big_tipper": "🎩", "tip_jar": "💰",
    "tea_time": "🍪", "daily_special": "🛎️",
}
BADGES = {
    "big_spender": (coin, ORANGE), "gem_lover": (gem, PURPLE), "host": (TABLE, RED), "curator": ("🖼️", TEAL),
    "decorator": (PLANT, GREEN), "buffet": (COUNTER, BLUE), "gadgets": (STOVE, TEAL), "friendly": ("👋", PINK),
    "tipper": ("🎩", GOLD), "cook": ("🍳", RED), "spoiled": ("🎁", BLUE), "giver": ("💝", PURPLE), "tip_top": ("💰", GREEN),
    "paperhanger": (wallpaper, PINK), "tiler": (floor_tile, ORANGE),
}
COLLECTIBLES = {
    "chili": "🌶️", "garlic": "🧄", "herbs": "🌿", "candy": "🍬", "lollipop": "🍭", "chocolate": "🍫",
    "tulip": "🌷", "sunflower": "🌻", "rose": "🌹", "balloon": "🎈", "kite": "🪁", "drum": "🥁",
}
REQUIREMENTS = {
    "AddTable": TABLE, "AddChair": CHAIR, "AddAppliance": STOVE, "AddFloorDecor": PLANT, "AddWallDecor": "🖼️",
    "AddCounter": COUNTER, "AddWallpaper": wallpaper, "AddFloorTile": floor_tile, "AddFriends": "🧑", "InstallApp": "📲",
    "ServeCustomer": "😋", "Facebook": "🔗", "NameRestaurant": "✏️", "RateIcon": heart, "Level": star, "Coins": coin,
    "Expand": expansion,
}

for row, what in paired(rows("goals"), GOALS):
    catalogue_picture(f"goal_{row['key']}", SIZE, SIZE, plain(what))
for row, (what, tone) in paired(rows("badges"), BADGES):
    catalogue_picture(f"badge_{row['key']}", SIZE, SIZE, rosette(what, tone))
for row, what in paired([item for collection in rows("collections") for item in collection["items"]], COLLECTIBLES):
    catalogue_picture(f"collectible_{row['key']}", SIZE, SIZE, plain(what))
for name, what in REQUIREMENTS.items():
    picture(f"Interface/GoalOverview/GoalOverview{name}.png", 58, 58, plain(what, plus if name.startswith("Add") else None))
for name, what in (("Coin", coin), ("Experience", star), ("Gem", gem)):
    picture(f"Interface/DailyBonus/DailyBonus{name}.png", 50, 50, plain(what))
picture("Interface/Design/Extension.png", 96, 72, lambda c: expansion(c, 48, 38, 92))
