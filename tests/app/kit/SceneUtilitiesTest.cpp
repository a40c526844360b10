// The application's small scene components: quitting on Escape, loading more at the end of a list,
// self-destruction, the stepwise rotation, the light switch, the walk to a target and the camera
// shake.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/kit/CameraShake.h"
#include "app/kit/SceneUtilities.h"
#include "app/kit/ScrollViewControl.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "tests/app/kit/ButtonRecorder.h"
#include "tests/engine/nav/NavGeometry.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Fixture for the components that need no scene of their own. The tests build their objects on an
// EngineTest and advance simulated frames, 60 to a second.
class SceneUtilitiesTest : public engine::testing::EngineTest {
protected:
    // The key is down for one frame and up for the next, so a second Press of the same key counts
    // as a fresh key-down. The F key test presses F twice and depends on it.
    static void Press(engine::KeyCode key) {
        engine::Input::SetKey(key, true);
        Step();
        engine::Input::SetKey(key, false);
        Step();
    }
};

// Return goes first to show that another key leaves the request unset. The quit is read back as a
// flag, so the test process itself runs on.
TEST_F(SceneUtilitiesTest, EscapeEndsTheApplication) {
    GameObject::Create("Exit").AddComponent<Exit>();
    Press(engine::KeyCode::Return);
    EXPECT_FALSE(engine::Application::quitRequested());
    Press(engine::KeyCode::Escape);
    EXPECT_TRUE(engine::Application::quitRequested());
}

// A clip area of 400 × 300 and a list of 20 rows of 50 starting at its top edge.
class ScrollViewControlTest : public SceneUtilitiesTest {
protected:
    void SetUp() override {
        SceneUtilitiesTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        GameObject& list = GameObject::Create("List");
        auto& panel = list.AddComponent<engine::UIPanel>();
        panel.SetClipping(engine::UIPanel::Clipping::SoftClip);
        panel.SetBaseClipRegion(engine::Vector2(0, 0), engine::Vector2(400, 300));
        view = &list.AddComponent<engine::UIScrollView>();
        view->SetDragEffect(engine::UIScrollView::DragEffect::None);
        for (int i = 0; i < 20; ++i) {
            GameObject& row = GameObject::Create("Row" + std::to_string(i), &list.transform());
            // Row centres step down by 50. Row 0 at 125 has its top edge at 125 + 25 = 150, the
            // upper edge of the clip area. Row 19 at -825 ends at -850, which is 700 below the
            // clip's lower edge at -150.
            row.transform().SetLocalPosition(Vector3(0, 125 - 50 * static_cast<float>(i), 0));
            row.AddComponent<engine::UISprite>().SetDimensions(400, 50);
        }
        // Wired before it is enabled, as a scene's build wires it.
        GameObject& loadMore = GameObject::Create("LoadMore");
        loadMore.SetActive(false);
        auto& more = loadMore.AddComponent<ScrollViewControl>();
        more.scrollView = view;
        recorder = &GameObject::Create("Recorder").AddComponent<ButtonRecorder>();
        more.events.Add(*recorder, "A");
        // Activation comes last, so that whatever the control does on being enabled finds
        // scrollView and events already filled in.
        loadMore.SetActive(true);
    }
    // A drag of the content by so many pixels upwards, released.
    void DragUp(float pixels) {
        // The release is what ends the drag, so it has to follow the movement. The frame after it
        // gives the control time to react before a test looks at the recorder.
        view->Press(true);
        view->Drag(engine::Vector2(0, pixels));
        view->Press(false);
        Step();
    }

    engine::UIScrollView* view = nullptr;
    ButtonRecorder* recorder = nullptr;
};

// The list can travel 700. The first drag leaves 500 still to come; the second goes far beyond
// that. Comparing the whole call list also proves that one drag end makes one call.
TEST_F(ScrollViewControlTest, LoadsMoreOnlyWhenTheDragEndsAtTheEndOfTheList) {
    DragUp(200);  // the middle of the list
    EXPECT_TRUE(recorder->calls.empty());
    DragUp(5000);  // held at the last row
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"A"});
}

// The control was enabled in SetUp and is switched off afterwards, so this covers giving up a
// subscription as well as not making one. The same drag records "A" while it is enabled.
TEST_F(ScrollViewControlTest, ADisabledControlDoesNotListen) {
    GameObject::Find("LoadMore")->GetComponent<ScrollViewControl>()->SetEnabled(false);
    DragUp(5000);
    EXPECT_TRUE(recorder->calls.empty());
}

// The two checks bracket the time of 0.5 s: still there at 0.45 s, gone at 0.55 s.
TEST_F(SceneUtilitiesTest, SelfDestroyEndsItsObjectAfterItsTime) {
    GameObject::Create("Spark").AddComponent<SelfDestroy>().m_time = 0.5f;
    StepSeconds(0.45f);
    EXPECT_NE(GameObject::Find("Spark"), nullptr);
    StepSeconds(0.1f);
    EXPECT_EQ(GameObject::Find("Spark"), nullptr);
}

// The interval is left at its default of one second. The checks fall at 0.99, 1.01 and 2.01 s,
// thus before the first turn, after it and after the second.
TEST_F(SceneUtilitiesTest, TimedRotateTurnsOnceAnIntervalWhileEnabled) {
    GameObject& fan = GameObject::Create("Fan");
    auto& rotate = fan.AddComponent<TimedRotate>();
    StepSeconds(0.99f);
    EXPECT_NEAR(fan.transform().localRotation().eulerAngles().z, 0, 1e-3f);
    StepSeconds(0.02f);
    // A turn is -45 degrees about z, which the Euler angles give as 360 - 45 = 315; the next one
    // gives 270.
    EXPECT_NEAR(fan.transform().localRotation().eulerAngles().z, 315, 1e-3f);
    StepSeconds(1.f);
    EXPECT_NEAR(fan.transform().localRotation().eulerAngles().z, 270, 1e-3f);

    rotate.SetEnabled(false);
    // Three seconds would bring three more turns if the disabled component were still counting.
    StepSeconds(3.f);
    EXPECT_NEAR(fan.transform().localRotation().eulerAngles().z, 270, 1e-3f);
}

TEST_F(SceneUtilitiesTest, TheFKeySwitchesTheLight) {
    GameObject& lamp = GameObject::Create("Lamp");
    auto& light = lamp.AddComponent<engine::Light>();
    lamp.AddComponent<flashLight>();
    Step();
    Press(engine::KeyCode::F);
    EXPECT_FALSE(light.enabled());
    // G is pressed while the light is off, so a switch that reacted to other keys would turn it on
    // here.
    Press(engine::KeyCode::G);
    EXPECT_FALSE(light.enabled());
    Press(engine::KeyCode::F);
    EXPECT_TRUE(light.enabled());
}

TEST_F(SceneUtilitiesTest, AFlashLightWithoutALightDoesNothing) {
    GameObject::Create("Lamp").AddComponent<flashLight>();
    Press(engine::KeyCode::F);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

// Start and target lie 10 apart on both axes, about 14.1 in a straight line. The limit of 600
// frames is ten seconds, so an agent averaging less than about 1.4 units a second fails.
TEST_F(SceneUtilitiesTest, MoveWalksItsAgentToTheTarget) {
    const engine::testing::NavGeometry ground = engine::testing::NavGeometry().Ground(-10, -10, 10, 10);
    ASSERT_TRUE(engine::NavMesh::Build(ground.vertices, ground.triangles));
    GameObject& target = GameObject::Create("Target");
    target.transform().SetPosition(Vector3(5, 0, 5));
    GameObject& walker = GameObject::Create("Walker");
    walker.transform().SetPosition(Vector3(-5, 0, -5));
    walker.AddComponent<engine::NavMeshAgent>();
    walker.AddComponent<move>().Dest = &target;
    // The agent stands on the walkable surface, a little above the ground.
    EXPECT_TRUE(engine::Loop::StepUntil(
        [&] {
            const Vector3 at = walker.transform().position();
            return std::hypot(at.x - 5, at.z - 5) < 0.1f;
        },
        60 * 10));
}

TEST_F(SceneUtilitiesTest, CameraShakeSwingsAroundWhereItStarted) {
    GameObject& camera = GameObject::Create("Camera");
    camera.transform().SetPosition(Vector3(1, 2, -10));
    auto& shake = camera.AddComponent<CameraShake>();
    float widest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const Vector3 offset = camera.transform().position() - Vector3(1, 2, -10);
        EXPECT_EQ(offset.z, 0);
        // The larger of the two axis offsets is kept, not the length of the offset, so the limit
        // below holds for x and y separately. The sum of the radii is the reach when both swings
        // point the same way.
        widest = std::fmax(widest, std::fmax(std::fabs(offset.x), std::fabs(offset.y)));
    }
    EXPECT_LE(widest, shake.bigRadius + shake.smallRadius);
    EXPECT_GT(widest, 0.1f);  // it moves
    EXPECT_EQ(shake.initPos, Vector3(1, 2, -10));
}

}  // namespace
