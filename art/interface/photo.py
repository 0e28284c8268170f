"""The viewfinder, and the buttons that share a photo."""

from kit import *

VIEWFINDER = "Interface/TakePhoto/TakePhoto"
CORNER = 150


def marks(c):
    """White lines that show on any restaurant."""
    return c.layer(outline="#3a1a1c90", width=1.5)


@picture(VIEWFINDER + "Center.png", 120, 120)
def _(c):
    with marks(c):
        for quarter in range(4):
            with c.at(60, 60, rotate=90 * quarter):
                c.arc(0, 0, 40, 16, 74, WHITE, 3.5)
                c.line([(30, 0), (54, 0)], WHITE, 3.5)
        c.circle(60, 60, 3, WHITE)


for corner, mirror in (("BottomLeft", (1, 1)), ("BottomRight", (-1, 1)), ("TopLeft", (1, -1)), ("TopRight", (-1, -1))):
    @picture(f"{VIEWFINDER}{corner}.png", CORNER, CORNER)
    def _(c):
        with marks(c), c.at(CORNER / 2, CORNER / 2, mirror), c.at(-CORNER / 2, -CORNER / 2):
            c.path(f"M 5 {CORNER - 6} L 5 28 Q 5 5 28 5 L {CORNER - 6} 5", stroke=WHITE, width=5)


round_button(VIEWFINDER + "CloseButton.png", 64, cross, RED)
round_button(VIEWFINDER + "TakeButton.png", 104, "📷", ORANGE)

for name, symbol, text, tone in (("Facebook", "🤝", "Post", BLUE), ("FacebookGroup", "🏘", "Group", BLUE),
                                 ("Twitter", "💬", "Chat", TEAL), ("Instagramm", "🖼", "Feed", PURPLE),
                                 ("Mail", "✉", "Mail", ORANGE), ("Save", "💾", "Save", GREEN)):
    square_button(f"Interface/SharePhoto/SharePhoto{name}Button.png", 55, 58, symbol, text, tone)
