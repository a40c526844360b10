#include "standins/backend/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace standins::backend {
namespace {

constexpr std::chrono::milliseconds kCheckpointInterval{100};
constexpr int kLogPagesAtMost = 2 * WalCheckpointer::kRestartPages;

// Creates the database file for its owner only, and takes group and others' access away from one
// made before; SQLite gives its log files the database file's permissions.
void MakeOwnerOnly(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string name = file.string() + suffix;
        const int flags = O_RDWR | O_CLOEXEC | (*suffix == '\0' ? O_CREAT : 0);
        const int fd = ::open(name.c_str(), flags, S_IRUSR | S_IWUSR);
        if (fd < 0)
            continue;  // no such log file; an unopenable database file SQLite reports itself
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
            (void)::fchmod(fd, status.st_mode & S_IRWXU);
        ::close(fd);
    }
}

}  // namespace

Connection::Connection(const std::filesystem::path& file) {
    MakeOwnerOnly(file);
    // Only the database's writer thread uses the connection, so SQLite's own mutex is not needed.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw DatabaseError("cannot open database " + file.string() + ": " + message);
    }
    // A developer may read the outbox with a second process while the server runs.
    sqlite3_busy_timeout(db_, 5000);
    // WAL with NORMAL sync: a commit is one append to the log, and readers never block the writer.
    // The log is copied back by the checkpointer in the background, never inside a transaction
    // (the automatic checkpoint would run in the commit of whichever request crossed its size).
    // The log file is cut back after the log started over, only when it grew well past the
    // length at which it starts over (cutting and growing it again costs a stall each time).
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute("PRAGMA wal_autocheckpoint=0");
    Execute("PRAGMA journal_size_limit=134217728");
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

bool Connection::HasColumn(std::string_view table, std::string_view column) {
    SqliteStatement& statement = Query("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", table, column);
    const bool found = statement.Step();
    statement.Reset();
    return found;
}

void Connection::Checkpoint() {
    // Passive: waits for nobody; a log a reader still needs is left for the next time.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void Connection::OnCommit(std::function<void(int logPages)> hook) {
    commitHook_ = std::move(hook);
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3*, const char*, int pages) {
            static_cast<Connection*>(self)->commitHook_(pages);
            return SQLITE_OK;
        },
        this);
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
    : connection_(file), checkpointer_(file, kCheckpointInterval, [this] { RequestFinish(); }) {
    connection_.OnCommit([this](int logPages) {
        if (logPages >= WalCheckpointer::kRestartPages)
            checkpointer_.Wake();
        // A checkpointer that cannot keep up (a disk slow to flush) does not let the log grow on.
        if (logPages >= kLogPagesAtMost)
            finishLog_ = true;
    });
    writer_ = std::thread([this] { Write(); });
    try {
        Transact([&](Connection& connection) {
            for (const std::string_view part : schema) connection.Execute(std::string(part).c_str());
        });
    } catch (...) {
        StopWriter();
        throw;
    }
}

Database::~Database() {
    StopWriter();
}

void Database::StopWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (writer_.joinable())
        writer_.join();
}

void Database::Run(Job& job) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(&job);
    }
    wake_.notify_one();
    {
        std::unique_lock lock(job.mutex);
        job.finished.wait(lock, [&] { return job.done; });
    }
    if (job.next)
        Finish(*job.next);
    if (job.error)
        std::rethrow_exception(job.error);
}

void Database::Finish(Job& job) {
    std::lock_guard lock(job.mutex);
    job.done = true;
    job.finished.notify_one();
}

void Database::Write() {
    std::vector<Job*> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty() || finishLog_; });
        if (waiting_.empty() && stopping_)
            return;  // every work is done
        batch.swap(waiting_);
        lock.unlock();
        if (!batch.empty()) {
            RunBatch(batch);
            for (std::size_t i = 0; i + 1 < batch.size(); ++i) batch[i]->next = batch[i + 1];
            Finish(*batch.front());
            batch.clear();
        }
        if (finishLog_.exchange(false)) {
            // The checkpointer copied nearly all, and waits: the rest is a little copying and
            // two flushes.
            connection_.Checkpoint();
            checkpointer_.Finished();
        }
        lock.lock();
    }
}

void Database::RequestFinish() {
    {
        std::lock_guard lock(mutex_);
        finishLog_ = true;
    }
    wake_.notify_one();  // an idle writer does it at once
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
