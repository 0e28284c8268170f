/*
 * Checks the player record byte by byte: its layouts 0, 1 and 2, its limits, and how it copes with
 * cut, false or unknown data. Frozen records supply real input, while the fixture's helpers build
 * small records section by section where a test needs odd counts or sizes. The usual path is to
 * parse bytes into a Player, look at its members and serialize again. Of the three Serialize
 * flags, the first asks for the old layout, the second stamps the time and the third keeps the
 * layout that was read.
 */
#include "model/ModelTest.h"
#include "model/catalogue/ObjectsDB.h"
#include "protocol/messages/PlayerMessages.h"
#include "simulation/objects/Counter.h"

namespace simmer::test {
namespace {

struct Record : ModelTest {
    static Bytes frozenRecord(int version) { return frozen(fmt::format("record-v{}.bin", version)); }
    static Bytes rewritten(Player& profile) { return profile.Serialize(false, false, true).takeData(); }

    // Packs values as a section's body. The first number is usually a count, as in {1, id::kChair,
    // 0}: one stored item, the chair, then no placed objects.
    static DataBuffer numbers(std::initializer_list<std::uint32_t> values)
    {
        DataBuffer buffer;
        for (const std::uint32_t value : values)
            buffer.writeInt(value);
        return buffer;
    }

    /// A current-layout record of these sections, the grid first.
    static DataBuffer recordOf(PlayerRecordHeader header, const std::vector<DataBuffer>& sections,
                               std::uint8_t version = 2)
    {
        // The part after the header is built first, because the header states its length.
        DataBuffer rest;
        rest.writeBytes(asBytes("FMT"));
        rest.writeByte(version);
        for (const DataBuffer& section : sections)
            record::writeSection(rest, section);
        header.restLength = static_cast<std::uint32_t>(rest.getSize());
        DataBuffer whole;
        header.write(whole);
        whole.writeBytes(rest.getData());
        // Back to the start, so that the buffer is ready for parsing.
        whole.reset();
        return whole;
    }
};

TEST_F(Record, FreshProfileHasItsKnownSize)
{
    EXPECT_EQ(Player().Serialize(false, false, false).getSize(), 2760u);
    // The old layout lacks the later sections, hence the smaller size.
    EXPECT_EQ(Player().Serialize(true, false, false).getSize(), 2644u);
}

TEST_F(Record, FrozenRecordsReadAndWriteBackByteForByte)
{
    for (const int version : {0, 1, 2}) {
        SCOPED_TRACE(version);
        Bytes followed = frozenRecord(version);
        // A foreign byte behind the record shows that reading stops at the record's own end.
        followed.push_back(0xEE);
        DataBuffer buffer(followed);
        Player read(buffer);
        EXPECT_EQ(buffer.bytesLeft(), 1u);
        EXPECT_EQ(rewritten(read), frozenRecord(version));

        EXPECT_EQ(read.getVersion(), version);
        EXPECT_EQ(
            std::tuple(read.getID(), read.getChefID(), read.getName(), read.getRestaurantName(), read.getAvatarID()),
            std::tuple(7u, "ABCDEF", "Ann", "Ann's", 2u));
        EXPECT_THAT(
            (std::array{read.getLevel(), read.getExperience(), read.getCoins(), read.getGems(), read.getHappiness(),
                        read.getPopularity(), read.getMaxAppliances(), read.getLastUpdate()}),
            ElementsAre(3, 250, 123456, 42, 77, 513, 3, kNow));
        // (1, 2) is tiled while (2, 1) is bare, which would expose swapped columns and rows.
        EXPECT_THAT((std::array{read.getWallpaper(8, -1), read.getWallpaper(-1, 2), read.getWallpaper(-1, 3),
                                read.getFloorTile(1, 2), read.getFloorTile(2, 1)}),
                    ElementsAre(id::kWallpaper, id::kWallpaper, 0, id::kFloorTile, 0));
        EXPECT_THAT(read.getInventory(), ElementsAre(id::kChair, id::kChair, id::kTable));
        ASSERT_EQ(read.getObjectsCount(), 4u);
        EXPECT_EQ(read.getAllCounters().at(0)->getStoredAmount(), 25u);
        // Dish levels, badges and collectibles come with layout 1 and finished goals with layout
        // 2; older records leave them at zero.
        EXPECT_EQ(read.cookingLevels.getDishLevel(id::kEggs), version >= 1 ? 1u : 0u);
        EXPECT_EQ(read.badges.getProgressForGoal(BadgeGoalType::GiftsSent), version >= 1 ? 120u : 0u);
        EXPECT_EQ(read.collectibles.collectedAmountForItem(11), version >= 1 ? 2 : 0);
        EXPECT_EQ(read.goals.isGoalFinished(3), version == 2);
    }
}

TEST_F(Record, ServerSaveStampsAndCarriesBothLayouts)
{
    Player read{DataBuffer(frozenRecord(2))};
    // true asks for the old layout and false for the current one. Both stamp the time, but the
    // clock still stands at the record's own kNow, so the bytes agree.
    EXPECT_EQ(read.toSetPlayerMessage(true).record, frozenRecord(0));
    EXPECT_EQ(read.toSetPlayerMessage(false).record, frozenRecord(2));

    deviceClock::advance(5);
    Player legacy{DataBuffer(frozenRecord(0))};
    // A plain player message upgrades an old record to the current layout without touching its
    // time.
    EXPECT_EQ(Player(legacy.toPlayerMessage().getPlayerData()).getVersion(), 2);
    EXPECT_EQ(legacy.getLastUpdate(), kNow);
    legacy.toSetPlayerMessage(true);
    EXPECT_EQ(legacy.getLastUpdate(), kNow + 5);
}

TEST_F(Record, GridOfAnotherSizeFillsWhatItCovers)
{
    player.setRestaurantSize(23, 26);
    player.setFloorTile(0, 1, 7);
    // A grid 25 wide and 1 high holds 25 pieces of top wall (100 to 124), 1 of side wall (125) and
    // 25 floor tiles (126 to 150). Columns 23 and 24 lie beyond the restaurant and are dropped, so
    // the last floor tile kept is 126 + 22 = 148. Row 1 is not covered and keeps its 7.
    DataBuffer grid;
    for (std::uint32_t value = 100; value < 100 + 25 + 1 + 25; ++value)
        grid.writeInt(value);
    DataBuffer record = recordOf({.restaurantWidth = 23, .restaurantHeight = 26, .gridWidth = 25, .gridHeight = 1},
                                 {grid, numbers({1, id::kChair, 0})});
    player.parse(record);

    EXPECT_THAT((std::array{player.getWallpaper(22, -1), player.getWallpaper(-1, 0), player.getFloorTile(0, 0),
                            player.getFloorTile(22, 0), player.getFloorTile(0, 1)}),
                ElementsAre(122, 125, 126, 148, 7));
    EXPECT_THAT(player.getInventory(), ElementsAre(id::kChair));
}

TEST_F(Record, SectionsThatAreNotThereLeaveTheirMembersAlone)
{
    player.cookingLevels.setDishExperience(id::kEggs, 2, 20);
    player.goals.setFinishedGoals({9});
    // Just the first two sections are there, so the dish levels set above must survive.
    DataBuffer endsEarly = recordOf({}, {{}, {}});
    player.parse(endsEarly);
    EXPECT_EQ(player.cookingLevels.getDishLevel(id::kEggs), 2u);

    // The dish section is present with a count of 0, which does clear the levels, and has two
    // numbers left over that must be skipped to find the badges. The goals section is ignored
    // because version 1 does not have one.
    DataBuffer beforeGoals =
        recordOf({}, {{}, {}, numbers({0, 77, 77}), numbers({0, 2, 5, 6}), {}, numbers({1, 8, 0})}, 1);
    player.parse(beforeGoals);
    EXPECT_EQ(player.cookingLevels.getDishLevel(id::kEggs), 0u);
    EXPECT_EQ(player.badges.getProgressForGoal(BadgeGoalType::CoinsSpent), 6u)
        << "found behind a section with bytes to spare";
    EXPECT_THAT(player.goals.getFinishedGoals(), ElementsAre(9));
}

TEST_F(Record, FalseCountsAndSizesAreClamped)
{
    // Counts claim far more entries than follow. Reading has to end with the section's data, keep
    // the one entry that is there, and write back a true count of 1.
    constexpr std::uint32_t kHuge = UINT32_MAX;
    Player read(recordOf(
        {.happiness = 255, .restaurantWidth = 255, .restaurantHeight = 255, .gridWidth = 255, .gridHeight = 255},
        {{},
         numbers({kHuge, id::kChair}),
         numbers({kHuge, id::kEggs, 1, 5}),
         numbers({0, kHuge, 1, 2}),
         numbers({kHuge, 11, 3}),
         numbers({1, 4, kHuge, 5, kHuge, 6})}));

    EXPECT_EQ(std::tuple(read.getHappiness(), read.getRestaurantWidth(), read.getRestaurantHeight()),
              std::tuple(100u, 23, 26));
    EXPECT_THAT(read.getInventory(), ElementsAre(id::kChair));
    EXPECT_EQ(read.cookingLevels.pack().getData(), numbers({1, id::kEggs, 1, 5}).getData());
    EXPECT_EQ(read.collectibles.pack().getData(), numbers({1, 11, 3}).getData());
    EXPECT_EQ(read.goals.pack().getData(), numbers({1, 4, 1, 5, 1, 6}).getData());
    EXPECT_EQ(Player(recordOf({}, {{}, numbers({0, kHuge, id::kChair})})).getObjectsCount(), 1u);
}

TEST_F(Record, OneCutShortAnywhereStillMakesAProfileThatSaves)
{
    const Bytes whole = frozenRecord(2);
    // The grid makes up most of the record, so cuts within it are taken 250 bytes apart to limit
    // the number of saves.
    const auto isInsideGrid = [](std::size_t length) { return length > 80 && length < 2600; };
    for (std::size_t length = 0; length < whole.size(); length += isInsideGrid(length) ? 250 : 1) {
        Player read{DataBuffer(ByteView(whole).first(length))};
        const Bytes saved = rewritten(read);
        Player again{DataBuffer(saved)};
        // A cut record may lose data, so it is not compared with the whole one. What is saved from
        // it must, however, read and save again unchanged.
        ASSERT_EQ(rewritten(again), saved) << length;
    }
}

TEST_F(Record, ObjectsTheCatalogueLacksSurviveASave)
{
    ObjectDescriptor& stove = *ObjectsDB::sharedDB().findDescriptor(id::kStove);
    for (const int version : {0, 2}) {
        SCOPED_TRACE(version);
        // An unknown class stops the reading of objects at the stove. The one before it is loaded,
        // and the remaining three of the four are kept as raw bytes, which lets the save match the
        // original.
        stove.setClass(ObjectClass{77});
        Player read{DataBuffer(frozenRecord(version))};
        EXPECT_THAT(log.take(), Contains("Corrupted data are detected [objects]!"));
        EXPECT_EQ(read.getObjectsCount(), 1u);
        EXPECT_EQ(rewritten(read), frozenRecord(version));

        // The new object is written ahead of the kept bytes. Once the class is known again, all 5
        // load, with the radio at index 1, between the first object and the stove.
        place(read, id::kRadio, 6, 0);
        stove.setClass(ObjectClass::Appliance1);
        const Player healed(read.Serialize(false, false, true));
        ASSERT_EQ(healed.getObjectsCount(), 5u);
        EXPECT_EQ(healed.getObjectAtIndex(1)->getDescriptor()->getID(), id::kRadio);
        EXPECT_EQ(healed.getAllCounters().at(0)->getStoredAmount(), 25u);

        // The kept bytes fit just the layout they came from. Saving in the other one leaves them
        // out, so 2 objects remain: the one that loaded and the radio.
        const Player otherLayout(read.Serialize(version != 0, false, false));
        EXPECT_EQ(otherLayout.getObjectsCount(), 2u);
        EXPECT_THAT(log.take(), testing::Not(Contains(HasSubstr("Corrupted"))));
    }
}

} // namespace
} // namespace simmer::test
