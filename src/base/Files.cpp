/*
 * Reads whole files and replaces them through a temporary one, so that the final path holds either
 * the old content or the new. A save must pass through its steps in order, and the rename comes
 * after the last check that can fail. The folder is synced once the new file is in place.
 */
#include "base/Files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace simmer {
namespace {

bool writeAll(int file, ByteView bytes)
{
    // A call may take just part of the bytes, so the view shrinks by what was written and the loop
    // goes on. One interrupted by a signal is tried again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written > 0)
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

bool writeAndSync(const std::filesystem::path& path, ByteView bytes)
{
    // O_TRUNC clears what an interrupted save may have left under this name; O_NOFOLLOW makes the
    // open fail if the name is a symbolic link.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (file < 0)
        return false;
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    // Closing comes first in the test, so the descriptor is released even after a failed write,
    // and an error reported by close() fails the save too.
    return ::close(file) == 0 && written;
}

/// Makes a rename outlast a power cut. The new file is already in place, so a failure here is not the save's.
void syncFolderOf(const std::filesystem::path& path)
{
    const auto parent = path.has_parent_path() ? path.parent_path() : ".";
    if (const int folder = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

std::optional<Bytes> readFile(const std::filesystem::path& path, std::size_t limit)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > limit)
        return std::nullopt;
    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    // A file that has shrunk since its size was taken fails here. An empty file succeeds and gives
    // an empty vector, not std::nullopt.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

WriteResult writeFileInSteps(const std::filesystem::path& path, ByteView bytes,
                             const std::function<bool(ByteView)>& accept)
{
    // In the same folder as the target, so that the rename does not have to cross file systems.
    const std::filesystem::path temporary = path.string() + ".tmp";
    const auto fail = [&](WriteResult step) {
        removeFile(temporary);
        return step;
    };
    if (!writeAndSync(temporary, bytes))
        return fail(WriteResult::NotWritten);
    // The limit is the expected size, so a longer file already comes back as nothing.
    const auto copy = readFile(temporary, bytes.size());
    if (!copy || !std::ranges::equal(*copy, bytes))
        return fail(WriteResult::NotReadBack);
    if (accept && !accept(*copy))
        return fail(WriteResult::Refused);
    if (!renameFile(temporary, path))
        return fail(WriteResult::NotRenamed);
    syncFolderOf(path);
    return WriteResult::Done;
}

bool writeFileSafely(const std::filesystem::path& path, ByteView bytes, const std::function<bool(ByteView)>& accept)
{
    return writeFileInSteps(path, bytes, accept) == WriteResult::Done;
}

bool fileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool removeFile(const std::filesystem::path& path)
{
    return ::unlink(path.c_str()) == 0;
}

bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool isPlainFileName(std::string_view name)
{
    // The length is given because the set ends in a zero byte, which a plain literal would lose.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

std::filesystem::path packageFolder()
{
    std::error_code error;
    // For a program at /x/bin/game this gives /x/share/simmerstreet. If the link cannot be read,
    // the path is the relative share/simmerstreet.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/simmerstreet";
}

} // namespace simmer
