"""Contact sheets: many pictures on one page, each with its name."""

import re

from . import ArtError, cache

PAGE_WIDTH, GAP, CAPTION = 1800, 10, 14


def write(workshop, beginnings, only, zoom, page_path):
    from PIL import Image, ImageDraw

    modules = [module for module in workshop.modules() if module.startswith(tuple(beginnings))]
    pictures = [(name, path) for entry in workshop.run(modules).values()
                for kind in ("frames", "files/Screens/Retina") for name, path in cache.files_below(entry / kind).items()
                if name.endswith((".png", ".jpg")) and re.search(only, name)]
    if not pictures:
        raise ArtError("no picture matches")

    placed, x, y, bottom = [], GAP, GAP, 0
    for _, path in pictures:
        image = Image.open(path).convert("RGBA")
        factor = min(zoom, (PAGE_WIDTH - 2 * GAP) / image.width)
        image = image.resize((max(1, round(image.width * factor)), max(1, round(image.height * factor))), Image.LANCZOS)
        width = max(image.width, 72)
        if x + width > PAGE_WIDTH:
            x, y = GAP, bottom
        placed.append((image, path.stem[-(width // 6):], x, y))
        x, bottom = x + width + GAP, max(bottom, y + image.height + CAPTION + GAP)

    page = Image.new("RGBA", (PAGE_WIDTH, bottom), "#8fa39a")
    for image, caption, x, y in placed:
        page.alpha_composite(image, (x, y))
        ImageDraw.Draw(page).text((x, y + image.height + 2), caption, "black")
    page.convert("RGB").save(page_path, compress_level=1)
