/*
 * Shows the player's neighbours page by page, with an edit mode that swaps visiting for removing.
 * Pages are requested by index, stored in the player's FriendsManager, and the whole list is then
 * redrawn from there, so the rows hold no data that the manager lacks. Edit mode is kept in the
 * dialog and applied again after each redraw. Removing a neighbour follows the same path and then
 * refreshes the last loaded page if more neighbours remain on the server.
 */
#include "screens/social/neighbors/NeighborsView.h"

#include "base/BuildSettings.h"
#include "engine/Settings.h"
#include "model/Player.h"
#include "platform/GameCenterHelper.h"
#include "platform/SettingsKeys.h"
#include "screens/social/PlayerRow.h"
#include "screens/social/gifts/SendGiftView.h"

namespace simmer {
namespace {

constexpr float kAboveHeader = 10;
constexpr float kHeaderHeight = 30;
constexpr float kHeaderMargin = 15;
constexpr TextStyle kHeaderStyle = font::kHaas22.sized(20).colored(color::kAmber);
constexpr float kRowPitch = 52;
constexpr float kBelowRows = 5;

bool hasUnloaded(const FriendsManager& friends)
{
    return friends.getLoadedFriends().size() < friends.getFriendsAmount();
}

} // namespace

Ref<NeighborsView> NeighborsView::create()
{
    return make<NeighborsView>();
}

// One of three things happens for a live player: nothing loaded yet fetches page 0, an outdated
// page is refreshed, and otherwise the stored list is drawn at once. The outdated page is numbered
// from 1 so that 0 can mean none; a result of 3 therefore syncs index 2.
NeighborsView::NeighborsView()
    : ListDialog("Friends", {.insert = {440, 255}, .insertY = 139, .list = {438, 253}, .listY = 139}),
      player_(Player::getCurrentPlayer())
{
    if (!player_) {
        hideSpinner();
    } else if (player_->friends.getLoadedPages() == 0) {
        getFriends();
    } else if (const std::uint32_t outdated = player_->friends.getOutdatedPage()) {
        syncPage(outdated - 1);
    } else {
        hideSpinner();
        reloadNeighborsList();
    }
}

NeighborsView::~NeighborsView()
{
    storeSeenAmount();
}

void NeighborsView::storeSeenAmount() const
{
    if (player_)
        Settings::get().setInt(settingsKey::kFriendsAmount, static_cast<int>(player_->friends.getFriendsAmount()));
}

// Pages are indexed from 0, so the number already loaded is also the index of the next one: with
// pages 0 and 1 loaded, this asks for page 2.
void NeighborsView::getFriends()
{
    if (player_)
        syncPage(player_->friends.getLoadedPages());
}

void NeighborsView::syncPage(std::uint32_t page)
{
    requests().loadDirectly<NeighborsMessage>(
        GetNeighborsMessage{page}, [this, page](const auto& reply) { neighborsPageReceived(page, reply); },
        [this] { loadFailed(); });
}

void NeighborsView::neighborsPageReceived(std::uint32_t page, const NeighborsMessage& reply)
{
    hideSpinner();
    if (!player_)
        return;
    FriendsManager& friends = player_->friends;
    // Decided before the page is recorded, by comparing with the pages loaded so far. With 2
    // loaded, page 1 is a refresh and page 2 is new; the same flag then tells addFriend which case
    // applies.
    const bool refreshed = page < friends.getLoadedPages();
    if (refreshed)
        friends.pageUpdated(page);
    else
        friends.pageLoaded();
    for (const FriendMessage& entry : reply.getPlayers())
        friends.addFriend(entry, refreshed);
    // The total has to be set before the redraw, which compares it with the loaded entries to
    // decide whether to offer more.
    friends.setFriendsAmount(reply.getTotalAmount());

    GameCenterHelper::getInstance().AddScore(build::kNeighborsLeaderboard, friends.getFriendsAmount());
    storeSeenAmount();
    reloadNeighborsList();
}

void NeighborsView::loadFailed()
{
    hideSpinner();
    // Only buildHeader sets the edit button, so a null one means the list has not been drawn yet.
    // In that case a failed refresh falls back to the stored neighbours; a list already on screen
    // is left as it is.
    const bool isDrawn = editButton_ != nullptr;
    if (!isDrawn && player_ && (player_->friends.getLoadedPages() > 0 || !player_->friends.getLoadedFriends().empty()))
        reloadNeighborsList();
}

// The player must still exist, which each caller checks first. The list is rebuilt from nothing,
// so pointers to earlier rows and header buttons must not be relied on afterwards.
void NeighborsView::reloadNeighborsList()
{
    const FriendsManager& friends = player_->friends;
    const auto& entries = friends.getLoadedFriends();
    const float middle = list()->width() / 2;
    list()->removeAllChildren();
    rows_.clear();

    const Ref<Button> more =
        hasUnloaded(friends) ? makeMoreButton("Show more friends", [this] { getFriends(); }) : nullptr;
    // Three neighbours without the extra button need 10 + 30 + 3 * 52 + 5 = 201. Rows are then
    // placed downwards from the returned top, the first centred 10 + 30 + 26 = 66 below it and the
    // next at 118.
    const float top = resizeList(kAboveHeader + kHeaderHeight + kRowPitch * static_cast<float>(entries.size()) +
                                 kBelowRows + (more ? more->height() : 0));
    buildHeader(top - kAboveHeader - kHeaderHeight / 2);

    float y = top - kAboveHeader - kHeaderHeight - kRowPitch / 2;
    for (const auto& entry : entries) {
        rows_.push_back(place(list(), NeighborsViewItem::create(entry, *this), {middle, y}));
        y -= kRowPitch;
    }
    if (entries.empty())
        addNotice("You don't have neighbors yet.", (list()->height() - kHeaderHeight) / 2);
    if (more)
        place(list(), more, {middle, more->height()});

    // The header buttons and rows are new, so the current mode must be applied to them. This has
    // to follow buildHeader, because setEditing uses both buttons without a null check.
    setEditing(editing_);
    if (friends.getLoadedPages() == 1)
        list()->scrollToTop();
}

void NeighborsView::buildHeader(float y)
{
    addText(list(), "Your Friends", kHeaderStyle, {kHeaderMargin, y}, anchor::kLeft);
    // Both buttons occupy the same spot, and setEditing shows at most one of them.
    const auto add = [&](const char* picture, bool editing) {
        auto button = addButton(
            list(), picture, {list()->width() - kHeaderMargin, y}, [this, editing] { setEditing(editing); },
            Click::AfterAction);
        button->setAnchor(anchor::kRight);
        return button;
    };
    editButton_ = add("Interface/NeighborsScreen/NeighborsScreenEditButton.png", true);
    doneButton_ = add("Interface/NeighborsScreen/NeighborsScreenDoneButton.png", false);
}

void NeighborsView::setEditing(bool editing)
{
    editing_ = editing;
    // Without neighbours neither button is shown, since there is nothing to edit.
    const bool hasNeighbors = player_ && player_->friends.getFriendsAmount() != 0;
    editButton_->setVisible(hasNeighbors && !editing);
    doneButton_->setVisible(hasNeighbors && editing);
    for (const auto& row : rows_)
        row->setEditMode(editing);
}

void NeighborsView::visitButtonPressed(const FriendsManager::Entry& entry)
{
    visitFrom(this, entry->getPlayer().getPlayerID());
}

void NeighborsView::giftButtonPressed(const FriendsManager::Entry& entry)
{
    // The shared pointer refers to the player inside the entry but shares ownership of the entry
    // itself, so the gift dialog keeps both alive even if the neighbour is removed from the list.
    push(SendGiftView::create({entry, &entry->getPlayer()}, true));
}

void NeighborsView::removeButtonPressed(const FriendsManager::Entry& entry)
{
    // The row stays until the server answers Done; another result leaves the list untouched.
    requests().submitDirectly<RemoveNeighborResultMessage>(RemoveNeighborMessage{entry->getPlayer().getPlayerID()},
                                                           [this](const auto& reply) { neighborRemoved(reply); });
}

void NeighborsView::neighborRemoved(const RemoveNeighborResultMessage& reply)
{
    if (!player_ || reply.getResult() != RemoveNeighborResult::Done)
        return;
    // With no page loaded, subtracting one below would give a huge page index, hence the check on
    // the count.
    FriendsManager& friends = player_->friends;
    friends.removeFriend(reply.getPlayerID());
    reloadNeighborsList();
    // Somebody has moved up into the last loaded page, and no later page will bring them.
    if (hasUnloaded(friends) && friends.getLoadedPages() > 0)
        syncPage(friends.getLoadedPages() - 1);
}

} // namespace simmer
