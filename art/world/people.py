"""The customers' animation frames, the two chefs, the mayor and the waitress."""

from functools import partial

from kit import *
from world._cast import CHEFS, CUSTOMERS, MAYOR, WAITRESS
from world._figure import Figure, Pose, eating, walking, waving

FEET = (32, 19)
LOOKS_PER_ATLAS = 3

# A customer is always drawn over the chair, so one who sits facing away has the chair's back cut out of the picture.
# This is the part of the picture, from the feet, that the backs of all chairs have in common.
CHAIR_BACK = "M -15.2 8.5 L -15.2 29.5 C -13.2 33.3 -1.2 26.2 0.8 20 L 0.8 -1 Z"
PERCH = (1.6, 0.9)  # a little forward on the seat, which keeps that cut small

# Each frame shows for a tenth of a second. The first of "eat" is also how a customer waits at the table.
CHEW = [eating(0, fork="empty", mouth=mouth, eyes="happy", nod=nod) for mouth, nod in (("chewing", 2), ("smile", -1))]
ANIMATIONS = {
    "stay": [Pose()],
    "walk": [walking(frame / 8) for frame in range(8)],
    "eat": [eating(0, fork="empty"), eating(-0.2, fork="empty", nod=4), eating(0.1, fork="laden", nod=4),
            eating(0.55, fork="laden", mouth="open", nod=2), eating(0.9, fork="laden", mouth="open"),
            eating(1, fork="empty", mouth="chewing", eyes="happy", nod=-2),
            eating(0.5, fork="empty", eyes="happy", nod=-2), *CHEW, *CHEW, CHEW[0]],
}


def in_room(c, look, pose, behind, mirrored=False):
    if not pose.seated:
        c.ground_shadow(*FEET, 16, 8.5)
    with c.at(*FEET, (-1 if mirrored else 1, 1)):
        behind_chair_back = pose.seated and behind
        with c.at(*(PERCH if behind_chair_back else (0, 0))):
            Figure(c, look, pose, behind).draw()
        if behind_chair_back:
            c.erase(c.path(CHAIR_BACK))


for index, look in enumerate(CUSTOMERS):
    for animation, poses in ANIMATIONS.items():
        for facing in (1, 3):
            for frame, pose in enumerate(poses, 1):
                picture(f"Characters/character{index + 1}{animation}{facing}_{frame:03}", 64, 98,
                        partial(in_room, look=look, pose=pose, behind=facing == 3),
                        atlas=f"Characters{index // LOOKS_PER_ATLAS}")

for number, chef in CHEFS.items():
    for facing in (1, 2, 3, 4):
        picture(f"Avatars/Avatar{number}_{facing}.png", 64, 106,
                partial(in_room, look=chef, pose=Pose(), behind=facing > 2, mirrored=facing % 2 == 0))

    @picture(f"Avatars/AvatarImage{number}.png", 84, 124)
    def _(c):
        c.ground_shadow(42, 7, 24, 7)
        with c.at(42, 7, 1.36):
            Figure(c, chef, waving(), line=0.8).draw()

    @picture(f"Avatars/AvatarPortrait{number}.png", 100, 100)
    def _(c):
        ground = SKY if number == 1 else Tone("#ffc9c0")
        c.rect(0, 0, 100, 100, radial(lighter(ground, 0.7), ground))
        with c.at(50, -48, (-1.78, 1.78)):
            Figure(c, chef, Pose(mouth="open"), line=0.7).draw()


@picture("Interface/Shared/SharedAvatarMayor.png", 170, 262)
def _(c):
    c.ground_shadow(92, 14, 56, 13)
    with c.at(92, 15, 3):
        Figure(c, MAYOR, waving(), line=0.55).draw()


# She stands in the corner beside a centred dialog, so her tray must end short of 200.
@picture("Interface/Shared/Waitress.png", 200, 300)
def _(c):
    serving = Pose((((2, -15, 31), (3, -22, 35)), waving().arms[1]), mouth="open", nod=-4)
    c.ground_shadow(70, 18, 62, 14)
    with c.layer(outline=WHITE, width=3, shadow=3), c.at(70, 22, (-3.45, 3.45)):
        figure = Figure(c, WAITRESS, serving, line=0.5)
        figure.draw()
        x, y = figure.point(*serving.arms[0][1])
        c.ellipse(x - 3, y + 3, 10, 2.2, vertical(WHITE, SILVER), SILVER.edge, 0.5)
        c.emoji("🧁", x - 4, y + 10, 14, outline=INK)
