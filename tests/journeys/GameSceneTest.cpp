/*
 * Plays the open restaurant through whole-game journeys and checks what the player sees and what
 * the host is asked to do. The tests steer the game with script lines, calls into its singletons
 * and dispatched events, then read the scene, the player, the sent messages or the host's log. A
 * reply set with answerWith has to be in place before the game asks for it, so it comes ahead of
 * openRestaurant or of the reload. The parameterized suite at the end repeats one launch for
 * several installation dates and ages.
 */
#include "RestaurantJourney.h"
#include "app/Calendar.h"
#include "engine/Events.h"
#include "engine/Settings.h"
#include "model/ModelPresenter.h"
#include "platform/GameCenter.h"
#include "platform/SettingsKeys.h"
#include "protocol/messages/StatisticsMessages.h"
#include "simulation/customers/CharactersController.h"
#include "ui/dialogs/DialogView.h"

namespace simmer::test {
namespace {

using testing::IsEmpty, testing::SizeIs;
using Playing = RestaurantJourney;

TEST_F(Playing, NobodyComesInAndNothingIsReportedBehindTheAgeGate)
{
    // The long wait gives customers and analytics time to turn up, so the empty lists below mean
    // held back and not merely late.
    ASSERT_TRUE(play("until AgeGateView \n wait 90 \n expect happiness 30"));
    EXPECT_THAT(CharactersController::sharedController().getCustomers(), IsEmpty());
    EXPECT_THAT(hostCalls("Flurry"), IsEmpty());
    ASSERT_TRUE(play("tap 647 356 \n wait 1 \n tap AgeGateContinueButton \n until TutorialView"));
    EXPECT_EQ(player().getUserAge(), 1);
    EXPECT_THAT(hostCalls("Flurry"), IsEmpty());
    EXPECT_THAT(hostCalls("Interstitial"), IsEmpty());
}

TEST_F(Playing, NoticesComeFiveSecondsApartAndNotBehindADialog)
{
    openRestaurant();
    const auto dialog = ErrorView::create("Wait.");
    dialog->show(&scene());
    // The references keep both nodes alive while they queue, so isRunning can be asked at any
    // point.
    const Ref<Node> notices[] = {Node::create(), Node::create()};
    for (Node* notice : notices)
        ModelPresenter::current().showNotification(notice);
    // Ten seconds is twice the gap between notices, which leaves the dialog as the reason that
    // none has appeared.
    wait(10);
    EXPECT_FALSE(notices[0]->isRunning());
    dialog->destroyView();
    step();
    EXPECT_TRUE(notices[0]->isRunning());
    // 4.9 and then 0.2 seconds bracket the five-second mark: the second notice is absent at 4.9
    // and present at 5.1.
    wait(4.9);
    EXPECT_FALSE(notices[1]->isRunning());
    wait(0.2);
    EXPECT_TRUE(notices[1]->isRunning());
}

TEST_F(Playing, TheTimedAdCountsOnOverAReloadAndTheServerCanStopInterstitials)
{
    answerWith<GetAdsSettings>(AdsSettingsMessage{AdsSetting::On});
    openRestaurant();
    events::dispatch(kPlayerLevelUpEvent);
    // The word lacks its first letter so that it matches with either a capital or a small s.
    EXPECT_THAT(hostCalls("howInterstitial"), SizeIs(1));

    answerWith<GetAdsSettings>(AdsSettingsMessage{AdsSetting::Off});
    // The setting is already Off when the reload asks for it. The timed ad is still not due after
    // the 280 skipped seconds, but comes within the next 20.
    ASSERT_TRUE(play("background \n skip 280 \n foreground \n until UpdateScene \n until GameScene \n wait 1"));
    EXPECT_THAT(hostCalls("Timed"), IsEmpty());
    ASSERT_TRUE(play("wait 20"));
    EXPECT_THAT(hostCalls("Timed"), SizeIs(1));
    events::dispatch(kPlayerLevelUpEvent);
    // The log covers the whole run, so a count still at 1 means that this second level-up showed
    // nothing.
    EXPECT_THAT(hostCalls("howInterstitial"), SizeIs(1));
}

TEST_F(Playing, NewItemsAreAnnouncedOnce)
{
    openRestaurant();
    ObjectsDB::sharedDB().findDescriptor(101)->setNewFlag(true);
    // The second trip to the background happens with the view still open; one tap on CloseButton
    // then leaves no dialog, so no second copy was queued.
    EXPECT_TRUE(play(R"(
        background
        foreground
        until NewItemsView
        background
        foreground
        tap CloseButton
        wait 1
        expect dialogs []
    )"));
}

TEST_F(Playing, APhotoHidesTheDisplayAndTakesNoTaps)
{
    openRestaurant();
    ASSERT_TRUE(play("tap-tile 2 0 \n tap MainScreenPhotoButton \n wait 1 \n tap-tile 4 3"));
    EXPECT_EQ(scene().hand().selected(), nullptr);
    EXPECT_EQ(find("MainScreenUserPanel"), nullptr);
    ASSERT_TRUE(play("tap TakePhotoTakeButton \n until SharePhotoView"));
    EXPECT_NE(find("MainScreenUserPanel"), nullptr);
}

struct LaunchDay {
    int installedDaysAgo;
    int age;
    bool reportsDayOne;
    bool signsIn;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LaunchDay.
void PrintTo(const LaunchDay& day, std::ostream* out)
{
    *out << day.installedDaysAgo << " days after the installation, at " << day.age;
}

class Launching : public RestaurantJourney, public testing::WithParamInterface<LaunchDay> {
protected:
    // Events travel inside batches, so each message of each batch sent is searched for an exact
    // match of the text.
    bool reported(const std::string& event) const
    {
        for (const ConsolidatedAnalyticsMessage& batch : sent<ConsolidatedAnalyticsMessage>())
            for (const ServerMessage& message : batch.messages)
                if (const auto* reported = message.as<StatisticsEvent>(); reported && reported->text == event)
                    return true;
        return false;
    }
};

TEST_P(Launching, ReportsTheDayAfterTheInstallationAndSignsAnAdultIn)
{
    const LaunchDay day = GetParam();
    setup.game.socialUser = "ada";
    // This runs after the introduction has been stored and before the application is made, so the
    // date set here is the one the launch reads.
    beforeLaunch = [day] {
        Settings::get().setInt(settingsKey::kInstallationDate, calendar::today() - day.installedDaysAgo);
        Settings::get().setBool(settingsKey::kGameCenterAutoLogin, true);
    };
    skipIntroduction(day.age);
    ASSERT_TRUE(play("until GameScene \n wait 1"));
    EXPECT_EQ(reported("Day 1"), day.reportsDayOne);
    EXPECT_EQ(GameCenter::isLoggedIn(), day.signsIn);
}

// An installation 1 day ago reports the event, 0 or 2 days ago does not; at 12 the report is still
// made but the sign-in is not.
INSTANTIATE_TEST_SUITE_P(OnDay, Launching,
                         testing::Values(LaunchDay{0, 30, false, true}, LaunchDay{1, 30, true, true},
                                         LaunchDay{2, 30, false, true}, LaunchDay{1, 12, true, false}));

} // namespace
} // namespace simmer::test
