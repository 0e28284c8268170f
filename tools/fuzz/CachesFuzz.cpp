// Each input is a catalogue cache. One without the envelope's tag is read as a bare message of the first version, and
// is tried in today's layout as well, since few envelopes get past their checksum.

#include "Fuzz.h"
#include "app/loading/PictureQueue.h"
#include "base/Log.h"
#include "model/catalogue/CatalogueMessages.h"
#include "protocol/messages/CatalogueCache.h"

using namespace simmer;

namespace {

void load(const std::optional<ServerMessage>& message)
{
    if (!message)
        return;
    PictureQueue pictures;
    const ServerMessage named = pictures.collectFrom(*message);
    if (!catalogue::merge(named, catalogue::Source::Cache))
        return;
    while (pictures.waiting() > 0) {
        const std::string name = pictures.take().fileName;
        fuzz::require(isPlainFileName(name) && !name.ends_with(".dat"), "a download replaces nothing but a picture");
    }
    const auto written = catalogueCache::decode(catalogueCache::encode(named));
    fuzz::require(written && written->getMessageID() == named.getMessageID(), "what was merged can be cached");
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    [[maybe_unused]] static const bool isReady = (setLogSink([](auto, auto) {}), catalogue::addBuiltInRows(), true);
    const ByteView bytes(data, size);
    load(catalogueCache::decode(bytes));
    DataBuffer body(bytes);
    load(ServerMessage::parse(body));
    return 0;
}
