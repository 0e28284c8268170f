"""Assembles the package folder from the modules' results, the atlases and the overrides."""

import json
import shutil
from collections import defaultdict

from . import ArtError, cache

RECORD = ".art.json"  # in the package folder: where each of our files came from


def update(workshop, folder):
    results = workshop.run(workshop.modules())
    files, frames = _gather(results, "files"), _gather(results, "frames")
    _apply_overrides(workshop, files, frames)
    atlases = defaultdict(dict)
    for name, path in frames.items():
        atlas, frame = name.removesuffix(".png").split(".atlas/")
        atlases[atlas][frame] = path
    for atlas, members in atlases.items():
        files = _made(workshop, "atlas", atlas, members, _pack) | files
    _install(files, folder, folder / RECORD)


def _gather(results, kind):
    gathered, makers = {}, {}
    for module, entry in results.items():
        for name, path in cache.files_below(entry / kind).items():
            if name in makers:
                raise ArtError(f"{name} is made by both {makers[name]}.py and {module}.py")
            gathered[name], makers[name] = path, module
    return gathered


def _apply_overrides(workshop, files, frames):
    frame_keys = {key.split(".atlas/")[1]: key for key in frames}
    for name, path in cache.files_below(workshop.root / "override").items():
        if name in frame_keys:
            frames[frame_keys[name]] = path
        elif name != "README.md":
            files.update(_made(workshop, "override", name, {name: path}, _convert))


def _made(workshop, kind, name, sources, make):
    """The files that make(name, sources) emits, from the cache when the sources and the code are unchanged."""
    def fill(folder):
        from kit import output
        output.begin(folder)
        make(name, sources)

    code = [workshop.root / path for path in ("pipeline/atlas.py", "pipeline/package.py", "kit/output.py")]
    key = cache.digest([name, *sources, *(path.read_bytes() for path in [*code, *sources.values()])])
    return cache.files_below(cache.ensure(workshop.cache / f"{kind}-{key}", fill) / "files")


# The picture libraries are imported only when there is work for them, which keeps an idle run short.
def _pack(name, sources):
    from . import atlas
    atlas.write(name, sources)


def _convert(name, sources):
    from PIL import Image
    from kit import output
    if name.endswith((".png", ".jpg")) and not name.startswith("Screens/"):
        output.emit_image(name, Image.open(sources[name]).convert("RGBA"))
    else:
        output.emit(name, sources[name].read_bytes())


def _install(files, folder, record):
    """Copies what has changed since the last run and removes what is no longer made. Other files are left alone."""
    before = json.loads(record.read_text()) if record.exists() else {}
    for name in before.keys() - files.keys():
        (folder / name).unlink(missing_ok=True)
    folder.mkdir(parents=True, exist_ok=True)
    record.write_text(json.dumps(dict.fromkeys(files)))  # vouches for no file, should this run be interrupted
    for name, source in files.items():
        target = folder / name
        if before.get(name) != str(source) or not target.exists():
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)
    record.write_text(json.dumps({name: str(source) for name, source in files.items()}, indent=0))
