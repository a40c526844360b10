#pragma once
// Base of the kit's plain buttons (scene, music and connect-panel buttons): a component that the
// widget toolkit sends its click to, with no press effects of its own. The buttons that give
// feedback derive from KelvoButtonBase instead.

#include "engine/core/Component.h"
#include "games/common/ObjectSwitch.h"

namespace gamekit {

class SceneButton : public engine::Component {
public:
    using Objects = ObjectList;

    virtual void OnClick() = 0;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
};

}  // namespace gamekit
