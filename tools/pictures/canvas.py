"""A small SVG writer that keeps to what the game's rasteriser draws: paths, groups, transforms and gradients."""

import math
import random
from contextlib import contextmanager

INK = "#1B1A17"
PAPER = "#F2E8D5"
VERMILION = "#C8402B"
INDIGO = "#27405E"
GOLD = "#C9A24A"
MOSS = "#6B7F4B"


def mix(a, b, t):
    """The colour a fraction t of the way from a to b."""
    channels = (int(a[i:i + 2], 16) * (1 - t) + int(b[i:i + 2], 16) * t for i in (1, 3, 5))
    return "#" + "".join(f"{round(c):02X}" for c in channels)


def number(value):
    return f"{value:.1f}".removesuffix(".0")


def polyline(points):
    return "M" + " ".join(f"{number(x)},{number(y)}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def spline(points, steps=6):
    """Points along a Catmull-Rom curve through the given ones, which may have any number of coordinates."""
    padded = [points[0], *points, points[-1]]
    result = []
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        for step in range(steps):
            t = step / steps
            result.append(tuple(
                q + 0.5 * t * (r - p + t * (2 * p - 5 * q + 4 * r - s + t * (3 * (q - r) + s - p)))
                for p, q, r, s in zip(a, b, c, d)))
    return [*result, points[-1]]


def offset(line, side):
    """The line of (x, y, width) points moved sideways; a side of 1 or -1 gives the edges of the stroke."""
    result = []
    for i, (x, y, width) in enumerate(line):
        before, after = line[max(i - 1, 0)], line[min(i + 1, len(line) - 1)]
        angle = math.atan2(after[1] - before[1], after[0] - before[0])
        result.append((x - math.sin(angle) * width * side / 2, y + math.cos(angle) * width * side / 2))
    return result


def brush(points, steps=6):
    """The outline of a brush stroke through (x, y, width) points."""
    line = spline(points, steps)
    return polygon(offset(line, 1) + offset(line, -1)[::-1])


def dot(x, y, rx, ry=None):
    """An ellipse as path data, so that many can share one path."""
    arc = f"a{number(rx)},{number(ry or rx)} 0 1 0 "
    return f"M{number(x - rx)},{number(y)}{arc}{number(2 * rx)},0{arc}{number(-2 * rx)},0Z"


def box(x, y, width, height):
    return f"M{number(x)},{number(y)}h{number(width)}v{number(height)}h{number(-width)}Z"


class Picture:
    """One print. Its randomness is seeded by its name, so the same script always writes the same file."""

    def __init__(self, name, width, height):
        self.name, self.width, self.height = name, width, height
        self.random = random.Random(name)
        self._gradients, self._shapes = [], []

    def between(self, low, high):
        return self.random.uniform(low, high)

    def fill(self, data, paint, outline=None, width=1.6, opacity=1):
        self._path(data, paint, outline, width, opacity)

    def line(self, data, colour, width=1.6, opacity=1):
        self._path(data, "none", colour, width, opacity)

    def fade(self, start, end, *stops, across=False):
        """A paint that runs down (or across) through evenly spaced stops: colours or (colour, opacity) pairs."""
        x1, y1, x2, y2 = (start, 0, end, 0) if across else (0, start, 0, end)
        return self._gradient("linear", f'x1="{x1:.0f}" y1="{y1:.0f}" x2="{x2:.0f}" y2="{y2:.0f}"', stops)

    def glow(self, x, y, radius, colour, strength=0.8):
        stops = (colour, strength), (colour, strength * 0.4), (colour, strength * 0.12), (colour, 0)
        self.fill(dot(x, y, radius), self._gradient("radial", f'cx="{x:.0f}" cy="{y:.0f}" r="{radius:.0f}"', stops))

    @contextmanager
    def at(self, x, y, scale=1, flip=False, turn=0):
        self._shapes.append(f'<g transform="translate({number(x)} {number(y)}) rotate({number(turn)}) '
                            f'scale({-scale if flip else scale:.3g} {scale:.3g})">')
        yield
        self._shapes.append("</g>")

    def svg(self):
        size = f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}"'
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" {size}>', "<!-- Written by tools/pictures/make_pictures.py. -->",
            "<defs>", *self._gradients, "</defs>", '<g stroke-linecap="round" stroke-linejoin="round">',
            *self._shapes, "</g>", "</svg>", ""])

    def _path(self, data, paint, outline, width, opacity):
        stroke = f' stroke="{outline}" stroke-width="{number(width)}"' if outline else ""
        alpha = f' opacity="{opacity:.2f}"' if opacity < 1 else ""
        self._shapes.append(f'<path d="{data}" fill="{paint}"{stroke}{alpha}/>')

    def _gradient(self, kind, geometry, stops):
        name = f"g{len(self._gradients)}"
        text = f'<{kind}Gradient id="{name}" gradientUnits="userSpaceOnUse" {geometry}>'
        for i, stop in enumerate(stops):
            colour, opacity = (stop, 1) if isinstance(stop, str) else stop
            text += f'<stop offset="{i / (len(stops) - 1):.3g}" stop-color="{colour}" stop-opacity="{opacity:.2g}"/>'
        self._gradients.append(f"{text}</{kind}Gradient>")
        return f"url(#{name})"
