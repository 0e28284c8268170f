#pragma once

#include <string>
#include <vector>

namespace simmer {

class FileManager {
public:
    /// The names of the files in the host's documents folder.
    static std::vector<std::string> DocumentsDirectoryContent();
};

} // namespace simmer
