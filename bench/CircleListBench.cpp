// The community view with 500 listed posts, headless, in milliseconds per frame: the frame that
// appends a page of 10 post rows, the re-lay frame after it (anchors and table over every row),
// and a frame while the list is dragged. The budget is a quarter of a 60 Hz frame: under 4 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "apps/scenes/SceneRegistry.h"
#include "community/circle/SocialCircleControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIRoot.h"

namespace {

constexpr std::size_t kListed = 500;
constexpr float kFrame = 1.f / 60.f;

// Posts of every layout: with and without text, picture and emoticons (no picture link is
// fetched: a post without a link keeps the widget, one with a link would start a download).
void AddEntries(circle::SocialCircleControl& view, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t n = view.circlelist.size();
        CommunityViews::SocialCircleInfo post;
        post.id = std::to_string(n + 1);
        post.userid = std::to_string(n % 7);
        post.name = "用户" + std::to_string(n % 7);
        post.content = n % 5 == 0 ? "" : "今天划了" + std::to_string(n) + "公里，感觉状态不错！";
        post.emoticon = n % 2 == 0 ? "emoji_1,emoji_2,emoji_3" : "";
        post.likeCount = std::to_string(n % 13);
        post.commentCount = std::to_string(n % 4);
        post.addtime = "2024-05-01 08:00:00";
        view.circlelist.push_back(post);
    }
}

// The view in a fresh engine with `rows` rows built and laid out.
circle::SocialCircleControl& FreshView(std::size_t rows) {
    engine::Loop::Reset();
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    RegisterApplicationScenes();
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    engine::Templates::Instantiate("ClassView", &root.transform());
    engine::Loop::Step(kFrame);
    circle::SocialCircleControl& view = *circle::SocialCircleControl::Instance.get();
    AddEntries(view, rows);
    view.ShowCircleList();
    engine::Loop::Step(kFrame);
    engine::Loop::Step(kFrame);
    return view;
}

// A page of 10 more posts handed to the view inside a frame, as the back-end client's reply
// routine does: that frame builds the rows, the next one re-lays the list.
engine::Routine DeliverPage(circle::SocialCircleControl& view) {
    co_await engine::NextFrame();
    view.ShowCircleList();
}

circle::SocialCircleControl& NextPage(circle::SocialCircleControl* view) {
    if (view->circlelist.size() >= kListed + 100)
        view = &FreshView(kListed);
    AddEntries(*view, 10);
    view->StartRoutine(DeliverPage(*view));
    return *view;
}

void BM_AppendPageFrame(benchmark::State& state) {
    circle::SocialCircleControl* view = &FreshView(kListed);
    for (auto _ : state) {
        state.PauseTiming();
        view = &NextPage(view);
        state.ResumeTiming();
        engine::Loop::Step(kFrame);
        state.PauseTiming();
        engine::Loop::Step(kFrame);
        state.ResumeTiming();
    }
}

void BM_RelayFrame(benchmark::State& state) {
    circle::SocialCircleControl* view = &FreshView(kListed);
    for (auto _ : state) {
        state.PauseTiming();
        view = &NextPage(view);
        engine::Loop::Step(kFrame);
        state.ResumeTiming();
        engine::Loop::Step(kFrame);
    }
}

// The pointer pressed on a row and moved up and down the screen, 12 pixels a frame: the event
// system hands the drag to the list's scroll view.
void BM_DragFrame(benchmark::State& state) {
    FreshView(kListed);
    engine::Screen::SetResolution(1080, 1920);
    engine::Vector2 pointer(540, 900);
    engine::Input::SetMousePosition(pointer);
    engine::Input::SetMouseButton(0, true);
    engine::Loop::Step(kFrame);
    float direction = 1.f;
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 40 == 0)
            direction = -direction;
        pointer.y += 12.f * direction;
        engine::Input::SetMousePosition(pointer);
        engine::Loop::Step(kFrame);
    }
    engine::Input::SetMouseButton(0, false);
    engine::Loop::Step(kFrame);
}

BENCHMARK(BM_AppendPageFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelayFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMillisecond);

}  // namespace
