"""The room itself: floor tiles and wall segments. Every pattern repeats after 32 units, so neighbours join."""

from world._catalogue import catalogue_picture, paired, rows
from world._materials import *
from world._model import SLOPE

WALL_HEIGHT, DADO = 106, 32
BLEED = 1.3  # a tile reaches this far under the two in front of it, which hides the seam at any zoom
FOOTING = "#a8714a"


def _tile(pattern):
    def draw(c):
        for outer, colour in ((0, FOOTING), (64, darker(FOOTING))):
            c.poly([(outer, 25), (32, 6), (32, 0), (outer, 19)], colour)
            c.line([(outer, 19.4), (32, 0.4)], edge_of(FOOTING), 0.8)
        with Iso(c, 32, 25).on_top(), c.clip(c.rect(-16, -16 - BLEED, 32 + BLEED, 32 + BLEED)):
            for x in (32, 0):
                for y in (-32, 0):
                    with c.at(x - 16, y - 16):
                        pattern(c)
    return draw


def _squares(c, count, colours, grout):
    size = 32 / count
    c.rect(-0.3, -0.3, 32.6, 32.6, grout)
    for column in range(count):
        for row in range(count):
            colour = colours[(column + row) % len(colours)]
            c.rrect(column * size + 0.3, row * size + 0.3, size - 0.6, size - 0.6, 0.8, colour)
            c.line([(column * size + 1.1, row * size + 1.5), (column * size + 1.1, (row + 1) * size - 1.1),
                    ((column + 1) * size - 1.5, (row + 1) * size - 1.1)], lighter(colour, 0.25), 0.6)


def bare_floor(c):
    _squares(c, 1, ["#d9d0c3"], "#bdb2a2")
    for x, y in ((7, 9), (22, 6), (15, 19), (26, 24), (6, 26)):
        c.circle(x, y, 0.6, "#c5bbac")


def honey_tiles(c):
    _squares(c, 2, ["#fdeccb", "#f3d097"], "#e2bd85")


def oak_boards(c):
    c.rect(-0.3, -0.3, 32.6, 32.6, "#a9713f")
    for row, (joint, colour) in enumerate(((6, "#dba468"), (22, "#d0975b"), (13, "#e0ac70"), (28, "#d59d60"))):
        c.rect(-0.5, row * 8 + 0.3, 33, 7.4, colour)
        c.line([(joint, row * 8 + 0.3), (joint, row * 8 + 7.7)], "#a9713f", 0.5)
        for x, y in ((2 + row * 3, 2.6), (17 - row * 2, 5.2)):
            c.line([(x, row * 8 + y), (x + 10, row * 8 + y + 0.2)], "#a9713f50", 0.4)


def kitchen_tiles(c):
    _squares(c, 4, ["#f7fbfa", "#a9dbe2"], "#c2d8da")


def terracotta(c):
    _squares(c, 2, ["#eca97c", "#e39a6c"], "#f3d3ae")
    c.rrect(12, 12, 8, 8, 1, "#f8e6c8")
    blossom(c, 16, 16, 2.9, "#5fb8aa", IVORY)


def diner_checks(c):
    _squares(c, 2, ["#fbf6ec", "#565466"], "#8e8c98")


def tatami(c):
    c.rect(-0.3, -0.3, 32.6, 32.6, "#d8d596")
    for x in range(1, 32, 2):
        c.line([(x, 0), (x, 32)], "#c3c07c", 0.5)
    c.rect(-0.5, -1.2, 33, 2.4, "#6b8a5c")
    c.rect(-0.3, 0, 0.8, 32, "#a5a566")


def red_carpet(c):
    c.rect(-0.3, -0.3, 32.6, 32.6, "#bd3a50")
    c.rect(5, 5, 22, 22, None, "#d9765c", 0.6)
    blossom(c, 16, 16, 3.6, "#eeb252", WINE)


def marble_floor(c):
    _squares(c, 1, [MARBLE], "#d8bd7c")
    with c.at(16, 16, 0.95):
        veins(c, "#9d93a840")
    c.rect(11.5, 11.5, 9, 9, "#8fbdb0", BRASS, 0.9)
    sparkle(c, 16, 16, 7, IVORY)


def _segment(paper, left):
    """Drawn as the left wall; the right one is its mirror image, in more light."""
    def draw(c):
        top = WALL_HEIGHT
        with c.at(0 if left else 38, 0, (1 if left else -1, 1)):
            c.poly([(0, 3.6), (6, 0), (6, top + 6), (0, top + 9.6)], "#d9bf98" if left else "#c4a880")
            c.poly([(0, 3.6), (6, 0), (6, 6), (0, 9.6)], FOOTING)
            c.line([(6, 0.4), (0.4, 3.7), (0.4, top + 9.4)], edge_of(FOOTING), 0.8)
            with c.layer(tint="#8a4a2020" if left else None), Iso(c, 6, 6).on_right(0, 0):
                with c.clip(c.rect(-1, -2, 34, top + 3)):
                    for x in (-32, 0):
                        with c.at(x):
                            paper(c)
                    c.rect(-1, top - 14, 34, 10, vertical("#3a1a1c24", "#3a1a1c00"))
                    _moulding(c, top - 5, 6, IVORY)
            # The coping runs on past the segment's far end, so that the two walls meet in a mitre.
            c.poly([(0, top + 9.6), (6, top + 6), (38, top + 25), (38, top + 32.2)], "#b5764a")
            c.line([(6, top + 6), (40, top + 6 + 34 * SLOPE)], "#7f4a30", 0.9)
            c.line([(6, top + 6), (0.3, top + 9.6), (40, top + 9.6 + 39.7 * SLOPE)], edge_of(FOOTING), 0.8)
    return draw


def _ground(c, colour, z0=-2, z1=WALL_HEIGHT):
    c.rect(0, z0, 33, z1 - z0, colour)


def _moulding(c, z, height, colour):
    c.rect(-1, z - 0.6, 35, height + 1, darker(colour, 0.4))
    c.rect(-1, z, 35, height, vertical(lighter(colour, 0.4), colour, darker(colour, 0.1)))


def _wainscot(c, colour, line=None, boards=False):
    _ground(c, colour, z1=DADO)
    if boards:
        for x in (2, 8.4, 14.8, 21.2, 27.6):
            c.line([(x, 0), (x, DADO)], darker(colour, 0.2), 0.6)
    else:
        inset(c, 16, 10, 24, 17, colour, line)
    _moulding(c, DADO - 1, 3, line or colour)
    _moulding(c, -2, 7.5, darker(colour, 0.12))


def _scatter(pitch):
    """Places in staggered rows above the wainscot."""
    return [(8 + 16 * (row % 2), z) for row, z in enumerate(range(DADO + 10, WALL_HEIGHT - 6, pitch))]


def bare_wall(c):
    _ground(c, "#ece3d4")
    _moulding(c, -2, 7.5, "#cfc3b0")


def mint_stripes(c):
    _ground(c, "#d9f3e6")
    for x in (4, 20):
        c.rect(x, 0, 8, WALL_HEIGHT, "#b0e2cf")
        c.rect(x + 3.6, 0, 0.8, WALL_HEIGHT, "#d9f3e6")
    _wainscot(c, "#cf9459")


def butter_dots(c):
    _ground(c, "#ffe294")
    for x, z in _scatter(8):
        for dx in (0, 16):
            c.circle(x / 2 + dx, z, 1.9, "#fffaf0")
    _wainscot(c, IVORY, boards=True)


def red_brick(c):
    courses(c, (0, -2, 32, WALL_HEIGHT + 2), 16, 7, "#cd6d4c", "#ecd2b2")
    _moulding(c, -2, 7.5, WALNUT)


def sea_tiles(c):
    _ground(c, "#f1f8fb")
    for z, colour in ((86, "#a8dcf5"), (82, "#d2ecf8")):
        c.path(f"M 0 {z} Q 4 {z + 4} 8 {z} Q 12 {z - 4} 16 {z} Q 20 {z + 4} 24 {z} Q 28 {z - 4} 32 {z}", None, colour, 1.8)
    courses(c, (0, 0, 32, 48), 8, 8, "#5cb8dc", "#eaf6fa", stagger=False)
    for x in range(4, 32, 8):
        c.rect(x - 3.65, 40.35, 7.3, 7.3, WHITE)
        sparkle(c, x, 44, 7, NAVY)
    _moulding(c, 48, 2.4, NAVY)
    _moulding(c, -2, 7.5, NAVY)


def diner_wall(c):
    _ground(c, "#ffc6d3")
    sparkle(c, 8, 88, 7, IVORY)
    sparkle(c, 24, 64, 7, IVORY)
    _ground(c, MINT, z1=DADO)
    _ground(c, IVORY, DADO, DADO + 8)
    checks(c, 0, DADO, 8, 2, 4, IVORY, IRON)
    for z in (DADO - 2, DADO + 8):
        _moulding(c, z, 2, CHROME)
    _moulding(c, -2, 7.5, STEEL)


def paper_screen(c):
    _ground(c, vertical("#fffaec", "#fbeac4"))
    for z in range(DADO + 14, WALL_HEIGHT, 14):
        c.rect(0, z, 33, 0.9, OAK)
    for x in (5, 15.5, 26):
        c.rect(x - (x == 15.5) * 0.7, 0, 2.4 if x == 15.5 else 0.9, WALL_HEIGHT, WALNUT if x == 15.5 else OAK)
    _wainscot(c, "#8a5238", boards=True)


def rose_garden(c):
    _ground(c, "#fff1e6")
    for x, z in _scatter(13):
        leaf(c, x, z, 7, 115, SAGE)
        leaf(c, x, z, 7, -60, SAGE)
        blossom(c, x, z, 3.4, "#f78fae", IVORY)
        c.circle(32 - x, z, 0.9, "#f7b9c9")
    _wainscot(c, "#9cc48c", IVORY)


def royal_damask(c):
    _ground(c, "#46589e")
    for x, z in _scatter(13):
        for angle, length in ((0, 8), (45, 6), (-45, 6), (180, 5)):
            leaf(c, x, z - 1, length, angle, "#e3bb62", 0.26)
    _wainscot(c, IVORY, BRASS)


picture("Game/FloorTileEmpty.png", 64, 44, _tile(bare_floor))
for row, pattern in paired(rows("objects", "floorTile"), globals()):
    catalogue_picture(f"object_{row['key']}_1", 64, 44, _tile(pattern))

for number, side in ((1, "Right"), (2, "Left")):
    picture(f"Game/WallTileEmpty{side}.png", 38, 140, _segment(bare_wall, side == "Left"))
    for row, paper in paired(rows("objects", "wallpaper"), globals()):
        catalogue_picture(f"object_{row['key']}_{number}", 38, 140, _segment(paper, side == "Left"))
