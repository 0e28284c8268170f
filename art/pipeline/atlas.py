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


def kept_box(image):
    """The drawn part of a frame and one clear 1x pixel around it, on even pixels so that it halves exactly."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 0, 0)
    return (max(left // 2 * 2 - 2, 0), max(top // 2 * 2 - 2, 0),
            min((right + 1) // 2 * 2 + 2, image.width), min((bottom + 1) // 2 * 2 + 2, image.height))


def write(atlas, frames):
    """Emits both sets of an atlas from {frame name: path of its 2x picture}."""
    sources = {name: Image.open(path).convert("RGBA") for name, path in frames.items()}
    boxes = {name: kept_box(source) for name, source in sources.items()}
    images = {name: source.crop(boxes[name]) for name, source in sources.items()}
    corners, size = arrange({name: image.size for name, image in images.items()})
    page = Image.new("RGBA", size)
    for name, (x, y) in corners.items():
        bled = numpy.pad(numpy.asarray(images[name]), ((BLEED, BLEED), (BLEED, BLEED), (0, 0)), "edge")
        page.paste(Image.fromarray(bled), (x - BLEED, y - BLEED))
    output.emit_image(f"{atlas}.png", page)

    for scale, folder in output.ART_SETS.items():
        def pair(values):
            return "{%g,%g}" % tuple(value * scale / 2 for value in values)

        def describe(name):
            (left, top, right, bottom), (width, height) = boxes[name], sources[name].size
            return {"frame": "{%s,%s}" % (pair(corners[name]), pair(images[name].size)),
                    "offset": pair(((left + right - width) / 2, (height - top - bottom) / 2)),
                    "sourceSize": pair((width, height))}

        listed = {name: describe(name) for name in images}
        output.emit(f"{folder}/{atlas}.plist", plistlib.dumps({"frames": listed}))
