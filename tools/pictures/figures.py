"""The people of the story, about 300 high and drawn from between their feet, and the mask of its foe."""

import math
from typing import NamedTuple

from canvas import GOLD, INDIGO, INK, PAPER, VERMILION, box, brush, dot, mix, polygon, polyline

SKIN = "#E6C29A"
STRAW = "#D2AE62"
STEEL = "#F4F6F2"


class Dress(NamedTuple):
    coat: str
    hakama: str
    head: str  # "hat", "helm" or "knot"
    scarf: str = ""
    hair: str = INK


RENZO = Dress(INDIGO, "#4A4A48", "hat", VERMILION)
YOUNG_RENZO = Dress("#7A6A55", "#5A5248", "knot", VERMILION)
OZAREN = Dress("#E9DDC2", "#6E2A26", "knot", hair="#C9C6BE")
YOUNG_OZAREN = Dress("#A5332A", "#2B2A2E", "helm")


def _head(p, dress):
    """About the middle of the face."""
    p.fill(box(-8, 8, 16, 16) + dot(0, 0, 16, 18), SKIN, INK, 1.3)
    p.fill("M-16,6C-22,-26 18,-26 15,-6Q4,-6 2,10Q-8,16 -16,6Z", dress.hair, INK, 1)
    if dress.head == "hat":
        p.fill("M-64,2Q-24,-20 0,-40Q24,-20 64,2Q0,14 -64,2Z", p.fade(-40, 10, mix(STRAW, PAPER, 0.4), STRAW), INK)
        p.line("".join(f"M0,-38L{x},{7 - abs(x) / 14:.0f}" for x in range(-48, 49, 12)), INK, 0.8, 0.45)
    elif dress.head == "helm":
        p.fill("M-34,16L-19,-10C-16,-32 18,-32 19,-10L28,-4H4L0,18Z", "#2B2A2E", INK)
        p.fill("M10,-16C-14,-24 -18,-48 -10,-64C-8,-42 2,-30 12,-28C24,-32 30,-44 32,-62C42,-42 32,-20 10,-16Z", GOLD,
               INK,
               1.2)
    else:
        p.fill(brush([(-3, -16, 8), (-6, -29, 9), (-18, -30, 8), (-26, -18, 2)]), dress.hair, INK, 1)


def _scarf(p, y, colour):
    if colour:
        p.fill(brush([(-6, y, 10), (-48, y + 2, 15), (-88, y - 12, 13), (-126, y - 4, 10), (-166, y - 20, 0)])
               + brush([(-6, y, 8), (-44, y + 14, 10), (-80, y + 12, 9), (-122, y + 24, 0)]), colour, INK, 1.2)
        p.fill(f"M-21,{y - 6}Q0,{y} 21,{y - 6}l3,11Q0,{y + 16} -24,{y + 5}Z", colour, INK, 1.2)


def standing(p, dress):
    """Seen from behind, with the wind from the right."""
    p.fill(dot(-34, -5, 17, 7) + dot(34, -5, 17, 7), "#D8CDB6", INK, 1.3)
    p.fill("M-34,-150H32C44,-105 54,-55 60,-14Q38,-4 10,-11L0,-58 -14,-11Q-44,-3 -72,-16C-60,-55 -46,-105 -34,-150Z",
           p.fade(-130, 0, mix(dress.hakama, INK, 0.35), dress.hakama), INK, 2)
    p.line("M-26,-110L-52,-13M-16,-110L-32,-11M22,-110L42,-12M12,-110L26,-11M0,-110V-58", INK, 1.3, 0.7)
    p.fill(brush([(-40, -150, 9), (30, -116, 9), (112, -96, 7)]), INK)
    p.fill(brush([(-40, -150, 9), (-98, -188, 8)], 1), PAPER, INK)
    p.line("M-92,-184L-62,-164", INK, 3.5)
    p.fill("M-14,-250C-30,-246 -44,-241 -52,-230C-64,-205 -78,-182 -94,-158Q-80,-130 -50,-136L-62,-112Q-6,-92 46,-110"
           "L44,-136Q66,-132 76,-154C72,-184 62,-210 52,-230C44,-241 30,-246 14,-250Z",
           p.fade(-250, -100, mix(dress.coat, PAPER, 0.12), mix(dress.coat, INK, 0.18)), INK, 2)
    p.line("M-38,-208Q-40,-170 -50,-136M38,-208Q38,-170 44,-136M-4,-170L-8,-103M-58,-190Q-62,-166 -72,-146"
           "M54,-190Q60,-166 58,-146", INK, 1.4, 0.75)
    crest = GOLD if dress.coat == OZAREN.coat else PAPER
    p.line(dot(0, -205, 13), crest, 2.4)
    p.fill("M0,-196C-11,-200 -4,-208 0,-215C4,-208 11,-200 0,-196Z", crest)
    with p.at(0, -264):
        _head(p, dress)
    _scarf(p, -245, dress.scarf)


def on_guard(p, dress):
    """Facing right with the sword drawn."""
    p.fill(dot(84, -6, 24, 7) + dot(-98, -8, 19, 7), "#D8CDB6", INK, 1.3)
    p.fill(brush([(0, -134, 9), (-70, -122, 9), (-140, -126, 7)]), INK)
    p.fill("M-28,-132L26,-136C66,-120 90,-84 100,-14Q72,-4 44,-12L32,-58Q8,-72 -10,-66L-62,-8Q-94,-6 -122,-24"
           "C-84,-56 -54,-96 -28,-132Z", p.fade(-130, 0, mix(dress.hakama, INK, 0.3), dress.hakama), INK, 2)
    p.line("M14,-124Q66,-90 80,-12M4,-120Q50,-80 60,-12M-16,-120Q-50,-66 -102,-16M-6,-116Q-40,-60 -80,-10", INK, 1.3,
           0.7)
    p.fill("M-32,-130C-36,-170 -26,-205 -6,-228L26,-228C42,-200 36,-160 28,-132Z", mix(dress.coat, INK, 0.15), INK, 2)
    p.fill("M-33,-142L30,-144V-130L-32,-127Z", GOLD, INK, 1.3)
    p.fill("M98,-200Q170,-258 224,-350Q186,-258 103,-193Z", STEEL, INK, 1.3)
    p.line("M68,-170L98,-196M93,-206L108,-188", INK, 6)
    p.fill(dot(88, -187, 9) + dot(75, -176, 8), SKIN, INK, 1.3)
    p.fill("M-10,-214C12,-228 44,-204 76,-196L72,-170C64,-146 46,-130 26,-134C4,-150 -16,-184 -10,-214Z",
           p.fade(-220, -130, mix(dress.coat, PAPER, 0.12), dress.coat), INK, 2)
    p.line("M10,-196Q24,-168 44,-150M34,-194Q46,-178 62,-170", INK, 1.3, 0.7)
    with p.at(14, -246, turn=6):
        _head(p, dress)
    with p.at(10, 0):
        _scarf(p, -226, dress.scarf)


def bandit(p, colour=INK, torch=False):
    """A silhouette that strides to the right under a spear or a torch."""
    p.fill(brush([(0, -130, 50), (44, -84, 44), (46, -50, 20), (50, -4, 13)])
           + brush([(-4, -130, 50), (-26, -74, 42), (-52, -46, 19), (-76, -6, 13)])
           + brush([(18, -208, 28), (52, -176, 24), (84, -196, 12)])
           + brush([(-6, -208, 28), (-44, -180, 22), (-36, -146, 12)]), colour)
    p.fill("M-38,-104L-26,-150 -28,-216Q6,-234 40,-214L30,-150 46,-108Z" + "M42,-10h28l8,10H42ZM-84,-12h18l12,12h-30Z",
           colour)
    p.fill(dot(14, -240, 17), colour)
    p.fill("M-30,-240L12,-272 60,-246Z", colour)
    p.line("M-20,-140L-96,-116", colour, 7)
    if torch:
        p.glow(100, -290, 110, "#F6A03C")
        p.line("M80,-170L98,-268", colour, 7)
        p.fill("M98,-264C70,-276 88,-304 76,-336C116,-316 124,-272 98,-264Z", "#F6C35C", VERMILION, 3)
    else:
        p.line("M60,-40L106,-350", colour, 5)
        p.fill("M100,-346L114,-404 112,-344Z", colour)


def sleeper(p):
    """Lord Ozaren under his quilt, 640 long."""
    p.fill("M-330,0q-10,-14 6,-26H320q16,12 6,26Z", PAPER, INK, 2)
    p.fill("M-286,-26l6,-30h64l6,30Z", "#3A2A22", INK)
    p.fill("M-282,-84C-280,-112 -262,-116 -250,-114l8,3 10,-10 6,11 12,0Q-196,-104 -196,-84"
           "L-180,-66Q-274,-40 -282,-84Z",
           mix(SKIN, PAPER, 0.4), INK)
    p.fill("M-268,-110C-300,-100 -292,-50 -244,-55Q-240,-72 -256,-78Q-270,-90 -268,-110Z"
           + brush([(-286, -84, 12), (-308, -90, 12), (-320, -72, 3)])
           + "M-218,-111Q-190,-122 -160,-104Q-190,-78 -222,-76Q-210,-92 -218,-111Z", OZAREN.hair, INK, 1.2)
    p.line("M-246,-104q5,6 1,13M-255,-106q-3,8 -1,16", INK, 1.6)
    p.fill("M-196,-24C-204,-70 -184,-116 -130,-122C-40,-132 20,-100 100,-102C180,-108 220,-84 260,-92Q312,-80 316,-24Z",
           p.fade(-130, -20, "#8E342B", "#4E1E1E"), INK, 2)
    p.fill("M-196,-24C-204,-70 -184,-116 -130,-122Q-168,-84 -158,-24Z", PAPER, INK)
    p.line("".join(dot(x, y, r) for i, x in enumerate(range(-110, 290, 48)) for y in (-48 - i % 2 * 30,)
                   for r in (13, 5)),
           GOLD, 2)


def mask_half(p, eye=GOLD):
    """The right half of Yomei's face, 420 from the tip of the horn to the chin, about the bridge of the nose."""
    p.fill(brush([(62, -104, 48), (112, -152, 36), (134, -212, 20), (116, -272, 0)], 8),
           p.fade(-270, -100, PAPER, GOLD),
           INK, 2.5)
    p.line("M78,-146q20,6 26,28M102,-172q18,2 26,18M118,-202q12,0 20,8", INK, 1.5, 0.6)
    p.fill("M0,-138C60,-140 108,-108 114,-44C132,-10 124,24 106,48C98,100 56,156 0,162Z",
           p.fade(-140, 160, "#F4EEDD", "#E2DAC6", "#9FA3AE"))
    p.line("M0,-138C60,-140 108,-108 114,-44C132,-10 124,24 106,48C98,100 56,156 0,162", INK, 3)
    p.fill("M0,-138C60,-140 108,-108 114,-44C96,-92 50,-122 0,-116Z", INK)
    p.fill("M12,-12C34,-44 76,-62 106,-56C104,-10 56,14 12,-12Z", VERMILION, opacity=0.75)
    p.fill("M20,-14C44,-32 72,-42 94,-42C84,-10 50,0 20,-14Z", eye, INK, 3)
    p.fill(dot(56, -21, 7, 9) + brush([(8, -24, 3), (28, -50, 15), (66, -66, 13), (102, -88, 0)]), INK)
    p.line("M8,-56q0,-18 10,-34M14,0Q16,20 32,34Q34,52 14,50Q8,58 0,58M42,30Q78,26 98,46M84,10q18,0 28,-12"
           "M0,142q20,0 32,-10", INK, 2.4)
    p.fill(dot(18, 45, 7, 4), INK)
    p.fill("M0,76C30,78 62,70 90,52C86,98 48,126 0,126Z", "#3A0F12")
    p.line("M0,76C30,78 62,70 90,52C86,98 48,126 0,126", VERMILION, 5)
    p.fill("M0,78H15V92H0ZM15,78L30,77V91L15,92ZM30,77L45,74V87L30,91ZM0,124V112H16V123ZM16,123V111L32,108V119Z"
           "M48,73L70,65Q70,96 56,118Q56,92 48,73Z", PAPER, INK, 1.3)


def mane(p, colour, streak):
    """The hair that writhes behind the mask."""
    for side in (False, True):
        with p.at(0, 0, flip=side):
            for i in range(9):
                y, reach, wave = -110 + i * 26, p.between(300, 470), p.between(24, 46)
                fall = (i - 3.2) * 42
                lock = [(50, y, 70), (reach * 0.4, y + fall * 0.3 - wave, 66),
                        (reach * 0.62, y + fall * 0.6 + wave, 42),
                        (reach * 0.84, y + fall * 0.8 - wave * 0.4, 20), (reach, y + fall + wave * 0.4, 0)]
                p.fill(brush(lock), colour, streak, 1.3)


def mask(p, eye=GOLD):
    for side in (False, True):
        with p.at(0.5 if side else -0.5, 0, flip=side):
            mask_half(p, eye)


class Bust(NamedTuple):
    coat: str
    head: str  # "hat", "cloth", "knot", "bun", "band", "hood" or "bald"
    scarf: str = ""
    hair: str = INK
    cloth: str = PAPER  # the head cloth's, the headband's or the hood's
    beard: bool = False


RENZO_BUST = Bust(INDIGO, "hat", VERMILION)
VILLAGER_BUST = Bust("#8C9A68", "cloth", cloth="#E2D6BC")
# The castle's people, dressed as they are in the court.
OSHIN_BUST = Bust("#9A5A6A", "bun")
HEIJI_BUST = Bust("#5A6A5A", "knot", hair="#B8B4AC")
# The steward at the gate, grey and upright in indigo; the lantern's keeper in a keeper's white and vermilion.
OUME_BUST = Bust("#3E4A66", "bun", GOLD, hair="#8A8680")
HANA_BUST = Bust("#ECE4D4", "band", VERMILION, cloth=VERMILION)
SMITH_BUST = Bust("#4A4A50", "band", beard=True)
MERCHANT_BUST = Bust("#6A4A5E", "knot", GOLD)
COOK_BUST = Bust("#B5654A", "cloth")
PRIEST_BUST = Bust("#3A3436", "bald", GOLD)
FARMER_BUST = Bust("#8C9A68", "hat")
KNAVE_BUST = Bust("#3A3438", "hood", cloth="#2E2A2C")
TRADER_BUST = Bust("#7A5A3A", "band", "#4F7A8A")
SAGE_BUST = Bust("#5E6E8A", "knot", hair="#B8B4AC", beard=True)
# The store's keeper, in the deep red of her lacquer with a sash of the koban's gold.
STORE_BUST = Bust("#8A3A2E", "bun", GOLD)


def _curve(*points, steps=8):
    """Points along a quadratic or cubic Bezier curve, without its first point."""
    result = []
    for step in range(1, steps + 1):
        t = step / steps
        layer = list(points)
        while len(layer) > 1:
            layer = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(layer, layer[1:])]
        result.append(layer[0])
    return result


def _inside(points, rim):
    """The part of a polygon within a circle (x, y, radius), cut along a polygon of 72 sides."""
    x, y, radius = rim
    circle = [(x + radius * math.cos(math.tau * i / 72), y + radius * math.sin(math.tau * i / 72)) for i in range(72)]
    for a, b in zip(circle, circle[1:] + circle[:1]):
        side = lambda q: (b[0] - a[0]) * (q[1] - a[1]) - (b[1] - a[1]) * (q[0] - a[0])  # noqa: E731
        kept = []
        for q, r in zip(points, points[1:] + points[:1]):
            if side(q) >= 0:
                kept.append(q)
            if (side(q) >= 0) != (side(r) >= 0):
                t = side(q) / (side(q) - side(r))
                kept.append((q[0] + (r[0] - q[0]) * t, q[1] + (r[1] - q[1]) * t))
        points = kept
        if not points:
            break
    return points


def bust(p, look, rim=None):
    """Head and shoulders seen from the front, for a dialogue panel: 400 wide, the chin at about (200, 250). With a rim
    (x, y, radius), what would lie below it is cut off along that circle, for a round portrait; the head stays within
    a rim of radius 170 about (200, 180), but for a hat's brim."""
    def shape(data, points, paint, outline, width):
        """The path as it is, or within the rim the polygon that follows it."""
        if not rim:
            p.fill(data, paint, outline, width)
        elif points := _inside(points, rim):
            p.fill(polygon(points), paint, outline, width)

    shape("M6,400C14,330 60,300 150,282L200,296 250,282C340,300 386,330 394,400Z",
          [(6, 400), *_curve((6, 400), (14, 330), (60, 300), (150, 282)), (200, 296), (250, 282),
           *_curve((250, 282), (340, 300), (386, 330), (394, 400))],
          p.fade(280, 400, mix(look.coat, PAPER, 0.15), mix(look.coat, INK, 0.3)), INK, 3)
    # The collar, left over right, and the folds of the sleeves.
    shape("M150,282L200,400 226,400 176,286Z", [(150, 282), (200, 400), (226, 400), (176, 286)], PAPER, INK, 2)
    shape("M250,282L214,352 200,330 228,286Z", [(250, 282), (214, 352), (200, 330), (228, 286)], PAPER, INK, 2)
    if not rim:
        p.line("M70,330Q84,360 80,400M330,330Q316,360 320,400", INK, 2, 0.6)
    else:
        for fold in ([(70, 330), *_curve((70, 330), (84, 360), (80, 400))],
                     [(330, 330), *_curve((330, 330), (316, 360), (320, 400))]):
            fold = [q for q in fold if math.dist(q, rim[:2]) < rim[2] - 4]
            if len(fold) > 1:
                p.line(polyline(fold), INK, 2, 0.6)
    p.fill(box(178, 226, 44, 62), mix(SKIN, INK, 0.12), INK, 2)
    if look.scarf:
        shape("M140,276Q200,306 260,276L268,298Q200,330 132,298Z",
              [(140, 276), *_curve((140, 276), (200, 306), (260, 276)), (268, 298),
               *_curve((268, 298), (200, 330), (132, 298))], look.scarf, INK, 2)
        shape("M236,300L272,372 248,378 222,306Z", [(236, 300), (272, 372), (248, 378), (222, 306)], look.scarf, INK, 2)
    p.fill(dot(143, 180, 11, 17) + dot(257, 180, 11, 17), SKIN, INK, 2)
    p.fill("M200,92C240,92 258,124 258,168C258,216 232,252 200,252C168,252 142,216 142,168C142,124 160,92 200,92Z",
           p.fade(100, 250, mix(SKIN, PAPER, 0.2), SKIN), INK, 3)
    if look.beard:
        p.fill("M150,200Q160,236 200,262Q240,236 250,200Q246,246 222,286Q200,312 178,286Q154,246 150,200Z", look.hair,
               INK, 2)
    # The brows, the eyes, the nose and a quiet mouth.
    p.fill(brush([(166, 152, 2), (178, 148, 6), (192, 152, 2)]) + brush([(208, 152, 2), (222, 148, 6), (234, 152, 2)]),
           look.hair if look.head == "bald" else INK)
    p.line("M170,170Q180,164 190,170M210,170Q220,164 230,170", INK, 4)
    p.line("M200,176Q196,196 204,202M188,224Q200,228 212,224", INK, 2.4, 0.8)
    if look.head == "bald":
        p.line("M160,104Q200,92 240,104", mix(SKIN, INK, 0.25), 2, 0.6)
        return
    p.fill("M144,160C140,112 168,88 200,88C232,88 260,112 256,160Q240,124 200,122Q160,124 144,160Z", look.hair, INK, 2)
    if look.head == "hat":
        p.fill("M34,120Q110,96 200,40Q290,96 366,120Q200,150 34,120Z", p.fade(40, 140, mix(STRAW, PAPER, 0.4), STRAW),
               INK, 3)
        p.line("".join(f"M200,44L{x},{121 - abs(x - 200) / 8:.0f}" for x in range(64, 337, 34)), INK, 1.4, 0.45)
        p.line("M150,128Q146,190 176,234M250,128Q254,190 224,234", INK, 2)
    elif look.head == "cloth":
        p.fill("M138,150C130,96 166,72 200,72C234,72 270,96 262,150Q230,118 200,118Q170,118 138,150Z", look.cloth, INK,
               2.5)
        p.fill("M250,120Q288,128 298,160Q276,150 258,148Z", look.cloth, INK, 2)
    elif look.head == "band":
        p.fill("M142,134Q200,112 258,134L256,152Q200,132 144,152Z", look.cloth, INK, 2)
        p.fill("M252,138Q284,130 300,150Q282,156 262,152Z", look.cloth, INK, 2)
    elif look.head == "hood":
        # A cloth over the head and the lower face, leaving the eyes free.
        p.fill("M130,164C124,96 162,70 200,70C238,70 276,96 270,164Q236,140 200,140Q164,140 130,164Z", look.cloth, INK,
               2.5)
        p.fill("M132,184Q200,174 268,184C270,236 240,266 200,268C160,266 130,236 132,184Z", look.cloth, INK, 2.5)
    elif look.head == "bun":
        # The hair gathered in a bun on the crown, held by a gold pin.
        p.fill(dot(200, 80, 30, 22), look.hair, INK, 2)
        p.line("M160,88L244,70", GOLD, 5)
    else:
        p.fill(brush([(196, 92, 14), (200, 66, 18), (214, 56, 10)]), look.hair, INK, 2)
