/*
 * Drives a real GameClientCore over loopback TCP against a scripted server and checks what crosses
 * the wire and what reaches the game side. A typical test starts the client through the fixture,
 * accepts the connection as the server, reads the announcement and then sends bytes of its own.
 * Decoded messages wait inside the core until the test calls Drain, which runs the apply callback
 * and fills the fixture's list. The client works on its own thread, so its state is mostly polled
 * with a timeout, and a reconnect serves as the sign that the previous connection is finished.
 */
#include <gtest/gtest.h>

#include <atomic>

#include <sys/socket.h>
#include <sys/time.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/GameClientCore.h"
#include "net/HostSocket.h"
#include "net/MessageBuilder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/gameserver/ScriptedServer.h"

namespace {

using namespace std::chrono_literals;
using engine::testing::ScriptedPeer;
using engine::testing::ScriptedServer;
using net::Bytes;
using net::MessageBuilder;

// A small protocol of the test's own: 7 carries an int, 8 a text, 9 an int and closes the
// connection; every other code has no fields.
constexpr std::int32_t kConnect = 100;
// Sent without fields, so on the wire it is the four-byte code alone and a single ReadInt consumes
// the whole message.
constexpr std::int32_t kHeartbeat = 999;
constexpr std::int32_t kDisconnect = 1001;

// One decoded message. The code decides which of value and text is filled; the other keeps its
// default.
struct Note {
    std::int32_t code = 0;
    std::int32_t value = 0;
    std::string text;
};

// Must read exactly the fields that belong to the code: messages carry no total length, so an
// unread field would be taken for the next command code. An unknown code still gives a note, with
// both fields at their defaults.
std::optional<Note> Decode(std::int32_t code, net::FieldReader& in) {
    Note note{code, 0, {}};
    if (code == 7 || code == 9)
        note.value = in.Int();
    else if (code == 8)
        note.text = in.Text();
    return note;
}

Bytes Int(std::int32_t code, std::int32_t value) {
    return MessageBuilder(code).Int(value).Take();
}

// Polls about once a millisecond. The condition is tested before the clock, so one that already
// holds succeeds whatever the timeout, and false means that it was still unmet after the deadline.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class GameClientCoreTest : public engine::testing::EngineTest {
protected:
    // The core is destroyed before the base teardown, so its destructor still runs inside the
    // engine environment it was used in.
    void TearDown() override {
        core.reset();
        EngineTest::TearDown();
    }

    // The short retry period keeps reconnects quick. The heartbeat period of an hour keeps 999 out
    // of the byte stream, where a test that reads the next int would otherwise trip over it.
    net::GameClientSettings Settings(int port) {
        net::GameClientSettings settings;
        settings.tag = "test";
        settings.host = "127.0.0.1";
        settings.port = port;
        settings.retryPeriod = 20ms;
        settings.heartbeatPeriod = 1h;
        settings.heartbeat = MessageBuilder(kHeartbeat).Take();
        settings.disconnect = MessageBuilder(kDisconnect).Take();
        return settings;
    }

    // The callbacks capture this, so they may run only while the fixture exists. The apply
    // callback appends to a plain vector without a lock, which relies on it running inside Drain
    // on the test's own thread.
    void Start(net::GameClientSettings settings) {
        net::GameClientCore<Note>::Protocol protocol;
        protocol.decode = &Decode;
        protocol.closesConnection = [](const Note& note) { return note.code == 9; };
        protocol.apply = [this](Note& note) { applied.push_back(note); };
        protocol.connectMessage = [this] { return MessageBuilder(kConnect).Int(announced).Take(); };
        core = std::make_unique<net::GameClientCore<Note>>(std::move(settings), std::move(protocol));
        core->StartClient();
    }

    // The next connection, after checking that it begins with the announcement.
    std::unique_ptr<ScriptedPeer> AcceptAnnounced(ScriptedServer& server) {
        // Comes back null when no connection arrives in time, so callers have to check the result
        // before they use it.
        auto peer = server.Accept();
        if (!peer)
            return nullptr;
        // A wrong announcement is recorded as a failure, yet the peer is still returned. The
        // comparison uses the present value of announced, so a test that changes it has to drain
        // before it makes the client reconnect.
        EXPECT_EQ(peer->ReadInt(), kConnect);
        EXPECT_EQ(peer->ReadInt(), announced);
        return peer;
    }

    [[nodiscard]] std::vector<std::int32_t> AppliedValues() const {
        std::vector<std::int32_t> values;
        for (const Note& note : applied) values.push_back(note.value);
        return values;
    }

    std::int32_t announced = 5;
    std::vector<Note> applied;
    std::unique_ptr<net::GameClientCore<Note>> core;
};

TEST_F(GameClientCoreTest, ConnectsAnnouncesItselfAndBeatsItsHeart) {
    ScriptedServer server;
    auto settings = Settings(server.port());
    settings.heartbeatPeriod = 30ms;
    Start(settings);
    auto peer = AcceptAnnounced(server);
    ASSERT_NE(peer, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return core->link().connected(); }));
    // Two in a row show that the heartbeat repeats and is not just sent once after connecting.
    EXPECT_EQ(peer->ReadInt(), kHeartbeat);
    EXPECT_EQ(peer->ReadInt(), kHeartbeat);
    // Counts failed attempts, so it stays at zero when the first attempt succeeds.
    EXPECT_EQ(core->link().socketCount(), 0);
}

TEST_F(GameClientCoreTest, WholeMessagesWaitForTheMainThreadAndKeepTheirOrder) {
    ScriptedServer server;
    Start(Settings(server.port()));
    auto peer = AcceptAnnounced(server);
    ASSERT_NE(peer, nullptr);
    // The three messages go out as one block of 8 + 10 + 8 bytes, so the receiver has to find the
    // borders from the fields. The text message is 10 bytes: code, byte count and one two-byte
    // character.
    Bytes three = Int(7, 1);
    const Bytes text = MessageBuilder(8).Text("两").Take();
    const Bytes last = Int(7, 3);
    three.insert(three.end(), text.begin(), text.end());
    three.insert(three.end(), last.begin(), last.end());
    peer->Send(three);
    // Waiting for all three first gives the next check its meaning: the messages have been
    // received and decoded, and still nothing is applied before the drain.
    ASSERT_TRUE(WaitUntil([&] { return core->waiting() == 3; }));
    EXPECT_TRUE(applied.empty());
    core->Drain();
    ASSERT_EQ(applied.size(), 3u);
    EXPECT_EQ(applied[0].value, 1);
    EXPECT_EQ(applied[1].text, "两");
    EXPECT_EQ(applied[2].value, 3);
}

TEST_F(GameClientCoreTest, TheAnnouncementFollowsTheStateAtTheLastDrain) {
    ScriptedServer server;
    Start(Settings(server.port()));
    auto peer = AcceptAnnounced(server);
    ASSERT_NE(peer, nullptr);
    announced = 42;
    // The client picks up the changed value here, between the change and the close. The reconnect
    // then has to announce 42 instead of 5.
    core->Drain();
    peer->Close();
    auto again = AcceptAnnounced(server);
    EXPECT_NE(again, nullptr);
}

TEST_F(GameClientCoreTest, AnAnnouncementChosenAtConnectTimeFollowsAFlagOfThatMoment) {
    ScriptedServer server;
    // Atomic because the chooser reads it while the client connects, outside any drain, and the
    // test's thread writes it.
    std::atomic<bool> quiet{false};
    auto settings = Settings(server.port());
    settings.chooseConnectMessage = [&quiet] {
        // Empty bytes mean that nothing is sent on connecting.
        return quiet ? Bytes{} : MessageBuilder(kConnect).Int(77).Take();
    };
    Start(settings);
    auto peer = server.Accept();
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(peer->ReadInt(), kConnect);
    EXPECT_EQ(peer->ReadInt(), 77);
    // Set between two drains: the next connect already sees it, and announces nothing.
    quiet = true;
    peer->Close();
    auto again = server.Accept();
    ASSERT_NE(again, nullptr);
    // Once this message has been received the client is past connecting, so the silence checked
    // below means a skipped announcement and not a late one.
    again->Send(Int(7, 1));
    EXPECT_TRUE(WaitUntil([&] { return core->waiting() == 1; }));
    EXPECT_EQ(again->ReadInt(200ms), std::nullopt);
}

TEST_F(GameClientCoreTest, AMessageSentTheMomentTheClientLooksConnectedFollowsTheAnnouncement) {
    ScriptedServer server;
    auto settings = Settings(server.port());
    // A slow announcement: the main thread sends while it is being made, if it can.
    settings.chooseConnectMessage = [] {
        std::this_thread::sleep_for(30ms);
        return MessageBuilder(kConnect).Int(77).Take();
    };
    Start(settings);
    // The client must not look connected before its announcement is out. If it did, the send below
    // could slip in during the 30 ms pause and the server would read 7 before 100.
    ASSERT_TRUE(WaitUntil([&] { return core->link().connected(); }));
    EXPECT_TRUE(core->Send(Int(7, 1)));
    // Accepting this late works because the listener's queue completes the connection by itself;
    // the bytes already sent wait in the socket.
    auto peer = server.Accept();
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(peer->ReadInt(), kConnect);
    EXPECT_EQ(peer->ReadInt(), 77);
    EXPECT_EQ(peer->ReadInt(), 7);
    EXPECT_EQ(peer->ReadInt(), 1);
}

TEST_F(GameClientCoreTest, ReconnectsAfterTheServerCloses) {
    ScriptedServer server;
    Start(Settings(server.port()));
    auto peer = AcceptAnnounced(server);
    ASSERT_NE(peer, nullptr);
    peer->Close();
    auto again = AcceptAnnounced(server);
    ASSERT_NE(again, nullptr);
    // Counts successful connects, the first one included.
    EXPECT_TRUE(WaitUntil([&] { return core->link().connections() == 2; }));
}

TEST_F(GameClientCoreTest, ACommandCodeOfZeroIsTheServerClosing) {
    ScriptedServer server;
    Start(Settings(server.port()));
    auto peer = AcceptAnnounced(server);
    ASSERT_NE(peer, nullptr);
    // Eight zero bytes, of which the first four are the code. The server side keeps its socket
    // open, so the end seen next comes from the client.
    peer->Send(Int(0, 0));
    EXPECT_TRUE(peer->WaitForEnd());
    EXPECT_NE(AcceptAnnounced(server), nullptr);
}

TEST_F(GameClientCoreTest, RetriesEveryPeriodWhileTheServerIsDownAndCountsTheFailures) {
    int port = 0;
    {
        // Opening a server and dropping it again yields a port on which nothing listens, so
        // attempts to reach it are refused.
        ScriptedServer gone;
        port = gone.port();
    }
    Start(Settings(port));
    ASSERT_TRUE(WaitUntil([&] { return core->link().socketCount() >= 3; }));
    EXPECT_FALSE(core->link().connected());
    // The loop still counts as running while it only retries, which is what lets it find the
    // server that appears below.
    EXPECT_TRUE(core->link().startThread());

    ScriptedServer back(port);
    auto peer = AcceptAnnounced(back);
    ASSERT_NE(peer, nullptr);
    // Both conditions are polled together, because success has to set the flag and also bring the
    // failure count back to zero.
    EXPECT_TRUE(WaitUntil([&] { return core->link().connected() && core->link().socketCount() == 0; }));
}

TEST_F(GameClientCoreTest, TheFourthFailedReadInARowClosesTheConnection) {
    ScriptedServer server;
    Start(Settings(server.port()));
    auto peer = AcceptAnnounced(server);
    ASSERT_NE(peer, nullptr);
    // The option below has to be set on the established socket, so the test waits for the
    // connection first.
    ASSERT_TRUE(WaitUntil([&] { return core->link().connected(); }));
    // From the next read on, every read of a command code fails after 30 ms without data (a
    // message with no fields ends the read that is waiting now).
    const timeval wait{0, 30000};
    // Goes through the shared current socket, which is the client's end of the connection. Four
    // timeouts of 30 ms take about 120 ms, far less than the default wait of the polling helper.
    setsockopt(net::HostSocket::mSocket.load()->handle(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    peer->Send(MessageBuilder(55).Take());
    EXPECT_TRUE(peer->WaitForEnd());
    auto again = AcceptAnnounced(server);
    ASSERT_NE(again, nullptr);
    Step();  // the receive thread's log lines reach the log at the frame start
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "4 failed reads in a row"));
}

TEST_F(GameClientCoreTest, ALostFramingDropsTheMessageAndTheConnection) {
    ScriptedServer server;
    Start(Settings(server.port()));
    auto peer = AcceptAnnounced(server);
    ASSERT_NE(peer, nullptr);
    Bytes stream = Int(7, 1);
    // The -2 stands where the byte count of the text belongs. The end of the text is then unknown,
    // and with it the start of whatever follows.
    const Bytes brokenText = MessageBuilder(8).Int(-2).Take();
    const Bytes afterIt = Int(7, 2);
    stream.insert(stream.end(), brokenText.begin(), brokenText.end());
    stream.insert(stream.end(), afterIt.begin(), afterIt.end());
    peer->Send(stream);
    EXPECT_TRUE(peer->WaitForEnd());
    auto again = AcceptAnnounced(server);
    ASSERT_NE(again, nullptr);
    again->Send(Int(7, 3));
    // Two and not three: value 1 came before the break and value 3 over the new connection, while
    // value 2 lay behind the broken text and went down with it.
    ASSERT_TRUE(WaitUntil([&] { return core->waiting() == 2; }));
    core->Drain();
    EXPECT_EQ(AppliedValues(), (std::vector<std::int32_t>{1, 3}));
    Step();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "message 8 abandoned"));
}

TEST_F(GameClientCoreTest, AMessageCutShortByTheServerClosingIsNotApplied) {
    ScriptedServer server;
    Start(Settings(server.port()));
    auto peer = AcceptAnnounced(server);
    ASSERT_NE(peer, nullptr);
    // A whole code and two of the four value bytes. A reader that filled the gap with zeros would
    // hand over a value of 1.
    peer->Send({7, 0, 0, 0, 1, 0});
    peer->Close();
    // The reconnect shows that the receiver is done with the first connection, so an empty list
    // after the drain is final.
    auto again = AcceptAnnounced(server);
    ASSERT_NE(again, nullptr);
    core->Drain();
    EXPECT_TRUE(applied.empty());
}

TEST_F(GameClientCoreTest, AMessageThatEndsTheConnectionIsStillHandedOver) {
    ScriptedServer server;
    Start(Settings(server.port()));
    auto peer = AcceptAnnounced(server);
    ASSERT_NE(peer, nullptr);
    peer->Send(Int(9, 4));
    EXPECT_TRUE(peer->WaitForEnd());
    EXPECT_NE(AcceptAnnounced(server), nullptr);
    // Drained only after the reconnect, which shows that a queued message survives the change of
    // connection.
    core->Drain();
    EXPECT_EQ(AppliedValues(), (std::vector<std::int32_t>{4}));
}

TEST_F(GameClientCoreTest, AClientThatEndsOnTheServerClosingDoesNotComeBack) {
    ScriptedServer server;
    auto settings = Settings(server.port());
    settings.reconnectAfterServerClose = false;
    Start(settings);
    auto peer = AcceptAnnounced(server);
    ASSERT_NE(peer, nullptr);
    peer->Close();
    // 300 ms cover fifteen retry periods of 20 ms, so a client that did come back would show up
    // here.
    EXPECT_EQ(server.Accept(300ms), nullptr);
}

TEST_F(GameClientCoreTest, EndClientTwiceSendsOneDisconnectAndNoHeartbeatAfterIt) {
    ScriptedServer server;
    Start(Settings(server.port()));
    auto peer = AcceptAnnounced(server);
    ASSERT_NE(peer, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return core->link().connected(); }));
    core->EndClient();
    core->EndClient();
    // A heartbeat requested after the end must stay off the wire: the server is to read one 1001
    // and then the end of the stream.
    core->link().SendHeartbeat();
    EXPECT_TRUE(core->link().threadEnd());
    EXPECT_FALSE(core->link().startThread());
    EXPECT_EQ(peer->ReadInt(), kDisconnect);
    EXPECT_TRUE(peer->WaitForEnd());
    EXPECT_FALSE(net::HostSocket::bConnect);
}

TEST_F(GameClientCoreTest, EndClientWakesTheRetryPause) {
    int port = 0;
    {
        ScriptedServer gone;
        port = gone.port();
    }
    auto settings = Settings(port);
    // With ten minutes between attempts, ending in under a minute is possible only if the pause is
    // interrupted.
    settings.retryPeriod = std::chrono::minutes(10);
    Start(settings);
    // A failed attempt sets the shared socket too, so its presence tells that the first attempt
    // was made.
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(net::HostSocket::mSocket); }));
    std::this_thread::sleep_for(20ms);  // the failed attempt is over: the thread pauses
    const auto before = std::chrono::steady_clock::now();
    core->EndClient();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::minutes(1));
}

TEST_F(GameClientCoreTest, EndClientStopsAnAttemptThatWaitsForTheServer) {
    // A listener whose queue is full takes no new connection: the attempt waits.
    ScriptedServer full;
    std::vector<std::unique_ptr<net::TcpSocket>> fillers;
    // Connections that are not accepted pile up in the listener's queue until one fails to connect
    // within 200 ms, the sign that the queue is full. Twenty is only an upper bound, and the list
    // keeps the successful ones open.
    for (int i = 0; i < 20; ++i) {
        auto filler = std::make_unique<net::TcpSocket>();
        std::string error;
        if (!filler->Connect("127.0.0.1", full.port(), 200ms, {}, error))
            break;
        fillers.push_back(std::move(filler));
    }
    Start(Settings(full.port()));
    std::this_thread::sleep_for(50ms);
    const auto before = std::chrono::steady_clock::now();
    core->EndClient();
    // Left alone, the attempt could wait for the whole connect timeout; returning sooner shows
    // that it was cut off.
    EXPECT_LT(std::chrono::steady_clock::now() - before, net::HostSocket::kConnectTimeout);
}

TEST_F(GameClientCoreTest, StartingAgainWhileTheLoopRunsMakesNoSecondConnection) {
    ScriptedServer server;
    Start(Settings(server.port()));
    // The calls below are meant to meet a running loop, so the test first waits until it has
    // begun.
    ASSERT_TRUE(WaitUntil([&] { return core->link().startThread(); }));
    core->StartClient();
    EXPECT_FALSE(core->RestartClient());
    auto peer = AcceptAnnounced(server);
    EXPECT_NE(peer, nullptr);
    EXPECT_EQ(server.Accept(300ms), nullptr);
}

TEST_F(GameClientCoreTest, SendsWhileNotConnectedAreDropped) {
    int port = 0;
    {
        ScriptedServer gone;
        port = gone.port();
    }
    Start(Settings(port));
    // The result tells the caller that the message was not taken.
    EXPECT_FALSE(core->Send(Int(7, 1)));
}

TEST_F(GameClientCoreTest, AnUnresolvedHostNeverConnects) {
    auto settings = Settings(1);
    settings.host = "";
    Start(settings);
    // A host without an address counts as a failed attempt, like a refused connection. Waiting for
    // the count makes the check below follow a finished attempt.
    ASSERT_TRUE(WaitUntil([&] { return core->link().socketCount() >= 1; }));
    EXPECT_FALSE(core->link().connected());
}

}  // namespace
