/*
 * Drives the world scene through GameControl and GameUIControl and checks how the avatar is
 * placed, how the user leaves, which tips appear and how the rows of online users are laid out.
 * World builds the scene for a machine type, after which a test changes the global values in
 * KelvoGlobal or presses a key and steps the loop. The controls are reached through static
 * instances, which belong to the scene just built, so they are fetched after World or the scene
 * load. Two tests load the scene themselves and call InitPlayerStart by hand to reach its edge
 * cases.
 */
#include <set>
#include <string>
#include <vector>

#include "app/kit/TipsControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Input.h"
#include "engine/ui/UILabel.h"
#include "games/online/partner/Client.h"
#include "games/online/partner/GameClient.h"
#include "games/online/partner/GameUIControl.h"
#include "tests/games/online/partner/PartnerWorldFixture.h"

namespace partner::testing {
namespace {

struct ModelCase {
    std::int32_t deviceType;
    const char* gender;
    std::int16_t model;
};

TEST(GameControlModelTest, TheModelCodeFollowsTheMachineAndTheGender) {
    // The last digit is 2 for gender "2" and 1 otherwise, also for an empty or unknown text. The
    // tens follow the machine: none for 208, ten for 209, twenty for 210 and 211. The machines 160
    // and 0 get the same ten as 209.
    const std::vector<ModelCase> cases{
        {208, "1", 1},  {208, "2", 2},  {208, "", 1},   {209, "2", 12}, {209, "1", 11},
        {210, "1", 21}, {211, "1", 21}, {211, "2", 22}, {160, "1", 11}, {0, "x", 11},
    };
    for (const ModelCase& c : cases)
        EXPECT_EQ(GameControl::ModelCode(c.deviceType, c.gender), c.model) << c.deviceType << " " << c.gender;
}

TEST_F(PartnerWorldTest, EachAvatarStandsOnItsStartPointWithTheCameraHungAtItsOffset) {
    struct Case {
        std::int32_t deviceType;
        int type;
        float below;
        engine::Vector3 camera;
    };
    // The type is the index into both startPoints and PlayerObjs, so machine 210 must use the
    // third group and the third avatar.
    for (const Case& c : {Case{208, 0, 0, {0, 1, -2.2f}}, Case{209, 1, 0.2f, {0, 2.3f, -7}},
                          Case{210, 2, 0, {0, 2.3f, -3.8f}}}) {
        SCOPED_TRACE(c.type);
        World(c.deviceType);
        GameControl& control = *GameControl::Instance.get();
        const engine::Transform& point =
            control.startPoints[static_cast<std::size_t>(c.type)][0]->transform();
        const engine::Transform& avatar = control.PlayerObj->transform();
        EXPECT_EQ(control.PlayerObj.get(), control.PlayerObjs[static_cast<std::size_t>(c.type)].get());
        EXPECT_NEAR(avatar.position().x, point.position().x, 1e-3f);
        EXPECT_NEAR(avatar.position().z, point.position().z, 1e-3f);
        // Height is compared for type 1 alone, which stands 0.2 below its start point. The other
        // rows' value for it is not used.
        if (c.type == 1) {
            EXPECT_NEAR(avatar.position().y, point.position().y - c.below, 1e-4f);
        }
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        // As a child of the avatar the camera moves along with it, and its local position is the
        // offset: for type 0 one unit up and 2.2 behind.
        EXPECT_EQ(camera->transform().parent(), &avatar);
        EXPECT_EQ(camera->transform().localPosition(), c.camera);
        EXPECT_TRUE(control.PlayerObj->activeSelf());
        EXPECT_EQ(control.gameClient->Player.get(), control.PlayerObj.get());
        EXPECT_TRUE(Client::avatarPlaced);
    }
}

TEST_F(PartnerWorldTest, AnIndexBeyondTheGroupTakesAPointOfItAtRandom) {
    KelvoGlobal::deviceType = 208;
    // The scene is loaded without World, so that the test itself can choose the index given to
    // InitPlayerStart.
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(PartnerScenes::worldScene));
    Step();
    GameControl& control = *GameControl::Instance.get();
    // Five points mean indices 0 to 4, which puts 7 outside the group.
    ASSERT_EQ(control.startPoints[0].size(), 5u);
    control.InitPlayerStart(7);
    // The choice is random, so the test accepts the x of any point in the group. An exact match
    // works because the avatar takes over the point's x unchanged.
    std::set<float> points;
    for (const auto& point : control.startPoints[0]) points.insert(point->transform().position().x);
    EXPECT_TRUE(points.contains(control.PlayerObj->transform().position().x));
    EXPECT_TRUE(control.initPlayer);
}

TEST_F(PartnerWorldTest, AnEmptyGroupLeavesTheAvatarWhereItStandsShownAndPlaced) {
    KelvoGlobal::deviceType = 208;
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(PartnerScenes::worldScene));
    Step();
    GameControl& control = *GameControl::Instance.get();
    // With no point left there is neither an indexed nor a random one to take. The rest of the
    // placing, showing the avatar and hanging the camera on it, must still happen.
    control.startPoints[0].clear();
    const engine::Vector3 before = control.PlayerObjs[0]->transform().position();
    control.InitPlayerStart(0);
    EXPECT_EQ(control.PlayerObj->transform().position(), before);
    EXPECT_TRUE(control.PlayerObj->activeSelf());
    EXPECT_EQ(engine::Camera::main()->transform().parent(), &control.PlayerObj->transform());
    EXPECT_TRUE(control.initPlayer);
}

// Holds the key for exactly one frame and releases it without a further step, so whatever the key
// starts is to be looked for right after the call.
void PressEscape() {
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    engine::Loop::Step(1.0f / 60.0f);
    engine::Input::SetKey(engine::KeyCode::Escape, false);
}

// The text alone proves nothing, as a closed tip keeps its last text. The panel therefore has to
// be visible too.
bool TipShown(const std::string& text) {
    TipsControl* tips = TipsControl::Instance.get();
    return tips && tips->TipsInfo->activeInHierarchy() && tips->tipsLabel->text() == text;
}

TEST_F(PartnerWorldTest, EscapeTwiceLeavesOnceWithTheSavingTipAndAfter1s) {
    World(209);
    KelvoGlobal::deviceType = 0;  // no statistics step takes the test's distance away
    // A distance other than 0 is what makes leaving take the way with the saving tip and the wait.
    KelvoGlobal::playerStatistics.Distance = 120;
    PressEscape();
    // The tip was given (the message layer closes it on the same Escape).
    EXPECT_EQ(TipsControl::Instance->tipsLabel->text(), GameControl::kSavingTip);
    EXPECT_TRUE(GameControl::Instance->saved);
    // Emptied so that a second tip would be noticed: the label must still be empty after the
    // second press.
    TipsControl::Instance->tipsLabel->SetText("");
    PressEscape();
    EXPECT_EQ(TipsControl::Instance->tipsLabel->text(), "");
    // Counted from the first press, the second press's frame and 0.9 s make about 0.92 s, still
    // before the change. Another 0.2 s brings it to about 1.12 s, past the wait of 1 s. The second
    // press must not start the wait again.
    StepSeconds(0.9f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), PartnerScenes::worldScene);
    StepSeconds(0.2f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
}

TEST_F(PartnerWorldTest, LeavingWithoutDistanceReturnsAtOnceWithoutATip) {
    World(209);
    // With nothing travelled there is no wait, and a single step is enough to reach the other
    // scene.
    KelvoGlobal::playerStatistics.Distance = 0;
    PressEscape();
    EXPECT_NE(TipsControl::Instance->tipsLabel->text(), GameControl::kSavingTip);
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
}

TEST_F(PartnerWorldTest, TheDisconnectTipShowsOncePerDisconnection) {
    World(209, false);
    EXPECT_TRUE(TipShown(GameControl::kDisconnectTip));
    // The tip is closed by hand while the connection is still down. Ten frames without it show
    // that the state alone does not bring it back.
    TipsControl::Instance->HideTips();
    StepFrames(10);
    EXPECT_FALSE(TipShown(GameControl::kDisconnectTip));
    // A spell of being connected arms the tip again, and the next loss shows it in one frame.
    KelvoGlobal::connect = true;
    StepFrames(2);
    KelvoGlobal::connect = false;
    Step();
    EXPECT_TRUE(TipShown(GameControl::kDisconnectTip));
}

TEST_F(PartnerWorldTest, TheExitPanelPausesTheMusicAndCancelResumesIt) {
    World(209);
    GameControl& control = *GameControl::Instance.get();
    // XianShi shows the panel and stops the music in the same call, and Quxiao undoes both, so no
    // step is needed between them.
    control.XianShi();
    EXPECT_TRUE(control.objtuichu->activeSelf());
    EXPECT_FALSE(control.bgmAudio->isPlaying());
    control.Quxiao();
    EXPECT_FALSE(control.objtuichu->activeSelf());
    EXPECT_TRUE(control.bgmAudio->isPlaying());
}

TEST_F(PartnerWorldTest, SetStartPointsCollectsEachGroupsChildrenInOrder) {
    World(209);
    GameControl& control = *GameControl::Instance.get();
    // The copy is compared after collecting a second time. Equality shows that the groups are
    // rebuilt in the same order and not appended to, which would double them.
    const auto before = control.startPoints;
    control.SetStartPoints();
    EXPECT_EQ(control.startPoints, before);
}

}  // namespace
}  // namespace partner::testing

namespace partner::testing {
namespace {

// The row at place i stands at 214 - 50 * i, which gives 214, 164 and 114 for the first three.
TEST_F(PartnerWorldTest, OnlineRowsStack50ApartAndCloseUpWhenOneLeaves) {
    World(209);
    GameUIControl& ui = *GameUIControl::s_instance.get();
    // The user's own row is the first (player id 0 while offline).
    ASSERT_NE(ui.OnlineRow(0), nullptr);
    EXPECT_EQ(ui.OnlineRow(0)->transform().localPosition().y, 214);
    ui.AddOnlineUser(5, "[b]小红[-]");
    ui.AddOnlineUser(6, "小刚");
    ui.AddOnlineUser(6, "小刚");  // once per id
    EXPECT_EQ(ui.onlineUsers.size(), 3u);
    EXPECT_EQ(ui.OnlineRow(5)->transform().localPosition().y, 164);
    EXPECT_EQ(ui.OnlineRow(6)->transform().localPosition().y, 114);
    EXPECT_EQ(ui.OnlineRow(6)->name(), "6");
    const auto* label = ui.OnlineRow(5)->GetComponent<engine::UILabel>();
    EXPECT_EQ(label->depth(), 2);
    EXPECT_NE(label->text(), "[b]小红[-]");  // a name is no mark-up
    // Removing the first row moves the others up one place, 164 to 214 and 114 to 164. The step
    // lets the removal take effect before the row is looked up.
    ui.DeleteOnlineUser(0);
    Step();
    EXPECT_EQ(ui.OnlineRow(0), nullptr);
    EXPECT_EQ(ui.OnlineRow(5)->transform().localPosition().y, 214);
    EXPECT_EQ(ui.OnlineRow(6)->transform().localPosition().y, 164);
    ui.AddOnlineUser(7, "阿强");
    // The new row takes the third place, 214 - 2 * 50, because the place follows from the rows
    // present and not from how many were ever added.
    EXPECT_EQ(ui.OnlineRow(7)->transform().localPosition().y, 114);
    EXPECT_EQ(ui.zaixianrenshu->text(), "1");  // nobody in the client's list yet, and the user
}

}  // namespace
}  // namespace partner::testing
