// One frame of a busy scene: 1,000 active objects with an updating component each, 1,000 pending
// timed calls and 1,000 suspended routines. Reported per object and frame.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Routine.h"

namespace {

class Spinner final : public engine::Component {
public:
    float angle = 0;

protected:
    void RegisterMethods(engine::MethodTable& table) override { table.Add("Tick", &Spinner::Tick); }
    void Update() override { angle += 1.0f; }

private:
    void Tick() { angle = 0; }
};

engine::Routine WaitForever(bool& stop) {
    while (!stop) co_await engine::WaitForSeconds(1000.0f);
}

void BM_EngineFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::Loop::Reset();
    bool stop = false;
    for (int i = 0; i < objects; ++i) {
        auto& object = engine::GameObject::Create("spinner");
        auto& spinner = object.AddComponent<Spinner>();
        spinner.Invoke("Tick", 1.0e6f);
        spinner.StartRoutine(WaitForever(stop));
    }
    engine::Loop::Step(1.0f / 60.0f);
    for (auto _ : state) engine::Loop::Step(1.0f / 60.0f);
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    stop = true;
    engine::Loop::Reset();
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
