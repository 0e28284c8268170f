"""Furniture is described once, as a few solids, and drawn from each side under the same light.

A model's u runs to the right as seen from its front, v towards its front and z up. A tile spans -16 to 16.
"""

import math
import re
from collections import namedtuple
from contextlib import contextmanager

import cairo

from kit import *

SLOPE = 19 / 32
ROUND = math.sqrt(2)  # a level circle looks this much wider than it is
EDGE_WIDTH = 0.7
GLINT = "#ffffff70"

Part = namedtuple("Part", "turn low high draw")


def edge_of(colour):
    return darker(colour, 0.58)


def shaded(colour, x, y):
    """The colour of an upright face that looks along (x, y) of the room: the right side is the shady one."""
    return darker(colour, 0.125 + 0.125 * (x - y) / math.hypot(x, y)) if x - y > -math.hypot(x, y) else colour


def rounded(colour):
    return horizontal(darker(colour, 0.06), (0.25, lighter(colour, 0.22)), (0.55, colour), darker(colour, 0.3))


class View:
    """A canvas as seen by a part that is turned by some quarters."""

    def __init__(self, canvas, origin, turn):
        self.c, self.origin, self.turn = canvas, origin, turn % 4

    def room(self, u, v):
        return ((u, v), (v, -u), (-u, -v), (-v, u))[self.turn]

    def step(self, u, v):
        x, y = self.room(u, v)
        return x - y, -SLOPE * (x + y)

    def point(self, u, v, z):
        dx, dy = self.step(u, v)
        return self.origin[0] + dx, self.origin[1] + dy + z

    def sees(self, u, v):
        return sum(self.room(u, v)) > 1e-6

    @contextmanager
    def plane(self, place, across, up=(0, 1)):
        with self.c.at():
            self.c.ctx.transform(cairo.Matrix(*across, *up, *self.point(*place)))
            yield

    def level(self, place):
        return self.plane(place, self.step(1, 0), self.step(0, -1))


class Model:
    """Parts may be added in any order; of two that overlap in space, the later is drawn over the earlier."""

    def __init__(self):
        self.parts, self.turn = [], 0

    @contextmanager
    def turned(self, quarters):
        self.turn += quarters
        yield
        self.turn -= quarters

    def four_ways(self):
        """A loop whose body is built on each of the four sides."""
        for quarters in range(4):
            with self.turned(quarters):
                yield quarters

    def _add(self, low, high, draw):
        self.parts.append(Part(self.turn, low, high, draw))

    def box(self, w, d, z0, z1, colour, u=0, v=0, r=1.2, top=None, flare=0, front=None, sides=None, back=None, lid=None):
        """A block with corners rounded by r and a foot that is `flare` wider all round. The last four are drawings:
        on an upright face from the middle of its lower edge, on the lid from its centre with y towards the back."""
        def draw(view):
            c, normals = view.c, [math.radians(90 * (step // 6) + 18 * (step % 6)) for step in range(24)]

            def ring(grow, z):
                return [view.point(u + (w / 2 - r) * (1, -1, -1, 1)[step // 6] + (r + grow) * math.cos(angle),
                                   v + (d / 2 - r) * (1, 1, -1, -1)[step // 6] + (r + grow) * math.sin(angle), z)
                        for step, angle in enumerate(normals)]

            foot, head = ring(flare, z0), ring(0, z1)
            rim = c.poly(_hull(foot + head), colour)
            for step, angle in enumerate(normals):
                angle += 0 if step % 6 == 5 else math.radians(9)
                if view.sees(math.cos(angle), math.sin(angle)):
                    tone, after = shaded(colour, *view.room(math.cos(angle), math.sin(angle))), (step + 1) % 24
                    c.poly([foot[step], foot[after], head[after], head[step]], tone, tone, 0.3)
            for (du, dv), drawing in (((0, 1), front), ((1, 0), sides), ((-1, 0), sides), ((0, -1), back)):
                if drawing and view.sees(du, dv):
                    x, y = view.room(du, dv)
                    with c.layer(tint="#3a1a1c30" if x > y else None), c.clip(rim):
                        with view.plane((u + du * w / 2, v + dv * d / 2, z0), view.step(dv, -du)):
                            drawing(c)
            _lid(view, c.poly(head, top or lighter(colour, 0.22)), (u, v, z1), lid)
            c.draw(rim, None, edge_of(colour), EDGE_WIDTH)

        self._add((u - w / 2, v - d / 2, z0), (u + w / 2, v + d / 2, z1), draw)

    def lathe(self, profile, colour, u=0, v=0, top=None, lid=None, skin=None):
        """A round solid through the (radius, z) pairs, from the bottom up. `skin` draws on it from its lowest centre."""
        def draw(view):
            c, (x, y) = view.c, view.point(u, v, 0)
            bands = [_hull([(x + r * ROUND * math.cos(step * math.pi / 20), y + z + r * ROUND * SLOPE * math.sin(step * math.pi / 20))
                            for r, z in pair for step in range(40)]) for pair in zip(profile, profile[1:])]
            for band in bands:
                c.poly(band, None, edge_of(colour), EDGE_WIDTH * 1.6)
            for band in bands:
                shape = c.poly(band, rounded(colour))
                if skin:
                    with c.clip(shape), c.at(x, y + profile[0][1]):
                        skin(c)
            r, z = profile[-1]
            if r > 1:
                _lid(view, c.ellipse(x, y + z, r * ROUND, r * ROUND * SLOPE, top or lighter(colour, 0.22)), (u, v, z), lid)

        reach = max(r for r, _ in profile)
        self._add((u - reach, v - reach, profile[0][1]), (u + reach, v + reach, profile[-1][1]), draw)

    def drum(self, radius, z0, z1, colour, u=0, v=0, **looks):
        self.lathe([(radius, z0), (radius, z1)], colour, u, v, **looks)

    def slab(self, outline, v, thickness, colour, face=None, back=None):
        """An upright board with a symmetrical outline in (u, z). `face` draws on its front, and its back unless `back` does."""
        def draw(view):
            c, near = view.c, 1 if view.sees(0, 1) else -1
            slices = math.ceil(thickness * 3)
            depths = [v + near * thickness * (step / slices - 0.5) for step in range(slices + 1)]
            x, y = view.room(0, near)
            for paint in ((None, edge_of(colour), EDGE_WIDTH * 1.6), (lighter(colour, 0.24) if x > y else darker(colour, 0.17),)):
                for depth in depths:
                    with view.plane((0, depth, 0), view.step(1, 0)):
                        c.path(outline, *paint)
            with c.layer(tint="#3a1a1c28" if x > y else None), view.plane((0, depths[-1], 0), view.step(near, 0)):
                shape = c.path(outline, colour)
                if drawing := (back or face) if near < 0 else face:
                    with c.clip(shape):
                        drawing(c)

        numbers = [float(number) for number in re.findall(r"-?[\d.]+", outline)]
        us, zs = numbers[::2], numbers[1::2]
        self._add((min(us), v - thickness / 2, min(zs)), (max(us), v + thickness / 2, max(zs)), draw)

    def rod(self, points, colour, width=2, curved=False):
        """A tube through (u, v, z) points; a curved one takes them three at a time as Bézier handles."""
        def draw(view):
            first, *rest = ("%f %f" % view.point(*point) for point in points)
            outline = f"M {first} {'C' if curved else 'L'} {' '.join(rest)}"
            view.c.path(outline, None, edge_of(colour), width + EDGE_WIDTH * 1.5)
            view.c.path(outline, None, colour, width)
            with view.c.at(-width * 0.16, width * 0.12):
                view.c.path(outline, None, lighter(colour, 0.4), width * 0.35)

        self._add(tuple(map(min, *points)), tuple(map(max, *points)), draw)

    def sprite(self, u, v, z, drawing, reach=0.5, height=1):
        """A flat drawing that stands at a point and always faces the viewer."""
        def draw(view):
            with view.c.at(*view.point(u, v, z)):
                drawing(view.c)

        self._add((u - reach, v - reach, z), (u + reach, v + reach, z + height), draw)

    def ball(self, u, v, z, radius, colour):
        """It rests on z."""
        self.sprite(u, v, z, lambda c: sphere(c, 0, radius * 0.8, radius, colour), radius * 0.7, radius * 2)

    def draw(self, canvas, facing, origin=(32, 19)):
        views = [View(canvas, origin, part.turn + facing - 1) for part in self.parts]
        with canvas.layer(outline=alpha(INK, 0.75), width=0.3):
            for index in _far_to_near([_bounds(part, view) for part, view in zip(self.parts, views)]):
                self.parts[index].draw(views[index])


def sphere(c, x, y, radius, colour):
    return c.circle(x, y, radius, radial(lighter(colour, 0.45), (0.5, colour), darker(colour, 0.2), centre=(0.35, 0.72)),
                    edge_of(colour), min(EDGE_WIDTH, radius / 3))


def _lid(view, shape, centre, drawing):
    with view.c.clip(shape):
        if drawing:
            with view.level(centre):
                drawing(view.c)
        with view.c.at(0, 0.3):
            view.c.draw(shape, None, GLINT, 0.9)


def _hull(points):
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1 and ((chain[-1][0] - chain[-2][0]) * (y - chain[-2][1])
                                      <= (chain[-1][1] - chain[-2][1]) * (x - chain[-2][0])):
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


def _bounds(part, view):
    corners = [(*view.room(u, v), z) for u, v, z in (part.low, part.high)]
    return tuple(map(min, *corners)), tuple(map(max, *corners))


def _far_to_near(boxes):
    """One box lies behind another when it ends, along some axis, where the other begins."""
    def clear_of(first, second):
        return any(end <= start + 0.01 for end, start in zip(boxes[first][1], boxes[second][0]))

    def behind(first, second):
        forward, backward = clear_of(first, second), clear_of(second, first)
        return (forward and not backward) if forward or backward else first < second

    order, seen = [], set()

    def visit(index):
        if index not in seen:
            seen.add(index)
            for other in range(len(boxes)):
                if other != index and behind(other, index):
                    visit(other)
            order.append(index)

    for index in range(len(boxes)):
        visit(index)
    return order
