#pragma once

#include "model/catalogue/Catalogue.h"
#include "model/catalogue/PictureSet.h"
#include "protocol/messages/CatalogueKinds.h"

#include <string>
#include <vector>

namespace simmer {

class ServerMessage;

class DishDescriptor {
public:
    std::uint32_t getID() const { return id_; }
    void setID(std::uint32_t id) { id_ = id; }
    /// A grouping of the catalogue's own, which the game only carries along.
    std::uint32_t getClass() const { return dishClass_; }
    void setClass(std::uint32_t dishClass) { dishClass_ = dishClass; }
    ApplianceClass getApplianceClass() const { return applianceClass_; }
    void setApplianceClass(ApplianceClass applianceClass) { applianceClass_ = applianceClass; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::uint32_t getCookingPrice() const { return cookingPrice_; }
    void setCookingPrice(std::uint32_t cookingPrice) { cookingPrice_ = cookingPrice; }
    std::uint32_t getExperience() const { return experience_; }
    void setExperience(std::uint32_t experience) { experience_ = experience; }
    /// In seconds.
    std::uint32_t getCookingTime() const { return cookingTime_; }
    void setCookingTime(std::uint32_t cookingTime) { cookingTime_ = cookingTime; }
    std::uint32_t getPlatePrice() const { return platePrice_; }
    void setPlatePrice(std::uint32_t platePrice) { platePrice_ = platePrice; }
    std::uint32_t getPlatesNumber() const { return platesNumber_; }
    void setPlatesNumber(std::uint32_t platesNumber) { platesNumber_ = platesNumber; }
    std::uint32_t getUnlockLevel() const { return unlockLevel_; }
    void setUnlockLevel(std::uint32_t unlockLevel) { unlockLevel_ = unlockLevel; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }

    /// Made visible by an update, and not announced yet.
    bool isNew() const { return newlyAdded_; }
    void setNewlyAdded(bool newlyAdded) { newlyAdded_ = newlyAdded; }

    bool isLocked() const { return locked_; }
    void updateLockedFlag(std::uint32_t level) { locked_ = level < unlockLevel_; }

    /// Nine names, one for each stage; a list of another length changes nothing.
    const std::vector<std::string>& getRemoteDishImages() const { return remoteImages_.all(); }
    void setRemoteDishImages(const std::vector<std::string>& addresses) { remoteImages_.setAll(addresses); }
    const std::vector<std::string>& getRemoteDishIcons() const { return remoteIcons_.all(); }
    void setRemoteDishIcons(const std::vector<std::string>& addresses) { remoteIcons_.setAll(addresses); }
    const std::vector<std::string>& getLocalDishImages() const { return localImages_.all(); }
    void setLocalDishImages(const std::vector<std::string>& names) { localImages_.setAll(names); }
    const std::vector<std::string>& getLocalDishIcons() const { return localIcons_.all(); }
    void setLocalDishIcons(const std::vector<std::string>& names) { localIcons_.setAll(names); }

    std::string getRemoteDishImage(DishStage stage) const { return remoteImages_.get(stage); }
    std::string getLocalDishImage(DishStage stage) const { return localImages_.get(stage); }
    std::string getLocalDishIcon(DishStage stage) const { return localIcons_.get(stage); }

private:
    using Pictures = PictureSet<DishStage, DishStage::Icon>;

    std::uint32_t id_ = 0;
    std::uint32_t dishClass_ = 0;
    ApplianceClass applianceClass_ = ApplianceClass::None;
    std::string name_;
    std::uint32_t cookingPrice_ = 0;
    std::uint32_t experience_ = 0;
    std::uint32_t cookingTime_ = 0;
    std::uint32_t platePrice_ = 0;
    std::uint32_t platesNumber_ = 0;
    std::uint32_t unlockLevel_ = 0;
    Pictures remoteImages_;
    Pictures remoteIcons_;
    Pictures localImages_;
    Pictures localIcons_;
    bool hidden_ = true;
    bool locked_ = false;
    bool newlyAdded_ = false;
};

using DishHandle = std::shared_ptr<DishDescriptor>;

class DishesDB : public Catalogue<DishDescriptor> {
public:
    static DishesDB& sharedDB();

    void insertDish(const DishHandle& dish) { insert(dish->getID(), dish); }
    std::vector<DishHandle> getDishes(bool visibleOnly) const { return all(visibleOnly); }

    /// The visible dishes that unlock at exactly this level.
    std::vector<DishHandle> dishesForLevel(std::uint32_t level) const;
    std::vector<DishHandle> dishesNewlyAdded() const;

    /// In cookbook order, which depends on the locked flags: call updateLockedFlag() first.
    std::vector<DishHandle> dishesForAppliance(ApplianceClass appliance) const;
    void updateLockedFlag(std::uint32_t level);

    /// Gives the mastery levels of a CookingLevelsMessage to the player whose restaurant is shown.
    void updateDishLevelsCallback(const ServerMessage* message);
};

/// The mastery levels of a dish: how many cookings in all reach each, and what that pays.
class DishExpLevelsDB {
public:
    static DishExpLevelsDB& sharedDB();

    void addExperienceLevel(std::uint32_t level, std::uint32_t cookings, std::uint32_t coins, std::uint32_t stars);
    bool isLevelAvailable(std::uint32_t level) const { return levels_.contains(level); }

    /// A level that the table lacks needs the largest number there is, and pays nothing.
    std::uint32_t getLevelExperience(std::uint32_t level) const { return itemOf(level).cookings; }
    std::uint32_t getLevelRewardCoins(std::uint32_t level) const { return itemOf(level).coins; }
    std::uint32_t getLevelRewardStars(std::uint32_t level) const { return itemOf(level).stars; }

private:
    struct ExperienceLevelItem {
        std::uint32_t cookings = UINT32_MAX;
        std::uint32_t coins = 0;
        std::uint32_t stars = 0;
    };

    ExperienceLevelItem itemOf(std::uint32_t level) const;

    std::map<std::uint32_t, ExperienceLevelItem> levels_;
};

} // namespace simmer
