#pragma once
// Fixture of the client tests against the stand-in back end in-process: the application scene's
// client talking to a stand-in on 127.0.0.1 with a database in the test's data folder, and
// helpers to take it down and up again, read its SMS outbox and register a user the way the
// application does.

#include <memory>
#include <string>

#include "app/backend/AppPhp.h"
#include "standins/backend/BackendServer.h"
#include "tests/app/backend/PhpTest.h"

class PhpStandinTest : public PhpTest {
protected:
    static inline const AppPhp::Photo kJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 'h', 'e', 'a', 'd'};

    int StartBackend() override;
    void TearDown() override;

    // The back end goes down and comes back on the same port and database. The client's idle
    // connections are closed first, so the server need not wait for them to time out.
    void StopBackend();
    void StartBackendAgain(int port);

    [[nodiscard]] std::string OutboxCode(const std::string& phone);
    // A new user, the way the application registers one: code, phone login answered "2", then
    // the registration with the code the login view verified. The user is logged in after it, and
    // the requests of the hall it opened are answered.
    void RegisterByPhone(const std::string& phone, const std::string& name = "晨跑者");

    standins::backend::BackendOptions options_;
    std::unique_ptr<standins::backend::BackendServer> backend_;
};
