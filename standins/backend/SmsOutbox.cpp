#include "standins/backend/SmsOutbox.h"

namespace standins::backend {

const std::string_view SmsOutbox::kSchema = R"(
CREATE TABLE IF NOT EXISTS sms_outbox (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    phone TEXT NOT NULL,
    code TEXT NOT NULL,
    issued TEXT NOT NULL,
    expires TEXT NOT NULL,
    status TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS sms_outbox_phone ON sms_outbox(phone, status);
)";

void SmsOutbox::Send(std::string_view phone, std::string_view code, std::string_view issued,
                     std::string_view expires) {
    connection_
        .Query("UPDATE sms_outbox SET status = 'superseded' WHERE phone = ? AND status = 'pending'", phone)
        .Run();
    connection_
        .Query("INSERT INTO sms_outbox (phone, code, issued, expires, status) VALUES (?, ?, ?, ?, 'pending')",
               phone, code, issued, expires)
        .Run();
}

SmsCheck SmsOutbox::Check(std::string_view phone, std::string_view code, std::string_view now) {
    SqliteStatement& statement = connection_.Query(
        "SELECT code, expires FROM sms_outbox WHERE phone = ? AND status = 'pending'", phone);
    if (!statement.Step())
        return SmsCheck::NoneSent;
    const std::string pending = statement.Text(0);
    const std::string expires = statement.Text(1);
    statement.Reset();
    if (expires <= now)
        return SmsCheck::Expired;
    return pending == code ? SmsCheck::Accepted : SmsCheck::Wrong;
}

void SmsOutbox::Consume(std::string_view phone) {
    connection_.Query("UPDATE sms_outbox SET status = 'used' WHERE phone = ? AND status = 'pending'", phone)
        .Run();
}

std::optional<std::string> SmsOutbox::PendingCode(std::string_view phone) {
    SqliteStatement& statement =
        connection_.Query("SELECT code FROM sms_outbox WHERE phone = ? AND status = 'pending'", phone);
    if (!statement.Step())
        return std::nullopt;
    std::string code = statement.Text(0);
    statement.Reset();
    return code;
}

std::vector<SmsMessage> SmsOutbox::Recent(std::string_view phone, int limit) {
    SqliteStatement& statement = connection_.Query(
        "SELECT phone, code, issued, expires, status FROM sms_outbox WHERE ? = '' OR phone = ? ORDER BY id "
        "DESC "
        "LIMIT ?",
        phone, phone, limit);
    std::vector<SmsMessage> messages;
    while (statement.Step()) {
        messages.push_back(
            {statement.Text(0), statement.Text(1), statement.Text(2), statement.Text(3), statement.Text(4)});
    }
    return messages;
}

}  // namespace standins::backend
