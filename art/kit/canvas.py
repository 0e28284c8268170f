"""The surface that pictures are drawn on. Like the game it counts in design units from the lower left, y up."""

import functools
import math
import re
import subprocess
from contextlib import contextmanager

import cairo
import numpy
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from .palette import INK, SHADOW, rgba

SCALE = 2  # everything is drawn for the large art set; the small one is reduced from it
TEXT_FONT = "Quicksand"
CAP_HEIGHT = 0.7  # of the text font, in ems


def _gradient(pattern, colours):
    for index, stop in enumerate(colours):
        place, colour = stop if isinstance(stop, tuple) else (index / (len(colours) - 1), stop)
        pattern.add_color_stop_rgba(place, *rgba(colour))
    return pattern


def vertical(*colours):
    """A fill from the top of a shape to its bottom. Each stop is a colour or (place from 0 to 1, colour)."""
    return lambda left, bottom, right, top: _gradient(cairo.LinearGradient(0, top, 0, bottom), colours)


def horizontal(*colours):
    return lambda left, bottom, right, top: _gradient(cairo.LinearGradient(left, 0, right, 0), colours)


def radial(*colours, centre=(0.5, 0.5)):
    """A fill from a point of a shape (in shares of its box) out to its rim."""
    def pattern(left, bottom, right, top):
        width, height = max(right - left, 0.01), max(top - bottom, 0.01)
        gradient = cairo.RadialGradient(*centre, 0, 0.5, 0.5, 0.5)
        gradient.set_matrix(cairo.Matrix(1 / width, 0, 0, 1 / height, -left / width, -bottom / height))
        return _gradient(gradient, colours)
    return pattern


@functools.cache
def font_file(pattern):
    """The file of an installed font, such as "Quicksand:bold"."""
    found = subprocess.run(["fc-match", "-f", "%{family}\n%{file}", pattern], capture_output=True, text=True, check=True)
    family, path = found.stdout.split("\n")
    if pattern.split(":")[0] not in family:
        raise LookupError(f"the font {pattern} is not installed")
    return path


def _surface_of(image):
    pixels = numpy.asarray(image.convert("RGBa"))[:, :, [2, 1, 0, 3]]
    return cairo.ImageSurface.create_for_data(bytearray(pixels.tobytes()), cairo.FORMAT_ARGB32, *image.size)


@functools.cache
def _emoji_surface(symbol):
    page = Image.new("RGBA", (160, 160))
    # The font holds bitmaps of this one size. Drawing them on a clear page leaves the colours multiplied by alpha.
    font = ImageFont.truetype(font_file("Noto Color Emoji"), 109)
    ImageDraw.Draw(page).text((8, 8), symbol, font=font, embedded_color=True)
    if not page.getbbox():
        raise LookupError(f"the emoji font has no {symbol!r}")
    page = page.crop(page.getbbox())
    return _surface_of(Image.frombytes("RGBa", page.size, page.tobytes()))


class Canvas:
    """Every shape takes fill=, stroke= and width=, and returns itself for clip(), erase() or draw()."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, round(width * SCALE), round(height * SCALE))
        self.ctx = self._context(self.surface, cairo.Matrix(SCALE, 0, 0, -SCALE, 0, height * SCALE))

    @staticmethod
    def _context(surface, matrix):
        ctx = cairo.Context(surface)
        ctx.set_matrix(matrix)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        options = cairo.FontOptions()
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        ctx.set_font_options(options)
        return ctx

    def to_image(self):
        self.surface.flush()
        size = (self.surface.get_width(), self.surface.get_height())
        return Image.frombuffer("RGBA", size, bytes(self.surface.get_data()), "raw", "BGRa", 0, 1)

    # Shapes

    def draw(self, shape, fill=None, stroke=None, width=1):
        self.ctx.append_path(shape)
        return self._finish(fill, stroke, width)

    def _finish(self, fill, stroke, width):
        ctx = self.ctx
        shape = ctx.copy_path()
        if fill:
            self._source(fill)
            ctx.fill_preserve()
        if stroke:
            self._source(stroke)
            ctx.set_line_width(width)
            ctx.stroke_preserve()
        ctx.new_path()
        return shape

    def _source(self, paint):
        if callable(paint):
            self.ctx.set_source(paint(*self.ctx.path_extents()))
        else:
            self.ctx.set_source_rgba(*rgba(paint))

    def rect(self, x, y, w, h, fill=None, stroke=None, width=1):
        self.ctx.rectangle(x, y, w, h)
        return self._finish(fill, stroke, width)

    def rrect(self, x, y, w, h, radius, fill=None, stroke=None, width=1):
        r = max(0, min(radius, w / 2, h / 2))
        corners = ((x + w - r, y + h - r), (x + r, y + h - r), (x + r, y + r), (x + w - r, y + r))
        for quarter, corner in enumerate(corners):
            self.ctx.arc(*corner, r, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self.ctx.close_path()
        return self._finish(fill, stroke, width)

    def ellipse(self, x, y, rx, ry, fill=None, stroke=None, width=1):
        with self.at(x, y, (rx, ry)):
            self.ctx.arc(0, 0, 1, 0, 2 * math.pi)
            self.ctx.close_path()
        return self._finish(fill, stroke, width)

    def circle(self, x, y, radius, fill=None, stroke=None, width=1):
        return self.ellipse(x, y, radius, radius, fill, stroke, width)

    def arc(self, x, y, radius, start, end, stroke=INK, width=1):
        """Anticlockwise, in degrees from the right."""
        self.ctx.arc(x, y, radius, math.radians(start), math.radians(end))
        return self._finish(None, stroke, width)

    def poly(self, points, fill=None, stroke=None, width=1):
        for point in points:
            self.ctx.line_to(*point)
        self.ctx.close_path()
        return self._finish(fill, stroke, width)

    def line(self, points, stroke=INK, width=1):
        for point in points:
            self.ctx.line_to(*point)
        return self._finish(None, stroke, width)

    def path(self, outline, fill=None, stroke=None, width=1):
        """An outline in the absolute commands of SVG: M, L, Q, C and Z."""
        ctx = self.ctx

        def quadratic(cx, cy, x, y):
            x0, y0 = ctx.get_current_point()
            ctx.curve_to((x0 + 2 * cx) / 3, (y0 + 2 * cy) / 3, (x + 2 * cx) / 3, (y + 2 * cy) / 3, x, y)

        steps = {"M": (ctx.move_to, 2), "L": (ctx.line_to, 2), "Q": (quadratic, 4), "C": (ctx.curve_to, 6)}
        for command, arguments in re.findall(r"([MLQCZ])([^MLQCZ]*)", outline):
            if command == "Z":
                ctx.close_path()
                continue
            step, count = steps[command]
            numbers = [float(number) for number in arguments.replace(",", " ").split()]
            for first in range(0, len(numbers), count):
                step(*numbers[first:first + count])
        return self._finish(fill, stroke, width)

    def erase(self, shape):
        with self.at():
            self.ctx.set_operator(cairo.OPERATOR_CLEAR)
            self.draw(shape, INK)

    def ground_shadow(self, x, y, rx, ry, colour=SHADOW):
        self.ellipse(x, y, rx, ry, radial(colour, (0.6, colour), colour[:7] + "00"))

    # Text and pictures

    def _set_font(self, size, font):
        font_file(font)
        self.ctx.select_font_face(font, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        self.ctx.set_font_matrix(cairo.Matrix(size, 0, 0, -size))

    def text_width(self, text, size, font=TEXT_FONT):
        self._set_font(size, font)
        return max(self.ctx.text_extents(line).x_advance for line in text.split("\n"))

    def text(self, text, x, y, size, fill=INK, outline=None, align="centre", fit=None, font=TEXT_FONT, weight=0.025):
        """Lines of text with the middle of their capitals at y. `fit` shrinks them to that width; `weight` fattens."""
        if fit and text:
            size *= min(1, fit / self.text_width(text, size, font))
        lines = text.split("\n")
        for index, line in enumerate(lines):
            left = x - self.text_width(line, size, font) * {"left": 0, "centre": 0.5, "right": 1}[align]
            self.ctx.move_to(left, y + size * (1.15 * ((len(lines) - 1) / 2 - index) - CAP_HEIGHT / 2))
            self.ctx.text_path(line)
        letters = self._finish(None, None, 0)
        if outline:
            for drop in (size * 0.06, 0):
                with self.at(0, -drop):
                    self.draw(letters, outline, outline, size * (weight + 0.17))
        return self.draw(letters, fill, fill if weight else None, size * weight)

    def emoji(self, symbol, x, y, size, outline=None, width=1):
        """A colour emoji centred on (x, y), its longer side `size` long. It is sharp up to a size of about 70."""
        surface = _emoji_surface(symbol)
        if outline:
            with self.layer(outline=outline, width=width):
                self.emoji(symbol, x, y, size)
        else:
            self._stamp(surface, x, y, size / max(surface.get_width(), surface.get_height()))

    def image(self, other, x, y, scale=1):
        """Another canvas, centred on (x, y)."""
        self._stamp(other.surface, x, y, scale / SCALE)

    def _stamp(self, surface, x, y, scale):
        with self.at(x, y, (scale, -scale)):
            self.ctx.set_source_surface(surface, -surface.get_width() / 2, -surface.get_height() / 2)
            self.ctx.paint()

    # Blocks

    @contextmanager
    def at(self, x=0, y=0, scale=1, rotate=0):
        """Moves the origin. `scale` may be (x, y), so (-1, 1) mirrors; `rotate` is in degrees, anticlockwise."""
        self.ctx.save()
        self.ctx.translate(x, y)
        self.ctx.rotate(math.radians(rotate))
        self.ctx.scale(*(scale if isinstance(scale, tuple) else (scale, scale)))
        yield
        self.ctx.restore()

    @contextmanager
    def clip(self, shape):
        with self.at():
            self.ctx.append_path(shape)
            self.ctx.clip()
            yield

    @contextmanager
    def layer(self, opacity=1, outline=None, width=1, shadow=0, drop=2, tint=None, grey=False):
        """Treats all that the block draws as one thing: outlined, washed with a translucent `tint`, greyed, faded, or
        over a shadow that is blurred by `shadow` and lies `drop` lower. It costs a pass over the whole canvas."""
        below = self.ctx
        sheet = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.surface.get_width(), self.surface.get_height())
        self.ctx = self._context(sheet, below.get_matrix())
        yield
        ctx, self.ctx = self.ctx, below
        ctx.identity_matrix()
        if outline:
            _outline(ctx, outline, width * SCALE)
        if tint:
            ctx.set_operator(cairo.OPERATOR_ATOP)
            ctx.set_source_rgba(*rgba(tint))
            ctx.paint()
        if grey:
            pixels = _pixels(sheet)
            pixels[:, :, :3] = (pixels[:, :, :3] @ (0.11, 0.59, 0.3))[:, :, None]
            sheet.mark_dirty()
        with self.at():
            below.identity_matrix()
            if shadow:
                blurred = Image.new("RGBA", (sheet.get_width(), sheet.get_height()))
                blurred.putalpha(Image.fromarray(_pixels(sheet)[:, :, 3]).filter(ImageFilter.GaussianBlur(shadow)))
                below.set_source_rgba(*rgba(SHADOW)[:3], 0.4 * opacity)
                below.mask_surface(_surface_of(blurred), 0, drop * SCALE)
            below.set_source_surface(sheet)
            below.paint_with_alpha(opacity)


def _pixels(surface):
    surface.flush()
    return numpy.ndarray((surface.get_height(), surface.get_width(), 4), numpy.uint8, surface.get_data())


def _outline(ctx, colour, radius):
    """Puts a rim of `radius` pixels under what the context's surface holds."""
    cover = _pixels(ctx.get_target())[:, :, 3]
    (height, width), reach = cover.shape, math.ceil(radius)
    padded, spread = numpy.pad(cover, reach), cover.copy()
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            share = radius + 1 - math.hypot(dx, dy)
            if share > 0:
                moved = padded[reach + dy:reach + dy + height, reach + dx:reach + dx + width]
                numpy.maximum(spread, moved if share >= 1 else (moved * share).astype(numpy.uint8), out=spread)
    rim = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    _pixels(rim)[:, :, 3] = spread
    rim.mark_dirty()
    ctx.set_operator(cairo.OPERATOR_DEST_OVER)
    ctx.set_source_rgba(*rgba(colour))
    ctx.mask_surface(rim)
