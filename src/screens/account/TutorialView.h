#pragma once

#include "screens/account/TutorialEventsDelegate.h"
#include "screens/account/TutorialSteps.h"
#include "ui/BaseView.h"

namespace simmer {

/// The radio that talks a newcomer through the first dish. The step it shows is stored, so that a restart resumes
/// there.
class TutorialView : public BaseView {
public:
    /// The delegate may be null.
    static Ref<TutorialView> create(unsigned step, TutorialEventsDelegate* delegate);
    TutorialView(unsigned step, TutorialEventsDelegate* delegate);

    /// Without a text for its step, the dialog closes unseen.
    void show(Node* parent, FlyoutDirection direction = FlyoutFade, int flags = ShowAnimated) override;

private:
    const TutorialItem* currentItem() const;
    void nextStep();
    void nextButtonPressed();
    /// False for an action that hands nothing over to the restaurant.
    bool handOver(const std::string& action);

    TutorialSteps steps_;
    unsigned currentStep_;
    TutorialEventsDelegate* delegate_;
    Ref<Label> message_;
    Ref<Label> remark_;
};

} // namespace simmer
