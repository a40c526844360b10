#pragma once
// What the room-race decoding benchmarks share: appending a built message to a stream, and
// decoding the stream message by message as a client's receive thread reads it, counting the
// messages and bytes per second. Each benchmark gives its own stream and its family's reader.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "net/ByteSource.h"
#include "net/FieldReader.h"
#include "net/MessageBuilder.h"

namespace roombench {

inline void Append(net::Bytes& stream, const net::MessageBuilder& message) {
    stream.insert(stream.end(), message.bytes().begin(), message.bytes().end());
}

// `read(fields)` gives one decoded message, or none when the stream does not decode.
template <class Read>
void DecodeStream(benchmark::State& state, const net::Bytes& stream, int messages, Read read) {
    for (auto _ : state) {
        net::BufferSource source(stream);
        int decoded = 0;
        while (source.remaining() > 0) {
            net::FieldReader fields(source);
            auto message = read(fields);
            if (!message) {
                state.SkipWithError("the stream did not decode");
                return;
            }
            benchmark::DoNotOptimize(message);
            ++decoded;
        }
        if (decoded != messages)
            state.SkipWithError("a message went missing");
    }
    state.SetItemsProcessed(state.iterations() * messages);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}

}  // namespace roombench
