"""Runs the real pipeline and kit on a few tiny modules in a scratch project."""

import os
import plistlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

ART = Path(__file__).resolve().parents[2] / "art"
RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for part in ("kit", "pipeline"):
            shutil.copytree(ART / part, self.project / "art" / part)
        shutil.copy(ART / "make.py", self.project / "art")
        self.write("runs", "")

    def write(self, name, text):
        (self.project / name).parent.mkdir(parents=True, exist_ok=True)
        (self.project / name).write_text(text)

    def module(self, name, body):
        noting = f"with open(PROJECT / 'runs', 'a') as runs: runs.write('{name} ')"
        self.write(f"art/{name}.py", f"from kit import *\n{noting}\n{body}\n")

    def start(self, package="package"):
        return subprocess.Popen([sys.executable, self.project / "art/make.py", "package", self.project / package],
                                env=dict(os.environ, SIMMER_ART_CACHE=str(self.project / "cache")),
                                stderr=subprocess.PIPE, text=True)

    def build(self, *packages):
        """Builds the packages at the same time and returns the modules that ran."""
        self.write("runs", "")
        for process in [self.start(package) for package in packages or ["package"]]:
            errors = process.communicate()[1]
            self.assertEqual(process.returncode, 0, errors)
        return sorted((self.project / "runs").read_text().split())

    def assertFails(self, message):
        process = self.start()
        self.assertIn(message, process.communicate()[1])
        self.assertNotEqual(process.returncode, 0)

    def picture(self, art_set, name):
        with Image.open(self.project / "package/Screens" / art_set / name) as image:
            return image.convert("RGBA")

    def frame(self, art_set, name):
        frames = plistlib.loads((self.project / "package/Screens" / art_set / "Interface/ModernUI.plist").read_bytes())
        (x, y, w, h), (dx, dy), (whole_w, whole_h) = (map(float, re.findall(r"-?[\d.]+", frames["frames"][name][key]))
                                                      for key in ("frame", "offset", "sourceSize"))
        # Clear margins are trimmed off; the offset leads from the middle of the whole to the middle of what is left.
        whole = Image.new("RGBA", (int(whole_w), int(whole_h)))
        whole.paste(self.picture(art_set, "Interface/ModernUI.png").crop((x, y, x + w, y + h)),
                    (int((whole_w - w) / 2 + dx), int((whole_h - h) / 2 - dy)))
        return whole

    def test_files_and_frames_come_upright_in_both_sets(self):
        self.module("a", "for name in ('A.png', 'Blocks/A'): picture(name, 5, 3, lambda c: c.rect(0, 0, 5, 1, '#ff0000'))")
        self.module("b", "picture('Blocks/B', 7, 9, lambda c: c.rect(0, 0, 7, 9, '#0000ff'))")
        self.build()
        for art_set, scale in (("NotRetina", 1), ("Retina", 2)):
            for image in (self.picture(art_set, "A.png"), self.frame(art_set, "Blocks/A")):
                self.assertEqual(image.size, (5 * scale, 3 * scale))
                self.assertEqual(list(image.getdata()), [CLEAR] * (10 * scale**2) + [RED] * (5 * scale**2))
            self.assertEqual(self.frame(art_set, "Blocks/B").getcolors(), [(63 * scale**2, BLUE)])

    def test_only_modules_whose_inputs_changed_run_again(self):
        self.write("art/things/_words.py", "WORD = b'one'")
        self.write("content/word.txt", "one")
        self.module("importer", "from things._words import WORD\nemit('imported', WORD)")
        self.module("reader", "READS = ['content/*.txt']\nemit('read', (PROJECT / 'content/word.txt').read_bytes())")
        self.assertEqual(self.build(), ["importer", "reader"])
        self.assertEqual(self.build(), [])
        self.write("art/things/_words.py", "WORD = b'two'")
        self.assertEqual(self.build(), ["importer"])
        self.write("content/word.txt", "two")
        self.assertEqual(self.build(), ["reader"])
        self.assertEqual([(self.project / "package" / name).read_text() for name in ("imported", "read")], ["two", "two"])

    def test_builds_that_share_a_cache_draw_once(self):
        self.module("a", "emit('a', b'a')")
        self.assertEqual(self.build("one", "two", "three"), ["a"])
        self.assertEqual(len(list(self.project.glob("*/a"))), 3)

    def test_what_is_no_longer_made_leaves_the_package_and_nothing_else_does(self):
        self.write("package/foreign", "")
        self.module("a", "emit('old', b'')")
        self.build()
        self.module("a", "emit('new', b'')")
        self.build()
        self.assertEqual(sorted(path.name for path in (self.project / "package").glob("[a-z]*")), ["foreign", "new"])

    def test_an_override_wins_while_it_is_there(self):
        self.module("a", "for name in ('A.png', 'B'): picture(name, 2, 2, lambda c: c.rect(0, 0, 2, 2, '#ff0000'))")
        overrides = self.project / "art/override"
        overrides.mkdir()
        for name in ("A.png", "B.png"):
            Image.new("RGBA", (6, 2), BLUE).save(overrides / name)
        for colours in ([(3, BLUE)], [(4, RED)]):
            self.build()
            self.assertEqual(self.picture("NotRetina", "A.png").getcolors(), colours)
            self.assertEqual(self.frame("NotRetina", "B").getcolors(), colours)
            shutil.rmtree(overrides, ignore_errors=True)

    def test_mistakes_stop_every_build_until_they_are_mended(self):
        self.module("a", "emit('same', b'')")
        for body, message in (("emit('half', b'')\n1 / 0", "b.py failed"),
                              ("emit('same', b'')", "same is made by both a.py and b.py"),
                              ("picture('A.png', 2.5, 2, lambda c: None)", "needs even sizes")):
            self.module("b", body)
            self.assertFails(message)
            self.assertFails(message)


if __name__ == "__main__":
    unittest.main()
