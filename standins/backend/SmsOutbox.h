#pragma once
// The SMS codes the stand-in "sends": one row per code, kept in place of a message to a phone.
// Only the newest code of a phone counts: sending another supersedes the pending one. A code is
// valid until its expiry time and is used up by the login or registration that it completes.
// Codes are read by tests and by the developer's outbox listing, never written to a log.
//
// Times are the stored texts "yyyy-MM-dd HH:mm:ss", which compare in time order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standins/backend/Database.h"

namespace standins::backend {

struct SmsMessage {
    std::string phone;
    std::string code;
    std::string issued;
    std::string expires;
    std::string status;  // "pending", "used" or "superseded"
};

enum class SmsCheck { Accepted, NoneSent, Wrong, Expired };

class SmsOutbox {
public:
    static const std::string_view kSchema;

    explicit SmsOutbox(Connection& connection) : connection_(connection) {}

    void Send(std::string_view phone, std::string_view code, std::string_view issued,
              std::string_view expires);
    // Compares `code` with the phone's pending code at the time `now`; changes nothing.
    [[nodiscard]] SmsCheck Check(std::string_view phone, std::string_view code, std::string_view now);
    // The phone's pending code is used up.
    void Consume(std::string_view phone);

    // The phone's pending code, expired or not.
    [[nodiscard]] std::optional<std::string> PendingCode(std::string_view phone);
    // The newest messages first, of one phone or (phone "") of all.
    [[nodiscard]] std::vector<SmsMessage> Recent(std::string_view phone, int limit);

private:
    Connection& connection_;
};

}  // namespace standins::backend
