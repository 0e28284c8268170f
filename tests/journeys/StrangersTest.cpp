/*
 * Makes twelve visits in a row, each with a player record damaged on its way in, and checks that
 * the game holds up and finds its way home. Every pass alters the reply before the visit asks for
 * it, and the return must bring back the player's own ID.
 */
#include "RestaurantJourney.h"
#include "protocol/messages/PlayerMessages.h"

#include <random>

namespace simmer::test {
namespace {

using Strangers = RestaurantJourney;

// The server passes a record on unread, so its owner decides what a visitor's game is given.
TEST_F(Strangers, AnyRestaurantCanBeVisitedAndLeftAgain)
{
    openRestaurant();
    const std::uint32_t ownID = player().getID();
    // The fixed seed makes a failing visit come out the same on the next run.
    std::mt19937 random(1);
    for (int visit = 0; visit < 12; ++visit) {
        SCOPED_TRACE(visit);
        changeReply<PlayerMessage>([&random, visit](PlayerMessage& reply) {
            DataBuffer input(reply.record);
            PlayerRecordHeader header = PlayerRecordHeader::read(input);
            const std::uint8_t extremes[] = {0, 1, 255};
            for (std::uint8_t* field : {&header.level, &header.avatarID, &header.happiness, &header.restaurantWidth,
                                        &header.restaurantHeight})
                *field = random() % 2 ? *field : extremes[random() % 3];
            // Visits 0 and 8 get the longest name in 0xFF bytes, which are never valid UTF-8,
            // visit 4 the longest in W, and the others nine W.
            header.restaurantName =
                std::string(visit % 4 == 0 ? DataBuffer::kLongestString : 9, visit % 8 ? 'W' : '\xFF');

            DataBuffer output;
            header.write(output);
            output.writeBytes(input.unread());
            reply.record = std::move(output).takeData();
            // The placed objects are at the end.
            for (int i = 0; i < 6; ++i)
                reply.record.rbegin()[random() % 700] = random() % 2 ? extremes[random() % 3] : random() % 24;
        });
        scene().visitPlayer(kHouse + visit % 6);
        ASSERT_TRUE(play("wait 12"));
        ASSERT_FALSE(world().isOurRestaurant());
    }
    scene().homeButtonPressed();
    ASSERT_TRUE(play("wait 1"));
    EXPECT_TRUE(world().isOurRestaurant());
    EXPECT_EQ(player().getID(), ownID);
}

} // namespace
} // namespace simmer::test
