// The client's own work per back-end request, beside the network: encoding a form of ten fields
// and reading a reply that lists 50 rows (short statistics rows and long social-circle posts).
// Target: under 50 µs each.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/web/JsonReply.h"
#include "engine/web/WebForm.h"

namespace {

engine::WebForm TenFieldForm() {
    engine::WebForm form;
    form.Add("userid", "1024")
        .Add("sportevent", "划船机目标训练")
        .Add("distance", "2.500")
        .Add("calorie", "310.000");
    form.Add("sportstime", "600").Add("devicetype", "Rowing").Add("count", "250").Add("speed", "3.354");
    form.Add("token", "5f0c2a9d41e7b38c6a1d9e2f7b4c8a13")
        .Add("content", "今天练了半小时, feeling good & strong!");
    return form;
}

struct RowKind {
    std::vector<std::string> keys;  // read as text from every row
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

void BM_EncodeTenFieldForm(benchmark::State& state) {
    const engine::WebForm form = TenFieldForm();
    for (auto _ : state) benchmark::DoNotOptimize(form.UrlEncoded());
    state.SetLabel("per request");
}
BENCHMARK(BM_EncodeTenFieldForm)->Unit(benchmark::kMicrosecond);

// Parse, check the state and read every listed key of every row as text.
void BM_ReadFiftyRowReply(benchmark::State& state, const RowKind& kind) {
    const std::string body = FiftyRowReply(kind);
    for (auto _ : state) {
        auto reply = engine::JsonReply::Parse(body, "Bench");
        if (!reply || reply->StateIs("0"))
            continue;
        const auto* list = reply->List(reply->root(), "msg", engine::JsonReply::Null::ReadsAsDefault);
        for (const auto& row : *list) {
            for (const auto& key : kind.keys) benchmark::DoNotOptimize(reply->Text(row, key));
        }
    }
    state.SetLabel("per reply of 50 rows, " + std::to_string(body.size()) + " bytes");
}
BENCHMARK_CAPTURE(BM_ReadFiftyRowReply, statistics, kStatistics)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadFiftyRowReply, posts, kPosts)->Unit(benchmark::kMicrosecond);

}  // namespace
