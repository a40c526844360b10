/*
 * Drives the application by clicks to the records views and waits for rows that are built over
 * several frames. The openers click, check the current view and then use its Instance, so a wrong
 * view is reported first. Waiting ignores children being destroyed, so rows of a replaced list are
 * not counted.
 */
#include "tests/community/records/RecordsTest.h"

#include "app/kit/AppControl.h"

namespace community {

bool RecordsTest::ClickInView(const std::string& path) {
    engine::GameObject* object = InView(path);
    // A missing object is reported with its path and gives false instead of a click on null.
    EXPECT_NE(object, nullptr) << path;
    return object && Click(*object);
}

RankControl& RecordsTest::OpenRankTab() {
    EXPECT_TRUE(ClickInView("Content/Tabs/RankTab"));
    EXPECT_EQ(CurrentView(), RankControl::kTemplate);
    RankControl& view = *RankControl::Instance.get();
    EXPECT_TRUE(StepUntilChildren(view.rankParent, view.ranklist.size()));
    return view;
}

StatisticsControl& RecordsTest::OpenStatistics() {
    EXPECT_TRUE(ClickInView("Content/Tabs/PersonalTab"));
    EXPECT_TRUE(ClickInView("Content/StatisticsEntry"));
    EXPECT_EQ(CurrentView(), StatisticsControl::kTemplate);
    return *StatisticsControl::Instance.get();
}

DeviceStatisticsControl& RecordsTest::OpenMachine(const std::string& row) {
    EXPECT_TRUE(ClickInView("Content/" + row));
    EXPECT_EQ(CurrentView(), DeviceStatisticsControl::kTemplate);
    Step();
    return *DeviceStatisticsControl::Instance.get();
}

std::vector<engine::GameObject*> RecordsTest::Children(const engine::Ref<engine::GameObject>& parent) {
    std::vector<engine::GameObject*> children;
    if (parent)
        for (engine::Transform* child : parent->transform().children())
            if (!child->gameObject().destroyRequested())
                children.push_back(&child->gameObject());
    return children;
}

bool RecordsTest::StepUntilChildren(const engine::Ref<engine::GameObject>& parent, std::size_t count) {
    // The count must match exactly. It is checked before each step, and 600 frames without a match
    // end the wait.
    for (int frame = 0; frame < 600; ++frame) {
        if (Children(parent).size() == count)
            return true;
        Step();
    }
    return false;
}

}  // namespace community
