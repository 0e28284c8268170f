/*
 * Maps a requirement to the icon of its row and to the place where the player can fulfil it. Both
 * entry points choose by goal type and look up dishes or objects by the required ID, and both
 * share one table for whole kinds of objects. Dialogs are shown on the origin node, while build
 * mode is reached through the nearest GameSceneLink above it. Nothing is kept between calls except
 * the install link, which goes into the settings.
 */
#include "screens/restaurant/goals/RequirementGuide.h"

#include "engine/Settings.h"
#include "model/catalogue/ObjectsDB.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"
#include "screens/GameSceneLink.h"
#include "screens/account/ProfileView.h"
#include "screens/restaurant/cookbook/CookbookView.h"
#include "screens/social/invite/InviteView.h"
#include "simulation/WorldController.h"
#include "simulation/objects/Appliance.h"
#include "ui/dialogs/DialogView.h"
#include "ui/dialogs/RateUsView.h"

#include <fmt/format.h>

namespace simmer::requirementGuide {
namespace {

using enum GoalRequirementType;

struct KindRow {
    ObjectKind kind;
    // The part of the file name after "GoalOverview", or null for no icon.
    const char* icon;
    DesignTab tab;
};

// Ties each kind to both its icon and its tab. The first match counts, so a kind needs just one
// row and the order is free.
constexpr KindRow kKinds[] = {
    {ObjectKind::Tables, "AddTable", DesignTab::Tables},
    {ObjectKind::Chairs, "AddChair", DesignTab::Chairs},
    {ObjectKind::Appliances, "AddAppliance", DesignTab::Appliances},
    {ObjectKind::FloorDecorations, "AddFloorDecor", DesignTab::FloorDecorations},
    {ObjectKind::WallDecorations, "AddWallDecor", DesignTab::WallDecorations},
    {ObjectKind::Counters, "AddCounter", DesignTab::Counters},
    {ObjectKind::Wallpapers, "AddWallpaper", DesignTab::Wallpapers},
    {ObjectKind::FloorTiles, "AddFloorTile", DesignTab::FloorTiles},
};

/// An unknown kind has no icon and leads to the first tab.
KindRow rowOf(ObjectKind kind)
{
    const auto* found = std::ranges::find(kKinds, kind, &KindRow::kind);
    return found != std::end(kKinds) ? *found : KindRow{kind, nullptr, DesignTab::Tables};
}

KindRow requiredKind(const GoalRequirement& requirement)
{
    // For KindPurchased and KindOwned the required ID holds the number of an ObjectKind instead of
    // the ID of an object.
    return rowOf(static_cast<ObjectKind>(requirement.getRequiredID()));
}

const char* fixedIconName(const GoalRequirement& requirement)
{
    switch (requirement.getGoalType()) {
    case FriendAdded:
        return "AddFriends";
    case KindPurchased:
    case KindOwned:
        return requiredKind(requirement).icon;
    case AppInstalled:
        return "InstallApp";
    case ClientServed:
        return "ServeCustomer";
    case UserRegistered:
        return "Facebook";
    case NameChanged:
        return "NameRestaurant";
    case AppRated:
        return "RateIcon";
    case LevelReached:
        return "Level";
    case CoinsEarned:
    case TipsGiven:
    case TipsCollected:
    case GiftSent:
        return "Coins";
    case RestaurantSize:
        return "Expand";
    default:
        return nullptr;
    }
}

void openModal(BaseView* dialog, Node& origin)
{
    if (!dialog)
        return;
    // Set before the dialog is shown, so that it is modal from the start.
    dialog->setModal(true);
    dialog->show(&origin);
}

void openProfile(void (ProfileView::*firstStep)(), Node& origin)
{
    if (const auto profile = ProfileView::create()) {
        // The step is scheduled while the profile is still off screen, so it is already waiting
        // when the dialog appears.
        std::invoke(firstStep, *profile);
        openModal(profile, origin);
    }
}

void openCookbook(std::uint32_t dishID, Node& origin)
{
    const DishHandle dish = DishesDB::sharedDB().findDescriptor(dishID);
    if (!dish)
        return;
    // Takes the first empty appliance of the dish's class. If all of them are busy, or the player
    // has none, an error names the dish instead; an unknown dish opens nothing at all.
    for (Appliance* appliance : WorldController::sharedController().getAllAppliances())
        if (appliance->getApplianceClass() == dish->getApplianceClass() && appliance->isEmpty())
            return openModal(CookbookView::create(appliance, dish, false), origin);
    ErrorView::create(fmt::format("You have not empty appliance to be able to cook {}", dish->getName()))
        ->show(&origin);
}

void openInstallPage(const GoalRequirement& requirement)
{
    const std::string link = requirement.getInstallURL(Platform::getPlatformCode());
    if (link.empty())
        return;
    // Stored before the link is opened, since that may send the game to the background. A platform
    // without a link leaves the stored one untouched.
    Settings::get().setString(settingsKey::kInstallRequirement, link);
    Platform::openURL(link);
}

void openBuildMode(Node& origin, DesignTab tab, std::uint32_t objectID, bool full)
{
    if (auto* game = origin.nearest<GameSceneLink>())
        game->showDesignView(tab, objectID, full);
}

void offerObject(std::uint32_t objectID, Node& origin)
{
    // A known object opens the tab of its kind and passes its ID along. An unknown one falls back
    // to the Tables tab with ID 0 and the full view.
    if (const ObjectDescriptor* object = ObjectsDB::sharedDB().findDescriptor(objectID))
        openBuildMode(origin, rowOf(kindOf(object->getClass())).tab, objectID, false);
    else
        openBuildMode(origin, DesignTab::Tables, 0, true);
}

} // namespace

// Only objects bring a crop frame of their own. An unknown dish or object, or a kind missing from
// the table, ends in an empty icon; the first two don't go on to the fixed names.
Icon iconOf(const GoalRequirement& requirement)
{
    const GoalRequirementType type = requirement.getGoalType();
    if (type == DishServed) {
        if (const DishHandle dish = DishesDB::sharedDB().findDescriptor(requirement.getRequiredID()))
            return {dish->getLocalDishImage(DishStage::Icon)};
    } else if (type == ItemPurchased || type == ItemOwned) {
        if (const ObjectDescriptor* object = ObjectsDB::sharedDB().findDescriptor(requirement.getRequiredID()))
            return {object->getLocalSkinImage(RotationAngle::PlusY), object->getCropFrame()};
    } else if (const char* name = fixedIconName(requirement)) {
        return {fmt::format("Interface/GoalOverview/GoalOverview{}.png", name)};
    }
    return {};
}

void leadTo(const GoalRequirement& requirement, Node& origin)
{
    switch (requirement.getGoalType()) {
    case DishServed:
        return openCookbook(requirement.getRequiredID(), origin);
    case ItemPurchased:
    case ItemOwned:
        return offerObject(requirement.getRequiredID(), origin);
    case FriendAdded:
        return openModal(InviteView::create(), origin);
    case KindPurchased:
    case KindOwned:
        return openBuildMode(origin, requiredKind(requirement).tab, 0, true);
    case AppInstalled:
        return openInstallPage(requirement);
    case UserRegistered:
        return openProfile(&ProfileView::scheduleFacebookConnect, origin);
    case NameChanged:
        return openProfile(&ProfileView::scheduleChangeName, origin);
    case AppRated:
        return openModal(RateUsView::create(), origin);
    case RestaurantSize:
        // Extend is the one tab opened without the full view though no object is named.
        return openBuildMode(origin, DesignTab::Extend, 0, false);
    // Types with no destination of their own, such as ClientServed, end up at the Tables tab.
    default:
        return openBuildMode(origin, DesignTab::Tables, 0, true);
    }
}

} // namespace simmer::requirementGuide
