#pragma once

#include "ui/BaseView.h"

namespace simmer {

/// Dispatched, without a subject, when an AwayResultsView is gone, whether or not it was ever shown.
inline constexpr char kAwayResultDialogHideEvent[] = "AWAY_RESULT_DIALOG_HIDE";

/// What the restaurant sold while the player was away. The coins have been paid already.
class AwayResultsView : public BaseView {
public:
    static Ref<AwayResultsView> create(int plates, int coins);
    AwayResultsView(int plates, int coins);
    ~AwayResultsView() override;
};

} // namespace simmer
