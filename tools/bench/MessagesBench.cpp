/*
 * Times how long a packed catalogue of 2000 objects takes to open, parse and free, and sets that
 * against running RC4 and CRC-32 alone over as many bytes. The packed bytes are built once, before
 * the loop; each pass then times both pieces of work, one after the other, on the thread's
 * processor clock. The quotient of the two sums goes into the table with a limit of 2.
 */
#include "bench/Measure.h"
#include "protocol/messages/CatalogueMessages.h"
#include "protocol/wire/Cipher.h"
#include "protocol/wire/Digests.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace simmer::bench {
namespace {

constexpr std::uint32_t kRows = 2000;

Bytes packedCatalogue()
{
    ObjectsMessage catalogue;
    for (std::uint32_t id = 1; id <= kRows; ++id) {
        ObjectMessage row{.entryID = id, .objectClass = 1, .name = fmt::format("Oak Table {}", id), .price = id};
        for (int facing = 1; facing <= 4; ++facing) {
            row.localSkinImages.push_back(fmt::format("object_oak_table_{}_{}.png", id, facing));
            row.remoteSkinImages.push_back("http://game.example.com/pictures/" + row.localSkinImages.back());
        }
        catalogue.items.push_back(std::move(row));
    }
    return MessageContainer().pack(ServerMessage(std::move(catalogue)).pack()).takeData();
}

/// Opening, parsing and freeing a large catalogue, against the deciphering and checksum that no reader can avoid.
void OpenAndParseCatalogue(benchmark::State& state)
{
    const Bytes packed = packedCatalogue();
    Bytes scratch = packed;
    double whole = 0;
    double floor = 0;
    for ([[maybe_unused]] auto _ : state) {
        whole += secondsOf(Clock::Thread, [&] {
            // The envelope and the message live inside the timed work, so that giving back their
            // memory counts too.
            MessageContainer envelope{DataBuffer(packed)};
            const auto message = ServerMessage::parse(envelope.getData(), envelope.getVersionAPI());
            const auto* objects = messageAs<ObjectsMessage>(message);
            if (!objects || objects->items.size() != kRows)
                fail(state, "the catalogue did not come back whole");
        });
        floor += secondsOf(Clock::Thread, [&] {
            // The same buffer is ciphered in every pass. What it holds by then makes no odds, as
            // the work depends on the length alone.
            rc4("1470135380", scratch);
            crc32 checksum;
            checksum.ProcessCRC(scratch);
            benchmark::DoNotOptimize(checksum);
        });
    }
    state.counters["times_rc4_and_crc"] = whole / floor;
    atMost("Catalogue: opening and parsing / RC4 and CRC-32 alone", whole / floor, 2);
}
BENCHMARK(OpenAndParseCatalogue)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace simmer::bench
