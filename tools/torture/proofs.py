"""The proofs. Each prints a line for every trial and leaves the score with the bench."""
import contextlib
import copy
import os
import random
import re
import resource
import shutil
import subprocess
import sys
import threading
import time
from collections import Counter
from fnmatch import fnmatch

from launches import ROOT, Home, require

ENDLESS = 10**9


def is_among(name, patterns):
    return any(fnmatch(name, pattern) for pattern in patterns)


# The monkey.

CHARACTERS = [["rich", "signed-in"], [], ["child", "rich"], ["child"], ["rich"]]
SCREENS = [[], ["wide"], [], ["sharp"]]


def dialog_classes():
    """The classes in the sources that descend from BaseView and have no heirs of their own."""
    headers = "".join(path.read_text(encoding="utf-8") for path in (ROOT / "src").rglob("*.h"))
    parents = dict(re.findall(r"^class (\w+)\s*: public (\w+)", headers, re.M))

    def is_dialog(name):
        return name == "BaseView" or name in parents and is_dialog(parents[name])

    return {name for name in parents if is_dialog(name)} - set(parents.values())


def monkey(bench, seeds, steps):
    reached = []

    def trial(folder, seed):
        traits = CHARACTERS[(seed - 1) % len(CHARACTERS)] + SCREENS[(seed - 1) % len(SCREENS)]
        started = time.monotonic()
        events = Home(bench, folder, [*traits, "troubled"]).launch(seed, steps)
        require("done" in events, f"the game did not start: {events}")
        reached.extend(events.get("reached", []))
        return (f"{' '.join(traits) or 'newcomer'}; {steps} steps, {len(events.get('reached', []))} dialogs, "
                f"{events['done'][0]}, {time.monotonic() - started:.0f} s")

    bench.run(trial, {f"seed {seed}": [seed] for seed in seeds})
    print("Reached, by how many seeds:", ", ".join(f"{name} {count}" for name, count in Counter(reached).most_common()))
    print("Never reached:", ", ".join(sorted(dialog_classes() - set(reached))) or "none")


# Sudden ends.

PLAYERS = [["rich"], ["child", "rich"], [], ["child"]]
KILLS_PER_HOME = 10
LONGEST_PLAY_SECONDS = 0.6


def play_on(home, seed, steps, on_event=None):
    """A launch that has every reason to start."""
    events = home.launch(seed, steps, on_event)
    require(not events.keys() & {"refused", "stopped"}, f"the game did not simply start: {events}")
    home.check_arrival(events)
    home.note_saves(events)
    return events


def kill(bench, kills):
    def trial(folder, number, count):
        home, dice = Home(bench, folder, PLAYERS[number % len(PLAYERS)]), random.Random()
        start_seconds, in_play, saves = 0.3, 0, 0
        for _ in range(count):
            # One in four falls in the start, where the caches, the settings and the database are written.
            moment = "launched" if dice.random() < 0.25 else "arrived"
            launched = time.monotonic()

            def set_timer(process, kind):
                nonlocal start_seconds
                if kind == "arrived":
                    start_seconds = time.monotonic() - launched
                if kind == moment:
                    span = start_seconds if moment == "launched" else LONGEST_PLAY_SECONDS
                    threading.Timer(dice.uniform(0, span), process.kill).start()

            events = play_on(home, dice.getrandbits(31), ENDLESS, set_timer)
            in_play += "arrived" in events
            saves += len(events.get("saved", []))
        play_on(home, number, 0)
        return f"{count} kills, {in_play} of them in play, {saves} saves"

    counts = [min(KILLS_PER_HOME, kills - done) for done in range(0, kills, KILLS_PER_HOME)]
    bench.run(trial, {f"home {number}": [number, count] for number, count in enumerate(counts)})


# A full disk.

CAN_MOUNT = "SIMMER_CAN_MOUNT"
SPARE_BYTES = [0, 0, 100, 4096, 8192, 20_000, 60_000]


def become_able_to_mount():
    """Starts over with mounts of its own, where the system allows that."""
    private = ["unshare", "--map-root-user", "--mount"]
    if CAN_MOUNT in os.environ or not shutil.which("unshare"):
        return
    if subprocess.run([*private, "mount", "-t", "tmpfs", "probe", "/mnt"], capture_output=True).returncode == 0:
        os.execvpe("unshare", [*private, sys.executable, *sys.argv], os.environ | {CAN_MOUNT: "1"})


class Disk:
    """A small file system that can be filled up. Where none can be mounted, the game's files cannot grow instead."""

    def __init__(self, path):
        self.path, self.spare, self.is_real = path, None, CAN_MOUNT in os.environ
        path.mkdir()
        if self.is_real:
            subprocess.run(["mount", "-t", "tmpfs", "-o", "size=32m", "disk", path], check=True)

    def fill(self, spare):
        self.spare = spare
        if self.is_real:
            with open(self.path / "ballast", "ab", buffering=0) as ballast:
                with contextlib.suppress(OSError):
                    while True:
                        ballast.write(bytes(1 << 20))
                ballast.truncate(max(0, ballast.tell() - spare))

    def restrain(self, process):
        if self.spare is not None and not self.is_real:
            with contextlib.suppress(ProcessLookupError):
                resource.prlimit(process.pid, resource.RLIMIT_FSIZE, (self.spare, self.spare))

    def clear(self):
        self.spare = None
        (self.path / "ballast").unlink(missing_ok=True)

    def close(self):
        if self.is_real:
            shutil.copytree(self.path, self.path.with_name("evidence"))
            subprocess.run(["umount", self.path], check=True)


def full_disk(bench, seeds):
    def trial(folder, seed):
        dice, tally = random.Random(seed), Counter()
        with contextlib.closing(Disk(folder / "disk")) as disk:
            home = Home(bench, folder, [*PLAYERS[seed % len(PLAYERS)], "cramped"], disk.path / "data")

            def play_until_full(moment, spare, steps):
                def fill_up(process, kind):
                    if kind == moment and disk.spare is None:
                        disk.fill(spare)
                    disk.restrain(process)

                if moment == "launched":
                    disk.fill(spare)
                events = home.launch(dice.getrandbits(31), steps, fill_up)
                home.check_arrival(events)
                home.note_saves(events)
                tally.update({kind: len(events.get(kind, [])) for kind in ("saved", "unsaved", "refused", "stopped")})
                disk.clear()

            play_until_full("launched", dice.randrange(1_200_000), 20)
            play_until_full("saved", dice.choice(SPARE_BYTES), 100)
            play_until_full("launched", dice.choice(SPARE_BYTES), 20)
            play_on(home, seed, 0)
        return ", ".join(f"{count} {kind}" for kind, count in tally.items())

    print("On a real file system." if CAN_MOUNT in os.environ else "Nothing can be mounted: limiting file sizes instead.")
    bench.run(trial, {f"seed {seed}": [seed] for seed in seeds})


# Damaged files.

# Whose data folder: the player's traits, and whether the last launch was killed, which leaves the database's journal.
HOMES = {"adult": (["rich"], False), "child": (["child", "rich"], False), "killed": (["rich"], True)}
PROFILE = "files/Player.dat"


def speckled(content, dice):
    spoiled = bytearray(content)
    for _ in range(1 + len(content) // 500 if content else 0):
        spoiled[dice.randrange(len(content))] ^= 1 << dice.randrange(8)
    return spoiled


DAMAGES = {
    "emptied": lambda content, dice: b"",
    "cut short": lambda content, dice: content[:len(content) // 2],
    "scrambled": lambda content, dice: dice.randbytes(len(content)),
    "speckled": speckled,
}


def files_of(folder):
    return sorted(path for path in folder.rglob("*") if path.is_file())


def files(bench, only, homes):
    lived_in, cases = {}, {}

    def move_in(folder, name):
        traits, is_killed = HOMES[name]
        home = lived_in[name] = Home(bench, folder, traits)
        play_on(home, 1, 60)
        if is_killed:
            play_on(home, 2, ENDLESS, lambda process, kind: kind == "saved" and process.kill())
        return f"has {len(files_of(home.data))} files"

    def trial(folder, original, file, damage):
        home = copy.copy(original)
        home.folder, home.data = folder, shutil.copytree(original.data, folder / "data")
        (home.data / file).write_bytes(DAMAGES[damage]((home.data / file).read_bytes(), random.Random(folder.name)))
        events = home.launch(1, 0)
        said = [*events.get("refused", []), *events.get("stopped", [])]
        if not said:
            # Without its profile the game goes back to the server's copy, which may be some minutes older.
            if file == PROFILE:
                home.mark = 0
            home.check_arrival(events)
            return "starts"
        good = (original.data / PROFILE).read_bytes()
        if file != PROFILE and not any(path.read_bytes() == good for path in files_of(home.data)):
            require("arrived" in events, "the profile is gone")
            home.check_arrival(events)
        return f'says "{said[0]}"'

    bench.run(move_in, {name: [name] for name in homes})
    for name, home in lived_in.items():
        for file in (str(path.relative_to(home.data)) for path in files_of(home.data) if is_among(path.name, only)):
            cases |= {f"{name} {file} {damage}": [home, file, damage] for damage in DAMAGES}
    bench.run(trial, cases)


# The fuzzers.

def fuzz(bench, seconds, only):
    def trial(folder, corpus):
        (folder / "found").mkdir()
        command = [bench.programs / f"fuzz-{corpus.name}", "found", corpus, f"-max_total_time={seconds}", "-timeout=60"]
        with open(folder / "log", "w") as log:
            status = subprocess.run(command, cwd=folder, stdout=log, stderr=log).returncode
        lines = (folder / "log").read_text(errors="replace").splitlines()
        require(status == 0, "\n".join([f"status {status}", *lines[-40:]]))
        figures = re.findall(r"#(\d+)\s+DONE\s+cov: (\d+)", "\n".join(lines))
        if not figures:
            return "replayed its corpus; only the fuzz preset fuzzes"
        return "{} inputs, {} edges, in {} s".format(*figures[0], seconds)

    corpora = sorted((ROOT / "tools/fuzz/corpus").iterdir())
    bench.run(trial, {corpus.name: [corpus] for corpus in corpora if is_among(corpus.name, only)})
