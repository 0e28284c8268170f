"""Everything that stands on the floor, from its four sides. The models are in _pieces/, named like their rows' keys."""

import math

from kit import *
from world._catalogue import catalogue_picture, paired, rows
from world._model import Model
from world._pieces import decorations, dining, kitchen

FULL_TILE = 14
CLASSES = {
    dining: ("table", "chair"),
    kitchen: ("stove", "oven", "grill", "drinks", "prep", "freezer", "counter", "cashDesk"),
    decorations: ("floorDecoration",),
}


def _shadow(c, model):
    """It stays inside the tile, where no floor can cover it."""
    reach = min(FULL_TILE, 2 + 0.85 * max(abs(side) for part in model.parts for side in part.low[:2] + part.high[:2]))
    with Iso(c).on_top():
        for step in range(6):
            half = reach + 2 - step
            c.rrect(-half, -half, 2 * half, 2 * half, half * (0.25 if reach == FULL_TILE else 0.8), "#3a1a1c0c")


def _declare(key, build):
    model = Model()
    build(model)
    views = {facing: Canvas(64, 128) for facing in (1, 2, 3, 4)}
    for facing, view in views.items():
        _shadow(view, model)
        model.draw(view, facing)
    height = math.ceil(max(view.h - view.to_image().getbbox()[1] / 2 for view in views.values()))
    for facing, view in views.items():
        catalogue_picture(f"object_{key}_{facing}", 64, height, lambda c: c.image(view, 32, view.h / 2))


for pieces, classes in CLASSES.items():
    for row, build in paired(rows("objects", *classes), vars(pieces)):
        _declare(row["key"], build)
