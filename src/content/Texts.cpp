/*
 * Checks the tutorial and help texts in the draft's folder and hands its findings to
 * draft.require. checkTexts runs both checks one after the other, and a file that fails to parse
 * ends only its own check. Each check loads its file into a local document, then walks the
 * elements under the root. That document owns the elements, so the pointers from childrenOf must
 * not outlive it.
 */
#include "content/Draft.h"

#include <tinyxml2.h>

namespace simmer::content {
namespace {

using Element = tinyxml2::XMLElement;

constexpr char kTutorialFile[] = "tutorial_strings.xml";
constexpr char kHelpFile[] = "help_strings.xml";

/// The game scene counts on these numbers and actions.
const std::map<int, std::string> kTutorialScript{
    {3, "highlight_stove"}, {4, "highlight_cookbook"}, {5, "highlight_finish"}, {7, "next"}, {8, "end_tutorial"}};

// A null parent gives an empty list, so a document without a root element is walked as one with no
// steps or sections.
std::vector<const Element*> childrenOf(const Element* parent)
{
    std::vector<const Element*> children;
    for (const Element* child = parent ? parent->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement())
        children.push_back(child);
    return children;
}

bool parse(Draft& draft, const char* file, tinyxml2::XMLDocument& document)
{
    document.LoadFile((draft.folder / file).c_str());
    draft.require(!document.Error(), file, fmt::format("line {}: {}", document.ErrorLineNum(), document.ErrorName()));
    return !document.Error();
}

std::string requireText(Draft& draft, const char* file, const Element& element, const char* attribute)
{
    // Attribute gives null for an absent attribute, and a string must not be built from null.
    // Absent and empty thus fail alike.
    const std::string text = element.Attribute(attribute) ? element.Attribute(attribute) : "";
    draft.require(!text.empty(), file, fmt::format("line {}: lacks \"{}\"", element.GetLineNum(), attribute));
    return text;
}

void checkTutorial(Draft& draft)
{
    tinyxml2::XMLDocument document;
    if (!parse(draft, kTutorialFile, document))
        return;
    std::map<int, std::string> script;
    for (const Element* step : childrenOf(document.RootElement())) {
        requireText(draft, kTutorialFile, *step, "message");
        requireText(draft, kTutorialFile, *step, "remark");
        // A missing or non-numeric id reads as 0, which the expected script lacks, so the
        // comparison below fails. The order in the file does not matter, and of two steps with one
        // id the later action counts.
        script[step->IntAttribute("id")] = requireText(draft, kTutorialFile, *step, "action");
    }
    draft.require(
        script == kTutorialScript, kTutorialFile,
        "the steps must be 3 highlight_stove, 4 highlight_cookbook, 5 highlight_finish, 7 next, 8 end_tutorial");
}

void checkHelp(Draft& draft)
{
    tinyxml2::XMLDocument document;
    if (!parse(draft, kHelpFile, document))
        return;
    bool hasQuestion = false;
    for (const Element* section : childrenOf(document.RootElement())) {
        requireText(draft, kHelpFile, *section, "title");
        for (const Element* item : childrenOf(section)) {
            requireText(draft, kHelpFile, *item, "question");
            requireText(draft, kHelpFile, *item, "answer");
            hasQuestion = true;
        }
    }
    draft.require(hasQuestion, kHelpFile, "needs a section with a question");
}

} // namespace

void checkTexts(Draft& draft)
{
    checkTutorial(draft);
    checkHelp(draft);
}

} // namespace simmer::content
