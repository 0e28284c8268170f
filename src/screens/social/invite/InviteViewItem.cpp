/*
 * Builds the row of one friend, with portrait, name, level and popularity, and reports its two
 * buttons to a delegate. The row keeps only the player's id; the delegate receives the row itself
 * and reads the id from it.
 */
#include "screens/social/invite/InviteViewItem.h"

#include "screens/social/PlayerRow.h"

namespace simmer {
namespace {

constexpr Vec2 kPortraitPosition{2, 2};
constexpr float kNameWidth = 100;
constexpr Vec2 kStarPosition{230, 25};
constexpr Vec2 kInvitePosition{285, 25};
constexpr Vec2 kVisitPosition{363, 25};

} // namespace

Ref<InviteViewItem> InviteViewItem::create(const PlayerLightInfoMessage& card, InviteViewItemDelegate* delegate)
{
    return make<InviteViewItem>(card, delegate);
}

InviteViewItem::InviteViewItem(const PlayerLightInfoMessage& card, InviteViewItemDelegate* delegate)
    : playerID_(card.getPlayerID())
{
    const auto row = addPicture(this, "Interface/SocialScreen/SocialScreenItemBackground.png");
    addPortrait(row, card, kPortraitPosition);
    addNameAndLevel(row, card, kNameWidth);
    addPopularity(row, card, "Interface/SocialScreen/SocialScreenPopularityStar.png", kStarPosition);

    // Binds a delegate method to this row, so that a tap calls it with the row as its argument.
    // Without a delegate the button gets an empty callback. The pointer isn't owned, so the
    // delegate must outlive the row's taps.
    const auto tell = [this, delegate](auto event) {
        return delegate ? Callback(std::bind_front(event, delegate, this)) : Callback();
    };
    addButton(row, "Interface/InviteScreen/InviteScreenInviteButton.png", kInvitePosition,
              tell(&InviteViewItemDelegate::inviteButtonPressed));
    addButton(row, "Interface/SocialScreen/SocialScreenVisitButton.png", kVisitPosition,
              tell(&InviteViewItemDelegate::visitButtonPressed));
}

} // namespace simmer
