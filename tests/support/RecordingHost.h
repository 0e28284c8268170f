#pragma once

#include "host/Host.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace simmer::test {

/// A host that has every method and writes each call down; installed for as long as it lives. Methods go by the last
/// word of their class path and their name: "Platform.openURL", "HTTPRequest.Send". Results are 0, false or empty,
/// except that the clock is deviceClock, the platform code "test", the version "1.0", and filterEmoji changes nothing.
/// It answers no request by itself: a test does, through gameCallbacks().
class RecordingHost : public Host {
public:
    struct Call {
        std::string method;
        std::string classPath;
        std::string signature;
        std::vector<HostValue> arguments;

        template <class T>
        const T& argument(std::size_t index) const
        {
            return std::get<T>(arguments.at(index));
        }
        /// `Platform.openURL("https://example.com")`
        std::string text() const;
    };
    using Handler = std::function<HostValue(HostArguments)>;

    RecordingHost();

    void answer(const std::string& method, HostValue result);
    void handle(const std::string& method, Handler handler);
    /// Takes away a method, or with "Platform" a whole class.
    void remove(const std::string& methodOrClass) { missing_.insert(methodOrClass); }
    void restore(const std::string& methodOrClass) { missing_.erase(methodOrClass); }

    /// All calls but those for the clock, the platform code and the version, which the game makes all the time.
    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> callsTo(const std::string& method) const;
    /// The calls as texts, which are then forgotten.
    std::vector<std::string> takeCalls();

    bool has(const HostMethod& method) override;
    std::optional<HostValue> call(const HostMethod& method, HostArguments arguments) override;

private:
    std::map<std::string, Handler> handlers_;
    std::set<std::string> missing_;
    std::vector<Call> calls_;
};

} // namespace simmer::test
