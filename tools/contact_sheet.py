#!/usr/bin/env python3
"""Photographs the key poses of the figure's clips with the game itself, a row for each clip.

The left half of a page shows the figure from the front and its right side; the right half shows it from behind, as the
player does. The names of the rows are printed.
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import tempfile
import xml.etree.ElementTree as xml

ROOT = pathlib.Path(__file__).resolve().parent.parent
CELL_WIDTH, CELL_HEIGHT = 2.3, 2.7
PAGE_WIDTH = 2000  # pixels
ROWS_PER_PAGE = 7
MOST_KEYS = 7
VIEWS = (115, 0)  # the figure's yaw in each half
TILT = 14  # degrees by which the view looks down
HEADROOM = 0.35  # of a cell, above the first row, for the poses that leap
EMPTY_HANDED = re.compile("Idle(?!Combat)|Walk|Run|Jump|Fall|Land|Bow|Throw|Pray|Chest|Push|Lock")


def key_times(file, clips):
    """Adds the times of each clip's keys to `clips`, by the clip's name."""
    for element in xml.parse(file).getroot():
        if element.tag == "Include":
            key_times(ROOT / "content/animation" / f"{element.get('file')}.xml", clips)
        elif element.tag == "Clip":
            own = [float(key.get("at")) for key in element]
            clips[element.get("name")] = own or clips[element.get("like")]
    return clips


def pick(times):
    """Thins a long clip out evenly. Its last key is the stance it returns to, and goes first."""
    if len(times) <= MOST_KEYS:
        return times
    return [times[round(i * (len(times) - 2) / (MOST_KEYS - 1))] for i in range(MOST_KEYS)]


def figure(look, clip, time, x, y, yaw):
    return f"""
      <Object position="{x} {y} 0" rotation="{-TILT} 0 0">
        <Object><Model><Cylinder radius="0.9" height="0.02" sides="12" anchor="top" color="#7C8C55"/></Model></Object>
        <Object template="{look}" rotation="0 {yaw} 0" showSword="{not EMPTY_HANDED.search(clip)}">
          <Remove path=".:Animator"/>
          <Remove path=".:BlobShadow"/>
          <ClipPlayer clips="figure" clip="{clip}" startTime="{time}" speed="0" playAtStart="true"/>
        </Object>
      </Object>"""


def page(look, rows):
    """The scene for some (clip, times) rows, and the size of its picture."""
    half = max(len(times) for _, times in rows) + 0.4
    width, height = len(VIEWS) * half * CELL_WIDTH, (len(rows) + 0.2 + HEADROOM) * CELL_HEIGHT
    figures = [
        figure(look, clip, time, (view * half + column + 0.7) * CELL_WIDTH, height - (row + 0.88 + HEADROOM) * CELL_HEIGHT, yaw)
        for row, (clip, times) in enumerate(rows)
        for view, yaw in enumerate(VIEWS)
        for column, time in enumerate(times)
    ]
    scene = f"""<Scene>
      <Object tag="MainCamera" position="{width / 2} {height / 2} -10">
        <Camera orthographic="true" orthographicSize="{height / 2}" clear="Color" background="#A9B4B0"/>
      </Object>
      <Object rotation="35 30 0"><Sun/><Atmosphere fogStart="500" fogEnd="1000" mistDensity="0"/></Object>
      {"".join(figures)}
    </Scene>"""
    return scene, f"{PAGE_WIDTH}x{round(PAGE_WIDTH * height / width)}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("clips", nargs="?", default="", help="a regular expression; all clips without one")
    parser.add_argument("--look", default="characters/figure_hero", help="a template based on characters/figure")
    parser.add_argument("--game", default=ROOT / "build/release/kavrelon")
    parser.add_argument("--out", default=ROOT / "build/contact_sheet", type=pathlib.Path)
    options = parser.parse_args()

    clips = key_times(ROOT / "content/animation/figure.clips.xml", {})
    rows = [(name, pick(times)) for name, times in clips.items() if re.search(options.clips, name)]
    options.out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        content = shutil.copytree(ROOT / "content", pathlib.Path(folder, "content"))
        (content / "scenes").mkdir(exist_ok=True)
        for number, first in enumerate(range(0, len(rows), ROWS_PER_PAGE), start=1):
            shown = rows[first : first + ROWS_PER_PAGE]
            scene, size = page(options.look, shown)
            (content / "scenes/ContactSheet.xml").write_text(scene)
            picture = options.out / f"page{number}.png"
            subprocess.run(
                [options.game, "--headless", "--content", content, "--save-dir", folder, "--scene", "ContactSheet"]
                + ["--size", size, "--frames", "2", "--screenshot", picture],
                check=True,
            )
            print(f"{picture}: {', '.join(name for name, _ in shown)}")


if __name__ == "__main__":
    main()
