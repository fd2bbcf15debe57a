#!/usr/bin/env python3
"""Writes the logo, the title and loading pictures, the cutscene pages, the busts of the framed dialogue and the
portraits of the castle's vendors in the HUD's atlas. Usage: make_pictures.py [NAME]...

A wide page is 2000 by 800. A 4:3 screen shows its middle 960 by 720 and the caption covers the lowest 170, so the
story happens near the centre and the sides hold scenery. A scroll page (1600 by 800) is always seen whole.
"""

import sys
from pathlib import Path

import logo
from buildings import banner, boat, bridge, cottage, keep, lantern, palisade, torii, watchtower
from canvas import GOLD, INDIGO, INK, MOSS, PAPER, VERMILION, Picture, box, brush, dot, mix, polyline, spline
from figures import (COOK_BUST, FARMER_BUST, HANA_BUST, HEIJI_BUST, KNAVE_BUST, MERCHANT_BUST, OSHIN_BUST, OUME_BUST,
                     OZAREN, PRIEST_BUST, RENZO, RENZO_BUST, SAGE_BUST, SMITH_BUST, STORE_BUST, TRADER_BUST,
                     VILLAGER_BUST, YOUNG_OZAREN, YOUNG_RENZO, Bust, bandit, bust, mane, mask, mask_half, on_guard,
                     sleeper, standing)
from nature import (bamboo, bough, cliff, crane, disc, falling_leaves, flames, geese, grass, hill, mist, peak, pine,
                    rain, ridge, scallops, sky, smoke, specks, water)

CONTENT = Path(__file__).resolve().parents[2] / "content"
OUTPUT = CONTENT / "resources/HUD"
HUD_ATLAS = CONTENT / "ui/atlases/hud"
WIDE, SCROLL = (2000, 800), (1600, 800)
AUTUMN = ("#8E2A20", VERMILION, "#E07A35")
BLOOM = ("#D98C94", "#F0BDBE", "#FCEDE6")
NIGHT_PINE = {"bark": "#14151C", "dark": "#0C141C", "light": "#2F4A58"}
PICTURES = {}


def picture(name, size, folder=OUTPUT):
    def register(draw):
        PICTURES[name] = size, draw, folder
        return draw
    return register


def place(p, motif, x, y, scale=1, *arguments, flip=False, turn=0, **options):
    with p.at(x, y, scale, flip, turn):
        motif(p, *arguments, **options)


def mists(p, colour, *banks, opacity=0.85):
    for x, y, width in banks:
        mist(p, x, y, width, colour, opacity=opacity)


def castle_hill(p, x, y, scale, top, bottom, **colours):
    """The castle on its wooded hill, with the foot of its walls at (x, y)."""
    place(p, keep, x, y, scale, **colours)
    crest = ((-760, 330), (-540, 170), (-380, 50), (-250, 2), (0, 4), (250, 2), (380, 60), (560, 190), (780, 330))
    hill(p, [(x + dx * scale, y + dy * scale) for dx, dy in crest], top, bottom, 260 * scale, trees=44 * scale)


def grove(p, count, reach, width, colour):
    """Bamboo from both edges of a wide page inwards."""
    for i in range(count):
        for x in (reach * (i + p.between(0.3, 1)) / count, p.width - reach * (i + p.between(0.3, 1)) / count):
            bamboo(p, x, width, colour, mix(colour, "#16302B", 0.25))


@picture("logo", (800, 520))
def stacked_logo(p):
    place(p, logo.crest, 400, 166)
    place(p, logo.name, 56, 356, 1, PAPER)
    place(p, logo.sword, 236, 486, 0.7)


@picture("title_name", (760, 200))
def title_name(p):
    place(p, logo.name, 36, 36, 1, PAPER, INK)
    place(p, logo.sword, 216, 168, 0.7)


@picture("title", WIDE)
def title(p):
    sky(p, 560, "#1C2F4C", "#4F6784", "#D9A784", "#F6D9A0")
    disc(p, 1030, 400, 150, "#C8402B", "#E8834A", "#FAD79A")
    place(p, peak, 620, 590, 0.76, "#47597A", "#D9B9A0", "#F0DFCF")
    mists(p, "#F6DDB8", (1240, 330, 240), (770, 440, 260), (260, 380, 420), (1800, 480, 300))
    ridge(p, 560, 90, "#7B7F94", "#E9C9A2")
    water(p, 590, "#EBC497", "#1F3854", glint=(1030, "#D9552F"))
    hill(p, [(-40, 520), (120, 490), (280, 530), (400, 600), (440, 630)], "#3E5468", ("#3E5468", 0), 120, trees=26)
    place(p, keep, 990, 548, 0.58, tile="#22344C", stone="#77737A")
    hill(p, [(660, 626), (780, 576), (840, 548), (990, 550), (1140, 548), (1210, 578), (1320, 626)], "#1C343A",
         ("#3A5260", 0), 74, trees=28)
    for x, y, scale in ((330, 660, 0.6), (450, 630, 0.4), (620, 640, 0.5)):
        place(p, boat, x, y, scale)
    geese(p, 690, 262, 5, "#1B2436")
    place(p, pine, 1790, 670, 1.2, flip=True)
    cliff(p, [(1230, 820), (1256, 740), (1290, 690), (1380, 678), (1560, 680), (1760, 660), (2040, 610)], "#2C302C",
          "#14161A", "#46583A")
    place(p, standing, 1385, 686, 0.92, RENZO)
    grass(p, 1480, 2000, 810, 190, "#101416", "#D9C7A0")
    grass(p, -20, 420, 810, 170, "#101A22", "#D9C7A0")
    place(p, bough, -30, 40, 0.85, AUTUMN)
    falling_leaves(p, 7, VERMILION)


@picture("loading", WIDE)
def loading(p):
    sky(p, 520, "#101C33", INDIGO, "#6F8DA0")
    specks(p, 120, 1.8, PAPER, 340, 0.7)
    disc(p, 1000, 300, 175, "#FBF3DC", "#EBD7A4", "#C9D5CF")
    mists(p, "#9DB2BD", (700, 240, 360), (1330, 330, 400), (220, 330, 300), (1800, 200, 320), opacity=0.55)
    ridge(p, 500, 120, "#35506B", "#7B98A8")
    ridge(p, 545, 60, "#223A54", "#55758B", trees=24)
    water(p, 550, "#5F8095", "#0F1B2E", glint=(1000, "#F6EBC8"))
    place(p, standing, 1000, 428, 0.56, RENZO)
    place(p, bridge, 1000, 574, 1.35, "#A8382A")
    for flip, x in ((False, 0), (True, 2000)):
        with p.at(x, 0, flip=flip):
            place(p, pine, 330, 560, 0.9, **NIGHT_PINE)
            cliff(p, [(-40, 500), (200, 520), (440, 540), (600, 552), (660, 620), (700, 820)], "#16242F", "#0B1018")
            grass(p, 0, 620, 810, 170, "#070B12", "#9DB2BD")
    geese(p, 1080, 170, 4, "#1B2436")


@picture("Cutscenes/intro_valley", WIDE)
def intro_valley(p):
    sky(p, 480, "#3F6A8E", "#A9C2C2", "#F6E3B8")
    place(p, peak, 640, 500, 0.95, "#4C6C8E", "#D5D9C4")
    mists(p, PAPER, (380, 250, 380), (1560, 170, 420), (860, 350, 300))
    ridge(p, 500, 120, "#7C9A98", "#E6E0BE")
    ridge(p, 560, 80, "#5B8068", "#D5D3A2", trees=20)
    p.glow(1130, 215, 260, "#FFE9A8", 0.95)
    castle_hill(p, 1130, 470, 0.8, "#2F5240", "#A9B377", window="#7A4A1E")
    mists(p, PAPER, (1450, 520, 420), (760, 520, 300))
    for y, colour in ((620, "#C9B35E"), (665, "#9FA858"), (715, "#D2AE55"), (765, MOSS)):
        ridge(p, y, 30, colour, mix(colour, INK, 0.2), 300, outline="#4A4A2A")
    for x, y, scale in ((620, 612, 0.75), (730, 626, 0.9), (520, 634, 0.85), (1420, 620, 0.8), (1530, 640, 0.95)):
        place(p, cottage, x, y, scale)
    place(p, torii, 1130, 616, 0.3)
    place(p, pine, 170, 830, 1.2)
    place(p, bough, 2030, 50, 1.15, AUTUMN, flip=True)
    geese(p, 780, 130, 5)


@picture("Cutscenes/intro_raid", WIDE)
def intro_raid(p):
    sky(p, 600, "#0E1220", "#3A1F2A", "#B5452A")
    p.glow(900, 380, 620, "#F08A3C", 0.75)
    smoke(p, [(800, 400, 60), (900, 230, 130), (1200, 150, 170), (1500, 170, 150), (2060, 40, 260)], "#17141B",
          "#8A4A3A")
    ridge(p, 540, 110, "#2A1C28", "#8A3628")
    for x, y, height in ((720, 470, 260), (1060, 470, 300), (900, 330, 250)):
        place(p, flames, x, y, 1, height)
    castle_hill(p, 890, 500, 0.88, "#15131A", "#4A2222", wall="#C98A5E", tile="#1A1822", stone="#4A3230",
                window="#FFD98A")
    hill(p, [(-40, 720), (400, 730), (800, 690), (1150, 630), (1500, 590), (2040, 560)], "#0C0B10", "#0C0B10")
    for x, y in ((1230, 630), (1560, 596), (1850, 576)):
        place(p, banner, x, y, 0.95, "#23202A", PAPER, turn=6)
    for x, y, scale, torch in ((1090, 648, 0.6, True), (1450, 602, 0.66, False), (1660, 586, 0.66, True),
                               (1780, 578, 0.62, False), (1940, 570, 0.68, False)):
        place(p, bandit, x, y, scale, "#0C0B10", torch)
    place(p, lantern, 1392, 470, 0.36)
    place(p, bandit, 1310, 622, 0.88, "#0C0B10")
    place(p, pine, 200, 750, 1.1, bark="#0C0B10", dark="#0C0B10", light="#5A2A26")
    specks(p, 170, 2.8, "#F6B24C", 640)


@picture("Cutscenes/intro_sleep", WIDE)
def intro_sleep(p):
    sky(p, 560, "#0D1426", "#2C3A5E", "#59607E")
    specks(p, 70, 1.7, PAPER, 400, 0.7)
    disc(p, 1060, 270, 175, "#D9D6C8", "#9A9FB2", "#8E8FB8")
    place(p, mask, 1060, 290, 0.72, VERMILION)
    mists(p, "#2C3252", (860, 370, 300), (1290, 200, 240))
    ridge(p, 520, 80, "#1A2340", "#38425F", trees=22)
    for left in (-20, 320, 1400, 1740):
        p.fill(box(left, 0, 340 if left != 320 else 280, 530), p.fade(0, 530, "#2A3048", "#7E7F8C"))
        p.line("".join(f"M{x},0V530" for x in range(left, left + (341 if left != 320 else 281), 56))
               + "".join(f"M{left},{y}h{340 if left != 320 else 280}" for y in range(50, 530, 80)), "#17161C", 4)
    p.fill(box(0, 520, 2000, 280), p.fade(520, 800, "#6A6C5A", "#22241F"))
    p.fill("M610,520H1390L1700,800H300Z", p.fade(520, 800, ("#D9DCE6", 0.35), ("#D9DCE6", 0)))
    p.line("M0,600H2000M0,720H2000M600,520L300,800M1400,520L1700,800M200,520L-300,800M1800,520L2300,800", "#17161C", 5,
           0.6)
    p.fill(box(584, 0, 30, 530) + box(1386, 0, 30, 530) + box(0, 0, 2000, 70) + box(0, 512, 2000, 16), "#17161C")
    smoke(p, [(770, 500, 2), (730, 440, 20), (800, 390, 30), (900, 420, 26), (1010, 390, 16), (1050, 364, 4)],
          "#14101F",
          "#B9A8D9", 0.8)
    place(p, sleeper, 1000, 600, 0.95)


@picture("Cutscenes/intro_road", WIDE)
def intro_road(p):
    sky(p, 560, "#6F9188", "#D5DBB6", "#FAE9B8")
    disc(p, 1010, 250, 110, VERMILION, "#E8834A", "#FFF0C0")
    ridge(p, 500, 110, "#93A99A", "#E9E4BA")
    smoke(p, [(1120, 290, 4), (1160, 240, 20), (1140, 190, 32), (1230, 120, 44), (1380, 70, 6)], "#55605E", PAPER, 0.5)
    castle_hill(p, 1070, 372, 0.42, "#5A7F6E", "#D5D9AC", wall="#E6E6D2", tile="#3F5A6A", stone="#8FA094")
    ridge(p, 520, 36, "#6F8F78", "#CFD5A2", trees=18)
    grove(p, 13, 740, 9, "#9DB58E")
    ridge(p, 560, 24, "#8A9C5E", "#3E5234", 300)
    p.fill("M1060,540C1000,570 1130,590 1010,640C900,690 720,720 640,810H1240C1200,720 1240,670 1210,620"
           "C1180,575 1080,570 1100,540Z", p.fade(540, 800, "#EEDDB0", "#B2925E"))
    place(p, torii, 1108, 610, 0.6)
    grove(p, 9, 660, 16, "#5F8558")
    grove(p, 5, 560, 28, "#24422F")
    p.fill(dot(860, 648, 84, 10), INK, opacity=0.25)
    place(p, standing, 880, 648, 1.08, RENZO)
    grass(p, 0, 660, 810, 150, "#16281F")
    grass(p, 1300, 2000, 810, 150, "#16281F")


@picture("Cutscenes/ozaren_duel", SCROLL)
def ozaren_duel(p):
    sky(p, 600, "#1A1E30", "#4A5068", "#B9A88E")
    with p.at(1100, 340, 1.08, turn=-10):
        mane(p, "#14131C", "#6A6488")
        mask(p)
    mists(p, "#8A8A9A", (330, 130, 400), (760, 500, 300), opacity=0.5)
    scallops(p, 610, 64, "#1C3556", "#DCE6E0")
    cliff(p, [(-40, 600), (120, 640), (300, 636), (520, 640), (590, 700), (640, 820)], "#3A3832", "#17161A")
    place(p, on_guard, 370, 644, 1.28, YOUNG_OZAREN)
    rain(p, PAPER)


@picture("Cutscenes/ozaren_lantern", SCROLL)
def ozaren_lantern(p):
    sky(p, 640, "#16243E", "#3F5574", "#E0B07E")
    specks(p, 90, 2.2, PAPER, 330)
    p.fill("".join(f"M900,400L{x},-20h70Z" for x in range(-700, 2500, 230)),
           p.fade(0, 400, ("#FFE3A0", 0), ("#FFE3A0", 0.4)))
    ridge(p, 620, 130, "#3C4E6C", "#C9A484")
    ridge(p, 690, 70, "#24384A", "#6A6A6A", trees=28)
    place(p, pine, 1470, 740, 1.15, flip=True)
    cliff(p, [(-40, 760), (300, 726), (620, 716), (760, 676), (1060, 672), (1200, 716), (1640, 730)], "#4A4636", INK,
          MOSS)
    place(p, lantern, 900, 680, 1.55)
    place(p, standing, 500, 728, 1.2, YOUNG_OZAREN)
    grass(p, 0, 300, 810, 190, "#12161A", "#E9D5A8")


@picture("Cutscenes/ozaren_foundling", SCROLL)
def ozaren_foundling(p):
    sky(p, 600, "#2A3344", "#7B8896", "#D5D6D0")
    ridge(p, 500, 190, "#E9EAE4", "#9AA6B0", 170, outline="#5A6674")
    castle_hill(p, 1180, 440, 0.62, "#DDE1E0", "#9AA6B0", tile="#EEF0EC", wall="#B9B6AC", window="#E9A23C")
    ridge(p, 650, 50, "#F6F4EC", "#C5CDD2", 280, outline="#6A7684")
    place(p, torii, 1400, 668, 0.56, cap="#2A2A30")
    place(p, pine, 170, 760, 1.2, dark="#3A5250", light="#FFFFFF")
    p.fill("".join(dot(690 - i * 34, 738 + i * 9 + i % 2 * 10, 12, 4) for i in range(7)), "#9AA6B0")
    place(p, standing, 700, 722, 1.15, OZAREN._replace(coat="#6E2A26", hakama="#2B2A2E", hair=INK))
    place(p, standing, 850, 724, 0.62, YOUNG_RENZO, flip=True)
    with p.at(800, 362, turn=10):
        p.line("M0,-40V200", "#3A2A22", 5)
        p.fill("M-170,10Q-90,-56 0,-66Q90,-56 170,10Q0,-8 -170,10Z", GOLD, INK, 2)
        p.line("".join(f"M0,-64L{x},{2 + abs(x) / 30:.0f}" for x in range(-140, 141, 28)), INK, 1, 0.5)
        p.fill("M-126,-20Q-60,-70 0,-74Q60,-70 126,-20Q80,-36 50,-30Q0,-48 -40,-30Q-80,-38 -126,-20Z", "#FBFAF4")
    specks(p, 380, 4.2, "#FFFFFF")


@picture("Cutscenes/nightmare_fort", WIDE)
def nightmare_fort(p):
    sky(p, 600, "#171428", "#4A2C48", "#B5604A")
    disc(p, 1200, 250, 130, "#120E1A", "#1E1426", "#F0B9A0")
    p.line(dot(1200, 250, 131), "#FBE6C8", 4)
    mists(p, "#7A4A5A", (880, 190, 340), (1560, 330, 380), (300, 250, 360), opacity=0.6)
    ridge(p, 520, 170, "#35243E", "#96524A", 150)
    for x in (560, 1500):
        place(p, watchtower, x, 590, 1, "#1E1722")
    with p.at(0, 600):
        palisade(p, -10, 860, 140, "#2E2129")
        palisade(p, 1290, 2010, 140, "#2E2129")
    for x, turn in ((250, -8), (1370, 24), (1780, 5)):
        place(p, banner, x, 600, 1, "#23202A", PAPER, turn=turn)
    ridge(p, 600, 16, "#3E2E30", "#120F16", 300)
    smoke(p, [(1100, 500, 4), (1140, 460, 22), (1090, 410, 34), (1170, 370, 44), (1200, 300, 60)], "#120E1A", "#B9A8D9")
    place(p, lantern, 1100, 618, 0.74, False, "#5A5444")
    place(p, standing, 860, 640, 1.05, RENZO)
    grass(p, 0, 2000, 810, 130, "#0C0A10")


@picture("Cutscenes/nightmare_gates", WIDE)
def nightmare_gates(p):
    sky(p, 470, "#0C0914", "#2E1430", "#9A2A2E")
    disc(p, 1000, 400, 120, "#0C0914", "#1E0C1A", "#FF8A6A")
    p.line(dot(1000, 400, 121), "#FBD6B8", 3)
    ridge(p, 470, 50, "#1E1024", "#5A1C2A", 70)
    water(p, 470, "#8A2630", "#0E0814", "#F08A7A", (1000, "#F6A88A"))
    for i, scale in enumerate((0.3, 0.48, 0.76, 1.2, 1.95)):
        place(p, torii, 1000, 470 + scale * 110, scale, mix("#4A1424", VERMILION, i / 4), "#0C0914",
              turn=(i % 2 * 2 - 1) * 3)
    for x, y, scale, flip in ((330, 640, 0.95, False), (1680, 660, 1.05, True)):
        place(p, pine, x, y, scale, flip=flip, bark="#0C0914", dark="#0C0914", light="#6A2A4A")
        p.fill(dot(x, y + 14, 190, 26), "#0C0914")
    for x, y in ((620, 400), (720, 520), (1330, 330), (1400, 500), (160, 500), (1880, 420)):
        p.glow(x, y - 14, 70, "#8AD9E0", 0.55)
        with p.at(x, y):
            p.fill("M0,0C-22,-4 -14,-26 -4,-34Q4,-44 -2,-62C22,-40 22,-4 0,0Z", "#CFF4F0")
    p.line(dot(1000, 634, 70, 9) + dot(1000, 636, 120, 17), "#F08A7A", 1.5, 0.6)
    place(p, standing, 1000, 634, 0.72, RENZO)


@picture("Cutscenes/nightmare_yomei", WIDE)
def nightmare_yomei(p):
    sky(p, 640, "#0C0914", "#3A1432", "#A82E2A")
    p.glow(1130, 320, 640, "#E0503A", 0.8)
    mists(p, "#1E1024", (300, 200, 460), (1800, 300, 380), (420, 420, 340))
    with p.at(1170, 385, 1.14, turn=-6):
        mane(p, "#0E0A16", "#7A3A5A")
        mask(p, "#FFD45C")
    scallops(p, 640, 58, "#1A0C1C", "#B5454A")
    cliff(p, [(380, 820), (470, 690), (560, 644), (720, 636), (860, 646), (920, 720), (950, 820)], "#241A24", "#0C0914")
    p.glow(720, 500, 260, "#FFC890", 0.5)
    place(p, on_guard, 720, 642, 0.86, RENZO)
    specks(p, 110, 2.6, "#F6A05C", 620)


@picture("Cutscenes/dawn_stroke", WIDE)
def dawn_stroke(p):
    sky(p, 680, "#1A1630", "#5A3450", "#F0B070")
    p.glow(1130, 320, 700, "#FFE9B0", 1)
    p.fill("".join(f"M1130,320L{x},{y}h{90}Z" for y in (-20, 820) for x in range(-900, 3200, 340)), "#FFF0C4",
           opacity=0.16)
    mists(p, "#F6D9A8", (300, 260, 420), (1760, 380, 380), opacity=0.5)
    place(p, mask_half, 1176, 372, 1.05, "#3A3440", turn=24)
    place(p, mask_half, 1075, 335, 1.05, "#3A3440", flip=True, turn=8)
    p.fill(brush([(1230, 20, 0), (1140, 300, 22), (1040, 640, 0)], 12), "#FFFDF2")
    for _ in range(26):
        place(p, lambda q: q.fill("M0,-9L7,4 -5,8Z", PAPER, INK, 1), p.between(940, 1380), p.between(90, 580),
              p.between(0.6, 1.6), turn=p.between(0, 360))
    scallops(p, 650, 58, "#2A2A4A", "#F6D09A")
    cliff(p, [(380, 820), (470, 690), (560, 644), (720, 636), (860, 646), (920, 720), (950, 820)], "#3A2E34", "#14101A")
    place(p, on_guard, 740, 642, 0.9, RENZO, flip=True)


@picture("Cutscenes/dawn_lantern", WIDE)
def dawn_lantern(p):
    sky(p, 600, "#1E3252", "#6A7C9A", "#F6C898")
    specks(p, 60, 1.8, PAPER, 240, 0.7)
    place(p, peak, 1400, 600, 0.7, "#55628A", "#E0BCA4", "#FAE0D0")
    mists(p, "#FADFC0", (420, 300, 420), (1300, 400, 340), (1800, 240, 300), opacity=0.7)
    ridge(p, 570, 90, "#5A6A86", "#DDB89E", trees=20)
    p.fill(box(0, 590, 2000, 210), p.fade(590, 800, "#6A4630", "#241812"))
    p.line("".join(f"M{x},590L{1000 + (x - 1000) * 1.7:.0f},800" for x in range(0, 2001, 80)), INK, 1.5, 0.5)
    p.line("M0,500H2000M0,545H2000" + "".join(f"M{x},484V590" for x in range(40, 2000, 160)), "#8E2F24", 11)
    place(p, lantern, 1060, 630, 1.35)
    place(p, standing, 790, 646, 1.05, RENZO)
    place(p, bough, 2030, 40, 1.1, BLOOM, True, flip=True)
    place(p, bough, -30, 60, 1.05, BLOOM, True)


@picture("Cutscenes/dawn_valley", WIDE)
def dawn_valley(p):
    sky(p, 520, "#5F8CA8", "#CFD9C8", "#FBDDA8")
    disc(p, 1090, 370, 160, VERMILION, "#F09A54", "#FFF0C0")
    place(p, peak, 1480, 550, 0.76, "#5C7898", "#E6D9BC")
    mists(p, PAPER, (760, 270, 320), (1300, 420, 380), (240, 360, 380))
    ridge(p, 530, 90, "#86A09C", "#EEE0B8")
    water(p, 550, "#F2D9A8", "#3F6A86", glint=(1090, "#E0703C"))
    place(p, boat, 1250, 610, 0.6)
    place(p, boat, 1480, 640, 0.8)
    for x, y, scale in ((1000, 190, 0.8), (1230, 150, 0.62), (1360, 240, 0.5)):
        place(p, crane, x, y, scale, turn=-10)
    place(p, pine, 300, 640, 1.05)
    cliff(p, [(-40, 590), (300, 620), (600, 634), (900, 636), (1010, 660), (1070, 740), (1110, 820)], "#5A5440",
          "#22221C",
          MOSS)
    place(p, standing, 720, 642, 0.92, OZAREN)
    place(p, standing, 890, 644, 0.92, RENZO, flip=True)
    place(p, bough, 2030, 40, 0.8, BLOOM, True, flip=True)
    specks(p, 70, 4, "#FBDDDD")


# The world map: the valley of Kavrelon drawn as a pilgrim's chart, larger than any screen, so that it pans. The points
# of content/ui/windows/world_map.xml stand where MAP_PLACES puts them, measured from the picture's top left.
MAP_SIZE = (2400, 1400)
# The places keep to the lower two thirds: the money panel and the title cover the top of the screen at every width,
# and the map may open scrolled to its top.
MAP_PLACES = {"castle": (700, 820), "aioi": (1150, 960), "tatsu": (1450, 670), "shiso": (1880, 900),
              "dream": (2080, 670)}


def road(p, points, colour=VERMILION):
    """A dotted way between two places, drawn as the brush would leave it."""
    line = spline(points, 12)
    p.line("".join(f"M{x:.0f},{y:.0f}l0.1,0" for (x, y) in line[::2]), colour, 9, 0.85)


@picture("world_map", MAP_SIZE)
def world_map(p):
    width, height = MAP_SIZE
    p.fill(box(0, 0, width, height), p.fade(0, height, "#EFE2C6", PAPER, "#E6D3AE"))
    # The sea along the south and west, and a lake under the pass.
    with p.at(0, 0):
        p.fill("M0,1080C220,1060 360,1180 560,1230S900,1290 1100,1400H0Z", p.fade(1060, 1400, "#4F7393", INDIGO))
        p.fill("M0,0H180C150,200 260,360 170,560S60,860 0,900Z", p.fade(0, 900, "#4F7393", INDIGO))
        p.line("".join(f"M{x},{y}q14,-8 28,0t28,0" for x, y in
                       ((60, 1200), (200, 1300), (380, 1330), (120, 1120), (520, 1350), (70, 300), (40, 620),
                        (90, 140), (60, 460))), PAPER, 2.2, 0.6)
    p.fill(dot(1220, 690, 150, 60), p.fade(630, 750, "#7FA0B4", "#4F7393"), INK, 2)
    # The river from the pass down to the sea, with the bridge of the fields.
    river = [(1300, 700), (1180, 760), (1010, 860), (900, 1000), (760, 1110), (620, 1220), (520, 1300)]
    p.line(polyline(spline(river, 10)), "#4F7393", 26)
    p.line(polyline(spline(river, 10)), "#7FA0B4", 10, 0.9)
    # Mountains of the north, snow on the high ones, and low green hills elsewhere.
    for x, y, scale in ((1010, 400, 0.32), (1290, 330, 0.42), (1600, 380, 0.36), (1780, 520, 0.26), (760, 430, 0.24),
                        (1480, 200, 0.3), (540, 360, 0.22), (2200, 420, 0.22), (1150, 250, 0.26), (1860, 230, 0.22)):
        place(p, peak, x, y, scale, "#5C7898", "#C9C2A6")
    for x, y, scale in ((460, 700, 1.2), (1000, 600, 1), (1620, 880, 1.3), (2100, 960, 1.1), (330, 1000, 0.9),
                        (1420, 1180, 1), (1780, 1150, 0.8), (2250, 1120, 0.9), (860, 1180, 0.8)):
        with p.at(x, y, scale):
            p.fill("M-90,0C-60,-40 -20,-58 0,-58S60,-40 90,0Z", p.fade(-58, 0, "#7E9563", "#C2C08A"), INK, 1.6)
    mists(p, PAPER, (1120, 450, 420), (1700, 420, 360), (600, 470, 300), opacity=0.8)
    # Forests: pines along the hills.
    for x, y, scale in ((420, 760, 0.2), (480, 900, 0.16), (560, 660, 0.18), (900, 640, 0.15), (1640, 900, 0.2),
                        (1750, 1000, 0.16), (2140, 1000, 0.22), (2260, 860, 0.18), (1020, 1140, 0.16),
                        (1320, 1120, 0.2), (300, 980, 0.18), (2300, 1180, 0.2), (820, 700, 0.14)):
        place(p, pine, x, y, scale, flip=x > 1200)
    # Aioi's rice fields, in rows of gold and green.
    for i, colour in enumerate(("#C9B35E", "#9FA858", "#D2AE55", MOSS, "#C9B35E")):
        p.fill(brush([(1020, 1000 + i * 34, 13), (1180, 990 + i * 34, 15), (1330, 1004 + i * 34, 13)], 3), colour,
               opacity=0.9)
    for x, y in ((1060, 940), (1250, 930), (1330, 980)):
        place(p, cottage, x, y, 0.5)
    place(p, bridge, 950, 925, 0.22)
    # Zud Castle on its mound, and the Hollow Dream's red water and crooked gates far in the north-east.
    with p.at(700, 820):
        p.fill("M-190,10C-140,-40 -80,-60 0,-62S140,-40 190,10Z", p.fade(-62, 10, "#2F5240", "#A9B377"), INK, 2)
    place(p, keep, 700, 770, 0.3, window="#7A4A1E")
    p.fill(dot(2080, 640, 230, 130), p.fade(510, 770, "#3A1F2A", "#8E2A20"), INK, 2.4)
    p.glow(2080, 640, 220, "#C8402B", 0.5)
    for x, y, scale, turn in ((1990, 680, 0.24, -8), (2170, 670, 0.2, 10), (2080, 600, 0.28, 0)):
        place(p, torii, x, y, scale, "#8E2A20", INK, turn=turn)
    mists(p, "#D9B9B0", (2080, 540, 280), (2120, 740, 240), opacity=0.35)
    # Shiso Fort behind its stakes, and Tatsu Pass with its watchtower between two peaks.
    with p.at(1880, 920):
        palisade(p, -110, 110, 60, "#5A4634")
    place(p, watchtower, 1880, 880, 0.28, "#5A4634")
    for x, y, scale in ((1380, 610, 0.18), (1560, 630, 0.2)):
        place(p, peak, x, y, scale, "#5C7898", "#C9C2A6")
    place(p, watchtower, 1450, 690, 0.24, "#5A4634")
    # The road of the story.
    places = MAP_PLACES
    road(p, [places["castle"], (900, 900), places["aioi"]])
    road(p, [places["aioi"], (1360, 860), places["tatsu"]])
    road(p, [places["tatsu"], (1640, 800), places["shiso"]])
    road(p, [places["shiso"], (2010, 800), places["dream"]], "#8E2A20")
    # A compass rose in the south-east, and a frame.
    with p.at(2200, 1230):
        p.fill("M0,-90L16,-16 90,0 16,16 0,90 -16,16 -90,0 -16,-16Z", GOLD, INK, 2)
        p.fill("M0,-90L16,-16 0,0ZM90,0L16,16 0,0ZM0,90L-16,16 0,0ZM-90,0L-16,-16 0,0Z", INK, opacity=0.7)
        p.fill(dot(0, 0, 12), VERMILION, INK, 2)
    p.line(box(14, 14, width - 28, height - 28), INK, 6)
    p.line(box(30, 30, width - 60, height - 60), GOLD, 2.5)


@picture("Cutscenes/wall", (1840, 920))
def wall(p):
    """The hand scroll on which a scroll page lies."""
    p.fill(box(50, 24, 1740, 872), "#22344A", INK, 3)
    p.line("".join(f"M{x},{y}l12,-11 12,11 -12,11Z" for x in range(60, 1770, 32) for y in (40, 880))
           + "".join(f"M{x},{y}l12,-11 12,11 -12,11Z" for x in (80, 1736) for y in range(70, 860, 30)), GOLD, 1.6, 0.7)
    p.fill(box(112, 54, 1616, 812), GOLD, INK, 2)
    p.fill(box(120, 60, 1600, 800), PAPER)
    for x in (10, 1774):
        p.fill(box(x + 12, 0, 32, 920), "#3A2A22", INK, 2)
        p.fill(box(x, 20, 56, 880), p.fade(x, x + 56, "#8E8266", PAPER, "#D9CBA8", "#6E634C", across=True), INK, 2)


@picture("Cutscenes/backdrop", WIDE)
def backdrop(p):
    """The dark room behind the scroll."""
    sky(p, 800, "#15161C", "#23252E", "#15161C")
    mists(p, GOLD, (260, 120, 440), (1720, 210, 460), (180, 470, 380), (1840, 560, 400), (900, 60, 400), opacity=0.22)
    specks(p, 240, 2.2, GOLD, opacity=0.3)


# The slides of Shiso Fort's fall, seen whole in a frame, and the lord's room on the morning after the dream, behind a
# talk: its busts stand at the sides and its words cover the lowest 220, so the room shows in the middle and above.
OZAREN_BUST = Bust("#6E2A26", "knot", hair="#C9C6BE")
FORT_DUSK = ("#1E1A2C", "#5A2E3E", "#C2653E")


def kneeling(p, colour, laughing=False):
    """Gorozan on his knees, facing right, 190 high; laughing, he throws his head back."""
    p.fill("M-86,0C-96,-30 -70,-52 -40,-56L-26,-128Q-6,-160 34,-146L44,-60Q86,-44 92,0Z", colour)
    p.fill(brush([(24, -140, 30), (62, -98, 22), (88, -50, 16), (104, -8, 12)]), colour)
    p.fill(brush([(-14, -140, 28), (-50, -104, 20), (-44, -64, 12)]), colour)
    with p.at(14, -168, turn=-28 if laughing else 24):
        p.fill(dot(0, 0, 25, 27) + "M-34,-8L0,-44 34,-8Z", colour)
        p.fill(brush([(-20, -26, 6), (-44, -60, 4), (-40, -88, 0)]) + brush([(20, -26, 6), (44, -60, 4), (40, -88, 0)]),
               colour)


@picture("Cutscenes/fort_fallen", SCROLL)
def fort_fallen(p):
    sky(p, 560, *FORT_DUSK)
    disc(p, 1130, 250, 90, "#F6C890", "#E07A4A")
    mists(p, "#8A4A5A", (420, 200, 380), (1220, 330, 360), opacity=0.55)
    ridge(p, 500, 130, "#35243E", "#7A4048", 150)
    smoke(p, [(470, 540, 4), (500, 480, 22), (460, 410, 32), (530, 330, 44), (600, 220, 56)], "#15111C", "#8A4A3A",
          0.8)
    place(p, watchtower, 280, 560, 0.9, "#1E1722", turn=-9)
    with p.at(0, 560):
        palisade(p, -10, 560, 130, "#2E2129")
        palisade(p, 900, 1610, 130, "#2E2129")
    place(p, banner, 1320, 566, 0.9, "#23202A", PAPER, turn=14)
    ridge(p, 560, 14, "#3E2E30", "#120F16", 300)
    for x, y, turn in ((560, 650, 78), (930, 690, -84), (1180, 660, 96)):
        place(p, banner, x, y, 0.7, "#23202A", PAPER, turn=turn)
    p.fill(dot(760, 640, 150, 14), INK, opacity=0.35)
    place(p, kneeling, 760, 640, 1, "#0E0B12")
    place(p, pine, 1620, 760, 1.1, flip=True, bark="#0E0B12", dark="#0E0B12", light="#5A2A36")
    p.fill(dot(1100, 734, 60, 8), INK, opacity=0.3)
    place(p, standing, 1100, 734, 1.05, RENZO)
    grass(p, 0, 1600, 810, 110, "#0C0A10", "#C2653E")
    specks(p, 90, 2.4, "#F6A05C", 600)


@picture("Cutscenes/fort_laughter", SCROLL)
def fort_laughter(p):
    sky(p, 640, "#120C1A", "#3A1432", "#8E2A2E")
    disc(p, 900, 290, 220, "#E86A4A", "#8E2A20", "#C8402B")
    with p.at(900, 300, 0.55):
        mane(p, "#5A1C2A", "#8E2A2E")
        mask(p, "#FFD45C")
    p.fill(dot(900, 290, 221), "#B5402E", opacity=0.55)
    mists(p, "#2A1024", (260, 240, 420), (1380, 460, 360), (640, 560, 300))
    scallops(p, 660, 56, "#1A0C1C", "#6A2434")
    place(p, kneeling, 600, 730, 1.5, "#0A070E", True)
    for x, turn in ((230, -6), (1360, 8)):
        place(p, banner, x, 720, 1.2, "#0A070E", "#8E2A2E", turn=turn)
    specks(p, 120, 2.6, "#F6A05C", 700)


@picture("Cutscenes/fort_lantern", SCROLL)
def fort_lantern(p):
    sky(p, 800, "#0E1020", "#1E2A44", "#33405A")
    specks(p, 60, 1.8, PAPER, 500, 0.7)
    disc(p, 1190, 240, 120, "#E9E6D8", "#A9AFBF", "#8E8FB8")
    with p.at(1190, 262, 0.42):
        mane(p, "#14131C", "#6A6488")
        mask(p, VERMILION)
    ridge(p, 560, 90, "#1A2340", "#2E3A58", trees=20)
    # Inside the tent: red cloth walls drawn back from the opening, a mat, and the lantern on its chest.
    p.fill("M0,0H820L760,800H0Z", p.fade(0, 800, "#5A1E1E", "#2A0E10"), INK, 3)
    p.fill("M1600,0H1520L1460,800H1600Z", p.fade(0, 800, "#5A1E1E", "#2A0E10"), INK, 3)
    p.line("".join(f"M{x},0L{x - 60},800" for x in range(120, 820, 140)), "#1A0808", 3, 0.6)
    p.fill("M820,0Q780,300 900,540L760,800Z", "#7A2A24", INK, 3)
    p.fill("M1520,0Q1560,300 1440,560L1460,800Z", "#7A2A24", INK, 3)
    p.fill(box(0, 660, 1600, 140), p.fade(660, 800, "#3A2A20", "#140C0A"))
    p.line("M0,700H1600M0,750H1600", INK, 2, 0.5)
    p.fill(box(270, 560, 300, 110), "#3A2A22", INK, 3)
    p.line("M270,590H570M270,630H570", GOLD, 3, 0.7)
    place(p, lantern, 420, 566, 1.2, False, "#5A5444")
    p.glow(1190, 250, 420, "#B9C4E0", 0.25)
    p.fill(dot(1010, 736, 70, 9), INK, opacity=0.35)
    place(p, standing, 1010, 734, 0.95, RENZO, flip=True)


@picture("Cutscenes/awakening", WIDE)
def awakening(p):
    """The room of intro_sleep at dawn: the screens drawn back, the quilt folded, the sun on the water."""
    sky(p, 560, "#5F8CA8", "#E9D9B8", "#FBD8A0")
    disc(p, 1000, 330, 120, VERMILION, "#F09A54", "#FFF0C0")
    mists(p, PAPER, (760, 240, 300), (1260, 380, 320))
    ridge(p, 470, 80, "#86A09C", "#EEE0B8")
    water(p, 500, "#F2D9A8", "#5F8095", glint=(1000, "#E0703C"))
    for x, y, scale in ((880, 180, 0.5), (1100, 140, 0.4)):
        place(p, crane, x, y, scale, turn=-10)
    for left in (-20, 320, 1400, 1740):
        width = 280 if left == 320 or left == 1400 else 340
        p.fill(box(left, 0, width, 530), p.fade(0, 530, "#E9DCC0", "#FBEBCB"))
        p.line("".join(f"M{x},0V530" for x in range(left, left + width + 1, 56))
               + "".join(f"M{left},{y}h{width}" for y in range(50, 530, 80)), "#5A4030", 4)
    p.fill("M610,520H1390L1700,800H300Z", p.fade(520, 800, ("#FFE9B8", 0.5), ("#FFE9B8", 0)))
    p.fill(box(0, 520, 2000, 280), p.fade(520, 800, "#C9B07A", "#6A5434"))
    p.fill("M610,520H1390L1700,800H300Z", p.fade(520, 800, ("#FFF4D8", 0.45), ("#FFF4D8", 0)))
    p.line("M0,600H2000M0,720H2000M600,520L300,800M1400,520L1700,800M200,520L-300,800M1800,520L2300,800", "#5A4030", 5,
           0.6)
    p.fill(box(584, 0, 30, 530) + box(1386, 0, 30, 530) + box(0, 0, 2000, 70) + box(0, 512, 2000, 16), "#3A2A22")
    p.fill("".join(f"M{x},0L{x - 120},520h60Z" for x in range(700, 1400, 160)), "#FFF0C4", opacity=0.12)
    # At the sides, which only a wide screen shows: the quilt, folded by the wall, and the lord's sword on its stand.
    p.fill(box(1580, 580, 300, 40) + box(1590, 550, 280, 34), p.fade(550, 620, "#8E342B", "#4E1E1E"), INK, 2)
    p.line("".join(dot(x, 600, 10) for x in range(1610, 1880, 48)), GOLD, 2)
    p.fill(box(150, 610, 180, 14) + box(170, 624, 14, 40) + box(296, 624, 14, 40), "#3A2A22", INK, 2)
    p.fill(brush([(140, 604, 10), (340, 600, 10)], 1), INK)


@picture("Dialogue/ozaren", (400, 400))
def ozaren_bust(p):
    bust(p, OZAREN_BUST)


@picture("victory", (480, 660))
def victory(p):
    """Behind the hero as he poses on the victory window: the sun over the ridges from a grassy rise."""
    sky(p, 480, "#5F8CA8", "#CFD9C8", "#FBDDA8")
    disc(p, 240, 290, 140, VERMILION, "#F09A54", "#FFF0C0")
    mists(p, PAPER, (100, 220, 180), (380, 340, 200), (240, 430, 240), opacity=0.6)
    ridge(p, 450, 80, "#86A09C", "#EEE0B8")
    ridge(p, 490, 50, "#5C7898", "#9FB4B0", trees=6)
    cliff(p, [(-20, 530), (120, 514), (240, 510), (360, 514), (500, 530), (500, 680), (-20, 680)], "#5A5440",
          "#22221C", MOSS)
    grass(p, -10, 490, 575, 85, "#2E3A22", "#B8C48E")
    for x, y, scale in ((90, 150, 0.4), (400, 110, 0.32)):
        place(p, crane, x, y, scale, turn=-10)


@picture("defeat", (480, 660))
def defeat(p):
    """Behind the hero as he kneels on the defeat window: rain at dusk over the field where he fell."""
    sky(p, 460, "#1B1A26", "#4A2C34", "#A0503A")
    disc(p, 330, 300, 90, "#8E2A20", "#B5452A", "#E07A35")
    mists(p, "#6E5A64", (120, 240, 200), (380, 330, 180), opacity=0.5)
    ridge(p, 430, 70, "#2A2230", "#6A3A3A")
    ridge(p, 480, 40, "#1C1820", "#3E2A2E", trees=5)
    cliff(p, [(-20, 520), (140, 508), (260, 504), (380, 510), (500, 524), (500, 680), (-20, 680)], "#2A2A22",
          "#0F0F0C", "#3F4A30")
    grass(p, -10, 490, 640, 90, "#1A2014", "#6E7A4E")
    rain(p, "#C9C6BE")
    falling_leaves(p, 12, VERMILION)


@picture("Dialogue/renzo", (400, 400))
def renzo_bust(p):
    bust(p, RENZO_BUST)


@picture("Dialogue/villager", (400, 400))
def villager_bust(p):
    bust(p, VILLAGER_BUST)


@picture("Dialogue/oshin", (400, 400))
def oshin_bust(p):
    bust(p, OSHIN_BUST)


@picture("Dialogue/heiji", (400, 400))
def heiji_bust(p):
    bust(p, HEIJI_BUST)


@picture("Dialogue/oume", (400, 400))
def oume_bust(p):
    bust(p, OUME_BUST)


@picture("Dialogue/hana", (400, 400))
def hana_bust(p):
    bust(p, HANA_BUST)


def portrait(look, ground):
    """A vendor's head and shoulders in a medallion of the HUD's kind, 96 across: cut round, on a ground of his
    stall's colours within a gold ring and an ink rim. A hat's brim may reach over the ring."""
    def draw(p):
        scale = 40 / 170
        p.fill(dot(48, 51, 45), INK, opacity=0.4)
        p.fill(dot(48, 48, 43), p.fade(8, 88, mix(ground, PAPER, 0.55), mix(ground, PAPER, 0.2)))
        p.fill(dot(48, 48, 40.6), "none", GOLD, 1.4)
        with p.at(48 - 200 * scale, 48 - 180 * scale, scale):
            bust(p, look, rim=(200, 180, 170))
        p.fill(dot(48, 48, 43), "none", INK, 4)
    return draw


for _kind, _look, _ground in (("smith", SMITH_BUST, "#4A4A50"), ("merchant", MERCHANT_BUST, INDIGO),
                              ("cook", COOK_BUST, VERMILION), ("priest", PRIEST_BUST, "#E0D8C4"),
                              ("farmer", FARMER_BUST, "#D2B46A"), ("knave", KNAVE_BUST, "#4A4038"),
                              ("trader", TRADER_BUST, GOLD), ("sage", SAGE_BUST, MOSS),
                              ("store", STORE_BUST, "#E3C46A")):
    picture(f"portrait_{_kind}", (96, 96), HUD_ATLAS)(portrait(_look, _ground))


def main(names):
    for name in names or PICTURES:
        size, draw, folder = PICTURES[name]
        page = Picture(name, *size)
        draw(page)
        path = folder / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(page.svg())


if __name__ == "__main__":
    main(sys.argv[1:])
