#pragma once

#include "model/catalogue/GiftsDB.h"
#include "screens/Requests.h"
#include "ui/BaseView.h"

namespace simmer {

class PagedGrid;
class Player;
struct PlayerLightInfoMessage;
struct SendGiftResultMessage;

/// One gift on offer.
class SendGiftItemView : public Button {
public:
    using Selected = std::function<void(std::uint32_t giftID, bool custom)>;

    static Ref<SendGiftItemView> create(GiftHandle gift, Selected selected);
    SendGiftItemView(GiftHandle gift, Selected selected);

    const GiftHandle& getGift() const { return gift_; }

private:
    GiftHandle gift_;
};

/// Sends another player one gift: one that the player has made, or one of the catalogue.
class SendGiftView : public TitledView {
public:
    /// Once the recipient has had today's gift, the card or the player is marked as unable to receive another.
    static Ref<SendGiftView> create(std::shared_ptr<PlayerLightInfoMessage> card, bool backButton);
    static Ref<SendGiftView> create(Player* player, bool backButton);

    SendGiftView(std::uint32_t recipientID, Callback markRecipient, bool backButton);
    ~SendGiftView() override;

private:
    void showGifts(std::vector<GiftHandle> madeGifts);
    void sendGift(std::uint32_t giftID, bool custom);
    void sendGiftCallback(const SendGiftResultMessage& reply);
    void sendGiftFailed();

    std::uint32_t recipientID_;
    Callback markRecipient_;
    Ref<PagedGrid> grid_;
    Ref<Node> spinner_;
    Requests requests_{this};
};

} // namespace simmer
