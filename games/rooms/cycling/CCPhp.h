#pragma once
// The cycling family's web client. Nothing calls it: it asks the back end for a user's id by name
// and shows the reply's message for 3 s when the back end refuses ("state" "0").

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace cyclingrooms {

class CCPhp : public engine::Component {
public:
    static constexpr const char* kScript = "/KelvoPlatform/php/GetUserId.php";
    static constexpr float kTipLength = 3;
    static constexpr const char* kFailure = "连接服务器出错.";

    [[nodiscard]] engine::Routine GetUserId(std::string username);

private:
    static void Tip(const std::string& text);
};

}  // namespace cyclingrooms
