#pragma once

#include "engine/widgets/ScrollView.h"

namespace simmer {

/// Pages of equal cells, filled row by row from the upper left. The gaps in a row are as wide as its margins.
class PagedGrid : public PageView {
public:
    static Ref<PagedGrid> create(Size size, int columns, int rows);
    PagedGrid(Size size, int columns, int rows);

    /// Replaces all pages and shows the first. Cells are anchored at their centres; without any there is no page.
    void setCells(const std::vector<Ref<Node>>& cells);

private:
    Vec2 centerOf(int slot, float cellWidth) const;

    int columns_;
    int rows_;
};

/// The page dots, centred `gap` below a page view and in its parent.
void addPageDots(PageView* pages, float gap);

} // namespace simmer
