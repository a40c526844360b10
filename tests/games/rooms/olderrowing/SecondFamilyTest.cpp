// The shared lobby and race are a second family's as well: the same classes instantiated with the
// older family's statics and names make its scenes, which meet on the stand-in room-race server and
// race to the end view while the newer family's statics stay untouched.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/state/AppGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIEventSystem.h"
#include "games/common/KitScenes.h"
#include "games/rooms/common/BarrageCreateDefinitions.h"
#include "games/rooms/common/ButtonSendLikeDefinitions.h"
#include "games/rooms/common/CreateRoomControlDefinitions.h"
#include "games/rooms/common/GameClientDefinitions.h"
#include "games/rooms/common/GameControlDefinitions.h"
#include "games/rooms/common/HallControlDefinitions.h"
#include "games/rooms/common/LobbyButtonsDefinitions.h"
#include "games/rooms/common/PlayerControlDefinitions.h"
#include "games/rooms/common/RoomControlDefinitions.h"
#include "games/rooms/common/RoomRaceClientDefinitions.h"
#include "games/rooms/common/RoomRaceScenesDefinitions.h"
#include "games/rooms/common/SceneControlDefinitions.h"
#include "games/rooms/common/StageControlDefinitions.h"
#include "games/rooms/common/TalkButtonsDefinitions.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"
#include "games/rooms/rowing/BJSSTClient.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "standins/gameservers/roomrace/RoomRaceServer.h"
#include "tests/support/EngineTest.h"

namespace secondfamily {

// A family is a type that passes itself to RoomFamily, which derives the names of its classes from
// it, such as SecondFamily::Client. Global decides which statics the shared code reads and writes.
// Being a distinct type, it gets instantiations of its own, separate from those of other families.
struct SecondFamily : rooms::RoomFamily<SecondFamily> {
    static constexpr const char* kTag = "olderrowing";
    static constexpr const char* kPrefix = "BGDR";
    using Global = olderrowing::BGDRGlobal;
};

}  // namespace secondfamily

using secondfamily::SecondFamily;

// Explicit instantiation compiles every ordinary member of these templates for SecondFamily, even
// those the test never calls, so shared code that fits only one family fails to build here. The
// member bodies come from the Definitions headers included above. The lines stand outside the
// unnamed namespace because an explicit instantiation must be in a namespace that encloses its
// template.
template class rooms::RoomRaceClient<SecondFamily>;
template class rooms::SceneControl<SecondFamily>;
template class rooms::HallControl<SecondFamily>;
template class rooms::ButtonInRoom<SecondFamily>;
template class rooms::CreateRoomControl<SecondFamily>;
template class rooms::RoomControl<SecondFamily>;
template class rooms::ButtonExit<SecondFamily>;
template class rooms::ButtonCreateRoom<SecondFamily>;
template class rooms::ButtonTarget<SecondFamily>;
template class rooms::ButtonFlush<SecondFamily>;
template class rooms::ButtonLastPage<SecondFamily>;
template class rooms::ButtonNextPage<SecondFamily>;
template class rooms::ButtonOutRoom<SecondFamily>;
template class rooms::ButtonStartGame<SecondFamily>;
template class rooms::GameControl<SecondFamily>;
template class rooms::StageControl<SecondFamily>;
template class rooms::GameClient<SecondFamily>;
template class rooms::PlayerControl<SecondFamily>;
template class rooms::ButtonSendLike<SecondFamily>;
template class rooms::BarrageCreate<SecondFamily>;
template class rooms::ButtonSendBarrage<SecondFamily>;
template struct rooms::RoomRaceScenes<SecondFamily>;

namespace {

using namespace std::chrono_literals;
using Scenes = rooms::RoomScenes;
using olderrowing::BGDRGlobal;
using rowingrooms::BJSSTGlobal;

// Runs the second family's scenes against a real server in the same process, with its own small
// helpers for waiting, clicking and looking.
class SecondFamilyTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AppGlobal::userid = "7";
        AppGlobal::username = "小明";
        roomraceserver::RoomRaceOptions options;
        // Port 0 lets the system pick a free port, so test runs do not collide. The real number is
        // known only after Start, which is why port() is read further down.
        options.port = 0;
        server = std::make_unique<roomraceserver::RoomRaceServer>(std::move(options));
        ASSERT_TRUE(server->Start());
        gamekit::Register();
        rooms::RoomRaceScenes<SecondFamily>::Register();
        const int port = server->port();
        // Done after Register, so that the client aimed at this server is the one in use. The
        // factory outlives SetUp, and therefore captures the port by value.
        engine::Templates::Replace(rooms::RoomRaceScenes<SecondFamily>::ClientTemplate(),
                                   [port](engine::Transform* parent) -> engine::GameObject& {
                                       engine::GameObject& object =
                                           engine::GameObject::Create("Client", parent);
                                       object.AddComponent<SecondFamily::Client>().LocalPort = port;
                                       return object;
                                   });
    }
    // Takes things down in the reverse order of SetUp: the server still exists while the base
    // fixture does its work.
    void TearDown() override {
        EngineTest::TearDown();
        server.reset();
    }

    // Limits the wait by real time, not by frames, because the server answers in real time while
    // frames run as fast as they can. The short sleep gives it a chance to reply between frames.
    // The condition is tested first, so one that already holds costs no frame.
    static bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(1ms);
            Step();
        }
        return true;
    }
    // Takes a path below UI Root and returns false when nothing is there, so a wrong path fails
    // the calling assertion.
    static bool Click(const std::string& path) {
        engine::Transform* found = engine::GameObject::Find("UI Root")->transform().Find(path);
        return found && engine::UIEventSystem::Click(found->gameObject());
    }
    // An object under an inactive parent counts as hidden, and so does one that does not exist.
    static bool Shown(const std::string& path) {
        engine::Transform* found = engine::GameObject::Find("UI Root")->transform().Find(path);
        return found && found->gameObject().activeInHierarchy();
    }

    std::unique_ptr<roomraceserver::RoomRaceServer> server;
};

// Goes from lobby to room to race to end view, and at each stage compares the two families'
// statics: BGDRGlobal has to change while BJSSTGlobal keeps its starting values. Shared code that
// wrote to a fixed family's statics would fail here.
TEST_F(SecondFamilyTest, ItsLobbyAndRaceRunOnItsOwnStatics) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(Scenes::kLobby));
    ASSERT_TRUE(StepUntil(
        [] { return SecondFamily::Client::Instance && SecondFamily::Client::Instance->connected(); }));
    EXPECT_EQ(rowingrooms::BJSSTClient::Instance.get(), nullptr);

    ASSERT_TRUE(Click("HallPanel/CreateRoom"));
    // Calls the control directly instead of clicking a target button, which allows a distance of
    // only 5, so the race is over soon.
    SecondFamily::CreateRoomControl::Instance->CreateRoom(rooms::TargetMode::Distance, 5);
    // The Start button shows only once the room panel is up, so the room numbers can be compared
    // after this wait.
    ASSERT_TRUE(StepUntil([] { return Shown("RoomPanel/Start"); }));
    EXPECT_GT(BGDRGlobal::myRoomInfo.roomid, 0);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.roomid, 0);
    ASSERT_TRUE(Click("RoomPanel/Start"));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == Scenes::kRace; }));
    ASSERT_TRUE(StepUntil([] { return BGDRGlobal::gameStart; }));

    // A single frame with this key down is all the input the test gives during the race. After
    // that it only waits for gameOver.
    engine::Input::SetKey(engine::KeyCode::Alpha6, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Alpha6, false);
    ASSERT_TRUE(StepUntil([] { return BGDRGlobal::gameOver; }));
    EXPECT_TRUE(Shown("EndView/Row 0"));
    // gameStart is checked along with gameOver because a whole race has run by now, and neither
    // flag may have reached the newer family.
    EXPECT_FALSE(BJSSTGlobal::gameOver);
    EXPECT_FALSE(BJSSTGlobal::gameStart);
}

}  // namespace
