// Reading a back-end reply that lists 50 rows (short statistics rows and long social-circle posts):
// parse, find the list, and read every listed key of every row as text. Target: under 25 µs.
//
// Two peers read the same texts, each the way it is made to be used: nlohmann's tree (the former
// reader), and simdjson's on-demand reader in one forward pass over the document, which builds
// nothing and so is the floor for any reader on it.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/web/JsonReply.h"

namespace {

struct RowKind {
    std::vector<std::string> keys;  // read as text from every row, in the row's order
    std::string (*row)(int i);
};

std::string StatisticsRow(int i) {
    return R"({"Speed":)" + std::to_string(20 + i % 7) + R"(.5,"Distance":3.25,"Calories":)" +
           std::to_string(100 + i) + R"(,"Second":600,"Power":0,"Count":)" + std::to_string(250 + i) +
           R"(,"devicetype":"Rowing","addtime":"2024-03-01 08:30:00"})";
}

std::string PostRow(int i) {
    const std::string id = std::to_string(1000 + i);
    return R"({"id":")" + id + R"(","userid":")" + std::to_string(7 + i) +
           R"(","headurl":"http://127.0.0.1/PelmarSports/head/)" + id + R"(.jpg","username":"骑行者)" + id +
           R"(","content":"今天骑了二十公里 #)" + id +
           R"(","contenturl":"","emoticon":"1,3","like":3,"comment":2,"addtime":"2024-03-01 08:30:00"})";
}

const RowKind kStatistics{
    {"Speed", "Distance", "Calories", "Second", "Power", "Count", "devicetype", "addtime"}, &StatisticsRow};
const RowKind kPosts{{"id", "userid", "headurl", "username", "content", "contenturl", "emoticon", "like",
                      "comment", "addtime"},
                     &PostRow};

std::string FiftyRowReply(const RowKind& kind) {
    std::string body = R"({"state":"1","msg":[)";
    for (int i = 0; i < 50; ++i) {
        if (i > 0)
            body += ',';
        body += kind.row(i);
    }
    return body + "]}";
}

void Label(benchmark::State& state, const std::string& body) {
    state.SetLabel("per reply of 50 rows, " + std::to_string(body.size()) + " bytes");
}

void BM_JsonReply(benchmark::State& state, const RowKind& kind) {
    const std::string body = FiftyRowReply(kind);
    for (auto _ : state) {
        auto reply = engine::JsonReply::Parse(body, "Bench");
        const auto* list = reply->List(reply->root(), "msg", engine::JsonReply::Null::ReadsAsDefault);
        for (const auto& row : *list) {
            for (const auto& key : kind.keys) benchmark::DoNotOptimize(reply->Text(row, key));
        }
    }
    Label(state, body);
}
BENCHMARK_CAPTURE(BM_JsonReply, statistics, kStatistics)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_JsonReply, posts, kPosts)->Unit(benchmark::kMicrosecond);

// A number's text as nlohmann writes it back; the former reader kept the written text beside.
std::string NlohmannText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void BM_NlohmannTree(benchmark::State& state, const RowKind& kind) {
    const std::string body = FiftyRowReply(kind);
    for (auto _ : state) {
        const nlohmann::json reply = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
        for (const auto& row : reply["msg"]) {
            for (const auto& key : kind.keys) benchmark::DoNotOptimize(NlohmannText(row[key]));
        }
    }
    Label(state, body);
}
BENCHMARK_CAPTURE(BM_NlohmannTree, statistics, kStatistics)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NlohmannTree, posts, kPosts)->Unit(benchmark::kMicrosecond);

// Each row's keys in the order written, each value once: what a forward-only reader allows.
void BM_OnDemandPass(benchmark::State& state, const RowKind& kind) {
    const std::string body = FiftyRowReply(kind);
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        const simdjson::padded_string padded(body);
        auto document = parser.iterate(padded);
        for (auto row : document["msg"].get_array()) {
            for (auto field : row.get_object()) {
                auto value = field.value();
                std::string_view text = value.type() == simdjson::ondemand::json_type::string
                                            ? value.get_string()
                                            : value.raw_json_token();
                benchmark::DoNotOptimize(std::string(text));
            }
        }
    }
    Label(state, body);
}
BENCHMARK_CAPTURE(BM_OnDemandPass, statistics, kStatistics)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OnDemandPass, posts, kPosts)->Unit(benchmark::kMicrosecond);

}  // namespace
