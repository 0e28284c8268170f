/*
 * Turns the help document into sections of questions and answers, and cuts an answer into pieces
 * that can be shown as text or links. The cutting goes from one web link to the next and passes
 * the text between them to addPlainText, which looks there for a mail address.
 */
#include "screens/account/HelpTexts.h"

#include "base/Log.h"

#include <tinyxml2.h>

#include <algorithm>

namespace simmer {
namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr std::string_view kLinkEnds = " \n\r";
constexpr std::string_view kOpeningMarks = " \\/,\n\r(";
constexpr std::string_view kClosingMarks = " \\/,\n\r)";

std::string attribute(const tinyxml2::XMLElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    // A missing attribute comes back as null, from which a std::string must not be built.
    return text ? text : "";
}

void reportError(const tinyxml2::XMLDocument& document)
{
    logLine("Error parsing file, error ID: {}", static_cast<int>(document.ErrorID()));
    logLine("Error details: {}", document.ErrorName());
    logLine("Error details: line {}", document.ErrorLineNum());
    logLine("{}", document.ErrorStr());
}

/// Adds a text without links: whole, or cut around its first at sign when that belongs to an address.
void addPlainText(std::vector<std::string>& pieces, std::string_view text)
{
    const std::size_t at = text.find('@');
    const std::size_t closing = std::min(text.find_first_of(kClosingMarks, at), text.size());
    // An address needs something before the at sign and a dot before the next closing mark;
    // otherwise the text stays whole.
    if (at == kNowhere || at == 0 || text.find('.', at) >= closing) {
        pieces.emplace_back(text);
        return;
    }
    // With a space at 4, the at sign at 9, a dot at 11 and a comma at 15, the pieces are
    // characters 0 to 3, the address from 5 to 14 and the text from 16 on.
    const std::size_t opening = text.find_last_of(kOpeningMarks, at);
    const std::size_t start = opening == kNowhere ? 0 : opening + 1;
    // A start of 0 or 1 means that nothing, or just the dropped mark, precedes the address.
    if (start > 1)
        pieces.emplace_back(text.substr(0, opening));
    pieces.emplace_back(kMailScheme).append(text.substr(start, closing - start));
    if (closing + 1 < text.size())
        pieces.emplace_back(text.substr(closing + 1));
}

} // namespace

std::vector<HelpSection> parseHelpSections(std::string_view xml)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        reportError(document);
        return {};
    }
    std::vector<HelpSection> sections;
    const auto* root = document.RootElement();
    for (const auto* each = root ? root->FirstChildElement() : nullptr; each; each = each->NextSiblingElement()) {
        HelpSection section{attribute(*each, "title"), {}};
        for (const auto* item = each->FirstChildElement(); item; item = item->NextSiblingElement())
            section.items.push_back({attribute(*item, "question"), attribute(*item, "answer")});
        if (!section.items.empty())
            sections.push_back(std::move(section));
    }
    return sections;
}

std::vector<std::string> ExplodeStringToTokens(std::string_view answer)
{
    std::vector<std::string> pieces;
    for (std::size_t link = answer.find(kWebScheme); link != kNowhere; link = answer.find(kWebScheme)) {
        const std::size_t end = std::min(answer.find_first_of(kLinkEnds, link), answer.size());
        addPlainText(pieces, answer.substr(0, link));
        pieces.emplace_back(answer.substr(link, end - link));
        // The character that ended the link stays at the front of the remaining text. Each pass
        // removes at least the scheme, so the loop ends.
        answer.remove_prefix(end);
    }
    // Runs even when nothing is left, so an empty answer still yields one empty piece.
    addPlainText(pieces, answer);
    return pieces;
}

} // namespace simmer
