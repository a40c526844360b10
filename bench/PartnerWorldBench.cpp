// The partner world's client side.
// - BM_DecodePartnerStream: decoding a stream of 1005 poses mixed with 1003 arrivals (nine poses
//   to one arrival), as the receive thread reads it. Reported as messages per second; the target
//   is at least 1 million.
// - BM_WorldFrame: one frame of the world scene with 100 remote avatars whose poses change every
//   frame (pose push, glide, slerp, animation, name tags turned to the camera) and the own cyclist
//   riding: the whole update work of the frame, physics included, nothing drawn. The target is
//   under 1 ms.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/state/AppGlobal.h"
#include "apps/scenes/SceneRegistry.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "games/online/partner/Client.h"
#include "games/online/partner/GameClient.h"
#include "games/online/partner/PartnerDecoder.h"
#include "games/online/partner/PartnerScenes.h"
#include "games/online/partner/TamsuGlobal.h"
#include "net/ByteSource.h"
#include "net/FieldReader.h"
#include "net/MessageBuilder.h"

namespace {

using net::MessageBuilder;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRemoteAvatars = 100;

void Append(net::Bytes& stream, const net::Bytes& message) {
    stream.insert(stream.end(), message.begin(), message.end());
}

net::Bytes Stream(int& messages) {
    net::Bytes stream;
    messages = 0;
    for (std::int32_t i = 0; i < 1000; ++i, ++messages) {
        if (i % 10 == 0) {
            MessageBuilder record;
            record.Int(i)
                .Text("骑行伙伴")
                .Position({1, 0, 2})
                .Rotation({0, 0, 0, 1})
                .Short(4)
                .Short(1)
                .Int(i);
            Append(stream, MessageBuilder(1003).Body(record.Take()).Take());
        } else {
            MessageBuilder record;
            record.Int(i % 100)
                .Position({static_cast<float>(i), 0, 2})
                .Rotation({0, 0.1f, 0, 0.99f})
                .Short(4)
                .Short(11);
            Append(stream, MessageBuilder(1005).Body(record.Take()).Take());
        }
    }
    return stream;
}

void BM_DecodePartnerStream(benchmark::State& state) {
    int messages = 0;
    const net::Bytes stream = Stream(messages);
    for (auto _ : state) {
        net::BufferSource source(stream);
        int read = 0;
        while (source.remaining() > 0) {
            net::FieldReader fields(source);
            auto message = partner::ReadServerMessage(fields);
            benchmark::DoNotOptimize(message);
            ++read;
        }
        if (read != messages)
            state.SkipWithError("the stream did not read whole");
    }
    state.SetItemsProcessed(state.iterations() * messages);
}
BENCHMARK(BM_DecodePartnerStream);

void BM_WorldFrame(benchmark::State& state) {
    engine::Loop::Reset();
    RegisterApplicationScenes();
    AppGlobal::userid = "";  // offline: the frame's own work only
    AppGlobal::username = "骑行者";
    KelvoGlobal::deviceType = 208;
    engine::SceneManager::LoadSceneImmediately(partner::PartnerScenes::worldScene);
    engine::Loop::Step(kFrame);
    partner::TamsuGlobal::startPoint = 0;
    engine::Loop::Step(kFrame);
    for (std::int32_t i = 0; i < kRemoteAvatars; ++i) {
        partner::Client::Userdata user;
        user.playerId = 100 + i;
        user.username = "伙伴" + std::to_string(i);
        user.model = static_cast<std::int16_t>((i % 4) * 10 + 1);
        user.position = {static_cast<float>(i % 10) * 4 - 20, 0, static_cast<float>(i / 10) * 4 - 20};
        user.animation = 4;
        partner::Client::userList.push_back(user);
        partner::GameClient::AddPlayerIdList.push_back(user.playerId);
    }
    engine::Input::SetKey(engine::KeyCode::Alpha5, true);  // the own cyclist rides at the keyboard's pace
    engine::Loop::Step(kFrame);
    engine::Input::SetKey(engine::KeyCode::Alpha5, false);
    engine::Loop::Step(kFrame);
    long long frame = 0;
    for (auto _ : state) {
        ++frame;
        for (partner::Client::Userdata& user : partner::Client::userList) {
            user.position.z += 0.1f;
            user.rotation = engine::Quaternion::Euler(0, static_cast<float>(frame % 360), 0);
            user.animation = static_cast<std::int16_t>(frame % 60 == 0 ? 5 : 4);
        }
        engine::Loop::Step(kFrame);
    }
    if (partner::Client::userList.size() != kRemoteAvatars || !partner::Client::userList.back().personNode)
        state.SkipWithError("the remote avatars were not made");
    engine::Loop::Reset();
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
