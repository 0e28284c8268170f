#pragma once

#include "ui/Builders.h"

namespace simmer {

/// Dispatched, without a subject, whenever an answer opens or closes.
inline constexpr char kScrollViewContentChangedEvent[] = "NOTIFICATION_SCROLLVIEW_CONTENT_CHANGED";

/// A question that opens to show its answer. It hangs down from its origin.
class HelpViewItem : public Node {
public:
    static Ref<HelpViewItem> create(const std::string& question, const std::string& answer, int width);
    HelpViewItem(const std::string& question, const std::string& answer, int width);

private:
    void buildAnswer(const std::string& answer, float textWidth);
    void expandButtonPressed();

    bool onTouchBegan(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch);
    bool isOver(const Node& piece, const Touch& touch) const;

    Ref<Button> expandButton_;
    Ref<Button> collapseButton_;
    Ref<Node> answer_;
    bool expanded_ = false;
    Ref<Label> touchedLink_;
};

} // namespace simmer
