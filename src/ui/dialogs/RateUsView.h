#pragma once

#include "ui/BaseView.h"

namespace simmer {

/// Asks for a rating in the store. Whoever opens it decides whether it is modal.
class RateUsView : public TitledView {
public:
    static Ref<RateUsView> create();
    RateUsView();

private:
    void rateButtonPressed();
};

} // namespace simmer
