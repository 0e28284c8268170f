"""Heaps of coins."""

from kit import *


def coin_stack(c, x, y, count, radius=13):
    """Coins lying on each other, the lowest centred on (x, y)."""
    thickness = radius * 0.33
    for level in range(count):
        left, low = x + (level * 7 % 3 - 1) * radius * 0.06, y + level * thickness
        Iso(c, left, low).cylinder(0, 0, radius / 45, 0, thickness, GOLD.dark, GOLD, GOLD.edge, radius / 14)
    c.ellipse(left, low + thickness, radius * 0.64, radius * 0.36, GOLD.light, GOLD.dark, radius / 14)
