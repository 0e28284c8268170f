/*
 * Turns a gift notice into a descriptor and uses the gift up. useGift first asks the player
 * whether the gift can be applied, then has the server spend it, and applies it locally only after
 * a reply of Done, so a refused or failed request gives the player nothing.
 */
#include "screens/social/ReceivedGift.h"

#include "model/Player.h"
#include "protocol/messages/GiftMessages.h"
#include "screens/Requests.h"

namespace simmer {
namespace {

constexpr std::uint8_t kCatalogueGift = 0;
constexpr char kUseFailed[] = "Unable to use gift: internal server error.";

} // namespace

GiftHandle descriptorOf(const GiftNotificationMessage& gift)
{
    if (gift.getType() == kCatalogueGift)
        return GiftsDB::sharedDB().findDescriptor(gift.getGiftID());
    return std::make_shared<GiftDescriptor>(gift.getEntryID(), GiftClass{gift.getType()}, gift.getGiftID(),
                                            gift.getAmount(), false, true);
}

void useGift(Requests& requests, const GiftNotificationMessage& gift, std::function<void(std::uint32_t)> onUsed)
{
    // Held weakly: if the player is gone when the reply comes, nothing is applied and onUsed does
    // not run.
    const Weak<Player> player = Player::getCurrentPlayer();
    if (!player)
        return;
    const GiftHandle descriptor = descriptorOf(gift);
    if (std::string reason; !player->canApplyGift(descriptor, &reason))
        return requests.showError("Unable to use gift: " + reason);

    // Copied out, because the notice may no longer exist when the reply arrives.
    const std::uint32_t entryID = gift.getEntryID();
    auto used = [=, &requests, onUsed = std::move(onUsed)](const UseGiftResultMessage& reply) {
        if (reply.getResult() != UseGiftResult::Done)
            return requests.showError(kUseFailed);
        if (!player || reply.getEntryID() != entryID)
            return;
        player->applyGift(descriptor);
        onUsed(entryID);
    };
    requests.submit<UseGiftResultMessage>(UseGiftMessage{entryID}, std::move(used), requests.error(kUseFailed));
}

} // namespace simmer
