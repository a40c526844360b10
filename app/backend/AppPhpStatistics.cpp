// AppPhp: the statistics upload of a finished workout.

#include "app/backend/AppPhp.h"
#include "app/backend/StatisticsOutbox.h"
#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/text/NumberFormat.h"

namespace {

using DeviceType = AppGlobal::DeviceType;

// The machine that reported last, as the upload names it.
std::string DeviceTypeText(std::int32_t code) {
    // The code is a plain number, so it may match none of the four machines. Such a code takes the
    // default branch and is still uploaded, as "Unknown".
    switch (static_cast<DeviceType>(code)) {
        case DeviceType::Bicycle:
        case DeviceType::Rowing:
        case DeviceType::SkiMachine:
        case DeviceType::Treadmill:
            return AppGlobal::DeviceTypeName(static_cast<DeviceType>(code));
        default:
            return "Unknown";
    }
}

// Only the rowing and the ski machine have a counter here. The bicycle, the treadmill and unknown
// codes send 0.
std::int32_t CountOf(std::int32_t code) {
    switch (static_cast<DeviceType>(code)) {
        case DeviceType::Rowing:
            return KelvoGlobal::rowingcount;
        case DeviceType::SkiMachine:
            return KelvoGlobal::skicount;
        default:
            return 0;
    }
}

// The rowing machine counts its own calories; the bicycle and the ski machine have only the
// calories their statistics step integrates.
double CaloriesOf(std::int32_t code) {
    switch (static_cast<DeviceType>(code)) {
        case DeviceType::Bicycle:
        case DeviceType::SkiMachine:
            return KelvoGlobal::playerStatistics.Calories;
        // The treadmill and unknown codes also take this branch, together with the rowing machine.
        default:
            return KelvoGlobal::calorie;
    }
}

float MeanSpeed() {
    const std::vector<float>& speeds = KelvoGlobal::speedlist;
    // Without samples the division below would be 0 by 0, which gives NaN.
    if (speeds.empty())
        return 0;
    float sum = 0;
    for (float speed : speeds) sum += speed;
    // Every sample weighs the same, whatever time lies between them: 2, 3 and 4 give 9 / 3 = 3.
    return sum / static_cast<float>(speeds.size());
}

}  // namespace

engine::Routine AppPhp::SaveStatistics() {
    return StatisticsRequest([] {
        // The workout is read from the globals when this callback runs, so they must still hold
        // the finished workout then.
        const KelvoGlobal::Statistics& workout = KelvoGlobal::playerStatistics;
        // Read once, so that the name, the calories and the count in the form all belong to the
        // same machine.
        const std::int32_t code = KelvoGlobal::deviceType;
        engine::WebForm form;
        form.Add("userid", AppGlobal::userid)
            .Add("sportevent", AppGlobal::sportEvent)
            .Add("distance", engine::text::Fixed(static_cast<double>(workout.Distance) * 0.001, 3))
            .Add("calorie", engine::text::Fixed(CaloriesOf(code), 3))
            .Add("sportstime", engine::text::Fixed(workout.Second, 0))
            .Add("devicetype", DeviceTypeText(code))
            .Add("count", std::to_string(CountOf(code)))
            .Add("speed", engine::text::General(MeanSpeed()))
            .Add(StatisticsOutbox::kUploadIdField, StatisticsOutbox::NewUploadId());
        return form;
    });
}
