#!/usr/bin/env python3
"""Writes the tutorials' pictures: the side panel's strip, the animated hand with its ring and trail, and a small print
for each step. Usage: tutorial_pictures.py [NAME]...

A step's print is 320 by 180 and is seen at about 288 by 162, in the side panel and on the help pages alike: one
moment of a fight with the gesture drawn over it in gold and vermilion, the colours of the hand that plays it.
"""

import math
import sys
from pathlib import Path

from buildings import lantern, torii
from canvas import GOLD, INDIGO, INK, MOSS, PAPER, VERMILION, Picture, box, brush, dot, mix, polygon, polyline
from figures import RENZO, STEEL, bandit, on_guard, standing
from nature import grass, pine, ridge, sky

OUTPUT = Path(__file__).resolve().parents[2] / "content/resources/HUD/Tutorial"
STEP = (320, 180)
SKIN = "#F3D9B8"
PICTURES = {}


def picture(name, size=STEP):
    def register(draw):
        PICTURES[name] = size, draw
        return draw
    return register


def place(p, motif, x, y, scale=1, *arguments, flip=False, turn=0, **options):
    with p.at(x, y, scale, flip, turn):
        motif(p, *arguments, **options)


# The pieces of the animated hint.

def hand(p, cuff=INDIGO):
    """A right hand pointing up, its thumb out to the left and its other fingers folded, 124 wide and 150 high about
    the tip of its finger at the origin."""
    p.fill("M-20,150L-22,118H50L48,150Z", cuff, INK, 2.4)
    p.line("M-21,128H49", GOLD, 2.2)
    p.fill("M-11,11A11,11 0 0 1 11,11L11,54C11,46 31,46 31,54C31,50 47,50 47,58C47,56 59,58 59,68L58,100"
           "C56,114 44,122 30,122L-6,122C-18,122 -24,114 -24,104L-24,88L-11,80Z",
           p.fade(0, 120, "#FBEBD3", SKIN), INK, 2.4)
    p.fill("M-20,106C-34,98 -44,82 -40,70C-37,62 -28,64 -24,72L-10,94Z", p.fade(60, 110, "#FBEBD3", SKIN), INK, 2.2)
    p.line("M11,56L12,76M31,56L30,78M47,60L46,80", INK, 1.6, 0.55)
    p.line("M-5,9Q0,5 5,9", INK, 1.4, 0.5)


@picture("hand", (124, 152))
def hand_picture(p):
    place(p, hand, 62, 1)


@picture("touch_ring", (128, 128))
def touch_ring(p):
    p.glow(64, 64, 62, GOLD, 0.55)
    p.line(dot(64, 64, 54), GOLD, 7)
    p.line(dot(64, 64, 54), PAPER, 2.4)
    p.line(dot(64, 64, 36), VERMILION, 3, 0.7)


@picture("swipe_trail", (420, 80))
def swipe_trail(p):
    """The stroke behind a swiping finger, growing from its start at the left to the finger at the right."""
    p.fill(brush([(4, 42, 2), (120, 41, 22), (300, 39, 48), (404, 40, 58), (416, 40, 0)], 8), GOLD, opacity=0.7)
    p.fill(brush([(10, 42, 1), (130, 41, 12), (300, 39, 30), (400, 40, 36), (410, 40, 0)], 8), PAPER)
    p.fill(brush([(50, 42, 0), (200, 40, 7), (360, 39, 14), (404, 40, 0)], 8), VERMILION, opacity=0.9)


@picture("side_panel", (426, 730))
def side_panel(p):
    """The strip of paper behind a side tutorial. Its right edge faces the screen's middle, and it is stretched to lie
    along the bottom too, so it holds only bands along its edges and a wash across."""
    p.fill(box(0, 0, 426, 730), p.fade(0, 420, "#F7F0E0", PAPER, "#E9DDC3", across=True))
    p.fill(box(0, 0, 426, 730), p.fade(0, 730, ("#FFFFFF", 0.25), ("#FFFFFF", 0), ("#C9B88F", 0.2)))
    for y in (0, 712):
        p.fill(box(0, y, 426, 18), INDIGO)
    p.fill(box(0, 18, 426, 3) + box(0, 709, 426, 3), GOLD)
    p.fill(box(396, 0, 30, 730), p.fade(396, 426, INDIGO, mix(INDIGO, INK, 0.35), across=True))
    p.fill(box(390, 0, 3, 730) + box(404, 0, 2, 730), GOLD)


# What a step's print is made of.

def field(p, dusk=False):
    """Sky, far hills and the ground of a fight, with a thin frame of ink."""
    if dusk:
        sky(p, 120, "#2C3550", "#6B5E78", "#D9A07A")
    else:
        sky(p, 120, "#9DB7C4", "#D7DDCF", "#F3E4C2")
    ridge(p, 100, 34, "#93A5A7" if not dusk else "#4A4660", "#C9CDBC" if not dusk else "#8A6F74", spacing=70)
    p.fill(box(0, 122, 320, 58), p.fade(122, 180, "#B9A77C", "#8E8158"))
    p.line("M0,124Q160,118 320,126", mix(MOSS, INK, 0.2), 2, 0.7)
    grass(p, -10, 330, 130, 10, mix(MOSS, INK, 0.15))


def frame_ink(p):
    p.line(box(1.5, 1.5, 317, 177), INK, 3)


def ring(p, x, y, radius, colour=GOLD, width=3):
    p.line(dot(x, y, radius), colour, width)


def tap(p, x, y, scale=0.3, rings=2):
    """A finger touching at (x, y), with the ripples of the touch."""
    for i in range(rings):
        ring(p, x, y, (16 + 9 * i) * scale / 0.3, GOLD if i == 0 else PAPER, 2.6 - i * 0.8)
    place(p, hand, x, y + 3, scale)


def arrow(p, points, colour=VERMILION, width=7, head=13):
    """A brush stroke along the points with a head at the last one."""
    p.fill(brush([(x, y, width * (0.35 + 0.65 * i / (len(points) - 1))) for i, (x, y) in enumerate(points)], 8),
           colour, INK, 1.2)
    (x1, y1), (x2, y2) = points[-2], points[-1]
    angle = math.atan2(y2 - y1, x2 - x1)
    tip = (x2 + math.cos(angle) * head, y2 + math.sin(angle) * head)
    left = (x2 + math.cos(angle + 2.2) * head, y2 + math.sin(angle + 2.2) * head)
    right = (x2 + math.cos(angle - 2.2) * head, y2 + math.sin(angle - 2.2) * head)
    p.fill(polygon([tip, left, (x2, y2), right]), colour, INK, 1.2)


def target(p, x, y, width=44):
    """The ring under a locked enemy's feet."""
    p.line(dot(x, y, width, width * 0.28), VERMILION, 3.2)
    p.line(dot(x, y, width * 0.72, width * 0.2), GOLD, 1.6, 0.8)


def hero(p, x, y=150, scale=0.4, **options):
    place(p, on_guard, x, y, scale, RENZO, **options)


def foe(p, x, y=150, scale=0.38, colour="#3A2F2E", **options):
    place(p, bandit, x, y, scale, colour, flip=True, **options)


def sign(p, x, y, colour=VERMILION, radius=13):
    """The warning that flashes over a foe who winds up to strike."""
    p.glow(x, y, radius * 2.6, colour, 0.7)
    p.fill(dot(x, y, radius), colour, INK, 1.6)
    p.fill(f"M{x - 2.5},{y - 8}h5l-1,10h-3ZM{x - 2.5},{y + 4}h5v4h-5Z", PAPER)


def motion(p, x, y, length=40, count=3, colour=PAPER):
    for i in range(count):
        p.line(f"M{x},{y + i * 9}h{-length + i * 8}", colour, 2.4, 0.8)


def orb(p, x, y, radius=7):
    p.glow(x, y, radius * 2.4, "#8FD1E8", 0.8)
    p.fill(dot(x, y, radius), "#E8FAFF", "#4F8FB0", 1.4)


def key(p, x, y, text_paths):
    """A keyboard key, drawn as a cap with the letter given as paths."""
    p.fill(box(x - 13, y - 13, 26, 26), PAPER, INK, 1.8)
    p.line(text_paths, INK, 2.2)


# The steps.

@picture("walk_tap")
def walk_tap(p):
    field(p)
    place(p, pine, 286, 128, 0.28)
    place(p, standing, 92, 158, 0.4, RENZO)
    p.line(polyline([(104, 150), (150, 142), (196, 136), (232, 132)]), PAPER, 2.6, 0.9)
    for x, y in ((128, 147), (160, 141), (190, 137)):
        p.fill(dot(x, y, 4, 2), INK, opacity=0.35)
    p.fill(dot(240, 133, 20, 6), GOLD, opacity=0.45)
    tap(p, 240, 132)
    frame_ink(p)


@picture("walk_stick")
def walk_stick(p):
    field(p)
    place(p, standing, 186, 158, 0.4, RENZO)
    p.fill(dot(70, 124, 40), (INK), PAPER, 2, opacity=0.55)
    p.fill(dot(88, 112, 18), PAPER, INK, 2)
    arrow(p, [(70, 124), (84, 114), (100, 104)], GOLD, 5, 9)
    for i, letter in enumerate(("M-6,-6L-3,6 0,-2 3,6 6,-6", "M-6,6L0,-6 6,6M-4,2H4",
                                "M5,-5Q-6,-8 -5,-2Q6,1 5,5Q-5,8 -6,4", "M-5,-6V6H1Q7,6 7,0Q7,-6 1,-6Z")):
        x, y = (262, 62) if i == 0 else (232 + 30 * (i - 1), 92)
        with p.at(x, y):
            key(p, 0, 0, letter)
    frame_ink(p)


@picture("jump")
def jump(p):
    sky(p, 120, "#9DB7C4", "#D7DDCF", "#F3E4C2")
    ridge(p, 96, 34, "#93A5A7", "#C9CDBC", spacing=70)
    p.fill("M0,118L110,116L126,180H0Z", p.fade(116, 180, "#B9A77C", "#6E6446"), INK, 1.6)
    p.fill("M204,124L320,120V180H194Z", p.fade(120, 180, "#B9A77C", "#6E6446"), INK, 1.6)
    p.fill("M126,180L140,150Q160,164 182,152L194,180Z", "#3B3A36")
    p.line("M92,104Q160,40 244,112", PAPER, 3, 0.9)
    p.line("M92,104Q160,40 244,112", GOLD, 1.4)
    place(p, on_guard, 78, 118, 0.34, RENZO)
    tap(p, 250, 120)
    frame_ink(p)


@picture("lock_tap")
def lock_tap(p):
    field(p)
    hero(p, 90)
    target(p, 226, 150, 34)
    foe(p, 226)
    tap(p, 238, 104)
    frame_ink(p)


@picture("lock_leave")
def lock_leave(p):
    field(p)
    place(p, standing, 110, 158, 0.4, RENZO)
    p.fill(dot(268, 40, 26), INDIGO, INK, 2)
    p.line("M256,54L278,30", PAPER, 5)
    p.line("M272,26L284,38", GOLD, 3)
    tap(p, 276, 46, 0.26, 1)
    arrow(p, [(150, 110), (190, 112), (226, 118)], PAPER, 5, 9)
    with p.at(212, 80):
        key(p, 0, 0, "M5,-5Q-6,-7 -6,0Q-6,7 5,5")
    frame_ink(p)


@picture("lock_change")
def lock_change(p):
    field(p)
    hero(p, 70)
    foe(p, 176, 146, 0.34)
    target(p, 262, 152, 32)
    foe(p, 262, 152, 0.36)
    p.line(dot(176, 146, 30, 8), VERMILION, 2, 0.4)
    arrow(p, [(182, 168), (222, 174), (246, 166)], GOLD, 5, 9)
    tap(p, 270, 108)
    frame_ink(p)


@picture("attack_swipe")
def attack_swipe(p):
    field(p)
    hero(p, 96)
    foe(p, 232)
    arrow(p, [(150, 54), (196, 70), (240, 92), (272, 118)], VERMILION, 9, 14)
    place(p, hand, 272, 120, 0.28)
    frame_ink(p)


@picture("attack_directions")
def attack_directions(p):
    field(p)
    foe(p, 232)
    hero(p, 84)
    cx, cy = 232, 74
    for i in range(8):
        a = i * math.pi / 4
        start = (cx + math.cos(a) * 16, cy + math.sin(a) * 16)
        end = (cx + math.cos(a) * 40, cy + math.sin(a) * 40)
        arrow(p, [start, ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2), end],
              VERMILION if i % 2 == 0 else GOLD, 4, 7)
    p.fill(dot(cx, cy, 6), PAPER, INK, 1.4)
    frame_ink(p)


@picture("attack_combo")
def attack_combo(p):
    field(p, dusk=True)
    hero(p, 96)
    foe(p, 228, colour="#241C1C")
    arrow(p, [(172, 40), (212, 64), (248, 94)], VERMILION, 7, 11)
    arrow(p, [(262, 52), (226, 80), (196, 118)], GOLD, 7, 11)
    arrow(p, [(170, 112), (214, 104), (258, 100)], PAPER, 6, 10)
    p.fill(brush([(250, 18, 0), (266, 20, 20), (300, 22, 16), (314, 20, 0)]), VERMILION)
    p.line("M270,14l6,-4v20M284,14q8,-8 12,0q0,6 -12,14h14", PAPER, 2.6)
    frame_ink(p)


@picture("block_hold")
def block_hold(p):
    field(p)
    foe(p, 236)
    arrow(p, [(214, 80), (180, 90), (154, 96)], PAPER, 5, 9)
    hero(p, 102)
    p.glow(110, 96, 46, "#BFD8F0", 0.55)
    for r in (18, 28, 38):
        ring(p, 108, 100, r, GOLD if r < 30 else PAPER, 2.4)
    place(p, hand, 108, 100, 0.3)
    frame_ink(p)


@picture("block_limits")
def block_limits(p):
    field(p)
    foe(p, 230)
    hero(p, 104)
    p.fill(brush([(150, 70, 0), (160, 84, 14), (166, 100, 0)]), PAPER, INK, 1.2)
    p.fill(box(40, 20, 120, 12), INK, INK, 1.6)
    p.fill(box(40, 20, 46, 12), "#5FA9D6")
    for x in (92, 106, 120):
        p.fill(dot(x, 26, 4), "#5FA9D6", opacity=0.5)
    arrow(p, [(90, 40), (94, 54), (96, 66)], "#5FA9D6", 4, 7)
    frame_ink(p)


@picture("parry_tap")
def parry_tap(p):
    field(p)
    hero(p, 84)
    foe(p, 230, torch=False)
    sign(p, 236, 40)
    tap(p, 256, 62, 0.27)
    frame_ink(p)


@picture("parry_counter")
def parry_counter(p):
    field(p)
    hero(p, 110)
    foe(p, 236, turn=-12)
    for i in range(5):
        a = -0.9 + i * 0.45
        p.line(f"M{236 + math.cos(a) * 34},{56 + math.sin(a) * 34}l{math.cos(a) * 10},{math.sin(a) * 10}", GOLD, 3)
    arrow(p, [(160, 120), (200, 92), (248, 70)], VERMILION, 9, 14)
    frame_ink(p)


@picture("parry_perfect")
def parry_perfect(p):
    field(p, dusk=True)
    hero(p, 84)
    foe(p, 230, colour="#241C1C")
    sign(p, 236, 40, GOLD, 15)
    p.line(dot(236, 40, 24), GOLD, 2.4)
    p.line(dot(236, 40, 32), PAPER, 1.4, 0.7)
    tap(p, 258, 66, 0.27, 1)
    frame_ink(p)


@picture("dodge_tap")
def dodge_tap(p):
    field(p)
    foe(p, 246)
    arrow(p, [(226, 92), (196, 96), (170, 100)], PAPER, 5, 9)
    place(p, on_guard, 102, 150, 0.4, RENZO, turn=-10)
    motion(p, 70, 84, 44)
    motion(p, 60, 124, 30, 2)
    for x, y in ((150, 34), (176, 46)):
        ring(p, x, y, 12, GOLD, 2.4)
    place(p, hand, 176, 48, 0.26)
    frame_ink(p)


@picture("dodge_when")
def dodge_when(p):
    field(p)
    place(p, bandit, 236, 150, 0.46, "#2B2222", flip=True)
    p.fill(brush([(190, 40, 0), (206, 70, 16), (196, 110, 0)]), PAPER, INK, 1.2)
    place(p, on_guard, 88, 150, 0.38, RENZO, turn=-10)
    motion(p, 62, 92, 36)
    frame_ink(p)


@picture("defenceless")
def defenceless(p):
    field(p)
    hero(p, 100)
    foe(p, 232, turn=-14)
    for i in range(3):
        a = i * 2.1
        p.fill(f"M{236 + math.cos(a) * 22},{28 + math.sin(a) * 6}l3,-7 3,7 7,1 -6,4 2,7 -6,-4 -6,4 2,-7 -6,-4Z",
               GOLD, INK, 1)
    arrow(p, [(168, 64), (212, 84), (246, 108)], VERMILION, 10, 15)
    frame_ink(p)


@picture("spirit_ki")
def spirit_ki(p):
    field(p, dusk=True)
    hero(p, 150)
    p.glow(150, 96, 70, "#8FD1E8", 0.45)
    for a in range(0, 360, 45):
        r = math.radians(a)
        p.line(f"M{150 + math.cos(r) * 52},{96 + math.sin(r) * 52}l{math.cos(r) * 14},{math.sin(r) * 14}",
               "#CFEFFA", 2.4, 0.8)
    p.fill(box(20, 18, 120, 12), INK, INK, 1.6)
    p.fill(box(20, 18, 84, 12), "#5FA9D6")
    frame_ink(p)


@picture("spirit_orbs")
def spirit_orbs(p):
    field(p)
    hero(p, 80)
    p.fill("M196,150Q220,138 262,146L268,152Q232,160 196,156Z", "#3A2F2E", INK, 1.2)
    for x, y, r in ((206, 118, 7), (232, 104, 8), (256, 122, 6), (182, 100, 5)):
        orb(p, x, y, r)
    arrow(p, [(176, 130), (150, 122), (128, 114)], "#8FD1E8", 4, 8)
    frame_ink(p)


@picture("duel")
def duel(p):
    sky(p, 180, "#1E2334", "#3A3450", "#7A4E5A")
    p.glow(160, 90, 150, "#E8834A", 0.35)
    p.fill(box(0, 130, 320, 50), p.fade(130, 180, "#4A3A34", "#201A18"))
    p.line(dot(160, 150, 110, 18), GOLD, 2, 0.7)
    hero(p, 100, 152)
    place(p, on_guard, 222, 152, 0.4, RENZO._replace(coat="#5A2420", hakama="#2B2A2E", head="helm", scarf=""),
          flip=True)
    frame_ink(p)


@picture("shrine_pray")
def shrine_pray(p):
    field(p)
    place(p, torii, 216, 150, 0.42)
    place(p, lantern, 216, 150, 0.3)
    place(p, standing, 120, 160, 0.4, RENZO)
    for x in (170, 186, 262):
        p.fill(dot(x, 96 + (x % 30), 2.5), "#FFE7A8", opacity=0.9)
    tap(p, 232, 96, 0.26, 1)
    frame_ink(p)


@picture("revival_charm")
def revival_charm(p):
    sky(p, 180, "#2C3550", "#6B5E78", "#D9A07A")
    p.glow(160, 80, 120, "#FFE7A8", 0.55)
    p.fill(box(0, 132, 320, 48), p.fade(132, 180, "#5A4E3A", "#2A241C"))
    place(p, torii, 160, 140, 0.36, colour=mix(VERMILION, INK, 0.2))
    p.fill(box(140, 54, 40, 80), PAPER, INK, 2)
    p.fill(dot(160, 78, 10), VERMILION)
    p.line("M148,100h24M148,110h24M148,120h16", INK, 2, 0.7)
    for a in (-40, 0, 40):
        r = math.radians(a - 90)
        p.line(f"M{160 + math.cos(r) * 56},{94 + math.sin(r) * 56}l{math.cos(r) * 16},{math.sin(r) * 16}",
               "#FFE7A8", 3)
    frame_ink(p)


@picture("reach")
def reach(p):
    field(p)
    hero(p, 80)
    place(p, bandit, 246, 150, 0.4, "#3A2F2E", flip=True)
    p.line("M160,150Q150,100 160,54", GOLD, 2, 0.9)
    p.line("M224,150Q130,96 154,40", VERMILION, 2.6, 0.9)
    p.line("M170,160H236", PAPER, 2)
    p.line("M176,154L170,160 176,166M230,154L236,160 230,166", PAPER, 2)
    frame_ink(p)


@picture("change_weapon")
def change_weapon(p):
    field(p)
    hero(p, 90)
    for dx, colour in ((0, STEEL), (40, "#C9C6BE")):
        p.fill(f"M{196 + dx},136L{224 + dx},40L{230 + dx},42L{204 + dx},138Z", colour, INK, 1.4)
        p.fill(box(192 + dx, 134, 16, 4), GOLD, INK, 1)
        p.line(f"M{198 + dx},138L{194 + dx},156", INK, 5)
    arrow(p, [(206, 26), (226, 18), (248, 26)], GOLD, 4, 8)
    arrow(p, [(254, 162), (234, 170), (212, 162)], GOLD, 4, 8)
    frame_ink(p)


@picture("bow_draw")
def bow_draw(p):
    field(p)
    place(p, bandit, 270, 150, 0.34, "#3A2F2E", flip=True)
    place(p, standing, 140, 158, 0.4, RENZO)
    p.line("M170,56Q194,100 170,146", "#6E4A2A", 4)
    p.line("M170,56L148,101 170,146", PAPER, 1.2)
    p.line("M104,102H148", PAPER, 2.4, 0.9)
    arrow(p, [(150, 96), (110, 96), (76, 96)], GOLD, 4, 8)
    place(p, hand, 76, 98, 0.26)
    p.line("M180,100H250", PAPER, 1.6, 0.6)
    frame_ink(p)


def main(names):
    for name in names or PICTURES:
        size, draw = PICTURES[name]
        page = Picture(name, *size)
        draw(page)
        path = OUTPUT / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(page.svg().replace("make_pictures.py", "tutorial_pictures.py"))


if __name__ == "__main__":
    main(sys.argv[1:])
