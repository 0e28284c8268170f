#include "base/Text.h"
#include "server/answers/Answers.h"

namespace simmer::server {
namespace {

constexpr std::int64_t kPostsPerPage = 10;
constexpr std::size_t kLongestPost = 2000;
// Older posts give way, so that no wall grows for ever: the houses' walls have no owner to clear them.
constexpr std::int64_t kPostsKept = 200;

} // namespace

ServerMessage answer(const Request& request, const GetWallMessage& message)
{
    if (!findPlayerFor(request.database, request.player, message.ownerID))
        return WallMessage{};
    const auto fill = [&](Row row, WallPost& post) {
        PlayerID author = 0;
        row.read(post.entryID, post.timestamp, post.text, author);
        post.author = cardOf(request.database, author);
    };
    return WallMessage{countPosts(request, message.ownerID),
                       request.database.list<WallPost>(
                           "SELECT posts.id, time, text, author FROM posts JOIN players ON players.id = author "
                           "WHERE owner = ?1 AND (visible OR author = ?2 OR author IN "
                           "(SELECT neighbor FROM neighbors WHERE player = ?2)) "
                           "ORDER BY posts.id DESC LIMIT ?3 OFFSET ?4",
                           fill, message.ownerID, request.player, kPostsPerPage, message.page * kPostsPerPage)};
}

ServerMessage answer(const Request& request, const PostWallMessage& message)
{
    const auto owner = findPlayer(request.database, message.ownerID);
    // The limit is on what is stored: each broken byte becomes a replacement character of three.
    const std::string text = validUtf8(message.text);
    if (!owner || !owner->visible || text.empty() || text.size() > kLongestPost)
        return PostWallResultMessage{RequestResult::Failed};
    const std::uint32_t entry =
        request.database.insert("INSERT INTO posts (owner, author, time, text) VALUES (?, ?, ?, ?)", message.ownerID,
                                request.player, request.now, text);
    request.database.run("DELETE FROM posts WHERE owner = ? AND id <= (SELECT id FROM posts WHERE owner = ? "
                         "ORDER BY id DESC LIMIT 1 OFFSET ?)",
                         message.ownerID, message.ownerID, kPostsKept);
    return PostWallResultMessage{RequestResult::Done, entry};
}

ServerMessage answer(const Request& request, const DeleteWallMessage& message)
{
    const int deleted =
        request.database.run("DELETE FROM posts WHERE id = ? AND owner = ?", message.entryID, request.player);
    return DeleteWallResultMessage{resultOf(deleted > 0), message.entryID};
}

// A hidden author's posts are left out for one who may not know of them, as in the wall's pages.
std::uint32_t countPosts(const Request& request, PlayerID owner)
{
    return request.database
        .value("SELECT count(*) FROM posts JOIN players ON players.id = author "
               "WHERE owner = ?1 AND (visible OR author = ?2 OR author IN "
               "(SELECT neighbor FROM neighbors WHERE player = ?2))",
               owner, request.player)
        .value_or(0);
}

} // namespace simmer::server
