/*
 * Lays out the dishes of an appliance's class as tiles on pages, and starts cooking the one that
 * is picked. The constructor settles the list first: it refreshes the lock flags, drops the
 * current dish if asked, and looks for the tutorial's dish. That result decides whether the book
 * is restricted, and updateDishes() then builds the pages to match. A tap comes back through
 * itemSelected().
 */
#include "screens/restaurant/cookbook/CookbookView.h"

#include "model/Player.h"
#include "screens/restaurant/cookbook/CookbookItemView.h"
#include "simulation/objects/Appliance.h"
#include "ui/widgets/PagedGrid.h"

namespace simmer {
namespace {

constexpr std::string_view kTutorialDish = "Bacon & Eggs";

constexpr Size kPageSize{419, 254};
constexpr float kPageY = 157;
constexpr float kDotsGap = 15;
constexpr Vec2 kClosePosition{490, 315};
constexpr float kPageButtonY = 160;
constexpr int kDishesPerPage = 8;
constexpr float kTileScale = 0.95f;
constexpr Color kDimmed{127, 127, 127};
constexpr Color kGreyed{192, 192, 192};

/// Each half of the open book holds two rows of two, and the halves stand apart by the spine.
Vec2 tileCenter(int slot, Size tile)
{
    // The width holds five gaps: half a gap at each outer edge, one between the columns of each
    // half and two at the spine. Tiles 100 wide leave gaps of 3.8.
    const Vec2 gap{(kPageSize.width - 4 * tile.width) / 5, (kPageSize.height - 2 * tile.height) / 3};
    // Slots fill the left half first, row by row from the top. Slot 6 is in the right half, in
    // column 2 of the four, with no row below it.
    const int half = slot / 4;
    const auto column = static_cast<float>(2 * half + slot % 2);
    const auto rowsBelow = static_cast<float>(1 - slot / 2 % 2);
    const Vec2 margin{gap.x * (0.5f + static_cast<float>(half)), gap.y};
    return margin + tile.center() + Vec2{column * (tile.width + gap.x), rowsBelow * (tile.height + gap.y)};
}

DishHandle findTutorialDish(const std::vector<DishHandle>& dishes)
{
    // A locked dish does not count, so the book then opens without restriction even in tutorial
    // mode.
    const auto found = std::ranges::find_if(
        dishes, [](const DishHandle& dish) { return dish->getName() == kTutorialDish && !dish->isLocked(); });
    return found == dishes.end() ? nullptr : *found;
}

} // namespace

Ref<CookbookView> CookbookView::create(Appliance* appliance, const DishHandle& current, bool excludeCurrent)
{
    return make<CookbookView>(appliance, current, excludeCurrent);
}

CookbookView::CookbookView(Appliance* appliance, const DishHandle& current, bool excludeCurrent)
    : BaseView("Interface/Cookbook/CookbookBackground.png", CloseButton::Yes), appliance_(appliance),
      pages_(place(background(), PageView::create(kPageSize), centered(kPageY), anchor::kCenter))
{
    // Must come before findTutorialDish(), which reads the locked flags.
    DishesDB::sharedDB().updateLockedFlag(Player::getCurrentPlayer()->getLevel());
    std::vector<DishHandle> dishes = DishesDB::sharedDB().dishesForAppliance(appliance->getApplianceClass());
    if (current && excludeCurrent)
        std::erase_if(dishes, [&](const DishHandle& dish) { return dish->getID() == current->getID(); });
    const DishHandle taught = tutorialMode_ ? findTutorialDish(dishes) : nullptr;
    const bool restricted = taught != nullptr;

    closeButton()->setPosition(kClosePosition);
    addPageButton("Interface/Cookbook/CookbookPreviousPage.png", 0, -1, restricted);
    addPageButton("Interface/Cookbook/CookbookNextPage.png", background()->width(), 1, restricted);
    setModal(true);
    if (restricted) {
        restrictToTutorial();
        updateDishes(dishes, taught, true);
    } else {
        // A current dish that was left out has no tile to open at, so nothing is featured and no
        // tile is greyed.
        updateDishes(dishes, excludeCurrent ? nullptr : current, false);
    }
    // Comes after updateDishes(), which creates the pages that the dots stand for.
    addPageDots(pages_, kDotsGap);
}

void CookbookView::addPageButton(const Picture& picture, float x, int turn, bool restricted)
{
    const auto turnPage = [this, turn] { pages_->scrollToPage(pages_->currentPage() + turn); };
    const auto button = addButton(background(), picture, {x, kPageButtonY}, turnPage, Click::OnRelease);
    // The disabled button keeps the same picture, so the arrows stay in view in a restricted book.
    button->setDisabledPicture(picture);
    button->setEnabled(!restricted);
}

void CookbookView::restrictToTutorial()
{
    // The colour is set on the view, so both the view and its background must pass it down for the
    // parts on the background to dim.
    setCascadeColor(true);
    background()->setCascadeColor(true);
    setColor(kDimmed);
    closeButton()->setVisible(false);
    // The tiles are dimmed one by one, so that the tutorial's dish stays bright.
    pages_->setCascadeColor(false);
    // With the arrows disabled as well, the book stays at the page of the tutorial's dish.
    pages_->setTouchEnabled(false);
}

void CookbookView::updateDishes(const std::vector<DishHandle>& dishes, const DishHandle& featured, bool restricted)
{
    for (int index = 0; index < std::ssize(dishes); ++index) {
        const int page = index / kDishesPerPage;
        // Pages are added as they are needed: dish 8 is the first of page 1, which does not exist
        // until then. An empty list makes no page.
        if (page == pages_->pageCount())
            pages_->addPage(Panel::create());
        const auto tile = CookbookItemView::create(dishes[index], whileAlive(this, &CookbookView::itemSelected));
        tile->setScale(kTileScale);
        place(pages_->page(page), tile, tileCenter(index % kDishesPerPage, tile->size()));

        if (!featured)
            continue;
        if (dishes[index]->getID() == featured->getID()) {
            pages_->jumpToPage(page);
        } else if (restricted) {
            tile->setColor(kDimmed);
            tile->disableItem();
        } else {
            // Grey only sets the tile apart from the current dish. Unlike a dimmed one, it is not
            // disabled here.
            tile->setColor(kGreyed);
        }
    }
}

void CookbookView::itemSelected(const DishHandle& dish)
{
    // A second tap while the book is closing would otherwise start cooking again.
    if (isLeaving())
        return;
    hide();
    // The appliance is held weakly and may be gone by now, in which case the book just closes.
    if (appliance_)
        appliance_->startCooking(dish);
}

} // namespace simmer
