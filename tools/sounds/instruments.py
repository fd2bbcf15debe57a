"""The ensemble. Pitched instruments take a frequency and a length in seconds; drums take nothing."""

import numpy as np

from dsp import (RATE, TAU, burst, mix, modes, noise, phase, resonance, saturate, strike, swell, timeline, uniform,
                 wander)

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """The frequency of a note such as "A4" or "Eb5"."""
    semitone = SEMITONES[name[0]] + name.count("#") - name.count("b") + 12 * int(name[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def _string(frequency, seconds, sustain, place, brightness, body):
    """A stiff string plucked at the share `place` of its length, heard through `body`, a gain by frequency."""
    t = timeline(seconds)
    angle = phase(frequency * (1 + 0.006 * np.exp(-t / 0.05)))  # a hard pluck starts a little sharp
    tone = np.zeros(len(t))
    for n in range(1, min(36, int(9000 / frequency)) + 1):
        ratio = n * np.sqrt(1 + 0.00006 * n * n)
        decay = sustain / (1 + (frequency * n / brightness) ** 1.5)
        level = np.sin(np.pi * n * place) / n**1.25 * body(frequency * n)
        # A string swings in two planes: one dies quickly, the other lingers and beats against it.
        tone += level * 0.65 * np.sin(ratio * angle) * np.exp(-t / (0.35 * decay))
        tone += level * 0.35 * np.sin(ratio * angle * 1.0007) * np.exp(-t / decay)
    tone *= strike(seconds, np.inf, 0.0008)
    return tone / np.abs(tone).max()


def koto(frequency, seconds):
    def body(f):
        return 0.5 + resonance(f, 280, 160) + 0.8 * resonance(f, 820, 350) + 0.5 * resonance(f, 2100, 900)

    tone = _string(frequency, min(seconds + 1.3, 3.5), 1.5, uniform(0.12, 0.17), 1100, body)
    return mix(tone, 0.07 * burst(0.02, 1500, 5000), 0.06 * burst(0.06, 120, 400))


def bass_koto(frequency, seconds):
    return _string(frequency, min(seconds + 0.5, 4), 1.8, 0.19, 500, lambda f: 0.5 + resonance(f, 240, 240))


def shamisen(frequency, seconds):
    def body(f):
        return 0.3 + resonance(f, 620, 400) + 1.4 * resonance(f, 2700, 1200)

    tone = _string(frequency, min(seconds + 0.25, 1.2), 0.55, uniform(0.08, 0.11), 2600, body)
    # The plectrum hits the skin as well as the string.
    return mix(saturate(tone, 1.6), 0.16 * burst(0.035, 300, 2800))


def flute(frequency, seconds):
    """An end-blown bamboo flute: long notes are scooped into, swell, and end in a vibrato."""
    length = seconds + 0.07
    t = timeline(length)
    long_note = min(seconds / 1.2, 1)
    vibrato = np.sin(TAU * uniform(4.7, 5.4) * t) * np.clip((t - 0.35) / 0.9, 0, 1)
    cents = -80 * long_note * np.exp(-t / 0.07) + 17 * vibrato + 2.5 * wander(length, 7)
    angle = phase(frequency * 2 ** (cents / 1200))
    attack, release = 0.025 + 0.08 * long_note, 0.08 + 0.3 * long_note
    breath = np.sin(np.pi / 2 * np.minimum(t / attack, 1) * np.minimum((length - t) / release, 1)) ** 2
    breath *= 0.72 + 0.28 * swell(length, 0.45) + 0.06 * vibrato + 0.025 * wander(length, 12)
    tone = np.zeros(len(t))
    for n, level in enumerate((1, 0.26, 0.24, 0.07, 0.045, 0.015), start=1):
        # Blowing harder brings out the overtones, and the pipe tunes the noise of the breath to each of them.
        tone += level * breath ** (1 + 0.35 * (n - 1)) * np.sin(n * angle) * (1 + 0.045 * n * noise(length, 10, 130))
    air = noise(length, 1200, 4800) * (0.022 * breath + 0.08 * strike(length, 0.06, 0.015))
    return 0.6 * (tone + air)


def reed(frequency, seconds):
    """One pipe of a mouth organ, for held chords."""
    length = seconds + 1.2
    t = timeline(length)
    tone = np.zeros(len(t))
    for detune, level in ((1, 1), (1.002, 0.35), (0.9985, 0.3)):
        for n in range(1, 9):
            overtone = TAU * (frequency * detune * n * t + uniform(0, 1))
            tone += level * np.sin(overtone) / n**1.3 / (1 + (frequency * n / 1800) ** 2)
    return 0.4 * tone * np.sqrt(swell(length, 0.45))


def chime(frequency, seconds):
    """A small bowl bell."""
    partials = ((1, 1, 0.3), (1.003, 0.4, 0.27), (2.76, 0.3, 0.12), (5.2, 0.1, 0.05), (8.4, 0.04, 0.02))
    return 0.55 * modes(seconds, frequency, [(ratio, level, share * seconds) for ratio, level, share in partials])


def temple_bell(frequency, seconds):
    partials = ((1, 1, 0.4), (1.009, 0.5, 0.4), (2, 0.7, 0.3), (2.012, 0.3, 0.3), (2.98, 0.5, 0.2), (4.1, 0.3, 0.13),
                (5.43, 0.25, 0.08), (6.8, 0.15, 0.05), (9.2, 0.1, 0.03), (12.1, 0.05, 0.015))
    body = modes(seconds, frequency, [(ratio, level, share * seconds) for ratio, level, share in partials])
    return mix(0.3 * body, 0.12 * burst(0.08, 80, 700))


def _drum(frequency, decay, slap):
    skin = ((1, 1, 1), (1.59, 0.5, 0.55), (2.14, 0.38, 0.4), (2.65, 0.25, 0.3), (3.5, 0.18, 0.2), (4.6, 0.1, 0.14))
    partials = [(ratio, level * uniform(0.85, 1.15), share * decay) for ratio, level, share in skin]
    body = modes(5 * decay, frequency, partials, drop=0.3)
    return saturate(mix(0.5 * body, 0.14 * burst(decay, frequency, 7 * frequency), slap * burst(0.03, 700, 4000)), 1.5)


def great_taiko():
    return _drum(pitch("D2"), 0.3, 0.07)


def taiko():
    return _drum(pitch("A2"), 0.14, 0.1)


def small_taiko():
    return _drum(pitch("D4"), 0.04, 0.2)


def wood(frequency, decay=0.02):
    partials = ((1, 1, decay), (1.72, 0.5, 0.7 * decay), (2.9, 0.35, 0.4 * decay), (4.4, 0.15, 0.25 * decay))
    return mix(0.5 * modes(6 * decay, frequency, partials),
               0.15 * burst(0.012, frequency, min(5 * frequency, RATE / 3)))


def rim():
    return wood(uniform(1050, 1120), 0.014)


def clappers():
    return wood(1900, 0.03)


def hand_gong():
    partials = ((1, 1, 0.1), (1.51, 0.6, 0.08), (2.37, 0.6, 0.06), (3.3, 0.3, 0.04), (4.7, 0.2, 0.02))
    return 0.4 * modes(0.4, 1175, partials)
