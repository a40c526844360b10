#pragma once
// The address of a game server's host, resolved once when a client is made.

#include <optional>
#include <string>

namespace net {

// A dotted IPv4 address is returned as it is; otherwise the first IPv4 address that name
// resolution gives. None, with the error line "IP Address Error" under the tag, when neither works.
[[nodiscard]] std::optional<std::string> Hostname2ip(const std::string& hostname, const std::string& tag);

// The host part of a back-end host setting ("127.0.0.1:8080" gives "127.0.0.1").
[[nodiscard]] std::string HostWithoutPort(const std::string& hostAndPort);

}  // namespace net
