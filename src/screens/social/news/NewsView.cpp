/*
 * Loads the player's news, shows a row for each supported kind of entry, and carries out what the
 * row's buttons ask for. The entries are the single source: a row carries only an index into them,
 * and any removal rebuilds all rows so that the indices match again. Requests are answered later,
 * when positions may have changed, so their replies find entries by kind and id instead.
 */
#include "screens/social/news/NewsView.h"

#include "model/Player.h"
#include "protocol/messages/GiftMessages.h"
#include "screens/social/PlayerRow.h"
#include "screens/social/ReceivedGift.h"
#include "screens/social/gifts/SendGiftView.h"

#include <algorithm>

namespace simmer {
namespace {

constexpr float kAboveRows = 5;
constexpr float kRowGap = 10;

} // namespace

Ref<NewsView> NewsView::create()
{
    return make<NewsView>();
}

NewsView::NewsView()
    : ListDialog("News", {.insert = {440, 242}, .insertY = 149, .list = {438, 240}, .listY = 149, .scrollBarGap = 10})
{
    // A failed load takes the same route with an empty list, which hides the spinner and shows the
    // notice.
    requests().load<NewsMessage>(
        GetNewsMessage{}, [this](const auto& reply) { showNews(reply.getNews()); }, [this] { showNews({}); });
}

void NewsView::showNews(std::vector<ServerMessage> news)
{
    hideSpinner();
    entries_ = std::move(news);
    reloadRows();
}

void NewsView::reloadRows()
{
    list()->removeAllChildren();
    // The rows hang from this node, which goes to the top once their height is known.
    const auto rows = Node::create();
    // Depth grows downwards from the top, and each row is centred in its share of it. For a row 54
    // high the pitch is 64: the first is centred at -(5 + 32) = -37, depth becomes 69, and an
    // equal second row lands at -101.
    float depth = kAboveRows;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (const auto row = makeRow(entries_[index])) {
            const float pitch = row->height() + kRowGap;
            // The tag is the index among the entries, not among the visible rows, so an entry
            // without a row leaves a gap in the tags instead of shifting the later ones.
            place(rows, row, {0, -depth - pitch / 2})->setTag(static_cast<int>(index));
            depth += pitch;
        }
    }
    // Arguments aside, the holder can be placed only now, because resizeList needs the total depth
    // and gives the height at which the rows start.
    place(list(), rows, {list()->width() / 2, resizeList(depth)});
    if (entries_.empty())
        addNotice("You don't have news yet.", list()->height() / 2);
    list()->scrollToTop();
}

Ref<Node> NewsView::makeRow(const ServerMessage& entry)
{
    if (const auto* tip = messageAs<TipsNotificationMessage>(entry))
        return NewsTipsItemView::create(*this, *tip);
    if (const auto* gift = messageAs<GiftNotificationMessage>(entry))
        return NewsGiftItemView::create(*this, *gift);
    if (const auto* invitation = messageAs<FriendNotificationMessage>(entry))
        return NewsFriendItemView::create(*this, *invitation);
    return nullptr;
}

// The requested kind must be the row's own kind, because the cast result is used without a null
// check; the delegate overloads ensure this by their row type. The reference points into the
// entries and must not be kept once they change.
template <class Notice>
const Notice& NewsView::entryOf(const Node* row) const
{
    return *messageAs<Notice>(entries_.at(static_cast<std::size_t>(row->tag())));
}

// Both kind and id must match, so an entry of another kind with the same number is left alone. If
// the entry has already gone, nothing is redrawn.
template <class Notice>
void NewsView::removeEntry(std::uint32_t entryID)
{
    const auto found = std::ranges::find_if(entries_, [=](const ServerMessage& entry) {
        const auto* notice = messageAs<Notice>(entry);
        return notice && notice->getEntryID() == entryID;
    });
    if (found == entries_.end())
        return;
    // Erasing shifts the later entries down by one, which makes their rows' tags stale until the
    // rebuild on the next line.
    entries_.erase(found);
    reloadRows();
}

void NewsView::visitButtonPressed(NewsTipsItemView* row)
{
    visitFrom(this, entryOf<TipsNotificationMessage>(row).getSender().getPlayerID());
}

void NewsView::visitButtonPressed(NewsGiftItemView* row)
{
    visitFrom(this, entryOf<GiftNotificationMessage>(row).getSender().getPlayerID());
}

void NewsView::visitButtonPressed(NewsFriendItemView* row)
{
    visitFrom(this, entryOf<FriendNotificationMessage>(row).getSender().getPlayerID());
}

void NewsView::declineButtonPressed(NewsGiftItemView* row)
{
    // The row is removed by the id in the reply, and only on Done; with another result it stays
    // and can be tried again.
    const auto declined = [this](const DeclineGiftResultMessage& reply) {
        if (reply.getResult() == DeclineGiftResult::Done)
            removeEntry<GiftNotificationMessage>(reply.getEntryID());
    };
    requests().submit<DeclineGiftResultMessage>(DeclineGiftMessage{entryOf<GiftNotificationMessage>(row).getEntryID()},
                                                declined,
                                                requests().error("Unable to decline gift: internal server error."));
}

void NewsView::useButtonPressed(NewsGiftItemView* row)
{
    // The gift's entry leaves the list only when useGift calls back with its id.
    useGift(requests(), entryOf<GiftNotificationMessage>(row),
            [this](std::uint32_t entryID) { removeEntry<GiftNotificationMessage>(entryID); });
}

void NewsView::giftBackButtonPressed(NewsGiftItemView* row)
{
    const PlayerLightInfoMessage& sender = entryOf<GiftNotificationMessage>(row).getSender();
    // The sender is captured by copy, although the name above is a reference, because the entry it
    // refers to may be removed before the server answers. The gift dialog then gets a shared copy
    // of its own.
    const auto checked = [this, sender](const CanSendGiftMessage& reply) {
        if (reply.getResult() != CanSendGiftResult::Yes)
            return requests().showError("Unable to use send: you already sent gift to this user today.");
        push(SendGiftView::create(std::make_shared<PlayerLightInfoMessage>(sender), true));
    };
    requests().submit<CanSendGiftMessage>(CheckCanSendGiftMessage{sender.getPlayerID()}, checked,
                                          requests().error("Unable to use send: internal server error."));
}

void NewsView::acceptButtonPressed(NewsFriendItemView* row)
{
    processInvite(entryOf<FriendNotificationMessage>(row), InviteResolution::Accept);
}

void NewsView::declineButtonPressed(NewsFriendItemView* row)
{
    processInvite(entryOf<FriendNotificationMessage>(row), InviteResolution::Decline);
}

void NewsView::processInvite(const FriendNotificationMessage& invitation, InviteResolution resolution)
{
    // Only the sender's id is kept for the reply, as the invitation itself may be gone by then.
    // Either resolution removes the entry once the server answers Done, but only declining also
    // takes the sender off the player's friends.
    const auto processed = [this, resolution,
                            sender = invitation.getSender().getPlayerID()](const ProcessInviteResultMessage& reply) {
        if (reply.getResult() != ProcessInviteResult::Done)
            return;
        // The invitation's popup has listed the sender as a neighbour, and no refresh takes anybody off that list.
        if (Player* player = Player::getCurrentPlayer(); player && resolution == InviteResolution::Decline)
            player->friends.removeFriend(sender);
        removeEntry<FriendNotificationMessage>(reply.getEntryID());
    };
    requests().submit<ProcessInviteResultMessage>(
        ProcessInviteMessage{invitation.getEntryID(), resolution}, processed,
        requests().error("Unable to update invitation status: internal server error."));
}

} // namespace simmer
