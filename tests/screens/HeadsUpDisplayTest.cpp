/*
 * Checks the display over the player's own restaurant: its panel and counters, buttons and badges,
 * goal announcements, the expansion signs in the street and the flights of reward icons. Tests
 * change the shared player, the settings or the clock, let frames pass and read what is shown. New
 * friends, posts or unlocked expansions need a call to updateNotifications() or
 * updateExpandButtons() as well. The waits cover animation times; a check made too early would
 * meet a half-open menu or a counter still running.
 */
#include "DisplayFixture.h"
#include "model/catalogue/LevelsManager.h"
#include "model/catalogue/ObjectsDB.h"
#include "platform/GameCenter.h"
#include "support/Sounds.h"
#include "ui/widgets/NotificationNode.h"
#include "ui/widgets/ProgressCircle.h"

namespace simmer::test {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::IsSupersetOf, testing::Not;

class HeadsUp : public DisplayFixture {
protected:
    static std::vector<std::string> liveButtons()
    {
        return liveAmong({"Menu", "Goals", "Photo", "Social", "Wall", "Design", "Add", "leaderboard", "achievement"});
    }

    // Unlocks an expansion at level 1, where the player starts. The signs are not rebuilt here, so
    // call updateExpandButtons() or change the current player afterwards.
    static ObjectDescriptor& offerExpansion(std::uint32_t step)
    {
        ObjectDescriptor& expansion = *ObjectsDB::sharedDB().findDescriptor(1000000 + step);
        expansion.setUnlockLevel(1);
        return expansion;
    }

    /// In sight or not.
    static std::vector<Vec2> signs()
    {
        std::vector<Vec2> positions;
        for (const Button* button : shownNodes<Button>())
            if (button->parent() == world().getNodesAnchor())
                positions.push_back(button->position());
        return positions;
    }

    static std::vector<int> badgesOn(const char* button)
    {
        // Looks at the direct children of the button around the found node. Hidden badges are left
        // out, so an empty result means that no badge is in sight.
        std::vector<int> amounts;
        for (const auto& child : find(button)->nearest<Button>()->children())
            if (const auto* badge = dynamic_cast<NotificationNode*>(child.get()); badge && badge->isVisible())
                amounts.push_back(badge->getNotificationAmount());
        return amounts;
    }

    /// The texts that a label goes through.
    static std::vector<std::string> follow(const Node* label, double seconds)
    {
        std::vector<std::string> texts{drive::textOf(*label)};
        for (int frame = 0; frame < seconds * drive::kFramesPerSecond; ++frame) {
            step();
            if (drive::textOf(*label) != texts.back())
                texts.push_back(drive::textOf(*label));
        }
        return texts;
    }

    static void offerGoal(std::uint32_t goalID) { addGoal(goalID, {{GoalRequirementType::ClientServed, 0, 5}}); }

    /// Waits for the next goal check, and reads and closes the dialog that it opens.
    static std::vector<std::string> announcements()
    {
        // visibleTexts() takes in the whole screen, not the dialog alone, so callers look for one
        // text among them. Closing the dialog keeps it from being read again by the next call.
        wait(2.5);
        const auto texts = dialogs().empty() ? std::vector<std::string>{} : visibleTexts();
        closeDialogs();
        return texts;
    }

    static void tweet() { AchievementsHelper::sharedInstance().setProgressForAchievementIdentifier(kTweetAchievement); }
};

TEST_F(HeadsUp, ThePanelFollowsThePlayer)
{
    // The second and last level begins at 100 points. 25 points fill a quarter of the ring, and
    // 105 reach that level, where the ring stays empty.
    LevelsManager::sharedManager().setExperienceLevels({0, 100});
    player().addExperience(25);
    // This is more than a signed 32-bit number can hold, and the panel must still print it in
    // full.
    player().setCoins(4'000'000'000);
    player().setAvatar(2);
    step(2);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Corner Bistro", "1", "4000000000", "10", "30%"}));
    EXPECT_TRUE(find("AvatarPortrait2"));
    const ProgressCircle* ring = shownNodes<ProgressCircle>().at(0);
    EXPECT_FLOAT_EQ(ring->getProgress(), 0.25f);

    player().addExperience(80);
    step();
    EXPECT_NEAR(ring->getProgress(), 0, 1e-6) << "the last level";
    EXPECT_THAT(assets::missing(), Not(Contains(testing::HasSubstr("Interface/Main"))));
}

// Below 13 the panel shows the name kept in the settings, or a stock text if there is none; from
// 13 on it shows the name of the player's restaurant.
TEST_F(HeadsUp, TheNameFollowsTheAgeGate)
{
    setAge(9);
    startScene();
    EXPECT_TRUE(find("Restaurant Name")) << "a child who has named nothing yet";
    Settings::get().setString(settingsKey::kRestaurantName, "Tiny Diner");
    step();
    EXPECT_TRUE(find("Tiny Diner"));
    setAge(13);
    step();
    EXPECT_TRUE(find("Corner Bistro"));
}

TEST_F(HeadsUp, TheLongestNameIsWrittenLargeEnoughToRead)
{
    const auto nameLabel = [] {
        for (Label* label : shownNodes<Label>())
            if (label->text().starts_with("WWW") || label->text().starts_with("Mamma"))
                return label;
        return static_cast<Label*>(nullptr);
    };
    player().setRestaurantName("Mamma Wilhelmina");
    step();
    ASSERT_TRUE(nameLabel());
    EXPECT_EQ(nameLabel()->text(), "Mamma Wilhelmina") << "broken at its blank only";

    player().setRestaurantName("WWWWWWWWWWWWWWWW");
    step();
    saveScreenshot("HeadsUpDisplayLongName");
    const Label* name = nameLabel();
    ASSERT_TRUE(name);
    EXPECT_EQ(name->lineCount(), 2);
    // The last line is centred in the label, so it ends half its written width past the middle.
    const float written = 2 * (name->endOfText() - name->width() / 2);
    // The 16 letters break into two lines of eight. They may shrink to 70% of their width at size
    // 18, less 2 units of tolerance. In a label 100 wide, a last line that ends at 85 is 2 * (85 -
    // 50) = 70 wide.
    EXPECT_GE(written, 0.7f * makeText("WWWWWWWW", font::kQlassik.sized(18))->width() - 2);
    EXPECT_LE(written, name->width());
}

TEST_F(HeadsUp, ButtonsDependOnAgeAndConnection)
{
    EXPECT_THAT(liveButtons(), ElementsAre("Menu", "Goals", "Photo", "Social", "Wall", "Design", "Add"));
    GameCenter::onGameCenterLogin();
    step();
    saveScreenshot("HeadsUpDisplay");
    host.takeCalls();
    tap("leaderboard");
    tap("achievement");
    EXPECT_THAT(host.takeCalls(), IsSupersetOf({testing::HasSubstr("showLeaderboard"), //
                                                testing::HasSubstr("showAchievements")}));

    // At 12 the wall, the invitation and both game centre buttons go. At 13 the latter two return,
    // while the lost connection now takes away Social and Wall.
    setAge(12);
    step();
    EXPECT_THAT(liveButtons(), ElementsAre("Menu", "Goals", "Photo", "Social", "Design", "Add"));
    tap("SocialButton");
    wait(0.4);
    EXPECT_THAT(liveAmong({"Community", "Friends", "Invite", "Gifts"}), ElementsAre("Community", "Friends", "Gifts"));
    tap(Vec2{600, 300});

    setAge(13);
    GlobalVariables::offlineMode = true;
    wait(0.4);
    EXPECT_THAT(liveButtons(), ElementsAre("Menu", "Goals", "Photo", "Design", "Add", "leaderboard", "achievement"));
    EXPECT_EQ(find("PhotoButton")->toWorld({}), (Vec2{16, 10}));
}

TEST_F(HeadsUp, TheGoalsButtonMovesBelowTheMenuWhenThePanelIsInTheWay)
{
    const auto offset = [] { return find("GoalsButton")->toWorld({}) - find("MenuButton")->toWorld({}); };
    EXPECT_EQ(offset(), (Vec2{-110, 0}));
    // At a width of 900 the panel is in the way beside the menu, so the goals button goes from 110
    // left of the menu button to 102 below it. The open menu must then keep to the left, clear of
    // both.
    scene()->setSize({900, scene()->height()});
    step();
    EXPECT_EQ(offset(), (Vec2{0, -102}));
    tap("MenuButton");
    wait(0.4);
    EXPECT_LT(find("MainMenuPopupHelp")->toWorld({196, 0}).x, find("MenuButton")->toWorld({}).x);
}

TEST_F(HeadsUp, HiddenAndLockedButtonsDoNotAnswer)
{
    SoundRecorder sounds;
    tap("DesignButton");
    tap("PhotoButton");
    EXPECT_THAT(game().reports, ElementsAre("design", "photo"));
    EXPECT_THAT(sounds.take(), ElementsAre("Sounds/Button.ogg", "Sounds/Button.ogg"));

    // The flag decides whether Menu and Goals go as well; Add stays in both cases. showInterface()
    // later brings back what hideButtons() took away.
    display().hideButtons(false);
    EXPECT_THAT(liveButtons(), ElementsAre("Menu", "Goals", "Add"));
    display().hideButtons(true);
    EXPECT_THAT(liveButtons(), ElementsAre("Add"));
    display().hideInterface();
    wait(0.3);
    EXPECT_THAT(visibleTexts(), IsEmpty());

    display().showInterface();
    display().setLockButtons(true);
    wait(0.3);
    EXPECT_TRUE(find("DesignButton"));
    EXPECT_THAT(liveControls(), IsEmpty());
    display().setLockButtons(false);
    EXPECT_EQ(liveButtons().size(), 7);

    const Node* design = find("DesignButton");
    // The argument is a delay: 0.45 s after the call the button has left its place, and at 0.55 s
    // it is back.
    display().shakeDesignButton(0.4f);
    wait(0.45);
    EXPECT_GT(design->toWorld({}).y, 2);
    wait(0.1);
    EXPECT_NEAR(design->toWorld({}).y, 0, 0.01);
}

TEST_F(HeadsUp, ThePortraitBrightensAgainWhenTheFingerSlidesOff)
{
    const Node* frame = find("UserPanelPortrait");
    drag(frame->toWorld(frame->size().center()), {400, 300});
    EXPECT_EQ(frame->color(), kWhite);
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(HeadsUp, BadgesCountWhatHasNotBeenSeen)
{
    // The friends badge is the amount now less the amount last seen: 5 - 3 = 2. Opening the list
    // stores 5, so 6 friends later give 1. Posts fall from 4 seen to 2, and a negative difference
    // shows no badge.
    Settings::get().setInt(settingsKey::kFriendsAmount, 3);
    player().friends.setFriendsAmount(5);
    player().setPostsAmount(4);
    display().updateNotifications();
    EXPECT_THAT(badgesOn("SocialButton"), ElementsAre(2));
    EXPECT_THAT(badgesOn("WallButton"), ElementsAre(4));

    for (const auto& [button, item, count] :
         {std::tuple{"SocialButton", "PopupFriends", 2}, std::tuple{"WallButton", "PopupMessages", 4}}) {
        tap(button);
        wait(0.4);
        saveScreenshot(item);
        EXPECT_THAT(badgesOn(item), ElementsAre(count));
        tap(item);
        step();
        EXPECT_THAT(badgesOn(button), IsEmpty());
        closeDialogs();
        wait(0.5);
    }

    player().friends.setFriendsAmount(6);
    player().setPostsAmount(2);
    display().updateNotifications();
    EXPECT_THAT(badgesOn("SocialButton"), ElementsAre(1));
    EXPECT_THAT(badgesOn("WallButton"), IsEmpty());
}

TEST_F(HeadsUp, EveryButtonAndMenuItemOpensItsScreen)
{
    const struct {
        const char* button;
        const char* item;
        std::string screen;
    } cases[] = {
        {"MenuButton", "PopupTrophies", "BadgesView"},
        {"MenuButton", "PopupCollectibles", "CollectiblesView"},
        {"MenuButton", "PopupSettings", "SettingsView"},
        {"MenuButton", "PopupHelp", "HelpView"},
        {"SocialButton", "PopupCommunity", "SocialView"},
        {"SocialButton", "PopupFriends", "NeighborsView"},
        {"SocialButton", "PopupInvite", "InviteView"},
        {"SocialButton", "PopupGifts", "MyGiftsView"},
        {"WallButton", "PopupMessages", "WallView"},
        {"WallButton", "PopupNews", "NewsView"},
        {"AddButton", nullptr, "BuyGemsView"},
        {"AvatarPortrait", nullptr, "ProfileView"},
    };
    for (const auto& [button, item, screen] : cases) {
        choose(button, item);
        EXPECT_THAT(dialogs(), ElementsAre(screen));
        closeDialogs();
    }
}

TEST_F(HeadsUp, ActionsWithoutAButtonWorkAllTheSame)
{
    MainScreenInterface::moreGamesButtonPressed();
    EXPECT_THAT(host.takeCalls(), Contains("AdWrapper.ShowMoreApps()"));
    MainScreenInterface::removeButton(find("PhotoButton")->nearest<Button>());
    step();
    EXPECT_THAT(liveButtons(), Not(Contains("Photo")));
    display().profileButtonPressed();
    wait(0.6);
    EXPECT_THAT(dialogs(), ElementsAre("ProfileView"));
}

TEST_F(HeadsUp, OnlyTheFirstOfTheNewGoalsIsAnnounced)
{
    // The first check learns which goals are on offer, so it has to run before new ones are added.
    EXPECT_THAT(announcements(), IsEmpty()) << "what was on offer at the start is known";
    const int known = badgesOn("GoalsButton").at(0);
    offerGoal(9002);
    offerGoal(9001);
    // The lower ID wins although it was offered later. Goal 9002 is not announced by the next
    // check either, but the badge counts both.
    EXPECT_THAT(announcements(), Contains("Goal 9001"));
    EXPECT_THAT(announcements(), IsEmpty());
    EXPECT_THAT(badgesOn("GoalsButton"), ElementsAre(known + 2));

    display().forceNewGoalView();
    EXPECT_THAT(announcements(), Contains(GoalsDB::sharedDB().getCurrentGoals(1, {}).at(0)->getName()));
}

TEST_F(HeadsUp, NoGoalIsAnnouncedInTheTutorialOrOnAVisit)
{
    player().tutorialActive = true;
    offerGoal(9001);
    EXPECT_THAT(announcements(), IsEmpty());
    player().tutorialActive = false;
    // A goal that came up during the tutorial is taken as known and not announced once the
    // tutorial ends.
    EXPECT_THAT(announcements(), IsEmpty());

    visit(2);
    offerGoal(9002);
    EXPECT_THAT(announcements(), IsEmpty());
}

TEST_F(HeadsUp, ATweetPaysOnceInEightHours)
{
    tweet();
    // Eight hours are 28800 seconds. One second short of that a tweet pays nothing and does not
    // restart the wait, so one more second is enough.
    deviceClock::advance(28799);
    tweet();
    EXPECT_EQ(player().getGems(), 12);
    deviceClock::advance(1);
    display().onAchievementProgressUpdated({});
    EXPECT_EQ(player().getGems(), 12);
    tweet();
    EXPECT_EQ(player().getGems(), 14);

    const int paidAt = Settings::get().getInt(settingsKey::kLastTweet);
    deviceClock::advance(28800);
    // With the world gone there is no player to pay, so the time of the last payment must not
    // move, or the next reward would be put off for nothing.
    WorldController::shutdown();
    tweet();
    step();
    EXPECT_EQ(Settings::get().getInt(settingsKey::kLastTweet), paidAt) << "nobody to pay";
}

TEST_F(HeadsUp, SignsOfferTheNextExpansionAtHome)
{
    EXPECT_THAT(signs(), IsEmpty()) << "the level is too low";
    // A blocked expansion gets its signs all the same, six around the restaurant.
    offerExpansion(0).setBlocked(true);
    display().updateExpandButtons();
    using grid::topOf;
    EXPECT_THAT(signs(), ElementsAre(topOf(1, 11), topOf(3, 11), topOf(6, 11), topOf(9, 1), topOf(9, 4), topOf(9, 8)));
    step();
    saveScreenshot("ExpansionSigns");
    tap("Expand0Right");
    EXPECT_THAT(game().reports, ElementsAre("expand"));

    visit(2);
    EXPECT_THAT(signs(), IsEmpty());
    offerExpansion(7);
    // At 21 by 23 the expansion on offer is number 7, and coming home rebuilds the signs without a
    // further call. At 23 by 25 no unlocked step is left, so the signs go.
    player().setRestaurantSize(21, 23);
    goHome();
    EXPECT_EQ(signs().size(), 6);
    player().setRestaurantSize(23, 25);
    display().updateExpandButtons();
    EXPECT_THAT(signs(), IsEmpty());
}

TEST_F(HeadsUp, RebuiltSignsStayHiddenOrLocked)
{
    offerExpansion(0);
    display().hideInterface();
    // Rebuilding makes new buttons, which have to take over the hidden or locked state in force
    // instead of starting out visible and live.
    display().updateExpandButtons();
    EXPECT_THAT(signs(), IsEmpty());
    EXPECT_FALSE(find("_arrow"));

    display().showInterface();
    display().setLockButtons(true);
    display().updateExpandButtons();
    EXPECT_EQ(signs().size(), 6);
    EXPECT_THAT(liveAmong({"Expand0"}), IsEmpty());
    display().setLockButtons(false);
    EXPECT_THAT(liveAmong({"Expand0"}), ElementsAre("Expand0"));
}

TEST_F(HeadsUp, ANewSceneGetsARunningCleanDisplay)
{
    // Signs, a flight, hiding and locking are all in force when the scene is replaced. The old
    // flight must not hold back the 77, and the new display must start with live buttons and signs
    // of its own.
    offerExpansion(0);
    display().updateExpandButtons();
    display().gotCoins(500);
    display().hideInterface();
    display().setLockButtons(true);
    const Weak<Node> old = &display();

    startScene();
    EXPECT_FALSE(old);
    EXPECT_EQ(&display(), game().home.get());
    player().setCoins(77);
    step();
    EXPECT_TRUE(find("77"));
    EXPECT_EQ(liveButtons().size(), 7);
    EXPECT_EQ(signs().size(), 6);
}

TEST_F(HeadsUp, ARewardCountsUpAsItsIconsArrive)
{
    // At most ten icons leave, 0.3 s for each: 25 coins make nine icons of 2 and a last one with
    // the remaining 7, so the last departs at 3 s. Three coins make three icons of 1 and end at
    // 0.9 s.
    const struct {
        int amount;
        float lastDeparture;
        std::vector<std::string> texts;
    } cases[] = {
        {25, 3, {"1000", "1002", "1004", "1006", "1008", "1010", "1012", "1014", "1016", "1018", "1025"}},
        {3, 0.9f, {"1000", "1001", "1002", "1003"}},
        {0, 0, {"1000"}},
    };
    const Node* counter = find("1000");
    const auto source = addPicture(scene(), "Interface/Shared/CoinIcon.png", {400, 300});
    const std::size_t nodes = scene()->frontToBack().size();
    for (const auto& [amount, lastDeparture, texts] : cases) {
        // The player has the new total before the flight begins, and gotCoins() sets the counter
        // back by the amount at once: the second pass starts at 1003 - 3 = 1000, although the
        // counter stood at 1025.
        player().setCoins(1000 + amount);
        EXPECT_NEAR(display().gotCoins(amount, source->picture(), source), lastDeparture, 1e-4);
        EXPECT_EQ(shownNodes<RewardFlight>().at(0)->position(), source->position());
        EXPECT_EQ(follow(counter, lastDeparture + 2), texts);
        EXPECT_EQ(scene()->frontToBack().size(), nodes) << "neither icons nor sparks are left";
    }
}

TEST_F(HeadsUp, ACounterWaitsForAllItsFlightsAndNoOthers)
{
    Node* gems = find("10");
    player().addGems(4, false);
    display().gotGems(2);
    EXPECT_NEAR(display().gotGems(2, "Interface/Shared/GemIcon.png", gems), 0.6, 1e-4);
    EXPECT_NEAR(display().gotExperience(10, "Interface/Shared/ExperienceIcon.png", nullptr), 5, 1e-4);
    // The gem counter is held by its two flights and counts to 14 before it jumps to 50. The coin
    // counter has no flight of its own and shows 60 while experience is still on its way.
    player().setGems(50);
    player().setCoins(60);
    wait(2.9);
    saveScreenshot("RewardFlight");
    EXPECT_EQ(drive::textOf(*gems), "14");
    EXPECT_TRUE(find("60"));
    wait(0.8);
    EXPECT_EQ(drive::textOf(*gems), "50");
    EXPECT_THAT(assets::missing(), Not(Contains(testing::HasSubstr("Interface/Sh"))));
}

TEST_F(HeadsUp, ANoticeSlidesInBelowTheMenuAndLeaves)
{
    const auto notice = Sprite::create("Interface/Shared/PopupItemBackground.png");
    display().showNotification(notice);
    EXPECT_GT(notice->boundingBox().x, scene()->width());
    // By 3.2 s the notice rests 10 from the right edge and 122 below the top; half a second later
    // it has left its parent. The reference held here keeps it alive for that last check.
    wait(3.2);
    EXPECT_EQ(notice->position(), (Vec2{scene()->width() - 10, scene()->height() - 122}));
    wait(0.5);
    EXPECT_FALSE(notice->parent());
}

} // namespace
} // namespace simmer::test
