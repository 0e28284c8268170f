#!/usr/bin/env python3
"""Checks that every include in src/ points downward, and names those that do not."""
import re
import sys
from pathlib import Path

# Each level: its folders, and the levels that it stands on.
LEVELS = {
    "base": (["base"], []),
    "engine": (["engine"], ["base"]),
    "host": (["host"], ["engine"]),
    "wire": (["protocol/wire", "protocol/messages"], ["base"]),
    "content": (["content"], ["wire"]),
    "server": (["server"], ["content"]),
    "game": (["platform", "protocol", "model", "simulation"], ["host", "wire"]),
    "ui": (["ui"], ["game"]),
    "screens": (["screens"], ["ui"]),
    "app": (["app"], ["screens"]),
    "programs": (["programs"], ["app", "server"]),
}
INCLUDE = re.compile(r'\s*#\s*include\s*(["<])([^">]+)')


def level_of(path):
    """The level of the deepest folder that holds the path, or None."""
    holders = [(len(folder), level) for level, (folders, _) in LEVELS.items() for folder in folders
               if path.startswith(folder + "/")]
    return max(holders)[1] if holders and ".." not in path else None


def within_reach(level):
    return {level}.union(*map(within_reach, LEVELS[level][1]))


def faults(source):
    for file in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        name = file.relative_to(source).as_posix()
        level = level_of(name)
        if not level:
            yield f"src/{name}: belongs to no level"
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            if not (include := INCLUDE.match(line)):
                continue
            quote, target = include.groups()
            target_level = level_of(target)
            if target_level and target_level not in within_reach(level):
                yield f'src/{name}:{number}: {level} does not stand on {target_level} ("{target}")'
            elif not target_level and quote == '"':
                yield f'src/{name}:{number}: "{target}" is not a path from src/'


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(__file__).resolve().parent.parent / "src")) or None)
