/*
 * Checks the shared current connection and the host name helpers against a scripted server on
 * loopback. SocketConnection makes its new socket the current one even when connecting fails, and
 * the shared flag tells whether it succeeded. The pointer it returns keeps an older socket usable
 * after a newer one has taken its place. The direct send and receive calls work on whichever
 * socket is current, so a connection has to be made before them.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/HostName.h"
#include "net/HostSocket.h"
#include "net/TypeConvert.h"
#include "tests/support/EngineTest.h"
#include "tests/support/gameserver/ScriptedServer.h"

namespace {

using net::HostSocket;

class HostSocketTest : public engine::testing::EngineTest {};

TEST_F(HostSocketTest, AHostNameInsteadOfADottedAddressFailsAndIsLogged) {
    engine::testing::ScriptedServer server;
    // Fails although a server listens on that port: this call takes dotted addresses only and does
    // not look names up.
    const auto socket = HostSocket::SocketConnection("localhost", server.port());
    EXPECT_FALSE(HostSocket::bConnect);
    EXPECT_TRUE(HostSocket::mSocket.holds(socket.get()));
    EXPECT_FALSE(socket->connected());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "not a dotted IPv4 address"));
}

TEST_F(HostSocketTest, ARefusedConnectionFailsAndIsLogged) {
    int port = 0;
    {
        engine::testing::ScriptedServer gone;
        port = gone.port();
    }
    HostSocket::SocketConnection("127.0.0.1", port);
    EXPECT_FALSE(HostSocket::bConnect);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "failed"));
}

TEST_F(HostSocketTest, AReplacedSocketStaysOpenForItsHolder) {
    engine::testing::ScriptedServer server;
    const auto first = HostSocket::SocketConnection("127.0.0.1", server.port());
    ASSERT_TRUE(HostSocket::IsConnected(first.get()));
    auto firstPeer = server.Accept();
    ASSERT_NE(firstPeer, nullptr);

    const auto second = HostSocket::SocketConnection("127.0.0.1", server.port());
    ASSERT_TRUE(HostSocket::IsConnected(second.get()));
    // A socket counts as connected here only while it is the current one; the first is still open
    // but has been replaced.
    EXPECT_FALSE(HostSocket::IsConnected(first.get()));

    // The first holder's late clear does not touch the newer connection's flag.
    HostSocket::ClearConnected(first.get());
    EXPECT_TRUE(HostSocket::bConnect);

    std::string error;
    const net::Bytes hello = net::TypeConvert::GetBytes(std::int32_t{77});
    // Replacing a socket changes only which one is shared, so the holder of the first can still
    // send over it.
    ASSERT_TRUE(first->SendAll(hello, error)) << error;
    EXPECT_EQ(firstPeer->ReadInt(), 77);

    HostSocket::ClearConnected(second.get());
    EXPECT_FALSE(HostSocket::bConnect);
}

TEST_F(HostSocketTest, TheDirectOperationsUseTheCurrentSocketAndUtf8Texts) {
    engine::testing::ScriptedServer server;
    HostSocket::SocketConnection("127.0.0.1", server.port());
    auto peer = server.Accept();
    ASSERT_NE(peer, nullptr);

    HostSocket::Send(std::int16_t{-2});
    HostSocket::Send(std::int32_t{1000});
    HostSocket::Send(std::int64_t{-1});
    // Goes out as bare UTF-8 without a byte count, three bytes and one, unlike the counted UTF-16
    // texts of MessageBuilder.
    HostSocket::Send(std::string("中a"));
    EXPECT_EQ(peer->Read(2), (net::Bytes{0xFE, 0xFF}));
    EXPECT_EQ(peer->ReadInt(), 1000);
    EXPECT_EQ(peer->Read(8), net::Bytes(8, 0xFF));
    EXPECT_EQ(peer->Read(4), (net::Bytes{0xE4, 0xB8, 0xAD, 0x61}));

    // A short 5, an int 7 and three bytes of text, low byte first. The text carries no length, so
    // the reader has to ask for 3.
    peer->Send({0x05, 0x00, 0x07, 0x00, 0x00, 0x00, 0xE4, 0xB8, 0xAD});
    EXPECT_EQ(HostSocket::ReceiveShort(), 5);
    EXPECT_EQ(HostSocket::ReceiveInt(), 7);
    EXPECT_EQ(HostSocket::ReceiveString(3), "中");
    peer->Close();
    // A closed connection reads as 0, so the value alone does not tell it from a zero that was
    // sent.
    EXPECT_EQ(HostSocket::ReceiveLong(), 0);
}

TEST_F(HostSocketTest, ResetDropsTheSocketAndTheFlag) {
    engine::testing::ScriptedServer server;
    HostSocket::SocketConnection("127.0.0.1", server.port());
    ASSERT_TRUE(HostSocket::bConnect);
    HostSocket::ResetToDefaults();
    EXPECT_FALSE(HostSocket::bConnect);
    EXPECT_FALSE(HostSocket::mSocket);
}

TEST(HostNameTest, ADottedAddressIsUsedAsItIs) {
    EXPECT_EQ(net::Hostname2ip("127.0.0.1", "test"), "127.0.0.1");
}

// Runs on the socket fixture because it has to look into the log.
TEST_F(HostSocketTest, ANameThatDoesNotResolveIsAnIpAddressError) {
    EXPECT_EQ(net::Hostname2ip("", "rowingrooms"), std::nullopt);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "IP Address Error"));
    EXPECT_EQ(log().lines().back().tag, "rowingrooms");
}

TEST(HostNameTest, TheHostOfABackEndHostSettingDropsThePort) {
    EXPECT_EQ(net::HostWithoutPort("127.0.0.1:8080"), "127.0.0.1");
    EXPECT_EQ(net::HostWithoutPort("games.example"), "games.example");
}

}  // namespace
