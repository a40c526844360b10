// One frame of a busy scene, built as the peer engine's headless run builds it: one root object;
// under it N movers, each of which reads the frame time and moves its Transform in every update
// and keeps one suspended routine; and under each mover a timer object with one pending timed call.
// That is 2N + 1 objects; the figure is reported per object and frame, as the peer reports it.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kNever = 1.0e6f;  // seconds: the timed calls and routines stay pending throughout

class Mover final : public engine::Component {
protected:
    void Start() override { StartRoutine(Idle()); }
    void Update() override {
        engine::Transform& t = transform();
        t.SetLocalPosition(t.localPosition() + velocity_ * engine::Time::deltaTime());
    }

private:
    static engine::Routine Idle() { co_await engine::WaitForSeconds(kNever); }

    engine::Vector3 velocity_{1.0f, 0.0f, 0.5f};
};

class Timer final : public engine::Component {
public:
    int rings = 0;

protected:
    void RegisterMethods(engine::MethodTable& table) override { table.Add("Ring", &Timer::Ring); }
    void Start() override { Invoke("Ring", kNever); }

private:
    void Ring() { ++rings; }
};

void BuildMovers(int movers) {
    engine::Transform& root = engine::GameObject::Create("Root").transform();
    for (int i = 0; i < movers; ++i) {
        auto& mover = engine::GameObject::Create("Mover", &root);
        mover.AddComponent<Mover>();
        engine::GameObject::Create("Timer", &mover.transform()).AddComponent<Timer>();
    }
}

void BM_EngineFrame(benchmark::State& state) {
    const int movers = static_cast<int>(state.range(0));
    const int objects = 2 * movers + 1;
    engine::Loop::Reset();
    BuildMovers(movers);
    engine::Loop::Step(kFrame);  // starts every component: the routines and timed calls are pending
    for (auto _ : state) engine::Loop::Step(kFrame);
    state.counters["objects"] = objects;
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Loop::Reset();
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);
