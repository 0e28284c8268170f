#pragma once

#include "host/Host.h"

#include <jni.h>

namespace simmer {

/// The host as static methods of Java classes. Nothing is cached and no reference outlives its call. A method that
/// throws has its exception printed, and its result is 0, false or empty.
class JniHost : public Host {
public:
    /// Installs itself.
    explicit JniHost(JavaVM* machine);

    bool has(const HostMethod& method) override;
    std::optional<HostValue> call(const HostMethod& method, HostArguments arguments) override;

private:
    JavaVM* machine_;
};

} // namespace simmer
