"""The profile, the settings, the login dialogs and the help."""

from functools import partial

from kit import *

LAGOON = Tone("#3fb0b4", "#9be8dc", "#2b8f9c", "#1b626e")
PROFILE = "Interface/ProfileScreen/ProfileScreen"


def emoji(symbol):
    return lambda c, x, y, size: c.emoji(symbol, x, y, size, outline=INK, width=0.8)


@picture(PROFILE + "Background.png", 493, 338)
def _(c):
    panel(c, title="Profile")
    c.text("Restaurant name", 47, 265, 15, INK, align="left")
    field(c, (38, 215, 326, 36), 10)

    # The game writes each figure at (x, y), beside its icon.
    for x, y, heading, icon in ((95, 167, "Experience", star), (223, 167, "Happiness", emoji("😀")),
                                (95, 96, "Neighbors", emoji("🏘")), (223, 96, "Popularity", partial(star, tone=PINK))):
        left, width = (38, 142) if x < 200 else (184, 124)
        card(c, (left, y - 26, width, 67))
        c.text(heading, left + width / 2, y + 28, 12, SOFT_INK)
        icon(c, max(x - 26, left + 20), y, 27)

    box = c.rrect(317, 72, 134, 135, 14, LAGOON)
    with c.clip(box):
        c.circle(384, 146, 90, radial(LAGOON.light, LAGOON))
        for ray in range(12):
            with c.at(384, 146, rotate=ray * 30):
                c.poly([(0, 0), (120, -15), (120, 15)], "#ffffff1c")
        c.draw(box, stroke="#ffffff70", width=6)
    c.draw(box, stroke=LAGOON.edge, width=1.5)


pill_button(PROFILE + "ApplyButton.png", 82, 38, "Apply", GREEN, size=17)
pill_button(PROFILE + "ChangeButton.png", 82, 38, "Change", ORANGE, size=17)
round_button(PROFILE + "EditButton.png", 36, "✏", ORANGE)

pill_button("Interface/FacebookLoginScreen/FacebookLoginScreenLaterButton.png", 160, 38, "Later", ORANGE, size=19)


@picture("Interface/Settings/SettingsBackground.png", 493, 338)
def _(c):
    panel(c, title="Settings")
    columns = ((185, "Notifications", (("🍲", "Food"), ("💰", "Tips"), ("💬", "Comments"))),
               (415, "Audio", (("🎵", "Music"), ("🔔", "Sounds"))))
    for x, heading, rows in columns:
        left = x - 167
        insert(c, (left, 90, 222, 184))
        c.text(heading, left + 111, 250, 19, INK)
        for row, (symbol, name) in enumerate(rows):
            y = 210 - 44 * row
            c.line([(left + 12, y + 22), (left + 210, y + 22)], "#f0dcae", 1)
            emoji(symbol)(c, left + 24, y, 24)
            c.text(name, left + 43, y, 16, INK, align="left", fit=80)
            well(c, (x - 38, y - 14, 76, 29), BUTTER, 14.5)


for state, tone in (("On", GREEN), ("Off", GREY)):
    @picture(f"Interface/Settings/SettingsSwitcher{state}.png", 46, 32)
    def _(c):
        x, y = plate(c, None, tone, 16)
        caption(c, state.upper(), x, y, 13, tone)


for state, tone, turn in (("Normal", ORANGE, 0), ("Pressed", GREEN, -90)):
    round_button(f"Interface/Help/HelpFaqButton{state}.png", 36, partial(arrow, rotate=turn, edge=tone.edge), tone,
                 pressed=False)
