#pragma once

#include "protocol/messages/NewsMessages.h"
#include "screens/social/ListDialog.h"
#include "screens/social/wall/WallViewItem.h"

namespace simmer {

class Player;
class TextField;

/// A player's message wall, newest post first. Anyone may write on it; only its owner deletes.
class WallView : public ListDialog, private WallViewItemDelegate {
public:
    static Ref<WallView> create(std::uint32_t ownerId);
    explicit WallView(std::uint32_t ownerId);
    ~WallView() override;

private:
    void buildComposer();
    void reloadItems(bool showTop);
    const WallPost& postOf(const WallViewItem* row) const;
    std::vector<WallPost>::iterator findPost(std::uint32_t entryID);

    void getWallMessages(std::uint32_t page);
    void getWallCallback(std::uint32_t page, const WallMessage& reply);

    void postButtonPressed();
    bool wallPostCallback(const std::string& text, const PostWallResultMessage& reply);

    void visitButtonPressed(WallViewItem* row) override;
    void deleteButtonPressed(WallViewItem* row) override;
    bool deleteWallCallback(const ServerMessage* reply);

    std::uint32_t owner_;
    Weak<Player> player_;
    Ref<TextField> field_;
    /// A row's tag is the index of its post.
    std::vector<WallPost> posts_;
    std::uint32_t pagesLoaded_ = 0;
    /// On the whole wall, loaded or not.
    std::uint32_t totalPosts_ = 0;
};

} // namespace simmer
