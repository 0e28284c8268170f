/*
 * Builds a dialog of offers, stacked around the origin of its content node. Each addItem() creates
 * a row and then lays out the whole column again, so the column stays centred as it grows. A row
 * arranges its own text, price and button, and passes a press on to its callback.
 */
#include "screens/restaurant/ManageView.h"

namespace simmer {
namespace {

constexpr float kRowGap = 8;
constexpr float kTextX = 20;
constexpr float kAcceptX = 330;
constexpr float kPriceGap = 5;
constexpr TextStyle kTextStyle = font::kHaas22.sized(18).colored(color::kOrange);
constexpr float kWrapWidth = 250;

std::string upperCase(std::string text)
{
    // Touches only the letters a to z, so the bytes of other UTF-8 characters pass through
    // unchanged.
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    return text;
}

} // namespace

Ref<ManageViewItem> ManageViewItem::create(const std::string& text, std::uint32_t price, Accept onAccept)
{
    return make<ManageViewItem>(text, price, std::move(onAccept));
}

ManageViewItem::ManageViewItem(const std::string& text, std::uint32_t price, Accept onAccept)
{
    Node::setSize(addPicture(this, "Interface/Shared/PopupItemBackground.png", {}, anchor::kBottomLeft)->size());
    // The dialog is looked up at the press, because the row is built before it is placed in one.
    auto accept = [this, onAccept = std::move(onAccept)] {
        if (onAccept)
            onAccept(findDialogView());
    };
    addButton(this, "Interface/Shared/PopupAcceptButton.png", {kAcceptX, height() / 2}, std::move(accept),
              Click::AfterAction);
    const auto label = addText(this, text, kTextStyle.wrapped(kWrapWidth), {kTextX, height() / 2}, anchor::kLeft);
    if (price != 0)
        addPriceLine(label, price);
}

void ManageViewItem::addPriceLine(Label* text, std::uint32_t price)
{
    const Ref<Node> parts[]{makeText("for", kTextStyle), Sprite::createOrEmpty(block("GemIcon")),
                            makeText(std::to_string(price), kTextStyle)};
    float lineHeight = 0;
    for (const auto& part : parts)
        lineHeight = std::max(lineHeight, part->scaledSize().height);

    text->setY(text->position().y + (lineHeight + kPriceGap) / 2);
    Vec2 position{kTextX, text->boundingBox().y - kPriceGap - lineHeight / 2};
    for (const auto& part : parts) {
        place(this, part, position, anchor::kLeft);
        position.x += part->scaledSize().width + kPriceGap;
    }
}

Ref<ManageView> ManageView::create(const std::string& title)
{
    return make<ManageView>(title);
}

ManageView::ManageView(const std::string& title) : DialogView("MANAGE " + upperCase(title), false) {}

void ManageView::addItem(const std::string& text, std::uint32_t price, ManageViewItem::Accept onAccept)
{
    items_.push_back(place(contentNode(), ManageViewItem::create(text, price, std::move(onAccept)), {}, anchor::kTop));
    layoutItems();
}

void ManageView::layoutItems()
{
    // Needs at least one row, and takes the height of the first for all of them.
    const float stride = items_.front()->height() + kRowGap;
    // Rows hang from their tops. Three rows 40 high have a stride of 48 and fill 136, so their
    // tops are at 68, 20 and -28.
    float top = (stride * static_cast<float>(items_.size()) - kRowGap) / 2;
    for (const auto& item : items_) {
        item->setY(top);
        top -= stride;
    }
}

} // namespace simmer
