/*
 * Runs the TCP server on loopback with a small session that answers each code with the next
 * number, and reads the answers as raw integers from a plain socket. A test sees the server's
 * decisions from outside, as an answer or as the end of the connection: for broken framing,
 * silence, too many connections and a stop. The last test covers a port that is already taken.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "net/MessageBuilder.h"
#include "net/TcpSocket.h"
#include "standins/gameservers/common/TcpServer.h"
#include "tests/support/gameserver/ScriptedServer.h"

namespace {

using namespace std::chrono_literals;

// A session that answers every whole message with its code + 1; 7 carries an int, 8 a text.
void Answer(const std::shared_ptr<gameservers::Connection>& connection) {
    // The fields of 7 and 8 are read though their values are not needed, because the next message
    // begins after them. A failed read sends no answer.
    connection->ReadMessages([&](std::int32_t code, net::FieldReader& fields) {
        if (code == 7)
            (void)fields.Int();
        if (code == 8)
            (void)fields.Text();
        if (fields.ok())
            connection->Send(net::MessageBuilder(code + 1).Take());
    });
}

struct Client {
    explicit Client(int port) { EXPECT_TRUE(socket.Connect("127.0.0.1", port, 2s, {}, error)) << error; }
    bool Send(const net::Bytes& bytes) { return socket.SendAll(bytes, error); }
    // The next int32, or none when the server ends the connection.
    std::optional<std::int32_t> Read() {
        net::Bytes bytes(4);
        std::size_t got = 0;
        // TCP may deliver the four bytes in pieces, so the loop gathers them. Zero or less from
        // Receive means that no more will come.
        while (got < 4) {
            const long n = socket.Receive({bytes.data() + got, 4 - got});
            if (n <= 0)
                return std::nullopt;
            got += static_cast<std::size_t>(n);
        }
        // The lowest byte comes first: 4, 0, 0, 0 reads as 4.
        return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24);
    }
    net::TcpSocket socket;
    std::string error;
};

TEST(TcpServerTest, ServesEveryConnectionOnItsOwnThread) {
    gameservers::TcpServer server({});
    ASSERT_TRUE(server.Start(&Answer));
    Client a(server.port());
    Client b(server.port());
    ASSERT_TRUE(a.Send(net::MessageBuilder(7).Int(1).Take()));
    ASSERT_TRUE(b.Send(net::MessageBuilder(3).Take()));
    // b is read first although a wrote first and is still open, so one connection does not hold up
    // the other.
    EXPECT_EQ(b.Read(), 4);
    EXPECT_EQ(a.Read(), 8);
}

TEST(TcpServerTest, AMessageThatLosesTheFramingEndsTheConnection) {
    gameservers::TcpServer server({});
    ASSERT_TRUE(server.Start(&Answer));
    Client client(server.port());
    // The -2 takes the place of the text's length, so reading the text fails and no 9 comes back.
    ASSERT_TRUE(client.Send(net::MessageBuilder(8).Int(-2).Take()));
    EXPECT_EQ(client.Read(), std::nullopt);
}

TEST(TcpServerTest, AConnectionSilentForTheIdleLimitIsClosed) {
    gameservers::ServerOptions options;
    options.idleLimit = 50ms;
    gameservers::TcpServer server(options);
    ASSERT_TRUE(server.Start(&Answer));
    Client client(server.port());
    // The client sends nothing, so this read waits until the server gives up on it after 50 ms.
    EXPECT_EQ(client.Read(), std::nullopt);
}

TEST(TcpServerTest, ConnectionsBeyondTheLimitAreClosedAtOnce) {
    gameservers::ServerOptions options;
    options.maxConnections = 1;
    gameservers::TcpServer server(options);
    ASSERT_TRUE(server.Start(&Answer));
    Client first(server.port());
    // The exchange makes sure that the first connection is being served, and so fills the limit of
    // one, before the second arrives.
    ASSERT_TRUE(first.Send(net::MessageBuilder(3).Take()));
    EXPECT_EQ(first.Read(), 4);
    Client second(server.port());
    // The system can complete a connection before the server decides on it, so the refusal shows
    // here and not in Connect.
    EXPECT_EQ(second.Read(), std::nullopt);
}

TEST(TcpServerTest, StopEndsEveryConnection) {
    gameservers::TcpServer server({});
    ASSERT_TRUE(server.Start(&Answer));
    Client client(server.port());
    ASSERT_TRUE(client.Send(net::MessageBuilder(3).Take()));
    // The answer shows that the session is running, so Stop has a live connection to end.
    EXPECT_EQ(client.Read(), 4);
    server.Stop();
    EXPECT_EQ(client.Read(), std::nullopt);
}

TEST(TcpServerTest, AnAddressThatCannotBeBoundIsRefusedWithALogLine) {
    // This server holds the port that the one under test is told to use.
    engine::testing::ScriptedServer taken;
    std::string logged;
    gameservers::ServerOptions options;
    options.port = taken.port();
    options.log = [&](const std::string& line) { logged += line; };
    gameservers::TcpServer server(options);
    EXPECT_FALSE(server.Start(&Answer));
    EXPECT_NE(logged.find("cannot listen"), std::string::npos);
}

}  // namespace
