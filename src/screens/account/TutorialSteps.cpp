/*
 * Turns the tutorial's XML into a map from step number to texts and action, so that the dialog can
 * look a step up by its number.
 */
#include "screens/account/TutorialSteps.h"

#include "base/Log.h"

#include <tinyxml2.h>

namespace simmer {

TutorialSteps parseTutorialSteps(std::string_view xml)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        printLine("{}", document.ErrorStr());
        return {};
    }
    TutorialSteps steps;
    const auto* root = document.RootElement();
    for (const auto* step = root ? root->FirstChildElement() : nullptr; step; step = step->NextSiblingElement()) {
        const auto text = [&](const char* name) { return step->Attribute(name) ? step->Attribute(name) : ""; };
        // A missing id reads as 0, and of two steps with the same id the later one wins.
        steps[step->IntAttribute("id")] = {text("message"), text("remark"), text("action")};
    }
    return steps;
}

} // namespace simmer
