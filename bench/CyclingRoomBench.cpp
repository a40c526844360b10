// The cycling client's receiving side.
// - BM_DecodeCyclingStream: decoding a generated stream of mixed cycling messages (mostly race
//   relays, as in a race of eight, with start data, finishes, results, member lists, the clock and
//   codes without fields), as the receive thread reads it. Reported as messages per second; the
//   target is at least 1 million.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "games/rooms/cycling/CCDecoder.h"
#include "net/ByteSource.h"
#include "net/FieldReader.h"
#include "net/MessageBuilder.h"

namespace {

using net::MessageBuilder;

void Append(net::Bytes& stream, const MessageBuilder& message) {
    stream.insert(stream.end(), message.bytes().begin(), message.bytes().end());
}

void AppendRaceData(net::Bytes& stream, std::int32_t userid, float kilometres) {
    MessageBuilder body;
    body.Int(userid).Text("骑行侠").Position({2.0f * static_cast<float>(userid), 0, kilometres * 1000});
    body.Rotation({0, 0, 0, 1}).Int(2).Float(kilometres).Float(kilometres * 120).Int(1011);
    Append(stream, MessageBuilder(1011).Body(body.bytes()));
}

// One second of a race of eight: seven riders' relays ten times a second, with the rest mixed in.
net::Bytes MixedStream(int& messages) {
    constexpr std::int32_t kRiders = 8;
    net::Bytes stream;
    messages = 0;
    MessageBuilder start(1015);
    start.Float(3).Int(kRiders);
    for (std::int32_t userid = 1; userid <= kRiders; ++userid) {
        MessageBuilder body;
        body.Int(userid)
            .Text("骑行侠")
            .Int(userid - 1)
            .Int(1010)
            .Position({2.0f * static_cast<float>(userid), 0, 0});
        start.Body(body.Rotation({0, 0, 0, 1}).Int(0).Take());
    }
    Append(stream, start);
    ++messages;
    for (int tick = 0; tick < 10; ++tick) {
        for (std::int32_t userid = 2; userid <= kRiders; ++userid, ++messages)
            AppendRaceData(stream, userid, static_cast<float>(tick) * 0.001f);
        Append(stream, MessageBuilder(1016).Float(static_cast<float>(tick)));
        Append(stream, MessageBuilder(1010));
        messages += 2;
    }
    MessageBuilder members(1007);
    members.Int(kRiders);
    for (std::int32_t userid = 1; userid <= kRiders; ++userid)
        members.Int(userid).Text("骑行侠").Int(userid - 1).Int(1010);
    Append(stream, members);
    MessageBuilder finish(10121);
    finish.Int(4).Text("骑行侠").Position({8, 0, 5000}).Rotation({0, 0, 0, 1}).Int(0);
    Append(stream, finish.Float(5).Float(120).Float(604).Int(10121));
    MessageBuilder results(1012);
    results.Float(600).Int(kRiders);
    for (std::int32_t userid = 1; userid <= kRiders; ++userid)
        results.Int(userid).Text("骑行侠").Float(4.5f).Float(100);
    Append(stream, results);
    messages += 3;
    return stream;
}

void BM_DecodeCyclingStream(benchmark::State& state) {
    int messages = 0;
    const net::Bytes stream = MixedStream(messages);
    for (auto _ : state) {
        net::BufferSource source(stream);
        int decoded = 0;
        while (source.remaining() > 0) {
            net::FieldReader fields(source);
            auto message = cyclingrooms::ReadCCServerMessage(fields);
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
BENCHMARK(BM_DecodeCyclingStream);

}  // namespace
