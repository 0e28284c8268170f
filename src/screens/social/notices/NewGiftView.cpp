/*
 * Shows a popup that names the sender, amount and kind of a gift, with accept, decline and visit
 * buttons. Accepting sends nothing to the server: it closes the popup and, if asked for
 * beforehand, opens the player's gifts. Declining sends a request and closes the popup only once
 * the server confirms it.
 */
#include "screens/social/notices/NewGiftView.h"

#include "protocol/messages/GiftMessages.h"
#include "screens/social/PlayerRow.h"
#include "screens/social/ReceivedGift.h"
#include "screens/social/gifts/MyGiftsView.h"
#include "screens/social/notices/NoticeButtons.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr Vec2 kMessagePosition{245, 217};
constexpr TextStyle kMessageStyle = font::kHaas22.sized(20).colored(color::kAmber).centered().fitted({440, 68});
constexpr int kDeclineSends = 4;

} // namespace

Ref<NewGiftView> NewGiftView::create(const GiftNotificationMessage& gift)
{
    // The descriptor is needed only to word the message and is not stored, so the handle may end
    // with this function. Callers must expect null.
    const GiftHandle descriptor = descriptorOf(gift);
    return descriptor ? make<NewGiftView>(gift, *descriptor) : nullptr;
}

NewGiftView::NewGiftView(const GiftNotificationMessage& gift, const GiftDescriptor& descriptor)
    : BaseView("Interface/NewGiftScreen/NewGiftScreenBackground.png", CloseButton::Yes), entryID_(gift.getEntryID())
{
    const std::string message = fmt::format("{} sent you {} of {}!", gift.getSender().getRestaurantName(),
                                            descriptor.getAmountString(), descriptor.getName());
    addText(background(), cutSentence(message), kMessageStyle, kMessagePosition);
    addButton(background(), "Interface/NewGiftScreen/NewGiftScreenAcceptButton.png", noticeButtons::kAccept,
              [this] { acceptButtonPressed(); });
    addButton(background(), "Interface/NewGiftScreen/NewGiftScreenDeclineButton.png", noticeButtons::kDecline,
              [this] { declineButtonPressed(); });
    // The sender's ID is copied into the action, because the gift is only a reference and may be
    // gone by the time of the tap.
    addButton(background(), "Interface/NewGiftScreen/NewGiftScreenVisitButton.png", noticeButtons::kVisit,
              [this, sender = gift.getSender().getPlayerID()] { visitFrom(this, sender); });
    setModal(true);
}

void NewGiftView::acceptButtonPressed()
{
    hideAll();
    // False unless showMyGiftsViewOnClose() was called before the tap.
    if (showsMyGifts_)
        MyGiftsView::create()->show(this, FlyoutCenter, ShowAnimated | ShowQueued);
}

void NewGiftView::declineButtonPressed()
{
    // Any result but Done counts as a failure: the popup stays open and the action returns false.
    const auto declined = [this](const DeclineGiftResultMessage& reply) {
        if (reply.getResult() != DeclineGiftResult::Done)
            return false;
        hideAll();
        return true;
    };
    requests_.submitDirectly<DeclineGiftResultMessage>(
        DeclineGiftMessage{entryID_}, declined, requests_.error("Unable to decline gift: internal server error."),
        kDeclineSends);
}

} // namespace simmer
