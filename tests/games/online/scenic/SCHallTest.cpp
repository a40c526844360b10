// The scenic hall against a scripted loopback server: the count is asked for once the link is up
// and once per selection; a ride starts also while the link is down; the client of an earlier
// visit is kept, and another family's "Client" object is left alone.

#include "tests/games/online/scenic/SCClientFixture.h"

#include "engine/core/SceneManager.h"
#include "games/online/scenic/SCHallControl.h"
#include "games/online/scenic/SCNetGlobal.h"

namespace scenic::testing {
namespace {

class SCHallTest : public SCClientTest {
protected:
    void SetUp() override {
        SCClientTest::SetUp();
        const int port = server.port();
        engine::Templates::Replace(
            SCClient::kTemplate, [port](engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& object = engine::GameObject::Create(SCClient::kObjectName, parent);
                object.AddComponent<SCClient>().port = port;
                return object;
            });
        engine::SceneManager::Replace("20210330mountain road_1", [] { engine::GameObject::Create("Ride"); });
    }
    static SCHallControl& Hall() { return *SCHallControl::Instance.get(); }
};

TEST_F(SCHallTest, TheCountIsAskedForOnceTheLinkIsUp) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(SCHallControl::kSceneName));
    Step();
    EXPECT_EQ(Hall().onlineLabel->text(), "目前有0在线");
    peer = server.Accept();
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(ReadConnect(*peer), -1);
    ASSERT_TRUE(StepUntil([] { return !Hall().getOnline; }));
    EXPECT_EQ(peer->ReadInt(), 1002);
    EXPECT_EQ(peer->ReadInt(), 0);
    Deliver(WireBytes().I32(1002).I32(5));
    EXPECT_EQ(Hall().onlineLabel->text(), "目前有5在线");
    // Selecting the scene that is selected neither resets the count nor asks again.
    Hall().SelectGame(0);
    StepFrames(3);
    EXPECT_EQ(Hall().onlineCount, 5);
    EXPECT_EQ(peer->ReadInt(100ms), std::nullopt);
}

TEST_F(SCHallTest, AStartWhileTheLinkIsDownLoadsTheRide) {
    server.Stop();
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(SCHallControl::kSceneName));
    StepFrames(2);
    ASSERT_TRUE(Hall().StartGame());
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "20210330mountain road_1");
    EXPECT_EQ(SCNetGlobal::sceneID, 0);
}

TEST_F(SCHallTest, AnEmptySceneIdStartsNothing) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(SCHallControl::kSceneName));
    Step();
    Hall().SelectGame(2);
    EXPECT_FALSE(Hall().StartGame());
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SCHallControl::kSceneName);
}

TEST_F(SCHallTest, AReturnFindsTheClientAndMakesNoSecond) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(SCHallControl::kSceneName));
    Step();
    SCClient* first = SCClient::Instance.get();
    ASSERT_NE(first, nullptr);
    peer = server.Accept();
    ASSERT_NE(peer, nullptr);
    engine::SceneManager::LoadScene(SCHallControl::kSceneName);
    StepFrames(2);
    EXPECT_EQ(SCClient::Instance.get(), first);
    EXPECT_EQ(server.Accept(200ms), nullptr);
}

TEST_F(SCHallTest, AnotherFamilysClientObjectIsLeftAlone) {
    engine::GameObject& other = engine::GameObject::Create(SCClient::kObjectName);
    engine::DontDestroyOnLoad(other);
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(SCHallControl::kSceneName));
    Step();
    ASSERT_NE(SCClient::Instance.get(), nullptr);
    EXPECT_NE(&SCClient::Instance->gameObject(), &other);
    EXPECT_EQ(other.GetComponent<SCClient>(), nullptr);
    // Back ends the scenic client only.
    Hall().Back();
    Step();
    EXPECT_EQ(SCClient::Instance.get(), nullptr);
    EXPECT_FALSE(other.destroyRequested());
}

}  // namespace
}  // namespace scenic::testing
