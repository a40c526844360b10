#pragma once
// The partner world's own client of the web back end: it fetches the notice the overlay shows
// when the world starts. The server's 1013 may replace it later; whichever arrives last is shown.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Routine.h"

namespace partner {

class TamsuPhp : public engine::Component {
public:
    static constexpr const char* kGetNoticePath = "/PelmarSports/php/Game/TamsuGetNotice.php";

    static inline engine::InstanceSlot<TamsuPhp> Instance;

    std::string getNoticeUrl;
    std::string mContent;  // the last reply text, or "error:" and the error

    // Starts the notice request ("IEGetNotice").
    void GetNotice();
    [[nodiscard]] engine::Routine IEGetNotice();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleReply(const std::string& text) const;
};

}  // namespace partner
