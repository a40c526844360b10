/*
 * Restarts its timer on each enabling; once `duration` is exceeded, Update sets both objects'
 * visibility again on every further frame.
 */
#include "games/common/CommonTimeToShowUI.h"

#include "engine/core/Time.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/ResultUpload.h"

namespace gamekit {

void CommonTimeToShowUI::OnEnable() {
    time = 0;
    ResultUpload::StartOnce(*this);
}

void CommonTimeToShowUI::Update() {
    time += engine::Time::deltaTime();
    if (time <= duration)
        return;
    SetActive(showUI, true);
    SetActive(hideUI, false);
}

}  // namespace gamekit
