#pragma once
// Copies the database's write-ahead log back into the database file from a thread and a
// connection of its own, so that the disk flushes of a checkpoint never hold up a transaction.
// The writing connection's own automatic checkpoint stays as the bound on the log's size for
// a load that never pauses.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace standins::backend {

class WalCheckpointer {
public:
    // The database must exist and be in WAL mode. Throws DatabaseError when it cannot be opened.
    WalCheckpointer(const std::filesystem::path& file, std::chrono::milliseconds interval);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

private:
    void Run();

    sqlite3* db_ = nullptr;
    std::chrono::milliseconds interval_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;  // guarded by mutex_
    std::thread thread_;
};

}  // namespace standins::backend
