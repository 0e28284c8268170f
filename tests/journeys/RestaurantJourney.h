#pragma once

#include "app/game/GameScene.h"
#include "drive/script/GameView.h"
#include "model/Player.h"
#include "protocol/messages/PlayerMessages.h"
#include "screens/restaurant/hud/MainScreenInterface.h"
#include "simulation/WorldController.h"
#include "simulation/objects/Counter.h"
#include "support/Journey.h"
#include "support/Screen.h"
#include "ui/BaseView.h"

#include <numeric>

namespace simmer::test {

/// A journey in the starting restaurant, with a look behind the scenes.
class RestaurantJourney : public Journey {
protected:
    static constexpr std::uint32_t kBaconAndEggs = 101;
    static constexpr std::uint32_t kPlatePrice = 6;
    /// One of the restaurants that the server starts with.
    static constexpr std::uint32_t kHouse = 1;

    static GameScene& scene() { return *GameScene::running(); }
    static Player& player() { return *Player::getCurrentPlayer(); }
    static WorldController& world() { return WorldController::sharedController(); }
    static Counter& counter() { return *player().getAllCounters().front(); }
    static Vec2 middleOf(Tile tile) { return drive::tileLocation(tile).value(); }

    /// Starts past the tutorial, with every goal done so that none opens a dialog.
    void openRestaurant(int age = 30)
    {
        skipIntroduction(age);
        ASSERT_TRUE(play("until GameScene"));
        std::vector<std::uint32_t> goals(100);
        std::iota(goals.begin(), goals.end(), 1);
        player().goals.setFinishedGoals(goals);
        MainScreenInterface::getInstance().updateActiveGoals();
        BaseView::clearTemporaryViews();
        ASSERT_TRUE(play("wait 1 \n expect dialogs []"));
    }

    static void stock(std::uint32_t plates)
    {
        counter().store(DishesDB::sharedDB().findDescriptor(kBaconAndEggs), plates);
    }

    void visitHouse()
    {
        scene().visitPlayer(kHouse);
        ASSERT_TRUE(play("wait 1"));
        ASSERT_FALSE(world().isOurRestaurant());
    }
};

} // namespace simmer::test
