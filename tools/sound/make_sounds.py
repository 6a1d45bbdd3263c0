"""Synthesises every sound of the game into the assets folder given as the argument."""

import subprocess
import sys
from pathlib import Path

import numpy as np

from instruments import RATE, bell, drum, gong, in_room, koto, marimba, mix, times, tile, wood

# All cues keep to one pentatonic scale, so that any two that overlap agree.
D4, A4, D5, E5, G5, A5, D6, E6, A6 = (440 * 2 ** (step / 12) for step in (-7, 0, 5, 7, 10, 12, 17, 19, 24))

PEAK_LIMIT = 10 ** (-2 / 20)


def click():
    return mix((0, 1, wood(1150, 0.008)), (0, 0.3, wood(520, 0.012)))


def clack():
    """A tile's edge meets the cloth, then its side snaps against the row."""
    return mix((0, 0.45, tile(1250)), (0, 0.4, drum(210, 0.018)),
               (0.011, 1, tile(1480)), (0.011, 0.3, wood(640, 0.016)))


def hand_start():
    return in_room(mix((0, 0.7, bell(A6, 0.1)), (0.085, 1, bell(A6, 0.22))))


def hand_end():
    return in_room(mix((0, 0.7, drum(A4 * 3 / 4, 0.045)), (0.13, 1, drum(A4 / 2, 0.1))))


def chi():
    """Two light plucks, a step up."""
    return in_room(mix((0, 0.8, koto(G5, 0.07)), (0.075, 1, koto(A5, 0.11))))


def pon():
    """Two round knocks, falling."""
    return in_room(mix((0, 0.8, marimba(D5)), (0.095, 1, marimba(A4)), (0.095, 0.35, drum(D4, 0.05))))


def kan():
    """Wooden clappers over a small gong."""
    return in_room(mix((0, 0.8, wood(E6, 0.016)), (0.08, 0.8, wood(E6, 0.016)), (0.08, 1, gong(D4))))


def riichi():
    """The stick lands, and a chime rises and hangs."""
    return in_room(mix((0, 0.7, tile(2100)), (0.03, 0.7, bell(A5, 0.1)), (0.14, 1, bell(E6, 0.18))))


def ron():
    """A big drum under two hard-struck chords."""
    def chord(start, gain, decay, *pitches):
        return [(start + 0.008 * index, gain, koto(pitch, decay)) for index, pitch in enumerate(pitches)]

    return in_room(mix((0, 0.9, drum(D4 / 2, 0.07)), *chord(0, 0.5, 0.08, A4, E5),
                       (0.15, 1.1, drum(D4 / 2, 0.13)), *chord(0.15, 0.6, 0.25, D4, A4, D5, A5)))


def tsumo():
    """A sweep up the strings, ending on a bell."""
    sweep = [(0.06 * index, 0.7, koto(pitch, 0.15)) for index, pitch in enumerate((D5, E5, G5, A5))]
    return in_room(mix(*sweep, (0.25, 0.8, koto(D6, 0.24)), (0.25, 0.45, bell(D6, 0.24))))


# File name: the recipe and its loudness in dB. What is heard most often is softest, and the wins are loudest.
SOUNDS = {
    "kachi03": (click, -25),
    "kachi38": (clack, -21),
    "small-bell02": (hand_start, -18),
    "conga01": (hand_end, -17),
    "chi": (chi, -17),
    "pon": (pon, -17),
    "kan": (kan, -17),
    "richi": (riichi, -17),
    "ron": (ron, -15.5),
    "tsumo": (tsumo, -15.5),
}


def loudness(samples):
    """The level in dB of the loudest tenth of a second, without the bass that a phone cannot play."""
    window = RATE // 10
    padded = np.pad(samples, window)
    frequencies = np.fft.rfftfreq(len(padded), 1 / RATE)
    heard = np.fft.irfft(np.fft.rfft(padded) * frequencies / np.hypot(frequencies, 250))
    energy = np.cumsum(heard**2)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def mastered(samples, level):
    """Brought to the level as far as its peak allows, and faded out where it has died away."""
    gain = min(10 ** ((level - loudness(samples)) / 20), PEAK_LIMIT / np.abs(samples).max())
    audible = np.flatnonzero(np.abs(gain * samples) > 0.001)[-1]
    return gain * samples[:audible] * np.minimum(1, np.linspace(5, 0, audible))


def encode(samples, path):
    # A variable bit rate makes sox write the header that lets a decoder skip the encoder's lead-in.
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-", "-C", "-2.2", "--comment", "", path],
                   input=samples.astype(np.float32).tobytes(), check=True)


def main(assets):
    folder = assets / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    encode(np.zeros_like(times(0.1)), folder / "silent.mp3")
    for name, (recipe, level) in SOUNDS.items():
        encode(mastered(recipe(), level), folder / f"{name}.mp3")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
