"""A few helpers that write SVG text, and its rendering through rsvg-convert."""

import io
import subprocess
from functools import cache

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont
from PIL import Image

BRUSH_FONT = "/usr/share/fonts/truetype/arphic/ukai.ttc"


def element(tag, *children, **attributes):
    """One SVG element; an underscore in an attribute's name stands for a hyphen."""
    written = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag}{written}>{''.join(children)}</{tag}>"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(x, y, *children, turn=0, scale=1):
    return group(*children, transform=f"translate({x} {y}) rotate({turn}) scale({scale})")


def rect(x, y, width, height, fill, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def shape(path, fill, **attributes):
    return element("path", d=path, fill=fill, stroke_linejoin="round", **attributes)


def line(path, colour, width, **attributes):
    return shape(path, "none", stroke=colour, stroke_width=width, stroke_linecap="round", **attributes)


def text(x, y, words, size, fill, anchor="middle"):
    return element("text", words, x=x, y=y, fill=fill, text_anchor=anchor,
                   font_family="'MigMix 1P'", font_weight="bold", font_size=size)


def _stops(colours):
    return (element("stop", offset=index / (len(colours) - 1), stop_color=colour)
            for index, colour in enumerate(colours))


def gradient(name, *colours):
    """Defines the fill url(#name), running from top to bottom."""
    return element("linearGradient", *_stops(colours), id=name, x2=0, y2=1)


def glow(name, *colours):
    """Defines the fill url(#name), running outwards from a little above the middle."""
    return element("radialGradient", *_stops(colours), id=name, cy=0.4, r=0.75)


def shadowed(*children, drop, blur):
    """The children over their own soft shadow."""
    blacken = element("feColorMatrix", values="0 " * 18 + "0.45 0")
    soften = element("feGaussianBlur", stdDeviation=blur)
    name = f"shadow{blur}"
    definition = element("filter", blacken, soften, id=name, x="-30%", y="-30%", width="160%", height="160%")
    return definition + place(0, drop, group(*children, filter=f"url(#{name})")) + group(*children)


@cache
def _brush_font():
    font = TTFont(BRUSH_FONT, fontNumber=0, lazy=True)
    return font.getGlyphSet(), font.getBestCmap()


def brush(character, x, y, width, height, colour, weight):
    """A brush-written character stretched to fill a box centred on (x, y), its strokes thickened by weight."""
    glyphs, names = _brush_font()
    glyph = glyphs[names[ord(character)]]
    bounds = BoundsPen(glyphs)
    glyph.draw(bounds)
    left, bottom, right, top = bounds.bounds
    scale_x = (width - weight) / (right - left)
    scale_y = (height - weight) / (top - bottom)
    fit = (scale_x, 0, 0, -scale_y, x - scale_x * (left + right) / 2, y + scale_y * (top + bottom) / 2)
    outline = SVGPathPen(glyphs)
    glyph.draw(TransformPen(outline, fit))
    return shape(outline.getCommands(), colour, stroke=colour, stroke_width=weight)


def render(width, height, *children, scale=1):
    """The drawing as an RGBA picture of scale pixels to each of its units."""
    document = element("svg", *children, xmlns="http://www.w3.org/2000/svg", viewBox=f"0 0 {width} {height}",
                       width=round(width * scale), height=round(height * scale))
    png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")
