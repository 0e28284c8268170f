"""Packs frames onto one picture and writes the frame list."""

import plistlib

import numpy
from PIL import Image

from kit import output

# In 2x pixels. Each frame's edge is repeated this far, so that a stretched frame never shows its neighbour.
BLEED = 2


def arrange(sizes):
    """Puts boxes on shelves, tallest first. Returns the corner of each and the size of the whole."""
    padded = {name: (w + 2 * BLEED, h + 2 * BLEED) for name, (w, h) in sizes.items()}
    area = sum(w * h for w, h in padded.values())
    width = max(2 * int(area**0.5 * 0.55), *(w for w, _ in padded.values()))
    corners, x, y, bottom = {}, 0, 0, 0
    for name, (w, h) in sorted(padded.items(), key=lambda item: (-item[1][1], item[0])):
        if x + w > width:
            x, y = 0, bottom
        corners[name] = (x + BLEED, y + BLEED)
        x, bottom = x + w, max(bottom, y + h)
    return corners, (width, bottom)


def write(atlas, frames):
    """Emits both sets of an atlas from {frame name: path of its 2x picture}."""
    images = {name: Image.open(path).convert("RGBA") for name, path in frames.items()}
    corners, size = arrange({name: image.size for name, image in images.items()})
    page = Image.new("RGBA", size)
    for name, (x, y) in corners.items():
        bled = numpy.pad(numpy.asarray(images[name]), ((BLEED, BLEED), (BLEED, BLEED), (0, 0)), "edge")
        page.paste(Image.fromarray(bled), (x - BLEED, y - BLEED))
    output.emit_image(f"{atlas}.png", page)

    for scale, folder in output.ART_SETS.items():
        def pair(values):
            return "{%d,%d}" % tuple(value * scale // 2 for value in values)

        listed = {name: {"frame": "{%s,%s}" % (pair(corners[name]), pair(image.size)), "offset": "{0,0}",
                         "sourceSize": pair(image.size)} for name, image in images.items()}
        output.emit(f"{folder}/{atlas}.plist", plistlib.dumps({"frames": listed}))
