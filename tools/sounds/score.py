"""Turns written parts into a stereo recording."""

import numpy as np

import dsp
from instruments import pitch

STROKES = {"X": 1.0, "x": 0.6, "o": 0.3}


class Score:
    """A piece of `bars` bars of `beats` beats. Parts are placed by bar, counted from 0; `pan` is -1 (left) to 1."""

    def __init__(self, tempo, bars, beats=4, room=2.4, wet=0.4):
        self.beat_time = 60 / tempo
        self.beats = beats
        self.room = room
        self.wet = wet
        self.length = dsp.samples(bars * beats * self.beat_time)
        self.tape = np.zeros((self.length + dsp.samples(12), 2))

    def play(self, instrument, bar, notes, level, pan=0.0, step=1.0):
        """Plays notes written as "D4 G4:2 - | A4+D5:4".

        A note or rest ("-") lasts `step` beats unless a length follows its colon. "+" joins the notes of a rolled
        chord, and "|" ends a bar, whose length is checked.
        """
        for index, text in enumerate(notes.split("|")):
            beat = 0.0
            for word in text.split():
                chord, _, written = word.partition(":")
                length = float(written or step)
                accent = 1 if beat % 2 == 0 else 0.85 if beat % 1 == 0 else 0.72
                for roll, name in enumerate(chord.split("+") if chord != "-" else ()):
                    sound = instrument(pitch(name), length * self.beat_time)
                    self._record(sound, bar + index, beat + roll * 0.045 / self.beat_time, level * accent, pan)
                beat += length
            if abs(beat - self.beats) > 1e-6:
                raise ValueError(f"the bar '{text.strip()}' has {beat} beats, not {self.beats}")

    def drum(self, instrument, bar, strokes, level, pan=0.0, times=1):
        """Plays bars written as "X..x|o.x.": strong, medium and soft strokes and rests, spread evenly."""
        for index, text in enumerate(strokes.split("|") * times):
            for place, stroke in enumerate(text):
                if stroke != ".":
                    self._record(instrument(), bar + index, self.beats * place / len(text), level * STROKES[stroke],
                                 pan)

    def once(self):
        """The recording with its last echoes."""
        return np.stack([dsp.reverberate(channel, self.room, self.wet) for channel in self.tape.T], axis=1)

    def loop(self):
        """The recording with its last echoes sounding under its first bar."""
        return dsp.wrap(self.once(), self.length)

    def _record(self, sound, bar, beat, level, pan):
        # No player is exact in time or strength.
        start = dsp.samples((bar * self.beats + beat) * self.beat_time + dsp.uniform(0.02, 0.028))
        angle = (pan + 1) * np.pi / 4
        sides = np.array([np.cos(angle), np.sin(angle)]) * level * dsp.uniform(0.9, 1.05)
        self.tape[start : start + len(sound)] += np.outer(sound, sides)
