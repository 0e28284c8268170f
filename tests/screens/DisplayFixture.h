/*
 * Runs both displays of the game over a street and gives tests the means to drive them: set the
 * player's age, go visiting and come home, tap buttons, and list what answers or is open. The
 * scene's update() asks the WorldController whose restaurant is current, shows the matching
 * display, then advances the world and the connection. World and settings are shared singletons,
 * so a change shows on a display once frames have run; the helpers that swap the player or the
 * scene step four frames before they return.
 */
#pragma once

#include "engine/Settings.h"
#include "model/Utility.h"
#include "platform/SettingsKeys.h"
#include "protocol/ServerConnectionManager.h"
#include "protocol/messages/NeighborMessages.h"
#include "protocol/messages/TipsMessages.h"
#include "screens/restaurant/hud/MainScreenInterface.h"
#include "screens/social/visit/AwayScreenInterface.h"
#include "simulation/WorldController.h"
#include "support/LogRecorder.h"
#include "support/OnlineTest.h"
#include "ui/BaseView.h"

namespace simmer::test {

/// Carries both displays over a street, as the game scene does, and notes what they report.
class DisplayScene : public Scene, public MainScreenInterfaceDelegate {
public:
    DisplayScene()
    {
        const auto street = Sprite::createOrEmpty("Game/Street.jpg");
        // Subtracting the top of tile (0, 0) puts that tile, not the corner of the picture, at x
        // 540 and 68% of the height.
        simmer::place(this, street, Vec2{540, height() * 0.68f} - grid::topOf(0, 0), anchor::kBottomLeft);
        WorldController::sharedController().setNodesAnchor(street);
        home = simmer::place(this, MainScreenInterface::create(this));
        away = simmer::place(this, AwayScreenInterface::create(this));
        scheduleUpdate();
    }

    void update(float dt) override
    {
        auto& world = WorldController::sharedController();
        // Both flags come from the same question, so one display hides as the other appears. A
        // player swapped in during world.update() below shows from the next frame.
        home->setVisible(world.isOurRestaurant());
        away->setVisible(!world.isOurRestaurant());
        world.update(dt);
        ServerConnectionManager::sharedManager().Update(dt);
    }

    void designButtonPressed() override { reports.push_back("design"); }
    void photoButtonPressed() override { reports.push_back("photo"); }
    void homeButtonPressed() override { reports.push_back("home"); }
    void expandButtonPressed() override { reports.push_back("expand"); }

    Ref<MainScreenInterface> home;
    Ref<AwayScreenInterface> away;
    std::vector<std::string> reports;
};

/// A grown-up at home, in an empty restaurant.
class DisplayFixture : public OnlineTest {
protected:
    DisplayFixture()
    {
        setAge(30);
        player().setRestaurantName("Corner Bistro");
        world().setPlayer(&player());
        startScene();
        server.answer<GetAvailableStars>(AvailableStars{0});
        server.answer<GetPlayerFriendStatus>(GetPlayerFriendStatusResult{FriendStatus::Stranger});
    }

    static WorldController& world() { return WorldController::sharedController(); }
    static DisplayScene& game() { return static_cast<DisplayScene&>(*scene()); }
    static MainScreenInterface& display() { return MainScreenInterface::getInstance(); }

    static void startScene()
    {
        Stage::get().replaceScene(make<DisplayScene>());
        step(4);
    }

    // Makes Utility drop an age it may have read already, which would otherwise outlive the new
    // setting. No frame runs here, so a running display needs a step() from the caller.
    static void setAge(int years)
    {
        Settings::get().setInt(settingsKey::kPlayerAge, years);
        Utility::ForgetUserAge();
    }

    /// Shows an empty restaurant, and lets the questions about it set out.
    static Player& visit(std::uint32_t playerID)
    {
        // The world takes over the visited player, so use the returned reference only while that
        // visit lasts.
        world().setPlayer(std::make_unique<Player>(DataBuffer(emptyRecord(playerID))));
        step(4);
        return *world().getCurrentPlayer();
    }

    static void goHome()
    {
        world().setPlayer(&player());
        step(4);
    }

    /// Those of `names` that are part of the name of a button that would answer a tap.
    static std::vector<std::string> liveAmong(std::vector<std::string> names)
    {
        // The result keeps the order of `names`, not that of the controls: {"Menu", "Wall"} with a
        // live MenuButton alone gives {"Menu"}.
        const auto controls = liveControls();
        std::erase_if(names, [&](const std::string& name) {
            return std::ranges::none_of(controls, [&](auto& control) { return control.name.find(name) != name.npos; });
        });
        return names;
    }

    static std::vector<std::string> dialogs()
    {
        std::vector<std::string> names;
        for (const BaseView* dialog : shownNodes<BaseView>())
            names.push_back(drive::className(*dialog));
        return names;
    }

    static void closeDialogs()
    {
        for (BaseView* dialog : shownNodes<BaseView>())
            dialog->destroyView();
        step();
    }

    /// Taps a button and, if one is given, an item of its menu.
    static void choose(const char* button, const char* item = nullptr)
    {
        tap(button);
        // The menu needs this time to open before its item can be tapped. Without an item both
        // waits still run, one second in all.
        wait(0.4);
        if (item)
            tap(item);
        wait(0.6);
    }

    LogRecorder log;
};

} // namespace simmer::test
