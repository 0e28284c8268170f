#pragma once

namespace simmer {

/// Carries out in the restaurant what a step of the tutorial dialog asks for.
class TutorialEventsDelegate {
public:
    virtual void showAllLocked(unsigned /*step*/) {}
    virtual void highlightStove(unsigned /*step*/, bool /*select*/) {}
    virtual void highlightCookbook(unsigned /*step*/) {}
    virtual void highlightPrepare(unsigned /*step*/) {}
    virtual void highlightFinish(unsigned /*step*/) {}
    virtual void endTutorial(unsigned /*step*/) {}

protected:
    ~TutorialEventsDelegate() = default;
};

} // namespace simmer
