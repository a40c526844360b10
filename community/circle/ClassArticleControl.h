#pragma once
// The view of one class article, opened over the community view: the title and the article as one
// long picture, whose widget takes the picture's height so that the view's scroll area scrolls it.

#include "app/kit/BaseView.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace circle {

class ClassArticleControl : public BaseView {
public:
    static inline engine::InstanceSlot<ClassArticleControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UILabel> titleLabel;
    engine::Ref<engine::UITexture> articleTexture;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace circle
