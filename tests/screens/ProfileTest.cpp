/*
 * Drives the profile screen against a scripted server. Opening it online sends one request for the
 * number of neighbours and one for the stars, each with its own spinner, and a star count above
 * zero leads to a further request that accepts them. The tests answer or fail these in a chosen
 * order, then look at the spinners, the texts, the player and the settings. Renaming and sign-in
 * are checked on the same screen.
 */
#include "AccountTest.h"
#include "engine/Input.h"
#include "engine/widgets/TextField.h"
#include "model/catalogue/LevelsManager.h"
#include "protocol/messages/NeighborMessages.h"
#include "protocol/messages/PlayerMessages.h"
#include "protocol/messages/TipsMessages.h"
#include "screens/account/ProfileView.h"
#include "screens/account/RestaurantName.h"
#include "ui/widgets/ActivityIndicator.h"

namespace simmer::test {
namespace {

class Profile : public AccountTest {
protected:
    static std::size_t spinners() { return shownNodes<ActivityIndicator>().size(); }
    static TextField& field() { return *shownNodes<TextField>().front(); }

    // The field is emptied first, because typed text would otherwise join the name already there.
    static void enter(const std::string& name)
    {
        tap("ChangeButton");
        field().setText({});
        input::typeText(name);
        tap("ApplyButton");
    }
};

TEST(RestaurantName, CountsCharactersAndRefusesSpecialSymbols)
{
    // The limit counts characters, not bytes: each é takes two bytes in UTF-8 but counts once.
    EXPECT_FALSE(restaurantNameError("éééééééééééééééé"));
    EXPECT_STREQ(restaurantNameError("12345678901234567").value(),
                 "Length of name of restaurant limited to 16 characters!");

    std::string refused;
    // Walks through printable ASCII with a letter in front of each symbol. Besides letters and
    // digits, the space, comma, hyphen, full stop and backtick are accepted.
    for (char symbol = ' '; symbol <= '~'; ++symbol)
        if (restaurantNameError(std::string{'a', symbol}))
            refused += symbol;
    EXPECT_EQ(refused, R"(!"#$%&'()*+/:;<=>?@[\]^_{|}~)");
}

TEST_F(Profile, CollectsTheStarsAndCountsTheNeighbours)
{
    open(ProfileView::create());
    EXPECT_EQ(spinners(), 2u);
    // Two failures leave one more attempt, which the next line answers.
    server.fail<GetFriendsAmount>(2);
    server.answer<GetFriendsAmount>(FriendsAmountMessage{12});
    server.answer<GetUserStars>(UserStars{4});
    EXPECT_EQ(spinners(), 0u);
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"12", "4", "30%", "20 XP\nTo Next Level"}));
    EXPECT_EQ(player().getPopularity(), 4u);
    // The stars were credited before the server confirmed them, and three failed confirmations end
    // the attempts.
    server.fail<AcceptUserStars>(3);
    EXPECT_EQ(server.waiting(), 0u);
}

TEST_F(Profile, GivesUpAfterThreeSendsAndAcceptsNoStarsOfNone)
{
    open(ProfileView::create());
    server.fail<GetFriendsAmount>(3);
    server.answer<GetUserStars>(UserStars{0});
    EXPECT_EQ(server.waiting(), 0u);
    EXPECT_EQ(spinners(), 0u);
}

TEST_F(Profile, ShowsTheTopLevelAndAsksNothingOffline)
{
    // Adding at least one point per round keeps the loop moving even if the player reports nothing
    // left to the next level.
    while (LevelsManager::sharedManager().isLevelAvailable(player().getLevel() + 1))
        player().addExperience(std::max(1, player().getExperienceToNextLevel()));
    GlobalVariables::offlineMode = true;
    open(ProfileView::create());
    EXPECT_TRUE(find("MAX LEVEL"));
    EXPECT_EQ(spinners(), 0u);
}

TEST_F(Profile, RepliesAfterItHasClosedChangeNothing)
{
    const auto profile = open(ProfileView::create());
    profile->scheduleChangeName();
    profile->hide();
    // A reply that arrives after closing must neither credit stars, which would also send an
    // acceptance, nor start the rename scheduled above.
    server.answer<GetUserStars>(UserStars{4});
    server.answer<GetFriendsAmount>(FriendsAmountMessage{1});
    EXPECT_EQ(player().getPopularity(), 0u);
    EXPECT_FALSE(TextField::focused());
    EXPECT_EQ(server.waiting(), 0u);
}

TEST_F(Profile, AGoalsErrandStartsWhenTheNeighboursAreCounted)
{
    const auto profile = open(ProfileView::create());
    profile->scheduleChangeName();
    profile->scheduleFacebookConnect();
    // Both errands are held back until the neighbour count arrives.
    EXPECT_FALSE(TextField::focused());
    server.answer<GetFriendsAmount>(FriendsAmountMessage{1});
    EXPECT_EQ(TextField::focused(), &field());
    EXPECT_EQ(field().text(), "") << "the name of a guest makes way";
    EXPECT_EQ(host.callsTo("FacebookManager.Login").size(), 1u);
}

TEST_F(Profile, AChildsNameIsAlsoKeptInTheSettings)
{
    constexpr std::uint32_t kGoal = 900;
    addGoal(kGoal, {{GoalRequirementType::NameChanged, 0, 1}});
    setAge(12);
    Settings::get().setString(settingsKey::kRestaurantName, "Treehouse");
    open(ProfileView::create());
    EXPECT_EQ(field().text(), "Treehouse");

    // Entering the current name counts as no change: no message opens, so the profile remains the
    // one view opened, and the goal stays unfinished.
    enter(player().getRestaurantName());
    EXPECT_EQ(BaseView::viewsOpened(), 1);
    EXPECT_FALSE(player().goals.isGoalFinished(kGoal));

    enter("Den");
    dismiss("Your restaurant name has been changed!");
    EXPECT_EQ(Settings::get().getString(settingsKey::kRestaurantName), "Den");
    EXPECT_EQ(player().getRestaurantName(), "Den");
    EXPECT_TRUE(player().goals.isGoalFinished(kGoal));
}

TEST_F(Profile, TheSignInThatIsLeftGlidesToTheMiddle)
{
    open(ProfileView::create());
    gameCallbacks().onLoginGooglePlay();
    // Gives the remaining button time to glide before its position is measured.
    wait(0.6);
    EXPECT_FALSE(find("gpgs_connect"));
    EXPECT_NEAR(drive::visibleCenter(*find("fb_connect"))->x, scene()->width() / 2, 1);
    EXPECT_TRUE(isSet(settingsKey::kGameCenterAutoLogin));
}

} // namespace
} // namespace simmer::test
