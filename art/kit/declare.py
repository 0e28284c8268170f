"""How a module says which pictures it makes."""

from . import output
from .canvas import SCALE, Canvas

INTERFACE_ATLAS = "Interface/ModernUI"


def picture(name, width, height, draw=None, atlas=INTERFACE_ATLAS, trim_top=False):
    """Declares a picture, drawn by draw(canvas); without `draw` it is a decorator.

    A name that ends in .png or .jpg is a file in both art sets; any other is a frame of `atlas`.
    `trim_top` cuts away the clear rows above the drawing.
    """
    def declare(draw):
        canvas = Canvas(width, height)
        draw(canvas)
        image = canvas.to_image()
        if trim_top:
            image = image.crop((0, image.getbbox()[1] // SCALE * SCALE, *image.size))
        if name.endswith((".png", ".jpg")):
            output.emit_image(name, image)
        else:
            output.emit_frame(atlas, name, image)
        return draw

    return declare(draw) if draw else declare


def button(name, width, height, draw=None, pressed=True, disabled=False):
    """Declares a picture with its pressed and disabled looks, which are derived from the one drawing.

    True names them like the picture with "Pressed" or "Disabled" added; a text is the whole name; False leaves one out.
    """
    def variant(choice, suffix):
        stem = name.removesuffix(".png")
        return choice if isinstance(choice, str) else stem + suffix + name[len(stem):]

    def declare(draw):
        def draw_pressed(c):
            with c.layer(tint="#3a1a1c30"), c.at(2, 0.5, (1 - 4 / width, 1 - 3 / height)):
                draw(c)

        def draw_disabled(c):
            with c.layer(grey=True, tint="#ffffff30"):
                draw(c)

        picture(name, width, height, draw)
        if pressed:
            picture(variant(pressed, "Pressed"), width, height, draw_pressed)
        if disabled:
            picture(variant(disabled, "Disabled"), width, height, draw_disabled)
        return draw

    return declare(draw) if draw else declare
