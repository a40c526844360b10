// The physics of one fixed step in the scenes' worst cases: 200 boats knocking about a walled
// pool with 50 trigger zones in it, and 8 riders with character controllers on a height field.
// Each iteration is one frame of exactly one fixed step (0.02 s). Target: under 1 ms per step.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float kStep = 0.02f;

// Pushes its boat forward in every fixed step while turning it, as the pool's boats do.
class Paddle final : public engine::Component {
public:
    float turn = 30;

protected:
    void FixedUpdate() override {
        transform().Rotate({0, turn * engine::Time::deltaTime(), 0});
        GetComponent<engine::Rigidbody>()->AddForce(transform().forward() * 4 * engine::Time::deltaTime(),
                                                    engine::ForceMode::Impulse);
    }
};

// Counts what passes through its zone, so that trigger callbacks have a receiver.
class Counter final : public engine::Component {
public:
    int entered = 0;

protected:
    void OnTriggerEnter(engine::Collider& /*other*/) override { ++entered; }
};

// Rides forward with gravity, steering in a slow circle.
class Ride final : public engine::Component {
protected:
    void Update() override {
        transform().Rotate({0, 20 * engine::Time::deltaTime(), 0});
        const engine::Vector3 velocity = transform().forward() * 8 - engine::Vector3{0, 10, 0};
        GetComponent<engine::CharacterController>()->Move(velocity * engine::Time::deltaTime());
    }
};

engine::GameObject& Box(const engine::Vector3& at, const engine::Vector3& size, bool trigger) {
    engine::GameObject& object = engine::GameObject::Create(trigger ? "Zone" : "Box");
    object.transform().SetPosition(at);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return object;
}

void BuildPool() {
    constexpr float half = 40;
    Box({0, 0.5f, -half - 0.5f}, {2 * half + 2, 2, 1}, false);
    Box({0, 0.5f, half + 0.5f}, {2 * half + 2, 2, 1}, false);
    Box({-half - 0.5f, 0.5f, 0}, {1, 2, 2 * half + 2}, false);
    Box({half + 0.5f, 0.5f, 0}, {1, 2, 2 * half + 2}, false);
    for (int i = 0; i < 50; ++i)
        Box({-35.0f + static_cast<float>(i % 10) * 7.5f, 1, -30.0f + static_cast<float>(i / 10) * 15},
            {3, 2, 3}, true)
            .AddComponent<Counter>();
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& boat =
            Box({-38.0f + static_cast<float>(i % 20) * 4, 0.5f, -36.0f + static_cast<float>(i / 20) * 8},
                {1, 0.5f, 2}, false);
        boat.transform().SetRotation(engine::Quaternion::Euler(0, static_cast<float>(i * 37 % 360), 0));
        auto& body = boat.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        body.SetDrag(0.5f);
        body.SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                            engine::RigidbodyConstraints::FreezeRotationX |
                            engine::RigidbodyConstraints::FreezeRotationZ);
        boat.AddComponent<Paddle>().turn = static_cast<float>(10 + i % 40);
    }
}

void BuildHills() {
    constexpr int samples = 129;
    std::vector<float> heights;
    heights.reserve(samples * samples);
    for (int z = 0; z < samples; ++z)
        for (int x = 0; x < samples; ++x)
            heights.push_back(2 * std::sin(static_cast<float>(x) * 0.15f) *
                              std::cos(static_cast<float>(z) * 0.12f));
    engine::GameObject& ground = engine::GameObject::Create("Terrain");
    ground.transform().SetPosition({200, 0, -100});  // well away from the pool
    ground.AddComponent<engine::HeightFieldCollider>().SetHeights(samples, samples, heights, 200, 200);
    for (int i = 0; i < 8; ++i) {
        engine::GameObject& rider = engine::GameObject::Create("Rider");
        rider.transform().SetPosition({static_cast<float>(i) * 10 + 265, 4, static_cast<float>(i % 3) * 10});
        auto& controller = rider.AddComponent<engine::CharacterController>();
        controller.SetCenter({0, 1, 0});
        rider.AddComponent<Ride>();
    }
}

void Measure(benchmark::State& state, void (*build)()) {
    engine::Loop::Reset();
    build();
    for (int i = 0; i < 50; ++i) engine::Loop::Step(kStep);  // contacts settle
    for (auto _ : state) engine::Loop::Step(kStep);
    engine::Loop::Reset();
}

void BM_PoolOf200BodiesAnd50Zones(benchmark::State& state) {
    Measure(state, &BuildPool);
}
void BM_EightControllersOnAHeightField(benchmark::State& state) {
    Measure(state, &BuildHills);
}
void BM_BothTogether(benchmark::State& state) {
    Measure(state, [] {
        BuildPool();
        BuildHills();
    });
}

BENCHMARK(BM_PoolOf200BodiesAnd50Zones)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EightControllersOnAHeightField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BothTogether)->Unit(benchmark::kMicrosecond);

}  // namespace
