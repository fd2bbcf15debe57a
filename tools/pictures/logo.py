"""The game's name in brush strokes, and its crest."""

import math

from buildings import LANTERN_FINIAL, LANTERN_FLAME, LANTERN_PEDESTAL, LANTERN_ROOF
from canvas import GOLD, INK, PAPER, VERMILION, box, brush, dot

# Each letter is its advance and its strokes of (x, y, width) points, in a box 100 high.
LETTERS = {
    "K": (92, [[(12, -22, 13), (13, 4, 20), (12, 50, 14), (10, 104, 16), (7, 116, 2)],
               [(80, -18, 9), (68, -2, 16), (46, 28, 11), (16, 54, 4)],
               [(26, 40, 5), (48, 86, 15), (84, 126, 18), (156, 138, 0)]]),
    "A": (88, [[(42, -2, 12), (27, 50, 11), (8, 92, 9), (-2, 102, 0)],
               [(41, -4, 8), (48, 16, 15), (60, 56, 14), (71, 86, 18), (82, 103, 4)],
               [(12, 68, 4), (36, 64, 9), (66, 60, 6)]]),
    "V": (86, [[(-4, -2, 12), (3, 18, 17), (16, 54, 14), (33, 102, 8)],
               [(71, -4, 9), (65, 14, 14), (52, 52, 10), (33, 102, 6)]]),
    "R": (82, [[(9, 0, 13), (10, 20, 17), (10, 54, 13), (10, 94, 15), (7, 104, 2)],
               [(0, 8, 4), (34, 2, 10), (58, 20, 15), (46, 44, 11), (14, 54, 4)],
               [(26, 50, 6), (46, 74, 14), (66, 96, 16), (82, 102, 0)]]),
    "E": (76, [[(10, 0, 13), (11, 20, 17), (10, 54, 13), (11, 100, 14)],
               [(8, 7, 9), (36, 4, 10), (56, 2, 14), (66, 5, 2)], [(10, 51, 7), (36, 48, 10), (56, 48, 2)],
               [(5, 97, 9), (34, 94, 10), (58, 94, 15), (70, 98, 2)]]),
    "L": (73, [[(10, 0, 13), (11, 20, 17), (10, 54, 13), (11, 100, 14)],
               [(5, 97, 9), (32, 94, 10), (54, 94, 15), (67, 98, 2)]]),
    "O": (101, [[(50, 2, 3), (22, 10, 12), (5, 50, 17), (20, 90, 13), (46, 97, 8), (72, 80, 13), (80, 42, 16),
                (66, 10, 10), (40, 10, 0)]]),
    "N": (84, [[(9, 0, 11), (9, 52, 10), (8, 92, 11), (4, 104, 1)],
               [(6, -2, 9), (18, 16, 17), (42, 54, 15), (70, 100, 11)],
               [(76, -20, 1), (72, 0, 13), (71, 52, 10), (70, 102, 9)]]),
}


def name(p, colour, outline=None):
    """700 wide, from the top left of its first letter."""
    x, strokes = 0, []
    for letter in "KAVRELON":
        advance, lines = LETTERS[letter]
        strokes += [brush([(x + px - py * 0.07, py, width) for px, py, width in line], 8) for line in lines]
        x += advance
    if outline:
        p.line("".join(strokes), outline, 7)
    for stroke in strokes:
        p.fill(stroke, colour)


def crest(p):
    """The Dawn Lantern in a red sun, inside one turn of the brush; 300 across."""
    p.fill(dot(0, 0, 112), p.fade(-112, 112, "#D9552F", VERMILION, "#A52F24"))
    for radius, width, sweep in ((138, 17, 5.2), (149, 5, 5.6), (129, 4, 5.8), (141, 4, 5.95)):
        p.fill(brush([(math.cos(2.2 + sweep * i / 16) * radius, math.sin(2.2 + sweep * i / 16) * radius,
                       width * min(0.4 + i, 1.25 - (i / 16) ** 2 * 1.25)) for i in range(17)], 4), GOLD)
    with p.at(0, 88, 0.6):
        p.fill(LANTERN_PEDESTAL + LANTERN_ROOF + LANTERN_FINIAL + box(-40, -220, 80, 80), PAPER)
        p.fill(box(-30, -210, 60, 66), VERMILION)
        p.fill(LANTERN_FLAME, PAPER)


def sword(p):
    """Level, 720 long, from its pommel."""
    p.fill("M130,-5Q460,4 720,-16Q700,0 670,2Q420,16 130,6Z", PAPER, INK, 2)
    p.fill("M0,-10L120,-7V8L0,6Z", INK, GOLD, 2)
    p.fill("".join(f"M{x},-1l7,-5 7,5 -7,5Z" for x in range(8, 110, 18)) + dot(124, 0, 5, 19), GOLD)
