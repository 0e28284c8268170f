#pragma once

#include "model/catalogue/PictureSet.h"
#include "protocol/messages/CatalogueKinds.h"
#include "protocol/wire/Cipher.h"

#include <map>
#include <string>
#include <vector>

namespace simmer {

/// Something a player can buy and place, or a step of expanding the restaurant.
class ObjectDescriptor {
public:
    std::uint32_t getID() const { return id_; }
    void setID(std::uint32_t id) { id_ = id; }
    ObjectClass getClass() const { return objectClass_; }
    void setClass(ObjectClass objectClass) { objectClass_ = objectClass; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::uint32_t getUnlockLevel() const { return unlockLevel_; }
    void setUnlockLevel(std::uint32_t unlockLevel) { unlockLevel_ = unlockLevel; }

    std::uint32_t getPriceValue() const { return price_.get(); }
    PriceType getPriceType() const { return priceType_; }
    void setPrice(std::uint32_t value, PriceType type);

    /// Four names, one for each facing; a list of another length changes nothing.
    const std::vector<std::string>& getRemoteSkinImages() const { return remoteSkins_.all(); }
    void setRemoteSkinImages(const std::vector<std::string>& addresses) { remoteSkins_.setAll(addresses); }
    const std::vector<std::string>& getLocalSkinImages() const { return localSkins_.all(); }
    void setLocalSkinImages(const std::vector<std::string>& names) { localSkins_.setAll(names); }
    std::string getLocalSkinImage(RotationAngle angle) const { return localSkins_.get(angle); }
    void setLocalSkinImage(std::string name, RotationAngle angle) { localSkins_.set(angle, std::move(name)); }

    /// The x, y, width and height of the icon within the first facing's picture. A short list is padded with zeros.
    const std::vector<std::uint32_t>& getCropFrame() const { return cropFrame_; }
    void setCropFrame(std::vector<std::uint32_t> frame);

    /// Where a dish is drawn on the object.
    int getFoodAnchorX() const { return foodAnchorX_; }
    int getFoodAnchorY() const { return foodAnchorY_; }
    void setFoodAnchor(int x, int y);

    std::uint32_t getOptions() const { return options_; }
    void setOptions(std::uint32_t options) { options_ = options; }
    bool isGolden() const { return options_ & kGoldenOption; }

    /// When the offer ends, on the game clock; 0 for never.
    std::uint32_t getExpirationDate() const { return expirationDate_; }
    void setExpirationDate(std::uint32_t expirationDate) { expirationDate_ = expirationDate; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }

    /// Build mode blocks the expansion steps beyond the next one.
    bool isBlocked() const { return blocked_; }
    void setBlocked(bool blocked) { blocked_ = blocked; }

    /// Made visible by an update, and not announced yet.
    bool isNew() const { return newFlag_; }
    void setNewFlag(bool newFlag) { newFlag_ = newFlag; }

private:
    using Skins = PictureSet<RotationAngle, RotationAngle::MinusX>;
    static constexpr std::size_t kCropValues = 4;

    std::uint32_t id_ = 0;
    ObjectClass objectClass_ = ObjectClass::None;
    std::string name_;
    ScrambledAmount price_{0};
    PriceType priceType_ = PriceType::None;
    std::uint32_t unlockLevel_ = 0;
    Skins remoteSkins_;
    Skins localSkins_;
    std::vector<std::uint32_t> cropFrame_ = std::vector<std::uint32_t>(kCropValues);
    int foodAnchorX_ = 0;
    int foodAnchorY_ = 0;
    std::uint32_t options_ = 0;
    std::uint32_t expirationDate_ = 0;
    bool hidden_ = true;
    bool blocked_ = false;
    bool newFlag_ = false;
};

/// The object catalogue. Its pointers stay valid for good, and its lists come in ascending order of id.
class ObjectsDB {
public:
    static ObjectsDB& sharedDB();

    /// Stores a copy, and returns it.
    ObjectDescriptor* insertObject(const ObjectDescriptor& descriptor);
    ObjectDescriptor* findDescriptor(std::uint32_t id);

    std::vector<ObjectDescriptor*> getAllObjects();
    /// Hidden objects included. An object stays filed under the class it was inserted with.
    std::vector<ObjectDescriptor*> objectsForClass(ObjectClass objectClass);
    /// The visible objects that unlock at exactly this level.
    std::vector<ObjectDescriptor*> objectsForLevel(std::uint32_t level);
    std::vector<ObjectDescriptor*> objectsNewlyAdded();

private:
    struct Entry {
        ObjectDescriptor descriptor;
        ObjectClass filedUnder = ObjectClass::None;
    };

    std::vector<ObjectDescriptor*> select(auto keep);

    std::map<std::uint32_t, Entry> entries_;
};

} // namespace simmer
