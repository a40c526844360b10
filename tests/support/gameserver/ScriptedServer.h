#pragma once
// A loopback TCP server that a test scripts by hand: accept the client's connection, read what it
// sends, answer with chosen bytes, close or reset. Every wait is bounded.
//
//   ScriptedServer server;
//   ... client connects to 127.0.0.1:server.port() ...
//   auto peer = server.Accept();
//   EXPECT_EQ(peer->ReadInt(), 1000);
//   peer->Send(bytes);

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "net/Bytes.h"

namespace engine::testing {

using namespace std::chrono_literals;

class ScriptedPeer {
public:
    explicit ScriptedPeer(int handle);
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    bool Send(const net::Bytes& bytes);
    // Exactly `count` bytes within the time-out, or none.
    [[nodiscard]] std::optional<net::Bytes> Read(std::size_t count, std::chrono::milliseconds timeout = 5s);
    [[nodiscard]] std::optional<std::int32_t> ReadInt(std::chrono::milliseconds timeout = 5s);
    // True when the client closes the connection within the time-out (anything it sends before
    // is skipped).
    [[nodiscard]] bool WaitForEnd(std::chrono::milliseconds timeout = 5s);
    // An orderly close, or a reset (the client's next read fails instead of seeing the end).
    void Close();
    void Reset();

private:
    int handle_;
};

class ScriptedServer {
public:
    // Listens on 127.0.0.1, on a free port or on the one given (to come back on after Stop).
    explicit ScriptedServer(int port = 0);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    [[nodiscard]] int port() const { return port_; }
    // The next connection within the time-out, or none.
    [[nodiscard]] std::unique_ptr<ScriptedPeer> Accept(std::chrono::milliseconds timeout = 5s);
    // Stops listening: connection attempts are refused from now on.
    void Stop();

private:
    int listener_ = -1;
    int port_ = 0;
};

}  // namespace engine::testing
