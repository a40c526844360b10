// The city row on its own scene with the simulated rowing machine: the milestones of every 200 m
// frame by frame, none for rowing with the number keys, the oars' splashes and ripples where they
// belong (and only the effect whose template is there), a bounded scene after ten minutes of
// rowing, and the whole road from the hall past two milestones and out through the page button.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/views/AppScene.h"
#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/cityrow/BGJiangControl.h"
#include "games/solo/cityrow/BGStageControl.h"
#include "games/solo/cityrow/CityRowScenes.h"
#include "tests/games/solo/common/SoloBackendTest.h"

namespace {

using cityrow::BGStageControl;
using cityrow::CityRowScenes;
using engine::GameObject;
using engine::Vector3;
using gamekit::CommonGlobal;

class CityRowTest : public SoloBackendTest {
protected:
    // A failed ASSERT in this helper returns from the helper alone, and the calling test goes on.
    // The opening has to be over before a test relies on the running game.
    static void OpenRow() {
        StartScene(CityRowScenes::row);
        StepSeconds(2.6f);  // the opening
        ASSERT_TRUE(CommonGlobal::start);
    }
    static BGStageControl& Stage() { return *Named("Stage")->GetComponent<BGStageControl>(); }
    // Objects already marked for destruction may still be in the runtime's list, so they are left
    // out; each match adds 1 through the bool's conversion to int.
    static int Count(const std::string& name) {
        int count = 0;
        for (const auto& object : engine::Runtime::Get().objects())
            count += object->name() == name && !object->destroyRequested();
        return count;
    }
    static bool MilestoneShown() { return Shown("Milestone"); }
};

TEST_F(CityRowTest, AMilestoneShowsJustAbove200MetresAndAtMostOneAFrame) {
    OpenRow();
    // Each row is one frame, and the count carries over from row to row. 200 and 400 are not above
    // their marks. At 650 the marks at 400 and 600 are both passed, but the count rises by one a
    // frame, 2 and then 3, and stops because 650 is below 800.
    struct Frame {
        float metres;  // the distance before the frame
        int count;
        bool shown;
    };
    // No machine is connected, so the distance is only what the test writes.
    for (const Frame& f : std::vector<Frame>{{200, 0, false},
                                             {200.01f, 1, true},
                                             {400, 1, false},
                                             {650, 2, true},
                                             {650, 3, true},
                                             {650, 3, false}}) {
        // Hidden before each frame, so a milestone seen afterwards was switched on by that very
        // step.
        Named("Milestone")->SetActive(false);
        KelvoGlobal::playerStatistics.Distance = f.metres;
        Step();
        EXPECT_EQ(Stage().count, f.count) << f.metres;
        EXPECT_EQ(Stage().lastCount, f.count) << f.metres;
        EXPECT_EQ(MilestoneShown(), f.shown) << f.metres;
    }
}

TEST_F(CityRowTest, AMilestoneSwitchesItselfOffSoTheNextShowsAfresh) {
    OpenRow();
    KelvoGlobal::playerStatistics.Distance = 201;
    Step();
    EXPECT_TRUE(MilestoneShown());
    // The test never hides the milestone itself, so finding it hidden after three seconds shows
    // that it ended on its own; without that, the check at 401 metres would prove nothing.
    StepSeconds(3);
    EXPECT_FALSE(MilestoneShown());
    KelvoGlobal::playerStatistics.Distance = 401;
    Step();
    EXPECT_TRUE(MilestoneShown());
}

TEST_F(CityRowTest, RowingWithTheNumberKeysEarnsNoMilestone) {
    OpenRow();
    // Switches the keyboard control on, which the number key below depends on.
    PressKey(engine::KeyCode::F12);
    ASSERT_TRUE(CommonGlobal::keyControl);
    PressKey(engine::KeyCode::Alpha6);
    const Vector3 from = Named("Boat")->transform().position();
    StepSeconds(60, 1.f / 30);
    // The boat really travels more than 50 units while the distance statistic stays 0, so the
    // milestones must follow the statistic and not the boat's position.
    EXPECT_GT(Vector3::Distance(Named("Boat")->transform().position(), from), 50);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, 0);
    EXPECT_EQ(Stage().count, 0);
    EXPECT_FALSE(MilestoneShown());
}

// An oar's zone on its own, lowered into a water body: the effects it makes, by template.
TEST_F(CityRowTest, AnOarDipMakesTheSplashAndTheRippleWhereTheyBelong) {
    struct Case {
        const char* name;
        bool splash;
        bool ripple;
    };
    for (const Case& c : std::vector<Case>{{"both", true, true},
                                           {"splash only", true, false},
                                           {"ripple only", false, true},
                                           {"none", false, false}}) {
        // The case is captured by value, so the scene builder does not depend on the loop
        // variable.
        StartScene([c] {
            GameObject& water = GameObject::Create("Water");
            water.SetTag(cityrow::BGJiangControl::kWaterTag);
            water.AddComponent<engine::BoxCollider>().SetSize(Vector3(20, 1, 20));
            GameObject& boat = GameObject::Create("Boat");
            // The boat is moved and turned so that local and world coordinates differ. An effect
            // placed in the wrong one of the two would miss the positions checked below.
            boat.transform().SetPosition(Vector3(5, 0, 7));
            boat.transform().SetEulerAngles(Vector3(0, 90, 0));
            GameObject& oar = GameObject::Create("Oar", &boat.transform());
            // With boxes centred on their objects, the water's top is at y = 0.5 and the oar's
            // zone reaches from 2.8 to 3.2, so it starts clear of the water.
            oar.transform().SetLocalPosition(Vector3(3, 3, 0));
            auto& zone = oar.AddComponent<engine::BoxCollider>();
            zone.SetIsTrigger(true);
            zone.SetSize(Vector3(1, 0.4f, 1));
            GameObject& point = GameObject::Create("Point", &oar.transform());
            point.transform().SetLocalPosition(Vector3(0.5f, -1, 0.25f));
            auto& jiang = oar.AddComponent<cityrow::BGJiangControl>();
            jiang.txShuiHua = c.splash ? CityRowScenes::splash : "";
            jiang.txBoWen = c.ripple ? CityRowScenes::ripple : "";
            jiang.parent = &boat.transform();
            jiang.point = &point.transform();
            jiang.posX = -3.6f;
            jiang.posY = 0.2f;
            jiang.posZ = 0.5f;
        });
        StepFrames(3);
        EXPECT_EQ(Count(CityRowScenes::splash) + Count(CityRowScenes::ripple), 0) << c.name;
        // At y = 0.4 the zone reaches from 0.2 to 0.6 and so cuts the water's surface at 0.5. The
        // boat turns about the vertical axis and stands at y = 0, so local heights equal world
        // heights.
        Named("Boat/Oar")->transform().SetLocalPosition(Vector3(3.5f, 0.4f, 0));
        // Taken after the oar has moved and before the frames that make the effects, because the
        // ripple is expected where the point is at the dip.
        const Vector3 pointAt = Named("Boat/Oar/Point")->transform().position();
        StepFrames(3);
        // These are ASSERTs because the lookups below dereference the effect and need it to exist.
        ASSERT_EQ(Count(CityRowScenes::splash), c.splash ? 1 : 0) << c.name;
        ASSERT_EQ(Count(CityRowScenes::ripple), c.ripple ? 1 : 0) << c.name;
        if (c.splash) {
            const engine::Transform& splash =
                Named("Boat/" + std::string(CityRowScenes::splash))->transform();
            // The splash is a child of the boat and its place is checked in the boat's local
            // space, against posX, posY and posZ as set above.
            EXPECT_LT(Vector3::Distance(splash.localPosition(), Vector3(-3.6f, 0.2f, 0.5f)), 1e-4f) << c.name;
            EXPECT_LT(Vector3::Distance(splash.localScale(), Vector3(0.4f, 0.4f, 0.4f)), 1e-6f) << c.name;
            // The dot product of two equal unit quaternions is 1; a limit of 0.9999 allows a
            // difference of about 1.6 degrees.
            EXPECT_GT(engine::Quaternion::Dot(splash.localRotation(), engine::Quaternion::Euler(-90, 0, 0)),
                      0.9999f);
        }
        if (c.ripple) {
            const engine::Transform& ripple =
                Named("Boat/" + std::string(CityRowScenes::ripple))->transform();
            // Unlike the splash, the ripple is compared in world space, with the oar's point,
            // although it hangs under the boat as well.
            EXPECT_LT(Vector3::Distance(ripple.position(), pointAt), 1e-3f) << c.name;
            EXPECT_LT(Vector3::Distance(ripple.localScale(), Vector3::one()), 1e-6f) << c.name;
            EXPECT_GT(engine::Quaternion::Dot(ripple.localRotation(), engine::Quaternion::Euler(0, 180, 0)),
                      0.9999f);
        }
        // Staying in the water makes nothing more; the effects end themselves.
        StepSeconds(2.5f);
        EXPECT_EQ(Count(CityRowScenes::splash) + Count(CityRowScenes::ripple), 0) << c.name;
    }
}

TEST_F(CityRowTest, TenMinutesOfRowingKeepTheSceneBounded) {
    ASSERT_TRUE(ConnectRowingMachine());
    OpenRow();
    plugin->rowing().SetPullForce(50);
    plugin->rowing().SetStrokeRate(24);
    StepSeconds(20, 1.f / 30);
    // The baseline is taken after 20 seconds of rowing, so objects made while the rowing gets
    // going are not mistaken for growth.
    const std::size_t settled = engine::Runtime::Get().objects().size();
    int splashesSeen = 0;
    std::size_t most = 0;
    for (int second = 0; second < 600; ++second) {
        StepSeconds(1, 1.f / 30);
        // Samples the splashes alive once a second; it is no exact tally, since one splash can be
        // missed between samples or counted in two.
        splashesSeen += Count(CityRowScenes::splash);
        most = std::max(most, engine::Runtime::Get().objects().size());
    }
    EXPECT_GT(splashesSeen, 100);  // the oars dipped all along
    // The 12 spare objects leave room for short-lived effects. At 24 strokes a minute, ten minutes
    // bring 240 strokes, so even one object left behind per stroke would go far beyond that.
    EXPECT_LE(most, settled + 12);
    EXPECT_GT(Stage().count, 5);
}

TEST_F(CityRowTest, FromTheHallTheRowPassesTwoMilestonesAndLeavesThroughThePageButton) {
    OpenRowingMenuFromHall();
    ASSERT_TRUE(Click("CityRowButton"));
    EXPECT_EQ(AppGlobal::sportEvent, "城市风光");
    ASSERT_TRUE(StepToScene(CityRowScenes::row));
    plugin->rowing().SetPullForce(50);
    plugin->rowing().SetStrokeRate(24);
    int milestones = 0;
    bool shown = false;
    // Counts the changes from hidden to shown, so a milestone that stays up for many frames counts
    // once. The limit of 60 * 240 frames is 240 seconds at 60 frames a second.
    ASSERT_TRUE(engine::Loop::StepUntil(
        [&] {
            const bool now = Shown("Milestone");
            milestones += now && !shown;
            shown = now;
            return milestones == 2;
        },
        60 * 240));
    EXPECT_GT(KelvoGlobal::playerStatistics.Distance, 400);
    EXPECT_EQ(Stage().count, 2);

    // The exit button leads to the pause panel and does not leave the scene. Cancelling must lift
    // the pause, and Escape must then bring the same panel back.
    ASSERT_TRUE(Click("ExitButton"));
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_TRUE(CommonGlobal::pause);
    ASSERT_TRUE(Click("PausePanel/CancelButton"));
    EXPECT_FALSE(CommonGlobal::pause);
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(Shown("PausePanel"));
    ASSERT_TRUE(Click("PausePanel/PageButton"));
    // The flag has to be set by the click itself, before the change to the hall's scene is
    // awaited.
    EXPECT_TRUE(BGStageControl::isOver);
    EXPECT_TRUE(StepToScene(AppScene::kName));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(StoredStatistics().empty());  // the row uploads nothing
}

}  // namespace
