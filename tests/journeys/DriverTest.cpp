/*
 * Tests the tools that the journeys rely on: that a tap on a tile reaches the tile the world would
 * pick, and that game and server share one clock. A bare application with one scene and an empty
 * restaurant takes the place of the game, so no loading or dialogs come into it.
 */
#include "base/Clock.h"
#include "protocol/ServerConnection.h"
#include "protocol/messages/SessionMessages.h"
#include "simulation/WorldController.h"
#include "support/Catalogue.h"
#include "support/Journey.h"
#include "support/Pictures.h"

namespace simmer::test {
namespace {

/// An empty restaurant and nothing else.
class BareRoom : public Application {
public:
    bool didLaunch() override
    {
        usePackagedArt();
        useSmallCatalogue();
        const auto scene = Scene::create();
        const auto street = Node::create();
        // Scaled and shifted, so that a tile's place on the screen depends on the street's
        // transform and a conversion that ignored it would miss.
        street->setScale(0.8f);
        street->setPosition({-350, -300});
        scene->addChild(street);
        WorldController::sharedController().setNodesAnchor(street);
        WorldController::sharedController().setPlayer(&useNewPlayer());
        Stage::get().replaceScene(scene);
        return true;
    }
    void didEnterBackground() override {}
    void willEnterForeground() override {}
};

class DriverTest : public Journey {
protected:
    void SetUp() override
    {
        // Has to be set before the first play(), which already needs the running application.
        setup.makeApplication = [] { return std::make_unique<BareRoom>(); };
        ASSERT_TRUE(play("expect coins 1000\nexpect gems 10\nexpect level 1"));
    }
};

TEST_F(DriverTest, TapTileHitsWhatTheWorldPicks)
{
    const WorldController& world = WorldController::sharedController();
    Touch touch;
    // Keeps the latest touch, so that the very point the script tapped can be handed to the
    // world's own picking.
    Stage::get().runningScene()->setMultiTouchListener([&](TouchPhase, Touches touches) { touch = touches[0]; });
    // The four corners of the floor, 7 by 9 tiles, and both ends of each wall. A negative
    // coordinate marks a wall, which has a picking function of its own.
    for (const Tile tile : {Tile{0, 0}, {6, 0}, {0, 8}, {6, 8}, {-1, 0}, {-1, 8}, {0, -1}, {6, -1}}) {
        ASSERT_TRUE(play(fmt::format("tap-tile {} {}", tile.x, tile.y)));
        const Tile picked =
            tile.x < 0 || tile.y < 0 ? world.pickIsometricWall(&touch) : world.pickIsometricTile(&touch);
        EXPECT_EQ(std::pair(picked.x, picked.y), std::pair(tile.x, tile.y));
    }
    EXPECT_FALSE(play("tap-tile 22 25")) << "off the screen";
}

TEST_F(DriverTest, TheServerSharesTheVirtualClockAndCanBeCutOff)
{
    // Returns no value if no time came back. The reply writes to a local variable, so the wait for
    // it has to stay inside this function.
    const auto askServersLead = [this] {
        std::optional<int> lead;
        ServerConnection::sharedConnection().sendMessage(SyncTimeMessage{}, [&](const ServerMessage* reply) {
            if (const auto* time = messageAs<DeltaTimeMessage>(reply))
                lead = time->deltaTime;
            return true;
        });
        EXPECT_TRUE(play("wait 1"));
        return lead;
    };
    ASSERT_TRUE(play("skip 5000"));
    EXPECT_EQ(askServersLead(), 0);
    // 5000 seconds skipped and one waited for the reply. The lead of 0 shows that the server's
    // clock went along.
    EXPECT_EQ(deviceClock::unixSeconds(), kStartTime + 5001);

    onRequest = [](ByteView, const LocalServer&) { return NoConnection{}; };
    EXPECT_EQ(askServersLead(), std::nullopt);
}

} // namespace
} // namespace simmer::test
