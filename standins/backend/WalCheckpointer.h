#pragma once
// Copies the database's write-ahead log back into the database file from a thread and a
// connection of its own, so that the copying and the disk flushes of a checkpoint stay out of
// the transactions (the writing connection never checkpoints on its own). A round runs at every
// interval, and at once when the writer finds the log long (Wake).
//
// Only a log copied completely starts over (at the next transaction), and under a load that
// never pauses the writer appends while a round copies: the log would grow without end. So once
// it is kRestartPages long, the checkpointer follows the writer round after round until a round
// found little new, then asks the writer (`finish`) to copy that little itself between two
// batches, and starts no round until the writer is done (Finished). The writer's pause is one
// small checkpoint. With no load, a round copies everything and the log starts over unasked.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

struct sqlite3;

namespace standins::backend {

class WalCheckpointer {
public:
    // Log pages (of 4 KiB) from which the log is to start over.
    static constexpr int kRestartPages = 16384;

    // The database must exist and be in WAL mode. Throws DatabaseError when it cannot be opened.
    WalCheckpointer(const std::filesystem::path& file, std::chrono::milliseconds interval,
                    std::function<void()> finish);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Starts the next round now rather than at the interval.
    void Wake();
    // The writer copied the rest of the log that `finish` asked it to.
    void Finished();

private:
    // The writer finishes when a round found no more new pages than this, or after so many rounds.
    static constexpr int kFinishPages = 256;
    static constexpr int kCatchUpRounds = 4;
    // How long the checkpointer waits for the writer's share (an idle writer does it at its next batch).
    static constexpr std::chrono::seconds kFinishWait{1};

    void Run();
    void Round();

    sqlite3* db_ = nullptr;
    int file_ = -1;  // the database file, for flushing it
    std::chrono::milliseconds interval_;
    std::function<void()> finish_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;   // guarded by mutex_
    bool woken_ = false;      // guarded by mutex_
    bool finishing_ = false;  // the writer's share is asked for; guarded by mutex_
    std::thread thread_;
};

}  // namespace standins::backend
