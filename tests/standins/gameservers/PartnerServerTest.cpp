// The stand-in partner-world server, spoken to with the client's own messages and decoder.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/math/Quaternion.h"
#include "games/online/partner/PartnerDecoder.h"
#include "games/online/partner/PartnerRequests.h"
#include "net/ByteSource.h"
#include "net/FieldReader.h"
#include "net/TcpSocket.h"
#include "standins/gameservers/partner/PartnerCommandLine.h"
#include "standins/gameservers/partner/PartnerServer.h"

namespace {

using namespace std::chrono_literals;
using partner::PartnerRequests;
namespace received = partner::received;

// A participant on the test's thread; every wait is bounded by the socket's receive time-out.
class Peer {
public:
    // Sets up the socket first and then the source that reads from it. If this returns false there
    // is no source yet, so Next must not be called.
    bool Connect(int port) {
        socket_ = std::make_unique<net::TcpSocket>();
        std::string error;
        std::stop_source stop;
        // Nobody requests a stop on this local source, so the two-second limit is what ends a
        // connection attempt that gets no answer.
        if (!socket_->Connect("127.0.0.1", port, 2s, stop.get_token(), error))
            return false;
        // Two seconds and no microseconds. Without this limit a read for a message that never
        // comes would hang the whole test run instead of failing one test.
        timeval wait{2, 0};
        setsockopt(socket_->handle(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        source_ = std::make_unique<net::SocketSource>(*socket_);
        return true;
    }
    // The error text is dropped; a caller learns only whether the message was sent.
    bool Send(const net::Bytes& message) {
        std::string error;
        return socket_->SendAll(message, error);
    }
    // Each message gets a new reader over the same source, so reading goes on where the last
    // message ended. The result is empty when no message could be read, for example after the
    // connection has gone.
    std::optional<partner::ServerMessage> Next() {
        net::FieldReader fields(*source_);
        return partner::ReadServerMessage(fields);
    }
    // The next message of that kind; others before it (the simulated users' poses) are skipped.
    template <class Message>
    std::optional<Message> NextOf(int skipAtMost = 200) {
        // The count is needed beside the receive time-out: simulated users keep sending poses, so
        // the socket may never fall silent. Skipped messages are lost, so a test must ask for
        // kinds in the order in which the server sends them.
        for (int i = 0; i < skipAtMost; ++i) {
            auto message = Next();
            if (!message)
                return std::nullopt;
            // The pointer form of std::get_if gives null for another kind, where std::get would
            // throw.
            if (auto* wanted = std::get_if<Message>(&*message))
                return *wanted;
        }
        return std::nullopt;
    }
    // The x coordinate is the one part of the position a test can set. A failed ASSERT leaves just
    // this helper, and the calling test runs on with the failure recorded.
    void Join(std::int32_t userid, const char* name, std::int16_t model, float x = 0) {
        ASSERT_TRUE(Send(
            PartnerRequests::UserList({x, 0, 0}, engine::Quaternion::identity(), name, 0, model, userid)));
    }

private:
    std::unique_ptr<net::TcpSocket> socket_;
    std::unique_ptr<net::SocketSource> source_;
};

// The server is started by each test and not in SetUp, because the options differ. Peers are
// locals of a test or members of a derived fixture, so they close before the server is destroyed.
class PartnerServerTest : public ::testing::Test {
protected:
    void Start(int bots, const std::function<void(partnerserver::PartnerOptions&)>& change = {}) {
        partnerserver::PartnerOptions options;
        // Port 0 lets the system choose a free port, so runs side by side do not collide. Peers
        // take the real number from server->port() once the server is started.
        options.port = 0;
        options.bots = bots;
        // Calling an empty std::function would throw, so the default is tested first. The change
        // comes after the settings above and can override them, but before the options are moved
        // into the server.
        if (change)
            change(options);
        server = std::make_unique<partnerserver::PartnerServer>(std::move(options));
        ASSERT_TRUE(server->Start());
    }

    // Waits for the server to announce the id, so on return the connection is known to the server.
    // If no id comes, the failure is recorded and -1 is handed out, instead of reading an empty
    // optional.
    std::unique_ptr<Peer> Connected(std::int32_t& playerId) {
        auto peer = std::make_unique<Peer>();
        EXPECT_TRUE(peer->Connect(server->port()));
        const auto id = peer->NextOf<received::PlayerId>();
        EXPECT_TRUE(id.has_value());
        playerId = id ? id->playerid : -1;
        return peer;
    }

    std::unique_ptr<partnerserver::PartnerServer> server;
};

TEST_F(PartnerServerTest, EveryConnectionGetsItsIdAtOnceAndStartPointsInTurn) {
    Start(0);
    std::int32_t first = 0;
    std::int32_t second = 0;
    auto a = Connected(first);
    auto b = Connected(second);
    // Ids rise by one from connection to connection; the test compares the two and does not rely
    // on where the count starts.
    EXPECT_EQ(second, first + 1);
    // Start points go round modulo the smallest group (the boats' four).
    std::vector<std::int32_t> points;
    // One request more than there are points: the fifth gets 0 again. The same connection asks
    // five times, so the turn advances with each request and not with each connection.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(a->Send(PartnerRequests::InGame()));
        const auto point = a->NextOf<received::StartPoint>();
        ASSERT_TRUE(point.has_value());
        points.push_back(point->startPoint);
    }
    EXPECT_EQ(points, (std::vector<std::int32_t>{0, 1, 2, 3, 0}));
    // This peer has not joined, and its heartbeat is answered all the same.
    ASSERT_TRUE(b->Send(PartnerRequests::HeartPacket()));
    EXPECT_TRUE(b->NextOf<received::Logged>().has_value());
}

TEST_F(PartnerServerTest, AJoinIsAnnouncedAndAnsweredWithEveryoneThereThenPosesAreRelayed) {
    Start(0);
    std::int32_t idA = 0;
    std::int32_t idB = 0;
    auto a = Connected(idA);
    a->Join(101, "甲", 12, 5);
    auto b = Connected(idB);
    b->Join(102, "乙", 21);
    // The first user announced to A is B, so A was not told of its own join.
    const auto announced = a->NextOf<received::AddUser>();
    ASSERT_TRUE(announced.has_value());
    EXPECT_EQ(announced->user.playerId, idB);
    EXPECT_EQ(announced->user.username, "乙");
    EXPECT_EQ(announced->user.model, 21);
    EXPECT_EQ(announced->user.userid, 102);
    // The newcomer gets the same kind of message for a user who was there before it, with the
    // position that user gave on joining: x is 5, as passed to Join above.
    const auto listed = b->NextOf<received::AddUser>();
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed->user.playerId, idA);
    EXPECT_EQ(listed->user.position.x, 5);
    // The request carries neither a player id nor a model. The server adds both to the relayed
    // pose: the id of the connection, and model 21 from B's join.
    ASSERT_TRUE(b->Send(PartnerRequests::Position({1, 2, 3}, engine::Quaternion::identity(), 7)));
    const auto pose = a->NextOf<received::Position>();
    ASSERT_TRUE(pose.has_value());
    EXPECT_EQ(pose->pose.playerId, idB);
    EXPECT_EQ(pose->pose.position, engine::Vector3(1, 2, 3));
    EXPECT_EQ(pose->pose.animation, 7);
    EXPECT_EQ(pose->pose.model, 21);
}

TEST_F(PartnerServerTest, AQuitIsBroadcastAndEchoedADropIsBroadcast) {
    Start(0);
    std::int32_t idA = 0;
    std::int32_t idB = 0;
    std::int32_t idC = 0;
    auto a = Connected(idA);
    a->Join(101, "甲", 12);
    auto b = Connected(idB);
    b->Join(102, "乙", 12);
    auto c = Connected(idC);
    c->Join(103, "丙", 12);
    ASSERT_TRUE(b->Send(PartnerRequests::QuitGame()));
    // The one who quits hears of it too, by its own id, and not just the others.
    const auto echoed = b->NextOf<received::QuitGame>();
    ASSERT_TRUE(echoed.has_value());
    EXPECT_EQ(echoed->playerId, idB);
    const auto seen = a->NextOf<received::QuitGame>();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->playerId, idB);
    // Destroying the peer ends its connection without a quit message. The others must still get
    // the same QuitGame, or the lost user would stay in their world.
    c.reset();  // dropped
    const auto dropped = a->NextOf<received::QuitGame>();
    ASSERT_TRUE(dropped.has_value());
    EXPECT_EQ(dropped->playerId, idC);
}

TEST_F(PartnerServerTest, ASecondLoginOfTheSameUserTellsTheEarlierConnection) {
    Start(0);
    std::int32_t first = 0;
    std::int32_t second = 0;
    auto a = Connected(first);
    a->Join(101, "甲", 12);
    auto b = Connected(second);
    // The user id is the same but the player id is new: the server recognises the second login by
    // the user and tells the earlier connection.
    b->Join(101, "甲", 12);
    EXPECT_TRUE(a->NextOf<received::OtherLogin>().has_value());
}

TEST_F(PartnerServerTest, SimulatedUsersAreListedOnJoinAndRoamTheirLoops) {
    Start(3);
    std::int32_t id = 0;
    auto a = Connected(id);
    EXPECT_EQ(id, 4);  // the simulated users hold 1 to 3
    a->Join(101, "甲", 12);
    std::vector<std::int16_t> models;
    // The list sent on joining holds the simulated users in the order of their ids, so the models
    // can be compared as a sequence.
    for (int i = 0; i < 3; ++i) {
        const auto user = a->NextOf<received::AddUser>();
        ASSERT_TRUE(user.has_value());
        models.push_back(user->user.model);
    }
    EXPECT_EQ(models, (std::vector<std::int16_t>{1, 11, 21}));  // a cyclist, a boat, a runner
    const auto first = a->NextOf<received::Position>();
    ASSERT_TRUE(first.has_value());
    std::optional<received::Position> later;
    // Poses of the three users arrive mixed, so one more message may well belong to another. Out
    // of the next twelve the last one from the same user is kept, which gives it the longest time
    // to have moved.
    for (int i = 0; i < 12; ++i) {
        auto pose = a->NextOf<received::Position>();
        ASSERT_TRUE(pose.has_value());
        if (pose->pose.playerId == first->pose.playerId)
            later = pose;
    }
    ASSERT_TRUE(later.has_value());
    EXPECT_NE(later->pose.position, first->pose.position);
}

TEST_F(PartnerServerTest, AResetDropsTheConnectionAbruptly) {
    Start(0);
    std::int32_t id = 0;
    auto a = Connected(id);
    // The result tells whether a connection had that id: true for the one just made, false for
    // 999.
    EXPECT_TRUE(server->Reset(id));
    EXPECT_FALSE(server->Reset(999));
    // Next and not NextOf: the id message has been read and nobody else is in this world, so the
    // first read must already find the connection gone.
    EXPECT_FALSE(a->Next().has_value());
}

TEST_F(PartnerServerTest, AChatLineReachesEveryoneItsSenderIncludedAndTheNoticeFollowsEachJoin) {
    Start(0, [](partnerserver::PartnerOptions& options) {
        options.notice = "今晚八点红包雨";
        // The delay is short because a peer gives up after two seconds of silence.
        options.noticeDelay = 0.3f;
    });
    std::int32_t idA = 0;
    std::int32_t idB = 0;
    auto a = Connected(idA);
    a->Join(101, "甲", 12);
    auto b = Connected(idB);
    b->Join(102, "乙", 21);
    // The peers are read one after the other. The notice for B waits in its socket while A's is
    // being read, so the order of this loop does not matter.
    for (Peer* peer : {a.get(), b.get()}) {
        const auto notice = peer->NextOf<received::Notice>();
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(notice->text, "今晚八点红包雨");
    }
    // The bracketed mark at the start must arrive as it was sent; the server relays the text and
    // does not interpret it.
    ASSERT_TRUE(b->Send(PartnerRequests::Message("乙", "[FF0000]大家好")));
    for (Peer* peer : {a.get(), b.get()}) {
        const auto line = peer->NextOf<received::Message>();
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->line.username, "乙");
        EXPECT_EQ(line->line.message, "[FF0000]大家好");
    }
}

// Two users in a world whose batches of three packets last a second.
class PartnerPacketServerTest : public PartnerServerTest {
protected:
    void SetUp() override {
        // The changes have to go through Start, since the server takes its options when it is
        // built. An interval of 1 lets a test see a batch end and the next one begin without a
        // long wait.
        Start(0, [](partnerserver::PartnerOptions& options) {
            options.packets.interval = 1;
            options.packets.packets = 3;
        });
        a = Connected(idA);
        a->Join(101, "甲", 12);
        b = Connected(idB);
        b->Join(102, "乙", 21);
    }

    std::int32_t idA = 0;
    std::int32_t idB = 0;
    // Members of the derived class are destroyed before those of its base, so both peers close
    // while the server still exists.
    std::unique_ptr<Peer> a;
    std::unique_ptr<Peer> b;
};

TEST_F(PartnerPacketServerTest, TheFirstOfTwoGrabsWinsForEveryoneTheOtherIsRefused) {
    const auto batch = a->NextOf<received::RedPacketsInfo>();
    ASSERT_TRUE(batch.has_value());
    ASSERT_EQ(batch->packets.size(), 3u);
    // The second packet is used, so a server that ignored the index and gave out the first would
    // be noticed below. The reference points into batch, which has to outlive it.
    const partner::RedPacket& packet = batch->packets[1];
    EXPECT_GE(packet.money, 0.01f);
    EXPECT_LE(packet.money, 5.0f);
    EXPECT_GE(packet.type, 1);
    EXPECT_LE(packet.type, 3);
    // B's copy of the batch is read first, so that both are known to have it. The grabs must then
    // follow within the one second the batch lasts.
    ASSERT_TRUE(b->NextOf<received::RedPacketsInfo>().has_value());
    ASSERT_TRUE(a->Send(PartnerRequests::GrabRedPacket(packet.id, packet.index)));
    // The grabs come over two connections, so either may reach the server first. The test
    // therefore takes the winner from the answers and does not assume it is A.
    ASSERT_TRUE(b->Send(PartnerRequests::GrabRedPacket(packet.id, packet.index)));
    // Each sees the one winner; the loser also gets the refusal.
    std::optional<std::int32_t> winner;
    for (Peer* peer : {a.get(), b.get()}) {
        const auto won = peer->NextOf<received::GrabSuccess>();
        ASSERT_TRUE(won.has_value());
        EXPECT_EQ(won->index, packet.index);
        // In the first pass winner is still empty and is just stored; in the second the other peer
        // must name the same player.
        if (winner) {
            EXPECT_EQ(won->playerId, *winner);
        }
        winner = won->playerId;
    }
    Peer& loser = *winner == idA ? *b : *a;
    // The loser has already read past the winner's announcement. A refusal sent before that would
    // have been skipped there, so this read depends on the server sending it afterwards.
    const auto refusal = loser.NextOf<received::Logged>();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->code, 1010);
}

TEST_F(PartnerPacketServerTest, ABatchEndsWithTimeUpAndARequestGetsTheCurrentBatch) {
    const auto first = a->NextOf<received::RedPacketsInfo>();
    ASSERT_TRUE(first.has_value());
    ASSERT_FALSE(first->packets.empty());
    // The countdown of a new batch is the full interval set in SetUp.
    EXPECT_EQ(first->countdown, 1);
    ASSERT_TRUE(a->NextOf<received::TimeUp>(200).has_value());
    const auto next = a->NextOf<received::RedPacketsInfo>();
    ASSERT_TRUE(next.has_value());
    // The id rises by one from batch to batch although each holds three packets. It therefore
    // numbers the batch, and a grab needs the index as well to name a packet.
    EXPECT_EQ(next->packets.front().id, first->packets.front().id + 1);
    ASSERT_TRUE(a->Send(PartnerRequests::GrabRedPacket(next->packets.front().id, 0)));
    // Waiting for the success makes sure the server has recorded the grab before the batch is
    // asked for again.
    ASSERT_TRUE(a->NextOf<received::GrabSuccess>().has_value());
    ASSERT_TRUE(a->Send(PartnerRequests::RedPacketsInfo()));
    const auto current = a->NextOf<received::RedPacketsInfo>();
    ASSERT_TRUE(current.has_value());
    // The same id shows that a request repeats the running batch and does not start another. This
    // has to happen before the second is over, or the next batch would be read here instead.
    EXPECT_EQ(current->packets.front().id, next->packets.front().id);
    // The packet taken stays in the batch and is marked as grabbed, so someone arriving late can
    // tell it from a free one.
    EXPECT_EQ(current->packets.front().isgrab, 1);
}

TEST(PartnerCommandLineTest, ReadsTheNoticeAndTheRedPacketOptions) {
    std::string error;
    const auto command = partnerserver::ParsePartnerCommandLine(
        {"--notice", "欢迎", "--notice-delay", "2.5", "--packet-interval", "30", "--packets", "8"}, error);
    ASSERT_TRUE(command.has_value()) << error;
    EXPECT_EQ(command->options.notice, "欢迎");
    // 2.5 has an exact binary form, so comparing the floats for equality is sound.
    EXPECT_EQ(command->options.noticeDelay, 2.5f);
    EXPECT_EQ(command->options.packets.interval, 30);
    EXPECT_EQ(command->options.packets.packets, 8);
    // An empty command line is valid and leaves the defaults in place: a delay of 10, an interval
    // of 60 and five packets.
    const auto defaults = partnerserver::ParsePartnerCommandLine({}, error);
    EXPECT_EQ(defaults->options.noticeDelay, 10);
    EXPECT_EQ(defaults->options.packets.interval, 60);
    EXPECT_EQ(defaults->options.packets.packets, 5);
    // Each entry breaks one rule: no packets, more than 100, an interval of half a second, a
    // negative delay, a notice of 16384 bytes, and an option without its value. Naming the type of
    // the first entry lets the braces be read as a list of vectors.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--packets", "0"},
                                                {"--packets", "101"},
                                                {"--packet-interval", "0.5"},
                                                {"--notice-delay", "-1"},
                                                {"--notice", std::string(16384, 'a')},
                                                {"--notice"}})
        EXPECT_FALSE(partnerserver::ParsePartnerCommandLine(bad, error).has_value()) << bad[0];
}

TEST(PartnerCommandLineTest, ReadsPortAndBotsAndRefusesNonsense) {
    std::string error;
    const auto command = partnerserver::ParsePartnerCommandLine({"--port", "26000", "--bots", "3"}, error);
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->options.port, 26000);
    EXPECT_EQ(command->options.bots, 3);
    // The host was not given and defaults to the loopback address, so the server is not reachable
    // from other machines unless asked to be.
    EXPECT_EQ(command->options.host, "127.0.0.1");
    EXPECT_EQ(partnerserver::ParsePartnerCommandLine({}, error)->options.port, 25012);
    // The three refusals differ: a number of simulated users above the limit, an option at the end
    // without its value, and an option that does not exist. An unknown option is an error and is
    // not passed over.
    EXPECT_FALSE(partnerserver::ParsePartnerCommandLine({"--bots", "99"}, error).has_value());
    EXPECT_FALSE(partnerserver::ParsePartnerCommandLine({"--port"}, error).has_value());
    EXPECT_FALSE(partnerserver::ParsePartnerCommandLine({"--fly"}, error).has_value());
}

}  // namespace
