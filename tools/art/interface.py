"""Buttons, icons and the riichi stick, drawn in design units."""

import tiles
from svg import circle, glow, gradient, group, line, place, rect, render, shadowed, shape

SCALE = 4
CONTROL_SCALE = 3
# The table narrows a bar button and heightens the stick; both are drawn so that curves come out round there.
BUTTON_SQUEEZE = 0.7
STICK_STRETCH = 1.5


def bar_button():
    width = 160 * BUTTON_SQUEEZE
    return group(
        gradient("rim", "#ffeab0", "#e0ae45", "#a8731c"),
        gradient("lacquer", "#c9372c", "#a41f1c", "#7c1215"),
        gradient("sheen", "rgba(255,255,255,0.22)", "rgba(255,255,255,0.02)"),
        rect(0, 3, width, 57, "black", 13, opacity=0.35),
        rect(0.5, 0.5, width - 1, 57, "url(#rim)", 12.5),
        rect(3, 3, width - 6, 52, "url(#lacquer)", 10, stroke="#4d0a0c", stroke_width=0.8),
        rect(5, 5, width - 10, 23, "url(#sheen)", 8),
        transform=f"scale({1 / BUTTON_SQUEEZE} 1)")


def riichi_stick():
    return group(
        gradient("bone", "#ffffff", "#fbf7ea", "#d8d0b8"),
        rect(0.4, 0.4, 87.2, 11.2, "url(#bone)", 4, stroke="#2b2415", stroke_width=0.8),
        circle(44, 6, 3.5, tiles.RED),
        transform=f"scale(1 {1 / STICK_STRETCH})")


def question():
    return (gradient("disc", "#2a9463", "#136642") + circle(15, 15, 13.5, "url(#disc)")
            + line("M10.6 11.7C10.6 6.2 19.4 6.2 19.4 11.5C19.4 14.8 15 14.4 15 17.8", "white", 2.7)
            + circle(15, 22.3, 1.7, "white"))


def share_button(top, bottom, glyph):
    return (gradient("plate", top, bottom) + rect(0, 0, 32, 32, "url(#plate)", 7.5)
            + rect(0.5, 0.5, 31, 31, "none", 7, stroke="white", stroke_opacity=0.35) + glyph)


def pencil():
    return place(16, 16, shape("M-3 -7.5H3V6L0 12L-3 6Z", "white"), rect(-3, -12, 6, 3.3, "white", 1.2), turn=45)


def two_people():
    person = circle(0, -5, 4, "white") + shape("M-7.5 8C-7.5 -2 7.5 -2 7.5 8Z", "white")
    return group(place(21, 15, person, scale=0.8), opacity=0.7) + place(13, 16.5, person)


def envelope():
    return rect(6, 9, 20, 14.5, "white", 2.2) + line("M7.5 11L16 17.5L24.5 11", "#2f9459", 1.6)


def icon_slot():
    return rect(0.5, 0.5, 55, 55, "black", 12, fill_opacity=0.25, stroke="white", stroke_opacity=0.3)


def frames():
    drawings = {
        "DiscardButtonMC": (160, 60, bar_button()),
        "MyAdIconSlotMC": (56, 56, icon_slot()),
        "richi": (88, 8, riichi_stick()),
        "question": (30, 30, question()),
        "twitter_button": (32, 32, share_button("#45a9c9", "#247b9e", pencil())),
        "facebook_button": (32, 32, share_button("#7478cf", "#4a4ba0", two_people())),
        "line_button": (32, 32, share_button("#4bb574", "#26854d", envelope())),
    }
    return {name: render(*drawing, scale=SCALE) for name, drawing in drawings.items()}


def header_skin():
    return render(8, 50, gradient("bar", "#17694a", "#0b4731"), rect(0, 0, 8, 50, "url(#bar)"),
                  rect(0, 49, 8, 1, "#d9a842"), scale=CONTROL_SCALE)


def app_icon():
    faces = tiles.designs()

    def tile(name, x, y, turn):
        centred = place(-tiles.WIDTH / 2, -tiles.HEIGHT / 2, tiles.face_up(faces[name]))
        return shadowed(place(x, y, centred, turn=turn, scale=1.17), drop=5, blur=5)

    return render(256, 256, glow("cloth", "#23915e", "#0f5f3f", "#053023"),
                  rect(4, 4, 248, 248, "url(#cloth)", 54),
                  rect(11, 11, 234, 234, "none", 47, stroke="#e0ae45", stroke_width=3),
                  tile("中", 173, 124, 10), tile("1s", 86, 132, -9))
