// The live chart clock: the first window of axis labels, a point in the first frame and then one
// every 5 s after the whole second of the one before, the labels of the points past the window;
// and the key shortcut that clicks its button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/charts/LineChart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "games/common/KeyShortcut.h"
#include "games/common/LiveChartClock.h"
#include "games/common/SceneButton.h"
#include "tests/support/EngineTest.h"

namespace {

using gamekit::LiveChartClock;

class LiveChartClockTest : public engine::testing::EngineTest {};

TEST_F(LiveChartClockTest, ThePreparedAxisHoldsTheFirstFiveMinutes) {
    engine::LineChart& chart = engine::GameObject::Create("Chart").AddComponent<engine::LineChart>();
    LiveChartClock clock;
    clock.PrepareChart(chart);
    ASSERT_EQ(chart.xLabels().size(), 60u);  // 61 labels written, the axis keeps 60
    EXPECT_EQ(chart.xLabels().front(), "00:05");
    EXPECT_EQ(chart.xLabels().back(), "05:00");
    EXPECT_EQ(chart.xAxisMaxCache(), 60);
    EXPECT_EQ(chart.series(0).maxCache, 60);
}

TEST_F(LiveChartClockTest, PointsComeAtTheFirstFrameAndEveryFiveSecondsAfterTheWholeSecond) {
    struct Case {
        float frame;
        int frames;
        std::vector<int> pointTimes;
    };
    const std::vector<Case> cases = {
        {0.25f, 64, {0, 5, 10, 15}},
        // At 1.5 s a frame: 10.5 and 16.5 are less than 5 s after the point before, so they wait.
        {1.5f, 12, {1, 6, 12, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        LiveChartClock clock;
        clock.Restart();
        std::vector<int> times;
        for (int frame = 0; frame < c.frames; ++frame)
            if (clock.Advance(c.frame))
                times.push_back(clock.refreshTime);
        EXPECT_EQ(times, c.pointTimes);
        EXPECT_EQ(clock.currentDataCount, static_cast<int>(c.pointTimes.size()));
    }
}

TEST_F(LiveChartClockTest, OnlyPointsBeyondTheFirstWindowBringTheirLabel) {
    LiveChartClock clock;
    clock.Restart();
    std::vector<std::string> labels;
    for (int frame = 0; frame < 320 * 4; ++frame)
        if (clock.Advance(0.25f) && clock.PointNeedsLabel())
            labels.push_back(clock.PointLabel());
    EXPECT_EQ(labels, (std::vector<std::string>{"05:00", "05:05", "05:10", "05:15", "05:20"}));
}

class CountClicks : public gamekit::SceneButton {
public:
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

TEST_F(LiveChartClockTest, AKeyShortcutClicksItsShownButtonOnly) {
    engine::GameObject& button = engine::GameObject::Create("Button");
    button.AddComponent<engine::UISprite>();
    button.AddComponent<engine::UIBoxCollider>();
    auto& counter = button.AddComponent<CountClicks>();
    button.AddComponent<gamekit::KeyShortcut>().key = engine::KeyCode::Space;
    Step();
    engine::Input::SetKey(engine::KeyCode::Space, true);
    Step();
    Step();  // held: no second click
    engine::Input::SetKey(engine::KeyCode::Space, false);
    Step();
    EXPECT_EQ(counter.clicks, 1);
    button.SetActive(false);
    engine::Input::SetKey(engine::KeyCode::Space, true);
    Step();
    EXPECT_EQ(counter.clicks, 1);
}

}  // namespace
