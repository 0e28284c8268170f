/*
 * Turns each restaurant description into a player record header, the packed bytes that follow it
 * and a list of placed objects. The tables must already be in the draft, since objects, dishes,
 * badges and levels are looked up there. A reader handles one file: its header comes first,
 * because the room's width and height bound the walls, the floor and the objects. Packing comes
 * last, and its size goes back into the header.
 */
#include "content/Draft.h"
#include "protocol/messages/MessageIO.h"
#include "protocol/wire/RecordLayout.h"

namespace simmer::content {
namespace {

constexpr std::uint32_t kMaxHappiness = 100;
constexpr std::uint32_t kAvatars = 2;
// One step outside the floor: x = -1 is the left wall and y = -1 the right wall.
constexpr int kWall = -1;
/// The count of an empty list, or the id of nothing.
constexpr std::uint32_t kEmpty = 0;

struct Grid {
    // The right wall runs along x and the left wall along y; the floor is indexed by x, then y.
    std::array<std::uint32_t, record::kGridWidth> rightWall{};
    std::array<std::uint32_t, record::kGridHeight> leftWall{};
    std::array<std::array<std::uint32_t, record::kGridHeight>, record::kGridWidth> floor{};

    // This order is the order in the packed grid, so it must stay as it is even if the members
    // move.
    void fields(auto& io) { io(rightWall, leftWall, floor); }
};

/// Reads the description of one restaurant.
class RestaurantReader {
public:
    RestaurantReader(Draft& draft, const std::string& file) : draft_(draft), file_(draft.open(file)) {}

    RestaurantDraft read(std::string key)
    {
        readHeader();
        readWalls();
        readFloor();
        readObjects();
        // Has to follow all the reading above, since a field that has not been asked for yet would
        // count as unread.
        file_.rejectUnreadFields();
        Bytes rest = packRest();
        // Taken before the bytes are moved away in the next statement.
        header_.restLength = static_cast<std::uint32_t>(rest.size());
        return {{std::move(key), header_, std::move(rest)}, objects_};
    }

private:
    void readHeader();
    void readWalls();
    void readFloor();
    void readObjects();
    void place(const Row& row);
    std::uint32_t idOfClass(const Row& reference, ObjectClass wanted) const;

    Bytes packRest() const;
    DataBuffer packObjects() const;
    DataBuffer packBadges() const;

    int width() const { return header_.restaurantWidth; }
    int height() const { return header_.restaurantHeight; }

    const Draft& draft_;
    Row file_;
    PlayerRecordHeader header_;
    Grid grid_;
    std::vector<Placement> objects_;
};

// Packs the values into a buffer of their own, so that they can be handed to writeSection() as one
// block.
DataBuffer packed(const auto&... fields)
{
    DataBuffer buffer;
    MessageWriter{buffer}(fields...);
    return buffer;
}

int coordinate(const Row& row, int least, int most)
{
    return static_cast<int>(row.integer({least, most}));
}

void RestaurantReader::readHeader()
{
    header_.name = file_["name"].text();
    header_.restaurantName = file_["restaurantName"].text();
    header_.level = static_cast<std::uint8_t>(file_.numberOr("level", 1, {1, std::ssize(draft_.levels)}));
    // Levels count from 1 but the list from 0: level 3 takes draft_.levels[2].
    header_.experience = draft_.levels[header_.level - 1];
    header_.avatarID = static_cast<std::uint8_t>(file_.numberOr("avatar", 1, {1, kAvatars}));
    header_.coins = file_.numberOr("coins", 0);
    header_.gems = file_.numberOr("gems", 0);
    header_.happiness = static_cast<std::uint8_t>(file_["happiness"].number({0, kMaxHappiness}));
    header_.popularity = static_cast<std::uint16_t>(file_.numberOr("popularity", 0, {0, UINT16_MAX}));
    header_.restaurantWidth = static_cast<std::uint8_t>(file_["width"].number({kStartingWidth, record::kGridWidth}));
    header_.restaurantHeight =
        static_cast<std::uint8_t>(file_["height"].number({kStartingHeight, record::kGridHeight}));
    // The full grid of the record, whatever the size of the room, which takes up the cells from 0
    // to its own width and height.
    header_.gridWidth = record::kGridWidth;
    header_.gridHeight = record::kGridHeight;
}

std::uint32_t RestaurantReader::idOfClass(const Row& reference, ObjectClass wanted) const
{
    const auto* object = draft_.objects.named(reference);
    // named() has noted the problem already, so there is nothing to add; 0 stands for no object.
    if (!object)
        return 0;
    reference.require(classOf(*object) == wanted, "must be a {}", nameOf(wanted));
    return object->entryID;
}

void RestaurantReader::readWalls()
{
    const Row walls = file_["wallpaper"];
    // The left wall is as long as the room's height, the right wall as its width. Cells beyond the
    // room keep 0.
    std::fill_n(grid_.leftWall.begin(), height(), idOfClass(walls["left"], ObjectClass::Wallpaper));
    std::fill_n(grid_.rightWall.begin(), width(), idOfClass(walls["right"], ObjectClass::Wallpaper));
    walls.rejectUnreadFields();
}

void RestaurantReader::readFloor()
{
    const Row patches = file_["floor"];
    for (const Row& patch : patches.rows()) {
        // A patch without an area covers the whole room.
        int x = 0, y = 0, columns = width(), rows = height();
        if (patch.has("area")) {
            const std::vector<Row> area = patch["area"].rows(4);
            x = coordinate(area[0], 0, width() - 1);
            y = coordinate(area[1], 0, height() - 1);
            // The limit depends on the corner: in a room 7 wide, a patch that starts at x = 5 can
            // have at most 2 columns.
            columns = coordinate(area[2], 1, width() - x);
            rows = coordinate(area[3], 1, height() - y);
        }
        const std::uint32_t tile = idOfClass(patch["object"], ObjectClass::FloorTile);
        // Later patches overwrite earlier ones, so their order in the file matters: a tile for the
        // whole room has to come before the details on top of it.
        for (auto& column : std::span(grid_.floor).subspan(x, columns))
            std::fill_n(column.begin() + y, rows, tile);
        patch.rejectUnreadFields();
    }
    // A cell inside the room that still holds 0 was reached by no patch, or by one whose tile has
    // no known id. Cells outside the room are not looked at.
    const auto isLaid = [this](const auto& column) {
        return std::count(column.begin(), column.begin() + height(), 0) == 0;
    };
    patches.require(std::all_of(grid_.floor.begin(), grid_.floor.begin() + width(), isLaid),
                    "must cover the whole room");
}

void RestaurantReader::readObjects()
{
    const Row objects = file_["objects"];
    for (const Row& row : objects.rows())
        place(row);
    const auto has = [this](ObjectClass wanted) {
        return std::ranges::count(objects_, wanted, &Placement::objectClass) > 0;
    };
    objects.require(has(ObjectClass::Door) && has(ObjectClass::Cashbox), "a restaurant needs a door and a cash desk");
}

void RestaurantReader::place(const Row& row)
{
    const auto* object = draft_.objects.named(row["object"]);
    if (!object)
        return;
    const std::vector<Row> at = row["at"].rows(2);
    // The lower bound lets -1 through for both coordinates; the rules below decide which classes
    // may use it.
    Placement placed{object->entryID, classOf(*object), coordinate(at[0], kWall, width() - 1),
                     coordinate(at[1], kWall, height() - 1)};

    const bool isOnLeftWall = placed.x == kWall;
    const bool isOnRightWall = placed.y == kWall;
    if (placed.objectClass == ObjectClass::Door || placed.objectClass == ObjectClass::WallDecoration) {
        // Exactly one coordinate must be -1: [-1, 3] is on the left wall, while [-1, -1] and [2,
        // 3] both break the rule.
        row.require(isOnLeftWall != isOnRightWall, "belongs on a wall");
        placed.facing = isOnLeftWall ? RotationAngle::MinusX : RotationAngle::MinusY;
        const auto facing = static_cast<std::uint32_t>(placed.facing);
        // The wall settles the facing, so the result is not used. The call lets a row state its
        // facing, with the wall's own as the one value in range.
        row.numberOr("facing", facing, {facing, facing});
    } else {
        const bool isCovering =
            placed.objectClass == ObjectClass::Wallpaper || placed.objectClass == ObjectClass::FloorTile;
        row.require(!isCovering, "wallpaper and floor tiles are laid, not placed");
        row.require(!isOnLeftWall && !isOnRightWall, "belongs on the floor");
        placed.facing = RotationAngle{row.numberOr("facing", 1, {1, 4})};
    }
    // Other classes never have these fields read, nor does a counter without a dish, so stray ones
    // are left for rejectUnreadFields() below. A counter with a dish needs at least one plate.
    if (placed.objectClass == ObjectClass::Counter && row.has("dish")) {
        placed.dishID = draft_.dishes.idOf(row["dish"]);
        placed.plates = row["plates"].number({.least = 1});
    }
    // Places on a wall count as well, so two decorations at [-1, 3] collide. The object joins the
    // list after this test and so does not meet itself.
    const auto isInTheWay = [&](const Placement& other) { return other.x == placed.x && other.y == placed.y; };
    row.require(std::ranges::none_of(objects_, isInTheWay), "[{}, {}] is taken", placed.x, placed.y);
    row.rejectUnreadFields();
    objects_.push_back(placed);
}

DataBuffer RestaurantReader::packObjects() const
{
    DataBuffer block;
    MessageWriter write(block);
    // Two counts open the block: an inventory of none, then the number of placed objects whose
    // entries follow.
    write(/* inventory */ kEmpty, static_cast<std::uint32_t>(objects_.size()));
    for (const Placement& object : objects_) {
        // The coordinates are signed bytes, because objects on a wall have -1.
        write(object.objectID, static_cast<std::uint8_t>(object.facing), static_cast<std::int8_t>(object.x),
              static_cast<std::int8_t>(object.y));
        record::writeSection(block, packed(/* parameters */ kEmpty));
        // What ends an entry depends on its class: three values for an appliance, here idle and
        // without a dish, two for a counter and none for the others. A change here shifts all the
        // entries after it.
        if (isAppliance(object.objectClass))
            write(/* dish */ kEmpty, /* state */ std::uint8_t{0}, /* since */ kEmpty);
        else if (object.objectClass == ObjectClass::Counter)
            write(object.dishID, object.plates);
    }
    return block;
}

DataBuffer RestaurantReader::packBadges() const
{
    // The map puts the badges in ascending order of id. Hidden ones are left out, the others start
    // at level 0, and the counters after them are all 0.
    std::map<std::uint32_t, std::uint8_t> levels;
    for (const AchievementMessage& badge : draft_.badges)
        if (!badge.hidden)
            levels[badge.entryID] = 0;
    return packed(levels, std::vector<std::uint32_t>(kBadgeCounters));
}

Bytes RestaurantReader::packRest() const
{
    // The tag and the version come first, then six sections in a fixed order. Parts that a new
    // restaurant has nothing for are still written, as a count of 0, so that the later ones keep
    // their place; the last section holds two such counts.
    DataBuffer rest;
    rest.writeBytes(asBytes(kPlayerRecordTag));
    rest.writeByte(record::kCurrentVersion);
    record::writeSection(rest, packed(grid_));
    record::writeSection(rest, packObjects());
    record::writeSection(rest, packed(/* cooking levels */ kEmpty));
    record::writeSection(rest, packBadges());
    record::writeSection(rest, packed(/* collectibles */ kEmpty));
    record::writeSection(rest, packed(/* finished goals */ kEmpty, /* goals under way */ kEmpty));
    return std::move(rest).takeData();
}

} // namespace

void readRestaurants(Draft& draft)
{
    // Read first, because its key keeps the same file from being listed among the houses below.
    draft.start = RestaurantReader(draft, kStartFile).read("start");

    // A directory is listed in no particular order, so the names are sorted here before the houses
    // are read. A folder that cannot be opened gives no houses instead of an exception.
    std::set<std::string> houses;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(draft.folder / "restaurants", error))
        if (file.path().extension() == ".json" && file.path().stem() != draft.start.restaurant.key)
            houses.insert(file.path().stem());
    // Just the restaurant is kept for a house; the list of placed objects stays in the draft for
    // the start alone.
    for (const std::string& key : houses)
        draft.houses.push_back(RestaurantReader(draft, "restaurants/" + key + ".json").read(key).restaurant);
}

} // namespace simmer::content
