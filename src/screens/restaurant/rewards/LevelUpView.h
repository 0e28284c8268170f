#pragma once

#include "ui/BaseView.h"

namespace simmer {

/// Celebrates the level that the player has just reached, with up to three of the things it unlocks. Making it reports
/// the level to the analytics, the play services and the goals; once it is gone, the rate prompt may follow.
class LevelUpView : public TitledView {
public:
    /// Null without a player.
    static Ref<LevelUpView> create();
    explicit LevelUpView(std::uint32_t level);
    ~LevelUpView() override;

private:
    void buildNewItems();
    void reportLevel() const;
    void shareButtonPressed();

    std::uint32_t level_;
};

} // namespace simmer
