#!/usr/bin/env python3
"""Writes the large pictures of the Ki powers and skills that their description windows show, from the lit icons of
the atlases ki_powers and skills (where there is one). Usage: ki_pictures.py

Each picture is the icon's emblem on a card of paper, with rays of the sun behind it and a gold border.
"""

import math
import re
from pathlib import Path

from canvas import GOLD, INK, PAPER, VERMILION, mix

CONTENT = Path(__file__).resolve().parents[2] / "content"
ATLASES = ("ki_powers", "skills")
OUTPUT = CONTENT / "resources/Ki Powers"
SIZE = 256
ICON = 96


def inner(svg):
    """What an icon holds between its <svg> tags."""
    return re.sub(r"^\s*<svg[^>]*>|</svg>\s*$", "", svg.strip()).strip()


def rays(count=16):
    centre = SIZE / 2
    shapes = []
    for i in range(count):
        a, b = (2 * math.pi * (i + offset) / count for offset in (-0.18, 0.18))
        far = SIZE * 0.75
        points = [(centre, centre), (centre + far * math.sin(a), centre - far * math.cos(a)),
                  (centre + far * math.sin(b), centre - far * math.cos(b))]
        shapes.append("M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z")
    return f'<path d="{" ".join(shapes)}" fill="{mix(PAPER, VERMILION, 0.16)}"/>'


def card(icon):
    scale = 2.1
    shift = (SIZE - ICON * scale) / 2
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
        f'  <rect width="{SIZE}" height="{SIZE}" fill="{PAPER}"/>',
        f"  {rays()}",
        f'  <circle cx="{SIZE / 2}" cy="{SIZE / 2 + 6}" r="{ICON * scale / 2}" fill="{INK}" opacity="0.25"/>',
        f'  <g transform="translate({shift:.1f} {shift:.1f}) scale({scale})">{inner(icon)}</g>',
        f'  <rect x="5" y="5" width="{SIZE - 10}" height="{SIZE - 10}" fill="none" stroke="{GOLD}" stroke-width="6"/>',
        f'  <rect x="13" y="13" width="{SIZE - 26}" height="{SIZE - 26}" fill="none" stroke="{INK}" stroke-width="2"/>',
        "</svg>", ""])


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for atlas in ATLASES:
        folder = CONTENT / "ui/atlases" / atlas
        if not folder.is_dir():
            continue
        for icon in sorted(folder.glob("*.svg")):
            if icon.stem.endswith("_off") or icon.stem.startswith("GUI_"):
                continue
            (OUTPUT / icon.name).write_text(card(icon.read_text()))


if __name__ == "__main__":
    main()
