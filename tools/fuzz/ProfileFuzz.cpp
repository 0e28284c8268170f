// Each input is tried as a profile file and, since few get past the checksum, as a bare player record.

#include "Fuzz.h"
#include "base/Log.h"
#include "model/Player.h"
#include "model/ProfileFile.h"
#include "model/catalogue/CatalogueMessages.h"

using namespace simmer;

namespace {

/// An object of every class, with the id 100 x class + 1, and a few dishes, goals and badges for the progress to name.
void fillCatalogue()
{
    const auto add = [](const ServerMessage& table) { catalogue::merge(table, catalogue::Source::Cache); };
    catalogue::addBuiltInRows();
    // The ids are chosen to meet those in playALittle(): it serves dish 2, which is what each
    // goal's first requirement names, twice over, and raises dish 1. Class 3 gets the object 301.
    for (std::uint8_t n = 1; n <= 17; ++n) {
        add(ObjectsMessage{{{.entryID = 100u * n + 1, .objectClass = n}}});
        add(DishesMessage{{{.entryID = n, .cookingTime = 60}}});
        add(GoalsMessage{{{.entryID = n, .requirements = {{.type = n, .requirement = 2, .amount = 2}, {.type = 8}}}}});
        add(AchievementsMessage{{{.entryID = n, .goalType = n, .bronzeGoal = 1, .silverGoal = 2, .goldGoal = 3}}});
    }
}

void playALittle(Player& player)
{
    // Width and height less one is the last tile of the floor, and x = -1 below is a wall, so both
    // edges of whatever room size the record gave are written to.
    player.setFloorTile(player.getRestaurantWidth() - 1, player.getRestaurantHeight() - 1, 1);
    player.setWallpaper(-1, player.getRestaurantHeight() - 1, 1);
    player.applyGift(std::make_shared<GiftDescriptor>(1, GiftClass::Dish, 3, 10, false, false));
    player.cookingLevels.increaseDishExperience(1);
    player.goals.dishServed(2);
    player.goals.lookForFinishedGoals();
}

void readRecord(DataBuffer input)
{
    // The player is made current before anything is done with it; the reference stays good until
    // another takes its place or shutdown() is called.
    Player::setCurrentPlayer(std::make_unique<Player>(input));
    Player& player = *Player::getCurrentPlayer();
    playALittle(player);
    // Nothing is compared here: the point is that the record can be written in this form and a
    // player built from it without a crash.
    const Player inItsOwnVersion(player.Serialize(false, false, true));

    // Taken after the play, so the comparison at the end covers those changes as well as what the
    // input held.
    const PlayerMessage saved = player.toPlayerMessage();
    const auto file = profileFile::decode(profileFile::encode(saved));
    // The bundle points into the decoded file, which must therefore outlive it.
    const auto* bundle = messageAs<ConsolidatedPlayerData>(file);
    fuzz::require(bundle && bundle->find<PlayerMessage>(), "whatever was read can be saved");
    Player loaded(bundle->find<PlayerMessage>()->getPlayerData());
    fuzz::require(loaded.toPlayerMessage().record == saved.record, "a saved profile loads as it was");
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Done once per process, as the catalogue serves all inputs. The comma keeps the order: the
    // log is silenced before the tables are filled.
    [[maybe_unused]] static const bool isReady = (setLogSink([](auto, auto) {}), fillCatalogue(), true);
    const ByteView bytes(data, size);

    const auto file = profileFile::decode(bytes);
    if (const auto* bundle = messageAs<ConsolidatedPlayerData>(file); bundle && bundle->find<PlayerMessage>())
        readRecord(bundle->find<PlayerMessage>()->getPlayerData());
    // Tried even when the input was a good profile file, since the two readings are independent.
    readRecord(DataBuffer(bytes));

    // Many inputs can run in one process, so this one's player is not left over for the next.
    Player::shutdown();
    releaseFrameObjects();
    return 0;
}
