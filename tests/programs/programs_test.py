"""Runs the sample application as a real process: in a window under Xvfb, worked with xdotool, and under the driver.

    programs_test.py SAMPLE_PROGRAM [TEST_CLASS]

The class Game is given the game itself in place of the sample.
"""
import ctypes
import json
import os
import queue
import re
import shutil
import signal
import socket
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from contextlib import closing
from pathlib import Path

from PIL import Image, ImageGrab

PATIENCE = 60
BLUE, BLACK = (0, 0, 255), (0, 0, 0)
sample = None


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "simmerstreet"
        unwanted = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")
        self.env = {name: value for name, value in os.environ.items() if name not in unwanted}
        self.env.update(XDG_DATA_HOME=str(self.folder), SDL_AUDIODRIVER="no-such-driver")

    def run_sample(self, *arguments, script=None):
        return subprocess.run([sample, *arguments], input=script, env=self.env, cwd=self.folder, text=True,
                              capture_output=True, timeout=PATIENCE)

    def spawn(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, **{"env": self.env, **options}))
        self.addCleanup(process.terminate)
        return process

    def assert_refused(self, result, words):
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn(words, result.stderr)


class Start(ProgramTest):
    def test_help_and_version_touch_nothing(self):
        for option, words in ("--help", "--data-dir"), ("--version", "Simmer Street "):
            result = self.run_sample(option)
            self.assertEqual(result.returncode, 0)
            self.assertIn(words, result.stdout)
        self.assertFalse(self.data.exists())

    def test_what_stands_in_the_way_is_said_in_one_line(self):
        (self.folder / "file").touch()
        (self.folder / "damaged").mkdir()
        (self.folder / "damaged/server.db").write_text("not a database " * 100)
        (self.folder / "held").mkdir()
        holder = sqlite3.connect(self.folder / "held/server.db", isolation_level=None)
        self.addCleanup(holder.close)
        for statement in "PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "CREATE TABLE other (x)":
            holder.execute(statement)
        for arguments, words in [
            (["--frobnicate"], "--frobnicate"),
            (["--window", "800x"], "800x"),
            (["--window", "0x0"], "0x0"),
            (["--server", "ftp://example.com"], "http://"),
            (["--data-dir", "file/below"], "cannot write"),
            (["--data-dir", "damaged"], "server.db"),
            (["--data-dir", "held"], "another program is using it"),
            ([], "no display"),
            (["drive"], "SCRIPT"),
            (["drive", "--clock", "soon", "-"], "--clock"),
            (["drive", "none.drive"], "none.drive"),
            (["drive", "."], "cannot read"),
        ]:
            with self.subTest(arguments):
                self.assert_refused(self.run_sample(*arguments), words)

    def test_a_server_address_names_a_host_and_a_port_there_can_be(self):
        for address, words in [
            ("http://", "names no server"),
            ("https://:8080/api.php", "names no server"),
            ("http://127.0.0.1:65536/api.php", "'65536' is not a port"),
            ("http://127.0.0.1:0", "'0' is not a port"),
            ("http://127.0.0.1:80x", "'80x' is not a port"),
            ("http://[::1:8080/api.php", "not the name of a server"),
            ("http://town hall/api.php", "blanks or control characters"),
            ("http://town?x=1", "a query (?) or a fragment (#)"),
            ("http://town/api.php#top", "a query (?) or a fragment (#)"),
            ("httpx://town", "http:// or https://"),
        ]:
            with self.subTest(address):
                result = self.run_sample("--server", address)
                self.assert_refused(result, words)
                self.assertEqual(result.returncode, 2)
        for address in ("http://127.0.0.1:65535/api.php", "https://chef@[::1]:8080", "http://town", "http://town:",
                        "HTTP://town:8080", "Https://town"):
            with self.subTest(address):
                result = self.run_sample("drive", "--server", address, "-", script="")
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_data_folder_stays_with_the_server_it_began_with(self):
        programs = Path(sample).parent.parent / "bin"
        server = self.spawn([programs / "simmerstreet-server", "--db", self.folder / "town.db", "--listen",
                             "127.0.0.1:0"], stdout=subprocess.PIPE)
        alone, town, moved = [], ["--server", server.stdout.readline().split()[-1]], ["--server", "http://127.0.0.2:9"]
        self.assertEqual(self.run_sample("drive", "-", script="").returncode, 0)
        houses_only = self.folder / "houses.db"
        shutil.copy(self.data / "server.db", houses_only)
        with closing(sqlite3.connect(houses_only)) as database:
            self.assertEqual(database.execute("SELECT count(*) FROM players WHERE house = 0").fetchone(), (0,))
        shutil.rmtree(self.data)

        def play(folder, server):
            """The game itself, until its restaurant is open and stored."""
            result = subprocess.run([programs / "simmerstreet-drive", "--data-dir", folder, *server, "-"],
                                    input="until GameScene", env=self.env, cwd=self.folder, text=True,
                                    capture_output=True, timeout=PATIENCE)
            self.assertEqual(result.returncode, 0, result.stderr)

        def session_of(folder):
            return json.loads((folder / "files/settings.json").read_text())["SessionID"]

        def make_older(folder, database=None, profile=True):
            """As a folder was before it knew its server."""
            (folder / "files").mkdir(parents=True)
            if profile:
                (folder / "files/Player.dat").write_bytes(b"DAT a restaurant")
            if database:
                shutil.copy(houses_only, folder / "server.db")
            if database == "with a player":
                with closing(sqlite3.connect(folder / "server.db")) as players, players:
                    players.execute("INSERT INTO players (chef_id, house, visible) VALUES ('ada', 0, 1)")

        def make_older_then_in_town(folder):
            """Begun alone before folders knew their server, then started once in town, where Okay began anew."""
            play(folder, alone)
            (folder / "home-server").unlink()
            play(self.folder / "in town", town)
            (folder / "files/Player.dat").rename(folder / "files/Player.dat.7-1800000000")
            for name in "Player.dat", "settings.json", "settings.json.spare":
                shutil.copy(self.folder / "in town/files" / name, folder / "files" / name)

        def begin_on(server):
            return lambda folder: play(folder, server)

        def start_sample(server):
            def start(folder):
                for _ in range(2):
                    result = self.run_sample("drive", "--data-dir", folder, *server, "-", script="")
                    self.assertEqual(result.returncode, 0, result.stderr)
            return start

        def open_in_town(folder):
            session = session_of(folder)
            play(folder, town)
            self.assertEqual(session_of(folder), session, "the town's restaurant, not a new one")

        for name, make, refused, words, accept in [
            ("begun alone", begin_on(alone), town, "began on the built-in server", start_sample(alone)),
            ("begun in town", begin_on(town), alone, "began on an outside server", start_sample(moved)),
            ("older, alone", lambda folder: make_older(folder, "with a player"), town, "built-in", start_sample(alone)),
            ("older, in town", make_older, alone, "outside", start_sample(town)),
            ("older, in town, once started alone", lambda folder: make_older(folder, "houses only"), alone, "outside",
             start_sample(town)),
            ("older, alone before the first save", lambda folder: make_older(folder, "with a player", False), town,
             "built-in", start_sample(alone)),
            ("older, alone, then anew in town", make_older_then_in_town, alone, "outside", open_in_town),
        ]:
            with self.subTest(name):
                folder = self.folder / name
                make(folder)
                before = self.files_in(folder)
                self.assert_refused(self.run_sample("drive", "--data-dir", folder, *refused, "-", script=""), words)
                self.assert_refused(self.run_sample("--data-dir", folder, *refused), "--data-dir")
                self.assertEqual(self.files_in(folder), before)
                accept(folder)

    def files_in(self, folder):
        return {path: path.read_bytes() for path in folder.rglob("*") if path.is_file() and path.name != "lock"}

    def test_the_data_folder_is_private_and_serves_one_copy_at_a_time(self):
        first = self.spawn([sample, "drive", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        first.stdout.readline()
        self.assertEqual(self.data.stat().st_mode & 0o777, 0o700)
        self.assert_refused(self.run_sample("drive", "-", script=""), "another copy")
        first.kill()
        first.wait()
        self.assertEqual(self.run_sample("drive", "-", script="").returncode, 0)


class Driver(ProgramTest):
    def play(self, script, *options):
        result = self.run_sample("drive", *options, "-", script=script)
        self.assertEqual(result.returncode, 0, result.stderr)
        return [line.removeprefix("EVENT ") for line in result.stdout.splitlines()[1:]]

    def test_commands_reach_the_game_as_touches_keys_and_time(self):
        events = self.play("""
            tap 300 300  # the bare scene
            pinch 0.5
            tap 'Your name'
            type "Chez \\"#1\\"" café
            drag 800 110 800 410
            tap "Row 11"
            background
            skip 100
            wait 20
            background
            foreground
        """)
        self.assertEqual(events, ["touched 300 300", "pinched 0.50", 'typed Chez "#1" café', "pressed Row 11",
                                  "background", "foreground after 120 s", "background"])

    def test_a_dialog_is_waited_for_and_covers_the_buttons_below(self):
        events = self.play("""
            tap "Open dialog"
            until SuccessView
            state
            expect dialogs SuccessView
            expect texts "Well done"
            expect buttons Okay
            expect offline false
            tap Quit
            tap Okay
            wait 1
            expect dialogs []
            tap Quit
        """)
        self.assertEqual([events[0], *events[2:]], ["pressed Open dialog", "pressed Quit", "background"])
        state = json.loads(events[1].removeprefix("STATE "))
        self.assertEqual(list(state), ["scene", "dialogs", "texts", "buttons", "coins", "gems", "level", "experience",
                                       "happiness", "offline", "missing"])
        self.assertEqual(state["scene"], "SampleScene")
        self.assertIn("Row 5", state["texts"])
        self.assertNotIn("Row 6", state["texts"])
        self.assertFalse([button for button in state["buttons"] if "GreenRoundedRect" in button["name"]])

    def test_a_failing_command_names_its_line_and_ends_the_script(self):
        for lines, words in [
            ("dance", "no command 'dance'"),
            ("wait soon", "wait SECONDS"),
            ("wait -1", "wait SECONDS"),
            ("state now", "the form is"),
            ('tap "Row', "quote"),
            ('tap "Row 19"', "nothing in sight"),
            ("tap 2000 10", "off the screen"),
            ("tap-tile 1 1", "no restaurant"),
            ("type x", "no text field"),
            ("until Nothing", "after 200 s"),
            ("expect scene Other", '"SampleScene"'),
            ("expect mood good", "no such key"),
            ("shot none/a.png", "cannot write"),
            ("background\ntap Quit", "in the background"),
            ("tap Quit\nwait 1", "has quit"),
        ]:
            with self.subTest(lines):
                result = self.run_sample("drive", "-", script=f"# a comment\n{lines}\nstate\n")
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"line {2 + lines.count(chr(10))}: ", result.stderr)
                self.assertIn(words, result.stderr)
                self.assertNotIn("STATE", result.stdout)
                self.assertIn("EVENT background", result.stdout)

    def test_a_shot_is_as_large_as_the_window(self):
        self.play("shot a.png", "--window", "1280x720")
        with Image.open(self.folder / "a.png") as picture:
            self.assertEqual((picture.format, picture.size), ("PNG", (1280, 720)))
            self.assertEqual(picture.convert("RGB").getpixel((1275, 5)), BLUE)

    def test_the_monkey_repeats_itself_for_a_seed(self):
        first, again, other = (self.play("monkey 100", "--seed", seed) for seed in "334")
        self.assertEqual(first, again)
        self.assertNotEqual(first, other)
        self.assertTrue(any(event.startswith("pressed") for event in first))


class DroppingDisplay:
    """Stands in front of a display and drops every connection to it at a chosen request of its client: `steps` are
    (request code, how many) in turn, each counted from the one before, on any one connection."""

    CREATE_WINDOW, MAP_WINDOW, INTERN_ATOM, TRANSLATE_COORDINATES = 1, 8, 16, 40
    SOCKETS = Path("/tmp/.X11-unix")

    def __init__(self, test, behind, steps):
        self.behind, self.steps, self.open = self.SOCKETS / f"X{behind.removeprefix(':')}", steps, []
        self.lock = threading.Lock()
        # A display number is claimed the way servers claim theirs, so that no server takes it meanwhile.
        number = next(number for number in range(100, 1000) if self.claim(number))
        test.addCleanup(Path(f"/tmp/.X{number}-lock").unlink)
        path = self.SOCKETS / f"X{number}"
        path.unlink(missing_ok=True)
        self.listener = socket.socket(socket.AF_UNIX)
        self.listener.bind(str(path))
        test.addCleanup(path.unlink)
        test.addCleanup(self.drop)
        self.listener.listen()
        self.name = f":{number}"
        threading.Thread(target=self.serve, daemon=True).start()

    @staticmethod
    def claim(number):
        try:
            lock = os.open(f"/tmp/.X{number}-lock", os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            return False
        os.write(lock, f"{os.getpid():10}\n".encode())
        os.close(lock)
        return True

    def serve(self):
        while True:
            try:
                client = self.listener.accept()[0]
            except OSError:
                return
            server = socket.socket(socket.AF_UNIX)
            server.connect(str(self.behind))
            with self.lock:
                self.open += [client, server]
            threading.Thread(target=self.answer, args=(server, client), daemon=True).start()
            threading.Thread(target=self.forward, args=(client, server), daemon=True).start()

    @staticmethod
    def answer(server, client):
        try:
            while data := server.recv(65536):
                client.sendall(data)
        except OSError:
            pass

    def forward(self, client, server):
        """Passes on the client's requests one by one, up to the chosen one."""
        try:
            setup = self.receive(client, 12)
            order = "<" if setup[:1] == b"l" else ">"
            name, data = struct.unpack(order + "HH", setup[6:10])
            server.sendall(setup + self.receive(client, -name % 4 + name + -data % 4 + data))
            steps, seen = list(self.steps), 0
            while steps:
                head = self.receive(client, 4)
                length = struct.unpack(order + "H", head[2:])[0]
                if length == 0:
                    head += self.receive(client, 4)
                    length = struct.unpack(order + "I", head[4:])[0]
                request = head + self.receive(client, 4 * length - len(head))
                if request[0] == steps[0][0]:
                    seen += 1
                    if seen == steps[0][1]:
                        steps.pop(0)
                        seen = 0
                if steps:
                    server.sendall(request)
        except (EOFError, OSError):
            return
        self.drop()

    @staticmethod
    def receive(connection, size):
        data = b""
        while len(data) < size:
            if not (more := connection.recv(size - len(data))):
                raise EOFError
            data += more
        return data

    def drop(self):
        self.listener.close()
        with self.lock:
            for connection in self.open:
                try:
                    connection.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
                connection.close()


class WindowTest(ProgramTest):
    def setUp(self):
        super().setUp()
        self.open_screen()

    def open_screen(self, size="1600x1000", manager=False):
        self.screen = self.spawn(["Xvfb", "-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp",
                                  "-noreset"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DISPLAY"] = ":" + self.screen.stdout.readline().strip()
        if manager:
            self.spawn(["openbox"], env=dict(self.env, XDG_CONFIG_HOME=self.folder, XDG_CACHE_HOME=self.folder),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + PATIENCE
            while "window id" not in self.xprop("-root", "_NET_SUPPORTING_WM_CHECK"):
                self.assertLess(time.monotonic(), deadline, "the window manager did not start")
                time.sleep(0.05)

    def configure_manager(self, settings):
        """What the window manager of the next open_screen() takes from its settings file."""
        (self.folder / "openbox").mkdir(exist_ok=True)
        (self.folder / "openbox" / "rc.xml").write_text(
            f'<openbox_config xmlns="http://openbox.org/3.4/rc">{settings}</openbox_config>')

    def xprop(self, *arguments):
        return subprocess.run(["xprop", *arguments], env=self.env, text=True, capture_output=True,
                              timeout=PATIENCE).stdout

    def xdotool(self, command):
        return subprocess.run(["xdotool", *command.split()], env=self.env, check=True, text=True, capture_output=True,
                              timeout=PATIENCE).stdout

    def click(self, x, y, button=1):
        self.xdotool(f"mousemove --window {self.window} {x} {y} click {button}")


class Window(WindowTest):
    def start(self, *arguments, **options):
        self.game = self.spawn([sample, *arguments], stdout=subprocess.PIPE, **options)
        self.events = queue.Queue()
        threading.Thread(target=lambda out, to: [to.put(line) for line in out], args=(self.game.stdout, self.events),
                         daemon=True).start()
        self.expect("running")
        self.window = self.xdotool("search --sync --onlyvisible --name Simmer").split()[0]

    def expect(self, event):
        """Waits for an event; only typing may be reported before it."""
        while not (line := self.events.get(timeout=PATIENCE)).startswith("EVENT " + event):
            self.assertIn("typed", line, f"while waiting for '{event}'")

    def expect_colours(self, wanted):
        deadline = time.monotonic() + PATIENCE
        while True:
            screen = ImageGrab.grab(xdisplay=self.env["DISPLAY"])
            seen = {point: screen.getpixel(point) for point in wanted}
            if seen == wanted or time.monotonic() > deadline:
                return self.assertEqual(seen, wanted)
            time.sleep(0.05)

    def press_close_button(self):
        """Xvfb has no window manager, so this sends the message that one would."""
        word = ctypes.c_long
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = word
        display = word(x11.XOpenDisplay(self.env["DISPLAY"].encode()))
        protocols, delete = (x11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
        client_message, bits = 33, 32
        event = (word * 24)(client_message, 0, 0, 0, int(self.window), protocols, bits, delete)
        x11.XSendEvent(display, word(int(self.window)), 0, word(0), event)
        x11.XCloseDisplay(display)

    def test_closing_the_window_goes_to_the_background_first(self):
        self.start("--window", "640x480")
        self.press_close_button()
        self.expect("background")
        self.assertEqual(self.game.wait(PATIENCE), 0)

    def test_mouse_wheel_and_keyboard_before_and_after_a_resize(self):
        self.start()
        self.xdotool(f"windowmove {self.window} 0 0 windowfocus --sync {self.window}")
        self.click(300, 468)
        self.expect("touched 300 300")
        self.click(300, 468, button=4)
        self.expect("pinched 1.10")
        self.click(512, 168)
        self.xdotool("key B a s i x BackSpace l")
        self.expect("typed Basil")

        self.xdotool(f"windowsize --sync {self.window} 912 384")
        self.expect_colours({(195, 10): BLACK, (205, 10): BLUE, (707, 380): BLUE, (717, 380): BLACK})
        self.click(100, 200)
        self.click(350, 234)
        self.expect("touched 300 300")
        self.click(300, 334)
        self.expect("pressed Quit")
        self.expect("background")
        self.assertEqual(self.game.wait(PATIENCE), 0)

    def test_a_window_fits_the_screen_and_shows_only_the_shapes_it_is_laid_out_for(self):
        # On the 1600 x 1000 screen: what is asked, what opens, and the picture's edges between black bars.
        for asked, opened, edges, middle in [
            ("3200x1600", (1600, 800), {(5, 5): BLUE, (1594, 794): BLUE}, "512 256"),
            ("1280x320", (1280, 320), {(315, 10): BLACK, (325, 10): BLUE, (955, 10): BLUE, (965, 10): BLACK},
             "512 256"),
            ("320x4096", (320, 1000), {(10, 375): BLACK, (10, 385): BLUE, (10, 615): BLUE, (10, 625): BLACK},
             "512 384"),
        ]:
            with self.subTest(asked):
                self.start("--window", asked)
                try:
                    self.xdotool(f"windowmove --sync {self.window} 0 0")
                    shell = self.xdotool(f"getwindowgeometry --shell {self.window}")
                    geometry = dict(line.split("=") for line in shell.split())
                    self.assertEqual((int(geometry["WIDTH"]), int(geometry["HEIGHT"])), opened)
                    self.expect_colours(edges)
                    self.click(opened[0] // 2, opened[1] // 2)
                    self.expect("touched " + middle)
                finally:
                    self.game.terminate()
                    self.game.wait(PATIENCE)

    def outline(self):
        """The window's outer edges, with the frame that the window manager says it put around it, and its size."""
        shown = subprocess.run(["xwininfo", "-id", self.window], env=self.env, check=True, text=True,
                               capture_output=True, timeout=PATIENCE).stdout
        x, y, width, height = (int(re.search(name + r":\s*(-?\d+)", shown).group(1)) for name in
                               ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
        extents = self.xprop("-id", self.window, "_NET_FRAME_EXTENTS").partition("=")[2]
        left, right, top, bottom = map(int, re.findall(r"\d+", extents) or (0, 0, 0, 0))
        return (x - left, y - top, x + width + right, y + height + bottom), (width, height)

    def test_a_window_fits_the_screen_with_its_frame(self):
        # Without a window manager the window alone fits the screen; with one, the window and its frame fit the part
        # that the desktop's panels leave free.
        for screen, asked, alone, panels in [
            ("1366x768", (), (1024, 768), (0, 0)),
            ("1024x768", (), (1024, 768), (0, 0)),
            ("1280x720", (), (960, 720), (0, 0)),
            ("1366x768", ("--window", "3200x1600"), (1366, 683), (0, 0)),
            ("1280x720", ("--window", "3200x1600"), (1280, 640), (0, 0)),
            ("1366x768", (), (1024, 768), (30, 40)),
        ]:
            width, height = map(int, screen.split("x"))
            above, below = panels
            self.configure_manager(
                f"<margins><top>{above}</top><bottom>{below}</bottom><left>0</left><right>0</right></margins>")

            def inside(edges):
                return 0 <= edges[0] and above <= edges[1] and edges[2] <= width and edges[3] <= height - below

            for manager in (False, True) if panels == (0, 0) else (True,):
                with self.subTest(screen=screen, asked=asked, panels=panels, manager=manager):
                    self.open_screen(screen, manager)
                    self.start(*asked)
                    try:
                        # The window manager answers in its own time.
                        deadline = time.monotonic() + PATIENCE
                        while not inside((outline := self.outline())[0]) and time.monotonic() < deadline:
                            time.sleep(0.05)
                        (left, top, right, bottom), size = outline
                        self.assertTrue(inside(outline[0]), outline)
                        if not manager:
                            self.assertEqual(size, alone)
                            continue
                        # As large as fits, in the shape asked for.
                        self.assertLessEqual(min(width - (right - left), height - above - below - (bottom - top)), 1,
                                             outline)
                        self.assertAlmostEqual(size[0] / size[1], alone[0] / alone[1], delta=0.005)
                    finally:
                        self.game.terminate()
                        self.game.wait(PATIENCE)

    def test_minimising_is_the_background_and_signals_go_there_first(self):
        for number in signal.SIGINT, signal.SIGTERM, signal.SIGHUP:
            self.start("--window", "640x480")
            self.xdotool(f"windowunmap {self.window}")
            self.expect("background")
            if number != signal.SIGTERM:
                self.xdotool(f"windowmap {self.window}")
                self.expect("foreground")
                self.game.send_signal(number)
                self.expect("background")
            else:
                self.game.send_signal(number)
            self.assertEqual(self.game.wait(PATIENCE), 0)

    def test_a_lost_display_is_the_background_and_said_in_one_line(self):
        self.start("--window", "640x480", stderr=subprocess.PIPE)
        self.screen.kill()
        self.expect("background")
        self.assertNotEqual(self.game.wait(PATIENCE), 0)
        said = self.game.stderr.read()
        self.assertNotIn("X Error", said)
        self.assertIn("connection to the display broke", said.splitlines()[-1])

    def test_a_display_lost_while_the_window_is_made_is_said_in_one_line(self):
        display = DroppingDisplay
        for moment, manager, steps in [
            ("asking the display what it has", False, [(display.INTERN_ATOM, 20)]),
            ("making the window", False, [(display.CREATE_WINDOW, 2)]),
            ("showing it", False, [(display.MAP_WINDOW, 1)]),
            ("asking for its frame", True, [(display.MAP_WINDOW, 1), (display.INTERN_ATOM, 1)]),
            ("hearing where the frame put it", True, [(display.MAP_WINDOW, 1), (display.TRANSLATE_COORDINATES, 1)]),
        ]:
            with self.subTest(moment):
                self.open_screen(manager=manager)
                self.env["DISPLAY"] = display(self, self.env["DISPLAY"], steps).name
                result = self.run_sample()
                said = result.stderr.splitlines()
                self.assertEqual(result.returncode, 1, said[-3:])
                self.assertFalse([line for line in said if re.match("XIO:|X Error|X connection|Xlib:", line)], said)
                self.assertTrue(said, "nothing was said")
                self.assertTrue(said[-1].endswith(": the connection to the display broke while the window was being made"),
                                said)
                self.assertEqual(sum("connection to the display" in line for line in said), 1, said)

    def test_without_a_working_opengl_driver_it_says_so(self):
        self.env["LIBGL_DRIVERS_PATH"] = str(self.folder / "no drivers")
        result = self.run_sample()
        self.assertNotEqual(result.returncode, 0)
        # The driver's loader may say first what it missed.
        self.assertNotIn("X Error", result.stderr)
        self.assertIn("no working OpenGL driver", result.stderr.splitlines()[-1])


class Game(WindowTest):
    """The game itself: installed, moved, and started through a link from another folder."""

    def setUp(self):
        super().setUp()
        # Naming the component keeps the manifest of a real installation from being overwritten.
        subprocess.run(["cmake", "--install", Path(sample).parent.parent, "--prefix", self.folder / "first",
                        "--component", "Unspecified"], check=True, stdout=subprocess.DEVNULL)
        self.installed = (self.folder / "first").rename(self.folder / "my games")
        self.program = self.folder / "link"
        self.program.symlink_to(self.installed / "bin/simmerstreet")

    def setting(self, key):
        file = self.data / "files" / "settings.json"
        return json.loads(file.read_text()).get(key, 0) if file.exists() else 0

    def click_until(self, reached, *points):
        """Whatever is not on screen yet takes no harm from a click."""
        deadline = time.monotonic() + PATIENCE
        while not reached():
            self.assertLess(time.monotonic(), deadline, f"no effect of clicking {points}")
            for point in points:
                self.click(*point)
                time.sleep(0.2)

    def start_past_the_age_gate(self, reached=lambda: True, **options):
        """Opens the game in a window and answers its age gate as a grown-up, until `reached` holds too."""
        older, go_on = (387, 411), (512, 550)
        game = self.spawn([self.program, "--window", "1024x768"], **options)
        self.window = self.xdotool("search --sync --onlyvisible --name ^SimmerStreet$").split()[0]
        self.click_until(lambda: self.setting("PlayerAge") > 0 and reached(), older, go_on)
        return game

    def test_a_newcomer_starts_the_tutorial_by_mouse(self):
        next_step, stove = (747, 452), (634, 262)
        log = self.enterContext(open(self.folder / "log", "w"))
        game = self.start_past_the_age_gate(cwd="/", stdout=log, stderr=log)
        self.click_until(lambda: self.setting("TutorialStep") == 5, next_step, stove)
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertTrue((self.data / "files" / "Player.dat").exists())
        self.assertNotIn("missing", Path(log.name).read_text())

    def test_a_closed_terminal_saves_first(self):
        profile = self.data / "files" / "Player.dat"
        game = self.start_past_the_age_gate(profile.exists, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        saved = profile.read_bytes()
        # Each save stamps its time into the profile, and the next save of the minute is far off.
        time.sleep(1.5)
        game.send_signal(signal.SIGHUP)
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertNotEqual(profile.read_bytes(), saved)

    def test_a_display_lost_at_any_moment_ends_the_game_saved_and_in_one_line(self):
        profile = self.data / "files" / "Player.dat"
        game = self.start_past_the_age_gate(profile.exists, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)
        # The display may die while a frame is drawn, shown or between frames, and early or late in the restaurant.
        for seconds in 1.5, 2.2, 3.1, 4.3, 5.6:
            with self.subTest(seconds=seconds):
                self.open_screen()
                game = self.spawn([self.program, "--window", "1024x768"], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE)
                time.sleep(seconds)
                lost = time.time()
                self.screen.kill()
                said = game.communicate(timeout=PATIENCE)[1].splitlines()
                self.assertEqual(game.returncode, 1, said[-3:])
                self.assertIn("the connection to the display broke", said[-1])
                self.assertEqual(sum("connection to the display" in line for line in said), 1)
                self.assertFalse([line for line in said if "X Error" in line])
                # Files are stamped by a coarse clock.
                self.assertGreaterEqual(profile.stat().st_mtime, lost - 0.02)

    def test_a_window_that_the_window_manager_sizes_at_once_keeps_the_screen_density(self):
        # A window manager may maximise a new window before the game has drawn in it; the pixels are still screen pixels.
        self.configure_manager(
            '<applications><application class="*"><maximized>yes</maximized></application></applications>')
        self.open_screen("1366x768", manager=True)
        game = self.spawn([self.program, "--window", "1024x768"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        patience = threading.Timer(PATIENCE, game.kill)
        patience.start()
        self.addCleanup(patience.cancel)
        said = next((line for line in game.stderr if "Screen DPI:" in line), "")
        self.window = self.xdotool("search --sync --onlyvisible --name ^SimmerStreet$").split()[0]
        shell = self.xdotool(f"getwindowgeometry --shell {self.window}")
        self.assertEqual(dict(line.split("=") for line in shell.split())["WIDTH"], "1366")
        self.assertTrue(said.rstrip().endswith("Screen DPI: 96"), said)
        game.terminate()
        game.communicate(timeout=PATIENCE)

    def test_window_manager_properties_in_bytes_are_no_window_manager(self):
        # Any client may set these on the root, and in bytes they are shorter than the window ids or atoms they count.
        word, number = ctypes.c_long, ctypes.c_ulong
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = word
        x11.XDefaultRootWindow.argtypes = [word]
        x11.XDefaultRootWindow.restype = x11.XInternAtom.restype = x11.XCreateSimpleWindow.restype = number
        x11.XInternAtom.argtypes = [word, ctypes.c_char_p, ctypes.c_int]
        x11.XCreateSimpleWindow.argtypes = [word, number, *[ctypes.c_int] * 2, *[ctypes.c_uint] * 3, number, number]
        x11.XChangeProperty.argtypes = [word, number, number, number, ctypes.c_int, ctypes.c_int, ctypes.c_char_p,
                                        ctypes.c_int]
        atom, window, replace = 4, 33, 0
        for case in "the check window", "what it supports":
            with self.subTest(case):
                self.open_screen()
                shutil.rmtree(self.data, ignore_errors=True)
                display = word(x11.XOpenDisplay(self.env["DISPLAY"].encode()))
                # The check window lasts as long as the connection that made it.
                self.addCleanup(x11.XCloseDisplay, display)
                root = x11.XDefaultRootWindow(display)
                check, supported, extents = (x11.XInternAtom(display, name, 0) for name in
                                             (b"_NET_SUPPORTING_WM_CHECK", b"_NET_SUPPORTED", b"_NET_FRAME_EXTENTS"))
                if case == "the check window":
                    x11.XChangeProperty(display, root, check, window, 8, replace, b"\x01", 1)
                else:
                    manager = x11.XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0)
                    for named in root, manager:
                        x11.XChangeProperty(display, named, check, window, 32, replace, bytes(number(manager)), 1)
                    x11.XChangeProperty(display, root, supported, atom, 8, replace, bytes(number(extents))[:4], 4)
                x11.XSync(display, 0)
                game = self.start_past_the_age_gate()
                game.terminate()
                self.assertEqual(game.wait(PATIENCE), 0)

    def test_without_its_own_package_it_says_so(self):
        shutil.rmtree(self.installed / "share")
        result = subprocess.run([self.program], env=self.env, text=True, capture_output=True, timeout=PATIENCE)
        self.assert_refused(result, "my games/share/simmerstreet")


if __name__ == "__main__":
    sample = os.path.abspath(sys.argv.pop(1))
    unittest.main()
