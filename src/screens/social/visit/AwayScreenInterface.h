#pragma once

#include "engine/Events.h"
#include "screens/restaurant/hud/HeadsUpDisplay.h"

#include <array>
#include <memory>

namespace simmer {

class RestaurantVisit;
class Table;

/// The display over somebody else's restaurant. It follows the shown player also while it is hidden.
class AwayScreenInterface : public HeadsUpDisplay {
public:
    static Ref<AwayScreenInterface> create(MainScreenInterfaceDelegate* delegate);
    explicit AwayScreenInterface(MainScreenInterfaceDelegate* delegate);
    ~AwayScreenInterface() override;

    void hideInterface() { setInterfaceVisibility(false); }
    void showInterface() { setInterfaceVisibility(true); }
    /// Either way, the invite button stays away for the rest of this visit.
    void setInterfaceVisibility(bool visible);

private:
    static constexpr std::size_t kStarSlots = 7;

    void buildPanel();
    void buildButtons();

    void refresh(Player& shown, float dt) override;
    /// Lower on the right, a notice would cover the home and gift buttons.
    const Node& noticeNeighbor() const override { return *menuButton_; }
    void layOutButtons(const Player& shown);
    void updateStars(const Player& shown);

    void menuButtonPressed() override;
    void socialButtonPressed() override;
    void wallButtonPressed() override;
    void giftButtonPressed();
    void inviteHostButtonPressed();
    /// Without a table, the tip goes to any that is free.
    void onTableLeftTip(Table* table);

    Ref<Label> popularity_;
    std::array<Ref<Sprite>, kStarSlots> stars_;
    Ref<Button> homeButton_;
    Ref<Button> giftButton_;
    Ref<Button> inviteButton_;

    /// Null until the first update.
    std::unique_ptr<RestaurantVisit> visit_;
    events::Subscription tableTapped_;
};

} // namespace simmer
