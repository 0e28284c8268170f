#pragma once

#include "model/catalogue/DishesDB.h"
#include "ui/BaseView.h"

namespace simmer {

class ObjectDescriptor;

/// "What's New?": the objects and dishes that a catalogue update brought. Once it is gone they count as announced.
class NewItemsView : public TitledView {
public:
    static Ref<NewItemsView> create();
    NewItemsView();
    ~NewItemsView() override;

private:
    void buildStrip();

    std::vector<ObjectDescriptor*> objects_;
    std::vector<DishHandle> dishes_;
};

} // namespace simmer
