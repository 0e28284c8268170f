"""The invite dialog."""

from kit import *


@picture("Interface/InviteScreen/InviteFriendsPanel.png", 423, 166)
def _(c):
    c.text("Your Chef ID:", 8, 150, 16, INK, align="left", fit=101)
    field(c, (3, 92, 320, 38), 10)
    c.text("Friends not cooking yet? Tell them!", c.w / 2, 69, 15, SOFT_INK)
    for start in (6, c.w - 76):
        c.line([(start, 69), (start + 70, 69)], BUTTER.edge, 1.25)


pill_button("Interface/InviteScreen/InviteFriendsInvite.png", 92, 42, "Invite", GREEN)
pill_button("Interface/InviteScreen/InviteFriendsEmail.png", 134, 46, "E-mail", ORANGE, icon="✉️", size=20)
pill_button("Interface/InviteScreen/InviteFriendsText.png", 134, 46, "Text", TEAL, icon="💬", size=20)
pill_button("Interface/InviteScreen/InviteFriendsFBInvite.png", 134, 46, "Friends", BLUE, icon="🤝", size=20)
pill_button("Interface/InviteScreen/InviteScreenInviteButton.png", 72, 32, "Invite", GREEN, size=16)
