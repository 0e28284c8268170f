/*
 * Turns host methods and their arguments into short text, visiting each value with Describer and
 * joining the pieces with commas.
 */
#include "host/HostText.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace simmer {

namespace {

// The generic overload takes whatever has none of its own. Bytes have one so that only their count
// is shown, and in texts {:?} escapes line breaks, which keeps the result on one line.
struct Describer {
    std::string operator()(std::monostate) const { return "void"; }
    std::string operator()(const std::string& text) const { return fmt::format("{:?}", text); }
    std::string operator()(const Bytes& bytes) const { return fmt::format("<{} bytes>", bytes.size()); }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

} // namespace

std::string shortName(const HostMethod& method)
{
    // Without a slash rfind() gives npos, and npos + 1 wraps to 0, so the whole path stays.
    return fmt::format("{}.{}", method.classPath.substr(method.classPath.rfind('/') + 1), method.name);
}

std::string describe(HostArguments arguments)
{
    TextList texts;
    for (const HostValue& argument : arguments)
        texts.push_back(std::visit(Describer{}, argument));
    return fmt::format("{}", fmt::join(texts, ", "));
}

} // namespace simmer
