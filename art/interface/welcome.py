"""What a newcomer meets first: the age gate and the tutorial's radio."""

from functools import partial

from kit import *

GATE = "Interface/AgeGate/AgeGate"
ROW = 40


@picture(f"{GATE}Background.png", 400, 360)
def _(c):
    panel(c, title="Welcome, Chef!", band=50)
    with c.at(200, 180):
        c.text("How old are you?", 0, 94, 28, INK)
        insert(c, (-150, -68, 304, 136), 18)
        c.rrect(-76, -56, 152, 112, 16, vertical(WOOD.light, WOOD.dark), INK, 1.5)
        window = c.rrect(-70, -50, 140, 100, 11)
        c.erase(window)
        # The wheels turn behind this shading, which makes them look round.
        c.draw(window, vertical("#4a2410c0", (0.28, "#4a241000"), (0.72, "#4a241000"), "#4a2410c0"), INK, 1.5)
        c.line([(2.5, -50), (2.5, 50)], INK, 2)
        for side in (1, -1):
            c.poly([(side * 74, 7), (side * 63, 0), (side * 74, -7)], RED, RED.edge, 1.25)
        c.text("Spin the wheels or use the arrows.", 0, -86, 15, SOFT_INK)
        c.emoji("🥞", -146, -133, 48, outline=INK)
        c.emoji("🍳", 148, -133, 48, outline=INK)


picture(f"{GATE}Spinner.png", 144, 112, lambda c: c.rect(0, 0, c.w, c.h, "#fffdf6"))


@picture(f"{GATE}Digits.png", 66, 19 * ROW)
def _(c):
    for row in range(19):
        c.text(str(abs(row - 9)), c.w / 2, (row + 0.5) * ROW, 42, INK)


round_button(f"{GATE}ArrowUp.png", 44, partial(arrow, rotate=90), ORANGE)
round_button(f"{GATE}ArrowDown.png", 44, partial(arrow, rotate=-90), ORANGE)
pill_button(f"{GATE}ContinueButton.png", 190, 54, "Continue", GREEN)
pill_button(f"{GATE}ContinueGreyButton.png", 190, 54, "Continue", GREY)


@picture("Tutorial/TutorialDialogBackground.png", 530, 316)
def _(c):
    """A speech bubble, dark because its text is a light orange."""
    bubble = ("M 36 310 L 494 310 Q 524 310 524 280 L 524 100 Q 524 70 494 70 L 150 70 Q 116 26 52 12 Q 86 40 88 70 "
              "L 36 70 Q 6 70 6 100 L 6 280 Q 6 310 36 310 Z")
    with c.at(0, -4):
        c.path(bubble, SHADOW, SHADOW, 10)
    c.path(bubble, stroke=BROWN.edge, width=11)
    c.path(bubble, vertical("#63391f", "#42220f"), vertical(CREAM.light, CREAM.dark), 7)
    c.circle(39, 103, 7, radial(RED.light, RED), RED.edge, 1)
    c.text("ON AIR  ·  Simmer Street Radio", 54, 103, 14, "#e6c79a", align="left")


pill_button("Tutorial/TutorialNextButton.png", 120, 48, "Next", GREEN)


def note(c, x, y, size, tone, rotate):
    with c.layer(outline=tone.edge, width=1.5), c.at(x, y, size / 100, rotate):
        c.ellipse(-18, -32, 22, 17, tone)
        c.path("M -1 -30 L -1 46 Q 10 24 30 16", stroke=tone, width=11)


@picture("Tutorial/TutorialRadio.png", 230, 240)
def _(c):
    c.ground_shadow(116, 18, 110, 14)
    with c.at(116, 20, rotate=3):
        c.line([(52, 120), (22, 200)], SILVER.edge, 6)
        c.line([(52, 120), (22, 200)], SILVER.light, 3)
        c.circle(22, 200, 7, radial(GOLD.light, GOLD), GOLD.edge, 2)
        for colour, width in ((BROWN.edge, 13), (WOOD, 8.5)):
            c.path("M -52 120 C -52 158 30 158 30 120", stroke=colour, width=width)
        for foot in (-72, 48):
            c.rrect(foot, -3, 24, 16, 5, BROWN, BROWN.edge, 2)
        body = c.rrect(-98, 6, 196, 122, 32, vertical(TEAL.light, TEAL, TEAL.dark))
        with c.clip(body):
            c.draw(body, stroke=vertical("#ffffffa0", "#ffffff10"), width=9)
        c.draw(body, stroke=TEAL.edge, width=3)

        # The loudspeaker is a face.
        speaker = c.circle(-38, 66, 46, vertical(CREAM.light, CREAM))
        with c.clip(speaker):
            for y in range(24, 112, 8):
                c.line([(-90, y), (10, y)], "#efd3a080", 2)
        c.draw(speaker, stroke=TEAL.edge, width=2.5)
        for side in (1, -1):
            c.ellipse(-38 + side * 16, 77, 6, 8.5, INK)
            c.circle(-36 + side * 16, 80.5, 2.4, WHITE)
            c.ellipse(-38 + side * 28, 61, 7.5, 5, "#ff8d7aa0")
        with c.clip(c.path("M -54 59 Q -38 55 -22 59 C -24 33 -52 33 -54 59 Z", RED.edge, INK, 2)):
            c.ellipse(-38, 41, 10, 7, RED.light)

        c.rrect(18, 72, 66, 36, 10, vertical(BUTTER.light, GOLD.light), TEAL.edge, 2.5)
        for tick in range(7):
            c.line([(27 + tick * 8, 82), (27 + tick * 8, 89 if tick % 2 else 95)], SOFT_INK, 1.75)
        c.line([(55, 77), (55, 103)], RED, 3)
        for x, turn in ((33, 30), (68, -50)):
            with c.at(x, 43, rotate=turn):
                c.circle(0, 0, 14, radial(ORANGE.light, ORANGE), ORANGE.edge, 2.5)
                c.line([(0, 2), (0, 9)], WHITE, 3.5)
    note(c, 34, 184, 38, PINK, 14)
    note(c, 84, 212, 30, GOLD, -10)
