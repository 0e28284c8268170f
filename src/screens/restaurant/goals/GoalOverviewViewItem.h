#pragma once

#include "model/catalogue/GoalsDB.h"
#include "ui/Builders.h"

namespace simmer {

/// The row of one requirement: how far it has come, and a way to fulfil it or to skip it for gems.
class GoalOverviewViewItem : public Button {
public:
    static Ref<GoalOverviewViewItem> create(const GoalRequirement& requirement);
    explicit GoalOverviewViewItem(GoalRequirement requirement);

    /// "999", "1K", "2M".
    static std::string getCompactNumberString(std::uint32_t number);

private:
    std::uint32_t progress() const;
    void buildIcon();
    void buildProgressBox();
    void buildTexts();
    void buildActionButton();
    void showReady();

    void selectorButtonPressed();
    void itemButtonPressed();
    void skip();
    void leadOn();
    void closeDialog();

    GoalRequirement requirement_;
    Ref<Node> progressBox_;
    Ref<Button> actionButton_;
};

/// A white box, placed by its left middle, with a point on its right edge.
Ref<Node> addPointingBox(Node* parent, Size size, Vec2 position);

} // namespace simmer
