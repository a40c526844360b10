#pragma once
// The stand-in's storage: one SQLite connection, used by one writer thread of its own. Every
// access goes through Database::Transact, which hands the work to that thread and waits until it
// ran inside a transaction; the tables read and write through cached prepared statements only.
// The database file (and with it SQLite's log files) is its owner's only: it holds the sessions.
//
//   const auto user = database.Transact([&](Connection& c) { return UserTable(c).ById(id); });

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include "standins/backend/SqliteStatement.h"
#include "standins/backend/WalCheckpointer.h"

struct sqlite3;

namespace standins::backend {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Connection {
public:
    explicit Connection(const std::filesystem::path& file);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The statement of that text, prepared once and reused; reset and without bindings.
    [[nodiscard]] SqliteStatement& Prepare(std::string_view sql);

    // Prepare, then bind the values to the parameters in order.
    template <class... Values>
    [[nodiscard]] SqliteStatement& Query(std::string_view sql, const Values&... values) {
        SqliteStatement& statement = Prepare(sql);
        int index = 0;
        (statement.Bind(++index, values), ...);
        return statement;
    }

    // A fixed command without parameters: schema, pragmas, transaction control. Never user input.
    void Execute(const char* sql);

    // The table has a column of that name (for adding the columns of a newer schema).
    [[nodiscard]] bool HasColumn(std::string_view table, std::string_view column);

    // Copies what the write-ahead log holds into the database file, as far as no reader needs it;
    // outside a transaction only.
    void Checkpoint();
    // Called after each commit with the pages the write-ahead log holds.
    void OnCommit(std::function<void(int logPages)> hook);

    [[nodiscard]] std::int64_t lastInsertId() const;
    // Rows changed by the last statement.
    [[nodiscard]] int changes() const;

    // Ends every statement still open, so that the transaction can end.
    void ResetAll();

private:
    sqlite3* db_ = nullptr;
    std::map<std::string, std::unique_ptr<SqliteStatement>, std::less<>> statements_;
    std::function<void(int)> commitHook_;
};

class Database {
public:
    // Opens (creating) the file and applies each schema text, all in "CREATE ... IF NOT EXISTS"
    // form. Throws DatabaseError when the file cannot be opened or a schema fails.
    Database(const std::filesystem::path& file, std::span<const std::string_view> schema);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs work(connection) on the writer thread and returns once its changes are committed.
    // When it throws, its changes are rolled back and the exception passes on. A work must not
    // call Transact itself.
    //
    // Works that arrive while a batch runs wait, and are then run one after the other inside
    // one transaction, each in a savepoint of its own (group commit): under load a commit, and
    // its write to the log, serves many requests instead of one. The writer wakes the first
    // caller of a batch, each caller the next one, so the writer goes on at once.
    template <class Work>
    auto Transact(Work&& work) -> std::invoke_result_t<Work&, Connection&> {
        using Result = std::invoke_result_t<Work&, Connection&>;
        if constexpr (std::is_void_v<Result>) {
            Job job([&](Connection& connection) { work(connection); });
            Run(job);
        } else {
            std::optional<Result> result;
            Job job([&](Connection& connection) { result.emplace(work(connection)); });
            Run(job);
            return std::move(*result);
        }
    }

private:
    struct Job {
        explicit Job(std::function<void(Connection&)> run) : work(std::move(run)) {}

        std::function<void(Connection&)> work;
        std::exception_ptr error;
        Job* next = nullptr;  // the next caller of the batch to wake
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;  // guarded by mutex
    };

    // Marks the job done and wakes its caller; notified under the job's lock, so that the caller
    // cannot return and end the job before.
    static void Finish(Job& job);

    // Waits until the job has run and its transaction ended; rethrows the job's exception.
    void Run(Job& job);
    void Write();
    // The checkpointer's request: the writer is to copy the rest of the log.
    void RequestFinish();
    void StopWriter();
    void RunBatch(const std::vector<Job*>& batch);
    static void FailAll(const std::vector<Job*>& batch, const std::exception_ptr& error);
    void RollBack() noexcept;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Job*> waiting_;  // guarded by mutex_
    bool stopping_ = false;      // guarded by mutex_
    Connection connection_;      // used only by the writer thread
    // Set by the checkpointer (or by a commit that found the log twice as long as it should get):
    // between two batches the writer copies the rest of the log back, so that the next
    // transaction starts the log over.
    std::atomic<bool> finishLog_{false};
    WalCheckpointer checkpointer_;
    std::thread writer_;
};

}  // namespace standins::backend
