#pragma once

#include "ui/Builders.h"

namespace simmer {

/// A row of tabs of which one is selected.
class SegmentedControl : public Node {
public:
    using ChangeCallback = std::function<void(int index)>;

    /// Null when the two lists differ in length.
    static Ref<SegmentedControl> create(ChangeCallback callback, const std::vector<std::string>& normal = {},
                                        const std::vector<std::string>& selected = {});
    explicit SegmentedControl(ChangeCallback callback);

    void addSegment(const Picture& normal, const Picture& selected);
    /// Calls back also for the tab that is selected already; an index without a tab is ignored.
    void setSelectSegment(int index);
    int getSelectedSegment() const { return selected_; }
    void setPadding(int padding);
    int getPadding() const { return padding_; }

private:
    struct Segment {
        Ref<Button> button;
        Picture normal;
        Picture selected;
    };

    void segmentButtonTouched(const Button& tab) { setSelectSegment(tab.tag()); }
    void placeSegments();

    ChangeCallback callback_;
    std::vector<Segment> segments_;
    int selected_ = -1;
    int padding_ = 0;
};

} // namespace simmer
