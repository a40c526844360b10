// libFuzzer target of pelmar-cyclingroom's reader of client messages: any bytes a client could
// send, read as a stream of messages until one cannot be read whole. Nothing may crash, hang,
// read out of bounds or allocate without bound; the seed corpus is tests/fixtures/fuzz/cycling_server.

#include <cstddef>
#include <cstdint>

#include "net/ByteSource.h"
#include "net/FieldReader.h"
#include "standins/gameservers/cycling/CyclingWire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    net::BufferSource source({data, size});
    while (true) {
        net::FieldReader fields(source);
        if (!cyclingserver::ReadWholeClientMessage(fields))
            return 0;  // every message read takes at least its code, so the stream runs out
    }
}
