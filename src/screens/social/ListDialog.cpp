/*
 * Supplies the common frame of the list dialogs: an inset, a vertical list with a scroll bar, and
 * a spinner at the list's position. There is one spinner for the whole dialog: derived classes end
 * a wait with hideSpinner, and a button from makeMoreButton moves the spinner onto itself and
 * shows it again.
 */
#include "screens/social/ListDialog.h"

#include "ui/widgets/ActivityIndicator.h"

namespace simmer {
namespace {

constexpr TextStyle kNoticeStyle = font::kHaas22.sized(20).colored(color::kAmber);
constexpr float kMoreTitleSize = 24;
constexpr int kRaisedSpinnerZ = 99;

} // namespace

ListDialog::ListDialog(const std::string& title, const Layout& layout) : TitledView(title)
{
    addInsert(background(), layout.insert, centered(layout.insertY));
    list_ = addVerticalList(background(), layout.list, centered(layout.listY));
    spinner_ = place(background(), ActivityIndicator::create(), list_->position());
    addScrollBar(list_, layout.scrollBarGap);
}

void ListDialog::hideSpinner()
{
    spinner_->setVisible(false);
}

float ListDialog::resizeList(float height)
{
    list_->setContentExtent({list_->width(), height});
    // Rows have to be placed from the height that the list reports back, not from the argument.
    return list_->contentExtent().height;
}

void ListDialog::addNotice(const std::string& text, float y)
{
    addText(list_, text, kNoticeStyle, {list_->width() / 2, y});
}

Ref<Button> ListDialog::makeMoreButton(const std::string& title, Callback loadMore)
{
    auto button = Button::create();
    Label& label = button->setTitle({font::kQlassik.fontName, kMoreTitleSize}, title);
    label.setColor(color::kAmber);
    button->setSize(label.size());
    button->setAnchor(anchor::kTop);
    auto pressed = [this, button = button.get(), loadMore = std::move(loadMore)] {
        // Disabled first, so that a second tap cannot run loadMore again; nothing here enables it
        // afterwards.
        button->setEnabled(false);
        spinner_->setZ(kRaisedSpinnerZ);
        // The button and the spinner have different parents, so the position goes through world
        // coordinates into those of the background.
        spinner_->setPosition(background()->toLocal(button->parent()->toWorld(button->position())));
        spinner_->setVisible(true);
        loadMore();
    };
    onTap(button, std::move(pressed), Click::Silent);
    return button;
}

} // namespace simmer
