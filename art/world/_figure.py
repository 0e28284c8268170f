"""People: a look, a pose, and the drawing of the two together, standing on the origin.

A joint is (ahead, aside, up) from the point between the feet; a positive `aside` is the side nearer to the viewer.
"""

import math
from dataclasses import dataclass

from kit import *
from world._head import Head

HIP, SHOULDER, HEAD = 19, 34.5, 51
SEAT_DROP = 2  # puts the hips on a seat that is 14 high
FAR, NEAR = -1, 1
SKINS = ("#ffdfc4", "#f7c9a0", "#e3a877", "#c08354", "#93603c")


@dataclass(frozen=True)
class Look:
    skin: str
    hair: str
    style: str  # short, spiky, parted, bob, long, curly or bald
    top: str
    bottom: str
    outfit: str = "shirt"  # shirt, stripes, dress, jacket, dungarees, apron or whites
    accent: str = RED
    shoes: str = "#6b4030"
    tied: str = ""  # bun, tail or bunches
    hat: str = ""  # cap, beanie, sun, top, toque or bow
    extras: tuple = ()  # lashes, glasses, beard, moustache, sash


@dataclass(frozen=True)
class Pose:
    """Limbs are (far, near); each is (elbow, hand) or (knee, foot)."""
    arms: tuple = (((0, -11, 28), (1.5, -12, 22)), ((0, 11, 28), (1.5, 12, 22)))
    legs: tuple = (((0, -4.3, 11), (0, -4.5, 2.5)), ((0, 4.3, 11), (0, 4.5, 2.5)))
    lift: float = 0
    nod: float = 0  # degrees
    mouth: str = "smile"  # smile, open or chewing
    eyes: str = "open"  # open or happy
    seated: bool = False
    fork: str = ""  # empty or laden


def walking(phase):
    """`phase` runs from 0 to 1 over two steps."""
    arms, legs = [], []
    for side in (FAR, NEAR):
        angle = 2 * math.pi * phase + (side == FAR) * math.pi
        swing, rise = math.sin(angle), max(0, math.cos(angle))
        legs.append(((4.5 * swing + 3 * rise, 4.2 * side, 11 + 2 * rise), (8 * swing, 4.2 * side, 2.5 + 3.5 * rise)))
        arms.append(((-3.5 * swing, 11 * side, 28.5), (1 - 7.5 * swing, 11.5 * side, 23 + 1.5 * abs(swing))))
    return Pose(tuple(arms), tuple(legs), lift=0.8 * math.cos(4 * math.pi * phase), nod=1.5 * math.sin(2 * math.pi * phase))


def eating(raised, **face):
    """`raised` runs from 0, the fork at the plate, to 1, the fork at the mouth."""
    hand = (14 - 7 * raised, 8 - 0.5 * raised, 31 + 9 * raised)
    arms = (((5, -10, 29), (13, -7, 29)), ((4, 12, 28 + 3 * raised), hand))
    legs = tuple(((11, 4.4 * side, 17), (12, 4.6 * side, 6)) for side in (FAR, NEAR))
    return Pose(arms, legs, lift=-SEAT_DROP, seated=True, **face)


def waving(**face):
    return Pose((((2, -15, 35), (3, -20.5, 42)), ((-2, 14.5, 29), (2, 10, 23))), mouth="open", nod=-4, **face)


class Figure:
    """Faces down-left, or up-right when seen from `behind`. Mirror the canvas for the other two facings."""

    def __init__(self, c, look, pose=Pose(), behind=False, line=0.9):
        self.c, self.look, self.pose, self.behind, self.line = c, look, pose, behind, line
        self.head = Head(c, look, line)
        self.part = self.head.part

    def point(self, ahead, aside, up):
        ahead *= 1 if self.behind else -1
        return 0.78 * ahead + 0.88 * aside, 0.44 * ahead - 0.24 * aside + up

    def draw(self):
        c, pose = self.c, self.pose
        # Arms that reach forward are hidden by the body from behind, and cross it from the front.
        early = (FAR, NEAR) if self.behind and pose.seated else (FAR,)
        late = [side for side in (FAR, NEAR) if side not in early]
        if not self.behind:
            with self._at_head():
                self.head.behind()
        for side in (FAR, NEAR):
            self._leg(side)
        with c.at(0, pose.lift):
            for side in early:
                self._arm(side)
            self._body()
            if not pose.seated:
                for side in late:
                    self._arm(side)
        with self._at_head():
            if self.behind:
                self.head.back()
            else:
                self.head.front(pose.mouth, pose.eyes)
        if pose.seated:
            with c.at(0, pose.lift):
                for side in late:
                    self._arm(side)

    def _at_head(self):
        return self.c.at(0.8 if self.behind else -0.8, HEAD + self.pose.lift, rotate=self.pose.nod)

    def _limb(self, points, colour, thickness):
        self.c.line(points, darker(colour, 0.62), thickness + 2 * self.line)
        self.c.line(points, colour, thickness)

    def _leg(self, side):
        look, (knee, foot) = self.look, self.pose.legs[side == NEAR]
        bare, shade = look.outfit in ("dress", "apron"), 0.12 * (side == FAR)
        heel, toe = (self.point(foot[0] + reach, foot[1], foot[2] - 0.8) for reach in (-0.5, 3))
        self._limb([heel, toe], darker(look.shoes, shade), 4.6)
        joints = [(0, 4.2 * side, HIP + self.pose.lift), knee, (*foot[:2], foot[2] + 2.6)]
        self._limb([self.point(*joint) for joint in joints], darker(look.skin if bare else look.bottom, shade), 4 if bare else 5.6)

    def _arm(self, side):
        look = self.look
        shoulder, elbow, hand = (self.point(*joint) for joint in ((0, 8 * side, SHOULDER - 1), *self.pose.arms[side == NEAR]))
        sleeve = darker(look.top, 0.1 * (side == FAR))
        if self.pose.fork and side == NEAR:
            self._fork(*hand)
        if look.outfit in ("jacket", "whites", "stripes"):
            self._limb([shoulder, elbow, hand], sleeve, 4.6)
        else:
            self._limb([shoulder, elbow, hand], look.skin, 3.5)
            self._limb([shoulder, [(a + b) / 2 for a, b in zip(shoulder, elbow)]], sleeve, 5.2)
        self.c.circle(*hand, 2.8, look.skin, darker(look.skin, 0.58), self.line)

    def _fork(self, x, y):
        with self.c.at(x, y, (-1 if self.behind else 1, 1), 0):
            self._limb([(0, 0), (-4, 4.5)], SILVER.light, 0.9)
            self._limb([(-4, 4.5), (-5.2, 6)], SILVER.light, 2)
            if self.pose.fork == "laden":
                self.part((-5.4, 6.2, 2.1), ORANGE)

    def _body(self):
        c, look = self.c, self.look
        if look.outfit in ("dress", "apron"):
            low = 16.5 if self.pose.seated else 12.5
            self.part(f"M -8 26 Q -11.5 20 -12.5 {low + 2} Q 0 {low - 4.5} 12.5 {low + 0.5} Q 11.5 20 8 26 Z", look.bottom)
            hem = 23
        else:
            self.part("M -8.8 23 L -8.6 17.5 Q 0 13 8.6 16 L 8.8 23 Z", look.bottom)
            hem = 19.5
        trunk = c.path(f"M -9.2 {hem + 1} Q -10 32 -7 37 Q 0 41 7.4 36.5 Q 10 31 9.3 {hem - 0.3} Q 0 {hem - 3.8} -9.2 {hem + 1} Z",
                       look.top)
        with c.clip(trunk):
            self._outfit()
            c.rect(-10, 14, 20, 27, horizontal("#ffffff20", (0.5, "#3a1a1c00"), "#3a1a1c30"))
            c.ellipse(0, 38, 10, 3.6, "#3a1a1c28")
        c.draw(trunk, None, darker(look.top, 0.62), self.line)
        if look.outfit == "apron" and self.behind:
            self.part("M -1 22 C -10 29 -10 15 -1 22 C 8 29 8 15 -1 22 Z", WHITE)
        elif look.outfit == "apron":
            self.part("M -5.5 31 L 2.5 30.6 L 3 23 L 6.5 22.5 C 9 9 -12 10 -8.8 23.2 L -6 23 Z", WHITE)
            heart(c, -1.5, 18.5, 4.6, Tone(look.accent))

    def _outfit(self):
        c, look = self.c, self.look
        if look.outfit == "stripes":
            for y in (22.5, 27, 31.5):
                c.path(f"M -11 {y + 1} Q 0 {y - 3} 11 {y}", None, look.accent, 2)
        elif look.outfit == "dungarees":
            self.part("M -11 24 L -6.5 24 L -6 31 L 4 30.5 L 4.5 23.5 L 11 23.5 L 11 12 L -11 12 Z", look.bottom)
            for x in (-5, 3):
                c.line([(x, 30), (x * 1.2, 39)], look.bottom, 2)
                c.circle(x, 29.3, 0.9, GOLD)
        elif look.outfit == "dress":
            c.path("M -11 24.8 Q 0 20.6 11 23.6", None, look.accent, 2.6)
        if self.behind:
            return
        if look.outfit == "jacket":
            self.part("M -6.5 39 L -2 24 L 3.5 39 Z", WHITE)
            self.part("M -1.8 36 L -3.3 29 L -2 26 L -0.3 29 Z", look.accent)
            c.line([(-2, 24), (-2, 16)], darker(look.top, 0.5), self.line)
            c.circle(-0.3, 21.5, 0.8, GOLD)
        elif look.outfit == "whites":
            for x, y in ((-5, 28), (1, 27.6), (-5, 23), (1, 22.6)):
                c.circle(x, y, 0.95, "#6f6478")
            self.part("M -8 38 Q -7 33.5 -2 33 L -4.5 29.8 L -1.6 30.8 L 1 29.6 L -0.6 33 Q 6 33.5 8 38 Z", look.accent)
        elif look.outfit != "dungarees":
            self.part("M -7 38 Q -6.5 31 -1.8 35 Q 3.5 30.5 5.5 38 Z", WHITE)
        if "sash" in look.extras:
            self.part("M 4 39 L 9 36 L -7 17 L -11 21 Z", RED)
            star(c, -0.5, 28.3, 7)
