// The whole road of the city sightseeing race with the simulated bicycle against the stand-in back
// end: from the competition menu to the city select, a city picked with the keys, a race ridden
// past a landmark to the end table, back to the select scene, a second race, and out through the
// exit with the resistance back at 0. Each race stores one statistics row of 5.000 km.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/text/NumberFormat.h"
#include "games/solo/citycycling/CSGameGlobal.h"
#include "games/solo/citycycling/CityScenes.h"
#include "games/solo/select/BikeMenus.h"
#include "tests/games/solo/citycycling/CityTest.h"

namespace {

using citycycling::CityScenes;
using citycycling::CSGameGlobal;

constexpr float kFrame = 1 / 30.f;

class RoadTest : public CityTest {
protected:
    // Rides the open city to the end table at the bicycle's speed; true when a landmark opened.
    bool RideToTheEnd() {
        bool landmark = false;
        const bool over = engine::Loop::StepUntil(
            [&landmark] {
                landmark = landmark || Shown("UI Root/Screen/IntroducePanel");
                return CSGameGlobal::gameOver;
            },
            static_cast<int>(5000 / (72 / 3.6f) / kFrame) + 600, kFrame);
        EXPECT_TRUE(over) << "ridden " << Player().distance << " m in " << Control().gameTime << " s at "
                          << KelvoGlobal::playerDeviceSpeed << " km/h";
        return landmark;
    }
};

TEST_F(RoadTest, TwoRacesInARowEachStoreOneRowOf5KilometresAndTheExitSetsResistanceZero) {
    ASSERT_TRUE(ConnectBicycle());
    plugin->bicycle().SetReportsSpeed(true);
    StartScene(soloselect::BikeMenus::kCompetitionName);
    ASSERT_TRUE(Click("CitySightseeingButton"));
    ASSERT_TRUE(StepToScene(CityScenes::select, 5));
    PressKey(engine::KeyCode::RightArrow);
    PressKey(engine::KeyCode::Return);
    ASSERT_TRUE(StepToScene(CityScenes::cities[1], 120));

    plugin->bicycle().SetWheelSpeed(20);  // 72 km/h
    EXPECT_TRUE(RideToTheEnd());
    const float firstTime = Player().sportstime;
    EXPECT_TRUE(Shown("UI Root/Screen/EndView"));
    ASSERT_TRUE(Settle());
    auto rows = StoredStatistics();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].distance, "5.000");
    EXPECT_EQ(rows[0].sportstime, engine::text::Fixed(firstTime, 0));
    EXPECT_GT(std::stod(rows[0].calorie), 0);
    EXPECT_EQ(rows[0].devicetype, "Bicycle");
    EXPECT_NEAR(std::stod(rows[0].speed), 72, 1);

    ASSERT_TRUE(Click("UI Root/Screen/EndView/EndBackButton"));
    ASSERT_TRUE(StepToScene(CityScenes::select, 120));
    PressKey(engine::KeyCode::Return);  // Beijing, the first, is selected again
    ASSERT_TRUE(StepToScene(CityScenes::cities[0], 120));
    Step();
    EXPECT_FALSE(CSGameGlobal::gameOver);
    RideToTheEnd();
    ASSERT_TRUE(Settle());
    StepFrames(30);
    rows = StoredStatistics();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].distance, "5.000");
    EXPECT_EQ(rows[1].sportstime, engine::text::Fixed(Player().sportstime, 0));
    EXPECT_GT(std::stod(rows[1].calorie), 0);

    PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(StepToScene(CityScenes::select, 120));
    plugin->record().Clear();
    PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(StepToScene(soloselect::BikeMenus::kCompetitionName, 5));
    EXPECT_EQ(plugin->bicycle().resistance(), 0);
    EXPECT_EQ(StoredStatistics().size(), 2u);
}

}  // namespace
