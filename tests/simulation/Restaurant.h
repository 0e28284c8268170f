#pragma once

#include "engine/Stage.h"
#include "model/Player.h"
#include "simulation/WorldController.h"
#include "simulation/WorldPresenter.h"
#include "simulation/customers/CharactersController.h"
#include "simulation/objects/Appliance.h"
#include "simulation/objects/Cashbox.h"
#include "simulation/objects/Counter.h"
#include "simulation/objects/Door.h"
#include "simulation/objects/PlainObjects.h"
#include "simulation/objects/Table.h"
#include "simulation/overlays/ContextMenu.h"
#include "support/Catalogue.h"
#include "support/LogRecorder.h"
#include "support/Pictures.h"
#include "support/RecordingHost.h"
#include "support/Screen.h"
#include "support/Sounds.h"

#include <gmock/gmock.h>

namespace simmer {

inline void PrintTo(const PathNode& node, std::ostream* out)
{
    *out << '(' << node.x << ", " << node.y << ')';
}

} // namespace simmer

namespace simmer::test {

using testing::Contains, testing::ElementsAre, testing::IsEmpty;
using enum RotationAngle;
using namespace id;

/// Writes down what the restaurant asks of the screens.
class RecordingPresenter : public WorldPresenter {
public:
    std::vector<std::string> take() { return std::exchange(lines_, {}); }
    /// Says yes to the last prompt, or closes the last dialog.
    void confirm() { std::exchange(callback_, {})(); }

    bool buildModeOpen = false;

private:
    void note(std::string line, Callback callback = {});
    void showError(Node&, const std::string& text, Callback onClose) override;
    void showSuccess(Node&, const std::string& text, Callback onClose) override;
    void showSellPrompt(Node&, Prompt prompt, std::uint32_t coins) override;
    void showTrashPrompt(Node&, Prompt prompt) override;
    void showNotEnough(Node&, PriceType missing) override;
    void showCookbook(Appliance&) override { note("cookbook"); }
    void showDishLevelUp(Node&, const DishHandle& dish) override { note("mastered " + dish->getName()); }
    void showMakeGift(Counter&, Callback onAnswered) override { note("make gift", std::move(onAnswered)); }
    void showNeighbors(Node&) override { note("neighbors"); }
    Node* showReward(Node& over, Reward kind, int amount) override;
    void deselectObject() override;
    void openCounterCatalogue() override { note("counter catalogue"); }
    bool isBuildModeOpen() const override { return buildModeOpen; }

    std::vector<std::string> lines_;
    Callback callback_;
};

/// An empty 7 by 9 restaurant of our own with 1000 coins and 20 gems, in a scene that drives it as the game does.
class Restaurant : public testing::Test {
protected:
    /// Exact in binary, so that sums of frames are whole seconds.
    static constexpr float kFrame = 0.125f;
    static constexpr std::uint32_t kStartTime = 1'800'000'000;

    Restaurant();

    static WorldController& world() { return WorldController::sharedController(); }
    static CharactersController& characters() { return CharactersController::sharedController(); }
    static ContextMenu& bar() { return ContextMenu::Instance(); }
    static Player& player() { return *Player::getCurrentPlayer(); }
    static ObjectDescriptor& descriptor(std::uint32_t id) { return *ObjectsDB::sharedDB().findDescriptor(id); }

    template <class Kind = LocationObject>
    static Kind& put(std::uint32_t id, int x, int y, RotationAngle facing = PlusY)
    {
        LocationObject* object = world().placeObject(&descriptor(id), x, y, true);
        if (!object->hangsOnWall())
            object->setAngle(facing);
        return dynamic_cast<Kind&>(*object);
    }
    template <class Kind>
    static Kind& at(int x, int y)
    {
        return dynamic_cast<Kind&>(*world().getObjectAtTile(x, y));
    }

    /// Plays frames; the game clock follows.
    static void run(float seconds = kFrame);
    /// Moves the game clock alone, then plays a frame that takes no time.
    static void skip(double seconds);

    /// Starts over from a player record, in a new scene.
    void open(Bytes record);
    /// Saves the profile, shuts the world down and signs in from that record in a new scene.
    void reload();
    /// Shows a neighbour whose restaurant is a copy of ours.
    static Player& visit();
    static void goHome();

    /// Every button of the action bar as its texts: "Trash", "" for a spacer, "Finish x2".
    static std::vector<std::string> buttons();

    RecordingHost host;
    RecordingPresenter presenter;
    LogRecorder log;
    /// Cooks for 600 s at 15 coins, for 12 experience and 8 plates of 6 coins.
    DishHandle eggs;
    /// Cooks for 7200 s.
    DishHandle stew;
    Ref<Node> street;
};

} // namespace simmer::test
