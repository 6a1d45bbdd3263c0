"""Small synthesised instruments. Each gives one struck note as mono samples that peak at 1."""

import numpy as np

RATE = 44100


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def normalised(samples):
    return samples / np.abs(samples).max()


def mix(*parts):
    """The sum of (start in seconds, gain, samples) parts."""
    placed = [np.pad(gain * samples, (round(start * RATE), 0)) for start, gain, samples in parts]
    length = max(map(len, placed))
    return sum(np.pad(samples, (0, length - len(samples))) for samples in placed)


def ring(pitch, modes, attack, bend=0.0):
    """Decaying (frequency ratio, gain, decay time) modes; the pitch starts sharp by the fraction bend."""
    t = times(8 * max(decay for _, _, decay in modes))
    cycles = pitch * (t + bend * 0.025 * (1 - np.exp(-t / 0.025)))
    tone = sum(gain * np.sin(2 * np.pi * ratio * cycles) * np.exp(-t / decay) for ratio, gain, decay in modes)
    return normalised(tone * (1 - np.exp(-t / attack)))


def noise(centre, decay):
    """A dying burst of noise about two octaves wide: the instant of contact."""
    t = times(8 * decay)
    frequencies = np.fft.rfftfreq(len(t), 1 / RATE) + 1
    spectrum = np.fft.rfft(np.random.RandomState(centre).standard_normal(len(t)))
    band = np.fft.irfft(spectrum * np.exp(-np.log2(frequencies / centre) ** 2), len(t))
    return normalised(band * np.exp(-t / decay) * (1 - np.exp(-t / 0.0002)))


def tile(pitch):
    modes = [(1, 0.7, 0.009), (1.52, 1, 0.008), (2.13, 0.8, 0.006), (2.87, 0.55, 0.0045), (4.05, 0.3, 0.003)]
    return normalised(mix((0, 1, ring(pitch, modes, 0.0002)), (0, 0.6, noise(3000, 0.005))))


def wood(pitch, decay):
    return ring(pitch, [(1, 1, decay), (1.83, 0.4, decay * 0.6), (2.9, 0.18, decay * 0.35)], 0.0004)


def drum(pitch, decay):
    modes = [(1, 1, decay), (1.59, 0.5, decay * 0.6), (2.14, 0.35, decay * 0.45), (2.65, 0.2, decay * 0.3)]
    return normalised(mix((0, 1, ring(pitch, modes, 0.0008, bend=0.18)), (0, 0.22, noise(1500, 0.008))))


def marimba(pitch):
    return ring(pitch, [(1, 1, 0.085), (2, 0.15, 0.05), (3.98, 0.3, 0.022), (9.1, 0.04, 0.008)], 0.001)


def koto(pitch, decay):
    """A string plucked near its end, whose higher partials die first."""
    modes = [(n * (1 + 0.0002 * n * n), np.sin(n * np.pi * 0.17) / n**1.25, decay / n**0.7) for n in range(1, 11)]
    return ring(pitch, modes, 0.0008, bend=0.006)


def bell(pitch, decay):
    """The two nearly equal lowest modes beat against each other, as in a real bell."""
    modes = [(1, 1, decay), (1.004, 0.35, decay), (2.32, 0.3, decay * 0.5), (3.9, 0.1, decay * 0.22)]
    return ring(pitch, modes, 0.0006)


def gong(pitch):
    modes = [(1, 1, 0.17), (1.5, 0.5, 0.15), (2.01, 0.7, 0.14), (2.76, 0.4, 0.1), (4.1, 0.2, 0.06)]
    return ring(pitch, modes, 0.003, bend=0.02)


def in_room(samples):
    """Adds the faint, short echo of a small room."""
    tail = noise(1400, 0.07)
    return mix((0, 1, samples), (0.014, 0.16 / np.linalg.norm(tail), np.convolve(samples, tail)))
