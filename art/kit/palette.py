"""The game's colours. A colour is "#rrggbb" or "#rrggbbaa"; a Tone is a colour with its shades and serves as one too."""


def rgba(colour):
    digits = (colour[1:] + "ff")[:8]
    return tuple(int(digits[i:i + 2], 16) / 255 for i in (0, 2, 4, 6))


def _hex(channels):
    return "#" + "".join(f"{round(255 * channel):02x}" for channel in channels)


def mix(first, second, share=0.5):
    return _hex(a + (b - a) * share for a, b in zip(rgba(first), rgba(second)))


def alpha(colour, opacity):
    return _hex((*rgba(colour)[:3], opacity))


def lighter(colour, share=0.25):
    """Towards warm daylight."""
    return mix(colour, "#fffdf2", share)


def darker(colour, share=0.25):
    """Towards a warm shade, which keeps colours richer than black would."""
    return mix(colour, "#3a1a1c", share)


class Tone(str):
    """A base colour with .light (lit side), .dark (shaded side) and .edge (outline)."""

    def __new__(cls, base, light=None, dark=None, edge=None):
        tone = super().__new__(cls, base)
        tone.light = light or lighter(base, 0.35)
        tone.dark = dark or darker(base, 0.22)
        tone.edge = edge or darker(base, 0.55)
        return tone


WHITE = "#ffffff"
BLACK = "#000000"
INK = "#5a3420"  # outlines, and text on paper
SOFT_INK = "#a5713f"  # secondary text on paper
SHADOW = "#3a1a1c40"
CLEAR = "#ffffff00"

ORANGE = Tone("#ff9f2e", "#ffc95e", "#e07414", "#94480c")
GREEN = Tone("#62bb35", "#a2e25c", "#3f9226", "#28611a")
RED = Tone("#ec5146", "#ff8d7a", "#c0332f", "#84201f")
BLUE = Tone("#3d9be9", "#7fcdff", "#2873c0", "#1a4a80")
TEAL = Tone("#2fb5a5", "#74e0cc", "#1d8c83", "#125a57")
PURPLE = Tone("#9a6ae0", "#c7a2ff", "#7447bb", "#4a2b80")
PINK = Tone("#f272a4", "#ffaacb", "#cf4c84", "#8c2b57")
GOLD = Tone("#ffc928", "#ffec7d", "#eb9a12", "#9a5a0a")
SILVER = Tone("#c6d0da", "#f3f7fb", "#94a2b2", "#566373")
BRONZE = Tone("#d68a4c", "#f5bb85", "#ad622b", "#6b3715")
GREY = Tone("#aaa49d", "#d2cdc6", "#878079", "#5c5650")
BROWN = Tone("#7c4a2d", "#9d6540", "#5d341e", "#3f2112")
WOOD = Tone("#c1854d", "#e0ad72", "#9a6234", "#5a3420")
CREAM = Tone("#fff1d4", "#fffcf2", "#efd3a0", "#b9793a")
BUTTER = Tone("#ffe5a0", "#fff0c2", "#f3cd78", "#dfae55")
LEAF = Tone("#58ad4c", "#86cf62", "#3a8a45", "#27603a")
GRASS = Tone("#9bd271", "#b2df84", "#82c062", "#5f9e4c")
SKY = Tone("#a9e0fa", "#dcf4ff", "#7cc3ec", "#4a8db8")
