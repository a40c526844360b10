/*
 * Checks how height in centimetres and weight in kilograms, both held as text, become a body mass
 * index, an evaluation and a level. The table calls Evaluate directly, while the view tests write
 * the figures to AppGlobal before they open the view, which shows them as labels and a colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "app/views/DeviceViews.h"
#include "app/views/HealthControl.h"
#include "engine/text/NumberFormat.h"
#include "tests/app/views/devices/DeviceViewsTest.h"

namespace {

class HealthTest : public DeviceViewsTest {};

struct BmiCase {
    const char* height;
    const char* weight;
    const char* bmi;
    const char* evaluation;
    // 0 stands for the healthy band. Too thin and slightly too heavy both give 1, and the heavier
    // bands go on to 4.
    int level;
};

TEST_F(HealthTest, BandsOfTheBodyMassIndex) {
    // 70 kg at 175 cm give 70 / (1.75 * 1.75) = 22.86, shown as 22.9. At 100 cm the index equals
    // the weight, so those rows sit right at the band edges: 18.4 is still thin, 18.5 is healthy.
    // Height 0, a negative weight and text that is no number end at 0.0.
    const std::vector<BmiCase> cases = {
        {"175", "70", "22.9", "健康", 0},     {"0", "70", "0.0", "偏瘦", 1},
        {"100", "18.4", "18.4", "偏瘦", 1},   {"100", "18.5", "18.5", "健康", 0},
        {"100", "24", "24.0", "偏胖", 1},     {"100", "30", "30.0", "轻度肥胖", 2},
        {"100", "35", "35.0", "中度肥胖", 3}, {"100", "40", "40.0", "重度肥胖", 4},
        {"175", "-70", "0.0", "偏瘦", 1},     {"abc", "70", "0.0", "偏瘦", 1},
        {"", "", "0.0", "偏瘦", 1},           {"170.5", "65.5", "22.5", "健康", 0},
    };
    for (const BmiCase& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " cm, " + c.weight + " kg");
        const HealthControl::Evaluation e = HealthControl::Evaluate(c.height, c.weight);
        EXPECT_EQ(engine::text::Fixed(e.bmi, 1), c.bmi);
        EXPECT_STREQ(e.text, c.evaluation);
        EXPECT_EQ(e.level, c.level);
    }
    // The log line matters because the result for abc, 0.0, looks just like that of height 0.
    EXPECT_TRUE(log().Contains("HealthControl: the height is no number"));
}

TEST_F(HealthTest, TheViewShowsTheUsersFigures) {
    AppGlobal::height = "175";
    AppGlobal::weight = "70";
    auto& view = Open<HealthControl>(DeviceViews::healthView);
    EXPECT_EQ(view.bmiLabel->text(), "22.9");
    EXPECT_EQ(view.evaluateLabel->text(), "健康");
    EXPECT_EQ(view.weightLabel->text(), "70");
    EXPECT_EQ(view.levelLabel->text(), "A");
    EXPECT_EQ(view.levelLabel->color(), view.levelColors[0]);
}

TEST_F(HealthTest, UnderAndOverweightShareTheirLevelTextAndColour) {
    AppGlobal::height = "100";
    AppGlobal::weight = "17";
    auto& thin = Open<HealthControl>(DeviceViews::healthView);
    // Text and colour are copied out before BackView, so the comparison does not depend on the
    // first view still existing.
    const std::string thinLevel = thin.levelLabel->text();
    const engine::Color thinColor = thin.levelLabel->color();
    AppControl::Instance->BackView();
    AppGlobal::weight = "27";
    auto& heavy = Open<HealthControl>(DeviceViews::healthView);
    EXPECT_EQ(thinLevel, "B");
    EXPECT_EQ(heavy.levelLabel->text(), thinLevel);
    EXPECT_EQ(heavy.levelLabel->color(), thinColor);
    EXPECT_EQ(heavy.evaluateLabel->text(), "偏胖");
}

}  // namespace
