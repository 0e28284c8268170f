#pragma once

#include "base/Files.h"
#include "base/Ref.h"
#include "model/FriendsManager.h"
#include "model/PlayerTips.h"
#include "model/catalogue/DishesDB.h"
#include "model/catalogue/GiftsDB.h"
#include "model/progress/GoalsManager.h"
#include "model/progress/PlayerBadges.h"
#include "model/progress/PlayerCollectibles.h"
#include "model/progress/PlayerCookingLevels.h"
#include "protocol/wire/Cipher.h"
#include "protocol/wire/RecordLayout.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace simmer {

class Counter;
class LocationObject;
struct PlayerMessage;
struct PlayerRecordHeader;
struct SetPlayerMessage;

/// Dispatched, without data, after the level-up dialog has been shown.
inline constexpr char kPlayerLevelUpEvent[] = "PLAYER_LEVEL_UP";

/// The profile of one restaurant, the player's own or a visited one. Money, experience and happiness change only on the
/// current player, so that nothing played in a neighbour's restaurant enriches it. Copied only through its record.
class Player : public Tracked {
public:
    /// The largest restaurant there is room for, in tiles.
    static constexpr int kGridWidth = record::kGridWidth;
    static constexpr int kGridHeight = record::kGridHeight;
    static constexpr int kStartingWidth = 7;
    static constexpr int kStartingHeight = 9;
    static constexpr std::uint32_t kMaxHappiness = 100;

    Player();
    explicit Player(DataBuffer& buffer);
    explicit Player(DataBuffer&& buffer) : Player(buffer) {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    virtual ~Player();

    /// The profile of this device; null until it has been loaded.
    static Player* getCurrentPlayer();
    static void setCurrentPlayer(std::unique_ptr<Player> player);
    static void shutdown() { setCurrentPlayer(nullptr); }
    bool isCurrent() const { return this == getCurrentPlayer(); }

    /// The salted digest under which the server knows a social-network account.
    static std::string getHashedID(const std::string& accountID);

    /// 0 until the server has given one.
    std::uint32_t getID() const { return id_; }
    const std::string& getChefID() const { return chefID_; }
    void setChefID(std::string chefID) { chefID_ = std::move(chefID); }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getRestaurantName() const { return restaurantName_; }
    void setRestaurantName(std::string restaurantName) { restaurantName_ = std::move(restaurantName); }
    std::uint32_t getAvatarID() const { return avatar_; }
    void setAvatar(std::uint32_t avatar) { avatar_ = avatar; }

    bool isRegistered() const;
    /// The first age given, kept for the life of this profile; 0 until then.
    int getUserAge() const;
    bool isUnder13() const;

    std::uint32_t getCoins() const { return coins_.get(); }
    void setCoins(std::uint32_t coins) { coins_.set(coins); }
    std::uint32_t getGems() const { return gems_.get(); }
    void setGems(std::uint32_t gems) { gems_.set(gems); }
    /// `log` counts the gain in the analytics.
    void addCoins(std::uint32_t amount, bool log);
    void addGems(std::uint32_t amount, bool log);
    bool useCoins(std::uint32_t amount);
    bool useGems(std::uint32_t amount);

    std::uint32_t getLevel() const { return level_; }
    std::uint32_t getExperience() const { return experience_; }
    /// Raises the level by one at most. At the top level nothing is added.
    void addExperience(std::uint32_t amount);
    /// Negative when a level is overdue.
    int getExperienceToNextLevel() const;

    std::uint32_t getHappiness() const { return happiness_; }
    void addHappiness();
    void consumeHappiness();
    std::uint32_t getPopularity() const { return popularity_; }
    void addPopularity(std::uint32_t stars);

    int getRestaurantWidth() const { return width_; }
    int getRestaurantHeight() const { return height_; }
    void setRestaurantSize(int width, int height);

    /// The left wall's slots are (-1, y), the right wall's (x, -1). Outside the restaurant reads 0 and writes nothing.
    std::uint32_t getWallpaper(int x, int y) const;
    void setWallpaper(int x, int y, std::uint32_t objectID);
    std::uint32_t getFloorTile(int x, int y) const;
    void setFloorTile(int x, int y, std::uint32_t objectID);

    /// In the order of placing.
    const std::vector<Ref<LocationObject>>& getObjects() const { return objects_; }
    std::size_t getObjectsCount() const { return objects_.size(); }
    /// Null past the end.
    LocationObject* getObjectAtIndex(std::size_t index) const;
    void addObject(LocationObject* object);
    /// The object lives on to the end of the frame.
    void removeObject(LocationObject* object);

    std::uint32_t getAppliancesCount() const;
    std::uint32_t getMaxAppliances() const;
    void addExtraAppliance();

    /// One object id for each stored copy, in the order of storing.
    const std::vector<std::uint32_t>& getInventory() const { return inventory_; }
    void storeItem(std::uint32_t objectID) { inventory_.push_back(objectID); }
    bool takeStoredItem(std::uint32_t objectID);
    std::uint32_t getStoredAmount(std::uint32_t objectID) const;

    void clearTips() { tips_.clear(); }
    void addTips(const PlayerTips& tips) { tips_.push_back(tips); }
    void consumeTips(PlayerTips tips);
    /// Null when there are none; good until the tips next change.
    const PlayerTips* getTipsAtTable(const LocationObject* table) const;
    bool hasTipsAtTable(const LocationObject* table) const { return getTipsAtTable(table) != nullptr; }
    const PlayerTips* findTips(std::uint32_t entryID) const;
    /// A random table on which tips can be left; null when there is none.
    LocationObject* getTableWithoutTips() const;

    std::vector<Counter*> getAllCounters() const;
    Counter* getEmptyCounter() const;
    bool hasAvailableCounter(const DishHandle& dish) const;
    /// The counter that holds this dish; else an empty one, after merging those of the most widespread dish.
    Counter* getAvailableCounter(const DishHandle& dish);

    /// When it cannot, `error` receives the reason to show.
    bool canApplyGift(const GiftHandle& gift, std::string* error = nullptr) const;
    void applyGift(const GiftHandle& gift);

    // What the server reports about this restaurant; none of it is in the record.
    std::uint32_t getAvailableStars() const { return availableStars_; }
    void setAvailableStars(std::uint32_t availableStars) { availableStars_ = availableStars; }
    std::uint32_t getPostsAmount() const { return postsAmount_; }
    void setPostsAmount(std::uint32_t postsAmount) { postsAmount_ = postsAmount; }
    bool isCanSendGift() const { return canSendGift_; }
    void setCanSendGift(bool canSendGift) { canSendGift_ = canSendGift; }

    /// When the profile was last saved, on the game clock; 0 for never.
    std::uint32_t getLastUpdate() const { return lastUpdate_; }
    std::uint32_t getDeltaFromLastSession() const;

    /// The version of the record this profile was read from.
    std::uint8_t getVersion() const { return version_; }
    /// The record, ready to read. `stamp` first sets the last update to now; `keepVersion` writes getVersion() in place
    /// of the newest.
    DataBuffer Serialize(bool legacy, bool stamp, bool keepVersion);
    DataBuffer pack(bool stamp, bool keepVersion);
    DataBuffer packLegacy(bool stamp);
    /// Reads one record, which may be anybody's work, and leaves the position behind it.
    void parse(DataBuffer& buffer);

    PlayerMessage toPlayerMessage();
    /// For the server save. Stamps the last update.
    SetPlayerMessage toSetPlayerMessage(bool legacy);

    /// Writes the profile file; a profile without an id is not written. On failure the old file stays.
    bool save();

    PlayerCookingLevels cookingLevels;
    PlayerBadges badges;
    PlayerCollectibles collectibles;
    GoalsManager goals;
    FriendsManager friends;
    bool tutorialActive = false;

private:
    /// The first placed object that the catalogue could not make and all after it, kept so that a save loses nothing.
    struct UnreadObjects {
        std::uint32_t count = 0;
        Bytes bytes;
    };

    bool hasWallSlot(int x, int y) const;
    bool hasFloorCell(int x, int y) const;
    std::vector<LocationObject*> objectsOfKind(ObjectKind kind) const;

    DataBuffer packRecord(const DataBuffer& rest, bool stamp);
    DataBuffer packGrid() const;
    DataBuffer packObjects(std::uint8_t version) const;
    void takeHeader(const PlayerRecordHeader& header);
    void parseGrid(DataBuffer& block, int gridWidth, int gridHeight);
    void parseObjects(DataBuffer& block);

    std::uint32_t id_ = 0;
    std::string chefID_;
    std::string name_;
    std::string restaurantName_ = "Guest";
    std::uint32_t avatar_ = 1;
    ScrambledAmount coins_{0};
    ScrambledAmount gems_{0};
    std::uint32_t level_ = 1;
    std::uint32_t experience_ = 0;
    std::uint32_t happiness_ = 30;
    std::uint32_t popularity_ = 0;
    std::uint32_t extraAppliances_ = 0;
    std::uint32_t lastUpdate_ = 0;
    std::uint8_t version_ = 0;

    int width_ = kStartingWidth;
    int height_ = kStartingHeight;
    std::array<std::uint32_t, kGridHeight> leftWall_{};
    std::array<std::uint32_t, kGridWidth> rightWall_{};
    std::array<std::array<std::uint32_t, kGridHeight>, kGridWidth> floor_{};
    std::vector<Ref<LocationObject>> objects_;
    UnreadObjects unreadObjects_;
    std::vector<std::uint32_t> inventory_;

    std::vector<PlayerTips> tips_;
    std::uint32_t availableStars_ = 0;
    std::uint32_t postsAmount_ = 0;
    bool canSendGift_ = false;
    mutable int age_ = 0;
};

} // namespace simmer
