#pragma once

#include "host/desktop/DesktopOptions.h"
#include "host/desktop/MethodTable.h"

namespace simmer {

/// The machine itself: its clock and screen, the temporary folder, links and saved photos.
class DesktopDevice {
public:
    /// `tempFolder` is empty when there is none.
    DesktopDevice(MethodTable& methods, const DesktopOptions& options, std::filesystem::path tempFolder);

private:
    void addFacts(MethodTable& methods);
    void addLinks(MethodTable& methods);
    void openLink(const std::string& url) const;
    std::filesystem::path preparedPhoto() const;
    void savePhoto() const;

    const DesktopOptions& options_;
    std::filesystem::path tempFolder_;
};

} // namespace simmer
