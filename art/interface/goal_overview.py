"""The buttons of a goal's requirement rows."""

from kit import *

for name, text, tone in (("Name", "Go", ORANGE), ("Install", "Install", BLUE), ("Buy", "Buy", GREEN)):
    @button(f"Interface/GoalOverview/GoalOverview{name}Button.png", 68, 44)
    def _(c):
        caption(c, text, *plate(c, tone=tone, radius=13), 20, tone, fit=54)


# The game writes the price under the caption.
@button("Interface/GoalOverview/GoalOverviewSkipButton.png", 68, 58)
def _(c):
    plate(c, tone=PURPLE, radius=13)
    caption(c, "Skip", 34, 45, 16, PURPLE)


@picture("Interface/GoalOverview/GoalOverviewReadyIcon.png", 46, 46)
def _(c):
    c.circle(23, 23, 21, vertical(GREEN.light, GREEN), GREEN.edge, 1.5)
    check(c, 23, 23, 26)
