/*
 * Sorts received gifts into stacks and words the total of each. stackUp orders the gifts by shelf
 * and id, then walks them once, so the order of the sort decides both the grouping and the
 * display.
 */
#include "screens/social/gifts/StackGift.h"

#include "screens/social/ReceivedGift.h"

#include <fmt/format.h>

#include <algorithm>

namespace simmer {
namespace {

// The sort compares these values, so their order here is the order of the shelves on screen.
enum class Shelf { Singles, Catalogue, MadeObjects };

std::pair<Shelf, std::uint32_t> placeOf(const GiftNotificationMessage& gift)
{
    const GiftClass madeOf{gift.getType()};
    const Shelf shelf = madeOf == GiftClass::None     ? Shelf::Catalogue
                        : madeOf == GiftClass::Object ? Shelf::MadeObjects
                                                      : Shelf::Singles;
    return {shelf, gift.getGiftID()};
}

} // namespace

std::vector<StackGift> StackGift::stackUp(std::vector<GiftNotificationMessage> received)
{
    std::ranges::stable_sort(received, {}, placeOf);
    std::vector<StackGift> stacks;
    for (const GiftNotificationMessage& gift : received) {
        const auto place = placeOf(gift);
        // Sorting has put like gifts side by side, so only the last stack can match. Catalogue
        // gifts 7, 7 share one stack, while two made dish gifts with id 3 get two.
        if (place.first != Shelf::Singles && !stacks.empty() && placeOf(*stacks.back().getGift()) == place)
            stacks.back().addGift(gift);
        else
            stacks.emplace_back(gift);
    }
    return stacks;
}

void StackGift::removeGift()
{
    if (!gifts_.empty())
        gifts_.erase(gifts_.begin());
}

std::uint64_t StackGift::getTotalPlates() const
{
    std::uint64_t total = 0;
    for (const GiftNotificationMessage& gift : gifts_) {
        const GiftHandle descriptor = descriptorOf(gift);
        total += descriptor ? descriptor->getAmount() : 1;
    }
    return total;
}

std::string StackGift::getTotalPlatesString() const
{
    // The first gift settles the unit for all, which works because a stack holds one sort.
    const GiftHandle first = getGift() ? descriptorOf(*getGift()) : nullptr;
    const bool holdsItems = !first || first->getGiftClass() == GiftClass::Object;
    const std::uint64_t total = getTotalPlates();
    return fmt::format("{} {}{}", total, holdsItems ? "Item" : "Plate", total > 1 ? "s" : "");
}

} // namespace simmer
