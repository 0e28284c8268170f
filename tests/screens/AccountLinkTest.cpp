/*
 * Plays Facebook and Google Play sign-ins through the account dialogs, with the test standing in
 * for the platform and the server. The Linking tests run once for every Caller: start() taps the
 * connect button, signInAs() answers the platform's callbacks, connect() answers the link request,
 * and load() goes on to answer the request for the stored restaurant. Each helper relies on the
 * call or request that the step before it caused. The AccountTest cases cover children, the Play
 * Services dialog and signing out.
 */
#include "AccountTest.h"
#include "engine/Events.h"
#include "protocol/messages/NeighborMessages.h"
#include "protocol/messages/PlayerMessages.h"
#include "protocol/messages/ProgressMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "screens/GameSceneLink.h"
#include "screens/account/FacebookLoginView.h"
#include "screens/account/GameCenterLoginView.h"
#include "screens/account/ProfileView.h"
#include "screens/account/SettingsView.h"
#include "simulation/WorldController.h"

namespace simmer::test {
namespace {

using namespace settingsKey;

constexpr char kNoAccount[] = "Unable to receive Facebook account.";
constexpr char kNoLink[] = "Unable to connect with Facebook account: internal server error.";
constexpr std::uint32_t kLoginGoal = 900;
constexpr std::uint32_t kOtherPlayer = 42;

// One dialog that offers the Facebook button, with what sets it apart: the message shown when a
// restaurant cannot be loaded, whether a logout button takes the place of the connect button, and
// whether the dialog closes after a successful sign-in.
struct Caller {
    std::string name;
    std::function<Ref<BaseView>()> create;
    std::string loadFailure;
    bool isSettings;
    bool closes;
};

// GoogleTest takes the instance names from this output, so each name has to be unique and made of
// letters, digits and underscores.
void PrintTo(const Caller& caller, std::ostream* out)
{
    *out << caller.name;
}

/// The record of a restaurant with 5000 coins that was saved just now.
PlayerMessage savedNow(std::uint32_t playerID, bool legacy = false)
{
    // The local player has 1000 coins, so the 5000 here tell a test which of the two records is in
    // use.
    Player other{DataBuffer(emptyRecord(playerID))};
    other.setCoins(5000);
    return {other.toSetPlayerMessage(legacy).record};
}

ConsolidatedPlayerData bundleOf(std::vector<ServerMessage> messages)
{
    return {{std::move(messages)}};
}

class Linking : public AccountTest, public testing::WithParamInterface<Caller> {
protected:
    Linking()
    {
        // A goal with a single requirement, being registered, so signing in is enough to finish
        // it.
        addGoal(kLoginGoal, {{GoalRequirementType::UserRegistered, 0, 1}});
        host.answer("FacebookManager.GetUserID", std::string("user7"));
    }

    void start()
    {
        // A dialog that is still open is used again, which lets a test make several attempts in a
        // row. The weak reference is empty once a dialog has gone, and then a new one is opened.
        if (!dialog)
            dialog = open(GetParam().create());
        tap("fb_connect_normal");
    }

    int lastCallback(const std::string& method)
    {
        // The newest call is the one to answer, as a test may have made several attempts. There
        // must have been at least one, since back() needs a non-empty list.
        return host.callsTo("FacebookManager." + method).back().argument<int>(0);
    }

    void signInAs(const std::string& name)
    {
        // The login is answered first and the id of the name's callback is looked up afterwards,
        // so that a name request made in reply to the login is the one found.
        gameCallbacks().executeBooleanCallback(lastCallback("Login"), true);
        gameCallbacks().executeStringCallback(lastCallback("GetCurrentUserName"), name);
    }

    ConnectFacebookMessage connect(ConnectFacebookResult result)
    {
        start();
        signInAs("Ada");
        return server.answer<ConnectFacebookMessage>(ConnectFacebookResultMessage{result});
    }

    void load(std::vector<ServerMessage> messages)
    {
        // An account that already belongs to a player makes the dialog ask for that player's data,
        // and the screen stays covered until it arrives.
        connect(ConnectFacebookResult::BelongsToPlayer);
        EXPECT_TRUE(isCovered());
        server.answer<GetConsolidatedPlayerData>(bundleOf(std::move(messages)));
    }

    void expectSignedIn()
    {
        EXPECT_TRUE(isSet(kSignedin) && isSet(kSignedinFB));
        EXPECT_FALSE(isCovered());
        EXPECT_EQ(!dialog, GetParam().closes);
        EXPECT_FALSE(find("fb_connect"));
        EXPECT_EQ(find("fb_logout") != nullptr, GetParam().isSettings);
    }

    void expectNothingChanged()
    {
        // An id of 1 and 10 gems are what the test player starts with.
        EXPECT_FALSE(isSet(kSignedin) || isSet(kSignedinFB));
        EXPECT_EQ(player().getID(), 1u);
        EXPECT_EQ(player().getGems(), 10u);
        EXPECT_FALSE(isCovered());
        EXPECT_TRUE(Platform::isGameUpdateEnabled());
    }

    Weak<BaseView> dialog;
    int changes = 0;
    // Counts the announcements of a changed player id: one when another player's restaurant is
    // loaded, none when an account is merely linked.
    events::Subscription listening = events::listen(kPlayerIDChangedEvent, [this](Counted*) { ++changes; });
};

TEST_P(Linking, ANewAccountIsLinkedForTenGems)
{
    // The game stands still only until the platform has answered. The cover stays longer and is
    // gone once the server's reply has been handled.
    start();
    EXPECT_TRUE(isCovered());
    EXPECT_FALSE(Platform::isGameUpdateEnabled());
    signInAs("Ada");
    EXPECT_TRUE(Platform::isGameUpdateEnabled());

    const auto request =
        server.answer<ConnectFacebookMessage>(ConnectFacebookResultMessage{ConnectFacebookResult::Linked});
    EXPECT_EQ(request.hashedID, Player::getHashedID("user7"));
    EXPECT_EQ(request.name, "Ada");
    expectSignedIn();
    EXPECT_EQ(player().getName(), "Ada");
    // The 10 gems from the start and the 10 for linking.
    EXPECT_EQ(player().getGems(), 20u);
    EXPECT_EQ(changes, 0);
    // The settings dialog is exempt: the goal may remain open there.
    EXPECT_TRUE(player().goals.isGoalFinished(kLoginGoal) || GetParam().isSettings);
}

TEST_P(Linking, AKnownAccountBringsItsRestaurantWithTheProgressOfAnOldProfile)
{
    gameCallbacks().onLoginGooglePlay();
    // The goals stand before the record in the bundle and must still reach the loaded player. An
    // old record leaves goals and levels to these separate messages.
    load({FinishedGoalsMessage{{3}}, savedNow(kOtherPlayer, true), CookingLevelsMessage{{{kBaconAndEggs, 2, 20}}}});

    expectSignedIn();
    EXPECT_EQ(player().getID(), kOtherPlayer);
    EXPECT_EQ(player().getGems(), 10u);
    EXPECT_TRUE(WorldController::sharedController().isOurRestaurant());
    EXPECT_TRUE(player().goals.isGoalFinished(3));
    EXPECT_TRUE(player().goals.isGoalFinished(kLoginGoal));
    EXPECT_EQ(player().cookingLevels.getDishLevel(kBaconAndEggs), 2u);
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(host.takeCalls(), testing::Contains(testing::HasSubstr("postAchievement(\"dev-level-5\", 20)")));
}

TEST_P(Linking, TheOwnRestaurantIsReplacedOnlyByANewerCopy)
{
    // Made before the local save, so this copy is not the newer one and the 1000 local coins stay.
    const PlayerMessage serverCopy = savedNow(1);
    ASSERT_TRUE(player().save());
    load({serverCopy});
    expectSignedIn();
    EXPECT_EQ(player().getCoins(), 1000u);
    EXPECT_EQ(changes, 0);

    if (dialog)
        dialog->destroyView();
    // Without this the player would still count as signed in when the second attempt looks for the
    // connect button.
    Settings::get().setBool(kSignedin, false);
    // Time has to pass, so that the next record is saved later than the local one.
    wait(2);
    load({savedNow(1), FinishedGoalsMessage{{3}}});
    EXPECT_EQ(player().getCoins(), 5000u);
    EXPECT_FALSE(player().goals.isGoalFinished(3)) << "a current record carries its own goals";
}

TEST_P(Linking, EveryFailureIsReportedAndStoresNothing)
{
    // The dialog has to outlive each failure, as the next attempt taps its button again.
    const auto expectFailure = [this](const std::string& text) {
        dismiss(text);
        expectNothingChanged();
        ASSERT_TRUE(dialog);
    };
    start();
    gameCallbacks().executeBooleanCallback(lastCallback("Login"), false);
    expectFailure(kNoAccount);

    start();
    signInAs("Ada");
    server.fail<ConnectFacebookMessage>();
    expectFailure(kNoLink);

    // A raw 3 must end like a failed request, without a link.
    connect(ConnectFacebookResult{3});
    expectFailure(kNoLink);

    load({});
    expectFailure(GetParam().loadFailure);

    // Goals without a player record do not make a restaurant, so this fails like the empty bundle.
    load({FinishedGoalsMessage{{3}}});
    expectFailure(GetParam().loadFailure);

    // Offline, the attempt fails at once and nothing is covered. This case comes last because the
    // flag stays set.
    GlobalVariables::offlineMode = true;
    start();
    EXPECT_FALSE(isCovered());
    expectFailure(kNoLink);
}

TEST_P(Linking, AnAnswerAfterTheDialogHasGoneChangesNothing)
{
    start();
    // The scene goes while the login is still unanswered, and the game has to run again even so.
    runEmptyScene();
    step();
    EXPECT_TRUE(Platform::isGameUpdateEnabled());
    signInAs("Ada");

    start();
    signInAs("Ada");
    dialog->hide();
    server.answer<ConnectFacebookMessage>(ConnectFacebookResultMessage{ConnectFacebookResult::Linked});
    expectNothingChanged();

    // A reload takes the player away a frame before the scene.
    start();
    signInAs("Ada");
    WorldController::shutdown();
    Stage::get().replaceScene(Scene::create());
    server.answer<ConnectFacebookMessage>(ConnectFacebookResultMessage{ConnectFacebookResult::Linked});
    EXPECT_FALSE(isSet(kSignedin));
}

INSTANTIATE_TEST_SUITE_P(
    Account, Linking,
    testing::Values(Caller{"Login", FacebookLoginView::create, "Unable to signin: internal server error.", false, true},
                    Caller{"Profile", ProfileView::create, "Unable to signin: internal server error.", false, false},
                    Caller{"Settings", SettingsView::create,
                           "Unable to signin: internal server error. Please, try again.", true, false}),
    testing::PrintToStringParamName());

TEST_F(AccountTest, AChildIsOfferedNoSignIn)
{
    setAge(12);
    EXPECT_FALSE(FacebookLoginView::create());
    EXPECT_FALSE(GameCenterLoginView::create());
    open(SettingsView::create());
    const auto profile = open(ProfileView::create());
    EXPECT_FALSE(find("_connect_"));

    // Asking for the connection directly, past the missing button, must not start a login either.
    profile->scheduleFacebookConnect();
    server.answer<GetFriendsAmount>(FriendsAmountMessage{0});
    EXPECT_FALSE(isCovered());
    EXPECT_THAT(host.callsTo("FacebookManager.Login"), testing::IsEmpty());
}

TEST_F(AccountTest, ThePlayServicesDialogRewardsASignInOnce)
{
    auto dialog = open(GameCenterLoginView::create());
    EXPECT_TRUE(find("Google Play Login"));
    tap("gpgs_connect");
    EXPECT_TRUE(isCovered());
    EXPECT_FALSE(Platform::isGameUpdateEnabled());
    // A logout reported during the sign-in counts as a refusal: the dialog closes without a
    // reward.
    gameCallbacks().onLogoutGooglePlay();
    wait(0.5);
    EXPECT_FALSE(dialog || isCovered() || isSet(kSignedinGC));
    EXPECT_TRUE(Platform::isGameUpdateEnabled());

    // Whoever asked for it.
    dialog = open(GameCenterLoginView::create());
    // No button was tapped, and the sign-in is reported twice. The gems still rise only once, from
    // 10 to 20.
    gameCallbacks().onLoginGooglePlay();
    gameCallbacks().onLoginGooglePlay();
    wait(0.5);
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(isSet(kSignedinGC));
    EXPECT_EQ(player().getGems(), 20u);
}

TEST_F(AccountTest, TheSettingsSignOutOfBothServices)
{
    Settings::get().setBool(kSignedin, true);
    Settings::get().setBool(kSignedinFB, true);
    open(SettingsView::create());
    tap("fb_logout");
    EXPECT_EQ(host.callsTo("FacebookManager.Logout").size(), 1u);
    EXPECT_FALSE(isSet(kSignedin));
    // Signing out clears kSignedin alone; kSignedinFB keeps its value.
    EXPECT_TRUE(isSet(kSignedinFB));
    EXPECT_TRUE(find("fb_connect"));

    gameCallbacks().onLoginGooglePlay();
    EXPECT_TRUE(isSet(kGameCenterAutoLogin));
    // The tap only asks the platform to sign out. The settings are checked after the platform has
    // confirmed it.
    tap("gpgs_logout");
    EXPECT_THAT(host.takeCalls(), testing::Contains(testing::HasSubstr("logoutGooglePlay")));
    gameCallbacks().onLogoutGooglePlay();
    EXPECT_FALSE(isSet(kGameCenterAutoLogin));
    EXPECT_TRUE(find("gpgs_connect"));
}

} // namespace
} // namespace simmer::test
