/*
 * Answers host calls by short name and keeps a record of them for the test. The constructor sets
 * the standard answers before it installs the host, so the first call already finds them. call()
 * checks has(), records, and then runs the handler or falls back on the method's empty result.
 */
#include "support/RecordingHost.h"

#include "base/Clock.h"
#include "host/HostText.h"

#include <algorithm>

namespace simmer::test {

namespace {

bool isRoutine(const std::string& method)
{
    return method == "Platform.unixTime" || method == "Platform.getPlatformCode" ||
           method == "Platform.getVersionString";
}

} // namespace

std::string RecordingHost::Call::text() const
{
    return method + "(" + describe(arguments) + ")";
}

RecordingHost::RecordingHost()
{
    handle("Platform.unixTime", [](HostArguments) { return static_cast<std::int32_t>(deviceClock::unixSeconds()); });
    handle("Platform.filterEmoji", [](HostArguments arguments) { return arguments[0]; });
    answer("Platform.getPlatformCode", "test");
    answer("Platform.getVersionString", "1.0");
    install(this);
}

void RecordingHost::answer(const std::string& method, HostValue result)
{
    // The lambda keeps the result and returns a copy each time, so one answer serves any number of
    // calls.
    handle(method, [result = std::move(result)](HostArguments) { return result; });
}

void RecordingHost::handle(const std::string& method, Handler handler)
{
    // The last handler set for a name wins, which lets a test replace those of the constructor.
    handlers_[method] = std::move(handler);
}

std::vector<RecordingHost::Call> RecordingHost::callsTo(const std::string& method) const
{
    std::vector<Call> found;
    std::ranges::copy_if(calls_, std::back_inserter(found), [&](const Call& call) { return call.method == method; });
    return found;
}

std::vector<std::string> RecordingHost::takeCalls()
{
    std::vector<std::string> texts;
    for (const Call& call : calls_)
        texts.push_back(call.text());
    calls_.clear();
    return texts;
}

bool RecordingHost::has(const HostMethod& method)
{
    const std::string name = shortName(method);
    // "Platform.openURL" is missing when the set holds that name or the part before the dot,
    // "Platform".
    return !missing_.contains(name) && !missing_.contains(name.substr(0, name.find('.')));
}

std::optional<HostValue> RecordingHost::call(const HostMethod& method, HostArguments arguments)
{
    if (!has(method))
        return std::nullopt;
    const std::string name = shortName(method);
    // Routine calls skip the record but are still answered below. Recording comes before the
    // handler, so a handler that reads calls() finds its own call there.
    if (!isRoutine(name))
        calls_.push_back(
            {name, std::string(method.classPath), std::string(method.signature), {arguments.begin(), arguments.end()}});
    const auto handler = handlers_.find(name);
    return handler != handlers_.end() ? handler->second(arguments) : method.emptyResult();
}

} // namespace simmer::test
