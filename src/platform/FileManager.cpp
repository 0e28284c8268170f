/*
 * Has the host read its documents folder, which yields a count, then fetches that many names one
 * at a time by index.
 */
#include "platform/FileManager.h"

#include "host/HostClass.h"

namespace simmer {

std::vector<std::string> FileManager::DocumentsDirectoryContent()
{
    std::vector<std::string> names;
    const int count = hostClass::kFileManager.ask<int>("readDocumentsFolder");
    for (int index = 0; index < count; ++index)
        names.push_back(hostClass::kFileManager.ask<std::string>("getDocumentsFile", index));
    return names;
}

} // namespace simmer
