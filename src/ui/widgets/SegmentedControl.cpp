/*
 * Builds a row of buttons, tags each with its index, and shows the chosen one by swapping the
 * picture its button has at rest. Taps and direct calls to setSelectSegment take the same path, so
 * both reach the callback. Adding a segment or changing the padding lays out the whole row again.
 */
#include "ui/widgets/SegmentedControl.h"

namespace simmer {

Ref<SegmentedControl> SegmentedControl::create(ChangeCallback callback, const std::vector<std::string>& normal,
                                               const std::vector<std::string>& selected)
{
    if (normal.size() != selected.size())
        return nullptr;
    auto control = make<SegmentedControl>(std::move(callback));
    for (std::size_t i = 0; i < normal.size(); ++i)
        control->addSegment(normal[i], selected[i]);
    return control;
}

SegmentedControl::SegmentedControl(ChangeCallback callback) : callback_(std::move(callback))
{
    Node::setAnchor(anchor::kCenter);
}

void SegmentedControl::addSegment(const Picture& normal, const Picture& selected)
{
    auto button = place(this, Button::create(normal, selected, selected), {}, anchor::kBottomLeft);
    button->setTag(static_cast<int>(segments_.size()));
    onTap(
        button, [this, tab = button.get()] { segmentButtonTouched(*tab); }, Click::Silent);
    segments_.push_back({button, normal, selected});
    placeSegments();
}

void SegmentedControl::setSelectSegment(int index)
{
    if (index < 0 || index >= std::ssize(segments_))
        return;
    // At first nothing is selected (-1) and there is no tab to restore. Restoring comes before
    // selecting, so choosing the same tab again still ends with its selected picture.
    if (selected_ >= 0)
        segments_[selected_].button->setNormalPicture(segments_[selected_].normal);
    selected_ = index;
    segments_[index].button->setNormalPicture(segments_[index].selected);
    if (callback_)
        callback_(index);
}

void SegmentedControl::setPadding(int padding)
{
    padding_ = padding;
    placeSegments();
}

void SegmentedControl::placeSegments()
{
    Size extent;
    float x = 0;
    for (const auto& segment : segments_) {
        segment.button->setPosition({x, 0});
        // The padding goes into x but not into the extent, so none trails the last tab: widths 40
        // and 60 with padding 10 start at 0 and 50 and make a row 110 wide.
        extent = {x + segment.button->width(), std::max(extent.height, segment.button->height())};
        x = extent.width + static_cast<float>(padding_);
    }
    setSize(extent);
}

} // namespace simmer
