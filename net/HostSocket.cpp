/*
 * Keeps one process-wide current socket and a flag saying whether it is connected, with sends and
 * receives that act on it. SocketConnection makes a new socket current, connects it and then sets
 * the flag. Callers that keep their own socket pass it to IsConnected and ClearConnected, which
 * compare it with the current one, so a replaced socket counts as not connected.
 */
#include "net/HostSocket.h"

#include <array>
#include <mutex>
#include <vector>

#include "engine/core/Loop.h"
#include "net/LittleEndian.h"
#include "net/NetLog.h"
#include "net/TypeConvert.h"

namespace net {
namespace {

constexpr const char* kTag = "net";

// Serialises the changes of the pair (mSocket, bConnect), so that a flag always belongs to the
// socket it was set for.
std::mutex& transitions() {
    // A function-local static is built on first use, so the mutex is ready even for calls during
    // static initialisation.
    static std::mutex m;
    return m;
}

const engine::ResetHook resetHostSocket{&HostSocket::ResetToDefaults};

void SendOnCurrent(const Bytes& bytes) {
    const auto socket = HostSocket::mSocket.load();
    std::string error;
    // A failure is only logged and the caller is not told; with no current socket nothing happens.
    if (socket && !socket->SendAll(bytes, error))
        NetLog::Warning(kTag, "send failed: " + error);
}

// Fills `into` from the current socket, taking no byte more; false when it cannot.
bool ReceiveOnCurrent(std::span<std::uint8_t> into) {
    const auto socket = HostSocket::mSocket.load();
    if (!socket)
        return false;
    // TCP may deliver a value in pieces: for 4 bytes, a receive of 1 leaves got at 1 and the next
    // asks for the other 3. A result of 0 or less gives up.
    for (std::size_t got = 0; got < into.size();) {
        const long n = socket->Receive(into.subspan(got));
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

template <class T>
T ReceiveValue() {
    std::array<std::uint8_t, sizeof(T)> bytes{};
    // A failed receive gives 0, the same as a received 0.
    return ReceiveOnCurrent(bytes) ? le::Load<T>(bytes.data()) : T{};
}

}  // namespace

SocketSlot HostSocket::mSocket;

std::shared_ptr<TcpSocket> HostSocket::SocketConnection(const std::string& LocalIP, int LocalPort,
                                                        const std::stop_token& stop) {
    auto socket = std::make_shared<TcpSocket>();
    {
        std::lock_guard lock(transitions());
        // Made current before the connect, with the flag down, so the previous socket stops
        // counting as connected at once.
        mSocket.store(socket);
        bConnect = false;
    }
    std::string error;
    if (!socket->Connect(LocalIP, LocalPort, kConnectTimeout, stop, error)) {
        NetLog::Warning(kTag,
                        "connection to " + LocalIP + ":" + std::to_string(LocalPort) + " failed: " + error);
        // The unconnected socket is returned and not null; callers tell the outcome by
        // IsConnected.
        return socket;
    }
    socket->SetSendTimeout(kSendTimeout);
    std::lock_guard lock(transitions());
    // Another call may have replaced the socket during the connect; the flag must not go up for
    // that other one.
    if (mSocket.holds(socket.get()))
        bConnect = true;
    return socket;
}

bool HostSocket::IsConnected(const TcpSocket* socket) {
    return bConnect && mSocket.holds(socket);
}

void HostSocket::ClearConnected(const TcpSocket* socket) {
    std::lock_guard lock(transitions());
    // A late clear for a replaced socket leaves the flag of its successor alone.
    if (mSocket.holds(socket))
        bConnect = false;
}

void HostSocket::Send(std::int16_t value) {
    SendOnCurrent(TypeConvert::GetBytes(value));
}
void HostSocket::Send(std::int32_t value) {
    SendOnCurrent(TypeConvert::GetBytes(value));
}
void HostSocket::Send(std::int64_t value) {
    SendOnCurrent(TypeConvert::GetBytes(value));
}
void HostSocket::Send(const std::string& text) {
    // The characters go out as they are, with no length in front, so the receiver must know the
    // length that ReceiveString takes.
    SendOnCurrent(Bytes(text.begin(), text.end()));
}

std::int16_t HostSocket::ReceiveShort() {
    return ReceiveValue<std::int16_t>();
}
std::int32_t HostSocket::ReceiveInt() {
    return ReceiveValue<std::int32_t>();
}
std::int64_t HostSocket::ReceiveLong() {
    return ReceiveValue<std::int64_t>();
}

std::string HostSocket::ReceiveString(int length) {
    // Returns before the conversion to size_t, which would turn a negative length into a huge one.
    if (length <= 0)
        return {};
    Bytes bytes(static_cast<std::size_t>(length));
    if (!ReceiveOnCurrent(bytes))
        return {};
    return std::string(bytes.begin(), bytes.end());
}

void HostSocket::ResetToDefaults() {
    // Both change under one lock, so the flag cannot outlast its socket. The socket is not shut
    // down here.
    std::lock_guard lock(transitions());
    mSocket.store(nullptr);
    bConnect = false;
}

}  // namespace net
