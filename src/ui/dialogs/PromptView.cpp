/*
 * Builds yes/no questions illustrated with item and coin boxes. The three factories share a
 * constructor that lays out the frame, the question and both buttons, then add their own boxes to
 * the finished prompt. A sale shows the item on the left and coins on the right, an expansion
 * shows the reverse, and trashing shows a single box in the middle. The answer comes back through
 * the stored callback.
 */
#include "ui/dialogs/PromptView.h"

#include "model/catalogue/ObjectsDB.h"

namespace simmer {
namespace {

constexpr Size kInsert{420, 220};
constexpr float kInsertY = 166;
constexpr float kQuestionY = 254;
constexpr float kBoxY = 150;
constexpr float kButtonY = 31;
/// From the middle to either box, and to either button.
constexpr float kSide = 105;

constexpr Vec2 kCoinsOffset{0, 10};
constexpr Vec2 kPriceOffset{0, -38};
constexpr Vec2 kArrowOffset{83, 0};
constexpr Size kIconRoom{124, 124};
constexpr float kNameShareOfBox = 0.8f;

constexpr TextStyle kBoxStyle = font::kHaas28.sized(24).centered();
constexpr TextStyle kQuestionStyle = kBoxStyle.colored(color::kOrange).fitted({408, 35});

Ref<Sprite> addIcon(Node* box, const std::string& icon)
{
    return addFittedPicture(box, icon, kIconRoom, box->size().center());
}

void addArrow(Node* box)
{
    addPicture(box, block("ItemBoxArrowRight"), box->size().center() + kArrowOffset, anchor::kLeft);
}

} // namespace

Ref<PromptView> PromptView::createSellPrompt(const std::string& title, const std::string& text, const std::string& icon,
                                             int price, Callback onYes)
{
    auto prompt = make<PromptView>(title, text, std::move(onYes));
    const auto itemBox = prompt->addBox(-kSide);
    addIcon(itemBox, icon);
    addArrow(itemBox);
    prompt->addCoinsBox(kSide, price);
    return prompt;
}

Ref<PromptView> PromptView::createTrashPrompt(const std::string& title, const std::string& text,
                                              const std::string& icon, Callback onYes)
{
    auto prompt = make<PromptView>(title, text, std::move(onYes));
    addIcon(prompt->addBox(0), icon);
    return prompt;
}

Ref<PromptView> PromptView::createExpandPrompt(const std::string& title, const std::string& text,
                                               ObjectDescriptor* expansion,
                                               std::function<void(ObjectDescriptor*)> onYes)
{
    if (!expansion)
        return nullptr;
    // Binding an empty function would give a callback that tests as set and throws when Yes calls
    // it, so an empty one is passed on as empty. The expansion is bound as a raw pointer and must
    // outlive the prompt's callback.
    auto prompt = make<PromptView>(title, text, onYes ? Callback(std::bind_front(onYes, expansion)) : Callback());
    addArrow(prompt->addCoinsBox(-kSide, expansion->getPriceValue()));

    // The name hangs under the icon, and the two are fitted and centred together.
    const auto itemBox = prompt->addBox(kSide);
    const auto icon = addIcon(itemBox, expansion->getLocalSkinImage(RotationAngle::PlusY));
    // As a child of the icon, the name takes on its scale. Its top edge sits on the icon's bottom
    // edge.
    const auto name = addText(icon, expansion->getName(), kBoxStyle.wrapped(itemBox->width() * kNameShareOfBox),
                              {icon->width() / 2, 0}, anchor::kTop);
    // Shrinks the pair until icon and name together fit the height. An icon 200 high comes in at
    // 0.62; with a name 48 high the scale becomes 124 / 248 = 0.5, so they take 100 + 24 = 124.
    icon->setScale(std::min(icon->scale(), kIconRoom.height / (icon->height() + name->height())));
    // Raises the icon by half the scaled name height, 12 in that example, so that the pair rather
    // than the icon is centred in the box.
    icon->setY(icon->position().y + icon->scale() * name->height() / 2);
    return prompt;
}

PromptView::PromptView(const std::string& title, const std::string& text, Callback onYes)
    : TitledView(title, CloseButton::No), onYes_(std::move(onYes))
{
    addInsert(background(), kInsert, centered(kInsertY));
    addButton(background(), block("YesButton"), centered(kButtonY, -kSide), [this] { yesButtonPressed(); });
    addButton(background(), block("NoButton"), centered(kButtonY, kSide), [this] { noButtonPressed(); });
    // The raised order keeps the question above the boxes, which the factories add later.
    addText(background(), text, kQuestionStyle, centered(kQuestionY))->setZ(1);
}

// The offset is measured from the middle of the background; negative values go left.
Ref<Node> PromptView::addBox(float dx)
{
    return addPicture(background(), block("ItemBox"), centered(kBoxY, dx));
}

Ref<Node> PromptView::addCoinsBox(float dx, std::int64_t price)
{
    auto box = addBox(dx);
    addPicture(box, "Interface/Shop/ShopItemCoins3.png", box->size().center() + kCoinsOffset);
    addText(box, std::to_string(price), kBoxStyle, box->size().center() + kPriceOffset);
    return box;
}

void PromptView::yesButtonPressed()
{
    // An empty callback is allowed, and Yes then merely closes the prompt.
    if (onYes_)
        onYes_();
    hide();
}

} // namespace simmer
