/*
 * Holds one hint text, which OnGUI draws for as long as it is not empty. The public methods set
 * the shared style and then go through Show, which stores the text and starts the timer that ends
 * in ClearHint. A new message therefore replaces the old one together with its colour and size.
 */
#include "games/online/partner/ShowHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/text/Utf.h"

namespace partner {

void ShowHint::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("ClearHint", &ShowHint::ClearHint);
}

void ShowHint::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(gameObject());
        // Leaves before Instance.Set, so the first object stays registered.
        return;
    }
    Instance.Set(this);
    engine::DontDestroyOnLoad(gameObject());
}

void ShowHint::OnDestroy() {
    Instance.Clear(this);
}

void ShowHint::OnGUI() {
    if (hint.empty())
        return;
    const auto characters = static_cast<float>(engine::text::Utf16Length(hint));
    const auto size = static_cast<float>(guistyle.fontSize);
    // Estimates the width as one font size per UTF-16 unit: 10 units at size 30 make 300, so on a
    // 1920 wide screen the label starts at 810.
    const float width = characters * size;
    const auto screenWidth = static_cast<float>(engine::Screen::width());
    const auto screenHeight = static_cast<float>(engine::Screen::height());
    engine::GUI::Label(engine::Rect((screenWidth - width) / 2, screenHeight - kFromBottom, width, size), hint,
                       guistyle);
}

void ShowHint::ShowErrorMessage(const std::string& msg) {
    ShowErrorMessage(msg, hinttime);
}

void ShowHint::ShowErrorMessage(const std::string& msg, float timelength) {
    guistyle.textColor = engine::Color(1, 0, 0);
    guistyle.fontSize = kErrorSize;
    Show(msg, timelength);
}

void ShowHint::ShowNormalMessage(const std::string& msg) {
    guistyle.textColor = engine::Color(0.39f, 0.39f, 0.39f);
    guistyle.fontSize = kNormalSize;
    Show(msg, hinttime);
}

void ShowHint::Show(const std::string& msg, float seconds) {
    hint = msg;
    // Without this the previous message's timer would clear the new one early: with 3 s each, a
    // message shown at 2 s would vanish at 3 s instead of 5 s.
    CancelInvoke("ClearHint");
    Invoke("ClearHint", seconds);
}

void ShowHint::ClearHint() {
    hint.clear();
}

}  // namespace partner
