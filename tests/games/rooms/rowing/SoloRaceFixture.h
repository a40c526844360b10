/*
 * Builds a small race out of plain game objects and hands its parts to the tests as one struct.
 * StartRace runs Build inside StartScene, keeps the outcome in the static Built and returns a
 * reference to it; PastOpening then steps to where racing has begun. Hidden, Label, Rower and Boat
 * make the single parts, and Build ties them into the public fields of the controls, so tests read
 * and move the very objects the controls work on. As there is one Built, a second StartRace
 * replaces what an earlier reference shows.
 */
#pragma once
// The single-player race's parts on a small course, with the simulated rowing machine, the stand-in
// back end and the engine stepped at 60 frames a second: the stage with its figures, gauge, music,
// ranking and result panel, the speed effect on two flowing objects, and the two boats on the
// water with their rowers, effects and hit zones. The user's boat starts at the origin facing +z
// with the end line `kEndLineZ` ahead; the computer's boat starts `kLaneGap` to its right and rows
// towards its path nodes straight ahead.

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Renderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "games/common/CommonGlobal.h"
#include "games/common/TimedTransformEffects.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTPlayerAIControl.h"
#include "games/rooms/rowing/BJSSTPlayerControl.h"
#include "games/rooms/rowing/BJSSTPowerTX.h"
#include "games/rooms/rowing/BJSSTRank.h"
#include "games/rooms/rowing/BJSSTResultControl.h"
#include "games/rooms/rowing/BJSSTRollTrigger.h"
#include "games/rooms/rowing/BJSSTStageControl.h"
#include "tests/games/solo/common/SoloBackendTest.h"

namespace rowingrooms::testing {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

class SoloRaceTest : public SoloBackendTest {
protected:
    // The end line's box is 1 deep, so its trigger spans z from 9.5 to 10.5. Tests that place a
    // boat on or off the line count from this value.
    static constexpr float kEndLineZ = 10;
    // Wide enough to keep the boats' hit zones apart: each is 2.5 wide, so at the start they reach
    // x = 1.25 and x = 10.75. The end line must still cover both lanes.
    static constexpr float kLaneGap = 12;
    static constexpr const char* kSpark = "TestHitSpark";

    // The parts that tests reach for, held as references next to the scene that contains them.
    // Build fills in each field; one that is added here has to be set there too, or it stays
    // empty.
    struct Race {
        Ref<BJSSTStageControl> stage;
        Ref<BJSSTPowerTX> powerTX;
        Ref<BJSSTRank> rank;
        Ref<BJSSTResultControl> result;
        Ref<BJSSTPlayerControl> player;
        Ref<BJSSTPlayerAIControl> computer;
        Ref<GameObject> endLine;
    };

    // The base set-up comes first, then the race's own. The fixed seed makes random draws repeat
    // from run to run, and the spark template has to be registered before a boat names it in
    // txHit.
    void SetUp() override {
        SoloBackendTest::SetUp();
        engine::Random::InitState(11);
        engine::Templates::Replace(kSpark, [](engine::Transform* parent) -> GameObject& {
            return GameObject::Create("HitSpark", parent);
        });
    }

    // A function-local static, so it outlives each test and still holds the last race after a test
    // ends. Read it only after StartRace has filled it for the current test.
    static Race& Built() {
        static Race race;
        return race;
    }

    // Builds the race and runs its first frame.
    static Race& StartRace() {
        // The lambda captures nothing and passes its result out through Built, which is why the
        // race is kept in a static and not in a local of StartRace.
        StartScene([] { Built() = Build(); });
        return Built();
    }
    // Through the opening: the race runs.
    static void PastOpening() { StepSeconds(2.55f); }

    // An empty reference counts as inactive. Only the object's own flag is read, so a child that
    // is switched on under a hidden panel still counts as active.
    [[nodiscard]] static bool Active(const Ref<GameObject>& object) { return object && object->activeSelf(); }

private:
    // For parts that begin switched off, so that a test which later finds one active knows that
    // the race switched it on.
    static GameObject& Hidden(const std::string& name, engine::Transform* parent) {
        GameObject& object = GameObject::Create(name, parent);
        object.SetActive(false);
        return object;
    }
    static engine::UILabel& Label(const std::string& name, engine::Transform& parent) {
        return GameObject::Create(name, &parent).AddComponent<engine::UILabel>();
    }

    // Both rowers of a boat start hidden, leaving it to the boat's control to show one. The clip
    // names are the ones the body can be asked to play; without looping, a clip would stop after
    // one pass.
    static GameObject& Rower(const char* name, engine::Transform& boat) {
        GameObject& rower = Hidden(name, &boat);
        rower.transform().SetLocalPosition(Vector3(0, 1, 0));
        auto& body = rower.AddComponent<engine::Animation>();
        body.SetWrapMode(engine::WrapMode::Loop);
        for (const char* clip : {"Idle", "Left", "Right"}) body.AddClip(clip, 1);
        return rower;
    }

    // Serves both boats: the two controls differ in type but share the fields set below. The
    // capsule is 2 high around y = 1, so its foot is at y = 0, level with the top of the water.
    template <class Control>
    static Control& Boat(const char* name, const char* tag, const Vector3& at, bool isPlayer) {
        GameObject& boat = GameObject::Create(name);
        boat.SetTag(tag);
        boat.transform().SetPosition(at);
        auto& controller = boat.AddComponent<engine::CharacterController>();
        controller.SetCenter(Vector3(0, 1, 0));
        controller.SetRadius(0.8f);
        controller.SetHeight(2);
        Rower(BJSSTBoat::kMan, boat.transform());
        Rower(BJSSTBoat::kWoman, boat.transform());
        // The zone is a child, so it travels and turns with the boat. It reaches 1.25 to each side
        // and 2.5 fore and aft, beyond the capsule's radius of 0.8, and isPlayer tells its trigger
        // whose boat it belongs to.
        GameObject& zone = GameObject::Create("HitZone", &boat.transform());
        auto& box = zone.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetCenter(Vector3(0, 1, 0));
        box.SetSize(Vector3(2.5f, 2, 5));
        zone.AddComponent<BJSSTRollTrigger>().isPlayer = isPlayer;
        // The control joins after the rowers and the zone exist. Its fields are set once
        // AddComponent has returned, so nothing that runs inside that call can rely on them.
        auto& control = boat.AddComponent<Control>();
        control.hitTrigger = &zone;
        control.txShuiHua = &Hidden("ShuiHua", &boat.transform());
        control.txYun = &Hidden("Yun", &boat.transform());
        control.txZhuanQuan = &Hidden("ZhuanQuan", &boat.transform());
        // The name of a template and not an object; it has to match the one registered in SetUp.
        control.txHit = kSpark;
        return control;
    }

    // Makes the water and the course first, then the boats, the stage with its panels and finally
    // the flow. The struct is returned by value and copied into Built.
    static Race Build() {
        Race race;
        GameObject& water = GameObject::Create("Water");
        // With a thickness of 1 around y = -0.5 the surface lies at y = 0, the height at which
        // both boats are placed.
        water.transform().SetPosition(Vector3(0, -0.5f, 0));
        water.AddComponent<engine::BoxCollider>().SetSize(Vector3(400, 1, 400));

        GameObject& endLine = GameObject::Create("EndLine");
        endLine.transform().SetPosition(Vector3(0, 1, kEndLineZ));
        auto& line = endLine.AddComponent<engine::BoxCollider>();
        line.SetIsTrigger(true);
        // Spans x from -30 to 30 and y from -1 to 3, so it takes in both lanes, at x = 0 and x =
        // 12, and the full height of the boats' capsules.
        line.SetSize(Vector3(60, 4, 1));
        endLine.AddComponent<BJSSTEndPoint>();
        race.endLine = &endLine;

        GameObject& path = GameObject::Create("AIPath");
        // Puts the nodes at z = 60, 120, 180 and 240 in the computer's lane, the first one 50
        // beyond the end line. Each is a trigger 8 wide, centred on the lane.
        for (int i = 0; i < 4; ++i) {
            GameObject& node = GameObject::Create("Node (" + std::to_string(i) + ")", &path.transform());
            node.SetTag("AINode");
            node.transform().SetPosition(Vector3(kLaneGap, 1, 60.f * static_cast<float>(i + 1)));
            auto& zone = node.AddComponent<engine::BoxCollider>();
            zone.SetIsTrigger(true);
            zone.SetSize(Vector3(8, 4, 1));
        }
        race.player =
            &Boat<BJSSTPlayerControl>("PlayerBoat", BJSSTRollTrigger::kPlayerTag, Vector3::zero(), true);
        race.computer = &Boat<BJSSTPlayerAIControl>("AIBoat", BJSSTRollTrigger::kComputerTag,
                                                    Vector3(kLaneGap, 0, 0), false);
        // The name and the tag repeat those given to the nodes above, so they have to change
        // together.
        race.computer->path = &path.transform();
        race.computer->pathName = "Node";
        race.computer->nodeTag = "AINode";

        GameObject& ui = GameObject::Create("UI Root");
        ui.AddComponent<engine::UIRoot>();
        auto& stage = GameObject::Create("Stage").AddComponent<BJSSTStageControl>();
        // The opening's signs and the connection notice start hidden, while the labels and the
        // gauge below are visible from the first frame.
        stage.ready = &Hidden("Ready", &ui.transform());
        stage.go = &Hidden("Go", &ui.transform());
        stage.readyGoBg = &Hidden("ReadyGoBg", &ui.transform());
        stage.bleConncet = &Hidden("BleConnect", &ui.transform());
        stage.labelTime = &Label("LabelTime", ui.transform());
        stage.labelDistance = &Label("LabelDistance", ui.transform());
        stage.labelPower = &Label("LabelPower", ui.transform());
        stage.labelForce = &Label("LabelForce", ui.transform());
        stage.spritePower =
            &GameObject::Create("SpritePower", &ui.transform()).AddComponent<engine::UISprite>();
        // Kept as a transform because the gauge moves it; tests read its local position and its
        // object's active flag.
        stage.txPower = &GameObject::Create("TxPower", &ui.transform()).transform();
        // Has no parent, so it stands at the root of the scene. It starts hidden, and the stage
        // switches it on when the race starts.
        GameObject& bgm = Hidden("Bgm", nullptr);
        auto& music = bgm.AddComponent<engine::AudioSource>();
        music.SetClip(engine::AudioClip::Register("bjsst_bgm", 120));
        music.SetLoop(true);
        stage.bgm = &bgm;
        stage.buttonBack = &GameObject::Create("ButtonBack", &ui.transform());
        race.stage = &stage;

        GameObject& rankPanel = Hidden("RankPanel", &ui.transform());
        auto& rank = rankPanel.AddComponent<BJSSTRank>();
        // Row 0 is the first place and row 1 the second. Both need a name label and a picture
        // under these child names.
        for (std::size_t row = 0; row < 2; ++row) {
            GameObject& item = GameObject::Create("Rank" + std::to_string(row), &rankPanel.transform());
            Label("LabelName", item.transform());
            GameObject::Create("TextureHeadimg", &item.transform()).AddComponent<engine::UITexture>();
            rank.ranks[row] = &item;
        }
        rank.headIcon = &GameObject::Create("HeadIcon", &ui.transform()).AddComponent<engine::UITexture>();
        stage.rank = &rankPanel;
        race.rank = &rank;

        GameObject& resultPanel = Hidden("Result", &ui.transform());
        auto& result = resultPanel.AddComponent<BJSSTResultControl>();
        result.myRank = &Hidden("MyRank", &resultPanel.transform());
        // Added switched off, so that the effect does not run until something enables it.
        result.myRank->AddComponent<gamekit::CommonTimedFloat>().SetEnabled(false);
        result.myData = &Hidden("MyData", &resultPanel.transform());
        result.myDataTime = &Hidden("MyDataTime", &resultPanel.transform());
        result.data = &Hidden("Data", &resultPanel.transform());
        result.spriteRank =
            &GameObject::Create("SpriteRank", &resultPanel.transform()).AddComponent<engine::UISprite>();
        result.spriteRank2 =
            &GameObject::Create("SpriteRank2", &resultPanel.transform()).AddComponent<engine::UISprite>();
        result.jiangBei = &Hidden("JiangBei", &resultPanel.transform());
        result.jiangPai = &Hidden("JiangPai", &resultPanel.transform());
        result.labelTime = &Label("ResultTime", resultPanel.transform());
        result.labelDistance = &Label("ResultDistance", resultPanel.transform());
        result.labelCalories = &Label("ResultCalories", resultPanel.transform());
        result.labelSPM = &Label("ResultSPM", resultPanel.transform());
        result.labelPower = &Label("ResultPower", resultPanel.transform());
        result.labelCountDown = &Label("ResultCountDown", resultPanel.transform());
        // Label makes a visible object, so the countdown is hidden by a separate step.
        result.labelCountDown->gameObject().SetActive(false);
        stage.result = &resultPanel;
        race.result = &result;

        auto& powerTX = GameObject::Create("PowerTX").AddComponent<BJSSTPowerTX>();
        powerTX.pre = &GameObject::Create("Flow1");
        powerTX.pre2 = &GameObject::Create("Flow2");
        // Both flow objects need a renderer of their own, since the tiling is written to the
        // material of each.
        for (GameObject* flow : {powerTX.pre.get(), powerTX.pre2.get()})
            flow->AddComponent<engine::Renderer>();
        race.powerTX = &powerTX;
        return race;
    }
};

}  // namespace rowingrooms::testing
