#pragma once

#include <filesystem>
#include <string>

namespace simmer::test {

/// A file or folder of the source tree, such as "tests/model/fixtures/Player.dat".
std::filesystem::path sourcePath(const std::string& name);

/// An empty folder that goes away with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace simmer::test
