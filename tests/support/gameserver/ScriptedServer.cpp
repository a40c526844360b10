/*
 * Plays the server side of TCP connections on loopback, driven step by step from the test. The
 * listener owns one handle and gives each accepted connection to a peer that owns its own, so a
 * peer keeps working after the listener has stopped. Accepting and receiving first poll the handle
 * for the time that is left and only then make the blocking call. Failures come back as false,
 * null or no value, not as exceptions.
 */
#include "tests/support/gameserver/ScriptedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "net/LittleEndian.h"

namespace engine::testing {
namespace {

// Waits until the handle can be read (or accepted) within the time-out.
bool Readable(int handle, std::chrono::milliseconds timeout) {
    pollfd entry{handle, POLLIN, 0};
    int ready = 0;
    // A signal can end poll early with EINTR, which says nothing about the handle, so poll again.
    do {
        ready = poll(&entry, 1, static_cast<int>(timeout.count()));
    } while (ready < 0 && errno == EINTR);
    // Also true when the other side hung up or the socket failed, as poll reports these unasked;
    // the recv that follows tells them apart from data.
    return ready > 0;
}

}  // namespace

ScriptedPeer::ScriptedPeer(int handle) : handle_(handle) {}

ScriptedPeer::~ScriptedPeer() {
    Close();
}

bool ScriptedPeer::Send(const net::Bytes& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a vanished
        // client into an error return; otherwise SIGPIPE would end the test process.
        const ssize_t n = send(handle_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<net::Bytes> ScriptedPeer::Read(std::size_t count, std::chrono::milliseconds timeout) {
    // One deadline covers all pieces: with a 5 s time-out and half of the bytes arriving after 3
    // s, the rest has 2 s left.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    net::Bytes bytes(count);
    std::size_t got = 0;
    while (got < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !Readable(handle_, left))
            return std::nullopt;
        const ssize_t n = recv(handle_, bytes.data() + got, count - got, 0);
        // Zero is the end of the connection. Bytes already taken by this call are dropped, so a
        // failed Read cannot be resumed.
        if (n <= 0)
            return std::nullopt;
        got += static_cast<std::size_t>(n);
    }
    return bytes;
}

std::optional<std::int32_t> ScriptedPeer::ReadInt(std::chrono::milliseconds timeout) {
    const auto bytes = Read(4, timeout);
    if (!bytes)
        return std::nullopt;
    return net::le::Load<std::int32_t>(bytes->data());
}

bool ScriptedPeer::WaitForEnd(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::uint8_t skipped[256];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !Readable(handle_, left))
            return false;
        const ssize_t n = recv(handle_, skipped, sizeof(skipped), 0);
        // An error such as a reset counts as the end too, not just an orderly close.
        if (n <= 0)
            return true;
    }
}

void ScriptedPeer::Close() {
    if (handle_ >= 0)
        close(handle_);
    // Marks the handle as gone, so the destructor does not close it again after Close or Reset.
    handle_ = -1;
}

void ScriptedPeer::Reset() {
    if (handle_ < 0)
        return;
    // Lingering for zero seconds makes close discard unsent data and send a reset instead of the
    // normal end.
    const linger abort{1, 0};
    setsockopt(handle_, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
    Close();
}

ScriptedServer::ScriptedServer(int port) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    // Lets a new server bind a port whose earlier connections still sit in TIME_WAIT, as when a
    // test brings the server back.
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener_, 16) != 0) {
        Stop();
        return;
    }
    // For port 0 the system chose the port at bind, so the real number is read back.
    socklen_t length = sizeof(address);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
}

ScriptedServer::~ScriptedServer() {
    Stop();
}

std::unique_ptr<ScriptedPeer> ScriptedServer::Accept(std::chrono::milliseconds timeout) {
    if (listener_ < 0 || !Readable(listener_, timeout))
        return nullptr;
    const int handle = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    return handle < 0 ? nullptr : std::make_unique<ScriptedPeer>(handle);
}

void ScriptedServer::Stop() {
    if (listener_ >= 0)
        close(listener_);
    listener_ = -1;
}

}  // namespace engine::testing
