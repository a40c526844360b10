/*
 * Checks what single server messages change in the user list, the red packets, the chat lines and
 * the overlay. The rows of a table feed one parameterised test, which places the world, delivers a
 * row's messages in order and then calls its check. The small builders before the table assemble
 * the messages, and the checks read the shared static lists and the scene's singletons. Checks
 * that depend on timing or on several messages in one frame send through the fixture themselves.
 */
#include <functional>
#include <string>
#include <vector>

#include "games/online/partner/PlayerControler.h"
#include "tests/games/online/partner/PartnerClientFixture.h"

namespace partner::testing {
namespace {

// Tolerance for a countdown that may have run for one frame before it is read, with a little room
// for rounding: 125 may read as about 124.983.
constexpr float kOneFrame = 1.0f / 60.0f + 1e-4f;

// One red packet record. The 16-bit field is the grabbed flag, fixed at 0 here, so a row that
// needs a grabbed packet writes the record out by hand.
WireBytes Packet(std::int32_t id, std::int32_t index, std::int32_t cents) {
    return WireBytes().I32(id).I32(index).I32(cents).I32(0).I16(0).I32(1);
}

// The packet count goes before the body and is sent even when it is 0, which is how a row empties
// the batch.
WireBytes Batch(std::int32_t countdown, std::vector<WireBytes> packets) {
    WireBytes body;
    for (const WireBytes& packet : packets) body.Then(packet);
    return WireBytes().I32(1007).I32(countdown).I32(static_cast<std::int32_t>(packets.size())).Body(body);
}

// The index is the packet's index field, not its id; the player id decides whether the user's own
// total grows.
WireBytes Grab(std::int32_t index, std::int32_t playerId, std::u16string_view name) {
    return WireBytes().I32(1009).I32(index).I32(playerId).Text(name);
}

WireBytes Chat(std::u16string_view name, std::u16string_view text) {
    return WireBytes().I32(1006).Body(WireBytes().Text(name).Text(text));
}

// One row of the table. Messages may be empty when the check does the sending, and the check
// receives the fixture because a plain lambda has no access to its members.
struct EffectCase {
    const char* name;
    // Messages, each delivered and applied in its own frame.
    std::vector<WireBytes> messages;
    std::function<void(PartnerClientTest&)> check;
};

class PartnerEffectsTest : public PartnerClientTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(PartnerEffectsTest, AppliesItsEffect) {
    PlacedWorld();
    // The world must be placed first: that gives the user the id 40 that the rows about the own
    // player rely on.
    for (const WireBytes& message : GetParam().messages) Deliver(message);
    GetParam().check(*this);
}

// Looked up on each call, because each test loads its own scene; it may be called once the world
// has been entered.
GameUIControl& Ui() {
    return *GameUIControl::s_instance.get();
}

const std::vector<EffectCase> kCases{
    {"a known 1003 appends the user once and makes its avatar and row",
     {PartnerClientTest::AddUser(5, u"小红", 12, 3, 88), PartnerClientTest::AddUser(5, u"别名", 21, 9, 1)},
     [](PartnerClientTest&) {
         // The second message differs in name, model, x and user id, so a row that overwrote
         // instead of ignoring would show up in each of the values below.
         ASSERT_EQ(Client::userList.size(), 1u);
         const Client::Userdata& user = Client::userList[0];
         EXPECT_EQ(user.username, "小红");
         EXPECT_EQ(user.model, 12);
         EXPECT_EQ(user.userid, 88);
         EXPECT_EQ(user.position.x, 3);
         EXPECT_TRUE(user.personNode);
         EXPECT_TRUE(GameClient::AddPlayerIdList.empty());
         EXPECT_EQ(Ui().onlineUsers.at(5), "小红");
     }},
    {"a 1005 for an unknown id adds a nameless user that a later 1003 does not name",
     {PartnerClientTest::Pose(6, 2, 4, 21), PartnerClientTest::AddUser(6, u"小刚", 21)},
     [](PartnerClientTest&) {
         // The pose created the user, and a 1003 for a listed id is dropped whole, so name and
         // user id keep their empty values.
         ASSERT_EQ(Client::userList.size(), 1u);
         EXPECT_EQ(Client::userList[0].username, "");
         EXPECT_EQ(Client::userList[0].animation, 4);
         EXPECT_EQ(Client::userList[0].userid, 0);
         EXPECT_TRUE(Client::userList[0].personNode);
     }},
    {"a 1005 for a known id replaces the pose only",
     {PartnerClientTest::AddUser(5, u"小红", 12, 3, 88), PartnerClientTest::Pose(5, 7, 9, 1)},
     [](PartnerClientTest&) {
         const Client::Userdata& user = Client::userList.at(0);
         EXPECT_EQ(user.position.x, 7);
         EXPECT_EQ(user.animation, 9);
         // The pose carried model 1, but the 12 from the 1003 stays: an existing avatar is not
         // rebuilt by a pose.
         EXPECT_EQ(user.model, 12);
         EXPECT_EQ(user.username, "小红");
     }},
    {"a 1007 with the batch id seen refreshes the records without a spawn",
     {Batch(125, {Packet(70, 0, 150), Packet(71, 1, 20)})},
     [](PartnerClientTest& test) {
         // The overlay spawned the batch in the frame that applied it, and counts down from there.
         EXPECT_FALSE(Ui().chanshenghongbao);
         EXPECT_EQ(Ui().hongbaoPar->transform().childCount(), 2);
         // The id of the first packet serves as the batch id, and comparing it tells a refresh
         // from a new batch.
         EXPECT_EQ(Ui().id, 70);
         EXPECT_NEAR(Ui().daojishi, 125, kOneFrame);
         engine::Transform* first = Ui().hongbaoPar->transform().GetChild(0);
         // Same id 70, now with the grabbed flag set and one packet less: the records are
         // replaced, while the first child must remain the very same object.
         test.Deliver(Batch(100, {WireBytes().I32(70).I32(0).I32(150).I32(0).I16(1).I32(1)}));
         EXPECT_EQ(Ui().hongbaoPar->transform().GetChild(0), first);
         ASSERT_EQ(TamsuGlobal::redPacketList.size(), 1u);
         EXPECT_EQ(TamsuGlobal::redPacketList[0].isgrab, 1);
         EXPECT_NEAR(Ui().daojishi, 100, kOneFrame);
     }},
    {"a 1007 of no packets sets the countdown and empties the batch",
     {Batch(125, {Packet(70, 0, 150)}), Batch(30, {})},
     [](PartnerClientTest&) {
         EXPECT_TRUE(TamsuGlobal::redPacketList.empty());
         EXPECT_NEAR(Ui().daojishi, 30, kOneFrame);
     }},
    {"a 1009 for the user marks the packet, raises the total and names the winner",
     {Batch(60, {Packet(70, 0, 150), Packet(71, 1, 20)}), Grab(1, PartnerClientTest::kOwnPlayer, u"小明")},
     [](PartnerClientTest&) {
         // Index 1 is packet 71 with 20 cents, so the total rises by 0.2 and packet 70 stays open.
         EXPECT_EQ(TamsuGlobal::redPacketList[1].isgrab, 1);
         EXPECT_EQ(TamsuGlobal::redPacketList[0].isgrab, 0);
         EXPECT_FLOAT_EQ(Ui().wodehongbaonum, 0.2f);
         ASSERT_EQ(TamsuGlobal::hongbaolist.size(), 1u);
         EXPECT_EQ(TamsuGlobal::hongbaolist[0].username, "小明");
         EXPECT_FLOAT_EQ(TamsuGlobal::hongbaolist[0].hongbaojine, 0.2f);
         // The overlay took the avatar's flag and redraws the winners shortly.
         EXPECT_FALSE(PlayerControler::s_instance->huodehongbao);
         EXPECT_TRUE(Ui().IsInvoking("ShowHongBao"));
     }},
    {"a 1009 for another player leaves the total",
     {Batch(60, {Packet(70, 0, 150)}), Grab(0, 5, u"小红")},
     [](PartnerClientTest&) {
         // The packet is marked and the winner listed with 150 cents as 1.5, but player 5 is not
         // the user, so the total stays 0.
         EXPECT_EQ(TamsuGlobal::redPacketList[0].isgrab, 1);
         EXPECT_FLOAT_EQ(Ui().wodehongbaonum, 0);
         ASSERT_EQ(TamsuGlobal::hongbaolist.size(), 1u);
         EXPECT_FLOAT_EQ(TamsuGlobal::hongbaolist[0].hongbaojine, 1.5f);
     }},
    {"a 1009 for an index that matches no record changes nothing",
     {Batch(60, {Packet(70, 0, 150)}), Grab(4, PartnerClientTest::kOwnPlayer, u"小明")},
     [](PartnerClientTest&) {
         // The grab names the user, yet without a matching record there is no amount, so neither
         // the total nor the winners nor the flag may move.
         EXPECT_EQ(TamsuGlobal::redPacketList[0].isgrab, 0);
         EXPECT_TRUE(TamsuGlobal::hongbaolist.empty());
         EXPECT_FLOAT_EQ(Ui().wodehongbaonum, 0);
         EXPECT_FALSE(PlayerControler::s_instance->huodehongbao);
         EXPECT_FALSE(Ui().IsInvoking("ShowHongBao"));
     }},
    {"a sixth chat line pushes out the oldest",
     {Chat(u"a", u"1"), Chat(u"b", u"2"), Chat(u"c", u"3"), Chat(u"d", u"4"), Chat(u"e", u"5"),
      Chat(u"f", u"6")},
     [](PartnerClientTest&) {
         // The list holds five lines: after a to f, a is gone and b is the oldest.
         ASSERT_EQ(TamsuGlobal::umlist.size(), 5u);
         EXPECT_EQ(TamsuGlobal::umlist.front().username, "b");
         EXPECT_EQ(TamsuGlobal::umlist.back().message, "6");
         EXPECT_FALSE(Ui().getMessage);  // taken by the overlay, which redraws the lines shortly
         EXPECT_TRUE(Ui().IsInvoking("ShowLiaoTian"));
     }},
    {"a sixth winner pushes out the oldest",
     {Batch(60, {Packet(1, 0, 100), Packet(2, 1, 200), Packet(3, 2, 300), Packet(4, 3, 400),
                 Packet(5, 4, 500), Packet(6, 5, 600)}),
      Grab(0, 5, u"a"), Grab(1, 5, u"b"), Grab(2, 5, u"c"), Grab(3, 5, u"d"), Grab(4, 5, u"e"),
      Grab(5, 5, u"f")},
     [](PartnerClientTest&) {
         // The same limit of five applies to winners; the last one took packet index 5, 600 cents,
         // hence 6.
         ASSERT_EQ(TamsuGlobal::hongbaolist.size(), 5u);
         EXPECT_EQ(TamsuGlobal::hongbaolist.front().username, "b");
         EXPECT_FLOAT_EQ(TamsuGlobal::hongbaolist.back().hongbaojine, 6);
     }},
    {"a 1002 for an id not in the list is not queued",
     {WireBytes().I32(1002).I32(99)},
     [](PartnerClientTest&) { EXPECT_TRUE(GameClient::DelPlayerIdList.empty()); }},
    {"two departures in one frame go over two frames",
     {PartnerClientTest::AddUser(5, u"小红", 12), PartnerClientTest::AddUser(6, u"小刚", 21)},
     [](PartnerClientTest& test) {
         // Both departures go out in one send, and the wait makes sure both have been handed over
         // before the frame. Otherwise the first frame might see just one, and the limit of one
         // removal per frame would go untested.
         ASSERT_TRUE(test.peer->Send(WireBytes().I32(1002).I32(5).I32(1002).I32(6)));
         ASSERT_TRUE(PartnerClientTest::WaitForHandOver(2));
         PartnerClientTest::Step();
         EXPECT_EQ(Client::userList.size(), 1u);
         EXPECT_EQ(Ui().OnlineRow(5), nullptr);
         EXPECT_NE(Ui().OnlineRow(6), nullptr);
         // The second departure stayed queued and is taken now, which leaves both lists empty.
         PartnerClientTest::Step();
         EXPECT_TRUE(Client::userList.empty());
         EXPECT_TRUE(GameClient::DelPlayerIdList.empty());
     }},
    {"a 1002 with the own id closes the connection at once and reconnects",
     {},
     [](PartnerClientTest& test) {
         // Sent directly and followed by no Step: the receive thread closes and reconnects by
         // itself, without waiting for a frame.
         ASSERT_TRUE(test.peer->Send(WireBytes().I32(1002).I32(PartnerClientTest::kOwnPlayer)));
         EXPECT_TRUE(test.peer->WaitForEnd());
         EXPECT_NE(test.server.Accept(), nullptr);
     }},
    {"1012 takes control away",
     {WireBytes().I32(1012)},
     [](PartnerClientTest&) {
         // Both the flag and the static query have to report the loss, since callers may use
         // either.
         EXPECT_FALSE(Client::Instance->canControl);
         EXPECT_FALSE(Client::CanControl());
     }},
    {"1013 sets the notice, 1011 empties the batch",
     {Batch(60, {Packet(70, 0, 150)}), WireBytes().I32(1013).I16(2).I16(0x55E8), WireBytes().I32(1011)},
     [](PartnerClientTest&) {
         // The notice was sent as a 16-bit length of 2 bytes and the single UTF-16 unit 0x55E8,
         // which is this character.
         EXPECT_EQ(TamsuGlobal::notice, "嗨");
         EXPECT_TRUE(TamsuGlobal::redPacketList.empty());
     }},
    {"1008 and unknown commands are logged and read no fields",
     {WireBytes().I32(1008), WireBytes().I32(4242), WireBytes().I32(1000).I32(41)},
     [](PartnerClientTest& test) {
         // The three messages arrive back to back. Had 1008 or 4242 consumed any bytes as fields,
         // the 1000 after them would be misread and the id would not become 41.
         EXPECT_TRUE(test.log().Contains("unknown cmd:1008"));
         EXPECT_TRUE(test.log().Contains("unknown cmd:4242"));
         EXPECT_EQ(TamsuGlobal::playerid, 41);
         // The own row follows the new id.
         EXPECT_NE(Ui().OnlineRow(41), nullptr);
         EXPECT_EQ(Ui().OnlineRow(PartnerClientTest::kOwnPlayer), nullptr);
     }},
};

INSTANTIATE_TEST_SUITE_P(Rows, PartnerEffectsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EffectCase>& info) {
                             // Test names come from the row's index because the descriptions
                             // contain spaces, which test names do not allow. Inserting a row
                             // renumbers those after it.
                             return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace partner::testing
