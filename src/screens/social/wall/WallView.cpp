/*
 * Shows a player's message wall with a field for writing and pages of posts loaded on demand. The
 * posts live in one vector; loading, posting and deleting change it and then call reloadItems(),
 * which rebuilds every row. Rows find their post through an index in their tag, so a change to the
 * vector without a rebuild would point them at the wrong posts. Server answers are matched by
 * entry ID instead, because the indexes may have shifted in the meantime.
 */
#include "screens/social/wall/WallView.h"

#include "engine/Settings.h"
#include "engine/widgets/TextField.h"
#include "model/Player.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"
#include "screens/social/PlayerRow.h"

#include <algorithm>
#include <cmath>

namespace simmer {
namespace {

constexpr float kWidth = 438;
constexpr float kComposerTop = 274;
constexpr float kFieldGap = 5;
/// How far the field reaches above and below the button beside it.
constexpr float kFieldOverhang = 1;
constexpr float kFieldFontSize = 20;
constexpr float kRowsX = 8;

constexpr char kWhitespace[] = " \t\n\v\f\r";
constexpr char kDeleteFailed[] = "Unable to delete post wall: internal server error.";

// Fills in only the ID and the name, the two author fields that a row reads.
PlayerLightInfoMessage authorCard(const Player& player)
{
    PlayerLightInfoMessage card;
    card.playerID = player.getID();
    card.restaurantName = player.getRestaurantName();
    return card;
}

} // namespace

Ref<WallView> WallView::create(std::uint32_t ownerId)
{
    return make<WallView>(ownerId);
}

WallView::WallView(std::uint32_t ownerId)
    : ListDialog("Wall", {.insert = {kWidth, 220}, .insertY = 129, .list = {kWidth, 218}, .listY = 129}),
      owner_(ownerId), player_(Player::getCurrentPlayer())
{
    buildComposer();
    getWallMessages(0);
}

WallView::~WallView()
{
    // Until a page has arrived, the total is merely its initial 0 and would overwrite the stored
    // amount. The amount is saved only for the player's own wall.
    if (pagesLoaded_ == 0 || !player_ || player_->getID() != owner_)
        return;
    player_->setPostsAmount(totalPosts_);
    Settings::get().setInt(settingsKey::kPostsAmount, static_cast<int>(totalPosts_));
}

void WallView::buildComposer()
{
    auto post = addButton(background(), "Interface/WallScreen/WallScreenPostButton.png",
                          centered(kComposerTop, kWidth / 2), [this] { postButtonPressed(); });
    post->setAnchor(anchor::kTopRight);

    // The field takes what the button leaves: beside a button 80 wide it gets 438 - 80 - 5 = 353.
    // It is 2 higher, and since its top is placed 1 above the button's, it reaches 1 beyond it on
    // both sides.
    const Size size{kWidth - post->width() - kFieldGap, post->height() + 2 * kFieldOverhang};
    field_ = TextField::create({font::kQlassik.fontName, kFieldFontSize}, size, "Tap here to write message");
    field_->setBackground(block("TextBoxArea"));
    field_->setTextColor(color::kAmber);
    field_->setMultiline(true);
    place(background(), field_, centered(kComposerTop + kFieldOverhang, -kWidth / 2), anchor::kTopLeft);
}

void WallView::reloadItems(bool showTop)
{
    list()->removeAllChildren();
    // The rows hang from this node, which goes to the top once their height is known.
    const auto rows = Node::create();
    float depth = 0;
    for (int index = 0; const WallPost& post : posts_) {
        auto row = place(rows, WallViewItem::create(*this, post, owner_), {0, -depth});
        row->setTag(index++);
        // Rows advance by whole units, so a row 71.6 high moves the next one down by 71.
        depth += std::trunc(row->height());
    }
    // Fewer posts than the total means that more pages exist. pagesLoaded_ is also the index of
    // the next page, as pages count from 0.
    if (posts_.size() < totalPosts_) {
        auto more = makeMoreButton("Show more messages", [this] { getWallMessages(pagesLoaded_); });
        depth += place(rows, more, {list()->width() / 2, -depth})->height();
    }
    // The button's height may be fractional, so the depth is rounded up and the list does not cut
    // off its end.
    place(list(), rows, {kRowsX, resizeList(std::ceil(depth))});
    if (showTop || pagesLoaded_ == 1)
        list()->scrollToTop();
}

const WallPost& WallView::postOf(const WallViewItem* row) const
{
    // at() throws if the tag is no valid index, rather than reading outside the vector.
    return posts_.at(static_cast<std::size_t>(row->tag()));
}

std::vector<WallPost>::iterator WallView::findPost(std::uint32_t entryID)
{
    return std::ranges::find(posts_, entryID, &WallPost::entryID);
}

void WallView::getWallMessages(std::uint32_t page)
{
    // The page number travels in the action, so the answer is credited to the page that was asked
    // for.
    requests().loadDirectly<WallMessage>(
        GetWallMessage{owner_, page}, [this, page](const auto& reply) { getWallCallback(page, reply); },
        [this] { hideSpinner(); });
}

void WallView::getWallCallback(std::uint32_t page, const WallMessage& reply)
{
    hideSpinner();
    // The maximum matters when an earlier page is fetched again after a deletion: with 3 pages
    // loaded, page 2 gives max(3, 3), and page 0 would not lower it to 1.
    pagesLoaded_ = std::max(pagesLoaded_, page + 1);
    totalPosts_ = reply.getTotalAmount();
    // Every new post pushes one that is listed already onto the next page.
    for (const WallPost& post : reply.getPosts()) {
        if (findPost(post.getEntryID()) == posts_.end())
            posts_.push_back(post);
    }
    reloadItems(false);
}

void WallView::postButtonPressed()
{
    // A copy, since the field can change before the answer comes. It is sent as typed; the
    // whitespace check only refuses blank messages.
    const std::string text = field_->text();
    if (text.find_first_not_of(kWhitespace) == std::string::npos)
        return requests().showError("Unable to post wall: message is empty or too short.");
    requests().submit<PostWallResultMessage>(
        PostWallMessage{owner_, text}, [this, text](const auto& reply) { return wallPostCallback(text, reply); },
        requests().error("Unable to post wall: internal server error."));
    field_->unfocus();
}

bool WallView::wallPostCallback(const std::string& text, const PostWallResultMessage& reply)
{
    requests().hideOverlay();
    if (reply.getResult() != PostWallResult::Done)
        return false;
    // An entry that is listed already is neither inserted nor counted again. A new one goes to the
    // front, stamped with the device's time, without another page being loaded.
    if (player_ && findPost(reply.getEntryID()) == posts_.end()) {
        posts_.insert(posts_.begin(), {reply.getEntryID(), Platform::unixTime(), text, authorCard(*player_)});
        ++totalPosts_;
    }
    reloadItems(true);
    // Between two tries the player may have begun the next message.
    if (field_->text() == text)
        field_->setText({});
    return true;
}

void WallView::visitButtonPressed(WallViewItem* row)
{
    visitFrom(this, postOf(row).getAuthor().getPlayerID());
}

void WallView::deleteButtonPressed(WallViewItem* row)
{
    if (GlobalVariables::offlineMode)
        return requests().showError(kDeleteFailed);
    // The entry ID is read now, while the row's tag still matches the vector.
    requests().submitAndWatch(DeleteWallMessage{postOf(row).getEntryID()},
                              [this](const ServerMessage* reply) { return deleteWallCallback(reply); });
}

bool WallView::deleteWallCallback(const ServerMessage* reply)
{
    requests().hideOverlay();
    const auto* deleted = messageAs<DeleteWallResultMessage>(reply);
    if (!deleted || deleted->getResult() != DeleteWallResult::Done) {
        requests().showError(kDeleteFailed);
        return false;
    }
    // The post may already be gone from the list; then the total stays as it is.
    if (const auto post = findPost(deleted->getEntryID()); post != posts_.end()) {
        posts_.erase(post);
        // Subtracts 1, or 0 if the total is 0, since an unsigned 0 - 1 would wrap to 4294967295.
        totalPosts_ -= std::min(totalPosts_, 1u);
    }
    reloadItems(false);
    // A post has moved up into the last loaded page, and no later page will bring it.
    if (posts_.size() < totalPosts_ && pagesLoaded_ > 0)
        getWallMessages(pagesLoaded_ - 1);
    return true;
}

} // namespace simmer
