#pragma once
// A user written straight into the stand-in's database, with a session issued at the clock's
// time (a session left unused for long lapses, so a fixed date would expire), and stored as the
// application's login, as a login reply leaves the client.

#include <cstdint>
#include <string>

#include "standins/backend/BackendServer.h"

namespace engine::testing {

// The new user's id; `AppGlobal::userid` and the stored session are the user's.
std::int64_t StoreLoginOfNewUser(standins::backend::BackendServer& backend, const std::string& username,
                                 const std::string& phone);

}  // namespace engine::testing
