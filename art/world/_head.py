"""Heads, drawn around their centre. From the front they look a little to the left; from behind, to the right."""

import math

from kit import *

EYE = "#38201c"
CROWN = "M -15.4 -1 C -21 22 21 23 15.9 -3 "  # the top of any hair, from the left temple to the right ear
FRINGES = {
    "short": CROWN + "L 12.8 -2.5 Q 12.6 3 9.5 7 Q 1 3.5 -9.5 8.5 Q -13.5 5 -15.4 -1 Z",
    "spiky": "M -15.4 0 Q -18 7 -15.5 11 L -18 14.5 L -11.5 15 L -11 19.5 L -4.5 17.5 L -1 21 L 4 17.5 Q 19 16 15.9 -3 "
             "L 12.8 -2.5 Q 12.6 3 10 7 L 5 5 L 3.5 8 L -2.5 5 L -4 8.5 L -9.5 5.5 L -11 8 Z",
    "parted": CROWN + "L 13 -3 Q 9 2 5 4.6 Q -2 5.5 -6 11 Q -9 4 -15.4 -1 Z",
    "bob": "M -16 -6 C -23 23 24 24 17.3 -10 Q 14.5 -14 10.5 -12 Q 12.5 -2 9 6 Q -2 3.8 -12.2 5.8 Q -14.6 1 -16 -6 Z",
    "long": "M -16 -7 C -23 23 22 24 17 -5 Q 16.5 -12 19 -19 Q 15 -24 10.5 -20 Q 12.5 -8 10.5 1 Q 0 4 -6 11 Q -13 5 -16 -7 Z",
}
NAPES = {"bob": -14, "long": -23}


class Head:
    def __init__(self, c, look, line):
        self.c, self.look, self.line = c, look, line

    def part(self, shape, colour):
        """Fills an outline, or a circle given as (x, y, radius), with a lit colour."""
        paint = (vertical(lighter(colour, 0.14), colour, darker(colour, 0.08)), darker(colour, 0.62), self.line)
        return self.c.path(shape, *paint) if isinstance(shape, str) else self.c.circle(*shape, *paint)

    def behind(self):
        """What hangs behind the shoulders, seen from the front."""
        if self.look.style in NAPES:
            self._mane(darker(self.look.hair, 0.2))

    def front(self, mouth, eyes):
        look = self.look
        self._tied_hair(1)
        if look.style == "curly":
            self._curls([(16.5 * math.cos(a), 3 + 14 * math.sin(a), 5.6) for a in _angles(-25, 205, 10)] + [(0, 3, 15)])
        self._skull()
        self._face(mouth, eyes)
        if look.style == "curly":
            self._curls([(14 * math.cos(a) - 0.5, 1.5 + 10 * math.sin(a), 4) for a in _angles(15, 160, 7)], rim=False)
        elif look.style == "bald":
            self.part("M 11.5 -2 Q 10 6 13 8.5 Q 18.5 6 16 -4 Z", look.hair)
            self.part("M -14.6 1 Q -14 5 -12.6 8 Q -17.5 6 -14.6 1 Z", look.hair)
        else:
            self.part(FRINGES[look.style], look.hair)
            self._shine()
        if look.style not in NAPES:
            self._ear(14, -3.5)
        self._hat(-1)

    def back(self):
        look = self.look
        self._skull()
        if look.style in NAPES:
            self._mane(look.hair)
        elif look.style == "curly":
            self._curls([(14.5 * math.cos(a) - 2, 3 + 13.5 * math.sin(a), 5.6) for a in _angles(0, 290, 12)] + [(-2, 2, 14)])
        elif look.style == "bald":
            self.part("M -15.4 4 Q -3 -3 10.5 4 Q 11 -6 5 -11 Q -6 -14 -12 -10 Q -17 -4 -15.4 4 Z", look.hair)
        else:
            if look.style == "spiky":
                with self.c.at(scale=(-1, 1)):
                    self.part(FRINGES["spiky"], look.hair)
            self.part("M -15.8 -2 C -20 22 20 23 15.6 2 Q 12 1 10.5 -2 Q 9 -9 4 -11.5 Q -13 -15 -15.8 -2 Z", look.hair)
        if look.style not in ("bald", "curly"):
            self._shine()
        if look.style not in NAPES:
            self._ear(11.5, -4)
        self._tied_hair(-1)
        self._hat(1)

    def _skull(self):
        skin = self.look.skin
        self.c.path("M -15 0 C -15 19 15 19 15 0 C 15 -10 7 -14 -1.5 -14 C -9 -14 -15 -9.5 -15 0 Z",
                    radial(lighter(skin, 0.14), (0.8, skin), darker(skin, 0.06), centre=(0.35, 0.55)),
                    darker(skin, 0.58), self.line)

    def _ear(self, x, y):
        self.c.ellipse(x, y, 2.6, 3.1, self.look.skin, darker(self.look.skin, 0.58), self.line * 0.85)
        self.c.arc(x, y, 1.1, -80, 110, darker(self.look.skin, 0.25), self.line * 0.7)

    def _mane(self, colour):
        low = NAPES[self.look.style]
        self.part(f"M -16.6 0 C -19 23 19 23 16.8 0 Q 17 {low / 2} 17.5 {low + 4} Q 14 {low - 1} 0 {low - 1} "
                  f"Q -14 {low - 1} -17.5 {low + 4} Q -17 {low / 2} -16.6 0 Z", colour)
        for x in (-8, 0, 8):
            self.c.path(f"M {x * 0.9} {low + 11} Q {x * 1.15} {low + 6} {x} {low + 1}", None, darker(colour), self.line * 0.8)

    def _curls(self, curls, rim=True):
        hair = self.look.hair
        for curl in curls if rim else ():
            self.c.circle(*curl, None, darker(hair, 0.62), 2 * self.line)
        for curl in curls:
            self.c.circle(*curl, hair)
        for x, y, radius in curls:
            if radius < 6 and y > 2:
                self.c.arc(x, y, radius * 0.5, 60, 170, lighter(hair, 0.2), self.line)

    def _shine(self):
        self.c.path("M -10.5 11.5 Q -7 14.8 -2 15", None, alpha(lighter(self.look.hair, 0.55), 0.7), 1.5)

    def _tied_hair(self, side):
        look = self.look
        with self.c.at(scale=(side, 1)):
            if look.tied == "bun":
                self.part((5, 17 if side > 0 else 13, 6.8), look.hair)
            elif look.tied == "tail":
                with self.c.at(0 if side > 0 else -6, 0 if side > 0 else -2):
                    self.part("M 10 11 C 24 19 26 0 21 -7 Q 20 -12 22 -15 C 12 -13 14 -2 10 11 Z", look.hair)
                    self.part((12.5, 10.5, 2.6), look.accent)
            elif look.tied == "bunches":
                for x in (-17, 17.5):
                    self.part((x, 9, 6), look.hair)
                    self.part((x * 0.8, 12.5, 2.2), look.accent)

    def _face(self, mouth, eyes):
        c, look = self.c, self.look
        for x, reach in ((-11.2, 2.2), (6, 3)):
            c.ellipse(x, -6.6, reach * 1.2, 2.3, radial("#ff6b6b80", (0.6, "#ff6b6b60"), "#ff6b6b00"))
        for x, outward in ((-8.2, -1), (2.4, 1)):
            if eyes == "open":
                c.ellipse(x, -2, 1.85, 2.55, vertical(EYE, EYE, "#7a4630"))
                c.circle(x - 0.55, -1, 0.78, WHITE)
                c.circle(x + 0.65, -3.1, 0.33, "#ffffffb0")
            else:
                c.arc(x, -3, 2, 15, 165, EYE, 1.05)
            if "lashes" in look.extras:
                c.line([(x + outward * 1.3, -0.8 if eyes == "open" else -1.8), (x + outward * 2.7, 0 if eyes == "open" else -1.2)], EYE, 0.65)
            c.arc(x, -0.6, 3.4, 62, 118, darker(look.hair, 0.3), 0.8)
        if "beard" in look.extras:
            self.part("M -14.2 -4.5 Q -10 -9 -3.5 -6.2 Q 7 -10 12.8 -1 L 14.4 -4 C 13 -20 -14 -20 -14.2 -4.5 Z", look.hair)
        c.arc(-3.4, -4.3, 1.1, 170, 320, darker(look.skin, 0.35), 0.65)
        self._mouth(mouth)
        if "moustache" in look.extras:
            self.part("M -3.3 -5.6 Q -7 -4.2 -10.5 -7.6 Q -7 -10 -3.3 -7.4 Q 1 -10 4.6 -7.6 Q 0.6 -4.2 -3.3 -5.6 Z", look.hair)
        if "glasses" in look.extras:
            for x in (-8.4, 2.6):
                c.circle(x, -2, 4.2, "#ffffff38", "#5b3a3a", 0.85)
            c.path("M -4.2 -1.4 Q -2.9 -0.6 -1.6 -1.4 M 6.8 -1.4 L 13 -0.8", None, "#5b3a3a", 0.85)

    def _mouth(self, mouth):
        c = self.c
        if mouth == "open":
            with c.clip(c.path("M -6 -7.6 Q -3 -8.3 0.4 -7.4 C 0 -12.6 -5.6 -12.6 -6 -7.6 Z", "#8c2b30", "#6b2226", 0.5)):
                c.ellipse(-2.6, -11.4, 2.3, 1.6, "#f58585")
        elif mouth == "chewing":
            c.path("M -4.6 -9 Q -3 -8.2 -1.4 -9 M 0.2 -7.8 Q -0.8 -9 0.2 -10.2", None, "#7a2a2a", 0.8)
        else:
            c.path("M -5.6 -8 Q -3 -10.8 0 -7.9", None, "#7a2a2a", 0.9)

    def _hat(self, ahead):
        """`ahead` is the side that the face is on."""
        c, hat, colour = self.c, self.look.hat, self.look.accent
        with c.at(scale=(-ahead, 1)):
            if hat == "cap":
                self.part("M -15.8 6 C -16 24 18 24 16.4 3 Q 0 8 -15.8 6 Z" if ahead < 0 else
                          "M -15.8 6 C -16 24 18 24 16.6 1 Q 0 -1 -15.8 6 Z", colour)
                self.part("M 3 7 Q -8 12.5 -16 8.5 Q -23 5.5 -22 3.4 Q -10 2.5 3 7 Z" if ahead < 0 else
                          "M -14 10.5 Q -22 12 -22 9 Q -20 6.5 -15.8 6 Z", darker(colour, 0.15))
                self.part((1, 19, 1.5), WHITE)
            elif hat == "beanie":
                self.part((3, 22, 3.8), CREAM)
                self.part("M -15.5 8 C -14 25 16 25 16 7 Z", colour)
                self.part("M -16.5 4.5 Q 0 8 17 3 L 16.6 8.5 Q 0 13.5 -16 10 Z", lighter(colour))
            elif hat == "sun":
                self.part("M -23 7 C -22 18 22 17 24 5 C 16 3 8 8 -2 7.5 C -10 8 -18 3 -23 7 Z", "#f4d48a")
                self.part("M -12.5 12 C -12 27 13 27 13.5 11 Q 0 8.5 -12.5 12 Z", "#f4d48a")
                c.path("M -11.2 13.3 Q 0 10.3 12.2 12.4", None, colour, 2.8)
            elif hat == "top":
                self.part("M -18 11 C -16 19 18 18 19 9 Q 0 5 -18 11 Z", "#4b4266")
                self.part("M -10 13 L -11.5 27 Q 1 31 13 26.5 L 11.5 12 Q 0 9.5 -10 13 Z", "#4b4266")
                self.part("M -10 13 L -10.4 17 Q 0 13.8 11.9 16 L 11.5 12 Q 0 9.5 -10 13 Z", colour)
            elif hat == "toque":
                self._toque()
            elif hat == "bow":
                self.part("M 8 15 C 0 25 -3 13 8 15 C 19 19 16 6 8 15 Z", colour)
                self.part((8, 15, 2), colour)

    def _toque(self):
        c, edge = self.c, "#8d7f86"
        puffs = ((-9.5, 22, 6.3), (11, 21.5, 6.3), (0.8, 25, 7.8))
        for puff in puffs:
            c.circle(*puff, None, edge, 2 * self.line)
        for puff in puffs:
            c.circle(*puff, vertical(WHITE, WHITE, "#e9e6ef"))
        c.path("M -11.5 10.5 L -11 18 Q 1 20.5 12.5 17.3 L 13 9.6 Q 1 12.8 -11.5 10.5 Z", horizontal(WHITE, WHITE, "#e2deea"),
               edge, self.line)
        c.path("M -4.5 19.5 L -5.5 23.5 M 6.2 19.3 L 7.2 23.2", None, "#c9c3d2", self.line)


def _angles(first, last, count):
    return [math.radians(first + (last - first) * step / (count - 1)) for step in range(count)]
