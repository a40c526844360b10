#pragma once
// The address of a user's head picture as every reply gives it: the stored photo the user
// uploaded, served by this back end, or else the picture address the user came with (the
// messaging-service picture, or "" for none).

#include <string>

namespace standins::backend {

// `address`: "http://" and the host the client reached this server under.
[[nodiscard]] std::string HeadAddress(const std::string& headurl, const std::string& photo,
                                      const std::string& address);

}  // namespace standins::backend
