// The red packets and the chat against a scripted server: a batch spawns over the link with its
// sound, effect and banner, a touch hides a packet before the server answers, 1011 takes every
// packet with its sound, the packets go with the link and come back with it, a return from the
// background checks them again, and chat lines go out as 1006.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "games/online/partner/AudioController.h"
#include "games/online/partner/Hongbao.h"
#include "games/online/partner/SpecialEfficiencyControl.h"
#include "net/TypeConvert.h"
#include "tests/games/online/partner/PartnerClientFixture.h"

namespace partner::testing {
namespace {

GameUIControl& Ui() {
    return *GameUIControl::s_instance.get();
}

// A batch of `count` packets of batch `id`, in the first group, at its first points.
WireBytes Batch(std::int32_t id, int count, std::int32_t countdown = 60) {
    WireBytes body;
    for (int i = 0; i < count; ++i) body.Then(WireBytes().I32(id).I32(i).I32(150).I32(i).I16(0).I32(1));
    return WireBytes().I32(1007).I32(countdown).I32(count).Body(body);
}

std::vector<engine::GameObject*> Packets() {
    std::vector<engine::GameObject*> packets;
    for (engine::Transform* child : Ui().hongbaoPar->transform().children())
        packets.push_back(&child->gameObject());
    return packets;
}

int ShownPackets() {
    int shown = 0;
    for (engine::GameObject* packet : Packets()) shown += packet->activeInHierarchy() ? 1 : 0;
    return shown;
}

int Sounds(const std::string& name) {
    int count = 0;
    for (engine::Transform* child : AudioController::Instance->transform().children())
        count += child->name() == name ? 1 : 0;
    return count;
}

class PartnerPacketLinkTest : public PartnerClientTest {
protected:
    // The next message other than a pose: its code.
    std::optional<std::int32_t> NextRequest() {
        std::optional<std::int32_t> code;
        while ((code = peer->ReadInt()) && *code == 1005)
            if (!peer->Read(30))
                return std::nullopt;
        return code;
    }
    std::string ReadText() {
        const auto bytes = peer->ReadInt();
        if (!bytes)
            return "?";
        const auto text = peer->Read(static_cast<std::size_t>(*bytes));
        return text ? net::TypeConvert::GetString(*text) : "?";
    }
};

TEST_F(PartnerPacketLinkTest, ABatchSpawnsWithItsSoundEffectAndBannerAnd1011TakesEveryPacket) {
    PlacedWorld();
    Deliver(Batch(0, 5));  // a first id of 0 is the id last spawned: nothing spawns
    EXPECT_TRUE(Packets().empty());
    Deliver(Batch(1, 5));
    Step();
    EXPECT_EQ(ShownPackets(), 5);
    EXPECT_EQ(Sounds("HongBaoStart"), 1);
    EXPECT_TRUE(SpecialEfficiencyControl::Instance->hbcxObj->activeSelf());
    EXPECT_TRUE(Ui().hongbaoObj->activeSelf());
    const std::vector<engine::GameObject*> first = Packets();
    Deliver(Batch(1, 5));  // the same id again refreshes the records only
    EXPECT_EQ(Packets(), first);
    Deliver(WireBytes().I32(1011));
    EXPECT_EQ(Sounds("qiangdaohongbao"), 5);
    Step();
    EXPECT_TRUE(Packets().empty());
    EXPECT_EQ(Ui().hongbaozongshu->text(), "0");
}

TEST_F(PartnerPacketLinkTest, AWinIsCountedAndItsLineDrawnAndATouchHidesAPacketAtOnce) {
    PlacedWorld();
    Deliver(Batch(1, 2));
    Step();
    Deliver(WireBytes().I32(1009).I32(0).I32(kOwnPlayer).Text(u"小明"));
    EXPECT_EQ(Ui().wodehongbao->text(), "1.50");
    EXPECT_EQ(ShownPackets(), 1);
    StepSeconds(0.25f);
    ASSERT_EQ(Ui().hongbaohuode->transform().childCount(), 1);
    engine::Transform& line = *Ui().hongbaohuode->transform().GetChild(0);
    EXPECT_EQ(line.name(), "zuo0");
    EXPECT_EQ(line.localPosition().y, 70);
    EXPECT_EQ(line.gameObject().GetComponent<engine::UILabel>()->text(), "小明获得[F1FF00]1.50[-]元");
    // The own avatar runs into the other packet: it hides before any answer, and asks for it.
    engine::GameObject& packet = *Packets()[1];
    ASSERT_TRUE(packet.activeSelf());
    GameControl::Instance->PlayerObj->transform().SetPosition(packet.transform().position());
    StepFrames(3);
    EXPECT_FALSE(packet.activeSelf());
    EXPECT_EQ(TamsuGlobal::redPacketList[1].isgrab, 0);
    EXPECT_EQ(NextRequest(), 1008);
}

TEST_F(PartnerPacketLinkTest, ThePacketsGoWithTheLinkAndComeBackWithIt) {
    PlacedWorld();
    Deliver(Batch(1, 3));
    Step();
    ASSERT_EQ(ShownPackets(), 3);
    const int port = server.port();
    server.Stop();
    peer->Reset();
    ASSERT_TRUE(StepUntil([] { return !Client::Instance->connected(); }));
    Step();
    EXPECT_FALSE(Ui().hongbaoPar->activeSelf());
    EXPECT_EQ(ShownPackets(), 0);
    engine::testing::ScriptedServer again(port);
    peer = again.Accept(10s);
    ASSERT_NE(peer, nullptr);
    ASSERT_TRUE(StepUntil([] { return Client::Instance->connected(); }));
    Step();
    EXPECT_EQ(ShownPackets(), 3);
}

TEST_F(PartnerPacketLinkTest, AReturnFromTheBackgroundAsksForTheBatchAndChecksThePackets2sLater) {
    PlacedWorld();
    Deliver(Batch(1, 2));
    Step();
    // Taken while the application was away, with no packet told of it yet.
    engine::Application::SetPaused(true);
    Step();
    engine::GameObject& packet = *Packets()[0];
    packet.SetActive(false);
    TamsuGlobal::redPacketList[0].isgrab = 0;
    engine::Application::SetPaused(false);
    Step();
    EXPECT_EQ(NextRequest(), 1007);
    StepSeconds(1.9f);
    EXPECT_FALSE(packet.activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(packet.activeSelf());
}

TEST_F(PartnerPacketLinkTest, AChatLineGoesOutAs1006AndAnEmptyOneToo) {
    PlacedWorld();
    Ui().fasongkuangin->SetValue("大家好");
    Ui().Fasongxinxi();
    ASSERT_EQ(NextRequest(), 1006);
    EXPECT_EQ(ReadText(), "小明");
    EXPECT_EQ(ReadText(), "大家好");
    StepSeconds(10.1f);
    Ui().Fasongxinxi();
    ASSERT_EQ(NextRequest(), 1006);
    EXPECT_EQ(ReadText(), "小明");
    EXPECT_EQ(ReadText(), "");
}

}  // namespace
}  // namespace partner::testing
