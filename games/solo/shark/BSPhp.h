#pragma once
// The shark escape's client of the web back end: the open levels of the user (asked by the select
// scene) and the save of the level that a win opened (sent by the game scene). One sits in the
// select scene and one in each game scene; `Instance` is the one created last. Requests are
// routines of this component, resumed frame by frame; a save already sent reaches the back end
// even when the scene is left before its reply.
//
// A network failure shows the hint "连接服务器出错." for `hinttime` seconds, drawn as a text over
// the screen: white, font size 35, centred, a little below the middle.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/gui/GUI.h"
#include "engine/web/WebForm.h"

namespace shark {

class BSPhp : public engine::Component {
public:
    static constexpr const char* kGetLevelPath = "/PelmarSports/php/Game/GameGetBSLevel.php";
    static constexpr const char* kSaveLevelPath = "/PelmarSports/php/Game/GameSaveBSLevel.php";
    static constexpr const char* kServerError = "连接服务器出错.";
    static constexpr int kHintFontSize = 35;

    static inline engine::InstanceSlot<BSPhp> Instance;

    std::string url;  // the address of the request under way
    std::string getLevelUrl;
    std::string saveLevelUrl;
    // The last reply's text, or "error:" and the error of a failed request.
    std::string mContent;
    engine::GUIStyle guistyle{kHintFontSize, engine::Color::white()};
    std::string hint;  // "" shows none
    float hinttime = 3;

    // The open levels into BSGlobal (lockLevel, isGetLevel); every failure opens level 0 only.
    [[nodiscard]] engine::Routine GetLevelDataMsg(std::string address);
    // Sends BSGlobal::saveLockLevel; the reply is logged and read, and changes nothing.
    [[nodiscard]] engine::Routine SaveLevelDataMsg(std::string address);
    [[nodiscard]] engine::Routine ShowHint(std::string msg);

    // The open level of a reply text: the whole number in "msg" when "state" is "1", else 0. A
    // reply that is no JSON, or a "msg" that is no whole number of at least 0, gives 0 with a log
    // line.
    [[nodiscard]] static int OpenLevelOf(const std::string& replyText);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    // The form's user, with the session token that every request naming a user carries.
    [[nodiscard]] static engine::WebForm UserForm();
    void Failed(const char* script, const std::string& error);
};

}  // namespace shark
