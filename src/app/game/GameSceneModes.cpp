// The game scene's side of build mode, expansions and photos.
#include "app/game/GameScene.h"

#include "app/game/Purchases.h"
#include "engine/Snapshot.h"
#include "model/Expansions.h"
#include "model/Player.h"
#include "screens/account/SharePhotoView.h"
#include "screens/account/TakePhotoView.h"
#include "screens/restaurant/design/DesignView.h"
#include "screens/restaurant/hud/MainScreenInterface.h"
#include "screens/social/visit/AwayScreenInterface.h"
#include "simulation/customers/CharactersController.h"
#include "simulation/overlays/ContextMenu.h"
#include "ui/dialogs/PromptView.h"

namespace simmer {
namespace {

// The design button shakes this long after the catalogue has closed.
constexpr float kShakeDelay = 0.4f;
constexpr int kViewfinderZ = 999;
// Above kViewfinderZ, so the flash covers the viewfinder too, which is a child of the same scene.
constexpr int kFlashZ = 19999;
constexpr float kFlashInSeconds = 0.1f;
constexpr float kFlashOutSeconds = 0.5f;

MainScreenInterface& display()
{
    return MainScreenInterface::getInstance();
}

} // namespace

// With an objectId of 0 the catalogue just opens, full or compact as asked. With the id of a known
// object whose unlock level the player has reached, that object goes straight into the hand. An
// unknown id, or a level that is too low, opens the whole catalogue instead, even if `full` was
// false.
void GameScene::showDesignView(DesignTab tab, std::uint32_t objectId, bool full)
{
    hand_.dropSelection();
    CharactersController::sharedController().setDesignMode(true);
    CharactersController::sharedController().clear();
    display().hideButtons(true);
    const Ref<DesignView> catalogue = DesignView::getInstance(this, tab);

    if (objectId != 0) {
        ObjectDescriptor* descriptor = ObjectsDB::sharedDB().findDescriptor(objectId);
        if (descriptor && Player::getCurrentPlayer()->getLevel() >= descriptor->getUnlockLevel())
            designItemSelected(descriptor);
        else
            full = true;
    }
    catalogue->show(this, FlyoutBottom, full ? ShowAnimated | ShowBounce : ShowBounce);
    // Read only now, because the lookup above may have turned `full` on.
    if (!full)
        catalogue->showCompacted(true);
    catalogue->setZ(layer::kDialogs);
}

void GameScene::designButtonPressed()
{
    showDesignView(DesignTab::Unchanged, 0, false);
    // The selection is already gone by now, so this call serves to hide the context menu, which
    // dropSelection leaves alone.
    hand_.selectObject(nullptr);
}

// Null empties the hand of its wanted piece. An expansion is never held: it goes to a prompt,
// while anything else becomes the wanted object. The context menu is hidden in all three cases.
void GameScene::designItemSelected(ObjectDescriptor* descriptor)
{
    if (!descriptor)
        hand_.dropWanted();
    else if (descriptor->getClass() == ObjectClass::Expansion)
        ExpandRestaurant(descriptor);
    else
        hand_.take(*descriptor);
    ContextMenu::Instance().hideMenu();
}

// showNeighbor calls this as well, whether or not the catalogue was open, so each step has to work
// with an empty hand.
void GameScene::designViewClosed()
{
    hand_.dropWanted();
    // Unlike dropSelection, this leaves the tutorial's object selected if it is the one in hand.
    hand_.selectObject(nullptr);
    display().showButtons();
    display().shakeDesignButton(kShakeDelay);
    CharactersController::sharedController().setDesignMode(false);
}

void GameScene::expandButtonPressed()
{
    ExpandRestaurant(expansions::next(*Player::getCurrentPlayer()));
}

void GameScene::ExpandRestaurant(ObjectDescriptor* expansion)
{
    // Expansions go strictly in order: one picked from the catalogue ahead of its turn is ignored
    // without a prompt, as is null. Descriptors are compared by address, so both must come from
    // the same set.
    if (!expansion || expansion != expansions::next(*Player::getCurrentPlayer()))
        return;
    PromptView::createExpandPrompt("Expand Restaurant", "Would you like to expand your restaurant:", expansion,
                                   whileAlive(this, &GameScene::expandRestaurantCallback))
        ->show(this);
}

void GameScene::expandRestaurantCallback(ObjectDescriptor* expansion)
{
    if (!purchases::expand(*expansion, *camera_))
        return;
    display().updateExpandButtons();
    DesignView::restaurantExpanded();
    // Forcing skips the 60-second wait for the local save only. An expansion made 10 seconds after
    // the last save is stored at once, but goes to the server only if more than 600 seconds have
    // passed since the last server save.
    sync_.syncPlayer(true);
}

void GameScene::photoButtonPressed()
{
    // The weak pointer doubles as the flag that the viewfinder is up, so a second press does
    // nothing.
    if (photoView_)
        return;
    display().hideInterface();
    visitingScreen_->hideInterface();
    CharactersController::sharedController().setDesignMode(false);
    hand_.selectObject(nullptr);
    const auto viewfinder = TakePhotoView::create(this);
    photoView_ = viewfinder;
    addChild(viewfinder, kViewfinderZ);
}

void GameScene::takePhotoViewMakeShot()
{
    // The picture has to be taken before the flash is added, or the white layer would be in it.
    std::optional<Image> image = snapshot(*this, size());
    const Ref<Texture> photo = image ? Texture::create(std::move(*image)) : nullptr;
    // Holds the texture by Ref, so it outlives this method and is still there when the flash has
    // faded. A null dialog is not shown.
    const auto share = [this, photo] {
        if (const auto dialog = SharePhotoView::create(photo, size()))
            dialog->show(this);
    };
    // Starts transparent, turns white in 0.1 seconds and clears in 0.5, so the share dialog opens
    // about 0.6 seconds after the shot. The layer then removes itself.
    const auto flash = ColorLayer::create({kWhite, 0}, size());
    addChild(flash, kFlashZ);
    flash->runAction(act::sequence(
        {act::fadeIn(kFlashInSeconds), act::fadeOut(kFlashOutSeconds), act::call(share), act::removeSelf()}));
}

void GameScene::takePhotoViewClosed()
{
    // Forgets the viewfinder without removing it from the scene, and so lets photoButtonPressed
    // open another.
    photoView_ = nullptr;
    display().showInterface();
    visitingScreen_->showInterface();
}

} // namespace simmer
