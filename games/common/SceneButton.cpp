/*
 * Registers the click by name for the derived buttons; being virtual, it reaches their override.
 */
#include "games/common/SceneButton.h"

namespace gamekit {

void SceneButton::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("OnClick", &SceneButton::OnClick);
}

}  // namespace gamekit
