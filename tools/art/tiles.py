"""The 34 tile faces and the back, drawn four times their size in design units."""

from svg import brush, circle, ellipse, gradient, group, line, place, rect, render, shape

SCALE = 4
WIDTH, HEIGHT = 22 * SCALE, 33 * SCALE
# The middle of the face, which lies above the tile's own because the front edge shows below it.
FACE_X, FACE_Y = 44, 61.5

IVORY = "#fdfaf0"
INK = "#14161f"
BLUE = "#112a63"
RED = "#c4141c"
GREEN = "#065c2b"
GOLD = "#f0b429"


def slab(name, top, rim, side, base):
    """A tile lying flat and seen from slightly in front: its top, then the two layers of its front edge."""
    return (gradient(f"{name}Top", *top) + gradient(f"{name}Rim", *rim)
            + rect(0, 0, WIDTH, HEIGHT, "#221c10", 10)
            + rect(1.5, 30, WIDTH - 3, 101, base, 9)
            + rect(1.5, 20, WIDTH - 3, 106.5, side, 9)
            + rect(1.5, 1, WIDTH - 3, 121, f"url(#{name}Rim)", 9)
            + rect(4, 4, WIDTH - 8, 115.5, f"url(#{name}Top)", 6.5))


def face_up(design):
    body = slab("face", top=("#fffdf6", "#fbf7ea", "#f4eedb"), rim=("#ffffff", "#f0ead8", "#e6dec6"),
                side="#c2b799", base="#d98a16")
    return body + place(FACE_X, FACE_Y, design)


def face_down():
    return slab("back", top=("#f7b83c", "#efa526", "#e39317"), rim=("#ffe39a", "#eda428", "#d3840f"),
                side="#a9660a", base="#e6dec6")


# Characters and honours

# Each numeral with its width and height. Tile sets write five in its formal form.
NUMERALS = [("一", 66, 15), ("二", 66, 34), ("三", 66, 44), ("四", 66, 39), ("伍", 70, 47),
            ("六", 68, 47), ("七", 66, 45), ("八", 70, 40), ("九", 68, 47)]

# Tile text: the character engraved, its width, its height, its colour and its added weight.
HONOURS = {
    "東": ("東", 76, 96, INK, 3.2),
    "南": ("南", 72, 96, INK, 3.2),
    "西": ("西", 74, 76, INK, 3.4),
    "北": ("北", 74, 82, INK, 4.0),
    "発": ("發", 78, 94, GREEN, 3.0),
    "中": ("中", 66, 102, RED, 5.0),
}


def characters(numeral, width, height):
    return brush(numeral, 0, -31, width, height, INK, 3.6) + brush("萬", 0, 25, 66, 59, RED, 2.0)


# Circles

def around(count, piece):
    return "".join(place(0, 0, piece, turn=360 * index / count) for index in range(count))


def coin(x, y, radius, colour):
    """Mostly ink, so that it still reads as one solid dot when the tile is tiny."""
    petals = around(5, circle(0, -0.28, 0.235, colour))
    return place(x, y, circle(0, 0, 1, colour), circle(0, 0, 0.61, IVORY), petals,
                 circle(0, 0, 0.3, colour), circle(0, 0, 0.1, IVORY), scale=radius)


def great_coin():
    return (around(20, circle(0, -32, 5, BLUE)) + circle(0, 0, 33, BLUE)
            + around(20, circle(0, -30.5, 1.7, IVORY)) + circle(0, 0, 26, IVORY)
            + around(12, ellipse(0, -18.5, 4, 6, GREEN)) + circle(0, 0, 16.5, IVORY) + coin(0, 0, 14.5, RED))


def grid(xs, ys, colour):
    return [(x, y, colour) for y in ys for x in xs]


# Number: the coins' radius, and each coin's place and colour.
COINS = {
    2: (23, grid([0], [-26, 26], BLUE)),
    3: (17.5, [(-19.5, -35, BLUE), (0, 0, RED), (19.5, 35, BLUE)]),
    4: (17, grid([-19.5, 19.5], [-27, 27], BLUE)),
    5: (16, grid([-21, 21], [-35, 35], BLUE) + [(0, 0, RED)]),
    6: (15.5, grid([-18, 18], [-38], BLUE) + grid([-18, 18], [5, 38], RED)),
    7: (13, [(-25, -41.5, BLUE), (0, -30, BLUE), (25, -18.5, BLUE)] + grid([-16, 16], [13.5, 41.5], RED)),
    8: (12.9, grid([-17, 17], [-42, -14, 14, 42], BLUE)),
    9: (12.2, grid([-26, 0, 26], [-35, 35], BLUE) + grid([-26, 0, 26], [0], RED)),
}


def circles(radius, places):
    return "".join(coin(x, y, radius, colour) for x, y, colour in places)


# Bamboo

def cane(x, y, length, width, colour, turn=0):
    """Two lengths of bamboo between three swelling joints."""
    half, joint = length / 2, min(width * 0.36, length * 0.15)
    stem = rect(-width * 0.35, -half + 1, width * 0.7, length - 2, colour, 2)
    joints = "".join(rect(-width / 2, top, width, joint, colour, joint / 2)
                     for top in (-half, -joint / 2, half - joint))
    grooves = "".join(line(f"M0 {side * joint * 0.8}V{side * (half - joint * 1.2)}", IVORY, width * 0.09)
                      for side in (-1, 1))
    return place(x, y, stem, joints, grooves, turn=turn)


# Number: the canes' length and width, and each cane's place and colour.
CANES = {
    2: (49, 21, grid([0], [-28, 28], GREEN)),
    3: (49, 20, grid([0], [-28], GREEN) + grid([-20, 20], [28], GREEN)),
    4: (49, 20, grid([-19, 19], [-28, 28], GREEN)),
    5: (49, 18, grid([-26, 26], [-28, 28], GREEN) + [(0, 0, RED)]),
    6: (49, 18, grid([-26, 0, 26], [-28, 28], GREEN)),
    7: (31.5, 18, [(0, -37.5, RED)] + grid([-26, 0, 26], [0, 37.5], GREEN)),
    9: (31.5, 18, grid([-26, 26], [-37.5, 0, 37.5], GREEN) + grid([0], [-37.5, 0, 37.5], RED)),
}


def bamboo(length, width, places):
    return "".join(cane(x, y, length, width, colour) for x, y, colour in places)


def eight_of_bamboo():
    """An M below and its mirror image above."""
    letter = "".join(cane(side * 29.5, 29, 48, 15, GREEN) + cane(side * 12, 27, 41, 13.5, GREEN, turn=side * 32)
                     for side in (-1, 1))
    return letter + group(letter, transform="scale(1 -1)")


def tail_feather(turn, length):
    tip = -length
    vane = shape(f"M0 0C-3 {tip * 0.4} -9 {tip + 20} -8.5 {tip + 9}A8.5 9 0 0 1 8.5 {tip + 9}"
                 f"C9 {tip + 20} 3 {tip * 0.4} 0 0Z", GREEN, stroke=IVORY, stroke_width=1.2)
    eye = ellipse(0, tip + 10, 5.2, 6, GOLD) + ellipse(0, tip + 10.5, 3.2, 3.8, RED)
    return place(3, 18, vane, line(f"M0 -8V{tip + 19}", IVORY, 0.9), eye, turn=turn)


def peacock():
    tail = "".join(tail_feather(turn, length)
                   for turn, length in [(-3, 73), (11.5, 73), (26, 65), (43, 48), (67, 36), (96, 34)])
    legs = line("M-9 27L-8 36L-11 45M-16 45H-6M1 27L4 36L1 45M-4 45H6", RED, 2.6)
    body = shape("M-29 -25C-29 -35 -14 -36 -13.5 -25C-13 -17 -18 -11 -13 -4C-6 -2 10 5 17 24"
                 "C6 32 -14 34 -24 22C-34 9 -27 -4 -24 -12C-22 -18 -25 -20 -29 -25Z",
                 BLUE, stroke=IVORY, stroke_width=2.6, paint_order="stroke")
    wing = (shape("M-17 6C-8 -2 10 6 21 29C4 30 -22 23 -17 6Z", GREEN, stroke=IVORY, stroke_width=1.6)
            + line("M-8 10Q2 13 10 22M-11 15Q-4 21 4 24", IVORY, 1.3))
    crest = "".join(line(f"M-21 -32L{x} {y}", RED, 1.5) + circle(x, y, 2.7, RED)
                    for x, y in [(-29, -42), (-22.5, -45), (-16, -43)])
    beak = shape("M-28 -28.5L-38 -22.5L-26 -21.5Z", RED)
    eye = circle(-22, -26.5, 2.7, IVORY) + circle(-22.4, -26.5, 1.4, INK)
    return cane(0, 50, 70, 9.5, GREEN, turn=90) + tail + legs + crest + body + wing + beak + eye


def designs():
    """What is engraved on each face, by tile text, drawn around the origin."""
    faces = {f"{number}m": characters(*numeral) for number, numeral in enumerate(NUMERALS, 1)}
    faces |= {"1p": great_coin(), "1s": peacock(), "8s": eight_of_bamboo(), "白": ""}
    faces |= {f"{number}p": circles(*pattern) for number, pattern in COINS.items()}
    faces |= {f"{number}s": bamboo(*pattern) for number, pattern in CANES.items()}
    faces |= {name: brush(character, 0, 0, *style) for name, (character, *style) in HONOURS.items()}
    return faces


def frames():
    drawings = {name: face_up(design) for name, design in designs().items()} | {"bk": face_down()}
    return {name: render(WIDTH, HEIGHT, drawing) for name, drawing in drawings.items()}
