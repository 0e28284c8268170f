/*
 * Lets the player split a counter's plates with a slider and asks the server to make a gift of the
 * chosen part. refresh brings the slider's maximum and both labels in line with the counter; the
 * constructor, the slider's handler, update and okayButtonPressed call it. The plates leave the
 * counter before the request goes out, so a failure has to return them, which is the work of
 * giftNotMade. The counter is held weakly and may vanish while the dialog is open.
 */
#include "screens/social/gifts/MakeGiftView.h"

#include "engine/widgets/Slider.h"
#include "model/Player.h"
#include "model/catalogue/ObjectsDB.h"
#include "protocol/messages/GiftMessages.h"
#include "simulation/objects/Counter.h"
#include "ui/dialogs/DialogView.h"

#include <climits>

namespace simmer {
namespace {

constexpr Size kInsert{420, 220};
constexpr float kInsertY = 166;
constexpr float kPromptY = 254;
constexpr float kButtonY = 31;
/// From the middle to either box, and to either button.
constexpr float kSide = 105;
constexpr Size kSlider{377, 22};
constexpr float kSliderY = 78;

constexpr float kBoxY = 167;
constexpr float kBoxScaleY = 0.815f;
constexpr Vec2 kArrowOffset{83, 0};
constexpr float kCounterY = kBoxY - 19;
constexpr float kNumberY = kCounterY - 17;

constexpr TextStyle kNumberStyle = font::kHaas28.sized(24);
constexpr TextStyle kPromptStyle = kNumberStyle.centered().colored(color::kOrange).fitted({408, 35});

Ref<Node> addBox(Node* parent, Vec2 position)
{
    auto box = addPicture(parent, block("ItemBox"), position);
    box->setScale(1, kBoxScaleY);
    return box;
}

} // namespace

Ref<MakeGiftView> MakeGiftView::create(Counter* counter, Callback onMade)
{
    return make<MakeGiftView>(counter, std::move(onMade));
}

MakeGiftView::MakeGiftView(Counter* counter, Callback onMade)
    : TitledView("Make Gift", CloseButton::No), counter_(counter), onMade_(std::move(onMade))
{
    addInsert(background(), kInsert, centered(kInsertY));
    addText(background(), "Select how many dishes put into gift:", kPromptStyle, centered(kPromptY));
    addButton(background(), block("OkayButton"), centered(kButtonY, -kSide), [this] { okayButtonPressed(); });
    addButton(background(), block("CancelButton"), centered(kButtonY, kSide), [this] { hide(); });

    const auto leftBox = addBox(background(), centered(kBoxY, -kSide));
    addPicture(leftBox, block("ItemBoxArrowRight"), leftBox->size().center() + kArrowOffset, anchor::kLeft);
    addBox(background(), centered(kBoxY, kSide));
    staying_ = addCounterPicture(-kSide);
    given_ = addCounterPicture(kSide);

    slider_ = place(background(), Slider::create(block("GreenRoundedRect"), block("ScrollThumb"), kSlider),
                    centered(kSliderY));
    slider_->setMaximum(storedAmount());
    // Starts at half, rounded down: 7 plates give 3.
    slider_->setValue(storedAmount() / 2);
    slider_->setChangeHandler([this](int) { refresh(); });
    refresh();
    // Keeps refresh running through update, so the numbers follow the counter even when the slider
    // is not touched.
    scheduleUpdate();
}

MakeGiftView::~MakeGiftView() = default;

Ref<Label> MakeGiftView::addCounterPicture(float dx)
{
    const auto picture = place(background(), counter_->spriteForAngle(counter_->getAngle()), centered(kCounterY, dx));
    if (const DishHandle& dish = counter_->getStoredDish()) {
        const ObjectDescriptor& model = *counter_->getDescriptor();
        addPicture(picture, dish->getLocalDishImage(DishStage::OnCounter),
                   {static_cast<float>(model.getFoodAnchorX()), static_cast<float>(model.getFoodAnchorY())});
    }
    return addText(background(), "", kNumberStyle, centered(kNumberY, dx));
}

// A counter that is gone or empty counts as 0 plates. The amount is capped because the slider
// works with int: 3000000000 becomes 2147483647 instead of a negative number.
int MakeGiftView::storedAmount() const
{
    if (!counter_ || !counter_->hasFood())
        return 0;
    return static_cast<int>(std::min<std::uint32_t>(counter_->getStoredAmount(), INT_MAX));
}

void MakeGiftView::update(float)
{
    // Customers go on eating behind the dialog.
    refresh();
}

void MakeGiftView::refresh()
{
    slider_->setMaximum(storedAmount());
    // With a maximum of 10 and a value of 4 the labels read 6 and 4, which together make up the
    // stock.
    staying_->setText(std::to_string(slider_->maximum() - slider_->value()));
    given_->setText(std::to_string(slider_->value()));
}

void MakeGiftView::okayButtonPressed()
{
    // The stock may have shrunk since the last refresh, so the maximum is renewed before the value
    // is read.
    refresh();
    if (slider_->value() == 0)
        return;

    // They leave now, so that no customer eats what is being given away.
    const Plates taken{counter_->getStoredDish(), static_cast<std::uint32_t>(slider_->value())};
    counter_->takePlates(taken.amount);
    // Both handlers carry their own copy of the plates taken, as the counter may hold another dish
    // when the reply comes.
    requests_.submit<AddCustomGiftResultMessage>(
        AddCustomGiftMessage{CustomGiftType::Plates, taken.dish->getID(), taken.amount},
        [this, taken](const AddCustomGiftResultMessage& reply) {
            // A result other than NotMade counts as success. After NotMade this dialog closes once
            // the error is dismissed; after a failed request, in the last handler, it stays open.
            if (reply.getResult() == AddCustomGiftResult::NotMade)
                giftNotMade(taken, whileAlive(this, [this] { hide(); }));
            else
                giftMade();
        },
        [this, taken] { giftNotMade(taken, {}); });
}

void MakeGiftView::giftMade()
{
    if (onMade_)
        onMade_();
    hide();
}

void MakeGiftView::giftNotMade(const Plates& taken, Callback onDismissed)
{
    // The plates go back to their old counter if it is empty or holds the same dish. If it holds
    // another, the player is asked for a counter available for this dish.
    Counter* counter = counter_;
    // Storing over another dish would throw that one away.
    if (counter && counter->hasFood() && counter->getStoredDish() != taken.dish)
        counter = Player::getCurrentPlayer()->getAvailableCounter(taken.dish);
    if (counter)
        counter->store(taken.dish, taken.amount);
    requests_.open(ErrorView::create("Unable to create gift: internal server error.", false, std::move(onDismissed)));
}

} // namespace simmer
