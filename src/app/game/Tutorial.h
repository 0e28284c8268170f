#pragma once

#include "base/Ref.h"
#include "engine/Geometry.h"
#include "screens/account/TutorialEventsDelegate.h"

namespace simmer {

class Appliance;
class BaseView;
class GameScene;
class Hand;
class Node;

/// Takes a newcomer through the first dish. The dialog explains; this dims and locks the rest of the screen, points at
/// what to tap and watches the stove.
class Tutorial final : public TutorialEventsDelegate {
public:
    Tutorial(GameScene& scene, Node& camera, Hand& hand);

    /// Lifts every lock and mask. Some are kept by nodes that outlive a scene.
    void resetTutorial();
    /// From the stored step, or the first.
    void startTutorial();
    bool isRunning() const { return running_; }

    /// Once a frame while it runs.
    void watch();
    void wantedObjectSelected();

    void showAllLocked(unsigned step) override;
    void highlightStove(unsigned step, bool select) override;
    void highlightCookbook(unsigned step) override;
    void highlightFinish(unsigned step) override;
    void endTutorial(unsigned step) override;

private:
    void resume();
    void advanceTo(unsigned step);
    void showDialog(unsigned step, int flags = 0);
    void watchStove();

    bool mustTrashDish() const;
    void allowButtons(unsigned mask);
    void fadeScreenIn();
    void tintScreen(Color color);

    void updateArrow();
    /// Moves the arrow there, unless it is on that node already.
    void addTutorialArrow(Node* holder, Vec2 point);
    void removeTutorialArrow();

    GameScene& scene_;
    Node& camera_;
    Hand& hand_;
    bool running_ = false;
    unsigned step_ = 0;
    unsigned allowedButtons_ = 0;
    Weak<Appliance> stove_;
    Weak<Node> arrowHolder_;

    Weak<BaseView> dialog_;
    /// From the opening of a dialog until it hands over to the restaurant.
    bool awaitsDialog_ = false;
};

} // namespace simmer
