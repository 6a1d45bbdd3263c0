"""Draws every picture of the game into the assets folder given as the argument."""

import json
import sys
from pathlib import Path

import numpy as np
from PIL import Image

import felt
import interface
import promoted
import tiles

PADDING = 2


def save(picture, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    picture.save(path, optimize=True)


def save_atlas(picture, boxes, scale, path):
    save(picture, path.with_suffix(".png"))
    frames = ",\n".join(f'    "{name}": {json.dumps(box)}' for name, box in boxes.items())
    description = f'{{\n  "image": "{path.name}.png",\n  "scale": {scale},\n  "frames": {{\n{frames}\n  }}\n}}\n'
    path.with_suffix(".json").write_text(description, encoding="utf-8")


def extruded(frame):
    """The frame with its outermost pixels repeated, so that filtering never reaches a neighbour."""
    return Image.fromarray(np.pad(np.asarray(frame), ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), "edge"))


def pack(frames, width):
    """Lays the frames in rows, tallest first; gives the sheet and each frame's [x, y, width, height] on it."""
    boxes = {}
    x = y = bottom = 0
    for name, frame in sorted(frames.items(), key=lambda item: (-item[1].height, item[0])):
        if x + frame.width + 2 * PADDING > width:
            x, y = 0, bottom
        boxes[name] = [x + PADDING, y + PADDING, frame.width, frame.height]
        x += frame.width + 2 * PADDING
        bottom = max(bottom, y + frame.height + 2 * PADDING)

    sheet = Image.new("RGBA", (width, bottom))
    for name, (x, y, _, _) in boxes.items():
        sheet.paste(extruded(frames[name]), (x - PADDING, y - PADDING))
    return sheet, boxes


def main(assets):
    save_atlas(*pack(tiles.frames(), 7 * (tiles.WIDTH + 2 * PADDING)), tiles.SCALE, assets / "atlas/pai")
    save_atlas(*pack(interface.frames(), 880), interface.SCALE, assets / "atlas/mahjong")
    cloth = felt.cloth()
    save_atlas(cloth, {"BgMC": [0, 0, *cloth.size]}, felt.SCALE, assets / "atlas/background")

    save(interface.header_skin(), assets / "images/controls/header-background-skin.png")
    save(interface.app_icon(), assets / "icon.png")
    for app in promoted.APPS:
        save(promoted.icon(app), assets / f"images/myad/icon/app_{app.key}.png")
        save(promoted.banner(app, app.english), assets / f"images/myad/banner/{app.key}_banner.png")
        save(promoted.banner(app, app.japanese), assets / f"images/myad/banner/{app.key}_banner_ja.png")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
