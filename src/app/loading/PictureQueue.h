#pragma once

#include "protocol/messages/ServerMessage.h"

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace simmer {

/// The catalogue pictures that are not on the disk yet, in the order in which they were met.
class PictureQueue {
public:
    struct DownloadItem {
        std::string remoteAddress;
        /// A plain name, which may be joined to the temporary folder.
        std::string fileName;
    };

    /// Queues the missing pictures of a catalogue message, and returns it with the names that they will have.
    ServerMessage collectFrom(const ServerMessage& message);

    /// The next to download; the queue must not be empty.
    DownloadItem take();
    std::size_t waiting() const { return downloadQueue_.size(); }
    /// The most that have waited at once.
    std::size_t peak() const { return queuePeak_; }
    /// How often an object or dish named an address that had been queued already.
    unsigned duplicates() const { return duplicateCount_; }

private:
    /// Objects and dishes share pictures, so each of their addresses is fetched once.
    void collectShared(std::vector<std::string>& remotes, std::vector<std::string>& locals);
    void collectIcon(std::string& remote, std::string& local);
    bool isAlreadyDownloaded(const std::string& address);
    void add(const std::string& address, const std::string& fileName);

    std::deque<DownloadItem> downloadQueue_;
    std::set<std::string> queuedUrls_;
    std::size_t queuePeak_ = 0;
    unsigned duplicateCount_ = 0;
};

} // namespace simmer
