// The readers of the rowing plan and record texts on any bytes: reading must end cleanly, a record
// that reads must read back the same after it is written again, and a plan written from any
// figures must read back as its steps.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/core/Log.h"
#include "training/rowing/BTTrainingTexts.h"

namespace {

using rowing::BTGlobal;
using rowing::BTTrainingTexts;

// Groups of the written plans are bounded, so that one input stays quick.
constexpr std::int32_t kMostGroups = 64;

void Check(bool holds) {
    if (!holds)
        std::abort();
}

// Two records are the same when every figure is, not-a-number included.
bool SameFloat(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || a == b;
}

void CheckRecordRoundTrip(std::string_view text) {
    const std::vector<BTGlobal::SportData> groups = BTTrainingTexts::ReadRecord(text);
    const std::vector<BTGlobal::SportData> again =
        BTTrainingTexts::ReadRecord(BTTrainingTexts::RecordText(groups));
    Check(again.size() == groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        Check(again[i].time == groups[i].time);
        Check(SameFloat(again[i].distance, groups[i].distance));
        Check(SameFloat(again[i].calories, groups[i].calories));
        Check(SameFloat(again[i].speed, groups[i].speed));
    }
}

void CheckWrittenPlan(const std::uint8_t* data, std::size_t size) {
    std::int32_t figures[4] = {};
    if (size < sizeof figures)
        return;
    std::memcpy(figures, data, sizeof figures);
    const std::int32_t groups = figures[3] < 0 ? -(figures[3] % kMostGroups) : figures[3] % kMostGroups;
    const std::vector<BTGlobal::Target> steps =
        BTTrainingTexts::ReadPlan(BTTrainingTexts::PlanText(figures[0] & 1, figures[1], figures[2], groups));
    Check(steps.size() == static_cast<std::size_t>(groups == 0 ? 0 : 2 * groups - 1));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Unreadable texts are logged; the log is not what is tested here.
    engine::Log::SetSink([](const engine::LogLine&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)BTTrainingTexts::ReadPlan(text);
    CheckRecordRoundTrip(text);
    CheckWrittenPlan(data, size);
    return 0;
}
