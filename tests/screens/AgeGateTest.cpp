/*
 * Works the two digit wheels of the age dialog by touch, and follows what happens after an age is
 * accepted. enter() turns the wheels and taps the continue button; an accepted age is stored and a
 * SetPlayerViewable request goes out, which a test settles with answerFlag() or server.fail(). The
 * positions of wheels and arrows are in the gate's own coordinates, so they pass through at()
 * before they are touched.
 */
#include "engine/Events.h"
#include "engine/Input.h"
#include "engine/Settings.h"
#include "model/Utility.h"
#include "platform/AdWrapper.h"
#include "platform/SettingsKeys.h"
#include "protocol/GlobalVariables.h"
#include "protocol/messages/SessionMessages.h"
#include "screens/GameSceneLink.h"
#include "screens/account/AgeGateView.h"
#include "support/DialogTable.h"
#include "support/LogRecorder.h"
#include "support/OnlineTest.h"

namespace simmer::test {
namespace {

using namespace testing;

class AgeGateTest : public OnlineTest {
protected:
    static constexpr Vec2 kTens{-32, 0};
    static constexpr Vec2 kOnes{37, 0};
    static constexpr Vec2 kTensUp{-100, 26};
    static constexpr Vec2 kTensDown{-100, -22};
    static constexpr Vec2 kOnesDown{108, -22};

    Vec2 at(Vec2 local) const { return gate->toWorld(local); }

    void press(Vec2 arrow, int times = 1)
    {
        for (int count = 0; count < times; ++count)
            tap(at(arrow));
        wait(0.5);
    }

    // Turns the wheels on from where they stand, so it enters exactly this age only when both are
    // at 0. After two presses on the upper tens arrow, enter(5) stores 25.
    void enter(int age)
    {
        press(kTensDown, age / 10);
        press(kOnesDown, age % 10);
        tap("AgeGateContinue");
        wait(0.5);
    }

    /// Where the tens and the ones stand, in rows.
    static std::vector<float> rows()
    {
        // The digit picture is nineteen rows high, so its offset divided by one row's height gives
        // the row. Rounding to hundredths hides float noise but still shows a wheel that stopped
        // between two rows. Row -9 of the tens, for example, is stored as 90.
        std::vector<float> found;
        for (const Sprite* sprite : shownNodes<Sprite>())
            if (sprite->picture().name.ends_with("AgeGateDigits.png"))
                found.push_back(std::round(sprite->position().y / (sprite->height() / 19) * 100) / 100);
        return found;
    }

    static bool canContinue() { return find("AgeGateContinueButton") != nullptr; }
    static int storedAge() { return Settings::get().getInt(settingsKey::kPlayerAge); }

    /// Answers the request, and returns whether it asked for the player to be seen.
    bool answerFlag(RequestResult result)
    {
        return server.answer<SetPlayerViewable>(SetPlayerViewableResult{result}).visible;
    }

    int closings = 0;
    events::Subscription listener = events::listen(kAgeGateDialogHideEvent, [this](Counted*) { ++closings; });
    Weak<AgeGateView> gate = open(AgeGateView::create());
};

TEST_F(AgeGateTest, TheArrowsStopAtTheEndsAndZeroIsRefused)
{
    // Ten presses move the wheel nine rows, as it stops at the end.
    press(kTensUp, 10);
    EXPECT_THAT(rows(), ElementsAre(-9, 0));
    EXPECT_TRUE(canContinue());
    press(kTensDown, 9);
    EXPECT_FALSE(canContinue());
    // Presses no arrow and taps the continue button with both wheels at 0, which must not close
    // the gate.
    enter(0);
    EXPECT_EQ(closings, 0);

    press(kTensUp, 2);
    enter(5);
    EXPECT_EQ(storedAge(), 25);
}

TEST_F(AgeGateTest, AWheelComesToRestOnARowHoweverTheTouchEnds)
{
    // The row carries over between the rounds: the first drag ends at row 1, and the second starts
    // there and ends at row 2.
    for (int row = 1; const TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
        input::touch(TouchPhase::Began, at(kOnes));
        input::touch(TouchPhase::Moved, at(kOnes + Vec2{0, 30}));
        // A second finger, on the other wheel or beside them, changes nothing.
        for (const Vec2 point : {kTens, Vec2{0, 120}}) {
            input::touch(TouchPhase::Began, at(point), 1);
            input::touch(TouchPhase::Ended, at(point), 1);
        }
        wait(3);
        input::touch(end, at(kOnes + Vec2{0, 30}));
        wait(0.5);
        EXPECT_THAT(rows(), ElementsAre(0, row++));
        EXPECT_TRUE(canContinue());
    }
}

TEST_F(AgeGateTest, AFlingStopsAtNine)
{
    // The finger leaves right after a move of 80 units, so the wheel runs on by itself until its
    // last row stops it.
    input::touch(TouchPhase::Began, at(kTens + Vec2{0, 40}));
    input::touch(TouchPhase::Moved, at(kTens - Vec2{0, 40}));
    input::touch(TouchPhase::Ended, at(kTens - Vec2{0, 40}));
    wait(1);
    EXPECT_THAT(rows(), ElementsAre(-9, 0));
    enter(0);
    EXPECT_EQ(storedAge(), 90);
}

TEST_F(AgeGateTest, AChildIsHiddenAlsoAfterAnAdultHasPlayed)
{
    // An earlier adult age is in place, so the test fails if anything still goes by the old value.
    Settings::get().setInt(settingsKey::kPlayerAge, 40);
    ASSERT_FALSE(Utility::IsUserUnder13());
    player().setRestaurantName("Little Pan");
    AdWrapper::InitFlurry();
    // Drops the calls made so far, so that the check below sees only those that follow the entered
    // age. For a child these may be server requests and nothing else.
    host.takeCalls();
    enter(12);
    EXPECT_TRUE(Utility::IsUserUnder13());
    EXPECT_EQ(Settings::get().getString(settingsKey::kRestaurantName), "Little Pan");
    EXPECT_FALSE(answerFlag(RequestResult::Done));
    EXPECT_THAT(host.takeCalls(), Each(StartsWith("HTTPRequest.")));
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(gate);
}

TEST_F(AgeGateTest, FromThirteenThePlayerIsViewableAndSignedIn)
{
    AdWrapper::InitFlurry();
    // Thirteen is the lowest age that does not count as under 13. Here the event and the Play
    // sign-in do go out.
    enter(13);
    EXPECT_EQ(Settings::get().getString(settingsKey::kRestaurantName), "");
    LogRecorder log;
    EXPECT_TRUE(answerFlag(RequestResult::Done));
    EXPECT_THAT(log.take(), Contains(EndsWith("Player viewable flag set")));
    EXPECT_FALSE(GlobalVariables::offlineMode);
    EXPECT_THAT(host.takeCalls(),
                AllOf(Contains(HasSubstr("AgeGateComplete")), Contains(HasSubstr("loginGooglePlay"))));
}

TEST_F(AgeGateTest, ARefusedFlagSavesAndGoesOffline)
{
    enter(30);
    // Nothing is on disk before the answer, so the files found afterwards come from the refusal.
    ASSERT_TRUE(std::filesystem::is_empty(files.path()));
    answerFlag(RequestResult::Failed);
    EXPECT_TRUE(GlobalVariables::offlineMode);
    EXPECT_FALSE(std::filesystem::is_empty(files.path()));
}

TEST_F(AgeGateTest, AnUnansweredFlagIsSentThreeTimes)
{
    enter(30);
    // After three failures no request is waiting. Unlike a refusal, silence does not switch the
    // game to offline mode.
    server.fail<SetPlayerViewable>(3);
    EXPECT_EQ(server.waiting(), 0u);
    EXPECT_FALSE(GlobalVariables::offlineMode);
}

} // namespace

SIMMER_DIALOG_TABLE(AgeGate, {"AgeGate", [](GameTest&) { return AgeGateView::create(); }});

} // namespace simmer::test
