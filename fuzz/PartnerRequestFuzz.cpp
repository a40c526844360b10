// libFuzzer target of the stand-in partner-world server's request decoder: any bytes a client
// could send, read message after message as a connection's thread reads them, until one cannot
// be read whole. The seed corpus is tests/fixtures/fuzz/partner_requests.

#include <cstddef>
#include <cstdint>

#include "net/ByteSource.h"
#include "net/FieldReader.h"
#include "standins/gameservers/partner/PartnerWire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    net::BufferSource source({data, size});
    while (true) {
        net::FieldReader fields(source);
        const std::int32_t code = fields.Int();
        if (!fields.ok() || !partnerserver::ReadClientMessage(code, fields))
            return 0;
    }
}
