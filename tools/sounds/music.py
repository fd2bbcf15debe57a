"""The compositions. All rest on D, so that any two can be cross-faded.

Peaceful pieces use the bright scale D E G A B, grave ones D Eb G A Bb, and the road D F G A C.
"""

from instruments import (bass_koto, chime, clappers, flute, great_taiko, hand_gong, koto, reed, rim, shamisen,
                         small_taiko, taiko, temple_bell)
from score import Score


def menu():
    """The game's theme: the flute states it over a koto, then takes it up an octave as the drums come in."""
    score = Score(tempo=76, bars=16, room=2.8)
    on_d, on_g = "D3 A3 D4 Eb4 A4 Eb4 D4 A3", "G3 D4 G4 A4 Bb4 A4 G4 D4"
    on_e_flat, on_a = "Eb3 Bb3 Eb4 G4 Bb4 G4 Eb4 Bb3", "A3 D4 G4 A4 D5 A4 G4 D4"
    open_d = "D3 A3 D4 G4 A4 G4 D4 A3"
    figures = (open_d, on_g, on_e_flat, open_d, on_g, on_e_flat, on_a, on_d)
    score.play(koto, 0, "|".join(figures), 0.36, -0.35, step=0.5)
    figures = (on_g, on_g, on_e_flat, on_a, on_g, on_e_flat, on_a, on_d)
    score.play(koto, 8, "|".join(figures), 0.42, -0.35, step=0.5)
    score.play(bass_koto, 0, "D2 | G2 | Eb2 | D2 | G2 | Eb2 | A2 | D2", 0.4, 0.1, step=4)
    score.play(bass_koto, 8, "G2:3 D3 | G2:3 D3 | Eb2:3 Bb2 | A2:4 | G2:3 D3 | Eb2:3 Bb2 | A2:4 | D2:4", 0.45, 0.1)
    score.play(flute, 0, "- D4:.5 G4:.5 A4:2 | Bb4:1.5 A4:.5 G4 A4:.5 Bb4:.5 | G4:2.5 Eb4:.5 G4 | A4:3 - |"
                         "D5:1.5 Bb4:.5 A4 G4 | Bb4:1.5 A4:.5 G4 Eb4 | G4 A4:.5 G4:.5 D4 Eb4 | D4:3 - |"
                         "G4:.5 A4:.5 Bb4 D5:2 | Eb5:.5 D5:.5 G5:3 | G5 A5:.5 G5:.5 Eb5:2 | D5:3 - |"
                         "D5:1.5 Eb5:.5 D5 Bb4 | G4:1.5 A4:.5 Bb4:2 | A4:1.5 G4:.5 D4 Eb4 | D4:3 -", 0.4, 0.2)
    score.play(reed, 8, "G3+D4:4 | G3+D4:4 | G3+Eb4:4 | A3+D4:4 | G3+D4:4 | G3+Eb4:4", 0.1)
    score.play(temple_bell, 0, "D3:4", 0.45)
    score.play(chime, 3, "-:2 A5:2", 0.12, 0.6)
    score.play(chime, 11, "-:2 D6:2", 0.12, 0.6)
    score.drum(great_taiko, 7, "........o.o.oxxx|X.......|x......o|X.......|x.....oo|X.......|x......o|x...o...|x...",
               0.5)
    score.drum(rim, 8, "..o...ox", 0.14, 0.45, times=6)
    return score.loop()


def cutscene():
    """A slow lament that leaves room for reading."""
    score = Score(tempo=54, bars=10, room=3.4, wet=0.55)
    score.play(reed, 0, "D3+A3 | D3+A3 | Eb3+Bb3 | D3+A3 | G3+D4 | G3+D4 | Eb3+Bb3 | G3+D4 | Eb3+A3 | D3+A3", 0.13,
               step=4)
    score.play(koto, 0, "D3+A3+D4:2 A4 Eb4 | D4:3 A3 | Eb3+Bb3+G4:3 Eb4 | D3+A3+D4:2 G4:.5 A4:.5 D5 | G3+D4+Bb4:3 A4 |"
                        "G3+D4:2 Bb4:.5 A4:.5 G4 | Eb3+Bb3+G4:4 | G3+D4:2 G4 D4 | Eb3+A3:3 Bb3 | D3+A3:2 Eb4 A3",
               0.4, -0.3)
    score.play(flute, 1, "- A4:2 Bb4:.5 A4:.5 | G4:2.5 Eb4:1.5 | D4:2.5 -:1.5 | -:.5 G4:.5 Bb4 D5:2 |"
                         "Eb5:.5 D5:2.5 - | Bb4:1.5 D5:.25 Bb4:.25 G4:2 | A4 Bb4:.5 A4:.5 G4:2 | Eb4:2 G4 Eb4 | D4:3 -",
               0.36, 0.2)
    for bar, note in ((0, "D3:4"), (4, "G2:4")):
        score.play(temple_bell, bar, note, 0.4, 0.1)
    score.drum(great_taiko, 2, "x.....o.|o...", 0.35, times=4)
    return score.loop()


def castle():
    """Home: a koto tune in three time, answered by the flute."""
    score = Score(tempo=92, bars=24, beats=3, room=2.0)
    on_d, on_g, on_e, on_a = "D3 A3 D4", "G2 D3 B3", "E3 B3 E4", "A2 E3 A3"
    verse = "|".join((on_d, on_g, on_e, on_a, on_g, on_e, on_a, on_d))
    tune = ("A4 B4:.5 A4:.5 D5 | B4:1.5 A4:.5 G4 | E4 G4:.5 A4:.5 B4 | A4:2 E4:.5 A4:.5 |"
            "B4 D5:.5 E5:.5 D5 | B4:1.5 A4:.5 G4 | E4:.5 G4:.5 A4 E4 | D4:3")
    score.play(bass_koto, 0, verse, 0.34, 0.15)
    score.play(koto, 0, tune, 0.6, -0.25)
    score.play(bass_koto, 8, "|".join((on_g, on_g, on_e, on_d, on_g, on_e, on_a, on_a)), 0.32, 0.15)
    score.play(flute, 8, "D5:2 E5 | G5:2 E5:.5 D5:.5 | E5:1.5 D5:.5 B4 | A4:2 - | B4 D5 G5 | E5:2 D5:.5 B4:.5 |"
                         "A4:1.5 B4:.5 D5 | E5:2 -", 0.26, 0.25)
    score.play(koto, 8, "- G4 B4 D5 B4 G4 | - G4 B4 D5 B4 G4 | - E4 G4 B4 G4 E4 | - D4 E4 A4 B4 D5 |"
                        "- G4 B4 D5 B4 G4 | - E4 G4 B4 G4 E4 | - E4 A4 D5 A4 E4 | A5 E5 D5 B4 A4 E4", 0.3, -0.35, 0.5)
    score.play(bass_koto, 16, verse, 0.34, 0.15)
    score.play(koto, 16, tune, 0.55, -0.25)
    score.play(flute, 16, "D5:3 | D5:2 B4 | G4:2 E4 | E4:2 - | G4:2 B4 | E5:2 D5 | A4:2 B4:.5 A4:.5 | A4:2 -", 0.19,
               0.25)
    for bar, notes in ((3, "- E6:2"), (7, "- A5 D6"), (15, "- E6:2"), (23, "- D6 A5")):
        score.play(chime, bar, notes, 0.12, 0.6)
    score.drum(taiko, 8, "x.....|o....o", 0.22, times=8)
    score.drum(rim, 8, "..o.o.", 0.13, 0.5, times=15)
    return score.loop()


def world_map():
    """A travelling song with the step of a horse."""
    score = Score(tempo=100, bars=16, room=1.8, wet=0.33)
    on_d, on_f = "D3 A3:.5 D4:.5 D3 C4:.5 A3:.5", "F3 C4:.5 F4:.5 F3 D4:.5 C4:.5"
    on_g, on_c = "G3 D4:.5 G4:.5 G3 F4:.5 D4:.5", "C3 G3:.5 C4:.5 C3 A3:.5 G3:.5"
    for bar, figures in ((0, (on_d, on_d, on_f, on_c, on_d, on_g, on_c, on_d)),
                         (8, (on_f, on_c, on_g, on_d, on_f, on_g, on_c, on_d))):
        score.play(shamisen, bar, "|".join(figures), 0.24, 0.35)
    score.play(bass_koto, 0, "D2|D2|F2|C2|D2|G2|C2|D2|F2|C2|G2|D2|F2|G2|C2|D2", 0.36, step=4)
    score.play(koto, 0, "D4:.75 F4:.25 G4:.5 A4:.5 D5 A4 | C5:.75 A4:.25 G4:.5 F4:.5 A4:2 | F4:.75 G4:.25 A4 C5 A4 |"
                        "G4:2 C5:.5 A4:.5 G4:.5 F4:.5 | D4:.75 F4:.25 G4:.5 A4:.5 D5 F5 | D5:.75 C5:.25 A4 G4:2 |"
                        "G4:.75 A4:.25 G4:.5 F4:.5 C4 F4 | D4+A4+D5:4", 0.62, -0.3)
    score.play(flute, 8, "A4 C5:.5 D5:.5 F5:2 | G5:1.5 F5:.5 D5 C5 | D5:2.5 C5:.5 G4 | A4:3 - | A4 C5:.5 D5:.5 F5 A5 |"
                         "G5:1.5 F5:.5 D5:2 | C5 A4:.5 G4:.5 A4 C5 | D5:3 -", 0.28, -0.1)
    score.drum(taiko, 0, "X.....o.x.......|X.....o.x...o.o.", 0.3, times=8)
    score.drum(rim, 0, "....x..o....x..o", 0.15, -0.5, times=16)
    return score.loop()


def exploration():
    """The open road: short calls with long pauses, quiet enough to hear a patrol over."""
    score = Score(tempo=68, bars=18, room=3.0, wet=0.5)
    on_d, on_f = "D3 A3 D4:1 - F4 A3:1", "F3 C4 F4:1 - G4 C4:1"
    on_g, on_c = "G3 D4 G4:1 - F4 D4:1", "C3 G3 D4:1 - C4 G3:1"
    figures = (on_d, on_d, on_d, on_c, on_f, on_d, on_g, on_c, on_d, on_d, on_f, on_c, on_g, on_d, on_f, on_c, on_d,
               on_c)
    score.play(koto, 0, "|".join(figures), 0.36, -0.35, step=0.5)
    score.play(reed, 0, "D3+A3|D3+A3|D3+A3|C3+G3|F3+C4|D3+A3|G3+D4|C3+G3|D3+A3|D3+A3|F3+C4|C3+G3|G3+D4|D3+A3|F3+C4|"
                        "C3+G3|D3+A3|C3+G3", 0.08, step=4)
    score.play(koto, 0, "-:2 D5:.5 C5:.5 A4 | -:2 G4:.5 A4:.5 D5", 0.36, 0.4)
    score.play(flute, 2, "A4:2.5 C5:.5 A4 | G4:3 - | F4 G4:.5 A4:.5 C5:2 | A4:3 -", 0.25, 0.2)
    score.play(koto, 6, "D5:1.5 F5:.5 G5 D5 | C5:1.5 A4:.5 G4:2 | A4:.5 C5:.5 A4:.5 G4:.5 F4 G4 | D4+A4+D5:4", 0.5, 0.4)
    score.play(flute, 10, "- C5:.5 D5:.5 F5:2 | G5:.5 F5:.25 D5:.25 C5:2 - | D5:2 C5:.5 A4:.5 G4 | A4:3 - |"
                          "C5:1.5 A4:.5 G4 F4 | G4:2 F4:.5 D4:.5 C4 | D4:3 -", 0.26, 0.2)
    for bar, notes in ((5, "-:2 D6:2"), (9, "-:2 A5:2"), (13, "-:2 D6:2"), (17, "G5:2 C6:2")):
        score.play(chime, bar, notes, 0.11, -0.6)
    score.drum(great_taiko, 0, "x.......|......o.", 0.3, times=9)
    return score.loop()


def combat():
    """Drums and shamisen; the flute joins for the middle, and the drums have the last four bars to themselves."""
    score = Score(tempo=138, bars=20, room=1.4, wet=0.25)
    riff = "D3 D3 D4 D3 Eb4 D4 A3 D3 | D3 D3 D4 D3 Bb3 A3 G3 A3"
    turn = "G3 G3 G4 G3 Bb3 D4 Eb4 D4 | Eb3 Eb3 Eb4 Bb3 A3 Bb3:.25 A3:.25 G3 Eb3"
    for bar in (0, 4, 8, 12):
        score.play(shamisen, bar, f"{riff} | {turn if bar else riff}", 0.42, -0.3, step=0.5)
        score.play(bass_koto, bar, "D2:1.5 D2:1.5 D2 | D2:1.5 D2:1.5 A2 |" +
                   ("G2:1.5 G2:1.5 G2 | Eb2:1.5 Eb2:1.5 Eb2" if bar else "D2:1.5 D2:1.5 D2 | D2:2 A2:2"), 0.35)
    score.play(koto, 4, "A4:1.5 A4:1.5 Bb4 | A4 G4:.5 A4:.5 D5:2 | Bb4:1.5 D5:1.5 Eb5 | D5:.5 Bb4:.5 A4 G4 Eb4", 0.5,
               0.4)
    score.play(flute, 8, "D5:1.5 G5:.5 A5:2 | Bb5:.5 A5:.5 G5 A5:1.5 -:.5 | G5:1.5 A5:.5 Bb5 G5 | Eb5:3 - |"
                         "A5:1.5 Bb5:.5 D6:2 | Bb5:.5 A5:.5 G5:.5 Eb5:.5 D5:2 | G5:1.5 Eb5:.5 D5 Bb4 | Eb5:2 G5 Eb5 |"
                         "D5:3 -", 0.27, 0.2)
    score.play(shamisen, 16, "D3+A3+D4:4 | -:4 | D3+A3+D4:2 Eb3+Bb3+Eb4:2 | D4 Eb4 D4 Bb3 A3 G3 Eb3 A3", 0.42, -0.3,
               0.5)
    score.drum(great_taiko, 0, "X..x..x.|X..x....|X..x..x.|X...x.xx", 0.62, times=4)
    score.drum(taiko, 0, "....X..o....X.o.|....X..o..x.X.xo|....X..o....X.o.|....X..ox.xoXoxx", 0.45, 0.25, times=4)
    score.drum(small_taiko, 0, "X.oox.ooX.oox.ox", 0.2, -0.45, times=20)
    score.drum(hand_gong, 8, "x.oo", 0.1, 0.6, times=8)
    score.drum(great_taiko, 16, "X.X...X.|X.X....x|X...X...|X.x.X.XX", 0.68)
    score.drum(taiko, 16, "..xo..xoX.xo..xo|..xo..xoXoxoXox.|..xoXoxo..xoXoxo|ooooxoxoxxxxXxXX", 0.5, 0.25)
    score.drum(clappers, 7, "......xX", 0.2, 0.5)
    score.drum(clappers, 15, "......xX", 0.2, 0.5)
    return score.loop()


def boss():
    """A heavier fight, in seven uneven beats to the bar."""
    score = Score(tempo=216, bars=16, beats=7, room=1.9, wet=0.32)
    riff = "D3 D3 Eb3 D3 A3 Bb3 A3 | D3 D3 Eb3 D3 G3 Eb3 A2"
    high = "G3 G3 A3 G3 D4 Eb4 D4 | Eb3 Eb3 G3 Eb3 Bb3 A3 Eb3"
    for bar in (0, 4, 8, 12):
        score.play(shamisen, bar, f"{riff} | {high}", 0.4, -0.3)
        score.play(bass_koto, bar, "D2:4 D2:3 | D2:4 Eb2:3 | G2:4 G2:3 | Eb2:4 A2:3", 0.42)
        score.play(reed, bar, "D4+A4:7 | Eb4+A4:7 | D4+G4:7 | Eb4+Bb4:7", 0.1, 0.3)
    score.play(koto, 4, "D5 D5 D5 D5 Eb5 Eb5 Eb5 | D5 D5 A4 A4 Bb4 A4 G4 | G5 G5 G5 G5 A5 Bb5 A5 |"
                        "G5 G5 Eb5 Eb5 D5 Bb4 A4", 0.36, 0.4)
    score.play(flute, 8, "A5:6 Bb5 | A5:2 G5:2 Eb5:3 | D5:4 G5:2 A5 | Bb5:6 - | D6:4 Eb6:2 D6 | Bb5:2 A5:5 |"
                         "G5:2 Bb5:2 A5:2 G5 | Eb5:6 -", 0.25, 0.2)
    for bar in (0, 8):
        score.play(temple_bell, bar, "D3:7", 0.6)
    score.drum(great_taiko, 0, "X.x.X..|X.x.X.x|X.x.X..|X.X.XxX", 0.62, times=4)
    score.drum(taiko, 0, "..o...x...xox.|..o...x...xoxo|..o...x...xox.|..xo..xoxoxxXx", 0.45, 0.25, times=4)
    score.drum(small_taiko, 0, "X.oox.ooX.ooxo", 0.19, -0.45, times=16)
    score.drum(hand_gong, 4, "x.x.xoo", 0.09, 0.6, times=12)
    return score.loop()


def victory():
    score = Score(tempo=120, bars=3, room=2.0)
    score.drum(taiko, 0, "x.ooxoxx|X.......", 0.5, 0.2)
    score.drum(great_taiko, 0, "X...|X.x.|X...", 0.6)
    score.play(koto, 0, "D4 E4 G4 A4 B4 D5 E5 G5 | G3+D4+B4:2 A3+E4+A4:2 | D3+A3+D4+A4+D5:4", 0.5, -0.3, step=0.5)
    score.play(flute, 0, "-:2 A4:.5 B4:.5 D5 | G5:1.5 E5:.5 A5 B5:.5 A5:.5 | D6:3 -", 0.3, 0.2)
    score.play(chime, 2, "D6:4", 0.2, 0.5)
    return score.once()


def defeat():
    score = Score(tempo=84, bars=2, room=2.8, wet=0.5)
    score.drum(great_taiko, 0, "X...|x...", 0.6)
    score.play(flute, 0, "Bb4 A4:.5 G4:.5 Eb4:2 | D4:3 -", 0.36, 0.2)
    score.play(koto, 0, "G3+D4+G4:2 Eb3+Bb3:2 | D3+A3:4", 0.45, -0.3)
    score.play(temple_bell, 1, "D3:4", 0.55)
    return score.once()


LOOPS = {"menu": menu, "cutscene": cutscene, "castle": castle, "map": world_map, "exploration": exploration,
         "combat": combat, "boss": boss}
STINGS = {"victory": victory, "defeat": defeat}
