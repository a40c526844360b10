// The start count-down with its objects and events, and the scene utilities: landscape, ground
// alignment on a slope, and the swipe logger.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/LayerMask.h"
#include "games/common/GameSceneUtilities.h"
#include "games/common/StartCountdown.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Records when the count-down's events reach it.
class RunStarter : public engine::Component {
public:
    // One entry is added per call, so the size tells how often the event came and the value tells
    // in which frame.
    std::vector<long long> startedAtFrame;
    void GameStart() { startedAtFrame.push_back(engine::Time::frameCount()); }

protected:
    // The count-down is given its target by method name, so the table entry must match the string
    // passed to events.Add in the fixture. The base call keeps the entries of Component.
    void RegisterMethods(engine::MethodTable& table) override {
        Component::RegisterMethods(table);
        table.Add("GameStart", &RunStarter::GameStart);
    }
};

class CountdownTest : public engine::testing::EngineTest {
protected:
    // A count-down with `steps` objects under it, wired to a run starter.
    static gamekit::StartCountdown& Countdown(int steps) {
        starter = &GameObject::Create("Stage").AddComponent<RunStarter>();
        GameObject& countdown = GameObject::Create("Countdown");
        // The object is put together while inactive and switched on last, so the component does
        // not become active with a half-filled list or without its event.
        countdown.SetActive(false);
        auto& component = countdown.AddComponent<gamekit::StartCountdown>();
        // With three steps, i = 0, 1, 2 gives Count3, Count2, Count1 in list order, the order in
        // which they are to be shown. With zero steps the list stays empty.
        for (int i = 0; i < steps; ++i)
            component.countdownObjs.emplace_back(
                &GameObject::Create("Count" + std::to_string(3 - i), &countdown.transform()));
        component.events.Add(*starter, "GameStart");
        countdown.SetActive(true);
        return component;
    }
    // Reads the own active flag of each child, in child order. The result is also empty when the
    // count-down object no longer exists.
    static std::vector<std::string> ShownSteps() {
        std::vector<std::string> shown;
        if (GameObject* countdown = GameObject::Find("Countdown"))
            for (engine::Transform* child : countdown->transform().children())
                if (child->gameObject().activeSelf())
                    shown.push_back(child->gameObject().name());
        return shown;
    }
    // Overwritten by each Countdown call, so it is to be read only after that call in the same
    // test.
    static inline RunStarter* starter = nullptr;
};

TEST_F(CountdownTest, ShowsEachObjectForItsIntervalThenStartsTheRunAndGoes) {
    Countdown(3);
    std::vector<std::vector<std::string>> seen;
    // Each object fills four samples, 4 x 0.25 = 1 s. The first frame only starts the clock:
    // Count2 appears in the fifth frame, 1 s after the first, not in the fourth.
    for (int quarter = 0; quarter < 12; ++quarter) {
        Step(0.25f);  // the first frame starts the count-down
        seen.push_back(ShownSteps());
    }
    const std::vector<std::vector<std::string>> expected = {{"Count3"}, {"Count3"}, {"Count3"}, {"Count3"},
                                                            {"Count2"}, {"Count2"}, {"Count2"}, {"Count2"},
                                                            {"Count1"}, {"Count1"}, {"Count1"}, {"Count1"}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(starter->startedAtFrame.empty());
    // The thirteenth frame is 12 x 0.25 = 3 s after the first, when the last interval ends. The
    // event and the removal of the count-down both belong to this one frame.
    Step(0.25f);
    EXPECT_EQ(starter->startedAtFrame.size(), 1u);
    EXPECT_EQ(GameObject::Find("Countdown"), nullptr);
}

TEST_F(CountdownTest, WithoutObjectsTheRunStartsAtOnce) {
    Countdown(0);
    Step();
    // Comparing with the current frame number checks both that the event came in the very first
    // frame and that it came once.
    EXPECT_EQ(starter->startedAtFrame, std::vector<long long>{engine::Time::frameCount()});
    EXPECT_EQ(GameObject::Find("Countdown"), nullptr);
}

using SceneUtilityTest = engine::testing::EngineTest;

TEST_F(SceneUtilityTest, LandscapeLeftWhenTheSceneStarts) {
    // Set to another orientation first, so that the later check can only pass if the component
    // changed it.
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    GameObject::Create("Orientation").AddComponent<gamekit::CommonLandScape>();
    Step();
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
}

TEST_F(SceneUtilityTest, APropLeansOntoTheSlopeUnderIt) {
    // 20 by 20 units of ground rising along x: y = 0.5 x.
    GameObject& terrain = GameObject::Create("Terrain");
    terrain.SetLayer(engine::LayerMask::NameToLayer("Terrain"));
    std::vector<float> heights;
    // Heights are listed row by row with x running fastest. 21 samples a side span 20 cells of one
    // unit, so the ground under the rider at x = 10 is at y = 5, three units below its start.
    for (int z = 0; z < 21; ++z)
        for (int x = 0; x < 21; ++x) heights.push_back(0.5f * static_cast<float>(x));
    terrain.AddComponent<engine::HeightFieldCollider>().SetHeights(21, 21, heights, 20, 20);
    GameObject& rider = GameObject::Create("Rider");
    rider.transform().SetPosition(Vector3(10, 8, 10));
    // A turn about the vertical alone leaves the up vector upright, so the whole lean measured
    // below comes from the component.
    rider.transform().SetEulerAngles(Vector3(0, 30, 0));
    rider.AddComponent<gamekit::CommonVertical_ter>();

    Step();
    // The slope is atan(0.5), about 26.6 degrees, so a tenth of the way is about 2.7 degrees. The
    // bounds catch both no movement and a jump straight to the slope.
    const float firstTurn = Vector3::Angle(rider.transform().up(), Vector3::up());
    EXPECT_GT(firstTurn, 0.5f);
    EXPECT_LT(firstTurn, 5.f);  // a tenth of the way per frame
    StepFrames(120);
    // The ground y = 0.5 x rises towards +x, so its normal tips towards -x. After 121 frames at a
    // tenth each, 0.9^121 of the angle remains, far below the half degree allowed.
    const Vector3 normal = Vector3(-0.5f, 1, 0).normalized();
    EXPECT_LT(Vector3::Angle(rider.transform().up(), normal), 0.5f);
    EXPECT_NEAR(Vector3::Dot(rider.transform().forward(), normal), 0, 1e-3f);  // along the ground
    // The up vector does not fix the heading, so this check rules out a prop that lies on the
    // slope but has spun round. The start heading has z = cos 30, about 0.87.
    EXPECT_GT(rider.transform().forward().z, 0.5f);                            // still facing ahead
}

TEST_F(SceneUtilityTest, APropOverNoGroundKeepsItsPose) {
    GameObject& rider = GameObject::Create("Rider");
    rider.transform().SetEulerAngles(Vector3(0, 30, 0));
    rider.AddComponent<gamekit::CommonVertical_ter>();
    StepFrames(10);
    EXPECT_NEAR(rider.transform().eulerAngles().y, 30, 1e-3f);
}

TEST_F(SceneUtilityTest, SwipesAreLoggedEveryTenthOfASecondOfDrag) {
    engine::Screen::SetResolution(1080, 1920);
    GameObject::Create("Slider").AddComponent<gamekit::CommonFingerSlider>();
    // Performs one press, move and release. The log is cleared first, so each gesture is judged by
    // its own lines and not by those of the gesture before.
    const auto drag = [&](engine::Vector2 from, engine::Vector2 to) {
        log().Clear();
        engine::Input::SetMousePosition(from);
        engine::Input::SetMouseButton(0, true);
        Step(0.05f);
        engine::Input::SetMousePosition(to);
        // Two frames of 0.05 s with the button held at the new point make up the tenth of a second
        // after which a drag is logged.
        StepFrames(2, 0.05f);
        engine::Input::SetMouseButton(0, false);
        Step(0.05f);
    };
    // The logged word is the opposite of the pointer's direction: 100 pixels to the left gives
    // "right445", and 100 to the right gives "left123".
    drag({500, 500}, {400, 500});  // to the left on the screen
    EXPECT_TRUE(log().Contains("right445"));
    drag({500, 500}, {600, 500});
    EXPECT_TRUE(log().Contains("left123"));
    drag({500, 500}, {520, 490});  // too short
    EXPECT_FALSE(log().Contains("right445") || log().Contains("left123"));
}

}  // namespace
