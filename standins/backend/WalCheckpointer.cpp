#include "standins/backend/WalCheckpointer.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <string>

#include "standins/backend/Database.h"

namespace standins::backend {

WalCheckpointer::WalCheckpointer(const std::filesystem::path& file, std::chrono::milliseconds interval,
                                 std::function<void()> finish)
    : interval_(interval), finish_(std::move(finish)) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw DatabaseError("cannot open database " + file.string() + " for checkpoints: " + message);
    }
    // A connection finds the log on its first read; until then a checkpoint does nothing.
    sqlite3_exec(db_, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
    file_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    sqlite3_close(db_);
    if (file_ >= 0)
        ::close(file_);
}

void WalCheckpointer::Wake() {
    {
        std::lock_guard lock(mutex_);
        if (woken_ || finishing_)
            return;
        woken_ = true;
    }
    wake_.notify_one();
}

void WalCheckpointer::Finished() {
    {
        std::lock_guard lock(mutex_);
        finishing_ = false;
    }
    wake_.notify_one();
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait_for(lock, interval_, [this] { return stopping_ || woken_; });
        if (stopping_)
            return;
        woken_ = false;
        lock.unlock();
        Round();
        lock.lock();
        // No round while the writer copies the rest: it would keep the writer from the log.
        wake_.wait_for(lock, kFinishWait, [this] { return stopping_ || !finishing_; });
        finishing_ = false;
    }
}

void WalCheckpointer::Round() {
    // Passive: copies what no reader still needs and waits for nobody; a busy log is simply left
    // for the next round. Each round copies (and flushes) what came in during the one before.
    int logPages = 0;
    int copiedPages = 0;
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copiedPages) !=
            SQLITE_OK ||
        logPages < kRestartPages)
        return;
    for (int round = 0; round < kCatchUpRounds; ++round) {
        // A checkpoint flushes the database file only when it copied the whole log, which under
        // load it never does: the writer's would then flush all this copying in its pause.
        if (file_ >= 0)
            ::fdatasync(file_);
        const int copiedBefore = copiedPages;
        if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copiedPages) !=
            SQLITE_OK)
            return;
        if (logPages - copiedBefore <= kFinishPages)
            break;
    }
    if (file_ >= 0)
        ::fdatasync(file_);
    {
        std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    finish_();
}

}  // namespace standins::backend
