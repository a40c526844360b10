/*
 * Turns a configured host into dotted IPv4 text, asking the resolver only when the text is not
 * such an address already, and cuts the port off a host setting.
 */
#include "net/HostName.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <memory>

#include "net/NetLog.h"

namespace net {

std::optional<std::string> Hostname2ip(const std::string& hostname, const std::string& tag) {
    in_addr literal{};
    if (inet_pton(AF_INET, hostname.c_str(), &literal) == 1)
        return hostname;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (!hostname.empty() && getaddrinfo(hostname.c_str(), nullptr, &hints, &found) == 0 && found) {
        // Frees the whole result list on the return below and on the fall through to the error.
        const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, &freeaddrinfo);
        char text[INET_ADDRSTRLEN] = {};
        // The cast holds because the hints ask for AF_INET results only.
        const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof(text)))
            return std::string(text);
    }
    NetLog::Error(tag, "IP Address Error");
    return std::nullopt;
}

std::string HostWithoutPort(const std::string& hostAndPort) {
    // Text without a colon comes back unchanged.
    const auto colon = hostAndPort.rfind(':');
    return colon == std::string::npos ? hostAndPort : hostAndPort.substr(0, colon);
}

}  // namespace net
