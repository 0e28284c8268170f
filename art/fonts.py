"""The bitmap fonts, baked from Quicksand Bold for each art set, and the two outline fonts."""

import itertools
import math
import string
from pathlib import Path

from PIL import Image, ImageFont

from kit import *
from kit import output
from kit.canvas import CAP_HEIGHT, SCALE, font_file

LATIN = [*range(0x20, 0x7F), *range(0xA0, 0x17F)]
CHARACTERS = "".join(map(chr, LATIN)) + "‘’‚“”„–—…•‹›€™−"
KERNED = string.ascii_letters + ".,'’"
LINE_HEIGHT = 1.2  # ems
GAP = 2  # pixels between glyphs on the page

METRICS = ImageFont.truetype(font_file("Quicksand:bold"), 1000)
KERNING = {pair: (METRICS.getlength("".join(pair), features=["-liga"] if METRICS.layout_engine else None)
                  - sum(map(METRICS.getlength, pair))) / 1000 for pair in itertools.product(KERNED, repeat=2)}


# How a glyph is painted, given its shape and the size of an em. Labels tint by multiplying, so white takes the tint.
def plain(c, shape, em):
    c.draw(shape, WHITE, WHITE, em * 0.035)


def shaded(c, shape, em):
    """A fine warm shade below: it sets pale letters off from cream without thickening dark ones."""
    with c.at(0, -em * 0.04):
        c.draw(shape, "#8f5228d8", "#8f5228d8", em * 0.03)
    c.draw(shape, WHITE, WHITE, em * 0.012)


def outlined(c, shape, em):
    for drop in (em * 0.06, 0):
        with c.at(0, -drop):
            c.draw(shape, "#6e3510", "#6e3510", em * 0.2)
    plain(c, shape, em)


def engraved(c, shape, em):
    for drop, colour in ((em * 0.06, WHITE), (0, "#8a4516")):
        with c.at(0, -drop):
            c.draw(shape, colour, colour, em * 0.015)


def _glyph(character, em, base, paint):
    """The glyph's picture and where it lies from the pen at the top of the line, in pixels."""
    margin = math.ceil(em * 0.6)
    c = Canvas(4 * margin / SCALE, 4 * margin / SCALE)
    with c.at(margin / SCALE, (3 * margin - base) / SCALE, 1 / SCALE):
        paint(c, c.text(character, 0, em * CAP_HEIGHT / 2, em, None, align="left", weight=0), em)
    image = c.to_image()
    left, top, right, bottom = image.getbbox() or (1, 1, 1, 1)
    return image.crop((left - 1, top - 1, right + 1, bottom + 1)), left - 1 - margin, top - 1 - margin


def _bake(name, em, paint, spacing, folder):
    line = round(em * LINE_HEIGHT)
    base = round((line + em * CAP_HEIGHT) / 2)
    page = Image.new("RGBA", (2 * round(em * 9), 2048))
    rows, x, y, bottom = [], GAP, GAP, 0
    for character in CHARACTERS:
        image, left, top = _glyph(character, em, base, paint)
        if x + image.width + GAP > page.width:
            x, y = GAP, bottom
        page.paste(image, (x, y))
        advance = round(em * (METRICS.getlength(character) / 1000 + spacing))
        rows.append(f"char id={ord(character)} x={x} y={y} width={image.width} height={image.height} "
                    f"xoffset={left} yoffset={top} xadvance={advance} page=0 chnl=15")
        x, bottom = x + image.width + GAP, max(bottom, y + image.height + GAP)
    page = page.crop((0, 0, page.width, bottom + bottom % 2))
    pairs = [f"kerning first={ord(first)} second={ord(second)} amount={int(em * amount)}"
             for (first, second), amount in KERNING.items() if int(em * amount)]
    lines = [f'info face="{name}" size={round(em)} unicode=1 padding=0,0,0,0 spacing={GAP},{GAP}',
             f"common lineHeight={line} base={base} scaleW={page.width} scaleH={page.height} pages=1",
             f'page id=0 file="{name}.png"', f"chars count={len(rows)}", *rows, f"kernings count={len(pairs)}", *pairs]
    emit(f"{folder}/Fonts/{name}.fnt", "\n".join([*lines, ""]).encode())
    emit(f"{folder}/Fonts/{name}.png", output.encode(".png", page))


# Name, em in design units, paint, extra advance in ems (room for the outline).
for name, em, paint, spacing in (("haas15", 15, shaded, 0), ("haas22", 21, shaded, 0), ("haas28", 27, shaded, 0),
                                 ("haas40-innershadow", 20, engraved, 0), ("grotesk24", 24, plain, 0.01),
                                 ("grotesk_stroke22", 21, outlined, 0.035), ("grotesk_stroke28", 27, outlined, 0.035)):
    for scale, folder in output.ART_SETS.items():
        _bake(name, em * scale, paint, spacing, folder)

# The first is used for names in narrow places.
emit("Fonts/QlassikBold.ttf", Path(font_file("Dosis:bold")).read_bytes())
emit("Fonts/AlteHaasGrotesk_Bold.ttf", Path(font_file("Quicksand:bold")).read_bytes())
