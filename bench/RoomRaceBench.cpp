// The room-race client's receiving side.
// - BM_DecodeRoomRaceStream: decoding a recorded stream of mixed room-race messages (mostly race
//   data, as in a race of six, with member lists, finishes, results, comments, likes, the clock
//   and codes without fields), as the receive thread reads it. Reported as messages per second;
//   the target is at least 1 million.
// - BM_HandOver: a packet from the server until its effect is visible after the next frame: the
//   socket, the receive thread's decoding, the hand-over queue and the drain at the start of the
//   frame's updates. Reported in microseconds and in frames of 1/60 s (the target is under 1).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "bench/RoomStreamBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "games/rooms/common/RoomRaceDecoder.h"
#include "games/rooms/rowing/BJSSTClient.h"
#include "games/rooms/rowing/BJSSTGameControl.h"
#include "net/MessageBuilder.h"
#include "tests/support/gameserver/ScriptedServer.h"

namespace {

using net::MessageBuilder;
using roombench::Append;

constexpr float kFrame = 1.0f / 60.0f;

void AppendRaceData(net::Bytes& stream, std::int32_t userid, float metres) {
    MessageBuilder body;
    body.Int(userid).Text("划船手").Int(1011).Position({3.0f * static_cast<float>(userid), 0, metres});
    body.Rotation({0, 0, 0, 1}).Int(2).Float(metres).Float(0);
    const net::Bytes message = MessageBuilder(1011).Body(body.bytes()).Take();
    stream.insert(stream.end(), message.begin(), message.end());
}

// One second of a race of six: five boats' data ten times a second, with the rest mixed in.
net::Bytes MixedStream(int& messages) {
    net::Bytes stream;
    messages = 0;
    for (int tick = 0; tick < 10; ++tick) {
        for (std::int32_t userid = 1; userid <= 5; ++userid, ++messages)
            AppendRaceData(stream, userid, static_cast<float>(tick) * 0.4f);
        Append(stream, MessageBuilder(1016).Float(static_cast<float>(tick)));
        Append(stream, MessageBuilder(1018).Int(3).Int(1));
        Append(stream, MessageBuilder(1010));
        messages += 3;
    }
    MessageBuilder members(1007);
    members.Int(6);
    for (std::int32_t userid = 1; userid <= 6; ++userid)
        members.Int(userid).Text("划船手").Int(0).Int(userid).Int(1009);
    Append(stream, members);
    Append(stream, MessageBuilder(1017).Int(2).Text("加油！"));
    MessageBuilder finish(10121);
    finish.Int(4).Text("划船手").Position({12, 0, 500}).Rotation({0, 0, 0, 1}).Int(0);
    Append(stream, finish.Float(500).Float(31).Float(95.5f).Int(10121));
    MessageBuilder results(1012);
    results.Float(600).Int(6);
    for (std::int32_t userid = 1; userid <= 6; ++userid)
        results.Int(userid).Text("划船手").Float(2400).Float(150);
    Append(stream, results);
    messages += 4;
    return stream;
}

void BM_DecodeRoomRaceStream(benchmark::State& state) {
    int messages = 0;
    const net::Bytes stream = MixedStream(messages);
    roombench::DecodeStream(state, stream, messages,
                            [](net::FieldReader& fields) { return rooms::ReadServerMessage(fields); });
}
BENCHMARK(BM_DecodeRoomRaceStream);

void BM_HandOver(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::Loop::Reset();
    engine::testing::ScriptedServer server;
    auto* client = rowingrooms::BJSSTClient::FindOrCreate();
    client->LocalIP = "127.0.0.1";
    client->LocalPort = server.port();
    auto& game = engine::GameObject::Create("Game").AddComponent<rowingrooms::BJSSTGameControl>();
    engine::Loop::Step(kFrame);
    auto peer = server.Accept();
    if (!peer || !peer->Read(4)) {
        state.SkipWithError("the client did not connect");
        return;
    }
    float raceTime = 10;
    double frames = 0;
    for (auto _ : state) {
        raceTime += 1;
        const auto sent = Clock::now();
        peer->Send(MessageBuilder(1016).Float(raceTime).Take());
        // The frame that starts once the packet has arrived applies it.
        while (client->core()->waiting() == 0) std::this_thread::yield();
        engine::Loop::Step(kFrame);
        const auto seen = Clock::now();
        if (game.gameTime != raceTime - 2) {
            state.SkipWithError("the effect was not there after the next frame");
            break;
        }
        const double seconds = std::chrono::duration<double>(seen - sent).count();
        state.SetIterationTime(seconds);
        frames += seconds / kFrame;
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    engine::Loop::Reset();
}
BENCHMARK(BM_HandOver)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
