#pragma once
// The SMS codes the stand-in "sends": one row per code, kept in place of a message to a phone.
// Only the newest code of a phone counts: sending another supersedes the pending one. A code is
// valid until its expiry time and is used up by the login or registration that it completes; a
// number of wrong tries ends it too. Each row keeps the client address that asked for it, for
// the limits on sending. Codes are read by tests and by the developer's outbox listing, never
// written to a log; they are removed some time after they expired.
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
    std::string status;  // "pending", "used", "superseded" or "failed" (too many wrong tries)
};

// TriesUsed: the code was wrong, and it was the last wrong try the code allowed.
enum class SmsCheck { Accepted, NoneSent, Wrong, Expired, TriesUsed };

class SmsOutbox {
public:
    static const std::string_view kSchema;
    // Codes are kept this long after they expired: the window of the limits on sending.
    static constexpr long long kKeepSeconds = 3600;

    explicit SmsOutbox(Connection& connection) : connection_(connection) {}

    // Adds what a database of an older schema lacks.
    static void Upgrade(Connection& connection);

    void Send(std::string_view phone, std::string_view code, std::string_view issued,
              std::string_view expires, std::string_view client = "");
    // Compares `code` with the phone's pending code at the time `now`. A wrong code counts as a
    // try; the `maxTries`-th wrong one (0: none) ends the code.
    [[nodiscard]] SmsCheck Check(std::string_view phone, std::string_view code, std::string_view now,
                                 int maxTries = 0);
    // The phone's pending code is used up.
    void Consume(std::string_view phone);

    // The phone's pending code, expired or not.
    [[nodiscard]] std::optional<std::string> PendingCode(std::string_view phone);
    // The newest messages first, of one phone or (phone "") of all.
    [[nodiscard]] std::vector<SmsMessage> Recent(std::string_view phone, int limit);

    // How many codes were sent to the phone, or for the client address, after `since`.
    [[nodiscard]] int SentTo(std::string_view phone, std::string_view since);
    [[nodiscard]] int SentFor(std::string_view client, std::string_view since);
    // Removes the codes that expired at or before `before`.
    void Purge(std::string_view before);

private:
    Connection& connection_;
};

}  // namespace standins::backend
