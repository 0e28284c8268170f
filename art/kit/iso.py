"""Isometric drawing on the room's grid, whose tile is a diamond of 64 by 38."""

from contextlib import contextmanager

import cairo

from .canvas import horizontal, vertical
from .palette import SHADOW, darker, lighter

HALF_WIDTH, HALF_HEIGHT = 32, 19


class Iso:
    """A view of a canvas in room space, with (0, 0, 0) at the canvas point (x, y): by default a tile's centre.

    u runs down-right and v down-left, both in tiles, so one tile spans -0.5 to 0.5; z runs up in design units.
    """

    def __init__(self, canvas, x=HALF_WIDTH, y=HALF_HEIGHT):
        self.c, self.x, self.y = canvas, x, y

    def point(self, u, v, z=0):
        return self.x + HALF_WIDTH * (u - v), self.y - HALF_HEIGHT * (u + v) + z

    def poly(self, corners, fill=None, stroke=None, width=1):
        return self.c.poly([self.point(*corner) for corner in corners], fill, stroke, width)

    def line(self, corners, stroke, width=1):
        return self.c.line([self.point(*corner) for corner in corners], stroke, width)

    def flat(self, u0, v0, u1, v1, z=0, fill=None, stroke=None, width=1):
        return self.poly([(u0, v0, z), (u1, v0, z), (u1, v1, z), (u0, v1, z)], fill, stroke, width)

    def box(self, u0, v0, u1, v1, z0, z1, colour, top=None, edge=None, width=0.9):
        """A block lit from above and the left. Draw the far ones first. edge=False leaves out the outline."""
        left = [(u0, v1, z0), (u1, v1, z0), (u1, v1, z1), (u0, v1, z1)]
        right = [(u1, v1, z0), (u1, v0, z0), (u1, v0, z1), (u1, v1, z1)]
        rim = self.poly([left[0], left[1], right[1], right[2], (u0, v0, z1), left[3]], colour)
        self.poly(left, vertical(colour, darker(colour, 0.08)))
        self.poly(right, vertical(darker(colour, 0.18), darker(colour, 0.26)))
        self.flat(u0, v0, u1, v1, z1, top or lighter(colour, 0.25))
        if edge is not False:
            self.line([left[3], left[2], right[2]], "#ffffff60", width * 0.8)
            self.c.draw(rim, stroke=edge or darker(colour, 0.65), width=width)

    def disc(self, u, v, z, radius, fill=None, stroke=None, width=1):
        """A level circle; the radius is in tiles."""
        return self.c.ellipse(*self.point(u, v, z), *_radii(radius), fill, stroke, width)

    def cylinder(self, u, v, radius, z0, z1, colour, top=None, edge=None, width=0.9, top_radius=None):
        (x, low), high = self.point(u, v, z0), self.point(u, v, z1)[1]
        (rx, ry), (top_rx, _) = _radii(radius), _radii(top_radius or radius)
        edge = None if edge is False else edge or darker(colour, 0.65)
        bulge = low - ry * 4 / 3
        self.c.path(f"M {x - top_rx} {high} L {x - rx} {low} C {x - rx} {bulge} {x + rx} {bulge} {x + rx} {low} "
                    f"L {x + top_rx} {high} Z", horizontal(colour, (0.25, lighter(colour, 0.2)), darker(colour)),
                    edge, width)
        self.disc(u, v, z1, top_radius or radius, top or lighter(colour, 0.25), edge, width)

    def shadow(self, u=0, v=0, radius=0.33):
        self.c.ground_shadow(*self.point(u, v), *_radii(radius), SHADOW)

    @contextmanager
    def _plane(self, origin, across, up):
        with self.c.at():
            self.c.ctx.transform(cairo.Matrix(*across, *up, *self.point(*origin)))
            yield

    def on_left(self, u, v, z=0):
        """A block in which the canvas draws on the upright plane that faces down-left, from that point rightwards.
        One tile is 32 across."""
        return self._plane((u, v, z), (1, -HALF_HEIGHT / HALF_WIDTH), (0, 1))

    def on_right(self, u, v, z=0):
        """The same for the plane that faces down-right."""
        return self._plane((u, v, z), (1, HALF_HEIGHT / HALF_WIDTH), (0, 1))

    def on_top(self, u=0, v=0, z=0):
        """The same for a level plane: x runs along u and y against v, 32 to a tile."""
        return self._plane((u, v, z), (1, -HALF_HEIGHT / HALF_WIDTH), (1, HALF_HEIGHT / HALF_WIDTH))


def _radii(radius):
    return radius * HALF_WIDTH * 2**0.5, radius * HALF_HEIGHT * 2**0.5
