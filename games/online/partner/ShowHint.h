#pragma once
// A hint line drawn at the bottom of the screen, kept across scene loads: an error in red at size
// 50, a normal message in grey at size 30, each for a while. Only one is kept: a second one
// removes itself when it is created.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/gui/GUI.h"

namespace partner {

class ShowHint : public engine::Component {
public:
    static constexpr float kFromBottom = 200;
    static constexpr int kErrorSize = 50;
    static constexpr int kNormalSize = 30;

    static inline engine::InstanceSlot<ShowHint> Instance;

    engine::GUIStyle guistyle;  // scene
    std::string hint;
    float hinttime = 3;

    void ShowErrorMessage(const std::string& msg);
    void ShowErrorMessage(const std::string& msg, float timelength);
    void ShowNormalMessage(const std::string& msg);
    void ClearHint();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    void Show(const std::string& msg, float seconds);
};

}  // namespace partner
