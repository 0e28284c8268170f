"""The coin packs of the shop, smallest first. Prompts show the largest for any price."""

from interface._money import coin_stack
from kit import *

# Stacks as (x, y, coins), the far ones first.
PACKS = (
    [(-10, 24, 5), (12, 20, 3)],
    [(-9, 30, 8), (15, 28, 6), (-26, 21, 4), (0, 17, 3)],
    [(-11, 35, 9), (13, 35, 8), (-29, 26, 7), (29, 26, 6), (0, 24, 6), (-20, 14, 3), (4, 12, 2)],
)

for number, stacks in enumerate(PACKS, 1):
    @picture(f"Interface/Shop/ShopItemCoins{number}.png", 90, 84)
    def _(c):
        with c.at(45, 0):
            for x, y, _ in stacks:
                c.ground_shadow(x, y - 2, 16, 10)
            for stack in stacks:
                coin_stack(c, *stack)
            coin(c, 9 + number * 6, 19, 27)
            sparkle(c, -18, 35 + number * 10, 14)
