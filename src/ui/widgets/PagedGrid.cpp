/*
 * Spreads a flat list of cells over pages, starting a new page whenever the slot number wraps to
 * 0. With 3 columns and 2 rows, cell 7 has slot 1 on the second page. Both counts must be above 0,
 * since they serve as divisors.
 */
#include "ui/widgets/PagedGrid.h"

#include "ui/widgets/PageIndicatorBar.h"

namespace simmer {

Ref<PagedGrid> PagedGrid::create(Size size, int columns, int rows)
{
    return make<PagedGrid>(size, columns, rows);
}

PagedGrid::PagedGrid(Size size, int columns, int rows) : PageView(size), columns_(columns), rows_(rows) {}

void PagedGrid::setCells(const std::vector<Ref<Node>>& cells)
{
    removeAllPages();
    for (int index = 0; index < std::ssize(cells); ++index) {
        const int slot = index % (columns_ * rows_);
        if (slot == 0)
            addPage(Panel::create(size()));
        place(page(pageCount() - 1), cells[index], centerOf(slot, cells[index]->width()));
    }
    jumpToPage(0);
}

Vec2 PagedGrid::centerOf(int slot, float cellWidth) const
{
    const auto columns = static_cast<float>(columns_);
    const int column = slot % columns_;
    const int row = slot / columns_;
    // A width of 400 with three cells of 100 leaves gaps of 25 and centres at 75, 200 and 325.
    const float gap = (width() - columns * cellWidth) / (columns + 1);
    const float rowHeight = height() / static_cast<float>(rows_);
    // Rows are counted from the top while y grows upward, hence the subtraction from the height.
    return {gap + cellWidth / 2 + static_cast<float>(column) * (cellWidth + gap),
            height() - (static_cast<float>(row) + 0.5f) * rowHeight};
}

void addPageDots(PageView* pages, float gap)
{
    // The box is in the parent's coordinates, so the view must already have a parent.
    const Rect area = pages->boundingBox();
    place(pages->parent(),
          PageIndicatorBar::create(pages, block("PageIndicatorDotInactive"), block("PageIndicatorDotActive")),
          {area.center().x, area.y - gap});
}

} // namespace simmer
