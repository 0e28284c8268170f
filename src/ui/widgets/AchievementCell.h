#pragma once

#include "engine/Node.h"
#include "platform/AchievementItem.h"

namespace simmer {

/// How far a local achievement has come: a badge when complete, else a percentage or the achievement's own icon.
class ProgressSprite : public Node {
public:
    static Ref<ProgressSprite> create();

    void setAchievementItem(const AchievementItem& item);
    AchievementItem getAchievementItem() const { return item_; }

private:
    void showBase(const std::string& pictureName);

    AchievementItem item_;
};

/// A row for a list of local achievements. Its parts are lined up along its top edge once it has a size.
class AchievementCell : public Node {
public:
    static Ref<AchievementCell> create();

    void setAchievementItem(const AchievementItem& item);
    AchievementItem getAchievementItem() const { return item_; }
    void setSize(Size size) override;

private:
    void layOut();

    AchievementItem item_;
    Ref<Node> icon_;
    Ref<Node> text_;
    Ref<ProgressSprite> progress_;
};

} // namespace simmer
