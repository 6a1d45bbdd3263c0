"""Icons and banners of the made-up apps on the cross-promotion list. Each emblem is drawn in a square of 100."""

from typing import Callable, NamedTuple

from svg import brush, circle, ellipse, glow, gradient, group, line, place, rect, render, shadowed, shape, text

ICON_PIXELS = 168
BANNER_SCALE = 2


def koi():
    ripples = "".join(circle(50, 50, radius, "none", stroke="white", stroke_opacity=0.2, stroke_width=1.5)
                      for radius in (30, 41))
    fins = shape("M-9 -16Q-26 -12 -23 -1Q-13 -3 -8 -9ZM9 -16Q26 -14 25 -3Q15 -4 9 -9Z"
                 "M-3 20Q-19 24 -22 36Q-12 35 -7 30Q-5 38 2 42Q5 30 -3 20Z", "#ffd9c2")
    body = shape("M0 -37C14 -36 15 -8 7 9Q3 19 -5 27Q-3 14 -7 2C-13 -14 -13 -36 0 -37Z", "white")
    patches = ellipse(0.5, -26, 5.5, 6, "#ee4d23") + shape("M-8 -13Q2 -19 11 -11Q10 2 5 9Q-6 4 -8 -13Z", "#ee4d23")
    eyes = circle(-6, -30, 1.3, "#222") + circle(7, -30, 1.3, "#222")
    lily = shape("M78 78L90 72A13 13 0 1 0 90 83Z", "#6cc46b")
    return ripples + lily + place(50, 48, fins, body, patches, eyes, turn=38)


def sparkle(x, y, size):
    return place(x, y, shape("M0 -9Q1.5 -1.5 9 0Q1.5 1.5 0 9Q-1.5 1.5 -9 0Q-1.5 -1.5 0 -9Z", "#ffe9a0"), scale=size)


def constellation():
    stars = [(19, 76, 1), (34, 46, 1.2), (58, 64, 1), (73, 28, 2), (84, 78, 0.5), (47, 19, 0.5)]
    return line("M19 76L34 46L58 64L73 28", "#aebcff", 2) + "".join(sparkle(*star) for star in stars)


def stones():
    lines = "".join(line(f"M{at} 10V90M10 {at}H90", "#6b4416", 1.5) for at in (26, 50, 74))
    played = [(26, 74, "black"), (50, 50, "black"), (74, 26, "black"), (50, 26, "white"), (74, 50, "white")]
    return (glow("black", "#555", "#111", "#000") + glow("white", "#fff", "#f2f2f2", "#bbb") + lines
            + shadowed(*(circle(x, y, 11, f"url(#{colour})") for x, y, colour in played), drop=1.5, blur=1))


def cards():
    def card(x, turn, pip):
        return shadowed(place(x, 60, rect(-18, -26, 36, 52, "white", 4), pip, turn=turn), drop=1, blur=1.5)

    heart = shape("M0 13C-22 -3 -7 -18 0 -6C7 -18 22 -3 0 13Z", "#d6283a")
    diamond = shape("M0 -13L9 0L0 13L-9 0Z", "#d6283a")
    moon = shape("M76 9A13 13 0 1 0 89 27A12 12 0 0 1 76 9Z", "#ffe9a0")
    return moon + card(35, -14, diamond) + card(60, 10, heart)


def honeycomb():
    hexagon = "M0 -21L18 -10.5V10.5L0 21L-18 10.5V-10.5Z"
    cells = [(50, 33, "1"), (30, 67, "2"), (70, 67, "3")]
    return "".join(place(x, y, shape(hexagon, "#fff8e0"), text(0, 9.5, digit, 26, "#a04a06")) for x, y, digit in cells)


def shogi_piece():
    piece = shape("M50 13L73 23L81 85H19L27 23Z", "#f7dca0", stroke="#b9853a", stroke_width=2)
    return shadowed(piece, drop=2, blur=2) + brush("王", 50, 55, 40, 40, "#22160a", 2)


def blocks():
    sprout = line("M50 36V24", "white", 2.5) + shape("M50 26Q36 27 35 14Q49 13 50 26Q51 11 66 11Q66 25 50 26Z", "white")
    stack = (rect(x, y, 25, 25, colour, 4)
             for x, y, colour in [(23, 62, "#f2664e"), (51, 62, "#4f9be8"), (37.5, 35, "#ffd04a")])
    return sprout + shadowed(*stack, drop=1.5, blur=1.2)


def dice():
    def die(x, y, turn, pips):
        return shadowed(place(x, y, rect(-19, -19, 38, 38, "white", 8), pips, turn=turn), drop=2, blur=1.5)

    five = "".join(circle(x, y, 3.5, "#222") for x, y in [(-10, -10), (10, -10), (0, 0), (-10, 10), (10, 10)])
    return die(66, 37, 16, five) + die(35, 63, -14, circle(0, 0, 7, "#d6283a"))


def teacup():
    steam = "".join(line(f"M{x} 35C{x - 7} 27 {x + 7} 23 {x} 14", "white", 3, opacity=0.75) for x in (38, 50, 62))
    return (steam + ellipse(50, 83, 30, 5, "#53351b") + shape("M22 47C22 92 78 92 78 47Z", "#fffaf0")
            + ellipse(50, 47, 28, 7, "#e9dfc8") + ellipse(50, 48, 24, 4.8, "#86b13c"))


def glider():
    trail = line("M12 86Q28 88 36 73", "white", 2, stroke_dasharray="2 5")
    return trail + shadowed(shape("M86 18L38 54L42 73L56 62Z", "#bcd6ee"),
                            shape("M86 18L14 44L38 54ZM86 18L46 58L70 72Z", "white"), drop=2, blur=1.5)


class App(NamedTuple):
    key: str
    japanese: str
    english: str
    light: str
    dark: str
    emblem: Callable[[], str]


APPS = [
    App("koi_pond", "のんびり錦鯉", "Quiet Koi Pond", "#2aa5b0", "#0e5f7a", koi),
    App("star_trail", "星つなぎ", "Star Trail", "#3b3f96", "#141540", constellation),
    App("gomoku", "縁側五目並べ", "Veranda Gomoku", "#ecc070", "#a8702a", stones),
    App("solitaire", "月夜のソリティア", "Moonlit Solitaire", "#3560a8", "#172a5c", cards),
    App("number_nest", "数字の巣", "Number Nest", "#fbb531", "#c9640c", honeycomb),
    App("shogi_puzzle", "朝の詰将棋", "Morning Shogi Puzzles", "#ee7d52", "#a82f35", shogi_piece),
    App("block_garden", "つみき庭園", "Block Garden", "#7cc96f", "#2c8552", blocks),
    App("dice_tour", "さいころ紀行", "Dice Tour", "#a463c9", "#5a2f8f", dice),
    App("tea_timer", "お茶どきタイマー", "Teatime Timer", "#9cb050", "#55702a", teacup),
    App("paper_glider", "紙ひこうき日和", "Paper Glider Days", "#69bff5", "#2a74c9", glider),
]


def badge(app):
    return group(gradient("ground", app.light, app.dark), rect(0, 0, 100, 100, "url(#ground)", 22), app.emblem(),
                 rect(0.75, 0.75, 98.5, 98.5, "none", 21.3, stroke="white", stroke_opacity=0.35, stroke_width=1.5))


def icon(app):
    return render(100, 100, badge(app), scale=ICON_PIXELS / 100)


def banner(app, title):
    return render(320, 50, rect(0, 0, 320, 50, app.dark), rect(0, 0, 320, 50, "black", opacity=0.25),
                  place(6, 4, badge(app), scale=0.42), text(58, 32, title, 19, "white", anchor="start"),
                  circle(300, 25, 11, "white"), line("M298 20L303 25L298 30", app.dark, 2.6), scale=BANNER_SCALE)
