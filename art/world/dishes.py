"""Every dish from its ingredients to its crumbs. A vessel is drawn with the middle of its base at the origin."""

import math
import random
from collections import namedtuple

from kit import *
from world._catalogue import catalogue_picture, paired, rows
from world._model import SLOPE, rounded
from world._tableware import bacon_and_eggs, board, pizza, porridge, saucer, skewers, steak, steam, tall_drink, utensil, vessel

# `food` is an emoji or a drawing; `served` is "plate" if it needs one, or else the kind of vessel it comes in.
Recipe = namedtuple("Recipe", "food ingredients colour served", defaults=["plate"])
RECIPES = {
    "bacon_eggs": Recipe(bacon_and_eggs, "🥓🥚🧈", "#ffd95e"),
    "porridge": Recipe(porridge, "🌾🥛🍯", "#f3dfb4", "bowl"),
    "stew": Recipe("🍲", "🥔🥩🥕", "#c9713a", "bowl"),
    "pancakes": Recipe("🥞", "🥛🥚🍯", "#f5c877"),
    "spaghetti": Recipe("🍝", "🌾🍅🧄", "#e8583a", "dish"),
    "curry": Recipe("🍛", "🧅🍚🌶", "#d98a2b", "dish"),
    "ramen": Recipe("🍜", "🥬🥚🧅", "#e9b65c", "bowl"),
    "paella": Recipe("🥘", "🍚🦐🍋", "#f7b93a", "dish"),
    "croissants": Recipe("🥐", "🌾🧈🥚", "#f3d9a0"),
    "pizza": Recipe(pizza, "🌾🍅🧀", "#ef7a45"),
    "cookies": Recipe("🍪", "🌾🍫🧈", "#d9a866"),
    "apple_pie": Recipe("🥧", "🌾🍎🧈", "#ecc477"),
    "pretzels": Recipe("🥨", "🌾🧂🧈", "#e8c48c"),
    "roast_chicken": Recipe("🍗", "🌿🍗🍋", "#e0a060"),
    "party_cake": Recipe("🎂", "🥛🍓🥚", "#ffc6d3"),
    "hot_dogs": Recipe("🌭", "🥖🥩🧅", "#d9694a"),
    "burgers": Recipe("🍔", "🥬🥩🍅", "#b5654a"),
    "tacos": Recipe("🌮", "🌽🥩🌶", "#d9873f"),
    "skewers": Recipe(skewers, "🥩🫑🧅", "#c98a4a"),
    "steak": Recipe(steak, "🌿🥩🧄", "#b5483f"),
    "lobster": Recipe("🦞", "🍋🦞🧈", "#f2805a"),
    "coffee": Recipe("☕", "🥛🫘🍫", "#7a4628", "cup"),
    "lemonade": Recipe(tall_drink("#ffe05a", "🍋", TEAL), "🧊🍋🍊", "#ffd34f", "glass"),
    "green_tea": Recipe("🍵", "💧🍃🍯", "#9cc45c", "cup"),
    "smoothie": Recipe(tall_drink("#f2729a", "🍓", GOLD), "🍌🍓🫐", "#f2729a", "glass"),
    "bubble_tea": Recipe("🧋", "🥛🍃🧊", "#d9ae80", "glass"),
    "salad": Recipe("🥗", "🥬🍅🥒", "#86cf62", "bowl"),
    "sandwich": Recipe("🥪", "🍞🧀🍅", "#f3d58a"),
    "burrito": Recipe("🌯", "🍚🥑🫘", "#b9c46a"),
    "sushi": Recipe("🍣", "🍚🐟🥒", "#fff4ea"),
    "bento": Recipe("🍱", "🍚🦐🥦", "#fbe9d0", "dish"),
    "soft_serve": Recipe("🍦", "🥛🧊🍯", "#fff3d6"),
    "shaved_ice": Recipe("🍧", "🧊🍓🍉", "#ff9aa8", "bowl"),
    "flan": Recipe("🍮", "🥛🥚🍯", "#ffd97a", "dish"),
    "sundae": Recipe("🍨", "🥛🍒🍫", "#ffe3d0", "bowl"),
    "shortcake": Recipe("🍰", "🥛🍓🌾", "#ffe9e0"),
}
RIMS = {"stove": "#6fb5e8", "oven": "#f2a65a", "grill": "#ec6a5e", "drinks": "#b9875a", "prep": "#86c47a", "freezer": "#f59ac0"}
SEEN_FROM_ABOVE = {"🥘": 0, "🍪": 0, "🥨": 0, "🦞": 55, "🥐": 0}  # these are laid flat, turned by so many degrees
COLD = ("prep", "freezer")
OUTLINE = alpha(INK, 0.85)
IRON, STEEL = "#4c4a58", "#c9d2dc"


def food(c, recipe, x, y, size):
    """The finished food, resting on (x, y)."""
    with c.layer(outline=OUTLINE, width=0.25 + size / 130), c.at(x, y, size / 24):
        if callable(recipe.food):
            recipe.food(c)
        elif recipe.food in SEEN_FROM_ABOVE:
            with c.at(0, 4, (1, 0.72), SEEN_FROM_ABOVE[recipe.food]):
                c.emoji(recipe.food, 0, 0, 26)
        else:
            c.emoji(recipe.food, 0, 8, 24)


def morsels(c, recipe, y, radius, count=6, size=6.5):
    for index in range(count):
        angle = math.pi / 2 + (-1) ** index * (index + 0.5) * math.pi / count
        c.emoji(recipe.ingredients[index % 3], radius * math.cos(angle), y + radius * SLOPE * math.sin(angle), size)


def ingredients(c, recipe, row):
    board(c)
    with c.layer(outline=OUTLINE, width=0.35):
        for index, x, y in ((0, -7, 8), (2, 8, 7), (1, 0, 3)):
            c.emoji(recipe.ingredients[index], x, y, 14)


def prepared(c, recipe, row):
    vessel(c, 6.5, 13.5, 9, lighter(RIMS[row["appliance"]], 0.2), recipe.colour)
    utensil(c, (3, 9), (13, 22), "#e3ac68")
    morsels(c, recipe, 9.5, 6, 3, 8)


def cooking(c, recipe, row):
    appliance = row["appliance"]
    if appliance == "stove" and recipe.served == "plate":
        utensil(c, (11, 6), (21, 11), "#9a6540", 2.6)
        vessel(c, 11, 14, 3.5, IRON, "#5f5c6c")
        food(c, recipe, 0, 2, 18)
    elif appliance == "stove":
        utensil(c, (-15, 9), (15, 9), IRON, 2.4)
        vessel(c, 11.5, 12, 12, "#e0874e", recipe.colour)
        for x, y, radius in ((-5, 11, 1.7), (3, 13.5, 1.3), (5, 9, 1.9), (-1, 8, 1)):
            c.circle(x, y, radius, lighter(recipe.colour, 0.4), darker(recipe.colour, 0.2), 0.4)
    elif appliance in ("oven", "grill"):
        if appliance == "oven":
            board(c, "#77768a")
        else:
            for x, y in ((-12, 5), (12, 5), (0, 11)):
                c.emoji("🔥", x, y, 12)
        with c.layer(tint="#fff1d460" if appliance == "oven" else None):
            for x, y in ((-5, 3), (5, -1)):
                food(c, recipe, x, y, 16)
    elif appliance == "drinks":
        c.path("M 7 14 C 15 15 15 4 7 4", None, IRON, 2)
        vessel(c, 7, 8, 16, "#d5effa", recipe.colour)
        c.path("M -6.8 9 Q 0 4 6.8 9 L 6.2 0.5 Q 0 -6.5 -6.2 0.5 Z", rounded(recipe.colour))
    elif appliance == "prep":
        board(c)
        morsels(c, recipe, 3.5, 8, 6, 7.5)
        c.emoji("🔪", 5, 13, 16, OUTLINE, 0.3)
    else:
        vessel(c, 10, 12, 10, STEEL, recipe.colour)
        c.path("M -7 9 C -5 15 8 14 6 9 C 4 5 -4 7 -1 10", None, darker(recipe.colour, 0.15), 0.9)
        for x, y in ((-9, 22), (8, 24)):
            c.emoji("❄️", x, y, 8, WHITE, 0.4)
    if appliance not in COLD:
        steam(c, 18)


def portion(c, recipe, row, size):
    if recipe.served == "dish" or recipe.food == "☕":
        food(c, recipe, 0, -size * 0.06, size * 1.25)
    else:
        saucer(c, size * (0.68 if recipe.served == "plate" else 0.52), RIMS[row["appliance"]])
        food(c, recipe, 0, size * 0.04, size)


def cooked(c, recipe, row):
    portion(c, recipe, row, 24)
    for x, y, size in ((-14, 19, 8), (14, 22, 6)):
        sparkle(c, x, y, size + 2, GOLD.dark)
        sparkle(c, x, y, size, "#fffbd0")


def spoiled(c, recipe, row):
    with c.layer(tint="#55682aa0"):
        portion(c, recipe, row, 23)
    for x in (-8, 1, 9):
        c.path(f"M {x} 19 C {x - 4} 22 {x + 4} 25 {x} 29", None, "#86a838d0", 1.6)
    for x, y in ((-15, 21), (15, 16)):
        c.emoji("🪰", x, y, 7)


def on_counter(c, recipe, row):
    saucer(c, 19.5, RIMS[row["appliance"]], "#f1f4f8")
    for x, y in ((0, 6), (-8, 0.5), (8, -0.5)):
        food(c, recipe, x, y, 18.5)


def eating(c, recipe, row):
    portion(c, recipe, row, 20)


def eaten(c, recipe, row):
    rim = RIMS[row["appliance"]]
    saucer(c, 13.5 if recipe.served in ("plate", "dish") else 10.5, rim)
    if recipe.served in ("plate", "dish"):
        dice = random.Random(row["id"])
        for _ in range(7):
            c.circle(dice.uniform(-6, 6), dice.uniform(-2, 4), dice.uniform(0.5, 1.1), darker(recipe.colour, 0.15))
        c.emoji("🍴", 4, 3, 11, OUTLINE, 0.25)
    else:
        foot, mouth, height, colour = {"bowl": (4, 9, 6, rim), "cup": (3.4, 5.5, 7, "#fffdf8"),
                                       "glass": (3.4, 4.6, 12, "#d5effa")}[recipe.served]
        vessel(c, foot, mouth, height, colour, mix(recipe.colour, darker(colour, 0.1), 0.65))
        utensil(c, (1, height - 1), (mouth + 1, height + 6), RED if recipe.served == "glass" else STEEL, 1.1)


def showpiece(c, recipe, row):
    with c.at(50, 32):
        portion(c, recipe, row, 66)


def ingredients_icon(c, recipe, row):
    c.emoji(recipe.ingredients[1], 18, 18, 32, OUTLINE, 0.6)


def prepared_icon(c, recipe, row):
    with c.at(18, 8, 1.15):
        prepared(c, recipe, row)


def cooked_icon(c, recipe, row):
    with c.at(18, 11):
        portion(c, recipe, row, 24)


def _centred(stage):
    def draw(c, recipe, row):
        with c.at(c.w / 2, c.h / 2):
            stage(c, recipe, row)
    return draw


STAGES = (ingredients, prepared, cooking, cooked, spoiled, on_counter, eating, eaten)
PICTURES = [(number, 48, 64, _centred(stage)) for number, stage in enumerate(STAGES, 1)] + [
    (9, 100, 100, showpiece), ("icon_1", 36, 36, ingredients_icon), ("icon_2", 36, 36, prepared_icon), ("icon_4", 36, 36, cooked_icon)]

for row, recipe in paired(rows("dishes"), RECIPES):
    for suffix, width, height, draw in PICTURES:
        catalogue_picture(f"dish_{row['key']}_{suffix}", width, height, lambda c: draw(c, recipe, row))
