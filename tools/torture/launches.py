"""Runs the ordeal program and keeps the score."""
import os
import shlex
import signal
import subprocess
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FIRST_CLOCK = 1_800_000_000
# Further than the monkey's longest absence, so that no launch begins before the one before it ended.
BETWEEN_LAUNCHES = 4 * 24 * 3600
# A game that says nothing for so many real seconds hangs.
LONGEST_SILENCE = 300
# Handing memory back to the system and fetching it again would take a good part of the time.
ENVIRONMENT = {"TZ": "UTC", "LP_NUM_THREADS": "0", "UBSAN_OPTIONS": "print_stacktrace=1",
               "ASAN_OPTIONS": "allocator_release_to_os_interval_ms=-1:malloc_context_size=16:handle_abort=1"}


class Broken(Exception):
    """A promise of the game does not hold."""


def require(holds, promise):
    if not holds:
        raise Broken(promise)


class Bench:
    def __init__(self, programs, folder, jobs):
        self.programs, self.folder, self.jobs = programs, folder, jobs
        self.passed = self.failed = 0

    def run(self, trial, cases):
        """Calls trial(folder, *arguments) for each name and arguments, several at once. It returns a line to print."""
        def attempt(name):
            folder = self.folder / name.replace("/", "-").replace(" ", "-")
            folder.mkdir()
            try:
                passed, outcome = True, trial(folder, *cases[name])
            except Broken as broken:
                passed, outcome = False, f"FAILED: {broken}"
            print(f"{name}: {outcome}\n", end="", flush=True)
            return passed

        with ThreadPoolExecutor(self.jobs) as pool:
            results = list(pool.map(attempt, cases))
        self.passed += results.count(True)
        self.failed += results.count(False)


class Home:
    """One player's data folder, and what the launches on it have saved."""

    def __init__(self, bench, folder, traits, data=None):
        self.bench, self.folder, self.traits = bench, folder, traits
        self.data = data or folder / "data"
        self.clock = FIRST_CLOCK
        self.player, self.mark = None, 0

    def launch(self, seed, steps, on_event=None):
        """Plays to the end, and returns what was reported as {kind: [text]}. on_event(process, kind) hears of the
        start, as "launched", and of each report; it may kill the process."""
        command = [str(word) for word in
                   (self.bench.programs / "simmerstreet-ordeal", self.data, seed, self.clock, steps, *self.traits)]
        events, other = {}, []
        # Python ignores the signal for a file that grows past its limit, and the game has to as well.
        with subprocess.Popen(command, cwd=self.folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              errors="replace", restore_signals=False, env=os.environ | ENVIRONMENT) as process:
            for line in watched(process, on_event):
                if not line.startswith("@ "):
                    other.append(line)
                    continue
                kind, _, text = line[2:].strip().partition(" ")
                events.setdefault(kind, []).append(text)
                if on_event:
                    on_event(process, kind)
        self.clock += BETWEEN_LAUNCHES
        require(process.returncode in (0, -signal.SIGKILL) and "failed" not in events,
                f"{events.get('failed', [f'status {process.returncode}'])[0]}\n  {shlex.join(command)}\n"
                + "".join(other[:60]))
        require(process.returncode or events.keys() & {"arrived", "refused", "stopped"},
                "the game neither started nor said why not")
        return events

    def note_saves(self, events):
        for saved in events.get("saved", []):
            self.player, self.mark = player_and_mark(saved)
            self.clock = max(self.clock, self.mark + BETWEEN_LAUNCHES)

    def check_arrival(self, events):
        """The restaurant is there, and no older than the last finished save."""
        if self.player is None or "arrived" not in events:
            return
        player, mark = player_and_mark(events["arrived"][0])
        require(player == self.player, f"player {self.player} came back as player {player}")
        require(mark >= self.mark, f"the save of {self.mark} was finished, but that of {mark} came back")


def player_and_mark(text):
    player, _, mark = text.partition(" ")
    return int(player), int(mark) if mark.isdigit() else 0


def watched(process, on_event):
    """The lines of the process, which is aborted when it hangs."""
    if on_event:
        on_event(process, "launched")
    while True:
        watchdog = threading.Timer(LONGEST_SILENCE, process.send_signal, [signal.SIGABRT])
        watchdog.start()
        line = process.stdout.readline()
        watchdog.cancel()
        if not line:
            return
        yield line
