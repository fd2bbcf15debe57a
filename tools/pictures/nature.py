"""Skies, land, water and plants. A motif without a position is drawn about the origin: place it with Picture.at."""

import math

from canvas import INK, PAPER, box, brush, dot, mix, offset, polygon, polyline, spline


def sky(p, horizon, *colours):
    p.fill(box(0, 0, p.width, p.height), p.fade(0, horizon, *colours))


def disc(p, x, y, radius, top, bottom, halo=None):
    """A sun or a moon."""
    if halo:
        p.glow(x, y, radius * 2.8, halo, 0.7)
    p.fill(dot(x, y, radius), p.fade(y - radius, y + radius, top, bottom))


def mist(p, x, y, width, colour=PAPER, thickness=22, opacity=0.85):
    """A bank of mist in the old manner: rounded bars joined by narrow waists."""
    r, left, right = thickness / 2, x - width / 2, x + width / 2
    shift = width * p.between(0.12, 0.3) * p.random.choice((-1, 1))
    waist = x + shift / 2 - width * 0.16, x + shift / 2 + width * 0.16
    gap = r * 0.45
    p.fill(f"M{left:.0f},{y}H{right:.0f}a{r},{r} 0 0 1 0,{thickness}H{waist[1]:.0f}a{gap:.1f},{gap:.1f} 0 0 0 0,"
           f"{2 * gap:.1f}H{right + shift - width * 0.1:.0f}a{r},{r} 0 0 1 0,{thickness}"
           f"H{left + shift + width * 0.1:.0f}a{r},{r} 0 0 1 0,{-thickness}H{waist[0]:.0f}"
           f"a{gap:.1f},{gap:.1f} 0 0 0 0,{-2 * gap:.1f}H{left:.0f}a{r},{r} 0 0 1 0,{-thickness}Z",
           p.fade(y, y + thickness * 2.6, (colour, opacity), (colour, opacity * 0.55)))


def hill(p, crest, top, bottom, depth=170, trees=0, outline=None):
    """Land below a line through the crest points, paling downwards; trees is the height of its wood."""
    line = [(x, y + p.between(-1.5, 1.5)) for x, y in spline(crest, 10)]
    summit = min(y for _, y in line)
    paint = p.fade(summit, summit + depth, top, bottom)
    if trees:
        wood = ""
        for (x, y), (next_x, next_y) in zip(line, line[1:]):
            if math.sin(x / 70 + summit) > -0.3:
                wood += "".join(_cedar(x + (next_x - x) * t, y + (next_y - y) * t + 4, trees * p.between(0.5, 1.2))
                                for t in (0, 0.5))
        p.fill(wood, paint)
    p.fill(polygon([*line, (line[-1][0], p.height + 9), (line[0][0], p.height + 9)]), paint, outline)


def ridge(p, y, rise, top, bottom, spacing=130, **options):
    """A range of hills across the whole picture."""
    crest = [(x + p.between(-30, 30), y - rise * p.between(0, 0.45) - rise * p.between(0.1, 0.55) * (i % 2))
             for i, x in enumerate(range(-60, p.width + 60 + spacing, spacing))]
    hill(p, crest, top, bottom, rise + 70, **options)


def _cedar(x, y, h):
    side = [(0.3, 0), (0.12, 0.35), (0.21, 0.33), (0.06, 0.68), (0.12, 0.66)]
    return polygon([*((x - w * h, y - t * h) for w, t in side), (x, y - h),
                    *((x + w * h, y - t * h) for w, t in side[::-1])])


def peak(p, top, bottom, snow=PAPER):
    """The snow-capped mountain, 400 high."""
    p.fill("M-640,0C-340,-90 -150,-250 -48,-394l22,-6 16,9 22,-9 32,8C150,-250 340,-90 640,0Z",
           p.fade(-330, 0, top, bottom))
    p.fill("M-48,-394l22,-6 16,9 22,-9 32,8Q92,-328 152,-270l-42,-20 14,46 -44,-48 2,62 -34,-66 -10,44 -18,-36 "
           "-14,78 -20,-82 -26,56 0,-54 -52,62 16,-66 -46,38 8,-30 -40,18Q-92,-332 -48,-394Z", snow)
    p.line("M-20,-380l-22,60M14,-382l10,56M36,-376l40,66M-44,-366l-40,52", top, 2, 0.35)
    p.line("M-130,-215l-70,90M-60,-200l-36,100M50,-205l34,96M130,-215l90,100", mix(top, INK, 0.3), 2, 0.2)


def water(p, y, far, near, ripple=PAPER, glint=None):
    """A lake from y to the foot of the picture; glint is the (x, colour) of a light that it mirrors."""
    p.fill(box(0, y, p.width, p.height - y), p.fade(y, p.height, far, near))
    lines = ""
    for _ in range(110):
        t = p.between(0, 1) ** 1.5
        length = 30 + 110 * t * p.between(0.4, 1)
        lines += f"M{p.between(-50, p.width):.0f},{y + 5 + t * (p.height - y):.0f}q{length / 4:.0f},{-4 * t:.1f} " \
                 f"{length / 2:.0f},0t{length / 2:.0f},0"
    p.line(lines, ripple, 1.3, 0.35)
    if glint:
        p.fill("".join(dot(glint[0] + p.between(-30, 30), y + 6 + i * 9, p.between(30, 110) * (1 - i / 24), 2.2)
                       for i in range(18)), glint[1], opacity=0.7)


def scallops(p, y, radius, dark, light):
    """A sea of overlapping fans, from y to the foot of the picture."""
    row = 0
    while y < p.height + radius:
        centres = [radius * (2 * i + row % 2) for i in range(int(p.width / radius / 2) + 2)]
        p.fill("".join(f"M{x - radius:.0f},{y + radius:.0f}v{-radius:.0f}a{radius},{radius * 0.8:.0f} 0 0 1 "
                       f"{2 * radius},0v{radius}Z" for x in centres),
               p.fade(y - radius * 0.8, y, mix(dark, light, 0.3), dark))
        p.line("".join(f"M{x - radius * k:.0f},{y:.0f}a{radius * k:.0f},{radius * k * 0.8:.0f} 0 0 1 "
                       f"{2 * radius * k:.0f},0" for x in centres for k in (1, 0.72, 0.44)), light, 1.8, 0.75)
        y, row = y + radius * 0.45, row + 1


def cliff(p, edge, top, bottom, turf=None):
    """A rock whose outline runs through the edge points, with the hatching of a carver's knife."""
    line = [(x + p.between(-3, 3), y + p.between(-2, 2)) for x, y in spline(edge, 5)]
    summit = min(y for _, y in line)
    p.fill(polygon([*line, (line[-1][0], p.height + 9), (line[0][0], p.height + 9)]),
           p.fade(summit, p.height, top, bottom), INK, 2.4)
    middle = sum(x for x, _ in line) / len(line)
    cuts = ""
    for x, y in line[2:-2]:
        lean, drop = math.copysign(p.between(8, 40), middle - x), p.between(14, 90)
        cuts += brush([(x + lean, y + drop, 0), (x + lean * 1.1 + 5, y + drop + 22, 5), (x + lean, y + drop + 70, 0)],
                      3)
    p.fill(cuts, INK, opacity=0.4)
    if turf:
        crown = [(x, y + 3, 15 * max(0, 1 - (y - summit) / 90)) for x, y in line if y < summit + 90]
        p.fill(brush(crown, 2), turf)


def pine_pad(p, x, y, width, dark, light):
    """One cushion of needles."""
    tufts = [(x + u * width, y - (1 - u * u) * width * lift + p.between(-3, 3))
             for lift, count in ((0.26, 5), (0.1, 7), (-0.02, 6))
             for u in ((2 * i / (count - 1) - 1) * (0.62 if lift > 0.2 else 0.86) for i in range(count))]
    r = width * 0.25
    p.fill("".join(f"M{tx - r:.0f},{ty:.0f}a{r:.0f},{r * 0.8:.0f} 0 0 1 {2 * r:.0f},0q{-r:.0f},{r * 0.5:.0f} "
                   f"{-2 * r:.0f},0Z" for tx, ty in tufts), p.fade(y - width * 0.5, y, mix(dark, light, 0.55), dark))
    p.line("".join(f"M{tx:.0f},{ty:.0f}l{math.sin(a) * r * 1.1:.0f},{-math.cos(a) * r * 0.95:.0f}"
                   for tx, ty in tufts for a in (-1.3, -0.85, -0.4, 0, 0.4, 0.85, 1.3)), light, 0.9, 0.6)


def pine(p, bark="#3A2A22", dark="#16302B", light="#6F9166"):
    """A wind-bent pine, 520 high, that leans to the right."""
    trunk = [(0, 10, 58), (8, -60, 40), (-16, -160, 35), (26, -260, 29), (14, -350, 22), (70, -430, 15), (96, -490, 5)]
    boughs = [[(10, -236, 16), (90, -262, 13), (160, -236, 9), (260, -262, 3)],
              [(18, -330, 13), (-50, -356, 9), (-130, -346, 3)],
              [(44, -396, 12), (130, -388, 9), (200, -410, 6), (300, -392, 2)],
              [(-8, -190, 12), (-70, -222, 8), (-130, -214, 3)]]
    for limb in (*boughs, trunk):
        p.fill(brush(limb), bark, INK, 1.8)
    p.fill("M-64,18Q-24,2 -14,-40H26Q30,4 66,18L22,14 6,24 -14,14Z", bark)
    line = spline(trunk, 5)
    p.line("".join(f"M{x:.0f},{y:.0f}q4,-5 9,-1" for side in (-0.6, 0.1) for x, y in offset(line[1:-6], side)
                   if p.between(0, 1) < 0.7), mix(bark, PAPER, 0.3), 1.4, 0.7)
    for x, y, width in ((96, -492, 84), (10, -440, 62), (190, -420, 70), (300, -398, 62), (-120, -354, 78),
                        (130, -274, 58), (250, -268, 80), (-120, -222, 62)):
        pine_pad(p, x, y, width, dark, light)


def _maple_leaf(x, y, size, turn):
    reach = (0.15, 0.6, 0.3, 0.9, 0.36, 1.1, 0.36, 0.9, 0.3, 0.6)
    return polygon([(x + math.sin(turn + (i - 5) * 0.47) * r * size, y + math.cos(turn + (i - 5) * 0.47) * r * size)
                    for i, r in enumerate(reach)])


def _blossom(x, y, size, turn):
    return "".join(dot(x + math.sin(turn + i * 1.257) * size * 0.4, y + math.cos(turn + i * 1.257) * size * 0.4,
                       size * 0.3) for i in range(5))


def bough(p, colours, blossoms=False):
    """A branch that reaches 560 to the right, in autumn leaf or in bloom."""
    limbs = [[(0, 0, 26), (130, 44, 18), (260, 40, 13), (400, 96, 8), (560, 104, 2)],
             [(120, 42, 11), (180, 120, 7), (280, 176, 2)], [(250, 40, 9), (340, 4, 6), (450, 10, 2)],
             [(380, 88, 6), (410, 150, 4), (470, 190, 1)], [(30, 10, 10), (50, 110, 6), (100, 200, 2)]]
    p.fill("".join(brush(limb) for limb in limbs), "#2A1E1A")
    spots = [point for limb in limbs for point in spline(limb)[4:]]
    shape = _blossom if blossoms else _maple_leaf
    for colour in colours:
        p.fill("".join(shape(x + p.between(-30, 30), y + p.between(-22, 34), p.between(13, 21), p.between(-1, 1))
                       for x, y, _ in p.random.sample(spots, 44)), colour)


def falling_leaves(p, count, colour):
    p.fill("".join(_maple_leaf(p.between(0, p.width), p.between(60, p.height - 120), p.between(7, 12), p.between(0, 6))
                   for _ in range(count)), colour)


def bamboo(p, x, width, colour, leaf):
    """One cane from the foot of the picture to its top."""
    lean, y, canes, leaves = p.between(-0.05, 0.05), p.height + p.between(0, 80), "", ""
    while y > 0:
        top = y - width * 3 - 60
        canes += brush([(x + lean * y, y, width * 1.15), (x + lean * (y + top) / 2, (y + top) / 2, width * 0.9),
                        (x + lean * top, top + 3, width * 1.15)], 3)
        if top < p.height * 0.55:
            side = p.random.choice((-1, 1))
            for _ in range(5):
                sx, sy = x + lean * top + side * p.between(0, 50), top + p.between(-24, 8)
                angle, length = side * p.between(0.3, 1.6), p.between(45, 70) + width
                dx, dy = math.sin(angle) * length, math.cos(angle) * length
                leaves += brush([(sx, sy, 0), (sx + dx * 0.4, sy + dy * 0.32, 7 + width / 4), (sx + dx, sy + dy, 0)], 3)
        y = top
    p.fill(canes, colour)
    p.fill(leaves, leaf)


def grass(p, left, right, y, height, colour, plume=None):
    """Tall grass bowing to the right, with plumes when given their colour."""
    blades = plumes = ""
    for _ in range(int((right - left) / 7)):
        x, h = p.between(left, right), height * p.between(0.4, 1)
        bow = h * p.between(-0.2, 0.6)
        blades += f"M{x:.0f},{y}q0,{-h * 0.7:.0f} {bow:.0f},{-h:.0f}"
        blades += f"q{4 - bow:.0f},{h * 0.35:.0f} {4 - bow:.0f},{h:.0f}Z"
        if plume and h > height * 0.85 and bow > 0:
            plumes += "".join(f"M{x + bow:.0f},{y - h:.0f}q14,{-16 + i * 3} {36 - i * 3},{-8 + i * 7}"
                              for i in range(4))
    p.fill(blades, colour)
    if plumes:
        p.line(plumes, plume, 2, 0.9)


def specks(p, count, size, colour, bottom=None, opacity=0.9):
    """Stars, snow or embers."""
    p.fill("".join(dot(p.between(0, p.width), p.between(0, bottom or p.height), size * p.between(0.4, 1))
                   for _ in range(count)), colour, opacity=opacity)


def rain(p, colour):
    p.line("".join(f"M{p.between(0, p.width + 100):.0f},{p.between(-200, p.height):.0f}l-60,260" for _ in range(260)),
           colour, 1, 0.3)


def flames(p, height):
    """A fire of curling tongues, about as wide as it is high."""
    for colour, share in (("#A82A1E", 1), ("#E0652B", 0.72), ("#F6C35C", 0.42)):
        tongues = ""
        for i in range(-3, 4):
            x, h = i * height * 0.13 * share, height * share * (1 - abs(i) * 0.17) * p.between(0.75, 1.1)
            tongues += brush([(x, 0, h * 0.26), (x - h * 0.06, -h * 0.28, h * 0.24), (x + h * 0.1, -h * 0.55, h * 0.14),
                              (x + h * 0.06, -h * 0.78, h * 0.07), (x + h * 0.22, -h, 0)], 5)
        p.fill(tongues, colour)


def smoke(p, points, colour, streak, opacity=1):
    """A plume through (x, y, width) points, combed with lines."""
    p.fill(brush(points, 12), colour, opacity=opacity)
    line = spline(points, 12)
    p.line("".join(polyline(offset(line, side)[p.random.randrange(8):-p.random.randrange(1, 8)])
                   for side in (-0.75, -0.4, 0, 0.35, 0.7)), streak, 1.5, 0.45)


def geese(p, x, y, count, colour=INK):
    for i in range(count):
        with p.at(x + i * 38 + p.between(-8, 8), y + abs(i - 2) * 15 + p.between(-6, 6), p.between(0.7, 1),
                  turn=p.between(-15, 15)):
            p.fill("M-17,-7Q-6,-10 0,-1Q7,-12 19,-10Q8,-7 1,4Q-6,-5 -17,-7Z", colour)


def crane(p):
    """In flight to the right, 200 long."""
    p.line("M-30,6L-104,22M-30,9L-100,31", INK, 2)
    p.fill("M14,-4C20,-40 6,-70 -12,-92L-14,-70 -26,-78 -22,-54 -34,-58 -14,-4Z", "#DDD5C4", INK, 1.2)
    p.fill(brush([(20, 0, 13), (52, -8, 7), (82, -13, 7)]), INK)
    p.fill("M-50,8Q-10,-18 34,-6Q24,18 -50,8Z", "#FBF6EA", INK, 1.2)
    p.fill("M-8,-4L-40,-6 -34,-15 -58,-22 -46,-29 -72,-42 -50,-46Z", INK)
    p.fill("M18,-4C4,-46 -40,-72 -96,-84L-76,-68 -90,-66 -66,-54 -76,-50Q-30,-34 -14,0Z", "#FBF6EA", INK, 1.2)
    p.fill("M82,-17L110,-13 82,-10Z", "#B89040")
    p.fill(dot(80, -16, 5, 3), "#C8402B")
