// Connections and workers: a connection that waits (kept alive between requests) holds no
// worker, so many more connections than workers are served side by side, and every upload that
// was answered as stored is stored once.

#include <atomic>
#include <thread>

#include "engine/web/WebForm.h"
#include "standins/backend/StatisticsTable.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

using namespace std::chrono_literals;

class ConnectionTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        Restart([](BackendOptions& options) { options.workerThreads = 2; });
    }
};

TEST_F(ConnectionTest, KeptAliveConnectionsHoldNoWorker) {
    // Eight times the workers, each kept open after its request for the next one.
    std::vector<std::unique_ptr<httplib::Client>> waiting;
    for (int i = 0; i < 16; ++i) {
        waiting.push_back(std::make_unique<httplib::Client>("127.0.0.1", server().port()));
        waiting.back()->set_keep_alive(true);
        ASSERT_TRUE(waiting.back()->Get(Path("ShowWXLogin")));
    }
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(Get("ShowWXLogin").status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
    // And each of them goes on on its own connection.
    for (auto& client : waiting) EXPECT_EQ(client->Get(Path("ShowWXLogin"))->status, 200);
}

TEST_F(ConnectionTest, UploadsOverManyMoreConnectionsThanWorkersAreAllStoredOnce) {
    const Session session = Register(kPhone);
    constexpr int kClients = 64;
    constexpr int kUploads = 20;
    std::atomic<int> stored{0};
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", server().port());
            client.set_keep_alive(true);
            for (int i = 0; i < kUploads; ++i) {
                engine::WebForm form;
                for (const auto& [name, value] :
                     Signed(session, {{"sportevent", "Base"},
                                      {"distance", "1.000"},
                                      {"calorie", "2.000"},
                                      {"sportstime", "60"},
                                      {"devicetype", "Rowing"},
                                      {"count", "1"},
                                      {"speed", "0"},
                                      {"uploadid", std::to_string(c) + "-" + std::to_string(i)}}))
                    form.Add(name, value);
                const auto result = client.Post(Path("SaveStatistics"), form.UrlEncoded(),
                                                "application/x-www-form-urlencoded");
                if (result && result->status == 200 && Json::parse(result->body)["state"] == "1")
                    ++stored;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(stored, kClients * kUploads);
    const auto rows = server().database().Transact([&](Connection& connection) {
        return static_cast<int>(StatisticsTable(connection).OfUser(std::stoll(session.userid)).size());
    });
    EXPECT_EQ(rows, stored);
}

}  // namespace
}  // namespace standins::backend::testing
