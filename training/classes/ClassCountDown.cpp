/*
 * Runs the countdown as a routine that Start launches by name, so the name given in
 * RegisterMethods must match, while count carries the number across the waits.
 */
#include "training/classes/ClassCountDown.h"

#include "device/KelvoDeviceAndroid.h"
#include "games/common/CommonGlobal.h"

namespace classes {

void ClassCountDown::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("CountDown", &ClassCountDown::CountDown);
}

void ClassCountDown::Start() {
    count = 3;
    StartRoutine("CountDown");
}

engine::Routine ClassCountDown::CountDown() {
    gamekit::SetActive(startVoice, true);
    co_await engine::WaitForSeconds(kStartClipSeconds);
    for (std::size_t i = 0; i < 2 && i < ring.size(); ++i) gamekit::SetActive(ring[i], true);
    // Four numbers are shown, 3 to 0, and count ends at -1.
    while (count >= 0) {
        ShowNumber(true);
        co_await engine::WaitForSeconds(kNumberSeconds);
        ShowNumber(false);
        --count;
    }
    // No wait follows, so no frame runs between starting the class and clearing its statistics.
    gamekit::CommonGlobal::start = true;
    // The workout of the class begins here: what was ridden while waiting does not count.
    KelvoDeviceAndroid::InitStatistics();
    gamekit::SetActive(speedTable, true);
    gamekit::SetActive(rpmTable, true);
    gameObject().SetActive(false);
}

void ClassCountDown::ShowNumber(bool shown) const {
    // A number without a label still takes its second.
    if (count < static_cast<int>(labelNumber.size()))
        gamekit::SetActive(labelNumber[static_cast<std::size_t>(count)], shown);
}

}  // namespace classes
