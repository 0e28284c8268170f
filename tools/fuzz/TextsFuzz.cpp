// The XML text files, of which a copy in the temporary folder wins over the packaged one.

#include "Fuzz.h"
#include "base/Log.h"
#include "screens/account/HelpTexts.h"
#include "screens/account/TutorialSteps.h"

using namespace simmer;

namespace {

void readTutorial(std::string_view xml)
{
    std::size_t characters = 0;
    for (const auto& [id, step] : parseTutorialSteps(xml))
        characters += step.message.size() + step.remark.size() + step.action.size();
    // Counted in bytes over all steps together. Decoding may shorten a text, as &amp; goes from
    // five bytes to one, but a sum above the file's size would mean that text was repeated or made
    // up.
    fuzz::require(characters <= xml.size(), "the tutorial's texts do not outgrow their file");
}

void readHelp(std::string_view xml)
{
    for (const HelpSection& section : parseHelpSections(xml))
        for (const HelpQuestion& item : section.items)
            for (std::string_view piece : ExplodeStringToTokens(item.answer)) {
                // A piece can carry the scheme where the answer has only the address, so just the
                // rest is looked for. The view is a copy, and shortening it leaves the token
                // alone.
                if (piece.starts_with(kMailScheme))
                    piece.remove_prefix(kMailScheme.size());
                fuzz::require(item.answer.find(piece) != std::string::npos, "every piece is a part of its answer");
            }
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    setLogSink([](auto, auto) {});
    // The view neither copies the input nor ends in a null, so the parsers must go by its size.
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    readTutorial(xml);
    readHelp(xml);
    return 0;
}
