"""Things that people built, each drawn about the middle of its foot."""

from canvas import GOLD, INK, PAPER, VERMILION, box, brush, dot, mix, polygon

LANTERN_PEDESTAL = "M-64,0v-16h14l8,-16h24Q-10,-74 -18,-112L-56,-128v-12H56v12L18,-112Q10,-74 18,-32h24l8,16h14V0Z"
LANTERN_ROOF = ("M-98,-238Q-84,-224 -60,-236Q-24,-252 -12,-270H12Q24,-252 60,-236Q84,-224 98,-238Q96,-214 66,-216H-66"
                "Q-96,-214 -98,-238Z")
LANTERN_FINIAL = "M0,-304C22,-284 16,-270 0,-268C-16,-270 -22,-284 0,-304Z"
LANTERN_FLAME = "M0,-146C-26,-152 -16,-176 -6,-184Q2,-194 0,-208C22,-190 26,-152 0,-146Z"


def roof(p, y, half, top_half, rise, tile):
    """A tiled roof with upturned eaves whose lower edge lies at y."""
    p.fill(f"M{-half},{y - 12}Q{-top_half - 8},{y - 10} {-top_half},{y - rise}H{top_half}Q{top_half + 8},{y - 10} "
           f"{half},{y - 12}Q{half - 8},{y} {half - 34},{y + 1}H{34 - half}Q{8 - half},{y} {-half},{y - 12}Z",
           p.fade(y - rise, y, mix(tile, PAPER, 0.22), tile), INK, 1.5)
    count = int(top_half / 6)
    p.line("".join(f"M{i / count * top_half:.0f},{y - rise + 2}L{i / count * (half - 24):.0f},{y - 2}"
                   for i in range(-count, count + 1)), INK, 0.8, 0.45)


def _gable(p, x, y, half, tile, wall):
    with p.at(x, y, half / 40):
        p.fill("M-36,0L0,-30 36,0Z", wall)
        p.fill("M-48,-2Q-18,-12 0,-40Q18,-12 48,-2L42,3Q16,-6 0,-28Q-16,-6 -42,3Z", tile, INK, 1.3)
        p.fill(dot(0, -12, 3.5), GOLD)


def keep(p, wall=PAPER, tile="#27405E", stone="#8C8878", window=INK):
    """Zud Castle, 400 high."""
    for side in (False, True):
        with p.at(0, 0, flip=side):
            p.fill("M100,0V-44H250Q254,-18 268,0Z", mix(stone, INK, 0.15), INK)
            p.fill(box(100, -70, 146, 26), wall, INK, 1.2)
            p.fill("M100,-68v-11h146l8,11Z", tile, INK, 1.2)
            with p.at(214, -44, 0.62):
                _storey(p, 0, 56, 78, wall, window)
                roof(p, -72, 90, 34, 46, tile)
    p.fill("M-166,0Q-132,-40 -124,-96H124Q132,-40 166,0Z", p.fade(-96, 0, stone, mix(stone, INK, 0.35)), INK)
    p.line("".join(f"M{x + p.between(-4, 4):.0f},{y}q1,12 11,12t12,-11" for y in range(-92, -10, 16)
                   for x in range(-118 - (y + 92) // 4 + y % 32 // 2, 100 + (y + 92) // 4, 25)), INK, 1, 0.45)
    y = -96
    for half, gables in ((116, (-58, 58)), (92, (0,)), (70, ()), (48, (0,))):
        _storey(p, y, half, 48, wall, window)
        roof(p, y - 42, half + 40, half - (22 if half > 48 else 12), 30 if half > 48 else 46, tile)
        for x in gables:
            _gable(p, x, y - 46, 36 if x or half == 48 else 50, tile, wall)
        y -= 70
    for side in (False, True):
        with p.at(0, -394, flip=side):
            p.fill("M26,0Q40,-4 33,-20L44,-15Q46,-2 38,3Z", GOLD, INK, 1)


def _storey(p, y, half, height, wall, window):
    p.fill(box(-half, y - height, 2 * half, height), p.fade(y - height, y - height / 3, mix(wall, INK, 0.4), wall), INK,
           1.3)
    p.fill("".join(box(x + bar, y - 28, 3.4, 14) for x in range(-half + 13, half - 14, 27) for bar in (0, 5.4, 10.8)),
           window)


def torii(p, colour=VERMILION, cap=INK):
    """A shrine gate, 300 high."""
    p.fill("M-112,0L-98,-256h22L-86,0ZM112,0L98,-256h-22L86,0Z" + box(-138, -212, 276, 18) + box(-9, -256, 18, 46),
           colour, cap)
    p.fill("M-156,-274Q0,-256 156,-274L150,-254Q0,-240 -150,-254Z", colour, cap)
    p.fill("M-180,-300Q0,-268 180,-300L168,-274Q0,-252 -168,-274Z" + box(-116, -26, 34, 28) + box(82, -26, 34, 28), cap)


def lantern(p, lit=True, metal="#3C3A30"):
    """The Dawn Lantern on its pedestal, 300 high."""
    if lit:
        p.glow(0, -180, 330, "#FFD98A", 0.85)
    p.fill(LANTERN_PEDESTAL, metal, INK, 2)
    p.fill(box(-40, -220, 80, 80), p.fade(-220, -140, "#F2B04C", "#FFF4CF") if lit else "#12151C", INK, 2)
    if lit:
        p.fill(LANTERN_FLAME, VERMILION)
        p.fill("M0,-148C-12,-152 -6,-166 2,-176C10,-166 12,-152 0,-148Z", "#FFF4CF")
    p.line("M-40,-220v80M40,-220v80M-27,-220v80M27,-220v80M-40,-208H40", metal, 4.5)
    p.fill(LANTERN_ROOF, metal, INK, 2)
    p.fill(LANTERN_FINIAL + box(-52, -137, 104, 4), GOLD, INK, 1.2)


def cottage(p, thatch="#9A7B45", wall="#D9C9A6", window=INK):
    """A thatched farmhouse, 90 high."""
    p.fill(box(-48, -34, 96, 34), wall, INK, 1.3)
    p.fill(box(-32, -24, 16, 24) + box(6, -24, 28, 13), window)
    p.fill("M-66,-30Q-44,-52 -32,-84H32Q44,-52 66,-30Q0,-24 -66,-30Z", p.fade(-84, -26, thatch, mix(thatch, INK, 0.25)),
           INK, 1.3)
    p.fill(box(-36, -90, 72, 8), mix(thatch, INK, 0.6))


def bridge(p, colour=VERMILION):
    """An arched bridge, 600 long; the crown of its deck is 110 high."""
    def deck(x):
        return -110 + x * x / 1000

    p.line("".join(f"M{x},{deck(x):.0f}V30M{x + 22},{deck(x + 22):.0f}V30M{x - 8},-6h38" for x in (-200, -90, 68, 178)),
           mix(colour, INK, 0.7), 7)
    p.line("".join(f"M{x},{deck(x):.0f}v-38" for x in range(-300, 301, 50)), colour, 5)
    p.line("M-300,-52Q0,-232 300,-52M-300,-37Q0,-217 300,-37", colour, 4)
    p.fill("M-308,-18Q0,-206 308,-18v16Q0,-186 -308,-2Z", mix(colour, INK, 0.25), INK)


def boat(p, sail=PAPER):
    p.fill("M-20,-14Q-8,-44 -16,-74H22Q32,-44 20,-14Z", sail, INK, 1)
    p.line("M-6,-74Q2,-44 -6,-14M8,-74Q17,-44 7,-14M2,-80V-6", INK, 0.8, 0.6)
    p.fill("M-44,-14Q0,-4 40,-10L32,1H-28Z", "#3A2A22")


def banner(p, cloth, mark):
    """A war banner, 300 high, with the hollow moon on it."""
    p.line("M0,0V-300M-4,-290H52", INK, 4)
    p.fill("M3,-288H50Q58,-220 50,-140l-10,14 -8,-18 -12,22 -6,-16 -11,6Z", cloth, INK)
    p.line(dot(28, -244, 14), mark, 5)


def palisade(p, left, right, height, colour):
    stakes = ""
    for x in range(left, right, 19):
        h = height * p.between(0.85, 1.1)
        stakes += polygon([(x, 0), (x, 18 - h), (x + 8, -h), (x + 17, 18 - h), (x + 17, 0)])
    p.fill(stakes, colour, INK, 1.2)
    p.fill(brush([(left, -height * 0.6, 6), (right, -height * 0.56, 6)], 1), INK)


def watchtower(p, colour):
    """A timber lookout, 330 high."""
    p.line("M-56,0L-36,-280M56,0L36,-280M-54,-20L46,-120 -40,-210M54,-20L-46,-120 40,-210M-46,-120H46", colour, 7)
    p.fill(box(-56, -240, 112, 36) + "M-80,-274L0,-330 80,-274Z", colour, INK)
