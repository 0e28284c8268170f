/*
 * Builds the common message dialogs on top of the titled one. DialogView adds an optional back
 * button and a content node, MessageView fills that node with a plate and text and adds the okay
 * button, and the error and success views choose only the title and the click sound.
 */
#include "ui/dialogs/DialogView.h"

namespace simmer {
namespace {

constexpr float kTitleY = 318;
constexpr Vec2 kBackButtonPosition{27, 283};
constexpr float kContentY = 140;

constexpr Size kMessageInsert{424, 136};
constexpr Vec2 kMessagePosition{0, 25};
// The box is scaled along with the font, from 22 to 18: 365 x 150 becomes about 299 x 123, which
// stays inside the insert.
constexpr TextStyle kMessageStyle = font::kHaas22.sized(18).colored(color::kOrange).centered().fitted({365, 150});
constexpr float kOkayY = 35;

} // namespace

DialogView::DialogView(const std::string& title, bool hasBackButton) : TitledView(title)
{
    titleLabel()->setPosition(centered(kTitleY));
    if (hasBackButton)
        addButton(background(), block("BackButton"), kBackButtonPosition, [this] { backButtonPressed(); });
    // The node sits on the middle line, so x = 0 is the centre for whatever is placed in it.
    content_ = place(background(), Node::create(), centered(kContentY));
}

MessageView::MessageView(const std::string& title, const std::string& message, bool hasBackButton, Callback onOkay,
                         Click click)
    : DialogView(title, hasBackButton)
{
    addInsert(contentNode(), kMessageInsert, kMessagePosition);
    addText(contentNode(), message, kMessageStyle, kMessagePosition);
    auto okay = [this, onOkay = std::move(onOkay)] {
        // Leaving starts first, so isLeaving() is already true when the callback runs, while the
        // dialog is still on screen.
        hide();
        if (onOkay)
            onOkay();
    };
    addButton(background(), block("OkayButton"), centered(kOkayY), std::move(okay), click);
}

Ref<ErrorView> ErrorView::create(const std::string& message, bool hasBackButton, Callback onOkay)
{
    return make<ErrorView>(message, hasBackButton, std::move(onOkay));
}

ErrorView::ErrorView(const std::string& message, bool hasBackButton, Callback onOkay)
    : MessageView("Sorry", message, hasBackButton, std::move(onOkay), Click::OnPress)
{}

Ref<SuccessView> SuccessView::create(const std::string& message, bool hasBackButton, Callback onOkay)
{
    return make<SuccessView>(message, hasBackButton, std::move(onOkay));
}

SuccessView::SuccessView(const std::string& message, bool hasBackButton, Callback onOkay)
    : MessageView("SUCCESS!", message, hasBackButton, std::move(onOkay), Click::Silent)
{}

} // namespace simmer
