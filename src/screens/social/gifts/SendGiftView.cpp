/*
 * Offers the gifts that can be sent to one recipient and sends the one tapped. The constructor
 * puts up an empty grid with a spinner and asks for the player's made gifts; showGifts then fills
 * the grid with those and the catalogue's, whether or not the request succeeded. A tapped cell
 * passes its gift id and custom flag to sendGift. A successful send marks the recipient and closes
 * the dialog, while other outcomes show an error instead.
 */
#include "screens/social/gifts/SendGiftView.h"

#include "model/Player.h"
#include "protocol/messages/CatalogueMessages.h"
#include "protocol/messages/GiftMessages.h"
#include "ui/widgets/ActivityIndicator.h"
#include "ui/widgets/PagedGrid.h"

namespace simmer {
namespace {

constexpr Vec2 kBackPosition{27, 284};
constexpr Size kInsert{440, 225};
constexpr float kInsertY = 135;
constexpr Size kPage{438, 211};
constexpr Vec2 kPagePosition{247, 148};
constexpr int kColumns = 3;
constexpr float kDotsGap = 25;

constexpr float kNameY = 140;
constexpr float kIconY = 98;
/// The foot of the name's band, below which a tall icon is moved.
constexpr float kIconCeiling = 128;
constexpr float kAmountY = 20;
constexpr Size kIconBox{90, 90};
constexpr TextStyle kNameStyle = font::kHaas15.sized(14).centered().fitted({124, 20});
constexpr TextStyle kAmountStyle = font::kHaas22.sized(16).colored(color::kAmber);

Picture itemPicture(const GiftDescriptor& gift)
{
    return gift.isCustom() ? "Interface/SendGift/SendCustomGiftItem.png" : "Interface/SendGift/SendGiftItem.png";
}

// Builds the same kind of handle that the catalogue hands out, so that showGifts can treat made
// and catalogue gifts alike.
std::vector<GiftHandle> madeGiftsOf(const GiftsMessage& reply)
{
    std::vector<GiftHandle> gifts;
    for (const GiftMessage& gift : reply.getItems())
        gifts.push_back(std::make_shared<GiftDescriptor>(gift.getID(), GiftClass{gift.getItemClass()}, gift.getItemID(),
                                                         gift.getAmount(), gift.getHidden(), true));
    return gifts;
}

} // namespace

Ref<SendGiftItemView> SendGiftItemView::create(GiftHandle gift, Selected selected)
{
    return make<SendGiftItemView>(std::move(gift), std::move(selected));
}

// The base is initialised before gift_, so itemPicture reads the handle before it is moved from.
// The gift must not be null.
SendGiftItemView::SendGiftItemView(GiftHandle gift, Selected selected)
    : Button(itemPicture(*gift), itemPicture(*gift)), gift_(std::move(gift))
{
    const float middle = width() / 2;
    const auto icon = addFittedPicture(this, gift_->getIcon(), kIconBox, {middle, kIconY});
    // Keeps the icon's top edge at 128 or lower. An icon 90 high moves down from 98 to 128 - 45 =
    // 83; one of 60 or less stays at 98.
    icon->setY(std::min(kIconY, kIconCeiling - icon->scaledSize().height / 2));
    addText(this, gift_->getName(), kNameStyle, {middle, kNameY});
    addText(this, gift_->getAmountString(), kAmountStyle, {middle, kAmountY});
    onItemTap(this, std::bind_front(std::move(selected), gift_->getGiftID(), gift_->isCustom()));
}

// The callback shares ownership of the card, so the card can still be marked after the caller has
// let go of it.
Ref<SendGiftView> SendGiftView::create(std::shared_ptr<PlayerLightInfoMessage> card, bool backButton)
{
    return make<SendGiftView>(
        card->getPlayerID(), [card] { card->setCanReceiveGifts(false); }, backButton);
}

// Only a raw pointer is captured here, hence the whileAlive guard; the id is read at once and
// needs none.
Ref<SendGiftView> SendGiftView::create(Player* player, bool backButton)
{
    return make<SendGiftView>(player->getID(), whileAlive(player, [player] { player->setCanSendGift(false); }),
                              backButton);
}

SendGiftView::SendGiftView(std::uint32_t recipientID, Callback markRecipient, bool backButton)
    : TitledView("Gift"), recipientID_(recipientID), markRecipient_(std::move(markRecipient))
{
    if (backButton)
        addButton(background(), block("BackButton"), kBackPosition, [this] { hide(); });
    addInsert(background(), kInsert, centered(kInsertY));
    grid_ = place(background(), PagedGrid::create(kPage, kColumns, 1), kPagePosition, anchor::kCenter);
    spinner_ = place(background(), ActivityIndicator::create(), kPagePosition);
    addPageDots(grid_, kDotsGap);

    // If the made gifts can't be loaded, the dialog still offers the catalogue's.
    requests_.load<GiftsMessage>(
        GetCustomGiftsMessage{}, [this](const GiftsMessage& reply) { showGifts(madeGiftsOf(reply)); },
        [this] { showGifts({}); });
}

SendGiftView::~SendGiftView() = default;

void SendGiftView::showGifts(std::vector<GiftHandle> madeGifts)
{
    spinner_->setVisible(false);
    std::vector<Ref<Node>> items;
    // Made gifts come first. The list holds both vectors until the loop ends, and the cells keep
    // their own handles.
    for (const auto& gifts : {std::move(madeGifts), GiftsDB::sharedDB().getAllGifts(true)})
        for (const GiftHandle& gift : gifts)
            items.push_back(SendGiftItemView::create(gift, whileAlive(this, &SendGiftView::sendGift)));
    grid_->setCells(items);
}

void SendGiftView::sendGift(std::uint32_t giftID, bool custom)
{
    requests_.submit<SendGiftResultMessage>(
        SendGiftMessage{recipientID_, giftID, custom}, [this](const auto& reply) { sendGiftCallback(reply); },
        [this] { sendGiftFailed(); });
}

void SendGiftView::sendGiftCallback(const SendGiftResultMessage& reply)
{
    switch (reply.getResult()) {
    case SendGiftResult::Sent:
        // Without a current player the badge and goal are skipped, but the recipient is still
        // marked and the dialog still closes.
        if (Player* player = Player::getCurrentPlayer()) {
            player->badges.sendGift();
            player->goals.giftSended();
        }
        markRecipient_();
        hide();
        break;
    case SendGiftResult::AlreadySentToday:
        // The recipient has had today's gift, so the mark is due here too, but this attempt earns
        // no badge or goal progress.
        markRecipient_();
        requests_.showError("Unable to send gift: it was sent today already.");
        break;
    // Any other result is treated like a failed request: the recipient stays unmarked.
    default:
        sendGiftFailed();
    }
}

void SendGiftView::sendGiftFailed()
{
    requests_.showError("Unable to send gift: please try again later.");
}

} // namespace simmer
