#pragma once

#include "model/catalogue/CollectiblesDB.h"
#include "ui/BaseView.h"

namespace simmer {

/// The card of one collection: how many of each item the own player holds, the reward, and the button that redeems it.
class CollectiblesItemView : public Node {
public:
    /// Null without a collection.
    static Ref<CollectiblesItemView> create(const CollectibleHandle& collection);
    explicit CollectiblesItemView(CollectibleHandle collection);

    /// Shows what the player holds now.
    void updateItems();

private:
    void buildReward(Node* card);
    void collectButtonPressed();

    CollectibleHandle collection_;
    Ref<Node> items_;
    Ref<Button> collectButton_;
};

/// Every visible collection.
class CollectiblesView : public BaseView {
public:
    static Ref<CollectiblesView> create();
    CollectiblesView();
};

} // namespace simmer
