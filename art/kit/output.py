"""Where a module's results go: files/ under their names in the package, frames/ on their way to an atlas."""

import io
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
ART_SETS = {1: "Screens/NotRetina", 2: "Screens/Retina"}

_folder = None


def begin(folder):
    global _folder
    _folder = Path(folder)


def emit(name, data):
    """Adds a file to the package; the name counts from the package's root."""
    _write(f"files/{name}", data)


def emit_image(name, image):
    """Adds a picture, given at 2x, to both art sets."""
    _check_even(name, image)
    emit(f"{ART_SETS[2]}/{name}", encode(name, image))
    emit(f"{ART_SETS[1]}/{name}", encode(name, image.reduce(2)))


def emit_frame(atlas, name, image):
    _check_even(name, image)
    _write(f"frames/{atlas}.atlas/{name}.png", encode(".png", image))


def encode(name, image):
    data = io.BytesIO()
    if name.endswith(".jpg"):
        image.convert("RGB").save(data, "JPEG", quality=90, subsampling=0)
    else:
        image.save(data, "PNG", compress_level=3)
    return data.getvalue()


def _check_even(name, image):
    if image.width % 2 or image.height % 2:
        raise ValueError(f"{name} is {image.width} x {image.height}; a 2x picture needs even sizes")


def _write(name, data):
    path = _folder / name
    if path.exists():
        raise ValueError(f"{name} is declared twice")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
