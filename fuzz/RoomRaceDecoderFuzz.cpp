// libFuzzer target of the room-race client's decoder: any bytes a server could send, read as a
// stream of messages (the receive thread's reading) until one cannot be read whole. Nothing may
// crash, hang, read out of bounds or allocate without bound; the seed corpus is
// tests/fixtures/fuzz/room_race. Both rowing room families' clients (the newer and the older) read
// through this one decoder, which no family parametrises.

#include <cstddef>
#include <cstdint>

#include "games/rooms/common/RoomRaceDecoder.h"
#include "net/ByteSource.h"
#include "net/FieldReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    net::BufferSource source({data, size});
    while (true) {
        net::FieldReader fields(source);
        if (!rooms::ReadServerMessage(fields))
            return 0;  // every message read takes at least its code, so the stream runs out
    }
}
