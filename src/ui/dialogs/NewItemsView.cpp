/*
 * Shows newly added objects and dishes as one horizontal strip of tiles. The constructor fetches
 * both lists once; the strip is built from them and the destructor clears the flags of those same
 * items, so an item flagged while the view is open keeps its flag.
 */
#include "ui/dialogs/NewItemsView.h"

#include "engine/widgets/ScrollView.h"
#include "model/catalogue/ObjectsDB.h"
#include "platform/AudioManager.h"
#include "ui/widgets/LevelUpViewItem.h"

namespace simmer {
namespace {

constexpr Size kInsert{405, 206};
constexpr float kInsertY = 170;
constexpr float kNextY = 40;
constexpr float kBannerBelowTop = 90;

constexpr Rect kStrip{46, 78, 401, 202};
constexpr Vec2 kFirstTile{63, 80};
constexpr float kTileStride = 122;
constexpr float kStripMargin = 5;

} // namespace

Ref<NewItemsView> NewItemsView::create()
{
    return make<NewItemsView>();
}

NewItemsView::NewItemsView()
    : TitledView("What's New?"), objects_(ObjectsDB::sharedDB().objectsNewlyAdded()),
      dishes_(DishesDB::sharedDB().dishesNewlyAdded())
{
    addInsert(background(), kInsert, centered(kInsertY));
    addButton(background(), "Interface/LevelupScreen/LevelupScreenNextButton.png", centered(kNextY),
              [this] { closeButtonPressed(); });
    addPicture(background(), "Interface/LevelupScreen/LevelupScreenNewItemsLabel.png",
               centered(background()->height() - kBannerBelowTop));
    buildStrip();
    AudioManager::getInstance().PlaySoundEffect("Sounds/LevelUp");
}

NewItemsView::~NewItemsView()
{
    // Clearing the flags on destruction makes every way of closing the view count, not just the
    // Next button.
    for (ObjectDescriptor* object : objects_)
        object->setNewFlag(false);
    for (const DishHandle& dish : dishes_)
        dish->setNewlyAdded(false);
}

void NewItemsView::buildStrip()
{
    auto strip =
        place(background(), ScrollView::create(kStrip.size(), ScrollView::Direction::Horizontal), kStrip.origin());
    float used = 0;
    // The running offset is shared by both loops, so dishes continue where the objects stop. The
    // third tile lands at x = 63 + 2 * 122 = 307.
    const auto append = [&](const Ref<LevelUpViewItem>& tile) {
        place(strip, tile, kFirstTile + Vec2{used, 0});
        used += kTileStride;
    };
    for (const ObjectDescriptor* object : objects_)
        append(LevelUpViewItem::create(*object));
    for (const DishHandle& dish : dishes_)
        append(LevelUpViewItem::create(*dish));
    // Three tiles give a width of 3 * 122 + 5 = 371, which fits the 401 wide strip; four give 493
    // and need scrolling.
    strip->setContentExtent({used + kStripMargin, kStrip.height});
}

} // namespace simmer
