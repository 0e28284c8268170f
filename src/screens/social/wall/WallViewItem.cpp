/*
 * Lays out one post of a message wall: author and age on top, the message on a panel below, a
 * separator, and the buttons the reader may use. Everything hangs downward from y = 0, and the
 * height follows from the message, so the texts have to be built first. Taps go to the delegate
 * together with the row, and the delegate must outlive the row.
 */
#include "screens/social/wall/WallViewItem.h"

#include "model/Player.h"
#include "platform/Platform.h"
#include "protocol/messages/NewsMessages.h"
#include "screens/social/PlayerRow.h"

namespace simmer {
namespace {

constexpr TextStyle kTypedText{.fontName = "AlteHaasGrotesk_Bold.ttf", .size = 12, .color = color::kAmber};
constexpr float kWidth = 422;
constexpr Vec2 kAuthorPosition{10, -14};
constexpr TextStyle kAuthorStyle = kTypedText.sized(14);
constexpr Vec2 kAgePosition{310, -14};
constexpr float kGapBeforeAge = 8;
constexpr Vec2 kButtonsRight{420, -14};
constexpr float kButtonGap = 2;
constexpr Vec2 kPanelPosition{10, -25};
// With the padding on both sides the panel is 404 + 2 * 3 = 410 wide. Starting at x = 10, it ends
// at 420, flush with the buttons.
constexpr float kTextWidth = 404;
constexpr float kPadding = 3;
constexpr float kBelowPanel = 15;

} // namespace

Ref<WallViewItem> WallViewItem::create(WallViewItemDelegate& delegate, const WallPost& post, std::uint32_t wallOwner)
{
    return make<WallViewItem>(delegate, post, wallOwner);
}

WallViewItem::WallViewItem(WallViewItemDelegate& delegate, const WallPost& post, std::uint32_t wallOwner)
{
    buildTexts(post);
    // Relies on the height that buildTexts() has just set; placed earlier, the line would not sit
    // at the bottom edge.
    addPicture(this, "Interface/WallScreen/WallScreenItemSeparator.png", {0, -height()}, anchor::kBottomLeft);
    buildButtons(delegate, post.getAuthor().getPlayerID(), wallOwner);
}

void WallViewItem::buildTexts(const WallPost& post)
{
    // The age comes first because the author's name gets the space left of it. An age 60 wide
    // starts at 310 - 60 = 250, leaving 250 - 8 - 10 = 232 for the name.
    const auto age =
        addText(this, Platform::TimestampToString(post.getTimestamp()), kRowText, kAgePosition, anchor::kRight);
    addFittedLine(this, Platform::filterEmoji(post.getAuthor().getRestaurantName()), kAuthorStyle,
                  age->boundingBox().x - kGapBeforeAge - kAuthorPosition.x, kAuthorPosition);

    auto text = makeText(Platform::filterEmoji(post.getMessage()), kTypedText.wrapped(kTextWidth));
    auto panel = addPlate(this, "Interface/WallScreen/WallScreenItemBack.png",
                          {kTextWidth + 2 * kPadding, text->height() + 2 * kPadding}, kPanelPosition, anchor::kTopLeft);
    place(panel, text, {kPadding, kPadding}, anchor::kBottomLeft);
    // A text 40 high gives a panel of 46 and a row of 25 + 46 + 15 = 86.
    setSize({kWidth, -kPanelPosition.y + panel->height() + kBelowPanel});
}

void WallViewItem::buildButtons(WallViewItemDelegate& delegate, std::uint32_t author, std::uint32_t wallOwner)
{
    // Buttons are filled in from the right, and each one moves this point left by its width and
    // the gap. Without a delete button, visit takes the outer place.
    Vec2 right = kButtonsRight;
    const auto add = [&](const char* picture, auto operation) {
        auto button = addButton(this, picture, right, std::bind_front(operation, &delegate, this));
        button->setAnchor(anchor::kRight);
        right.x -= button->width() + kButtonGap;
    };
    const Player* reader = Player::getCurrentPlayer();
    // The two checks are independent. On their own wall, readers get both buttons for a stranger's
    // post but only delete for their own; on another wall, their own post has none. Without a
    // current player there are no buttons.
    if (reader && reader->getID() == wallOwner)
        add("Interface/WallScreen/WallScreenDeleteButton.png", &WallViewItemDelegate::deleteButtonPressed);
    if (reader && reader->getID() != author)
        add("Interface/WallScreen/WallScreenVisitButton.png", &WallViewItemDelegate::visitButtonPressed);
}

} // namespace simmer
