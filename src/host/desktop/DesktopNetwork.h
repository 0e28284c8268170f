#pragma once

#include "host/desktop/Answers.h"
#include "host/desktop/DesktopOptions.h"
#include "host/desktop/MethodTable.h"

namespace simmer {

/// Server requests and picture loads: over HTTP, or straight into the server inside the process.
class DesktopNetwork : public Tracked {
public:
    DesktopNetwork(MethodTable& methods, const DesktopOptions& options, Answers& answers);

private:
    void sendOverHttp(const Bytes& request, int requestId);
    void sendLocally(const Bytes& request, int requestId);
    /// No reply is a time-out.
    void answerAt(double time, std::optional<Bytes> reply, int requestId);
    void load(const std::string& url, int requestId);

    const DesktopOptions& options_;
    Answers& answers_;
};

} // namespace simmer
