#!/usr/bin/env python3
"""Runs clang-tidy over src/, or over the files named, and fails on any finding.

    tools/tidy.py [-j JOBS] BUILD_FOLDER [FILE...]

Nearly all of clang-tidy's time goes into the standard headers, so sources are read many at a time.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LARGEST_BATCH = 32
PRIVATE_TEXT = re.compile(r"(?<=^namespace \{)\n.*?(?=^\} // namespace$)|^int main\(", re.M | re.S)
DECLARED_NAME = re.compile(r"^(?=\w).*?(\w+)(?:[({\[;]| [={:])", re.M)
ENUMERATORS = re.compile(r"^enum (?!class).*?\{([^}]*)", re.M)


def header_flags(commands):
    """The include folders and definitions of all the commands; their other flags are for another compiler."""
    flags = []
    for command in commands:
        flags += re.findall(r"(?<= )-(?:[ID]|isystem )(?:\"[^\"]*\"|\S)+", command)
    return [word for flag in dict.fromkeys(flags) for word in shlex.split(flag)]


def private_names(source):
    private = "".join(PRIVATE_TEXT.findall(source.read_text()))
    return {*DECLARED_NAME.findall(private), *re.findall(r"\w+", " ".join(ENUMERATORS.findall(private)))}


def batches(sources):
    """Keeps sources apart that use the same name for something of their own."""
    groups = []
    for source in sources:
        names = private_names(source)
        group = next((group for group in groups if len(group) < LARGEST_BATCH and
                      all(names.isdisjoint(theirs) for theirs in group.values())), None)
        if group is None:
            groups.append(group := {})
        group[source] = names
    return [list(group) for group in groups]


def check(sources, flags):
    """Returns the findings, each with its lines of explanation."""
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as batch:
        batch.writelines(f'#include "{source}" // NOLINT(bugprone-suspicious-include)\n' for source in sources)
        batch.flush()
        result = subprocess.run(["clang-tidy", "--quiet", f"--config-file={ROOT}/.clang-tidy", batch.name, "--",
                                 "-std=c++20", *flags], capture_output=True, text=True)
    if "clang-diagnostic-error" in result.stdout and len(sources) > 1:
        # A clash of names that batches() did not foresee, or a real error: the halves tell which.
        middle = len(sources) // 2
        return check(sources[:middle], flags) + check(sources[middle:], flags)
    findings = [text for text in re.split(r"^(?=.*: (?:warning|error): )", result.stdout, flags=re.M) if text.strip()]
    return findings or ([f"clang-tidy failed on {sources[0]} or its batch:\n{result.stderr}"] if result.returncode else [])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-j", "--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("build", type=Path, help="a configured build folder, such as build/release")
    parser.add_argument("files", type=Path, nargs="*")
    options = parser.parse_args()

    entries = json.loads((options.build / "compile_commands.json").read_text())
    commands = {Path(entry["file"]).resolve(): entry["command"] for entry in entries}
    commands = {source: command for source, command in commands.items() if source.is_relative_to(ROOT / "src")}
    sources = sorted(file.resolve() for file in options.files or commands)
    flags = header_flags(commands.values())
    with ThreadPoolExecutor(options.jobs) as pool:
        found = pool.map(lambda batch: check(batch, flags), batches(sources))
        findings = sorted({finding for batch in found for finding in batch})
    print(*findings, f"{len(findings)} findings in {len(sources)} files", sep="")
    return 1 if findings or not sources else 0


if __name__ == "__main__":
    sys.exit(main())
