/*
 * Shows how a round of invitations went: a summary of friends invited and gems to come, and a list
 * with one row for each user the social network describes. The constructor joins the three id
 * lists into allIds_ and draws the summary at once, since that needs no names. It then starts the
 * lookup, whose callback either tries again or hides the spinner and fills the list. makeRow picks
 * each row's kind by searching the lists kept from the constructor.
 */
#include "screens/social/invite/InvitedFriendsView.h"

#include "engine/widgets/ScrollView.h"
#include "screens/social/invite/InvitedFriendsItems.h"
#include "ui/widgets/ActivityIndicator.h"

namespace simmer {
namespace {

constexpr int kMostLookups = 4;

constexpr Vec2 kBackPosition{26, 287};
constexpr Size kInsert{440, 197};
constexpr Size kList{438, 194};
constexpr float kListY = 161;
constexpr float kListMargin = 14;
constexpr float kRowStride = 39;
constexpr float kFirstRowBelowTop = 33;

/// An icon, and beside it a field with a caption at its left end and a count at its right.
struct Tally {
    const char* caption;
    float iconX;
    float iconScale;
    float fieldX;
    float fieldWidth;
    float captionX;
    // The right edge of the count, which therefore grows to the left, towards the caption.
    float countX;
};
constexpr Tally kFriendsTally{"Invited Friends", 45, 0.75f, 68, 160, 75, 219};
constexpr Tally kGemsTally{"Pending Gems", 316, 0.9f, 342, 124, 350, 456};
constexpr float kTallyY = 34;
constexpr float kTallyTextY = 35;
constexpr float kTallyHeight = 25;
constexpr float kGapBeforeCount = 6;
constexpr TextStyle kCaptionStyle = font::kHaas22.sized(14).colored({253, 146, 6});
constexpr TextStyle kCountStyle = font::kHaas22.sized(18).colored({255, 0, 0});

void addTally(Node* parent, const Tally& tally, const Picture& icon, std::int64_t count)
{
    addPlate(parent, block("WhiteTextField"), {tally.fieldWidth, kTallyHeight}, {tally.fieldX, kTallyY}, anchor::kLeft);
    addPicture(parent, icon, {tally.iconX, kTallyY})->setScale(tally.iconScale);
    const auto number =
        addText(parent, std::to_string(count), kCountStyle, {tally.countX, kTallyTextY}, anchor::kRight);
    const auto caption = addText(parent, tally.caption, kCaptionStyle, {tally.captionX, kTallyTextY}, anchor::kLeft);
    // The count is laid out first and the caption gets what is left. For the friends' tally, a
    // count 20 wide starts at 199, so the caption may take 199 - 6 - 75 = 118. The lower bound
    // keeps a very wide count from making the width negative.
    limitWidth(caption, std::max(number->boundingBox().x - kGapBeforeCount - tally.captionX, 0.0f));
}

bool itemInList(const std::string& id, const TextList& list)
{
    return std::ranges::find(list, id) != list.end();
}

} // namespace

Ref<InvitedFriendsView> InvitedFriendsView::create(TextList newlyInvited, const TextList& alreadyInvited,
                                                   TextList alreadyFriends)
{
    return make<InvitedFriendsView>(std::move(newlyInvited), alreadyInvited, std::move(alreadyFriends));
}

// allIds_ starts as a copy of newlyInvited_, not of the parameter, which has been moved from by
// then. Members are initialised in the order of their declaration, so newlyInvited_ must be
// declared before allIds_.
InvitedFriendsView::InvitedFriendsView(TextList newlyInvited, const TextList& alreadyInvited, TextList alreadyFriends)
    : TitledView("Invited Friends"), newlyInvited_(std::move(newlyInvited)), alreadyFriends_(std::move(alreadyFriends)),
      allIds_(newlyInvited_)
{
    allIds_.insert(allIds_.end(), alreadyInvited.begin(), alreadyInvited.end());
    allIds_.insert(allIds_.end(), alreadyFriends_.begin(), alreadyFriends_.end());

    addInsert(background(), kInsert, centered(kListY));
    buildSummary();
    addButton(
        background(), block("BackButton"), kBackPosition, [this] { hide(); }, Click::AfterAction);
    spinner_ = place(background(), ActivityIndicator::create(), background()->size().center());
    list_ = place(background(), ScrollView::create(kList), centered(kListY), anchor::kCenter);
    // Comes last because it uses spinner_ and its callback fills list_.
    loadFacebookUsers();
}

InvitedFriendsView::~InvitedFriendsView() = default;

void InvitedFriendsView::buildSummary()
{
    const std::int64_t invited = std::ssize(newlyInvited_);
    addTally(background(), kFriendsTally, "Interface/GoalOverview/GoalOverviewAddFriends.png", invited);
    // The product is taken in 64 bits, as invited is. Five friends at 2 gems each give 10.
    addTally(background(), kGemsTally, block("GemIcon"), invited * gemsPerInvitedFriend());
}

void InvitedFriendsView::loadFacebookUsers()
{
    // With nobody to look up, or after the fourth failure, the spinner goes and the list stays
    // empty without an error.
    if (allIds_.empty() || nameLookups_ == kMostLookups)
        return spinner_->setVisible(false);
    // Counted before the call, so that the limit holds even if the callback runs at once.
    ++nameLookups_;
    FacebookManager::getInstance().GetUsersInfo(allIds_, whileAlive(this, &InvitedFriendsView::facebookUsersReceived));
}

void InvitedFriendsView::facebookUsersReceived(bool ok, const FacebookManager::FriendList& users)
{
    if (isLeaving())
        return;
    if (!ok)
        return loadFacebookUsers();

    spinner_->setVisible(false);
    // Three users make the content 3 * 39 + 28 = 145 high, with the rows centred at 112, 73 and
    // 34.
    list_->setContentExtent({kList.width, kRowStride * static_cast<float>(users.size()) + 2 * kListMargin});
    float y = list_->contentExtent().height - kFirstRowBelowTop;
    // Rows follow the reply, not allIds_, so an id that the reply leaves out gets no row, though
    // the summary still counts it if newly invited.
    for (const auto& user : users) {
        place(list_, makeRow(user), {kList.width / 2, y}, anchor::kCenter);
        y -= kRowStride;
    }
    list_->scrollToTop();
}

Ref<Node> InvitedFriendsView::makeRow(const FacebookManager::FriendDetails& user) const
{
    // Checked first, so a newly invited friend gets the reward row whatever other list holds the
    // id. An id in neither kept list must have been invited earlier, which is why that list isn't
    // stored.
    if (itemInList(user.userId, newlyInvited_))
        return InvitedFriendsInvitedItem::create(user.userId, user.name);
    return InvitedFriendsNotInvitedItem::create(itemInList(user.userId, alreadyFriends_), user.userId, user.name);
}

} // namespace simmer
