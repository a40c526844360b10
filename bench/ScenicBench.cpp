// The scenic ride at the sizes its riders reach.
// - BM_DecodeScenicStream: decoding a stream of mixed scenic messages as the receive thread reads
//   it: rider updates (1006) and, every 50th message, a rider list (1007) of 50 riders. A ride of 50
//   riders brings 500 updates a second and a list only when a rider joins, so the mix holds more
//   lists than a ride does. Reported as messages per second; the target is at least 1 million.
// - BM_RideFrame200: one frame of the ride's update work with 200 riders in the list: the rider
//   list's sort and its five rows, the hand-over of 200 poses and 200 remote riders gliding, the
//   own rider, the slope control and the screen (no drawing). The target is under 1 ms.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "games/online/scenic/SCDecoder.h"
#include "games/online/scenic/SCEffects.h"
#include "games/online/scenic/SCNetGlobal.h"
#include "games/online/scenic/SCScenes.h"
#include "net/ByteSource.h"
#include "net/FieldReader.h"
#include "net/MessageBuilder.h"

namespace {

using net::MessageBuilder;

constexpr float kFrame = 1.0f / 60.0f;

void Record(MessageBuilder& out, std::int32_t userid, float metres) {
    out.Int(userid)
        .Text("骑手")
        .Position({1.f * static_cast<float>(userid), 0, metres})
        .Rotation({0, 0, 0, 1});
    out.Int(1).Int(userid % 8).Float(metres).Float(120).Int(3);
}

net::Bytes MixedStream(int& messages) {
    net::Bytes stream;
    messages = 0;
    for (int i = 0; i < 1000; ++i, ++messages) {
        MessageBuilder body;
        if (i % 50 == 49) {
            for (std::int32_t userid = 1; userid <= 50; ++userid) Record(body, userid, static_cast<float>(i));
            const net::Bytes message = MessageBuilder(1007).Int(50).Body(body.bytes()).Take();
            stream.insert(stream.end(), message.begin(), message.end());
            continue;
        }
        Record(body, i % 50 + 1, static_cast<float>(i));
        const net::Bytes message = MessageBuilder(1006).Body(body.bytes()).Take();
        stream.insert(stream.end(), message.begin(), message.end());
    }
    return stream;
}

void BM_DecodeScenicStream(benchmark::State& state) {
    int messages = 0;
    const net::Bytes stream = MixedStream(messages);
    for (auto _ : state) {
        net::BufferSource source(stream);
        net::FieldReader fields(source);
        for (int i = 0; i < messages; ++i) benchmark::DoNotOptimize(scenic::ReadServerMessage(fields));
    }
    state.SetItemsProcessed(state.iterations() * messages);
}
BENCHMARK(BM_DecodeScenicStream);

void BM_RideFrame200(benchmark::State& state) {
    engine::Loop::Reset();
    scenic::SCScenes::Register();
    engine::SceneManager::Replace("20210330mountain road_1", [] { scenic::SCScenes::BuildRide(2000); });
    engine::SceneManager::LoadSceneImmediately("20210330mountain road_1");
    engine::Loop::Step(kFrame);
    for (std::int32_t userid = 1; userid <= 200; ++userid) {
        scenic::SCRiderRecord record;
        record.userid = userid;
        record.username = "骑手";
        record.position = {128.f + static_cast<float>(userid % 4), 0, -1300.f + static_cast<float>(userid)};
        scenic::ApplyRiderRecord(record);
    }
    engine::Loop::Step(kFrame);
    float metres = 0;
    for (auto _ : state) {
        metres += 1;
        for (auto& user : scenic::SCNetGlobal::userlist) {
            user.distance = metres + static_cast<float>(user.userid % 7);
            user.position.z += 0.1f;
        }
        engine::Loop::Step(kFrame);
    }
    engine::Loop::Reset();
}
BENCHMARK(BM_RideFrame200)->Unit(benchmark::kMicrosecond);

}  // namespace
