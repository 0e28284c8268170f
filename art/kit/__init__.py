"""The drawing kit: `from kit import *` gives an art module all it needs. See docs/art.md."""

from .canvas import Canvas, horizontal, radial, vertical
from .declare import button, picture
from .icons import arrow, check, coin, cross, gem, heart, lock, plus, sparkle, star
from .iso import Iso
from .output import PROJECT, emit
from .palette import *
from .widgets import (bar, caption, card, field, insert, panel, pill_button, plate, ribbon, round_button, square_button,
                      well)
