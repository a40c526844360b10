// The cycling client's receiving side and its busiest race scene.
// - BM_DecodeCyclingStream: decoding a generated stream of mixed cycling messages (mostly race
//   relays, as in a race of eight, with start data, finishes, results, member lists, the clock and
//   codes without fields), as the receive thread reads it. Reported as messages per second; the
//   target is at least 1 million.
// - BM_SeaRaceFrame: a frame of "CCSeaScene" racing with eight riders, its fixed steps included:
//   the own figure on its controller with its wheel probes and the course's zones, seven remote
//   figures gliding to relays that come ten times a second each, the ranking tick and the small
//   map. The client is connected to a loopback peer; the relays are written into the member list
//   as the client's hand-over does. The target is under 1 ms a frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "app/state/AppGlobal.h"
#include "bench/RoomStreamBench.h"
#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCDecoder.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCScenes.h"
#include "net/MessageBuilder.h"
#include "tests/support/gameserver/ScriptedServer.h"

namespace {

using net::MessageBuilder;
using roombench::Append;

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
    roombench::DecodeStream(state, stream, messages, [](net::FieldReader& fields) {
        return cyclingrooms::ReadCCServerMessage(fields);
    });
}
BENCHMARK(BM_DecodeCyclingStream);

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRiders = 8;

void BM_SeaRaceFrame(benchmark::State& state) {
    engine::Loop::Reset();
    AppGlobal::userid = "1";
    AppGlobal::username = "骑行侠";
    cyclingrooms::Register();
    engine::testing::ScriptedServer server;
    engine::GameObject* made = engine::Templates::Instantiate(cyclingrooms::CCClient::kTemplate);
    auto* client = made->GetComponent<cyclingrooms::CCClient>();
    client->LocalIP = "127.0.0.1";
    client->LocalPort = server.port();
    engine::Loop::Step(kFrame);
    auto peer = server.Accept();
    // The client's connection completes on its own thread: give it real time, not only frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!client->connected() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::Loop::Step(kFrame);
    }
    if (!peer || !client->connected()) {
        state.SkipWithError("the client did not connect");
        return;
    }
    auto& members = cyclingrooms::CCClient::roomplayerList;
    members.clear();
    for (std::int32_t userid = 1; userid <= kRiders; ++userid) {
        cyclingrooms::ClientData::CCRoomPlayer rider;
        rider.userid = userid;
        rider.username = "骑行侠" + std::to_string(userid);
        rider.index = userid - 1;
        rider.status = 1011;
        rider.position = {-150.f - static_cast<float>(userid), 0, -3};
        members.push_back(rider);
    }
    cyclingrooms::CCGameGlobal::mode = cyclingrooms::CCMode::Time;
    cyclingrooms::CCGameGlobal::target = 600;
    engine::SceneManager::LoadSceneImmediately("CCSeaScene");
    engine::Loop::StepFor(4.5f, kFrame);
    if (!cyclingrooms::CCGameGlobal::gameStart) {
        state.SkipWithError("the race did not start");
        return;
    }
    KelvoGlobal::playerSpeed = 5;
    int frame = 0;
    for (auto _ : state) {
        // Every sixth frame (ten times a second) each rival has ridden on.
        if (++frame % 6 == 0)
            for (std::size_t i = 1; i < members.size(); ++i) {
                members[i].position.z += 0.6f;
                members[i].distance += 0.0006f;
            }
        engine::Loop::Step(kFrame);
    }
    engine::Loop::Reset();
}
BENCHMARK(BM_SeaRaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
