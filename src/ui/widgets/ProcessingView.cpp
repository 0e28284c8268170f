/*
 * Covers a scene with a dark layer, a plate with spinner and text, and a touch blocker. create()
 * finds the scene from any node in it, centres the overlay there and starts the fades. hide() does
 * not remove the overlay at once but schedules that, so the owner calls it once and lets the node
 * go.
 */
#include "ui/widgets/ProcessingView.h"

#include "ui/Builders.h"
#include "ui/widgets/ActivityIndicator.h"

namespace simmer {
namespace {

constexpr std::uint8_t kDimmedOpacity = 128;
constexpr float kSpinnerGap = 5;
constexpr int kBlockerZ = 1000;
constexpr TextStyle kLabelStyle = font::kHaas22.sized(18).colored(color::kAmber);

} // namespace

Ref<ProcessingView> ProcessingView::create(Node* node)
{
    Scene* scene = node ? node->scene() : nullptr;
    // Callers have to expect null for a node outside any scene.
    if (!scene)
        return nullptr;
    auto overlay = make<ProcessingView>(scene->size());
    // The parts are laid out around the overlay's own origin, so that origin goes to the middle of
    // the scene.
    overlay->setPosition(scene->size().center());
    scene->addChild(overlay, layer::kProcessing);
    overlay->animate();
    return overlay;
}

ProcessingView::ProcessingView(Size sceneSize)
    : dimmer_(place(this, ColorLayer::create({kBlack, kDimmedOpacity}, sceneSize), {}, anchor::kCenter))
{
    auto plate = addPicture(this, "Interface/Shared/ProcessingBackground.png");
    auto label = makeText("Processing...", kLabelStyle);
    auto spinner = ActivityIndicator::create();
    // Half the height of spinner, gap and label together. With a spinner of 37 and a label of 20
    // it is 62 / 2 = 31: the spinner spans 31 to -6, the label -11 to -31, and the gap of 5 lies
    // between.
    const Vec2 half{0, std::trunc((kSpinnerGap + label->scaledSize().height + spinner->height()) / 2)};
    place(plate, spinner, plate->size().center() + half, anchor::kTop);
    place(plate, label, plate->size().center() - half, anchor::kBottom);
    panel_ = {plate, spinner, label};
    addTouchBlocker(this, sceneSize, {}, anchor::kCenter, kBlockerZ);
}

void ProcessingView::animate()
{
    dimmer_->runAction(act::fadeTo(kTransitionSeconds, kDimmedOpacity));
    for (const auto& part : panel_)
        part->runAction(act::fadeIn(kTransitionSeconds));
}

void ProcessingView::hide()
{
    forEachDescendant(this, [](Node& part) { fadeAway(&part); });
    // The touch blocker is a child, so it stays in place until the delay is over.
    runAction(act::sequence({act::delay(kTransitionSeconds), act::removeSelf()}));
}

} // namespace simmer
