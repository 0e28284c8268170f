#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace simmer {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline constexpr std::size_t kLargestFile = std::size_t{64} << 20;

/// The whole file; nothing when it is missing, unreadable, not a regular file or larger than `limit`.
std::optional<Bytes> readFile(const std::filesystem::path& path, std::size_t limit = kLargestFile);

/// The one way to write a file: into "<path>.tmp", synced, read back and compared, then renamed over `path`.
/// `accept`, when given, sees the bytes read back and may refuse them. On any failure the old file stays as it was and
/// no temporary file is left.
[[nodiscard]] bool writeFileSafely(const std::filesystem::path& path, ByteView bytes,
                                   const std::function<bool(ByteView)>& accept = {});

enum class WriteResult { Done, NotWritten, NotReadBack, Refused, NotRenamed };

/// writeFileSafely(), for a caller that reports which step failed.
[[nodiscard]] WriteResult writeFileInSteps(const std::filesystem::path& path, ByteView bytes,
                                           const std::function<bool(ByteView)>& accept = {});

bool fileExists(const std::filesystem::path& path);
bool removeFile(const std::filesystem::path& path);
bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Whether a name from outside stays directly inside the folder it is joined to.
bool isPlainFileName(std::string_view name);

/// The game's pictures, fonts, sounds and packaged caches: ../share/simmerstreet, seen from the running program.
std::filesystem::path packageFolder();

} // namespace simmer
