"""The coin shop and the free-gem offers."""

from kit import *

# The shop's strip is 429 x 295: two tiles by two, 5 apart.
TILE = 207, 140


@picture("Interface/Shop/BuyGemsBackground.png", 470, 372)
def _(c):
    panel(c, title="Coin Shop", band=46)


@button("Interface/Shop/ShopItemField.png", *TILE)
def _(c):
    card(c, tone=Tone("#fff6dd", WHITE, CREAM.dark, CREAM.edge), radius=14)
    c.ellipse(c.w / 2, 74, 84, 56, radial("#ffd45ea0", (0.55, "#ffdf8060"), "#ffe9a000"))


picture("Interface/Shop/ShopItemBuyButton.png", 136, 33, lambda c: plate(c, tone=GREEN, radius=16))
picture("Interface/Shop/ShopItemGemIcon.png", 26, 22, lambda c: gem(c, 11, 11, 21))
picture("Interface/Shop/ShopItemCoinIcon.png", 22, 18, lambda c: coin(c, 9, 9, 17))


@picture("Interface/Shop/ShopItemGems0.png", 110, 84)
def _(c):
    for x, y, size, lean in ((24, 38, 38, 20), (86, 38, 38, -20), (55, 50, 60, 0)):
        with c.at(x, y, rotate=lean):
            gem(c, 0, 0, size)
    sparkle(c, 92, 68, 16, GOLD)
    sparkle(c, 17, 66, 11, GOLD)


picture("Interface/FreeGems/FreeGemsItemBack.png", 48, 48, lambda c: card(c, tone=Tone("#fffaea", WHITE, CREAM.dark, CREAM.edge)))
picture("Interface/FreeGems/FreeGemsDiamondBox.png", 62, 40, lambda c: field(c, radius=10))
picture("Interface/FreeGems/FreeGemsDiamond.png", 38, 38, lambda c: gem(c, 19, 19, 35))
picture("Interface/FreeGems/FreeGemsCheck.png", 32, 32, lambda c: check(c, 18, 16, 26, GREEN))

for name, symbol, tone in (("freegem_gpgs_icon", "🎮", GREEN), ("FreeGemsFacebook", "👍", BLUE),
                           ("FreeGemsInstagram", "📷", PINK), ("FreeGemsTwitter", "💬", TEAL)):
    @picture(f"Interface/FreeGems/{name}.png", 46, 48)
    def _(c):
        c.emoji(symbol, *plate(c, tone=tone, radius=12), 28, outline=tone.edge)
