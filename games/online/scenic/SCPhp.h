#pragma once
// The scenic ride's own client of the web back end: it saves the time the user took from the
// start to the terminal and fetches the scene's best result into the report. Each request is a
// form post run as a routine; a failure is logged and changes nothing on screen.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Routine.h"
#include "engine/web/Fwd.h"

namespace scenic {

class SCPhp : public engine::Component {
public:
    static constexpr const char* kSaveDataPath = "/PelmarSports/php/Game/SceneCyclingSaveData.php";
    static constexpr const char* kGetRankPath = "/PelmarSports/php/Game/SceneCyclingGetRank.php";

    static inline engine::InstanceSlot<SCPhp> Instance;

    std::string saveDataUrl;
    std::string getRankUrl;
    std::string debugHost = "http://127.0.0.1:8080";  // the local test host of DebugUrl
    std::string mContent;                             // the last reply text or error text

    // "mm:ss" of a reply's seconds when above 0, else "" (also for a text that is no number).
    [[nodiscard]] static std::string FormatBestTime(const std::string& seconds);

    // Points both addresses at the local test host.
    void DebugUrl();
    [[nodiscard]] engine::Routine SaveData();
    [[nodiscard]] engine::Routine GetRank();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Routine Post(std::string url, std::string source, engine::WebForm form);
    void HandleReply(const std::string& source, const std::string& text);
};

}  // namespace scenic
