#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace simmer {

inline constexpr std::string_view kWebScheme = "http://";
inline constexpr std::string_view kMailScheme = "mailto:";

struct HelpQuestion {
    std::string question;
    std::string answer;

    bool operator==(const HelpQuestion&) const = default;
};

struct HelpSection {
    std::string title;
    std::vector<HelpQuestion> items;

    bool operator==(const HelpSection&) const = default;
};

/// Each child of the root that has children is a section. A document that is not well-formed is reported and has none.
std::vector<HelpSection> parseHelpSections(std::string_view xml);

/// Cuts an answer into plain texts, web links and, with kMailScheme before them, e-mail addresses: one at most between
/// two links. The texts around a link may be empty; the characters on either side of an address are dropped.
std::vector<std::string> ExplodeStringToTokens(std::string_view answer);

} // namespace simmer
