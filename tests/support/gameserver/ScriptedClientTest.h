#pragma once
// The part that every game client's fixture against a scripted loopback server shares: the server
// and the peer it accepted, frames stepped while the client's threads work, and messages
// delivered to the client and handed over to its main thread. `Client` is the client component
// (its `Instance` and `core()`); `Base` is the engine fixture the family's tests start from.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "net/Bytes.h"
#include "net/HostSocket.h"
#include "tests/support/EngineTest.h"
#include "tests/support/gameserver/ScriptedServer.h"

namespace engine::testing {

template <class Client, class Base = EngineTest>
class ScriptedClientTest : public Base {
protected:
    // Steps frames until the condition holds, waiting for the receive thread between frames;
    // at most `timeout` of real time.
    static bool StepUntil(const std::function<bool()>& condition,
                          std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        return Base::StepWhileThreadsWork(condition, timeout);
    }

    // Accepts the client's connection, lets `readFirst` read what the client sends first, and steps
    // until the client counts itself connected.
    void AcceptConnection(const Client& client, const std::function<void(ScriptedPeer&)>& readFirst) {
        peer = server.Accept();
        EXPECT_NE(peer, nullptr);
        if (peer)
            readFirst(*peer);
        EXPECT_TRUE(StepUntil([&] { return client.connected(); }));
    }

    // Sends messages to the client, waits until its receive thread has handed all of them over,
    // and runs the frame that applies them.
    void Deliver(const net::Bytes& bytes, std::size_t messages = 1) {
        ASSERT_TRUE(peer->Send(bytes));
        ASSERT_TRUE(WaitForHandOver(messages));
        Base::Step();
    }

    // Waits (real time, bounded) until that many messages wait for the main thread.
    static bool WaitForHandOver(std::size_t messages) {
        return Base::WaitForThreads(
            [messages] {
                auto* core = Client::Instance ? Client::Instance->core() : nullptr;
                return core && core->waiting() >= messages;
            },
            std::chrono::seconds(5));
    }

    // Whether the last frame's GUI pass drew a control of that kind and text.
    static bool Drawn(GUIControlKind kind, const std::string& text) {
        const auto& pass = GUI::lastPass();
        return std::any_of(pass.begin(), pass.end(),
                           [&](const GUIControl& c) { return c.kind == kind && c.text == text; });
    }
    // Whether the last frame showed the client's notice that the server cannot be reached.
    static bool NoticeShown() { return Drawn(GUIControlKind::Label, Client::kNotice); }

    // From now on, every read on the game-server connection fails after `wait` without data.
    static void TimeOutReadsAfter(std::chrono::microseconds wait) {
        const timeval timeout{0, static_cast<suseconds_t>(wait.count())};
        setsockopt(net::HostSocket::mSocket.load()->handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout,
                   sizeof(timeout));
    }

    // A screen whose flags and hand-over fields show what the client left there: present (its
    // Instance set) but switched off, so that it neither consumes them nor sends requests.
    template <class Screen>
    static Screen& Show(const char* name) {
        auto& screen = GameObject::Create(name).AddComponent<Screen>();
        screen.SetEnabled(false);
        return screen;
    }

    ScriptedServer server;
    std::unique_ptr<ScriptedPeer> peer;
};

}  // namespace engine::testing
