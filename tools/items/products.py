#!/usr/bin/env python3
"""Draws the store's product pictures into content/resources/InApp/, one for each product of the catalogue, from the
item drawings of icons.py: gold as growing heaps of koban, key packs as their keys fanned out, bundles as what they
hold laid over one another, and the ad-free game as a crossed-out banner.

    tools/items/products.py    (run from anywhere)

Every picture is 192 x 192: a paper plaque with an ink rim and a band of the product's colour behind its things.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from icons import GOLD, INDIGO, INK, IRON, MOSS, PAPER, ROOT, S, STEEL, VERMILION, WOOD, charm_revival, katana, key, \
    koban, kusari, pack_small, purse, tatami  # noqa: E402


def placed(draw, colour, x, y, scale, turn=0):
    """An item drawing (128 wide, centred on 64 64) at x y of the plaque, scaled and turned."""
    return (f'<g transform="translate({x} {y}) rotate({turn}) scale({scale}) translate(-64 -64)">'
            f'{draw(colour)}</g>')


def plaque(band, body, size=192):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 192 192" width="{size}" height="{size}">\n'
            f'<rect x="6" y="6" width="180" height="180" rx="22" fill="{PAPER}" stroke="{INK}" stroke-width="4"/>\n'
            f'<path d="M8 118 Q96 92 184 118 V164 Q184 184 164 184 H28 Q8 184 8 164 Z" fill="{band}" opacity="0.85"/>\n'
            f'{body}\n</svg>\n')


def heap(count):
    """Koban stacked in rows, the widest at the bottom, for `count` coins."""
    coins, row, y = [], 0, 150
    while count > 0:
        across = min(count, max(1, 5 - row))
        for i in range(across):
            x = 96 + (i - (across - 1) / 2) * 30
            coins.append(placed(koban, GOLD, x, y, 0.42, (-12 + 8 * i) if row % 2 else 0))
        count -= across
        row += 1
        y -= 26
    return "".join(coins)


def sack(colour, coins):
    return placed(purse, colour, 96, 92, 1.05) + heap(coins)


def keys(*colours):
    step = 34 if len(colours) > 1 else 0
    body = ""
    for i, colour in enumerate(colours):
        x = 96 + (i - (len(colours) - 1) / 2) * step
        body += placed(key, colour, x, 96, 1.0 if len(colours) == 1 else 0.86, -20 + 20 * i)
    return body


def no_ads():
    banner = (f'<rect x="26" y="56" width="140" height="58" rx="8" fill="{INDIGO}" {S}/>'
              f'<path d="M42 76 H126 M42 94 H104" stroke="{PAPER}" stroke-width="8" stroke-linecap="round"/>')
    cross = (f'<circle cx="96" cy="86" r="64" fill="none" stroke="{INK}" stroke-width="18"/>'
             f'<circle cx="96" cy="86" r="64" fill="none" stroke="{VERMILION}" stroke-width="11"/>'
             f'<path d="M51 41 L141 131" stroke="{INK}" stroke-width="18" stroke-linecap="round"/>'
             f'<path d="M51 41 L141 131" stroke="{VERMILION}" stroke-width="11" stroke-linecap="round"/>')
    return banner + cross


def starter():
    return (placed(tatami, INDIGO, 62, 82, 0.78) + placed(kusari, IRON, 130, 82, 0.78)
            + placed(pack_small, INDIGO, 150, 146, 0.5) + placed(charm_revival, VERMILION, 42, 146, 0.5)
            + placed(katana, VERMILION, 96, 110, 1.1))


def charms():
    return "".join(placed(charm_revival, VERMILION, 60 + 36 * i, 96 + (i % 2) * 10, 0.7, -14 + 14 * i)
                   for i in range(3))


BRONZE = "#B87333"
PICTURES = {
    "GUI_IAP_no_ads": (STEEL, no_ads()),
    "GUI_IAP_starterbundle_1": (GOLD, starter()),
    "GUI_IAP_itembundle_1": (MOSS, charms()),
    "GUI_Resource_1": (WOOD, heap(3)),
    "GUI_Resource_2": (WOOD, sack(VERMILION, 3)),
    "GUI_Resource_3": (MOSS, sack(INDIGO, 6)),
    "GUI_Resource_4": (INDIGO, heap(10)),
    "GUI_Resource_5": (VERMILION, sack(GOLD, 12)),
    "GUI_Resource_6": (INK, heap(14) + placed(koban, GOLD, 96, 44, 0.7)),
    "GUI_IAP_key_1": (BRONZE, keys(BRONZE)),
    "GUI_IAP_key_2": (IRON, keys(STEEL)),
    "GUI_IAP_key_3": (GOLD, keys(GOLD)),
    "GUI_IAP_keybundle_1": (INDIGO, keys(BRONZE, STEEL, GOLD)),
}


def main():
    folder = ROOT / "content/resources/InApp"
    folder.mkdir(parents=True, exist_ok=True)
    for name, (band, body) in PICTURES.items():
        (folder / f"{name}.svg").write_text(plaque(band, body))


if __name__ == "__main__":
    main()
