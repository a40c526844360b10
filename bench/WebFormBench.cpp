// The client's own work per back-end request, beside the network: encoding a form of ten fields.
// Target: under 50 µs. Reading the reply is measured in JsonReplyBench.cpp.

#include <benchmark/benchmark.h>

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

void BM_EncodeTenFieldForm(benchmark::State& state) {
    const engine::WebForm form = TenFieldForm();
    for (auto _ : state) benchmark::DoNotOptimize(form.UrlEncoded());
    state.SetLabel("per request");
}
BENCHMARK(BM_EncodeTenFieldForm)->Unit(benchmark::kMicrosecond);

}  // namespace
