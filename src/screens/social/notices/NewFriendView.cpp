/*
 * Builds the popup that announces a new friend, in one of two forms: an invitation with accept,
 * decline and visit buttons, or a notice that an invited person has joined, with a gem reward and
 * an okay button. The constructor puts the sender into the player's friends before either form is
 * built, so accepting only closes the popup, while declining has to undo that step and tell the
 * server. The reward amount is fixed when the box is drawn and paid by settle(), which pays at
 * most once however often it is called.
 */
#include "screens/social/notices/NewFriendView.h"

#include "model/Player.h"
#include "platform/Platform.h"
#include "screens/restaurant/hud/MainScreenInterface.h"
#include "screens/social/PlayerRow.h"
#include "screens/social/invite/InvitedFriendsItems.h"
#include "screens/social/notices/NoticeButtons.h"
#include "ui/widgets/PortraitNode.h"

namespace simmer {
namespace {

constexpr Size kInsert{356, 71};
constexpr float kMessageX = 245;
constexpr TextStyle kMessageStyle = font::kQlassik.sized(20).colored(color::kAmber).centered().fitted({340, 56});
constexpr float kRingX = 247;
constexpr Size kPortrait{78, 78};

constexpr float kRewardY = 80;
// Derived from the box below it, so moving kRewardY moves both: 80 + 25 = 105.
constexpr float kRewardCaptionY = kRewardY + 25;
constexpr float kGemX = -4;
constexpr Vec2 kAmountOffset{10, 0};
constexpr TextStyle kAmountStyle = font::kHaas22.sized(18).colored(color::kAmber);
constexpr float kOkayY = 38;
constexpr float kPauseAfterGems = 0.5f;

} // namespace

// What differs between the two forms of the sender block. The three heights move as a unit: the
// reward form is the invitation shifted up by 27 (216 to 243, 217 to 244, 140 to 167), which
// leaves room for the reward below. Change them together, or the portrait and text drift off the
// insert.
struct NewFriendView::Layout {
    const char* afterName;
    float insertY;
    float messageY;
    float portraitY;
};

Ref<NewFriendView> NewFriendView::create(const FriendNotificationMessage& notice)
{
    return make<NewFriendView>(notice.getEntryID(), notice.getSender(), NewFriendInvitation);
}

Ref<NewFriendView> NewFriendView::create(const NewFBFriendNotificationMessage& notice)
{
    return make<NewFriendView>(notice.getEntryID(), notice.getSender(), NewFriendFromFacebook);
}

// The sender reference is used only while constructing; later button presses rely on the stored
// IDs.
NewFriendView::NewFriendView(std::uint32_t entryId, const PlayerLightInfoMessage& sender, NewFriendType type)
    : TitledView(type == NewFriendInvitation ? "Invitation" : "New Friend!", CloseButton::No), entryID_(entryId),
      senderID_(sender.getPlayerID()), player_(Player::getCurrentPlayer())
{
    static constexpr Layout kInvitation{" invites you to be neighbors!", 216, 217, 140};
    static constexpr Layout kJoined{" accepted your game invitation and became your friend.", 243, 244, 167};

    // One timestamp fills both time fields, so they are equal for a new friend. Without a current
    // player nothing is added, but the popup is still built.
    if (const std::uint32_t now = Platform::unixTime(); player_)
        player_->friends.addFriend({sender, now, now, true}, false);

    if (type == NewFriendInvitation) {
        buildSender(sender, kInvitation);
        buildAnswers();
    } else {
        buildSender(sender, kJoined);
        buildReward();
    }
}

void NewFriendView::buildSender(const PlayerLightInfoMessage& sender, const Layout& layout)
{
    addInsert(background(), kInsert, centered(layout.insertY));
    // The filter runs over the joined sentence, and the style then shrinks or wraps it within 340
    // by 56, since the length of the name is unknown.
    addText(background(), Platform::filterEmoji(sender.getRestaurantName() + layout.afterName), kMessageStyle,
            {kMessageX, layout.messageY});
    addPicture(background(), block("PortraitCircle"), {kRingX, layout.portraitY});
    auto portrait = PortraitNode::create(sender.getPlayerID(), sender.getAvatarID(), PortraitCircle);
    portrait->setSize(kPortrait);
    place(background(), portrait, centered(layout.portraitY));
}

void NewFriendView::buildAnswers()
{
    // The server made the two neighbours when it delivered the invitation, so accepting sends nothing.
    addButton(background(), "Interface/NewFriendScreen/NewFriendScreenAcceptButton.png", noticeButtons::kAccept,
              [this] { hideAll(); });
    addButton(background(), "Interface/NewFriendScreen/NewFriendScreenDeclineButton.png", noticeButtons::kDecline,
              [this] { declineButtonPressed(); });
    addButton(background(), "Interface/NewFriendScreen/NewFriendScreenVisitButton.png", noticeButtons::kVisit,
              [this] { visitFrom(this, senderID_); });
}

void NewFriendView::buildReward()
{
    // Kept in a member so that okay pays exactly the number shown here. In the invitation form it
    // stays 0.
    reward_ = gemsPerInvitedFriend();
    addPicture(background(), "Interface/GoalFinished/LabelYourReward.png", centered(kRewardCaptionY));
    auto box = addPicture(background(), block("TextBoxArea"), centered(kRewardY));
    // A child of the box, hence the box's own coordinates: half its height centres the icon, and
    // -4 lets it stick out over the left edge.
    gemIcon_ = addPicture(box, block("GemIcon"), {kGemX, box->height() / 2});
    addText(box, std::to_string(reward_), kAmountStyle, box->size().center() + kAmountOffset);

    okayButton_ = addButton(background(), block("OkayButton"), centered(kOkayY), [this] { okayButtonPressed(); });
    // The disabled picture equals the normal one, so the button does not change its look when
    // okayButtonPressed() locks it.
    okayButton_->setDisabledPicture(block("OkayButton"));
}

void NewFriendView::declineButtonPressed()
{
    // The local list changes at once, without waiting for the server's answer. In offline mode it
    // is left alone.
    if (player_ && !GlobalVariables::offlineMode)
        player_->friends.removeFriend(senderID_);
    requests_.submitAndWatch(ProcessInviteMessage{entryID_, InviteResolution::Decline},
                             [this](const ServerMessage* reply) { return processInviteCallback(reply); });
}

// Takes the overlay away for every reply, before looking at its type, so that a failed decline
// leaves the popup usable. Only the expected message type closes it and returns true; the result
// inside that message is not read.
bool NewFriendView::processInviteCallback(const ServerMessage* reply)
{
    requests_.hideOverlay();
    if (!messageAs<ProcessInviteResultMessage>(reply))
        return false;
    hideAll();
    return true;
}

void NewFriendView::okayButtonPressed()
{
    // Locked first, so a second tap cannot start the gem animation and the closing sequence again.
    okayButton_->setEnabled(false);
    // Pays before the animation starts, so the gems do not depend on it running to its end.
    settle();
    const float lastGemLeaves =
        MainScreenInterface::getInstance().gotGems(reward_, "Interface/Shared/GemIcon.png", gemIcon_);
    gemIcon_->setVisible(false);
    // gotGems() returns a delay in seconds, and the popup stays half a second beyond it: for 1.2
    // it closes after 1.7.
    runAction(act::sequence({act::delay(lastGemLeaves + kPauseAfterGems), act::call([this] { hideAll(); })}));
}

void NewFriendView::settle()
{
    // The exchange sets the flag on the first call, even if nothing is paid then, and every later
    // call stops there. Testing for a positive reward also guards the cast, which would turn -1
    // into 4294967295.
    if (!std::exchange(isPaid_, true) && reward_ > 0 && player_)
        player_->addGems(static_cast<std::uint32_t>(reward_), true);
}

} // namespace simmer
