// The part of Player that writes and reads its record. docs/formats.md has the layout.
#include "model/Player.h"

#include "base/Log.h"
#include "base/Saturate.h"
#include "model/ProfileFile.h"
#include "platform/Platform.h"
#include "protocol/messages/MessageIO.h"
#include "protocol/messages/PlayerMessages.h"
#include "simulation/objects/LocationObject.h"

namespace simmer {
namespace {

/// Reads a row of `count` ids, of which `row` takes as many as it has room for.
void readRow(DataBuffer& block, int count, std::span<std::uint32_t> row)
{
    // Ids beyond the row's room are still read, so that the next row starts at the right place: of
    // 12 ids for 10 slots the last two are dropped. A negative count reads nothing, thanks to the
    // signed comparison.
    for (std::size_t i = 0; std::cmp_less(i, count); ++i) {
        const std::uint32_t id = block.readUnsignedInt();
        if (i < row.size())
            row[i] = id;
    }
}

/// A record may end after any section, which leaves the later members as they are.
void readSectionInto(auto& member, DataBuffer& rest)
{
    if (rest.bytesLeft() == 0)
        return;
    // The member gets a buffer of its own, so bytes it leaves unread are not taken for the start
    // of the next section.
    DataBuffer section = record::readSection(rest);
    member.parse(section);
}

} // namespace

DataBuffer Player::Serialize(bool legacy, bool stamp, bool keepVersion)
{
    // The legacy flag wins over keepVersion. By itself keepVersion chooses the legacy layout only
    // for a profile that was read from one.
    return legacy || (keepVersion && version_ == record::kLegacyVersion) ? packLegacy(stamp) : pack(stamp, keepVersion);
}

DataBuffer Player::pack(bool stamp, bool keepVersion)
{
    const std::uint8_t version = keepVersion ? version_ : record::kCurrentVersion;
    DataBuffer rest;
    rest.writeBytes(asBytes(kPlayerRecordTag));
    rest.writeByte(version);
    record::writeSection(rest, packGrid());
    record::writeSection(rest, packObjects(version));
    // The order of the sections is the one parse() reads. A new section belongs at the end,
    // because a reader takes a record that stops early as lacking only the later ones.
    if (version != record::kLegacyVersion) {
        record::writeSection(rest, cookingLevels.pack());
        record::writeSection(rest, badges.pack());
        record::writeSection(rest, collectibles.pack());
    }
    if (version >= record::kGoalsVersion)
        record::writeSection(rest, goals.pack());
    return packRecord(rest, stamp);
}

DataBuffer Player::packLegacy(bool stamp)
{
    // The legacy layout has no tag and no section lengths: the objects follow directly on the
    // grid, so parseGrid() must consume exactly what packGrid() wrote.
    DataBuffer rest = packGrid();
    rest.writeBytes(packObjects(record::kLegacyVersion).getData());
    return packRecord(rest, stamp);
}

DataBuffer Player::packRecord(const DataBuffer& rest, bool stamp)
{
    // The stamp comes before the header is built, since the header copies lastUpdate_.
    if (stamp)
        lastUpdate_ = Platform::unixTime();
    // Built after the rest, whose length it states. The casts of level, happiness and popularity
    // lose nothing, because those are held to 255, 100 and 65535 when they grow.
    const PlayerRecordHeader header{.playerID = id_,
                                    .chefID = chefID_,
                                    .name = name_,
                                    .level = static_cast<std::uint8_t>(level_),
                                    .experience = experience_,
                                    .avatarID = static_cast<std::uint8_t>(avatar_),
                                    .restaurantName = restaurantName_,
                                    .coins = getCoins(),
                                    .gems = getGems(),
                                    .happiness = static_cast<std::uint8_t>(happiness_),
                                    .popularity = static_cast<std::uint16_t>(popularity_),
                                    .extraAppliances = extraAppliances_,
                                    .restaurantWidth = static_cast<std::uint8_t>(width_),
                                    .restaurantHeight = static_cast<std::uint8_t>(height_),
                                    .gridWidth = kGridWidth,
                                    .gridHeight = kGridHeight,
                                    .lastUpdate = lastUpdate_,
                                    .restLength = static_cast<std::uint32_t>(rest.getSize())};
    DataBuffer buffer;
    header.write(buffer);
    buffer.writeBytes(rest.getData());
    buffer.reset();
    return buffer;
}

DataBuffer Player::packGrid() const
{
    DataBuffer block;
    // Right wall, left wall, then the floor column by column, as parseGrid() reads them. The whole
    // grid is written, not just the restaurant's current size, so tiles outside it are kept too.
    MessageWriter{block}(rightWall_, leftWall_, floor_);
    return block;
}

DataBuffer Player::packObjects(std::uint8_t version) const
{
    // Nobody knows where one unread object ends and the next begins, so they cannot be put into another layout.
    const bool withUnread = version == version_;
    auto count = static_cast<std::uint32_t>(objects_.size());
    // Unread objects count as well, though they are written as raw bytes: 5 made and 3 unread give
    // 8. In another version they are left out of both the count and the bytes.
    addSaturating(count, withUnread ? unreadObjects_.count : 0);

    DataBuffer block;
    MessageWriter{block}(inventory_, count);
    for (LocationObject* object : objects_)
        object->serialize(block, version);
    if (withUnread)
        block.writeBytes(unreadObjects_.bytes);
    return block;
}

void Player::parse(DataBuffer& buffer)
{
    const auto header = PlayerRecordHeader::read(buffer);
    takeHeader(header);

    // Takes the whole stated length out of the buffer at once, so the caller's position ends
    // behind the record however much of the rest is understood.
    DataBuffer rest = record::take(buffer, header.restLength);
    // A record without the tag is a legacy one, and its grid then begins where the tag would have
    // stood.
    version_ = rest.readTag(kPlayerRecordTag) ? rest.readByte() : record::kLegacyVersion;
    if (version_ == record::kLegacyVersion) {
        parseGrid(rest, header.gridWidth, header.gridHeight);
        parseObjects(rest);
    } else {
        DataBuffer grid = record::readSection(rest);
        parseGrid(grid, header.gridWidth, header.gridHeight);
        DataBuffer objects = record::readSection(rest);
        parseObjects(objects);
        readSectionInto(cookingLevels, rest);
        readSectionInto(badges, rest);
        readSectionInto(collectibles, rest);
        if (version_ >= record::kGoalsVersion)
            readSectionInto(goals, rest);
    }
    // The record carries no friends, so those from before must not stay with the profile just
    // read.
    friends.reset();
}

void Player::takeHeader(const PlayerRecordHeader& header)
{
    id_ = header.playerID;
    chefID_ = header.chefID;
    name_ = header.name;
    level_ = header.level;
    experience_ = header.experience;
    avatar_ = header.avatarID;
    restaurantName_ = header.restaurantName;
    setCoins(header.coins);
    setGems(header.gems);
    // The byte could hold up to 255, so the limit that addHappiness() keeps is applied here as
    // well.
    happiness_ = std::min<std::uint32_t>(header.happiness, kMaxHappiness);
    popularity_ = header.popularity;
    extraAppliances_ = header.extraAppliances;
    // The setter clamps the size to the grid, on which the index checks for walls and floor rely.
    setRestaurantSize(header.restaurantWidth, header.restaurantHeight);
    lastUpdate_ = header.lastUpdate;
}

void Player::parseGrid(DataBuffer& block, int gridWidth, int gridHeight)
{
    readRow(block, gridWidth, rightWall_);
    readRow(block, gridHeight, leftWall_);
    // Columns beyond our grid get an empty span: their ids are read and dropped, so a record with
    // a wider grid still leads to the right position for what follows.
    for (int x = 0; x < gridWidth; ++x)
        readRow(block, gridHeight, x < kGridWidth ? floor_[x] : std::span<std::uint32_t>());
}

void Player::parseObjects(DataBuffer& block)
{
    // Emptied first, so that parsing into a used profile does not mix two restaurants.
    inventory_.clear();
    objects_.clear();
    unreadObjects_ = {};

    std::uint32_t count = 0;
    MessageReader(block, kProtocolVersion)(inventory_, count);
    // The count comes from the record, so the end of the block also ends the loop.
    for (; count > 0 && block.bytesLeft() > 0; --count) {
        // Must be taken before construct() moves the position. With a count of 8 and a failure at
        // the sixth object, count is 3 by then, and the bytes from the sixth to the end of the
        // block are copied.
        const ByteView unread = block.unread();
        Ref<LocationObject> object = LocationObject::construct(block, version_);
        if (!object) {
            printLine("Corrupted data are detected [objects]!");
            unreadObjects_ = {count, Bytes(unread.begin(), unread.end())};
            return;
        }
        objects_.push_back(std::move(object));
    }
}

PlayerMessage Player::toPlayerMessage()
{
    return {Serialize(false, false, false).takeData()};
}

SetPlayerMessage Player::toSetPlayerMessage(bool legacy)
{
    return {Serialize(legacy, true, false).takeData()};
}

bool Player::save()
{
    if (id_ == 0)
        return false;
    // toPlayerMessage() does not stamp, so it is done here; otherwise the file would carry the
    // time of an earlier save, and supersedes() would compare by that. The new time stays in
    // memory even if writing fails.
    lastUpdate_ = Platform::unixTime();
    return profileFile::save(toPlayerMessage());
}

} // namespace simmer
