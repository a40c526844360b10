#include "standins/backend/Database.h"

#include <sqlite3.h>

namespace standins::backend {
namespace {

constexpr std::chrono::milliseconds kCheckpointInterval{100};

}  // namespace

Connection::Connection(const std::filesystem::path& file) {
    // Database hands the connection to one thread at a time, so SQLite's own mutex is not needed.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw DatabaseError("cannot open database " + file.string() + ": " + message);
    }
    // A developer may read the outbox with a second process while the server runs.
    sqlite3_busy_timeout(db_, 5000);
    // WAL with NORMAL sync: a commit is one append to the log, and readers never block the writer.
    // The log is copied back by the checkpointer in the background; the writer checkpoints
    // itself only when the log has grown large, and the log file is cut back after that.
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute("PRAGMA wal_autocheckpoint=16384");
    Execute("PRAGMA journal_size_limit=67108864");
    Execute("PRAGMA foreign_keys=ON");
}

Connection::~Connection() {
    statements_.clear();
    sqlite3_close(db_);
}

SqliteStatement& Connection::Prepare(std::string_view sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        found = statements_.emplace(std::string(sql), std::make_unique<SqliteStatement>(db_, sql)).first;
    } else {
        found->second->Reset();
    }
    return *found->second;
}

void Connection::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw DatabaseError("sqlite failed: " + message + " in: " + sql);
    }
}

std::int64_t Connection::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

int Connection::changes() const {
    return sqlite3_changes(db_);
}

void Connection::ResetAll() {
    for (auto& [sql, statement] : statements_) statement->Reset();
}

Database::Database(const std::filesystem::path& file, std::span<const std::string_view> schema)
    : connection_(file), checkpointer_(file, kCheckpointInterval) {
    Transact([&](Connection& connection) {
        for (const std::string_view part : schema) connection.Execute(std::string(part).c_str());
    });
}

void Database::Run(Job& job) {
    std::unique_lock lock(mutex_);
    waiting_.push_back(&job);
    while (!job.done) {
        if (running_) {
            finished_.wait(lock);
            continue;
        }
        // No batch runs: this thread runs everything that waits, its own job included.
        running_ = true;
        std::vector<Job*> batch;
        batch.swap(waiting_);
        lock.unlock();
        RunBatch(batch);
        lock.lock();
        for (Job* done : batch) done->done = true;
        running_ = false;
        finished_.notify_all();
    }
    if (job.error)
        std::rethrow_exception(job.error);
}

void Database::RunBatch(const std::vector<Job*>& batch) {
    try {
        connection_.Execute("BEGIN");
    } catch (...) {
        FailAll(batch, std::current_exception());
        return;
    }
    try {
        for (Job* job : batch) {
            connection_.Prepare("SAVEPOINT work").Run();
            try {
                job->work(connection_);
                connection_.ResetAll();
            } catch (...) {
                job->error = std::current_exception();
                connection_.ResetAll();
                connection_.Prepare("ROLLBACK TO work").Run();
            }
            connection_.Prepare("RELEASE work").Run();
        }
        connection_.Execute("COMMIT");
    } catch (...) {
        // The transaction itself failed (a full disk, a broken file): nothing of the batch stays.
        RollBack();
        FailAll(batch, std::current_exception());
    }
}

void Database::FailAll(const std::vector<Job*>& batch, const std::exception_ptr& error) {
    for (Job* job : batch)
        if (!job->error)
            job->error = error;
}

void Database::RollBack() noexcept {
    connection_.ResetAll();
    try {
        connection_.Execute("ROLLBACK");
    } catch (const DatabaseError&) {
        // SQLite already rolled back on its own (a full disk, an interrupted statement).
    }
}

}  // namespace standins::backend
