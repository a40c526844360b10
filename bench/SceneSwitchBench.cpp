// Leaving a scene of N objects for another one of the same size: the frame in which the load takes
// effect destroys every object of the old scene (each one's routine stopped, its timed call
// cancelled, its hooks run) and builds the new one, whose components start in the next frame.
// Every object carries one component with a suspended routine and a pending timed call, under one
// root. Each iteration is one switch and the frame that starts the new scene.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kNever = 1.0e6f;  // seconds: the timed calls and routines stay pending throughout

class Waiter final : public engine::Component {
protected:
    void RegisterMethods(engine::MethodTable& table) override { table.Add("Ring", &Waiter::Ring); }
    void Start() override {
        StartRoutine(Idle());
        Invoke("Ring", kNever);
    }

private:
    static engine::Routine Idle() { co_await engine::WaitForSeconds(kNever); }
    void Ring() {}
};

void BuildScene(int objects) {
    auto& root = engine::GameObject::Create("Root");
    root.AddComponent<Waiter>();
    for (int i = 1; i < objects; ++i)
        engine::GameObject::Create("Item", &root.transform()).AddComponent<Waiter>();
}

void BM_SceneSwitch(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::Loop::Reset();
    const char* scenes[] = {"Left", "Right"};
    for (const char* name : scenes) engine::SceneManager::Register(name, [objects] { BuildScene(objects); });
    engine::SceneManager::LoadSceneImmediately(scenes[0]);
    engine::Loop::Step(kFrame);  // the first scene's routines and timed calls are pending
    int next = 1;
    for (auto _ : state) {
        engine::SceneManager::LoadScene(scenes[next]);
        engine::Loop::Step(kFrame);  // the switch, at the end of this frame
        engine::Loop::Step(kFrame);  // the new scene starts
        next = 1 - next;
    }
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Loop::Reset();
}

}  // namespace

BENCHMARK(BM_SceneSwitch)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
