#pragma once

#include "engine/Node.h"

namespace simmer {

class WallViewItem;
struct WallPost;

class WallViewItemDelegate {
public:
    virtual void visitButtonPressed(WallViewItem* row) = 0;
    virtual void deleteButtonPressed(WallViewItem* row) = 0;

protected:
    ~WallViewItemDelegate() = default;
};

/// One post, as high as its text needs. It hangs from its origin, which is its top left corner.
class WallViewItem : public Node {
public:
    static Ref<WallViewItem> create(WallViewItemDelegate& delegate, const WallPost& post, std::uint32_t wallOwner);
    WallViewItem(WallViewItemDelegate& delegate, const WallPost& post, std::uint32_t wallOwner);

private:
    void buildTexts(const WallPost& post);
    void buildButtons(WallViewItemDelegate& delegate, std::uint32_t author, std::uint32_t wallOwner);
};

} // namespace simmer
