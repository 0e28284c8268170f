/*
 * Builds the rows that list the outcome of inviting friends. Both kinds of row set their size
 * first and then let addUser draw the picture and name on the left; what remains on the right is
 * either the promised gems or the reason why no invitation counted. The reward figure and the
 * picture address are also offered as functions of their own.
 */
#include "screens/social/invite/InvitedFriendsItems.h"

#include "base/BuildSettings.h"
#include "engine/Http.h"
#include "model/catalogue/GameParametersDB.h"
#include "ui/Builders.h"
#include "ui/widgets/PortraitNode.h"

namespace simmer {
namespace {

constexpr Size kInvitedRow{405, 35};
constexpr Size kOtherRow{405, 36};
constexpr float kFieldHeight = 34;

constexpr float kPortraitX = 18;
constexpr Size kPortrait{32, 32};
constexpr float kNameFieldX = 44;
constexpr float kNameFieldWidth = 230;
constexpr float kNameX = 56;
constexpr float kStatusFieldX = 283;

constexpr float kMarkX = 257;
// The name and the check mark share this width; the mark's part is taken off in
// InvitedFriendsInvitedItem.
constexpr float kNameAndMarkWidth = 218;
constexpr float kRoomForMark = 1.5f;
constexpr float kPromiseFieldWidth = 84;
constexpr float kPromiseRight = 363;
constexpr float kGemX = 387;
constexpr float kGemScale = 0.9f;

constexpr float kOtherNameWidth = 208;
constexpr float kReasonFieldWidth = 122;
constexpr float kReasonX = 295;

constexpr Color kTextColor{250, 159, 43};
constexpr TextStyle kNameStyle = font::kQlassik.sized(14).colored(kTextColor);
constexpr TextStyle kStatusStyle = font::kHaas15.sized(12).colored(kTextColor);
constexpr TextStyle kReasonStyle = kStatusStyle.fitted({132, 20});
constexpr TextStyle kRewardStyle = font::kQlassik.sized(18);

// Halfway up the row, so 17.5 for a row 35 high. The row must have its size by now, or everything
// placed through this lands at the wrong height.
Vec2 at(const Node* row, float x)
{
    return {x, row->height() / 2};
}

// The x given is the field's left edge, not its middle.
void addField(Node* row, float x, float width)
{
    addPlate(row, block("WhiteTextField"), {width, kFieldHeight}, at(row, x), anchor::kLeft);
}

void addUser(Node* row, const std::string& userId, const std::string& name, float nameWidth)
{
    addPlate(row, block("WhiteTextField"), {kFieldHeight, kFieldHeight}, at(row, kPortraitX));
    // The picture is brought to 32 by 32 whatever its own size, which leaves a rim of 1 inside the
    // plate of 34.
    place(row, PortraitNode::create(profilePictureAddress(userId), PortraitPlain), at(row, kPortraitX), anchor::kCenter)
        ->setSize(kPortrait);

    addField(row, kNameFieldX, kNameFieldWidth);
    const auto label = addText(row, name, kNameStyle, at(row, kNameX), anchor::kLeft);
    label->setAlign(Align::Left, VerticalAlign::Center);
    label->setBox({nameWidth, kFieldHeight});
    // A long name is cut at nameWidth, so it can't run into the mark or the field to its right.
    label->setCutAtBox(true);
}

} // namespace

// Read from the game parameters, with 1 as the fallback. The rows and the summary of
// InvitedFriendsView both use it, which keeps their figures in step.
int gemsPerInvitedFriend()
{
    return GameParametersDB::sharedDB().getIntParameter("GEMS_PER_INVITED_FRIEND_FROM_FACEBOOK", 1);
}

std::string profilePictureAddress(const std::string& userId)
{
    // The id is encoded so that a character such as a slash or a question mark can't alter the
    // rest of the address.
    return build::kProfilePictureService + http::percentEncode(userId) + "/picture?type=square";
}

Ref<InvitedFriendsInvitedItem> InvitedFriendsInvitedItem::create(const std::string& userId, const std::string& name)
{
    return make<InvitedFriendsInvitedItem>(userId, name);
}

InvitedFriendsInvitedItem::InvitedFriendsInvitedItem(const std::string& userId, const std::string& name)
{
    setSize(kInvitedRow);
    // Created before the name because its width decides how much room the name gets: a mark 24
    // wide leaves 218 - 1.5 * 24 = 182.
    const auto mark = Sprite::createOrEmpty(block("CheckedBox"));
    addUser(this, userId, name, kNameAndMarkWidth - kRoomForMark * mark->width());
    place(this, mark, at(this, kMarkX));

    addField(this, kStatusFieldX, kPromiseFieldWidth);
    addText(this, "You will get", kStatusStyle, at(this, kPromiseRight), anchor::kRight);
    addPicture(this, block("GemIcon"), at(this, kGemX))->setScale(kGemScale);
    // The number shares the gem's centre, and the black outline keeps it readable against the
    // picture.
    addText(this, std::to_string(gemsPerInvitedFriend()), kRewardStyle, at(this, kGemX))->setOutline({kBlack, 255}, 1);
}

Ref<InvitedFriendsNotInvitedItem> InvitedFriendsNotInvitedItem::create(bool alreadyFriend, const std::string& userId,
                                                                       const std::string& name)
{
    return make<InvitedFriendsNotInvitedItem>(alreadyFriend, userId, name);
}

InvitedFriendsNotInvitedItem::InvitedFriendsNotInvitedItem(bool alreadyFriend, const std::string& userId,
                                                           const std::string& name)
{
    setSize(kOtherRow);
    addUser(this, userId, name, kOtherNameWidth);
    addField(this, kStatusFieldX, kReasonFieldWidth);
    // Being a friend already takes precedence; the caller passes false for those invited earlier.
    addText(this, alreadyFriend ? "Already your friend" : "Friend already invited", kReasonStyle, at(this, kReasonX),
            anchor::kLeft);
}

} // namespace simmer
