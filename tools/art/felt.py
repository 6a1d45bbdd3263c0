"""The table's cloth: lit from above the middle, darker towards the rim, with a fine nap."""

import numpy as np
from PIL import Image

from svg import circle, rect, render

SCALE = 2
WIDTH, HEIGHT = 320, 480
# The cloth's colour from deepest shade to full light; every pixel is one step of this ramp.
RAMP = np.array([(3, 36, 29), (8, 70, 49), (24, 114, 74)])
STEPS = 80


def nap(random, shape, size):
    """Noise of deviation 1 whose specks are about size pixels across."""
    rows, columns = np.fft.fftfreq(shape[0])[:, None], np.fft.rfftfreq(shape[1])
    spectrum = np.fft.rfft2(random.standard_normal(shape)) * np.exp(-2 * size**2 * (rows**2 + columns**2))
    noise = np.fft.irfft2(spectrum, shape)
    return noise / noise.std()


def waves():
    """The traditional pattern of overlapping wave crests, as values from 0 to 1."""
    radius = 20
    crests = [circle(column * 2 * radius + row % 2 * radius, row * radius / 2, radius * ring / 4, "black",
                     stroke="white", stroke_width=1.1)
              for row in range(2 * HEIGHT // radius + 3)
              for column in range(WIDTH // (2 * radius) + 1)
              for ring in (4, 3, 2, 1)]
    picture = render(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, "black"), *crests, scale=SCALE)
    return np.asarray(picture.convert("L")) / 255


def cloth():
    shape = (HEIGHT * SCALE, WIDTH * SCALE)
    y, x = np.linspace(-1, 1, shape[0])[:, None], np.linspace(-1, 1, shape[1])
    random = np.random.RandomState(1)

    light = 0.14 + 0.78 * np.exp(-0.5 * x**2 - 0.85 * (y + 0.14) ** 2)
    light -= 0.08 * (x**12 + y**18)
    # The pattern keeps to the top and bottom, clear of the tiles.
    light += 0.1 * waves() * np.clip((np.abs(y + 0.1) - 0.55) / 0.5, 0, 1) ** 1.5
    light += 0.017 * nap(random, shape, 1.2) + 0.005 * nap(random, shape, 5)

    picture = Image.fromarray(np.rint(np.clip(light, 0, 1) * (STEPS - 1)).astype(np.uint8))
    palette = [np.interp(np.linspace(0, len(RAMP) - 1, STEPS), range(len(RAMP)), channel) for channel in RAMP.T]
    picture.putpalette(np.rint(np.transpose(palette)).astype(np.uint8).tobytes())
    return picture
