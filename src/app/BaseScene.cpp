/*
 * Runs the life cycle that scenes built on it share. Touches arrive through one listener set on
 * entering and go to the handler for their phase; dialogs are noted as they are attached and
 * detached, so that a scene can ask whether one of them blocks a touch. Leaving, by replaceWith()
 * or by a plain exit, goes through retire(), which sets the replaced mark and cuts off callbacks,
 * updates and touches.
 */
#include "app/BaseScene.h"

#include "engine/Stage.h"
#include "simulation/overlays/ContextMenu.h"
#include "ui/BaseView.h"

#include <algorithm>

namespace simmer {

bool BaseScene::isTouchesLocked(Touches touches) const
{
    return std::ranges::any_of(views_, [&](const BaseView* view) {
        return view->isModal() ||
               std::ranges::any_of(touches, [&](const Touch& touch) { return view->containsTouch(touch); });
    });
}

void BaseScene::onEnter()
{
    Scene::onEnter();
    setMultiTouchListener([this](TouchPhase phase, Touches touches) { deliver(phase, touches); });
}

void BaseScene::onExit()
{
    Scene::onExit();
    retire();
    makeCleanup(this);
}

void BaseScene::replaceWith(Scene* next)
{
    // Once retired, the scene has already named its successor or left the stage, so a later `next`
    // is ignored.
    if (replaced_)
        return;
    retire();
    Stage::get().replaceScene(next);
}

void BaseScene::retire()
{
    replaced_ = true;
    dropPendingCallbacks();
    unscheduleUpdate();
    setMultiTouchListener({});
    setTouchesMuted(true);
}

void BaseScene::deliver(TouchPhase phase, Touches touches)
{
    switch (phase) {
    case TouchPhase::Began:
        return onTouchesBegan(touches);
    case TouchPhase::Moved:
        return onTouchesMove(touches);
    case TouchPhase::Ended:
        return onTouchesEnd(touches);
    case TouchPhase::Cancelled:
        return onTouchesCancel(touches);
    }
}

void BaseScene::makeCleanup(Node* node)
{
    if (!node)
        return;
    const auto stop = [](Node& each) {
        each.unscheduleUpdate();
        each.stopAllActions();
    };
    stop(*node);
    forEachDescendant(node, stop);
    BaseView::clearQueue();
    ContextMenu::Instance().hideMenu();
}

void BaseScene::attachChild(Node& child, int z)
{
    if (auto* view = dynamic_cast<BaseView*>(&child))
        views_.push_back(view);
    Scene::attachChild(child, z);
}

void BaseScene::detachChild(Node& child, bool cleanup)
{
    // Compares pointers only, so a child that is no dialog simply matches nothing.
    std::erase(views_, &child);
    Scene::detachChild(child, cleanup);
}

} // namespace simmer
