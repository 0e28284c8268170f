/*
 * Builds the rows for tips, gifts and neighbour invitations on a shared base that supplies the
 * background, headline and buttons. Each row reads its message only while being constructed;
 * afterwards a click passes just the row to the delegate, which has to find the matching message
 * itself. Gift rows alone change later, when setAccepted switches between two pairs of buttons.
 */
#include "screens/social/news/NewsItemViews.h"

#include "platform/Platform.h"
#include "screens/social/PlayerRow.h"
#include "screens/social/ReceivedGift.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr Vec2 kHeadlinePosition{57, 40};
constexpr float kAgeX = 399;
constexpr float kGapBeforeAge = 8;
constexpr Vec2 kIconPosition{26, 27};
constexpr Size kGiftIcon{40, 40};
constexpr Size kPortrait{41, 42};
// The three button places are 77 apart and shared by the row kinds, which keeps the Visit button
// in the same column throughout.
constexpr Vec2 kFirstButton{209, 21};
constexpr Vec2 kSecondButton{286, 21};
constexpr Vec2 kVisitButton{363, 21};

constexpr Vec2 kTipHeadlinePosition{10, 29};
constexpr float kTipAgeX = 319;
constexpr Vec2 kTipTextPosition{13, 12};
constexpr TextStyle kTipTextStyle = kRowText.sized(12).wrapped(271);

} // namespace

NewsItemView::NewsItemView(const Picture& background)
{
    // The picture's lower left corner sits at the row's origin, so the positions above are
    // measured from there. Taking over the picture's size lets the list compute its spacing from
    // the row's height, and the central anchor lets it place the row by its middle.
    setSize(addPicture(this, background, {}, anchor::kBottomLeft)->size());
    setAnchor(anchor::kCenter);
}

void NewsItemView::addHeadline(const std::string& sentence, std::uint32_t time, Vec2 left, float rightX)
{
    // The age is placed first because its width decides how much room the sentence gets. With the
    // right edge at 399 and an age 60 wide, its box starts at 339, leaving 339 - 8 - 57 = 274 for
    // a headline that starts at 57.
    const auto age = addText(this, Platform::TimestampToString(time), kRowText, {rightX, left.y}, anchor::kRight);
    addFittedLine(this, cutSentence(sentence), kRowText, age->boundingBox().x - kGapBeforeAge - left.x, left);
}

Ref<Button> NewsItemView::addAction(std::string_view name, Vec2 position, Callback action, Click click)
{
    // The name becomes part of a path, so "Accept" loads NewsScreenAcceptButton.png and must match
    // the picture's spelling exactly.
    return addButton(this, fmt::format("Interface/NewsScreen/NewsScreen{}Button.png", name), position,
                     std::move(action), click);
}

Ref<NewsTipsItemView> NewsTipsItemView::create(NewsTipsItemViewDelegate& delegate, const TipsNotificationMessage& tip)
{
    return make<NewsTipsItemView>(delegate, tip);
}

NewsTipsItemView::NewsTipsItemView(NewsTipsItemViewDelegate& delegate, const TipsNotificationMessage& tip)
    : NewsItemView("Interface/NewsScreen/NewsScreenTipsItem.png")
{
    // The headline here is only the sender's restaurant name; the fixed sentence goes on a
    // separate line beneath it.
    addHeadline(tip.getSender().getRestaurantName(), tip.getTimestamp(), kTipHeadlinePosition, kTipAgeX);
    addText(this, "Left a tip at your restaurant!", kTipTextStyle, kTipTextPosition, anchor::kLeft);
    // The handler refers to the delegate without owning it, so the delegate must outlive the row.
    // The same holds for the handlers of the other rows.
    addAction("Visit", kVisitButton, [&] { delegate.visitButtonPressed(this); });
}

Ref<NewsGiftItemView> NewsGiftItemView::create(NewsGiftItemViewDelegate& delegate, const GiftNotificationMessage& gift)
{
    return make<NewsGiftItemView>(delegate, gift);
}

NewsGiftItemView::NewsGiftItemView(NewsGiftItemViewDelegate& delegate, const GiftNotificationMessage& gift)
    : NewsItemView("Interface/NewsScreen/NewsScreenGiftItem.png")
{
    // The descriptor can be null, so it is tested before each use. A gift without one, or with an
    // empty icon name, gets no picture.
    const GiftHandle descriptor = descriptorOf(gift);
    const std::string name = descriptor ? descriptor->getName() : "";
    addHeadline(fmt::format("{} sent you {}!", gift.getSender().getRestaurantName(), name), gift.getTimestamp(),
                kHeadlinePosition, kAgeX);
    if (const std::string icon = descriptor ? descriptor->getIcon() : ""; !icon.empty())
        addFittedPicture(this, icon, kGiftIcon, kIconPosition);

    // All four buttons are created whatever the gift's state. Accept and Use share the first
    // place, Decline and Gift the second, so exactly one pair may be visible at a time.
    acceptButton_ = addAction("Accept", kFirstButton, [&] { delegate.acceptButtonPressed(this); });
    declineButton_ = addAction("Decline", kSecondButton, [&] { delegate.declineButtonPressed(this); });
    useButton_ = addAction(
        "Use", kFirstButton, [&] { delegate.useButtonPressed(this); }, Click::OnRelease);
    giftBackButton_ = addAction("Gift", kSecondButton, [&] { delegate.giftBackButtonPressed(this); });
    addAction("Visit", kVisitButton, [&] { delegate.visitButtonPressed(this); });
    // Must follow the creation of the buttons, since setAccepted uses all four.
    setAccepted(gift.isAccepted());
}

void NewsGiftItemView::setAccepted(bool accepted)
{
    acceptButton_->setVisible(!accepted);
    declineButton_->setVisible(!accepted);
    useButton_->setVisible(accepted);
    giftBackButton_->setVisible(accepted);
}

Ref<NewsFriendItemView> NewsFriendItemView::create(NewsFriendItemViewDelegate& delegate,
                                                   const FriendNotificationMessage& invitation)
{
    return make<NewsFriendItemView>(delegate, invitation);
}

NewsFriendItemView::NewsFriendItemView(NewsFriendItemViewDelegate& delegate,
                                       const FriendNotificationMessage& invitation)
    : NewsItemView("Interface/NewsScreen/NewsScreenInviteItem.png")
{
    addHeadline(invitation.getSender().getRestaurantName() + " invites you to be neighbors!", invitation.getTimestamp(),
                kHeadlinePosition, kAgeX);
    // The portrait takes the place where a gift's icon would be, centred there at its own size.
    addPortrait(this, invitation.getSender(), kIconPosition, anchor::kCenter, kPortrait);
    addAction("Accept", kFirstButton, [&] { delegate.acceptButtonPressed(this); });
    addAction("Decline", kSecondButton, [&] { delegate.declineButtonPressed(this); });
    addAction("Visit", kVisitButton, [&] { delegate.visitButtonPressed(this); });
}

} // namespace simmer
