"""Finds the art modules, works out what each depends on, and runs those whose results are not in the cache."""

import ast
import functools
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from . import ArtError, cache

NOT_MODULES = {"kit", "pipeline", "override", "make.py"}
RUNNER = "import sys, importlib, kit.output; kit.output.begin(sys.argv[2]); importlib.import_module(sys.argv[1])"


class Workshop:
    """A folder of art modules and the cache of their results."""

    def __init__(self, root):
        self.root = root
        self.cache = Path(os.environ.get("SIMMER_ART_CACHE") or root.parent / ".cache/art").resolve()

    def modules(self):
        """Names such as "interface/shared". Files and folders that begin with an underscore are helpers."""
        paths = (path.relative_to(self.root) for path in sorted(self.root.rglob("*.py")))
        return [path.with_suffix("").as_posix() for path in paths
                if path.parts[0] not in NOT_MODULES and not any(part.startswith("_") for part in path.parts)]

    def run(self, modules):
        """Maps each module to the cache folder that holds its results."""
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            return dict(zip(modules, pool.map(self._run, modules)))

    def _run(self, module):
        def fill(folder):
            command = [sys.executable, "-B", "-c", RUNNER, module.replace("/", "."), folder]
            settings = dict(os.environ, PYTHONHASHSEED="0", OPENBLAS_NUM_THREADS="1")
            if subprocess.run(command, cwd=self.root, env=settings).returncode != 0:
                raise ArtError(f"{module}.py failed")
            if self._key(module) != key:
                raise ArtError(f"{module}.py or one of its inputs was edited while it ran; build again")

        key = self._key(module)
        return cache.ensure(self.cache / f"{module.replace('/', '.')}-{key}", fill)

    def _key(self, module):
        inputs = sorted(self._inputs(self.root / f"{module}.py"))
        return cache.digest(part for path in inputs for part in (path.relative_to(self.root.parent), path.read_bytes()))

    def _inputs(self, source):
        found, waiting = set(), [source]
        while waiting:
            path = waiting.pop()
            if path not in found:
                found.add(path)
                waiting += self._named_by(path) if path.suffix == ".py" else []
        return found

    @functools.cache
    def _named_by(self, source):
        """The files of ours that a source imports, and those that its READS list names."""
        named = []
        for node in ast.walk(ast.parse(source.read_bytes(), source)):
            if isinstance(node, ast.Import):
                for alias in node.names:
                    named += _sources_along(self.root, alias.name)
            elif isinstance(node, ast.ImportFrom):
                start = source.parents[node.level - 1] if node.level else self.root
                for alias in node.names:
                    named += _sources_along(start, f"{node.module or ''}.{alias.name}")
            elif isinstance(node, ast.Assign) and getattr(node.targets[0], "id", "") == "READS":
                for pattern in ast.literal_eval(node.value):
                    named += self.root.parent.glob(pattern)
        return [path for path in named if path.is_file()]


def _sources_along(folder, dotted_name):
    for part in filter(None, dotted_name.split(".")):
        yield folder / f"{part}.py"
        folder /= part
        yield folder / "__init__.py"
