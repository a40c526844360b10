#pragma once
// Shares a screenshot through the messaging service: the frame as drawn is read back from the
// screen, written as "BoatClassShare.png" to the temporary cache (replacing the last one) and
// handed to the plug-in's share call. Hiding the button's panel ends a share that has not reached
// the plug-in yet. A family whose share has a file of its own derives and names it.

#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "games/common/SceneButton.h"

namespace gamekit {

class CommonButtonWXShare : public SceneButton {
public:
    static constexpr const char* kFileName = "BoatClassShare.png";

    CommonButtonWXShare() : CommonButtonWXShare(kFileName, "gamekit") {}

    void OnClick() override;
    // The path the screenshot is written to.
    [[nodiscard]] static std::string SharePath() { return SharePathOf(kFileName); }

protected:
    // Shares as `fileName`, with the log lines under `logTag` (the family's).
    CommonButtonWXShare(const char* fileName, const char* logTag) : fileName_(fileName), logTag_(logTag) {}

    [[nodiscard]] static std::string SharePathOf(std::string_view fileName);

private:
    const char* fileName_;
    const char* logTag_;

    [[nodiscard]] engine::Routine CaptureAndShare();
};

}  // namespace gamekit
