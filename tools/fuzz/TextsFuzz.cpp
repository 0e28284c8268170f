// The XML text files, of which a copy in the temporary folder wins over the packaged one.

#include "Fuzz.h"
#include "base/Log.h"
#include "screens/account/TutorialSteps.h"

using namespace simmer;

namespace {

void readTutorial(std::string_view xml)
{
    std::size_t characters = 0;
    for (const auto& [id, step] : parseTutorialSteps(xml))
        characters += step.message.size() + step.remark.size() + step.action.size();
    fuzz::require(characters <= xml.size(), "the tutorial's texts do not outgrow their file");
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    setLogSink([](auto, auto) {});
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    readTutorial(xml);
    return 0;
}
