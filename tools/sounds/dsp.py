"""Signal building blocks. A signal is a numpy array: (samples,) for mono, (samples, 2) for stereo."""

import zlib

import numpy as np

RATE = 32000  # samples per second
TAU = 2 * np.pi

_random = np.random.RandomState()


def reseed(name):
    """Gives each sound its own random sequence, so that editing one changes no other."""
    _random.seed(zlib.crc32(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return int(round(seconds * RATE))


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def decibels(value):
    return 20 * np.log10(max(value, 1e-9))


def gain(level):
    return 10 ** (level / 20)


def contour(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(timeline(seconds), np.linspace(0, seconds, len(values)), values)


def strike(seconds, decay, attack=0.001):
    """The envelope of something struck; `decay` is its time constant. Ends at zero."""
    t = timeline(seconds)
    return (1 - np.exp(-t / attack)) * np.exp(-t / decay) * np.clip((seconds - t) / (0.2 * seconds), 0, 1)


def swell(seconds, peak=0.5):
    """An envelope that rises smoothly until the share `peak` of its length and falls again."""
    return np.sin(np.interp(timeline(seconds), [0, peak * seconds, seconds], [0, np.pi / 2, np.pi])) ** 2


def phase(frequencies):
    return TAU * np.cumsum(frequencies) / RATE


def filtered(signal, response):
    """Applies a zero-phase filter given as gain by frequency. The signal is treated as a loop."""
    spectrum = np.fft.rfft(signal, axis=0).T * response(np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6)
    return np.fft.irfft(spectrum.T, len(signal), axis=0)


def band(low, high):
    """The response of a band-pass with slopes of 18 dB an octave."""
    return lambda f: 1 / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6))


def resonance(frequency, centre, width):
    return 1 / np.sqrt(1 + ((frequency - centre) / (width / 2)) ** 2)


def noise(seconds, low, high):
    """Noise between two frequencies, of unit power."""
    signal = filtered(_random.standard_normal(samples(seconds)), band(low, high))
    return signal / signal.std()


def wander(seconds, speed):
    """A slow random curve of unit power that turns about `speed` times a second."""
    return noise(max(seconds, 4 / speed), speed / 4, speed)[: samples(seconds)]


def burst(seconds, low, high, attack=0.0005):
    return noise(seconds, low, high) * strike(seconds, seconds / 5, attack)


def swept_noise(centres, sharpness):
    """Noise through a resonant filter whose centre follows `centres`, one frequency per sample."""
    tuning = np.tan(np.pi * np.minimum(centres, 0.45 * RATE) / RATE)
    source = filtered(_random.standard_normal(len(centres)), band(40, 7000))
    output = np.empty(len(centres))
    first = second = 0.0
    for i, (g, x) in enumerate(zip(tuning.tolist(), source.tolist())):
        passed = (first + g * (x - second)) / (1 + g * (g + 1 / sharpness))
        first = 2 * passed - first
        second += 2 * g * passed
        output[i] = passed
    return output / output.std()


def modes(seconds, frequency, partials, drop=0.0):
    """A struck body. `partials` are (ratio, gain, decay); `drop` is how far above its pitch it starts."""
    angle = phase(frequency * (1 + drop * np.exp(-timeline(seconds) / 0.03)))
    return sum(
        level * np.sin(ratio * angle) * strike(seconds, decay, 0.0004)
        for ratio, level, decay in partials
        if frequency * ratio * (1 + drop) < 0.47 * RATE
    )


def mix(*layers):
    """Sums mono layers, each a signal or (start in seconds, signal)."""
    placed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    output = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        output[start : start + len(signal)] += signal
    return output


def scatter(seconds, count, make):
    """`count` small sounds from `make()`, thinning out and fading over `seconds`."""
    shares = [uniform(0, 1) ** 1.6 for _ in range(count)]
    return mix(*((share * seconds, make() * (1 - 0.8 * share) * uniform(0.4, 1)) for share in shares))


def saturate(signal, drive):
    """Adds overtones, which lets small speakers carry a deep sound."""
    peak = np.abs(signal).max()
    return peak * np.tanh(drive * signal / peak) / np.tanh(drive)


def reverberate(signal, decay, wet):
    """Adds a room whose echo dies away in `decay` seconds, the highs sooner. Lengthens the mono signal."""
    t = timeline(decay)
    bands = ((120, 700, 1.0, 0.7), (700, 2500, 0.8, 0.8), (2500, 7000, 0.45, 0.6))
    room = sum(level * noise(decay, low, high) * gain(-60 * t / (decay * share)) for low, high, share, level in bands)
    room *= np.clip((t - 0.012) / 0.03, 0, 1)
    length = len(signal) + len(room)
    size = 1 << length.bit_length()
    echo = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room / np.linalg.norm(room), size))[:length]
    return mix(signal, wet * echo)


def wrap(signal, length):
    """Folds whatever sounds after `length` samples back onto the start, so that the signal loops."""
    output = np.zeros((length,) + signal.shape[1:])
    for start in range(0, len(signal), length):
        part = signal[start : start + length]
        output[: len(part)] += part
    return output


def trim(signal):
    """Cuts the inaudible start and end, and eases both edges to zero."""
    level = np.abs(signal).reshape(len(signal), -1).max(axis=1)
    audible = np.flatnonzero(level > level.max() * gain(-54))
    signal = signal[audible[0] : audible[-1]]
    t = np.arange(len(signal)) / RATE
    return (signal.T * np.minimum(t / 0.0005, 1) * np.minimum(t[::-1] / 0.015, 1)).T


def loudness(signal, window=None):
    """Loudness in dB, weighted roughly as the ear does: of the whole, or of its loudest `window` seconds."""
    weighted = filtered(signal, lambda f: np.sqrt((1 + 1.5 / (1 + (1700 / f) ** 4)) / (1 + (70 / f) ** 4)))
    power = (weighted**2).reshape(len(signal), -1).mean(axis=1)
    if window is None:
        return decibels(np.sqrt(power.mean()))
    size = samples(window)
    total = np.cumsum(np.pad(power, size))
    return decibels(np.sqrt((total[size:] - total[:-size]).max() / size))


def limit(signal, ceiling):
    """Rounds off the peaks that come near `ceiling` and leaves the rest alone."""
    knee = 0.6 * ceiling
    excess = np.maximum(np.abs(signal) - knee, 0)
    return signal - np.sign(signal) * (excess - (ceiling - knee) * np.tanh(excess / (ceiling - knee)))
