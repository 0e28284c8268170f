#pragma once

#include "engine/Node.h"

#include <vector>

namespace simmer {

class BaseView;

/// The base of the loading scene and the game scene. It knows the dialogs that lie over it, and leaves nothing running
/// behind when it goes.
class BaseScene : public Scene {
public:
    /// Whether a dialog is modal or lies under one of the touches.
    bool isTouchesLocked(Touches touches) const;

    /// From replaceWith() or the exit on. Whatever still reaches the scene after that is to be ignored.
    bool isReplaced() const { return replaced_; }

    void onEnter() override;
    void onExit() override;

protected:
    /// Hands the stage to `next` at the end of the frame. The per-frame update stops, and what this scene asked for
    /// with whileAlive() goes unanswered. Only the first call counts.
    void replaceWith(Scene* next);

    virtual void onTouchesBegan(Touches) {}
    virtual void onTouchesMove(Touches) {}
    virtual void onTouchesCancel(Touches) {}
    virtual void onTouchesEnd(Touches) {}

    /// Stops every update and action at and below `node`, forgets all dialogs and hides the action bar.
    static void makeCleanup(Node* node);

    void attachChild(Node& child, int z) override;
    void detachChild(Node& child, bool cleanup) override;

private:
    void retire();
    void deliver(TouchPhase phase, Touches touches);

    /// The topmost is last.
    std::vector<BaseView*> views_;
    bool replaced_ = false;
};

} // namespace simmer
