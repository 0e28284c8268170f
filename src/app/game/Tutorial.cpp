/*
 * Runs the first-dish lesson as a chain of numbered steps. startTutorial clears old locks, loads
 * the stored step and lets resume rebuild the screen for it. From then on progress comes from
 * three sides: the dialog calls the highlight methods when it hands over, wantedObjectSelected
 * reports the tap on the stove, and watch polls the stove each frame. Each side moves step_, and
 * advanceTo also stores it. endTutorial undoes everything and tells the scene.
 */
#include "app/game/Tutorial.h"

#include "app/game/GameScene.h"
#include "engine/Settings.h"
#include "model/Player.h"
#include "platform/Analytics.h"
#include "platform/SettingsKeys.h"
#include "screens/account/TutorialView.h"
#include "screens/restaurant/cookbook/CookbookView.h"
#include "screens/restaurant/hud/MainScreenInterface.h"
#include "simulation/WorldController.h"
#include "simulation/customers/CharactersController.h"
#include "simulation/objects/Appliance.h"
#include "simulation/overlays/ContextMenu.h"

namespace simmer {
namespace {

/// The numbers are stored in the settings, and are the ids of the texts.
enum Step : unsigned { TapStove = 3, OpenCookbook, StartCooking, FinishAndServe, Served, Farewell };

// Zero stands for no restriction, not for no buttons; resetTutorial uses it to lift the mask.
constexpr unsigned kAllButtons = 0;
constexpr unsigned kCookingButtons = ContextButtonCookbook | ContextButtonGems | ContextButtonPrepare;
constexpr unsigned kFinishingButtons = ContextButtonGems | ContextButtonPrepare | ContextButtonServe;
/// The arrow takes the first of these that is there and enabled.
constexpr ContextButtonType kArrowedButtons[] = {ContextButtonTrash, ContextButtonGems, ContextButtonServe,
                                                 ContextButtonPrepare, ContextButtonCookbook};

constexpr Color kDimmed{127, 127, 127};
constexpr float kTintSeconds = 0.5f;

constexpr std::string_view kArrowOverlay = "arrow";
constexpr float kArrowGlobalZ = 2;
constexpr float kArrowDipIntoStove = 19;
constexpr Vec2 kArrowHop{0, 50};
constexpr float kArrowHopSeconds = 0.5f;

WorldController& world()
{
    return WorldController::sharedController();
}

MainScreenInterface& display()
{
    return MainScreenInterface::getInstance();
}

void revealRestaurant()
{
    display().showInterface();
    world().setAllObjectsVisible(true);
}

} // namespace

Tutorial::Tutorial(GameScene& scene, Node& camera, Hand& hand) : scene_(scene), camera_(camera), hand_(hand) {}

void Tutorial::resetTutorial()
{
    removeTutorialArrow();
    // stove_ is emptied here, so allowButtons below no longer refreshes the stove's menu.
    if (Appliance* stove = std::exchange(stove_, nullptr)) {
        stove->RemoveHighlight();
        stove->setCascadeColor(true);
    }
    allowButtons(kAllButtons);
    display().setLockButtons(false);
    CookbookView::setTutorialMode(false);
    hand_.setEditingAllowed(true);
    hand_.setTutorialTarget(nullptr);
    ContextMenu::Instance().hideMenu();
}

void Tutorial::startTutorial()
{
    resetTutorial();
    hand_.setEditingAllowed(false);
    world().setAllObjectsVisible(false);
    world().setObjectVisibleByName("Radio");
    CharactersController::sharedController().clear();
    display().hideInterface();
    BaseView::clearQueue();

    // Anything below the first step is raised to it: a stored 0 starts at 3, while a stored 7
    // stays 7.
    step_ = static_cast<unsigned>(std::max<int>(Settings::get().getInt(settingsKey::kTutorialStep), TapStove));
    Player::getCurrentPlayer()->tutorialActive = true;
    // Must be set before resume, which may end the lesson at once; endTutorial does nothing unless
    // this is true.
    running_ = true;
    resume();
}

// Rebuilds the screen for a step. Step 3 locks the screen and opens its dialog; 4 also selects the
// stove; 5 goes straight to the cookbook without a dialog; 6 selects the stove and allows the
// finishing buttons, again without one; 7 and 8 do the same with a dialog but leave the stove
// unselected. Later steps are dialog only.
void Tutorial::resume()
{
    // Kept in a local because the methods called below write step_ themselves.
    const unsigned step = step_;
    if (step > Farewell)
        return showDialog(step);

    showAllLocked(step);
    if (step > TapStove)
        highlightStove(step, step <= FinishAndServe);
    // highlightStove ends the lesson when it finds no stove, and then no dialog may follow.
    if (!running_)
        return;
    if (step == StartCooking)
        return highlightCookbook(step);
    if (step >= FinishAndServe)
        highlightFinish(step);
    if (step != FinishAndServe)
        showDialog(step);
}

// Only steps that pass through here survive a restart. OpenCookbook does not, so leaving during it
// starts again from the step stored before.
void Tutorial::advanceTo(unsigned step)
{
    step_ = step;
    Settings::get().setInt(settingsKey::kTutorialStep, static_cast<int>(step));
}

void Tutorial::showDialog(unsigned step, int flags)
{
    const auto dialog = TutorialView::create(step, this);
    dialog_ = dialog;
    // Set even when no dialog could be made, so that watch notices the gap and ends the lesson
    // instead of leaving the screen locked.
    awaitsDialog_ = true;
    if (dialog)
        dialog->show(&scene_, FlyoutFade, ShowAnimated | flags);
}

void Tutorial::showAllLocked(unsigned step)
{
    step_ = step;
    revealRestaurant();
    display().setLockButtons(true);
    hand_.setEditingAllowed(false);
}

void Tutorial::highlightStove(unsigned step, bool select)
{
    // The dialog has handed over. If this stayed true, watch would end the lesson as soon as the
    // dialog was gone.
    awaitsDialog_ = false;
    step_ = step;
    // Null both when nothing has that name and when the object is not an appliance. The lesson
    // cannot go on without it, so it ends.
    stove_ = dynamic_cast<Appliance*>(world().getObjectByName("Stove"));
    if (!stove_)
        return endTutorial(step);

    if (step == TapStove)
        stove_->Highlight();
    hand_.setTutorialTarget(stove_);
    allowButtons(ContextButtonCookbook);
    if (select)
        hand_.selectObject(stove_);
    fadeScreenIn();
}

void Tutorial::wantedObjectSelected()
{
    // The stove can be selected again in later steps, and that must not set the lesson back.
    if (step_ != TapStove)
        return;
    step_ = OpenCookbook;
    showDialog(step_);
    stove_->RemoveHighlight();
}

void Tutorial::highlightCookbook(unsigned)
{
    awaitsDialog_ = false;
    // Never moves back: step 4 becomes 5, but a lesson already at 6 stays there.
    advanceTo(std::max<unsigned>(step_, StartCooking));
    allowButtons(kCookingButtons);
    CookbookView::setTutorialMode(true);
    fadeScreenIn();
}

void Tutorial::highlightFinish(unsigned)
{
    awaitsDialog_ = false;
    allowButtons(kFinishingButtons);
}

void Tutorial::endTutorial(unsigned)
{
    // Clearing the flag while testing it makes a second call harmless, so completion is logged
    // once per run.
    if (!std::exchange(running_, false))
        return;
    Player::getCurrentPlayer()->tutorialActive = false;
    Analytics::getInstance().LogEvent(Analytics::AnalyticsGameEvent, "Tutorial Completed");
    Settings::get().setBool(settingsKey::kTutorialCompleted, true);

    resetTutorial();
    revealRestaurant();
    // resetTutorial leaves the tint alone, so the dimming has to be undone here.
    tintScreen(kWhite);
    // The first customer comes at once and does not linger, so that the first coins follow the lesson.
    CharactersController::sharedController().resetSpawnDelay();
    CharactersController::sharedController().setFastEatingCustomers(1);
    hand_.selectObject(nullptr);
    scene_.onTutorialEnded();
}

void Tutorial::watch()
{
    // A dialog that went without handing over had no text for its step, and nothing would ever lift the locks.
    if (awaitsDialog_ && !dialog_)
        return endTutorial(step_);
    if (stove_)
        watchStove();
    updateArrow();
}

void Tutorial::watchStove()
{
    const ApplianceState state = stove_->getCurrentApplianceState();
    // Relies on the order of the states: cooking and those after it count as started. The dialog
    // opens before the step advances, so it shows the text of StartCooking, while the stored step
    // is already FinishAndServe and a restart does not ask for a second dish.
    if (step_ == StartCooking && state >= ApplianceCooking) {
        // A dish that got done while the game was closed needs no word on waiting.
        if (state == ApplianceCooking)
            showDialog(step_);
        else
            highlightFinish(step_);
        advanceTo(FinishAndServe);
    } else if (step_ == FinishAndServe && state == ApplianceEmpty) {
        // Here the step advances first, so the dialog shows the text of Served. It also keeps the
        // empty stove from triggering this again on the next frame.
        advanceTo(Served);
        showDialog(step_, ShowQueued);
    }

    // Flips the trash bit only when it differs from what is needed, which spares the menu an
    // update on every frame.
    if (mustTrashDish() != bool(allowedButtons_ & ContextButtonTrash))
        allowButtons(allowedButtons_ ^ ContextButtonTrash);
}

// Trashing is the way out only when the gems fall short; a player with exactly the recovery cost
// can still save the dish.
bool Tutorial::mustTrashDish() const
{
    return stove_->getCurrentApplianceState() == ApplianceSpoiled &&
           Player::getCurrentPlayer()->getGems() < Appliance::kRecoverCost;
}

void Tutorial::allowButtons(unsigned mask)
{
    allowedButtons_ = mask;
    ContextMenu::Instance().highlightButtons(mask);
    if (stove_)
        stove_->updateContextMenu();
}

void Tutorial::fadeScreenIn()
{
    // Takes the stove out of the colour cascade before the camera is dimmed; resetTutorial puts it
    // back.
    if (stove_)
        stove_->setCascadeColor(false);
    tintScreen(kDimmed);
}

void Tutorial::tintScreen(Color color)
{
    for (Node* node : std::initializer_list<Node*>{&camera_, &display(), &ContextMenu::Instance()}) {
        // Ends a tint still under way, which would otherwise pull against the new one. Other
        // actions on these nodes stop as well.
        node->stopAllActions();
        node->runAction(act::tintTo(kTintSeconds, color));
    }
}

// Called every frame. An open view or a missing stove hides the arrow, an unselected stove gets
// it, and a selected one passes it to the menu button to press next.
void Tutorial::updateArrow()
{
    if (BaseView::viewsOpened() > 0 || !stove_)
        return removeTutorialArrow();
    if (!stove_->isSelected())
        return addTutorialArrow(stove_, {0, stove_->getSkin()->height() - kArrowDipIntoStove});
    for (const ContextButtonType type : kArrowedButtons)
        if (ContextMenuButton* button = ContextMenu::Instance().getButton(type); button && button->isEnabled())
            return addTutorialArrow(button, {button->width() / 2, button->height()});
    removeTutorialArrow();
}

void Tutorial::removeTutorialArrow()
{
    if (auto* holder = dynamic_cast<OverlayAnchorHolder*>(std::exchange(arrowHolder_, nullptr).get()))
        holder->detachOverlay(kArrowOverlay);
}

void Tutorial::addTutorialArrow(Node* holder, Vec2 point)
{
    // Returning early lets the hop run on; rebuilding the arrow every frame would keep it at the
    // start of its movement.
    if (holder == arrowHolder_)
        return;
    removeTutorialArrow();
    // A node that cannot carry overlays gets no arrow. arrowHolder_ stays empty then, so the next
    // frame tries again.
    auto* next = dynamic_cast<OverlayAnchorHolder*>(holder);
    OverlayAnchor* overlay = next ? next->ensureOverlay(kArrowOverlay) : nullptr;
    if (!overlay)
        return;

    arrowHolder_ = holder;
    overlay->setPosition(point);
    const auto arrow = addPicture(overlay, "Interface/Shared/OrangeArrow.png", {}, anchor::kBottom);
    arrow->setGlobalZ(kArrowGlobalZ);
    // Slows on the way up and speeds up on the way down. Both halves move by the same 50, so the
    // arrow does not drift, and one hop lasts a second.
    arrow->runAction(
        act::forever(act::sequence({act::eased(ease::sineOut(), act::moveBy(kArrowHopSeconds, kArrowHop)),
                                    act::eased(ease::sineIn(), act::moveBy(kArrowHopSeconds, -kArrowHop))})));
}

} // namespace simmer
