/*
 * Logs a rower in, binds the simulated machine and then drives a course scene through object paths
 * and keys. SetUp ends with the connection flag set, so StartCourse loads its scene with a machine
 * present, and StartRowing needs the stage that StartCourse has loaded. Shown, Text and Press find
 * their objects through At, so a wrong path is reported there.
 */
#include "tests/training/course/CourseTest.h"

#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "training/course/BCSelectClass.h"
#include "training/course/CourseScenes.h"

void CourseTest::SetUp() {
    StandinAppTest::SetUp();
    account = RegisterUser("13800000001", "划船者");
    StartWithLogin(account);
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    KelvoDeviceAndroid::ConnectBluetoothDevice(kRowingAddress);
    ASSERT_TRUE(engine::Loop::StepUntil([] { return KelvoGlobal::connect; }, 300));
}

course::BCStageControl& CourseTest::StartCourse(int index) {
    course::BCSelectClass::index = index;
    EXPECT_TRUE(engine::SceneManager::LoadSceneImmediately(course::CourseScenes::classScene));
    Step(kFrame);
    return Stage();
}

void CourseTest::StartRowing() {
    EXPECT_TRUE(Press("HintPanel/StartButton"));
    // The count-down starts in the next frame and lasts 4.5 s.
    StepSeconds(4.6f, kFrame);
    // 4.6 s is 92 frames of 0.05 s, two more than the 4.5 s need, which covers the frame before
    // the count-down.
    EXPECT_TRUE(gamekit::CommonGlobal::start);
}

course::BCStageControl& CourseTest::Stage() {
    return *At("Stage").GetComponent<course::BCStageControl>();
}

engine::GameObject& CourseTest::At(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    engine::Transform* found = root ? root->transform().Find(path) : nullptr;
    EXPECT_NE(found, nullptr) << path;
    // A path missing below the root is recorded as a failure, and the root stands in so that the
    // caller still has an object to query.
    return found ? found->gameObject() : *root;
}

bool CourseTest::Shown(const std::string& path) {
    return At(path).activeInHierarchy();
}

std::string CourseTest::Text(const std::string& path) {
    const auto* label = At(path).GetComponent<engine::UILabel>();
    return label ? label->text() : "<no label>";
}

bool CourseTest::Press(const std::string& path) {
    return engine::UIEventSystem::Click(At(path));
}

std::vector<standins::backend::StatisticsRow> CourseTest::StoredStatistics() {
    // The account keeps its id as text, while the table is queried by number.
    const std::int64_t id = std::stoll(account.userid);
    return backend->database().Transact(
        [id](standins::backend::Connection& c) { return standins::backend::StatisticsTable(c).OfUser(id); });
}

void CourseTest::PressKey(engine::KeyCode key) {
    engine::Input::SetKey(key, true);
    Step(kFrame);
    engine::Input::SetKey(key, false);
    Step(kFrame);
}
