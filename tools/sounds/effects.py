"""The sound effects. Each is a function named for its file; takes differ by their random numbers alone."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from dsp import (TAU, burst, contour, mix, modes, noise, phase, resonance, reverberate, samples, saturate, scatter,
                 strike, swell, swept_noise, timeline, uniform, wander, wrap)
from instruments import (chime, clappers, great_taiko, koto, pitch, reed, shamisen, small_taiko, taiko, temple_bell,
                         wood)

# Loudness of an effect's loudest tenth of a second, in dB.
FAINT, SOFT, CLEAR, LOUD = -29, -24, -19, -15


@dataclass
class Effect:
    make: Callable
    level: float
    takes: int
    loops: bool


EFFECTS = {}


def effect(level, takes=1, loops=False):
    def add(make):
        EFFECTS[make.__name__] = Effect(make, level, takes, loops)
        return make

    return add


# Ingredients


def about(value):
    return value * uniform(0.88, 1.12)


def whoosh(seconds, *centres, sharpness=2.5, peak=0.45):
    return 0.3 * swept_noise(contour(seconds, *centres), sharpness) * swell(seconds, peak) ** 1.5


def thud(frequency, decay):
    body = modes(5 * decay, frequency, ((1, 1, decay), (1.8, 0.4, decay / 2)), drop=0.8)
    return saturate(mix(0.6 * body, 0.25 * burst(3 * decay, frequency, 7 * frequency)), 1.8)


def steel(frequency, decay):
    ratios = (1, 1.006, 1.47, 2.09, 2.76, 2.78, 3.61, 4.52, 5.4, 6.9)
    partials = [(ratio * uniform(0.995, 1.005), uniform(0.5, 1) / ratio**0.6, decay / ratio**0.6) for ratio in ratios]
    return mix(0.22 * modes(5 * decay, frequency, partials), 0.25 * burst(0.02, 2000, 9000))


def cloth(seconds):
    return 0.2 * noise(seconds, 500, 3500) * swell(seconds, 0.3) * (1 + 0.4 * wander(seconds, 45))


def grit(seconds, count, low, high):
    return 0.2 * scatter(seconds, count, lambda: burst(uniform(0.006, 0.025), about(low), about(high)))


def bubble(frequency):
    return 0.4 * np.sin(phase(contour(0.07, frequency, 1.7 * frequency))) * strike(0.07, 0.02, 0.003)


def scrape(seconds, start, end):
    """A blade along its scabbard."""
    centres = contour(seconds, start, end)
    return 0.12 * (swept_noise(centres, 14) + 0.7 * swept_noise(1.58 * centres, 18)) * swell(seconds, 0.7)


def creak(seconds, rates, frequency):
    """Wood that sticks and slips, `rates` times a second."""
    turns = phase(contour(seconds, *rates) * (1 + 0.1 * wander(seconds, 14))) // TAU
    slips = np.diff(turns, prepend=0) * swell(seconds)
    return 0.5 * np.convolve(slips, wood(frequency, 0.006))


def voice(seconds, pitches, vowel, closing=0.85):
    """A rough male voice. The vowel's formants sink to the share `closing` as the mouth shuts."""
    fundamental = contour(seconds, *pitches) * about(1) * (1 + 0.02 * wander(seconds, 60))
    angle = phase(fundamental)
    formants = [(about(centre) * contour(seconds, 0.9, 1, 1, closing), level) for centre, level in vowel]
    tone = np.zeros(len(angle))
    for n in range(1, 32):
        shape = sum(level * resonance(n * fundamental, centre, 60 + 0.09 * centre) ** 2 for centre, level in formants)
        tone += (shape + 0.25 / n**2) / n**0.4 * np.sin(n * angle)
    tone *= (1 + 0.3 * np.sin(angle / 2) + 0.25 * noise(seconds, 30, 110)) / tone.std()
    breath = sum(level * swept_noise(centre, 6) for centre, level in formants)
    return 0.25 * (tone * swell(seconds, 0.15) ** 0.7 + 0.3 * breath * np.sqrt(swell(seconds, 0.1)))


AH = ((700, 1), (1150, 0.6), (2550, 0.22))
UH = ((540, 1), (1000, 0.45), (2400, 0.14))


def run(instrument, notes, gap, ring):
    return mix(*((index * gap, instrument(pitch(name), ring)) for index, name in enumerate(notes.split())))


def hall(signal):
    return reverberate(signal, 1.3, 0.35)


def clink():
    return steel(about(3100), 0.05)


# Windows


@effect(SOFT)
def button():
    return wood(880, 0.016)


@effect(SOFT)
def select():
    return mix(wood(1320, 0.01), 0.4 * chime(pitch("A5"), 0.2))


@effect(SOFT)
def window_open():
    return mix(whoosh(0.18, 600, 1900, sharpness=1.2), (0.14, 0.5 * wood(740)))


@effect(SOFT)
def window_close():
    return mix(whoosh(0.15, 1700, 550, sharpness=1.2), (0.11, 0.6 * wood(495)))


@effect(SOFT)
def page():
    return mix(whoosh(0.24, 1500, 3800, 2000, sharpness=0.9), (0.03, 0.8 * grit(0.2, 14, 2000, 7000)))


@effect(SOFT)
def denied():
    return mix(wood(294, 0.03), (0.11, wood(233, 0.04)))


@effect(CLEAR)
def notification():
    return hall(run(koto, "A4 D5", 0.11, 0))


@effect(CLEAR)
def purchase():
    return mix(scatter(0.22, 7, clink), (0.12, 0.5 * run(chime, "A5 D6", 0.09, 0.6)))


@effect(CLEAR)
def repair():
    return mix(*((0.2 * blow, mix(steel(1480, 0.06 + 0.05 * blow), 0.5 * thud(190, 0.02))) for blow in range(3)))


@effect(CLEAR)
def card():
    return mix(0.7 * page(), (0.15, 0.6 * run(chime, "D6 G6 A6", 0.05, 0.6)))


@effect(SOFT)
def equip():
    return mix(cloth(0.2), (0.08, 0.5 * steel(1700, 0.025)), (0.1, 0.4 * thud(170, 0.02)))


# Rewards


@effect(SOFT, takes=2)
def coin():
    return mix(0.7 * clink(), (0.055, steel(about(3300), 0.1)))


@effect(SOFT)
def orb():
    return mix(0.6 * bubble(520), (0.03, run(chime, "A5 D6", 0.05, 0.5)))


@effect(SOFT)
def pickup():
    return mix(cloth(0.14), (0.05, 0.6 * run(chime, "D5 A5", 0.07, 0.4)))


@effect(LOUD)
def level_up():
    ending = mix(taiko(), run(chime, "D6 A6", 0.03, 1.6), run(koto, "D4 A4 D5", 0.02, 1))
    return hall(mix(0.6 * run(koto, "D4 E4 G4 A4 B4 D5 E5 G5 A5", 0.055, 0), (0.55, 0.8 * ending)))


@effect(CLEAR)
def potion():
    gulps = [(0.12 + 0.13 * gulp, bubble(210 + 35 * gulp)) for gulp in range(3)]
    return mix(0.6 * wood(620, 0.012), *gulps, (0.48, 0.35 * run(chime, "G5 A5 D6", 0.07, 0.8)))


# Movement


@effect(FAINT, takes=3)
def step_dirt():
    return mix(0.5 * thud(about(105), 0.018), grit(0.1, 22, 600, 3200))


@effect(FAINT, takes=3)
def step_grass():
    return mix(0.3 * thud(about(95), 0.018), 0.5 * cloth(0.15), 0.5 * grit(0.13, 26, 2000, 6500))


@effect(FAINT, takes=3)
def step_stone():
    return mix(0.4 * thud(about(150), 0.01), 0.3 * burst(0.04, 700, 3600),
               (about(0.035), 0.12 * burst(0.06, 1200, 5000)))


@effect(FAINT, takes=3)
def step_wood():
    return mix(0.5 * thud(about(120), 0.022), 0.6 * wood(about(230), 0.024), (about(0.04), 0.2 * wood(about(340))))


@effect(SOFT, takes=2)
def step_water():
    return mix(whoosh(0.3, 900, 2400, 1400, sharpness=1, peak=0.15),
               scatter(0.3, 9, lambda: bubble(uniform(450, 1400))))


@effect(SOFT)
def jump():
    return mix(step_dirt(), whoosh(0.28, 350, 1000, sharpness=1.4), 0.5 * cloth(0.2))


@effect(SOFT + 3)
def land():
    return mix(thud(85, 0.04), (0.04, step_dirt()), grit(0.2, 24, 600, 3500), 0.5 * cloth(0.18))


@effect(SOFT + 2)
def dodge():
    return mix(whoosh(0.34, 300, 950, 380, sharpness=1.5), 0.5 * cloth(0.3), (0.27, 0.7 * step_dirt()))


# Fighting


@effect(CLEAR, takes=3)
def swing():
    seconds, top = about(0.26), about(2100)
    return mix(whoosh(seconds, 500, top, 600, sharpness=4), 0.5 * whoosh(seconds, 200, top / 4, 180))


@effect(CLEAR, takes=2)
def swing_heavy():
    seconds, top = about(0.42), about(950)
    return mix(whoosh(seconds, 220, top, 240, sharpness=3.5), 0.7 * whoosh(seconds, 90, top / 4, 90))


@effect(CLEAR, takes=2)
def thrust():
    """A spear driven straight out: a short rush that stops dead, and the shaft's rattle in the hands."""
    seconds, top = about(0.2), about(1700)
    return mix(whoosh(seconds, 700, top, 1400, sharpness=5, peak=0.7), (0.14, 0.35 * wood(about(640), 0.01)),
               0.4 * cloth(0.18))


@effect(CLEAR - 2)
def sword_draw():
    return mix(0.3 * wood(1500, 0.008), scrape(0.3, 2000, 3900), (0.25, 0.55 * steel(2640, 0.2)))


@effect(CLEAR - 2)
def sword_sheathe():
    return mix(scrape(0.3, 3300, 1700), (0.29, wood(820, 0.014)), (0.29, 0.5 * steel(2300, 0.025)))


@effect(LOUD, takes=3)
def hit():
    cut = whoosh(0.15, about(4200), 1300, sharpness=1.6, peak=0.08)
    return mix(thud(about(115), 0.04), 1.3 * cut, 0.4 * burst(0.07, 400, 2200), grit(0.1, 10, 900, 3500))


@effect(LOUD + 1)
def hit_heavy():
    return mix(hit(), 0.9 * thud(68, 0.1), grit(0.2, 20, 400, 2500))


@effect(LOUD, takes=3)
def hurt():
    """A hit and the grunt that answers it, for characters that play both on one source."""
    return mix(hit(), (0.05, 0.8 * grunt()))


@effect(CLEAR, takes=3)
def grunt():
    return voice(about(0.22), (150, 165, 125, 95), UH)


@effect(CLEAR, takes=2)
def shout():
    return voice(about(0.36), (150, 215, 205, 150), AH)


@effect(LOUD - 1, takes=2)
def death():
    fall = mix(thud(75, 0.06), cloth(0.25), (0.13, 0.5 * thud(95, 0.03)))
    return mix(0.8 * hit(), (0.04, voice(about(0.7), (175, 185, 140, 110, 75), AH, closing=0.7)), (0.7, 0.7 * fall))


@effect(LOUD - 2, takes=2)
def block():
    return mix(steel(about(720), 0.06), 0.6 * thud(about(150), 0.025), 0.5 * wood(about(420)))


@effect(LOUD, takes=2)
def parry():
    return mix(steel(about(1350), 0.19), 0.5 * steel(about(1900), 0.1), 0.35 * thud(190, 0.015),
               grit(0.12, 12, 4000, 9000))


@effect(LOUD + 1)
def perfect_parry():
    return hall(mix(steel(pitch("A6"), 0.35), 0.6 * chime(pitch("D7"), 1.4), 0.7 * taiko(), grit(0.2, 20, 4000, 9000)))


@effect(CLEAR)
def warning():
    return reverberate(mix(0.7 * clappers(), (0.09, clappers()), (0.09, 0.3 * chime(pitch("Eb6"), 0.4))), 0.5, 0.25)


@effect(CLEAR)
def alert():
    return mix(small_taiko(), (0.07, 0.6 * run(shamisen, "A4 Eb5", 0.02, 0.3)))


@effect(SOFT)
def bow_draw():
    return mix(0.4 * wood(1400, 0.008), (0.04, creak(0.55, (30, 60, 110), 640)))


@effect(CLEAR)
def bow_shoot():
    string = modes(0.3, 135, [(n, 0.4 / n, 0.07 / n**0.5) for n in range(1, 12)], drop=0.25)
    return mix(string, 0.6 * wood(520, 0.01), whoosh(0.3, 3600, 1500, sharpness=5, peak=0.15))


@effect(CLEAR)
def arrow_hit():
    quiver = 0.2 * modes(0.3, 210, ((1, 1, 0.08), (2.7, 0.6, 0.06))) * np.sin(TAU * 17 * timeline(0.3))
    return mix(wood(390, 0.018), 0.6 * thud(150, 0.02), quiver)


@effect(LOUD - 1)
def item_break():
    return mix(0.6 * burst(0.06, 900, 8000), steel(1100, 0.05),
               scatter(0.45, 9, lambda: steel(uniform(1800, 4200), 0.035)))


# Ki


@effect(CLEAR)
def ki_charge():
    rise = sum(np.sin(phase(contour(0.8, 147, 185, 294) * n)) / n for n in (1, 1.5, 2, 3.01, 4.02))
    return hall(mix(0.16 * rise * swell(0.8, 0.85), whoosh(0.8, 300, 800, 3000, sharpness=5, peak=0.85)))


@effect(LOUD)
def ki_release():
    return hall(mix(great_taiko(), whoosh(0.7, 2800, 700, 250, peak=0.08), 0.4 * run(chime, "D5 A5 D6", 0.02, 1.3)))


@effect(CLEAR)
def ki_heal():
    return hall(mix(run(chime, "D5 G5 A5 D6 E6", 0.1, 1.1), 0.4 * reed(pitch("D4"), 0.1)))


@effect(CLEAR)
def ki_spirit():
    wails = [whoosh(1.2, f, 1.5 * f, 1.4 * f, 0.9 * f, sharpness=30, peak=0.3) for f in (440, 622, 932)]
    return hall(mix(*wails, 0.6 * chime(pitch("Eb6"), 1)))


@effect(LOUD - 1)
def ki_fire():
    roar = whoosh(1.0, 250, 800, 400, 200, sharpness=0.9, peak=0.15) * (1 + 0.3 * wander(1.0, 25))
    return mix(0.6 * thud(70, 0.08), roar, 0.8 * grit(0.9, 45, 1500, 6000))


@effect(LOUD)
def ki_thunder():
    rumble = saturate(burst(1.6, 50, 320, 0.02) * (1 + 0.5 * wander(1.6, 12)), 2)
    return hall(mix(0.6 * burst(0.16, 500, 8000), 3 * grit(0.3, 40, 700, 7000), 0.4 * rumble))


# The level


@effect(CLEAR)
def chest_open():
    return mix(0.6 * steel(950, 0.025), (0.08, creak(0.5, (45, 120, 80), 430)), (0.56, 0.7 * wood(190, 0.035)),
               (0.58, 0.3 * run(chime, "G5 A5 D6 G6", 0.07, 0.9)))


@effect(CLEAR)
def locked():
    return mix(*((0.09 * shake, mix(steel(about(800), 0.018), 0.6 * wood(about(260)))) for shake in range(3)))


@effect(CLEAR)
def unlock():
    return mix(0.5 * scrape(0.14, 1500, 2100), (0.14, 0.6 * steel(1500, 0.015)), (0.27, steel(880, 0.04)),
               (0.27, wood(330)))


@effect(CLEAR + 2)
def gate():
    rumble = 0.1 * noise(1.3, 50, 260) * swell(1.3)
    return mix(wood(150, 0.04), (0.1, creak(1.2, (22, 48, 70, 35), 240)), rumble, (1.3, thud(65, 0.09)))


@effect(LOUD - 1)
def wood_break():
    return mix(thud(100, 0.04), 2 * grit(0.12, 20, 600, 4500), scatter(0.5, 12, lambda: wood(uniform(220, 900))))


@effect(CLEAR)
def shrine():
    return hall(mix(temple_bell(pitch("D3"), 3.5), (0.5, 0.25 * run(chime, "A5 D6", 0.3, 2))))


@effect(FAINT, loops=True)
def fire_loop():
    crackles = [(uniform(0, 4), uniform(0.2, 1) * grit(0.03, 2, 1200, 6000)) for _ in range(45)]
    return wrap(mix(0.04 * noise(4, 70, 600) * (1 + 0.25 * wander(4, 6)), *crackles), samples(4))


@effect(FAINT, loops=True)
def water_loop():
    bubbles = [(uniform(0, 4), uniform(0.05, 0.3) * bubble(uniform(400, 1900))) for _ in range(260)]
    return wrap(mix(0.025 * noise(4, 400, 4000) * (1 + 0.15 * wander(4, 5)), *bubbles), samples(4))


@effect(FAINT, loops=True)
def wind_loop():
    return sum(noise(8, low, 1.6 * low) * np.exp(0.45 * wander(8, 0.5)) * 150 / low for low in (180, 330, 600, 1200))
