/*
 * Fills and arranges a bar of buttons for whatever is selected. The add methods that take a
 * handler lead through createButton() to append(), which lays out the whole row again after each
 * addition. Layout also makes the bar visible, so adding an item or setting the title brings back
 * a hidden bar. hideMenu() ends the cycle by dropping the buttons together with the targets held
 * for them, while the title and the highlight mask carry over to the next use.
 */
#include "simulation/overlays/ContextMenu.h"

#include "simulation/WorldPresenter.h"

#include <fmt/format.h>

#include <algorithm>

namespace simmer {

namespace {

constexpr auto kFont = "Fonts/grotesk_stroke22.fnt";
constexpr Color kTextColor{252, 255, 239};
constexpr float kCaptionScale = 9.0f / 11;
constexpr float kCaptionGap = 10;
constexpr Vec2 kGemCountPosition{80, 30};
constexpr float kGemCountTilt = -10;
constexpr float kTitleYAlone = 24;
constexpr float kTitleYOverButtons = 124;
constexpr float kYOverBuildMode = 100;
// No ContextButtonType has this value, so looking up a named type never finds a spacer.
constexpr int kSpacerTag = 0;

Ref<Label> barLabel(const std::string& text, Vec2 anchor, Vec2 position)
{
    auto label = Label::create(kFont, text);
    label->setColor(kTextColor);
    label->setAnchor(anchor);
    label->setPosition(position);
    return label;
}

// Gives the stem that addItem() completes: "Sell" becomes Interface/Main/MainScreenSellButton, to
// which ".png" and "Pressed.png" are added.
std::string mainScreenButton(std::string_view name)
{
    return fmt::format("Interface/Main/MainScreen{}Button", name);
}

} // namespace

ContextMenu& ContextMenu::Instance()
{
    return immortal<ContextMenu>();
}

// The title is a permanent child, unlike the buttons, which come and go with each use of the bar.
ContextMenu::ContextMenu() : title_(barLabel("", anchor::kBottom, {}))
{
    addChild(title_);
}

ContextMenuButton& ContextMenu::createButton(const std::string& normalPicture, const std::string& pressedPicture,
                                             const std::string& title, Counted* target, Handler handler,
                                             ContextButtonType type)
{
    const auto button = make<ContextMenuButton>();
    button->setNormalPicture(normalPicture);
    button->setPressedPicture(pressedPicture);
    button->setDisabledPicture(normalPicture);
    // With a mask of 66, which is Sell (64) plus Cookbook (2), a Sell button is enabled, while
    // Edit (1) shares no bit with it and is disabled. The mask is read only here, so buttons
    // already in the bar keep their state when it changes.
    button->setEnabled(highlightMask_ == 0 || (highlightMask_ & type) != 0);
    button->setTouchHandler(std::move(handler));
    button->setTag(int(type));
    // Has to follow setEnabled(), because the tint depends on whether the button is enabled.
    tint(*button);

    const auto caption = barLabel(title, anchor::kBottom, {button->width() / 2, button->height() + kCaptionGap});
    caption->setScale(kCaptionScale);
    button->addChild(caption);

    // This list does not run parallel to buttons_: a spacer adds a button but no target.
    targets_.emplace_back(target);
    append(button);
    return *button;
}

ContextMenuButton& ContextMenu::addItem(const std::string& pictureStem, const std::string& title, Counted* target,
                                        Handler handler, ContextButtonType type)
{
    return createButton(pictureStem + ".png", pictureStem + "Pressed.png", title, target, std::move(handler), type);
}

void ContextMenu::addEditItem(Counted* target, Handler handler)
{
    addItem(mainScreenButton("Edit"), "Edit", target, std::move(handler), ContextButtonEdit);
}

void ContextMenu::addCookbookItem(Counted* target, Handler handler)
{
    addItem(mainScreenButton("Cookbook"), "Cookbook", target, std::move(handler), ContextButtonCookbook);
}

void ContextMenu::addTrashItem(Counted* target, Handler handler)
{
    addItem(mainScreenButton("Trash"), "Trash", target, std::move(handler), ContextButtonTrash);
}

void ContextMenu::addStoreItem(Counted* target, Handler handler)
{
    addItem(mainScreenButton("Store"), "Store", target, std::move(handler), ContextButtonStore);
}

void ContextMenu::addRotateItem(Counted* target, Handler handler)
{
    addItem(mainScreenButton("Rotate"), "Rotate", target, std::move(handler), ContextButtonRotate);
}

void ContextMenu::addSellItem(Counted* target, Handler handler)
{
    addItem(mainScreenButton("Sell"), "Sell", target, std::move(handler), ContextButtonSell);
}

void ContextMenu::addPrepareItem(Counted* target, Handler handler)
{
    addItem(mainScreenButton("Prepare"), "Prepare", target, std::move(handler), ContextButtonPrepare);
}

void ContextMenu::addServeItem(Counted* target, Handler handler)
{
    addItem(mainScreenButton("Serve"), "Serve", target, std::move(handler), ContextButtonServe);
}

void ContextMenu::addGiftItem(Counted* target, Handler handler)
{
    addItem("Interface/ContextMenu/MakeGiftButton", "Gift", target, std::move(handler), ContextButtonGift);
}

// The count is a child of the button, so it moves with it whenever the row is laid out again.
void ContextMenu::addGemsItem(const std::string& title, unsigned gems, Counted* target, Handler handler)
{
    const auto count = barLabel(fmt::format("x{}", gems), anchor::kCenter, kGemCountPosition);
    count->setRotation(kGemCountTilt);
    addItem(mainScreenButton("Finish"), title, target, std::move(handler), ContextButtonGems).addChild(count);
}

// A spacer is a button without pictures or handler. It takes a slot in the row and counts among
// the centred buttons.
void ContextMenu::addSpacer(Size size)
{
    const auto spacer = make<ContextMenuButton>();
    spacer->setSize(size);
    spacer->setTag(kSpacerTag);
    append(spacer);
}

void ContextMenu::append(ContextMenuButton* button)
{
    buttons_.emplace_back(button);
    addChild(button);
    layoutItems();
}

void ContextMenu::SetTitle(const std::string& text)
{
    title_->setText(text);
    layoutItems();
}

// Every button gets a slot as wide as the first button. Take two ordinary buttons and one gem
// button, each 100 wide, in a parent 480 wide. The row starts at -100, the centres fall at -50, 50
// and 150, and the right edge ends at 200. The excess is 200 + 100 - 240 = 60, so the bar moves to
// x = 180, and the title, set 60 to the right within it, stays at the parent's middle.
void ContextMenu::layoutItems()
{
    const float buttonWidth = buttons_.empty() ? 0 : buttons_.front()->width();
    // Gem buttons are left out of the count, so adding one does not shift the starting point of
    // the others.
    const auto centred = std::ranges::count_if(buttons_, [](const auto& b) { return b->tag() != ContextButtonGems; });
    float rightEdge = -float(centred) * buttonWidth / 2;
    for (const auto& button : buttons_) {
        button->setAnchor(anchor::kBottom);
        button->setPosition({rightEdge + buttonWidth / 2, 0});
        rightEdge += buttonWidth;
    }

    // A row that comes within a button of the right edge moves left under its title.
    const float middle = parent() ? parent()->width() / 2 : 0;
    const float excess = std::max(0.0f, rightEdge + buttonWidth - middle);
    setPosition({middle - excess, WorldPresenter::current().isBuildModeOpen() ? kYOverBuildMode : 0});
    title_->setPosition({excess, buttons_.empty() ? kTitleYAlone : kTitleYOverButtons});
    setVisible(true);
}

// Each list is emptied before its entries are let go, so code that runs during the removal already
// finds it empty.
void ContextMenu::hideMenu()
{
    setVisible(false);
    for (const auto& button : std::exchange(buttons_, {}))
        button->removeFromParent();
    // The handler that hides the bar may belong to one of the targets.
    for (auto& target : std::exchange(targets_, {}))
        keepForFrame(std::move(target));
}

ContextMenuButton* ContextMenu::getButton(ContextButtonType type) const
{
    const auto found = std::ranges::find(buttons_, int(type), [](const auto& button) { return button->tag(); });
    return found == buttons_.end() ? nullptr : found->get();
}

void ContextMenu::onDisplayedColorChanged()
{
    for (const auto& button : buttons_)
        tint(*button);
}

// Enabled buttons stay white, so they stand out when the bar is dimmed. Runs at creation as well
// as on a colour change, since a button added to an already dimmed bar would otherwise miss the
// current colour.
void ContextMenu::tint(ContextMenuButton& button) const
{
    button.setColor(button.isEnabled() ? kWhite : displayedColor());
}

} // namespace simmer
