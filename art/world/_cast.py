"""Everyone who appears in the game."""

from kit import *
from world._figure import SKINS, Look

DENIM, NIGHT = "#4a6fa5", "#4a4660"
RAVEN, CHESTNUT, GINGER, BLOND, SNOW = "#3b2f3a", "#7a4526", "#d9682d", "#f2c45a", "#e4e1e6"

CUSTOMERS = (
    Look(SKINS[0], CHESTNUT, "short", BLUE, NIGHT),
    Look(SKINS[3], RAVEN, "long", GOLD, GOLD, "dress", WHITE, RED, extras=("lashes",)),
    Look(SKINS[4], RAVEN, "curly", GREEN, DENIM, shoes=WHITE),
    Look(SKINS[0], BLOND, "parted", PINK, DENIM, "dungarees", TEAL, PINK.dark, tied="tail", extras=("lashes",)),
    Look(SKINS[1], SNOW, "bald", "#b5763e", "#6d6a62", "jacket", LEAF, extras=("moustache", "glasses")),
    Look(SKINS[1], RAVEN, "bob", WHITE, RED.dark, "stripes", RED, extras=("lashes",)),
    Look(SKINS[2], CHESTNUT, "short", ORANGE, DENIM, accent=RED, shoes=WHITE, hat="cap"),
    Look(SKINS[0], SNOW, "parted", PURPLE, PURPLE, "dress", CREAM, tied="bun", extras=("glasses", "lashes")),
    Look(SKINS[3], RAVEN, "spiky", "#3f5f94", "#34496f", "jacket", GOLD, RAVEN),
    Look(SKINS[0], GINGER, "long", TEAL, TEAL, "dress", PINK, CREAM, hat="sun", extras=("lashes",)),
    Look(SKINS[1], GINGER, "short", LEAF.dark, NIGHT, "stripes", GOLD, hat="beanie", extras=("beard",)),
    Look(SKINS[4], RAVEN, "parted", RED.light, WHITE, "dress", GOLD, GOLD, tied="bunches", extras=("lashes",)),
)

CHEFS = {
    1: Look(SKINS[1], CHESTNUT, "short", WHITE, NIGHT, "whites", RED, hat="toque"),
    2: Look(SKINS[2], "#5a2f24", "parted", WHITE, NIGHT, "whites", TEAL, tied="tail", hat="toque", extras=("lashes",)),
}
MAYOR = Look(SKINS[1], SNOW, "bald", "#5f5488", NIGHT, "jacket", GOLD, RAVEN, hat="top", extras=("moustache", "sash"))
WAITRESS = Look(SKINS[0], GINGER, "bob", TEAL, TEAL, "apron", RED, RED, hat="bow", extras=("lashes",))
