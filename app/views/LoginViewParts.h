#pragma once
// Pieces that the templates of the account views (login, registration, agreement) are built
// from: a text input with its caption, a toggle with its check mark, and a captioned button.

#include <string>

#include "app/kit/ViewBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIToggle.h"

class LoginViewParts {
public:
    // A text input showing `hint` while empty.
    static engine::UIInput& Input(engine::Transform& parent, const std::string& name,
                                  const engine::Vector3& position, const std::string& hint, int width = 700);
    // A toggle with a check mark shown while it is on.
    static engine::UIToggle& Toggle(engine::Transform& parent, const std::string& name,
                                    const engine::Vector3& position, bool on, int group = 0);
    // A button object with its caption (returned through `caption`); add the button class to it.
    static engine::GameObject& Button(engine::Transform& parent, const std::string& name,
                                      const engine::Vector3& position, const std::string& text,
                                      engine::UILabel** caption = nullptr, int width = 600,
                                      int captionSize = FontSizes::kCaption);

    // Whether a control takes touches, as its touch area says.
    static void SetTouchable(engine::Component* control, bool touchable);
    [[nodiscard]] static bool Touchable(const engine::Component* control);

    LoginViewParts() = delete;
};
