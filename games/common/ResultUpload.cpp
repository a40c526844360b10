/*
 * Starts the statistics upload for a result panel, at most once while the shared uploaded flag
 * stays set.
 */
#include "games/common/ResultUpload.h"

#include "app/backend/AppPhp.h"
#include "device/KelvoGlobal.h"
#include "games/common/CommonGlobal.h"

namespace gamekit {

bool ResultUpload::StartOnce(engine::Component& panel) {
    if (CommonGlobal::resultUploaded || KelvoGlobal::playerStatistics.Distance <= 0)
        return false;
    AppPhp* php = AppPhp::Require(panel.name());
    if (!php)
        return false;
    // Set only once the backend is found, so a call that failed above can be repeated.
    CommonGlobal::resultUploaded = true;
    panel.StartRoutine(php->SaveStatistics());
    return true;
}

}  // namespace gamekit
