"""Two games under the driver and one server, each a process of its own. Everything is done by touch.

    two_players_test.py DRIVER SERVER
"""
import json
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

# What the game opens by itself as a player gets on, and the buttons that send such dialogs away.
INTERRUPTIONS = {"GoalOverviewView", "GoalFinishedView", "LevelUpView", "BadgeEarnedView", "DailyBonusView",
                 "AwayResultsView", "DishLevelUpView", "NewItemsView", "RateUsView"}
DISMISSALS = ("CloseButton", "OkayButton", "Collect", "Continue")

STOVE, COUNTER, TABLE, OTHER_TABLE = "2 0", "4 0", "4 3", "4 6"
PORTRAIT = "75 697"
TIP = 20

driver = server = None


class Player:
    def __init__(self, test, name, address):
        self.test, self.name = test, name
        command = [driver, "--data-dir", test.folder / name, "--server", address, "--seed", "1", "-"]
        self.process = test.spawn(command, stdin=subprocess.PIPE)

    def play(self, *lines):
        """Runs lines of the driver's language and returns the state after them."""
        print(self.name, *lines, sep=" | ", flush=True)
        self.process.stdin.write("\n".join([*lines, "state\n"]))
        self.process.stdin.flush()
        for line in self.process.stdout:
            if line.startswith("STATE "):
                return json.loads(line.removeprefix("STATE "))
        self.test.fail(f"{self.name}'s game has ended")

    def look(self):
        """The state, once nothing interrupts."""
        for _ in range(30):
            state = self.play("wait 1")
            if not state["dialogs"] or state["dialogs"][-1] not in INTERRUPTIONS:
                return state
            names = " ".join(button["name"] for button in state["buttons"])
            self.play(*[f"tap {name}" for name in DISMISSALS if name in names][:1], "wait 3")
        self.test.fail(f"{self.name} cannot get past {state}")

    def do(self, *lines):
        for line in lines:
            self.look()
            self.play(line)
        return self.look()

    def tap(self, *names):
        return self.do(*(f'tap "{name}"' for name in names))

    def sees(self, words):
        self.test.assertIn(words, "\n".join(self.look()["texts"]))

    def offers(self, name):
        return any(name in button["name"] for button in self.look()["buttons"])

    def come_back_later(self):
        """Long enough for the game to load again, which is when it hears from the others."""
        self.play("background", "skip 60", "foreground", "until UpdateScene", "until GameScene", "wait 2")

    def open_restaurant(self):
        def read(words):
            return f'until "{words}"', "wait 1", "tap TutorialNextButton", "wait 1"

        self.play("until AgeGateView", "tap 387 356", "tap 387 356", "wait 1", "tap AgeGateContinueButton",
                  *read("Tap the stove"), f"tap-tile {STOVE}", *read("starts in the cookbook"),
                  "tap CookbookButton", "until CookbookView", 'tap "Bacon & Eggs"', "wait 2",
                  "tap PrepareButton", "wait 2", "tap PrepareButton", *read("sizzle"),
                  "tap FinishButton", "tap PrepareButton", "wait 2", "tap ServeButton", "wait 2",
                  *read("Delicious"), *read("first guest"))

    def name_restaurant(self):
        self.do(f"tap {PORTRAIT}", "tap ProfileScreenChangeButton", f'type "{self.name}"')
        self.tap("ProfileScreenApplyButton", "OkayButton", "CloseButton")

    def social(self, item):
        return self.tap("MainScreenSocialButton", f"SocialPopup{item}")

    def mail(self, item):
        return self.tap("MainScreenWallButton", f"WallPopup{item}")


class TwoPlayers(unittest.TestCase):
    def spawn(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, stdout=subprocess.PIPE, **options))
        self.addCleanup(process.kill)
        return process

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.server = self.spawn([server, "--db", self.folder / "town.db", "--listen", "127.0.0.1:0"])
        address = self.server.stdout.readline().split()[-1]
        self.ann, self.bob = Player(self, "Ann", address), Player(self, "Bob", address)

    def test_neighbors_from_the_invitation_to_the_parting(self):
        ann, bob = self.ann, self.bob
        ann.open_restaurant()
        bob.open_restaurant()
        self.bob_makes_a_gift_of_his_first_plates()
        for player in ann, bob:
            player.name_restaurant()
            player.come_back_later()

        self.ann_invites_bob()
        self.ann_visits_bob()
        self.bob_finds_what_ann_left()
        self.bob_gives_back()
        self.ann_removes_bob()

        for player in ann, bob:
            player.play("expect offline false", "expect missing []")
            player.process.communicate()
            self.assertEqual(player.process.returncode, 0)
        self.server.terminate()
        self.assertEqual(self.server.wait(), 0)

    def bob_makes_a_gift_of_his_first_plates(self):
        bob = self.bob
        bob.do(f"tap-tile {COUNTER}", "tap MakeGiftButton", "tap OkayButton")
        bob.sees("You created first own gift!")
        bob.tap("OkayButton")
        bob.sees("You don't have neighbors yet.")
        bob.tap("CloseButton")

    def ann_invites_bob(self):
        ann, bob = self.ann, self.bob
        [chef_id] = [text for text in bob.social("Invite")["texts"] if re.fullmatch("[A-Z]{6}", text)]
        bob.tap("CloseButton")

        ann.social("Invite")
        ann.do('tap "Enter friend’s Chef ID"', f"type {chef_id.lower()}", "tap InviteFriendsInvite.png")
        ann.sees("You have invited player to be your neighbor!")
        ann.tap("OkayButton", "CloseButton")

        bob.come_back_later()
        bob.sees("Ann invites you to be neighbors!")
        bob.tap("AcceptButton")

    def ann_visits_bob(self):
        ann = self.ann
        ann.social("Friends")
        ann.tap("VisitButton")
        ann.sees("Bob")
        ann.do(f"tap-tile {TABLE}", f"tap-tile {TABLE}", "wait 3", "tap GiveLikeButton", "wait 3", "tap GiveLikeButton")

        ann.tap("AwayScreenWallButton")
        ann.do('tap "Tap here to write message"', 'type "Lovely eggs!"', "tap PostButton")
        ann.sees("Lovely eggs!")
        ann.tap("CloseButton", "AwayScreenGiftButton", "Pancakes")
        self.assertFalse(ann.offers("AwayScreenGiftButton"), "one gift a day")
        ann.tap("HomeButton")

    def bob_finds_what_ann_left(self):
        bob = self.bob
        bob.come_back_later()
        bob.sees("Ann sent you 20 plates of")
        bob.tap("AcceptButton", "CloseButton")

        bob.mail("News")
        for news in "Ann sent you", "Ann invites you", "Left a tip at your restaurant!":
            bob.sees(news)
        bob.tap("CloseButton")

        for table in TABLE, OTHER_TABLE:
            coins = bob.do(f"tap-tile {table}")["coins"]
            self.assertEqual(bob.play(f"tap-tile {table}", "wait 0.2")["coins"], coins + TIP)
        self.assertIn("3", bob.do(f"tap {PORTRAIT}")["texts"], "the stars")
        bob.tap("CloseButton")

        bob.mail("Messages")
        bob.sees("Lovely eggs!")
        bob.tap("DeleteButton", "CloseButton")
        self.assertNotIn("Lovely eggs!", bob.mail("Messages")["texts"])
        bob.tap("CloseButton")

    def bob_gives_back(self):
        ann, bob = self.ann, self.bob
        bob.mail("News")
        bob.tap("NewsScreenGiftButton", "SendCustomGiftItem", "CloseButton")
        bob.do("wait 120")  # for the guests to clear the only counter
        bob.social("Gifts")
        bob.tap("20 Plates")
        bob.sees("No gifts")
        bob.tap("CloseButton")
        self.assertRegex(" ".join(bob.do(f"tap-tile {COUNTER}")["texts"]), r"(20|1\d) plates")

        ann.come_back_later()
        ann.sees("plates of Bacon & Eggs!")
        ann.tap("CloseButton")
        ann.mail("News")
        ann.tap("UseButton")
        ann.sees("You don't have news yet.")
        ann.tap("CloseButton")
        ann.do(f"tap-tile {COUNTER}")
        ann.sees(" plates")

    def ann_removes_bob(self):
        ann, bob = self.ann, self.bob
        ann.social("Friends")
        ann.tap("EditButton", "RemoveButton")
        ann.sees("You don't have neighbors yet.")
        bob.come_back_later()
        bob.social("Friends")
        bob.sees("You don't have neighbors yet.")


if __name__ == "__main__":
    driver, server = sys.argv[1:]
    unittest.main(argv=sys.argv[:1])
