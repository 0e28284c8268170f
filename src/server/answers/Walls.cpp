#include "base/Text.h"
#include "server/answers/Answers.h"

namespace simmer::server {
namespace {

constexpr std::int64_t kPostsPerPage = 10;
constexpr std::size_t kLongestPost = 2000;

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
                           "SELECT id, time, text, author FROM posts WHERE owner = ? ORDER BY id DESC LIMIT ? OFFSET ?",
                           fill, message.ownerID, kPostsPerPage, message.page * kPostsPerPage)};
}

ServerMessage answer(const Request& request, const PostWallMessage& message)
{
    const auto owner = findPlayer(request.database, message.ownerID);
    if (!owner || !owner->visible || message.text.empty() || message.text.size() > kLongestPost)
        return PostWallResultMessage{RequestResult::Failed};
    return PostWallResultMessage{
        RequestResult::Done,
        request.database.insert("INSERT INTO posts (owner, author, time, text) VALUES (?, ?, ?, ?)", message.ownerID,
                                request.player, request.now, validUtf8(message.text))};
}

ServerMessage answer(const Request& request, const DeleteWallMessage& message)
{
    const int deleted =
        request.database.run("DELETE FROM posts WHERE id = ? AND owner = ?", message.entryID, request.player);
    return DeleteWallResultMessage{resultOf(deleted > 0), message.entryID};
}

std::uint32_t countPosts(const Request& request, PlayerID owner)
{
    return request.database.value("SELECT count(*) FROM posts WHERE owner = ?", owner).value_or(0);
}

} // namespace simmer::server
