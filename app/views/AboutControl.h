#pragma once
// The about view: the application's version and the number of the support chat group.

#include <string>

#include "app/kit/BaseView.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

class AboutControl : public BaseView {
public:
    static constexpr const char* kTemplate = "AboutView";
    static void RegisterTemplate();

    static inline engine::InstanceSlot<AboutControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UILabel> verLabel;
    engine::Ref<engine::UILabel> groupLabel;
    std::string groupNumber;

    void SetAPPVersion();
    void SetGroupNumber();
    void InitScene();

protected:
    void Awake() override { Instance.Set(this); }
    void Start() override;
    void Update() override { KeyControl(); }
    void OnDestroy() override { Instance.Clear(this); }
};
