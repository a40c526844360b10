#pragma once
// The one game-server connection of the process and its connected flag. A client that opens a
// connection replaces the previous one in `mSocket`; the replaced socket is not closed here but
// when its last holder (the client that opened it) lets it go.
//
// `SocketConnection` runs on a client's receive thread; sends come from the main thread and the
// heartbeat timer. Both fields are read and replaced whole by any thread.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>

#include "net/SocketSlot.h"
#include "net/TcpSocket.h"

namespace net {

class HostSocket {
public:
    // How long an attempt waits for the server before it counts as failed.
    static constexpr auto kConnectTimeout = std::chrono::milliseconds(5000);
    // How long a send waits for room before the connection counts as failed.
    static constexpr auto kSendTimeout = std::chrono::milliseconds(2000);

    static SocketSlot mSocket;
    static inline std::atomic<bool> bConnect{false};

    // Makes a new socket the current one and connects it to the dotted IPv4 address (blocking, at
    // most kConnectTimeout, or until stop is requested). bConnect tells the outcome; a failure is
    // logged, never thrown. Returns the new socket, connected or not, for the caller to hold.
    static std::shared_ptr<TcpSocket> SocketConnection(const std::string& LocalIP, int LocalPort,
                                                       const std::stop_token& stop = {});
    // Connected and still the current socket.
    [[nodiscard]] static bool IsConnected(const TcpSocket* socket);
    // Clears bConnect, but only while `socket` is still the current one (a newer connection of
    // another client keeps its flag).
    static void ClearConnected(const TcpSocket* socket);

    // Direct operations on the current socket that no client uses: the values' bytes as
    // TypeConvert encodes them, texts as UTF-8 (not the protocols' UTF-16LE). A receive that
    // cannot complete gives 0 or "".
    static void Send(std::int16_t value);
    static void Send(std::int32_t value);
    static void Send(std::int64_t value);
    static void Send(const std::string& text);
    [[nodiscard]] static std::int16_t ReceiveShort();
    [[nodiscard]] static std::int32_t ReceiveInt();
    [[nodiscard]] static std::int64_t ReceiveLong();
    [[nodiscard]] static std::string ReceiveString(int length);

    static void ResetToDefaults();

    HostSocket() = delete;
};

}  // namespace net
