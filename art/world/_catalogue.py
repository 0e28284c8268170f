"""The rows of content/, so that each gets its pictures and none is forgotten."""

import json

from kit import PROJECT, picture

READS = ["content/objects.json", "content/dishes.json", "content/goals.json", "content/badges.json",
         "content/collections.json"]


def rows(kind, *classes):
    table = json.loads((PROJECT / "content" / f"{kind}.json").read_text(encoding="utf-8"))
    return [row for row in table if not classes or row["class"] in classes]


def paired(table, drawings):
    """Each row with the entry of `drawings` that is named like its key."""
    for row in table:
        if row["key"] not in drawings:
            raise LookupError(f"nothing in art/world draws \"{row['key']}\"")
        yield row, drawings[row["key"]]


def catalogue_picture(name, width, height, draw):
    picture(f"Cache/{name}.png", width, height, draw)
