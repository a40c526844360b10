// The storage under the scripts: works that fail leave nothing behind, also when they share a
// transaction with others, and a database opened again keeps what it held. No transaction
// checkpoints the log, and the log still starts over under writes that never pause.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <thread>
#include <vector>

#include "standins/backend/BackendSchema.h"
#include "standins/backend/Database.h"
#include "standins/backend/RandomText.h"
#include "standins/backend/SmsOutbox.h"
#include "standins/backend/StatisticsTable.h"
#include "standins/backend/UserTable.h"

namespace standins::backend {
namespace {

// Works directly on Database, without a server or HTTP, using a fresh file in a folder of its own
// for each test. Work is handed to Transact as a function that receives the connection; its result
// comes back to the caller, and an exception it throws reaches the caller too. The tests write
// rows through the table classes and look in a later transaction at what stayed. Two of them write
// from eight threads at once, to cover works that are committed together and a log under constant
// load.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random part keeps test runs at the same time out of each other's files.
        folder_ = std::filesystem::temp_directory_path() / ("standin-database-" + RandomText::Hex(8));
        std::filesystem::create_directories(folder_);
    }
    // The databases are local to the test bodies, so they are closed before their folder is
    // removed.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(DatabaseTest, FailedTransactionIsRolledBack) {
    Database database(folder_ / "db", BackendSchema::All());
    // The row is written before the exception, so an empty result afterwards means it was undone,
    // not that it was never written.
    EXPECT_THROW(database.Transact([](Connection& connection) {
        SmsOutbox(connection).Send("1", "111111", "2024-01-01 00:00:00", "2024-01-01 00:05:00");
        throw std::runtime_error("the request failed half way");
    }),
                 std::runtime_error);
    const auto code =
        database.Transact([](Connection& connection) { return SmsOutbox(connection).PendingCode("1"); });
    EXPECT_FALSE(code);
}

TEST_F(DatabaseTest, WorksCommittedTogetherFailAlone) {
    Database database(folder_ / "db", BackendSchema::All());
    constexpr int kThreads = 8;
    constexpr int kWorks = 50;
    std::atomic<int> failed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value: the loop changes it while the threads run. The shared counter is
        // taken by reference and is atomic for that reason.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kWorks; ++i) {
                // Unique per thread and work, such as "3-7", so the check below can tell for each
                // row whether its own work failed.
                const std::string phone = std::to_string(t) + "-" + std::to_string(i);
                try {
                    database.Transact([&](Connection& connection) {
                        SmsOutbox(connection)
                            .Send(phone, "111111", "2024-01-01 00:00:00", "2024-01-01 00:05:00");
                        // Every third work fails after writing; only its own row may go.
                        if (i % 3 == 0)
                            connection.Prepare("SELECT * FROM nowhere").Run();
                    });
                } catch (const DatabaseError&) {
                    ++failed;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // Of i = 0 to 49 the multiples of 3 fail, 17 per thread: (50 + 2) / 3 rounds down to 17, and 8
    // threads make 136.
    EXPECT_EQ(failed, kThreads * ((kWorks + 2) / 3));
    database.Transact([&](Connection& connection) {
        SmsOutbox outbox(connection);
        for (int t = 0; t < kThreads; ++t) {
            for (int i = 0; i < kWorks; ++i) {
                const std::string phone = std::to_string(t) + "-" + std::to_string(i);
                // Checks both directions: failed works left no row, and works that may have shared
                // a transaction with them kept theirs.
                EXPECT_EQ(outbox.PendingCode(phone).has_value(), i % 3 != 0) << phone;
            }
        }
    });
}

TEST_F(DatabaseTest, BrokenStatementThrowsAndTheConnectionGoesOn) {
    Database database(folder_ / "db", BackendSchema::All());
    EXPECT_THROW(
        database.Transact([](Connection& connection) { connection.Prepare("SELECT * FROM nowhere").Run(); }),
        DatabaseError);
    // Uses the same Database object as the failed statement, so an error that left the connection
    // unusable would surface here.
    const auto rows =
        database.Transact([](Connection& connection) { return StatisticsTable(connection).Count(); });
    EXPECT_EQ(rows, 0);
}

TEST_F(DatabaseTest, ReopenedDatabaseKeepsItsRows) {
    UserRecord user;
    user.phone = "13800000001";
    user.username = "张三";
    std::int64_t id = 0;
    {
        // The inner scope closes the database at its end, so the rows below come from the file and
        // not from an object still open.
        Database database(folder_ / "db", BackendSchema::All());
        id =
            database.Transact([&](Connection& connection) { return UserTable(connection).Add(user, "now"); });
    }
    Database database(folder_ / "db", BackendSchema::All());
    const auto found =
        database.Transact([&](Connection& connection) { return UserTable(connection).ById(id); });
    ASSERT_TRUE(found);
    EXPECT_EQ(found->username, "张三");
    // The test never sets this field, yet it reads back as "0" and not as an empty text.
    EXPECT_EQ(found->restinghr, "0");
}

TEST_F(DatabaseTest, NoTransactionCheckpointsTheLog) {
    Database database(folder_ / "db", BackendSchema::All());
    const auto pages = database.Transact([](Connection& connection) {
        // SQLite keeps this setting per connection, so it has to be asked on the one that Transact
        // hands out. 0 turns automatic checkpoints off.
        SqliteStatement& statement = connection.Prepare("PRAGMA wal_autocheckpoint");
        // -1 stands for "no row", so a missing answer cannot pass for the expected 0.
        const std::int64_t value = statement.Step() ? statement.Int(0) : -1;
        // Comes after the value is read, because a reset ends access to the row, and before the
        // work returns, so that the statement is not left active.
        statement.Reset();
        return value;
    });
    EXPECT_EQ(pages, 0);
}

TEST_F(DatabaseTest, TheLogStartsOverUnderWritesThatNeverPause) {
    const std::filesystem::path file = folder_ / "db";
    Database database(file, BackendSchema::All());
    // The log's header counts the times it started over (big-endian, at byte 12).
    const auto restarts = [&] {
        // Opened anew at each call to see the current header. If the file is missing or too short,
        // the unread bytes stay zero.
        std::ifstream log(file.string() + "-wal", std::ios::binary);
        unsigned char header[16] = {};
        log.read(reinterpret_cast<char*>(header), sizeof(header));
        // The first byte weighs most: 00 00 01 02 gives 258. The bytes are widened to unsigned
        // before the shift, so a high first byte cannot overflow a signed int.
        return (std::uint32_t{header[12]} << 24) | (std::uint32_t{header[13]} << 16) |
               (std::uint32_t{header[14]} << 8) | header[15];
    };
    std::atomic<bool> done{false};
    std::vector<std::thread> writers;
    for (int t = 0; t < 8; ++t) {
        writers.emplace_back([&, t] {
            for (int i = 0; !done; ++i) {
                database.Transact([&](Connection& connection) {
                    SmsOutbox(connection)
                        .Send(std::to_string(t) + "-" + std::to_string(i), "111111", "2024-01-01 00:00:00",
                              "2024-01-01 00:05:00");
                });
            }
        });
    }
    // Read while the writers are already running; only restarts after this point count towards the
    // two that are awaited.
    const std::uint32_t first = restarts();
    // Bounds the wait, so a log that never starts over fails the check below instead of hanging
    // the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::uintmax_t largest = 0;
    while (restarts() < first + 2 && std::chrono::steady_clock::now() < deadline) {
        // A sample about every 20 ms, taken while the writers go on.
        largest = std::max(largest, std::filesystem::file_size(file.string() + "-wal"));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Must be set before the joins, as the writers loop until they see it.
    done = true;
    for (auto& writer : writers) writer.join();
    EXPECT_GE(restarts(), first + 2);
    // It starts over from 64 MiB, and at 128 MiB the writer no longer waits for the checkpointer.
    EXPECT_LT(largest, 256u * 1024 * 1024);
}

// SQLite creates a missing file but not missing folders. The constructor itself has to throw, not
// the first transaction.
TEST_F(DatabaseTest, UnopenableFileThrows) {
    EXPECT_THROW(Database(folder_ / "no" / "such" / "folder" / "db", BackendSchema::All()), DatabaseError);
}

}  // namespace
}  // namespace standins::backend
