#pragma once

#include "model/catalogue/DishesDB.h"
#include "ui/BaseView.h"

namespace simmer {

class Appliance;
class PageView;

/// The dishes that an appliance can cook, eight to a page. Picking one closes the book and starts cooking it.
class CookbookView : public BaseView {
public:
    /// `current` may be empty. It is either left out of the book, or the book opens at it with the others greyed.
    static Ref<CookbookView> create(Appliance* appliance, const DishHandle& current, bool excludeCurrent);
    CookbookView(Appliance* appliance, const DishHandle& current, bool excludeCurrent);

    /// A book made in tutorial mode offers the tutorial's dish alone, provided that it has it.
    static void setTutorialMode(bool on) { tutorialMode_ = on; }

private:
    void addPageButton(const Picture& picture, float x, int turn, bool restricted);
    void updateDishes(const std::vector<DishHandle>& dishes, const DishHandle& featured, bool restricted);
    void restrictToTutorial();
    void itemSelected(const DishHandle& dish);

    static inline bool tutorialMode_ = false;

    Weak<Appliance> appliance_;
    Ref<PageView> pages_;
};

} // namespace simmer
