"""Results kept by the hash of what they were made from. Any number of builds may share one cache at a time."""

import fcntl
import hashlib
import shutil


def digest(parts):
    total = hashlib.sha256()
    for part in parts:
        total.update(hashlib.sha256(part if isinstance(part, bytes) else str(part).encode()).digest())
    return total.hexdigest()[:20]


def ensure(entry, fill):
    """Returns the folder `entry`, after calling fill(folder) if nobody has made it yet. It appears whole or not at all."""
    if entry.is_dir():
        return entry
    entry.parent.mkdir(parents=True, exist_ok=True)
    with open(f"{entry}.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not entry.is_dir():
            draft = entry.with_name(entry.name + ".draft")
            shutil.rmtree(draft, ignore_errors=True)
            draft.mkdir()
            fill(draft)
            draft.rename(entry)
    return entry


def files_below(folder):
    """Maps the relative name of every file below a folder to its path."""
    return {path.relative_to(folder).as_posix(): path for path in sorted(folder.rglob("*")) if path.is_file()}
