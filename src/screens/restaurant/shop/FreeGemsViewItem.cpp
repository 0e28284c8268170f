/*
 * Draws one row of the free-gem list, in one of two looks that `reward` selects. Both share the
 * icon, the text and the gem box; an open offer then gets its amount, while a finished one is
 * dimmed, checked off and disabled. The look is settled in the constructor, so a change of state
 * calls for a new row.
 */
#include "screens/restaurant/shop/FreeGemsViewItem.h"

namespace simmer {
namespace {

constexpr char kRowPicture[] = "Interface/FreeGems/FreeGemsItemBack.png";
constexpr Size kRow{403, 62};
constexpr Vec2 kIconPosition{31, 31};
constexpr Vec2 kTextPosition{70, 31};
constexpr Vec2 kBoxPosition{359, 31};
constexpr Vec2 kGemOffset{-35, 0};
constexpr Vec2 kAmountInset{10, 1};
constexpr std::uint8_t kDoneOpacity = 127;

constexpr TextStyle kAmountStyle = font::kQlassik.sized(25).colored({254, 161, 42});
// The text starts at x = 70 and is fitted to 235, so it ends by 305; the box is centred at 359.
constexpr TextStyle kTextStyle = kAmountStyle.sized(18).fitted({235, kRow.height});

} // namespace

Ref<FreeGemsViewItem> FreeGemsViewItem::create(const Picture& icon, int reward, const std::string& text)
{
    return make<FreeGemsViewItem>(icon, reward, text);
}

FreeGemsViewItem::FreeGemsViewItem(const Picture& icon, int reward, const std::string& text)
    : Button(kRowPicture, kRowPicture, kRowPicture)
{
    setNineSlice(true);
    Button::setSize(kRow);
    // The row's own opacity does not reach its children, so the finished look sets theirs one by
    // one.
    setCascadeOpacity(false);
    addPicture(this, icon, kIconPosition);
    const auto label = addText(this, text, kTextStyle, kTextPosition, anchor::kLeft);
    const auto box = addPicture(this, "Interface/FreeGems/FreeGemsDiamondBox.png", kBoxPosition);
    box->setCascadeColor(true);
    const auto gem = addPicture(box, "Interface/FreeGems/FreeGemsDiamond.png", box->size().center() + kGemOffset);

    if (reward != 0) {
        // Hung by its right edge, 10 inside the box, so that a longer number grows towards the
        // gem.
        addText(box, std::to_string(reward), kAmountStyle, Vec2{box->width(), box->height() / 2} - kAmountInset,
                anchor::kRight);
        return;
    }
    // The offer's icon and the check mark are left at full strength.
    for (Node* faint : std::initializer_list<Node*>{label, box, gem})
        faint->setOpacity(kDoneOpacity);
    addPicture(box, "Interface/FreeGems/FreeGemsCheck.png", box->size().center());
    setEnabled(false);
}

} // namespace simmer
