#pragma once
// The new post: a text and at most one photo picked on the device, published to everybody. The
// view watches the photo path the device plug-in reports and shows (and keeps the bytes of) each
// new pick; a pick made before the view opened is not attached. Publishing or confirming the way
// back leads to a fresh community view. Escape is not handled here.

#include <string>

#include "app/backend/CommunityViews.h"
#include "app/kit/BaseView.h"
#include "app/kit/KelvoButtonBase.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UITexture.h"

namespace circle {

class NewCircleControl : public BaseView, public CommunityViews::NewCircle {
public:
    static inline engine::InstanceSlot<NewCircleControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UIInput> contentInput;
    engine::Ref<engine::UITexture> texture;

    std::string photoPath;
    std::string lastPhotoPath;

    void SendRelease();
    void ReleaseSuccess() override;
    // Asks before leaving.
    void Back() override;
    void EnsureBack();
    // Escape does nothing here.
    void KeyControl() override {}

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

// Publishes the post.
class ReleaseCircleButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace circle
