#!/usr/bin/python3
"""Synthesises the game's music and sound effects, and checks the files it writes.

Needs the packages python3-numpy and vorbis-tools. Every run writes the same bytes.
"""

import argparse
import subprocess
import sys
from dataclasses import dataclass
from multiprocessing import Pool
from pathlib import Path
from typing import Callable, Optional

import numpy as np

import dsp
import music
from effects import EFFECTS

RESOURCES = Path(__file__).resolve().parents[2] / "content" / "resources"
MUSIC_LEVEL = -25  # dB, well under the effects
QUALITY = 1.5  # the encoder's, 0 to 10
CEILING = dsp.gain(-2.5)  # leaves room for the encoder's overshoot


@dataclass
class Sound:
    path: str  # below the resources, without extension
    make: Callable
    level: float  # dB
    window: Optional[float]  # seconds over which the level is measured; None for the whole
    loops: bool


def catalogue():
    for name, make in music.LOOPS.items():
        yield Sound(f"Music/{name}", make, MUSIC_LEVEL, None, True)
    for name, make in music.STINGS.items():
        yield Sound(f"Music/{name}", make, MUSIC_LEVEL + 4, 2.0, False)
    for name, effect in EFFECTS.items():
        for take in range(1, effect.takes + 1):
            suffix = f"_{take}" if effect.takes > 1 else ""
            yield Sound(f"Sounds/{name}{suffix}", effect.make, effect.level, 0.1, effect.loops)


def render(sound):
    dsp.reseed(sound.path.lower())
    signal = sound.make()
    if not sound.loops:
        signal = dsp.trim(signal)
    return dsp.limit(signal * dsp.gain(sound.level - dsp.loudness(signal, sound.window)), CEILING)


def encode(signal, file):
    file.parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={signal.ndim}", f"--raw-rate={dsp.RATE}", "--serial=1",
               f"--quality={QUALITY}", f"--output={file}", "-"]
    subprocess.run(command, input=np.round(signal * 32767).astype("<i2").tobytes(), check=True)


def decode(file, channels):
    data = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", file], capture_output=True, check=True).stdout
    return np.frombuffer(data, "<i2").reshape(-1, channels) / 32768


def faults(sound, heard):
    """What is wrong with a sound as a player will hear it."""
    if np.abs(heard).max() > 0.99:
        yield "clips"
    if abs(dsp.loudness(heard, sound.window) - sound.level) > 2:
        yield "misses its loudness"
    if sound.loops:
        around = np.abs(np.diff(np.concatenate([heard[-400:], heard[:400]]), axis=0)).max(axis=1)
        if around[399] > 1.5 * np.delete(around, 399).max():
            yield "clicks where it loops"
        seconds = np.array_split(heard, len(heard) // dsp.RATE)
        if min(dsp.decibels(second.std()) for second in seconds) < sound.level - 20:
            yield "falls silent"
    elif np.abs(heard[-8:]).max() > 0.01:
        yield "ends abruptly"


def build(sound):
    file = RESOURCES / f"{sound.path}.ogg"
    signal = render(sound)
    encode(signal, file)
    heard = decode(file, signal.ndim)
    found = list(faults(sound, heard))
    print(f"{sound.path:24} {len(heard) / dsp.RATE:5.1f} s {file.stat().st_size / 1024:4.0f} KiB"
          f"  loudness {dsp.loudness(heard, sound.window):5.1f} dB  peak {dsp.decibels(np.abs(heard).max()):5.1f} dB",
          *(f" FAULT: {fault}" for fault in found), flush=True)
    return not found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="make only the files whose path contains one of these")
    names = parser.parse_args().names
    sounds = [sound for sound in catalogue() if not names or any(name in sound.path for name in names)]
    with Pool() as pool:
        return 0 if all(pool.map(build, sounds, chunksize=1)) else 1


if __name__ == "__main__":
    sys.exit(main())
