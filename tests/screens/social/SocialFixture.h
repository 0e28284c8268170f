/*
 * Puts the social screens on a stage scene of their own and gives their tests short ways to tap
 * and to read what is shown. The fixture's constructor makes that scene current and steps once, so
 * a view opened by a test has it to hand. The scene collects the ids it is asked to visit, and
 * expectVisitTo takes them out again.
 */
#pragma once

#include "engine/Settings.h"
#include "engine/widgets/ScrollView.h"
#include "platform/SettingsKeys.h"
#include "protocol/messages/CatalogueMessages.h"
#include "protocol/messages/GiftMessages.h"
#include "screens/GameSceneLink.h"
#include "support/OnlineTest.h"
#include "ui/BaseView.h"
#include "ui/widgets/ActivityIndicator.h"

#include <fmt/format.h>

namespace simmer::test {

inline constexpr std::uint32_t kDay = 86400;
inline constexpr auto kDone = RequestResult::Done;
inline constexpr auto kFailed = RequestResult::Failed;

/// Player 7 runs "Diner 7".
inline PlayerLightInfoMessage card(std::uint32_t playerID)
{
    // The fifth field alternates between 1 and 2: player 7 gets 1 + 7 % 2 = 2, player 102 gets 1.
    return {playerID, "", 5, 0, static_cast<std::uint8_t>(1 + playerID % 2), fmt::format("Diner {}", playerID), 40};
}

/// The social screens on a scene that notes where they want to go.
class SocialFixture : public OnlineTest {
protected:
    struct Street : Scene, GameSceneLink {
        void visitPlayer(std::uint32_t playerId) override { visits.push_back(playerId); }
        void showDesignView(DesignTab, std::uint32_t, bool) override {}

        std::vector<std::uint32_t> visits;
    };

    SocialFixture()
    {
        Stage::get().replaceScene(street);
        step();
    }

    static ScrollView& list() { return *shownNodes<ScrollView>().at(0); }
    static bool isLoading() { return !shownNodes<ActivityIndicator>().empty(); }
    // -1 stands for a text that is not shown.
    static float heightOnScreen(const char* text) { return find(text) ? find(text)->toWorld({}).y : -1; }
    // -1 stands for a key that was not stored.
    static int setting(const char* key) { return Settings::get().getInt(key, -1); }

    /// Taps, and lets whatever that closes go.
    static void press(const char* name)
    {
        tap(name);
        wait(0.5);
    }

    void expectVisitTo(std::uint32_t playerID)
    {
        // Emptying the list here lets a later call see new visits alone.
        EXPECT_THAT(std::exchange(street->visits, {}), testing::ElementsAre(playerID));
        EXPECT_EQ(BaseView::viewsOpened(), 0);
    }

    Ref<Street> street = make<Street>();
};

} // namespace simmer::test
