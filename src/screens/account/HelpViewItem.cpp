/*
 * Lays out a question with a toggle button and, below it, a hidden answer made of one label per
 * piece of text or link. The tag of a label records its kind, and the touch handlers use it to
 * find links and rebuild their addresses. Toggling changes the item's own height, has the parent
 * stack arrange its children again and then announces the change so that the list can follow.
 */
#include "screens/account/HelpViewItem.h"

#include "engine/Events.h"
#include "engine/Input.h"
#include "platform/Platform.h"
#include "screens/account/HelpTexts.h"
#include "ui/widgets/ExpandingNode.h"

#include <cmath>

namespace simmer {
namespace {

constexpr char kClosedPicture[] = "Interface/Help/HelpFaqButtonNormal.png";
constexpr char kOpenPicture[] = "Interface/Help/HelpFaqButtonPressed.png";

constexpr float kGapAfterButton = 5;
constexpr float kGapAboveQuestion = 8;
constexpr float kGapBelowQuestion = 5;
constexpr float kGapBelowItem = 10;

constexpr TextStyle kQuestionStyle = font::kHaas22.sized(18).colored({250, 159, 43});
constexpr TextStyle kAnswerStyle = kQuestionStyle.colored({32, 32, 32});
constexpr Color kLinkColor{32, 32, 255};
constexpr Color kTouchedLinkColor{128, 32, 255};

enum PieceTag { kPlainText, kWebLink, kMailLink };

PieceTag kindOf(std::string_view piece)
{
    if (piece.find(kWebScheme) != std::string_view::npos)
        return kWebLink;
    return piece.find(kMailScheme) != std::string_view::npos ? kMailLink : kPlainText;
}

std::string addressOf(const Label& link)
{
    // Puts back the scheme that buildAnswer took off for display; the two must stay in step.
    return link.tag() == kMailLink ? std::string(kMailScheme) + link.text() : link.text();
}

} // namespace

Ref<HelpViewItem> HelpViewItem::create(const std::string& question, const std::string& answer, int width)
{
    return make<HelpViewItem>(question, answer, width);
}

HelpViewItem::HelpViewItem(const std::string& question, const std::string& answer, int width)
    : expandButton_(Button::create(kClosedPicture, kOpenPicture)),
      collapseButton_(Button::create(kOpenPicture, kClosedPicture))
{
    const Size buttonSize = expandButton_->size();
    // Both buttons lie on the same spot and share one handler. Their pictures are swapped, so each
    // shows the other's look while pressed, and only one is visible at a time.
    for (const auto& button : {expandButton_, collapseButton_})
        onTap(
            place(this, button, {buttonSize.width / 2, -buttonSize.height / 2}), [this] { expandButtonPressed(); },
            Click::AfterAction);
    collapseButton_->setVisible(false);

    const float indent = buttonSize.width + kGapAfterButton;
    const float textWidth = static_cast<float>(width) - indent;
    const auto label =
        addText(this, question, kQuestionStyle.wrapped(textWidth), {indent, -kGapAboveQuestion}, anchor::kTopLeft);
    // A short question is still as tall as the button. With a button of 30, a label of 18 needs 8
    // + 18 + 5 = 31 and decides the height; a label of 15 needs 28, and the button does.
    const float questionHeight =
        std::max(buttonSize.height, kGapAboveQuestion + label->scaledSize().height + kGapBelowQuestion);

    answer_ = place(this, Node::create(), {indent, -questionHeight});
    buildAnswer(answer, textWidth);
    // The closed size leaves the answer out; expandButtonPressed adds its height later.
    setSize({static_cast<float>(width), questionHeight + kGapBelowItem});

    setTouchListener({.began = std::bind_front(&HelpViewItem::onTouchBegan, this),
                      .moved = {},
                      .ended = std::bind_front(&HelpViewItem::onTouchEnded, this),
                      .cancelled = std::bind_front(&HelpViewItem::onTouchCancelled, this),
                      .swallows = true});
}

void HelpViewItem::buildAnswer(const std::string& answer, float textWidth)
{
    float depth = 0;
    for (std::string& piece : ExplodeStringToTokens(answer)) {
        const PieceTag kind = kindOf(piece);
        if (kind == kMailLink && piece.starts_with(kMailScheme))
            piece.erase(0, kMailScheme.size());
        // Labels are stacked downwards, so depth grows while y falls. Every child of answer_ is a
        // Label, which onTouchBegan relies on.
        const auto label = addText(answer_, piece, kAnswerStyle.wrapped(textWidth), {0, -depth}, anchor::kTopLeft);
        label->setTag(kind);
        if (kind != kPlainText)
            label->setColor(kLinkColor);
        // Truncated to keep each label on a whole unit: 18 + 21.6 places the next one at 39.
        depth = std::trunc(depth + label->scaledSize().height);
    }
    answer_->setSize({std::trunc(textWidth), depth});
    answer_->setVisible(false);
}

void HelpViewItem::expandButtonPressed()
{
    expanded_ = !expanded_;
    answer_->setVisible(expanded_);
    expandButton_->setVisible(!expanded_);
    collapseButton_->setVisible(expanded_);
    // An item 50 high with an answer of 60 becomes 110 and returns to 50 on closing. The size must
    // be set before the stack arranges its children, and the event comes last because its listener
    // measures the result.
    setSize({width(), height() + (expanded_ ? answer_->height() : -answer_->height())});
    if (auto* stack = dynamic_cast<DynamicNodeDelegate*>(parent()))
        stack->updateChildrenOrder();
    events::dispatch(kScrollViewContentChangedEvent);
}

bool HelpViewItem::isOver(const Node& piece, const Touch& touch) const
{
    // A piece's box is in the coordinates of answer_, so the touch is converted to those. The clip
    // test rules out links scrolled out of the list's window.
    return !input::isClippedAt(*this, touch.location) && piece.boundingBox().contains(answer_->toLocal(touch.location));
}

bool HelpViewItem::onTouchBegan(const Touch& touch)
{
    // Refusing a second touch while a link is pressed keeps touchedLink_ tied to one finger.
    if (!expanded_ || touchedLink_ || input::isMuted(*this))
        return false;
    for (const auto& piece : answer_->children()) {
        if (piece->tag() != kPlainText && isOver(*piece, touch)) {
            // The cast is unchecked and holds because buildAnswer adds nothing but labels.
            touchedLink_ = static_cast<Label*>(piece.get());
            touchedLink_->setColor(kTouchedLinkColor);
            return true;
        }
    }
    return false;
}

void HelpViewItem::onTouchEnded(const Touch& touch)
{
    // A finger that slid off the link, or an answer closed meanwhile, opens nothing.
    if (expanded_ && touchedLink_ && isOver(*touchedLink_, touch))
        Platform::openURL(addressOf(*touchedLink_));
    onTouchCancelled(touch);
}

void HelpViewItem::onTouchCancelled(const Touch&)
{
    // Clearing the member first makes a repeated call harmless, and lets the next touch begin.
    if (const auto link = std::exchange(touchedLink_, nullptr))
        link->setColor(kLinkColor);
}

} // namespace simmer
