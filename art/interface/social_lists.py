"""The lists of other players (neighbours, community, news, wall) and the popups for a new neighbour or gift."""

from kit import *

ROW_WIDTH = 404
PEACH = Tone("#fff3e2", "#ffffff", "#f6d9ae", "#dc9f52")
ROSE = Tone("#ffedf2", "#fffafc", "#f9cddb", "#dd8ba6")
ICE = Tone("#e9f6ff", "#fbfeff", "#c5e3f8", "#7bb2dc")
MINT = Tone("#f0fadb", "#fcfff4", "#d3eba9", "#93bd5c")

TONES = {"Visit": BLUE, "Gift": PINK, "Accept": GREEN, "Use": GREEN, "Done": GREEN, "Post": GREEN, "Edit": ORANGE,
         "Decline": RED, "Remove": RED, "Delete": RED}


def buttons(screen, width, height, size, *names):
    for name in names:
        pill_button(f"Interface/{screen}/{screen}{name}Button.png", width, height, name, TONES[name], size=size)


def row(name, height, tone, window=None):
    """A list row; `window` is the box of the portrait or icon on it."""
    @picture(name, ROW_WIDTH, height)
    def _(c):
        card(c, None, tone, 9)
        if window:
            c.rrect(*window, 7, WHITE, tone.dark, 1)


for screen in ("NeighborsScreen", "SocialScreen"):
    picture(f"Interface/{screen}/{screen}PopularityStar.png", 24, 24, lambda c: star(c, 12, 12, 23, PINK))

buttons("NeighborsScreen", 72, 30, 16, "Visit", "Gift", "Remove")
buttons("NeighborsScreen", 66, 28, 15, "Edit", "Done")

buttons("SocialScreen", 72, 32, 16, "Visit")
row("Interface/SocialScreen/SocialScreenItemBackground.png", 48, PEACH)

# The buttons of the news lie right under a line of text, so they leave the top of their picture clear.
for name in ("Visit", "Accept", "Decline", "Use", "Gift"):
    @button(f"Interface/NewsScreen/NewsScreen{name}Button.png", 72, 29)
    def _(c):
        caption(c, name, *plate(c, (0, 0, 72, 24), TONES[name], 12), 13, TONES[name])

row("Interface/NewsScreen/NewsScreenGiftItem.png", 53, ROSE, (4, 5, 44, 44))
row("Interface/NewsScreen/NewsScreenInviteItem.png", 53, ICE, (4, 5, 44, 44))
row("Interface/NewsScreen/NewsScreenTipsItem.png", 42, MINT)

buttons("WallScreen", 76, 31, 17, "Post")
buttons("WallScreen", 51, 21, 12, "Visit", "Delete")
picture("Interface/WallScreen/WallScreenItemBack.png", 18, 18,
        lambda c: c.rrect(0.5, 0.5, 17, 17, 4, WHITE, "#ecd2a0", 1))


@picture("Interface/WallScreen/WallScreenItemSeparator.png", 422, 8)
def _(c):
    for x in range(12, 420, 8):
        c.circle(x, 4, 1.1, BUTTER.edge)


for screen in ("NewFriendScreen", "NewGiftScreen"):
    for name, icon in (("Accept", check), ("Decline", cross), ("Visit", "🏠")):
        pill_button(f"Interface/{screen}/{screen}{name}Button.png", 136, 46, name, TONES[name], icon)


@picture("Interface/NewGiftScreen/NewGiftScreenBackground.png", 493, 338)
def _(c):
    panel(c, title="New Gift!")
    c.circle(246, 122, 78, radial("#ffffffe0", CLEAR))
    insert(c, (36, 180, 420, 74))
    c.ground_shadow(246, 80, 44, 8)
    c.emoji("🎁", 246, 123, 92, outline=INK, width=1.25)
    for side in (-1, 1):
        with c.at(246 + side * 132, 120, (-side, 1)):
            c.emoji("🎉", 0, 0, 54, outline=INK)
        for dx, y, size in ((62, 152, 17), (76, 104, 12)):
            sparkle(c, 246 + side * dx, y, size)
