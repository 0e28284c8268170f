/*
 * Settles what the current player pays for furniture and expansions, and what comes back for it.
 * For furniture, payFor runs first and reward follows once a bought piece is placed; a piece from
 * the inventory costs nothing and is not meant to be rewarded. An expansion is charged, labelled
 * and built in one call to expand. Both ways share charge, which opens the dialog when the money
 * is short.
 */
#include "app/game/Purchases.h"

#include "app/Calendar.h"
#include "model/Expansions.h"
#include "model/Player.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "simulation/WorldController.h"
#include "ui/dialogs/NotEnoughView.h"
#include "ui/widgets/Particle.h"

namespace simmer::purchases {
namespace {

constexpr std::uint32_t kCoinsPerExperience = 200;
constexpr std::uint32_t kExperiencePerGem = 5;

Player& player()
{
    return *Player::getCurrentPlayer();
}

bool costsCoins(const ObjectDescriptor& descriptor)
{
    return descriptor.getPriceType() == PriceType::Coins;
}

// The use call both tests the balance and takes the price, so there is no separate check to keep
// in step with it.
bool charge(const ObjectDescriptor& descriptor, Node& over)
{
    const bool coins = costsCoins(descriptor);
    if (coins ? player().useCoins(descriptor.getPriceValue()) : player().useGems(descriptor.getPriceValue()))
        return true;
    NotEnoughView::create(coins ? NotEnoughViewType::Coins : NotEnoughViewType::Gems)->show(&over);
    return false;
}

Ref<Particle> showPrice(const ObjectDescriptor& descriptor, Node* source)
{
    // Widened before the minus sign, because negating an unsigned 32-bit 300 would wrap to
    // 4294966996 instead of giving -300.
    const auto spent = static_cast<int>(-std::int64_t{descriptor.getPriceValue()});
    return Particle::create(costsCoins(descriptor) ? ParticleCoins : ParticleGems, spent, source);
}

// Coin prices round up: 400 coins give 2, 450 give 2 + 1 = 3, and 0 gives 0. Testing the remainder
// avoids adding 199 to the price, which could overflow. Gem prices multiply: 3 gems give 15.
std::uint32_t experienceFor(const ObjectDescriptor& descriptor)
{
    const std::uint32_t price = descriptor.getPriceValue();
    return costsCoins(descriptor) ? price / kCoinsPerExperience + (price % kCoinsPerExperience != 0)
                                  : price * kExperiencePerGem;
}

} // namespace

Payment payFor(LocationObject& piece)
{
    const ObjectDescriptor& descriptor = *piece.getDescriptor();
    // Comes before the inventory, so a stored appliance is refused too while the slots are full,
    // and stays stored.
    if (isAppliance(descriptor.getClass()) && player().getAppliancesCount() >= player().getMaxAppliances()) {
        NotEnoughView::create(NotEnoughViewType::ApplianceSlots)->show(&piece);
        return Payment::Refused;
    }
    if (player().takeStoredItem(descriptor.getID()))
        return Payment::FromInventory;
    if (!charge(descriptor, piece))
        return Payment::Refused;
    player().goals.itemPurchased(descriptor.getID());
    return Payment::Bought;
}

void reward(LocationObject& piece)
{
    const ObjectDescriptor& descriptor = *piece.getDescriptor();
    const std::uint32_t experience = experienceFor(descriptor);
    // The price label is made first, as an argument, and then serves as the node for the
    // experience label.
    Particle::create(ParticleExperience, static_cast<int>(experience), showPrice(descriptor, piece.getSkin()));
    // Logged before the experience is added, so the level is the one at which the player bought.
    Analytics::getInstance().ItemPurchased(player().getID(), descriptor.getID(), player().getLevel(),
                                           std::max(calendar::daysSinceInstallation(), 0));
    player().addExperience(experience);
}

bool isAvailable(const ObjectDescriptor& descriptor)
{
    const std::uint32_t expiry = descriptor.getExpirationDate();
    // An expiry of 0 means no end date. Otherwise the sale ends at the very second of expiry,
    // since the comparison is strict.
    const bool forSale = !descriptor.isHidden() && player().getLevel() >= descriptor.getUnlockLevel() &&
                         (expiry == 0 || expiry > Platform::unixTime());
    // A stored copy overrides hiding, level and expiry alike.
    return forSale || player().getStoredAmount(descriptor.getID()) > 0;
}

bool expand(const ObjectDescriptor& expansion, Node& labelSource)
{
    WorldController& world = WorldController::sharedController();
    // The charge stands last, so nothing is taken when one of the other tests fails. The step is
    // compared by address: an equal copy of the descriptor is refused.
    if (!world.isOurRestaurant() || &expansion != expansions::next(player()) || !charge(expansion, labelSource))
        return false;
    showPrice(expansion, &labelSource);
    // Read once before the size changes, so that width and height belong to the same step.
    const int step = expansions::nextStep(player());
    player().setRestaurantSize(expansions::widthAfter(step), expansions::heightAfter(step));
    world.updateRestaurantExpand();
    player().goals.restaurantSizeChanged();
    return true;
}

} // namespace simmer::purchases
