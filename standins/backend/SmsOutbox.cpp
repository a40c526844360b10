/*
 * Keeps SMS codes as rows whose status starts at pending and ends as used, superseded or failed.
 * Send retires the phone's pending row before it adds the new one, so the lookups by phone expect
 * one pending row at most. Check leaves an accepted code pending; it takes a separate Consume to
 * use it up. The sending limits count rows of every status, so a purge also lowers those counts.
 */
#include "standins/backend/SmsOutbox.h"

namespace standins::backend {

const std::string_view SmsOutbox::kSchema = R"(
CREATE TABLE IF NOT EXISTS sms_outbox (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    phone TEXT NOT NULL,
    code TEXT NOT NULL,
    issued TEXT NOT NULL,
    expires TEXT NOT NULL,
    status TEXT NOT NULL,
    attempts INTEGER NOT NULL DEFAULT 0,
    client TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS sms_outbox_phone ON sms_outbox(phone, status);
)";

void SmsOutbox::Upgrade(Connection& connection) {
    // Each column is tested by itself, so a second run, or one on a table that has only one of
    // them, adds just what is absent.
    if (!connection.HasColumn("sms_outbox", "attempts"))
        connection.Execute("ALTER TABLE sms_outbox ADD COLUMN attempts INTEGER NOT NULL DEFAULT 0");
    if (!connection.HasColumn("sms_outbox", "client"))
        connection.Execute("ALTER TABLE sms_outbox ADD COLUMN client TEXT NOT NULL DEFAULT ''");
    // These follow the new columns because the second index names `client`.
    connection.Execute("CREATE INDEX IF NOT EXISTS sms_outbox_sent ON sms_outbox(phone, issued)");
    connection.Execute("CREATE INDEX IF NOT EXISTS sms_outbox_client ON sms_outbox(client, issued)");
}

void SmsOutbox::Send(std::string_view phone, std::string_view code, std::string_view issued,
                     std::string_view expires, std::string_view client) {
    // This must precede the insert, or it would retire the new code as well.
    connection_
        .Query("UPDATE sms_outbox SET status = 'superseded' WHERE phone = ? AND status = 'pending'", phone)
        .Run();
    connection_
        .Query(
            "INSERT INTO sms_outbox (phone, code, issued, expires, status, client) VALUES (?, ?, ?, ?, "
            "'pending', ?)",
            phone, code, issued, expires, client)
        .Run();
}

SmsCheck SmsOutbox::Check(std::string_view phone, std::string_view code, std::string_view now, int maxTries) {
    SqliteStatement& statement = connection_.Query(
        "SELECT id, code, expires, attempts FROM sms_outbox WHERE phone = ? AND status = 'pending'", phone);
    if (!statement.Step())
        return SmsCheck::NoneSent;
    const std::int64_t id = statement.Int(0);
    const std::string pending = statement.Text(1);
    const std::string expires = statement.Text(2);
    // This counts the current try, but it is stored only if the code proves wrong.
    const std::int64_t attempts = statement.Int(3) + 1;
    statement.Reset();
    // Expiry is tested first, so even the right code is refused from its expiry second on: one
    // that expires at 12:05:00 fails at 12:05:00. The row keeps its status and its count.
    if (expires <= now)
        return SmsCheck::Expired;
    if (pending == code)
        return SmsCheck::Accepted;
    // With maxTries 3 and 2 wrong tries stored, attempts is 3 and the row becomes failed; the next
    // check then answers NoneSent. With maxTries 0 wrong tries are still counted but never end the
    // code.
    const bool last = maxTries > 0 && attempts >= maxTries;
    connection_
        .Query("UPDATE sms_outbox SET attempts = ?, status = ? WHERE id = ?", attempts,
               last ? "failed" : "pending", id)
        .Run();
    return last ? SmsCheck::TriesUsed : SmsCheck::Wrong;
}

void SmsOutbox::Consume(std::string_view phone) {
    // Without a pending code this changes nothing.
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
    // The phone is bound twice, once for each placeholder. The id follows the order of insertion,
    // so it also sorts codes issued in the same second; a negative limit would list every row.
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

int SmsOutbox::SentTo(std::string_view phone, std::string_view since) {
    // A code issued exactly at `since` is not counted, while superseded, used and failed ones are.
    SqliteStatement& statement =
        connection_.Query("SELECT COUNT(*) FROM sms_outbox WHERE phone = ? AND issued > ?", phone, since);
    const int count = statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
    statement.Reset();
    return count;
}

int SmsOutbox::SentFor(std::string_view client, std::string_view since) {
    SqliteStatement& statement =
        connection_.Query("SELECT COUNT(*) FROM sms_outbox WHERE client = ? AND issued > ?", client, since);
    const int count = statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
    statement.Reset();
    return count;
}

void SmsOutbox::Purge(std::string_view before) {
    // Rows go by expiry whatever their status, so a superseded code still counts towards the
    // limits until then.
    connection_.Query("DELETE FROM sms_outbox WHERE expires <= ?", before).Run();
}

}  // namespace standins::backend
