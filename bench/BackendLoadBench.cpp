// Statistics uploads against the stand-in back end, in process but over loopback HTTP: 64 (and
// 256) client threads, each on its own keep-alive connection, upload as fast as the server
// answers, for some seconds on end (so that the database's log is checkpointed and started over
// under the load). The server logs every request, to a sink that only counts the lines.
// Reported: uploads per second (items_per_second), the latency of one upload at the 50th, 99th
// and 99.9th percentile and its maximum (p50_ms, p99_ms, p999_ms, max_ms), and a check that every
// accepted upload became exactly one stored row and one log line.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "standins/backend/BackendServer.h"
#include "standins/backend/RandomText.h"
#include "standins/backend/SmsOutbox.h"
#include "standins/backend/StatisticsTable.h"

namespace {

using standins::backend::BackendServer;
using standins::backend::Connection;
using standins::backend::Json;

// Per iteration (eight of them): 64 clients upload 16,000 times, 256 clients 64,000 times.
constexpr int kUploadsPerClient = 250;
constexpr const char* kPhone = "13800000001";

std::string ScriptPath(const char* script) {
    return std::string("/PelmarSports/php/") + script + ".php";
}

Json PostForm(httplib::Client& client, const char* script, const std::string& body) {
    const auto result = client.Post(ScriptPath(script), body, "application/x-www-form-urlencoded");
    if (!result || result->status != 200)
        throw std::runtime_error(std::string("no reply from ") + script);
    return Json::parse(result->body);
}

// A server on a fresh database with one registered user, shared by every run of the benchmark.
class LoadServer {
public:
    LoadServer()
        : folder_(std::filesystem::temp_directory_path() /
                  ("backend-bench-" + standins::backend::RandomText::Hex(8))) {
        std::filesystem::create_directories(folder_);
        standins::backend::BackendOptions options;
        options.database = folder_ / "bench.db";
        options.log = [this](const std::string&) { ++logLines_; };
        server_ = std::make_unique<BackendServer>(std::move(options));
        if (!server_->Start("127.0.0.1", 0))
            throw std::runtime_error("the back end did not start");
        httplib::Client client("127.0.0.1", server_->port());
        PostForm(client, "GetSmsCode", std::string("phone=") + kPhone + "&appkey=K");
        const std::string code = server_->database().Transact([](Connection& connection) {
            return *standins::backend::SmsOutbox(connection).PendingCode(kPhone);
        });
        const Json reply =
            PostForm(client, "UserRegister",
                     std::string("phone=") + kPhone + "&openid=&unionid=&username=bench&headurl=" +
                         "&gender=1&birthday=1990-01-01&height=175&weight=70&city=c&code=" + code);
        userid_ = reply.value("userid", "");
        token_ = reply.value("token", "");
    }
    ~LoadServer() {
        server_.reset();
        std::filesystem::remove_all(folder_);
    }

    [[nodiscard]] int port() const { return server_->port(); }
    [[nodiscard]] std::string UploadBody(const std::string& uploadid) const {
        return "userid=" + userid_ + "&token=" + token_ +
               "&sportevent=Base&distance=2.500&calorie=310.000&sportstime=600&devicetype=Rowing&count=250"
               "&speed=3.25&uploadid=" +
               uploadid;
    }
    [[nodiscard]] std::int64_t Rows() {
        return server_->database().Transact(
            [](Connection& connection) { return standins::backend::StatisticsTable(connection).Count(); });
    }
    [[nodiscard]] std::int64_t LogLines() {
        server_->FlushLog();
        return logLines_;
    }

private:
    std::atomic<std::int64_t> logLines_{0};
    std::filesystem::path folder_;
    std::unique_ptr<BackendServer> server_;
    std::string userid_;
    std::string token_;
};

LoadServer& Server() {
    static LoadServer server;
    return server;
}

void BM_StatisticsUploads(benchmark::State& state) {
    const int clientCount = static_cast<int>(state.range(0));
    LoadServer& server = Server();
    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int i = 0; i < clientCount; ++i) {
        clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", server.port()));
        // As the application's HTTP client does: one connection kept open, no Nagle delay.
        clients.back()->set_keep_alive(true);
        clients.back()->set_tcp_nodelay(true);
    }

    const std::int64_t rowsBefore = server.Rows();
    const std::int64_t linesBefore = server.LogLines();
    std::vector<double> latencies;
    std::atomic<std::int64_t> accepted{0};
    std::int64_t sent = 0;
    int run = 0;
    for (auto _ : state) {
        std::vector<std::vector<double>> perClient(static_cast<std::size_t>(clientCount));
        std::vector<std::thread> threads;
        const auto start = std::chrono::steady_clock::now();
        for (int c = 0; c < clientCount; ++c) {
            threads.emplace_back([&, c] {
                std::vector<double>& mine = perClient[static_cast<std::size_t>(c)];
                mine.reserve(kUploadsPerClient);
                for (int i = 0; i < kUploadsPerClient; ++i) {
                    const std::string body =
                        server.UploadBody(std::to_string(clientCount) + "-" + std::to_string(run) + "-" +
                                          std::to_string(c) + "-" + std::to_string(i));
                    const auto begin = std::chrono::steady_clock::now();
                    const auto result = clients[static_cast<std::size_t>(c)]->Post(
                        ScriptPath("SaveStatistics"), body, "application/x-www-form-urlencoded");
                    mine.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                            .count());
                    if (result && result->status == 200 &&
                        result->body.find(R"("state":"1")") != std::string::npos)
                        ++accepted;
                }
            });
        }
        for (auto& thread : threads) thread.join();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        for (const auto& mine : perClient) latencies.insert(latencies.end(), mine.begin(), mine.end());
        sent += static_cast<std::int64_t>(clientCount) * kUploadsPerClient;
        ++run;
    }

    const std::int64_t stored = server.Rows() - rowsBefore;
    const std::int64_t logged = server.LogLines() - linesBefore;
    if (accepted != sent || stored != sent || logged != sent) {
        state.SkipWithError(("lost uploads: sent " + std::to_string(sent) + ", accepted " +
                             std::to_string(accepted) + ", stored " + std::to_string(stored) + ", logged " +
                             std::to_string(logged))
                                .c_str());
        return;
    }
    std::sort(latencies.begin(), latencies.end());
    const auto percentile = [&](std::size_t perMille) {
        return latencies[std::min(latencies.size() - 1, latencies.size() * perMille / 1000)];
    };
    state.SetItemsProcessed(sent);
    state.counters["p50_ms"] = percentile(500);
    state.counters["p99_ms"] = percentile(990);
    state.counters["p999_ms"] = percentile(999);
    state.counters["max_ms"] = latencies.back();
    state.counters["rows_stored"] = static_cast<double>(stored);
}

}  // namespace

// The run count is fixed: every run adds its uploads to the one database, and the latency
// percentile needs every run's samples.
BENCHMARK(BM_StatisticsUploads)
    ->Arg(64)
    ->Arg(256)
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
