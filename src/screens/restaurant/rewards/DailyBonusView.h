#pragma once

#include "model/catalogue/DailyBonusDB.h"
#include "ui/BaseView.h"

#include <array>

namespace simmer {

/// A slot machine. The prize is drawn when it is made, and paid, times the multiplier, when the reels have stopped.
class DailyBonusView : public BaseView {
public:
    /// Null when the catalogue offers no prize.
    static Ref<DailyBonusView> create(int multiplier);
    /// `prizes` is not empty.
    DailyBonusView(int multiplier, std::vector<DailyBonusHandle> prizes);

    /// Empty for a dish that the catalogue lacks, and for an unknown type.
    static std::string iconForPrize(const DailyBonusDescriptor& prize);

    void update(float dt) override;

private:
    struct Reel {
        Ref<Node> strip;
        float distanceLeft = 0;
    };

    void buildReels(const std::vector<DailyBonusHandle>& prizes);
    void leverButtonPressed();
    void finishSpin();
    void payPrize(std::uint32_t amount) const;

    std::uint32_t multiplier_;
    DailyBonusHandle prize_;
    Ref<Button> lever_;
    Ref<Label> amountLabel_;
    Ref<Label> totalLabel_;
    std::array<Reel, 3> reels_;
};

} // namespace simmer
