/*
 * Walks the entries of a catalogue message and, for each picture that is not on the disk, derives
 * a local file name from its address and queues the download. collectFrom() changes a copy of the
 * message, so the caller has to merge the returned message, not its own, to get the new names.
 * Objects and dishes go through a set of known addresses; icons do not. The queue, the set and the
 * counters live on from one message to the next, while take() empties the queue from the front.
 */
#include "app/loading/PictureQueue.h"

#include "engine/Assets.h"
#include "protocol/messages/CatalogueMessages.h"
#include "protocol/messages/GoalMessages.h"

#include <algorithm>
#include <cctype>

namespace simmer {
namespace {

/// What the server sends for "no picture".
constexpr std::string_view kNoPicture = "empty";
constexpr std::string_view kSchemeMark = "://";
constexpr std::string_view kSeparators = "/\\";

// Slashes are put around the name so that one search finds a parent step at either end as well as
// in the middle: "a/.." becomes "/a/../" and is caught, while "a..b.png" passes. A leading slash
// is refused too.
bool leavesSearchPaths(std::string name)
{
    std::ranges::replace(name, '\\', '/');
    return name.starts_with('/') || ("/" + name + "/").find("/../") != std::string::npos;
}

void dropUnsafeName(std::string& local)
{
    if (leavesSearchPaths(local))
        local = kNoPicture;
}

bool isOnDisk(const std::string& local)
{
    return local != kNoPicture && assets::exists(local);
}

// True for "characters12.png" but not for "characters.png", where no digit follows the word.
// PreloadGraphics() probes for files with such numbered names.
bool isCustomerAtlas(std::string_view lowerCaseName)
{
    constexpr std::string_view kStart = "characters";
    if (!lowerCaseName.starts_with(kStart))
        return false;
    const std::size_t afterNumber = lowerCaseName.find_first_not_of("0123456789", kStart.size());
    return afterNumber > kStart.size() && afterNumber != std::string_view::npos &&
           lowerCaseName.substr(afterNumber) == ".png";
}

/// The temporary folder is searched first, so a download must not take the name of anything the game reads itself.
bool mayDownloadTo(std::string name)
{
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::string_view kReserved[] = {".dat", ".xml", ".plist", ".fnt", ".ttf", ".mp3"};
    return isPlainFileName(name) && !isCustomerAtlas(name) &&
           std::ranges::none_of(kReserved, [&](std::string_view ending) { return name.ends_with(ending); });
}

void useHttp(std::string& remote)
{
    if (const std::size_t mark = remote.find(kSchemeMark); mark != std::string::npos)
        remote.replace(0, mark, "http");
}

/// Gives a picture that is not on the disk its new local name, and says whether to download it.
bool nameAfterAddress(const std::string& remote, std::string& local)
{
    if (remote == kNoPicture)
        local.clear();
    if (remote.find(kSchemeMark) == std::string::npos)
        return false;
    local = remote.substr(remote.find_last_of(kSeparators) + 1);
    if (!mayDownloadTo(local))
        local.clear();
    return !local.empty();
}

/// Replaces `message`, if it is a List, by a copy whose entries `change` has seen.
template <Message List>
void changeEntries(ServerMessage& message, auto change)
{
    const List* original = message.as<List>();
    if (!original)
        return;
    List list = *original;
    std::ranges::for_each(list.items, change);
    message = std::move(list);
}

} // namespace

ServerMessage PictureQueue::collectFrom(const ServerMessage& message)
{
    const auto icon = [this](auto& entry) { collectIcon(entry.remoteIconURL, entry.localIconURL); };
    ServerMessage changed = message;
    changeEntries<ObjectsMessage>(
        changed, [this](ObjectMessage& object) { collectShared(object.remoteSkinImages, object.localSkinImages); });
    changeEntries<DishesMessage>(changed, [this](DishMessage& dish) {
        collectShared(dish.remoteImages, dish.localImages);
        collectShared(dish.remoteIcons, dish.localIcons);
    });
    changeEntries<GoalsMessage>(changed, icon);
    changeEntries<AchievementsMessage>(changed, icon);
    changeEntries<CollectiblesMessage>(changed,
                                       [&](CollectibleMessage& set) { std::ranges::for_each(set.items, icon); });
    return changed;
}

PictureQueue::DownloadItem PictureQueue::take()
{
    DownloadItem item = std::move(downloadQueue_.front());
    downloadQueue_.pop_front();
    return item;
}

void PictureQueue::collectShared(std::vector<std::string>& remotes, std::vector<std::string>& locals)
{
    // Grown but never cut, so that locals[i] exists for each remote and surplus names are kept.
    // With 3 remotes and 1 local, two empty names are added.
    locals.resize(std::max(locals.size(), remotes.size()));
    std::ranges::for_each(locals, dropUnsafeName);
    for (std::size_t i = 0; i < remotes.size(); ++i) {
        if (isOnDisk(locals[i]))
            continue;
        useHttp(remotes[i]);
        // Naming comes before the duplicate check, so an entry whose address is queued already
        // still gets its local name, though no second download.
        if (nameAfterAddress(remotes[i], locals[i]) && !isAlreadyDownloaded(remotes[i]))
            add(remotes[i], locals[i]);
    }
}

void PictureQueue::collectIcon(std::string& remote, std::string& local)
{
    dropUnsafeName(local);
    useHttp(remote);
    if (!isOnDisk(local) && nameAfterAddress(remote, local))
        add(remote, local);
}

// Remembers the address as it asks, and keeps it after take(), so a picture named by a cached
// table and again by the server's reply is queued once.
bool PictureQueue::isAlreadyDownloaded(const std::string& address)
{
    if (queuedUrls_.insert(address).second)
        return false;
    ++duplicateCount_;
    return true;
}

void PictureQueue::add(const std::string& address, const std::string& fileName)
{
    downloadQueue_.push_back({address, fileName});
    // The peak does not fall again, because the progress bar measures against it.
    queuePeak_ = std::max(queuePeak_, downloadQueue_.size());
}

} // namespace simmer
