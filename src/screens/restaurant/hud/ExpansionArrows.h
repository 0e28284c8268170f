#pragma once

#include "ui/Builders.h"

namespace simmer {

/// The six signs on the street, each with an arrow, that offer the restaurant's next expansion.
class ExpansionArrows : public Tracked {
public:
    explicit ExpansionArrows(Callback onPress) : onPress_(std::move(onPress)) {}
    ExpansionArrows(const ExpansionArrows&) = delete;
    ExpansionArrows& operator=(const ExpansionArrows&) = delete;
    ~ExpansionArrows() { clear(); }

    /// Leaves none on a visit, or when the player cannot have the next expansion yet.
    void rebuild();
    /// Both also hold for signs that are built later.
    void setVisible(bool visible);
    void setEnabled(bool enabled);

private:
    struct Sign {
        Ref<Sprite> arrow;
        Ref<Button> button;
    };

    void addSign(Node* street, const char* side, int step, Vec2 edge, Vec2 outward);
    void applyState();
    void clear();

    Callback onPress_;
    std::vector<Sign> signs_;
    bool visible_ = true;
    bool enabled_ = true;
};

} // namespace simmer
