#pragma once

#include "model/catalogue/DishesDB.h"
#include "screens/Requests.h"
#include "ui/BaseView.h"

namespace simmer {

class Counter;
class Slider;

/// Turns some of a counter's plates into a gift that the player can send.
class MakeGiftView : public TitledView {
public:
    /// `onMade` runs once the server has recorded the gift; it may be empty.
    static Ref<MakeGiftView> create(Counter* counter, Callback onMade);
    MakeGiftView(Counter* counter, Callback onMade);
    ~MakeGiftView() override;

    void update(float dt) override;

private:
    struct Plates {
        DishHandle dish;
        std::uint32_t amount = 0;
    };

    /// Returns the label for the number of plates.
    Ref<Label> addCounterPicture(float dx);
    int storedAmount() const;
    void refresh();

    void okayButtonPressed();
    void giftMade();
    void giftNotMade(const Plates& taken, Callback onDismissed);

    Weak<Counter> counter_;
    Callback onMade_;
    /// Its value is the number of plates chosen.
    Ref<Slider> slider_;
    Ref<Label> staying_;
    Ref<Label> given_;
    Requests requests_{this};
};

} // namespace simmer
