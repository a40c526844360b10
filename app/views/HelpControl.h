#pragma once
// The help view: a text field for a problem to report and the button that sends it.

#include "app/kit/BaseView.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIInput.h"

class HelpControl : public BaseView {
public:
    static constexpr const char* kTemplate = "HelpView";
    static void RegisterTemplate();

    static inline engine::InstanceSlot<HelpControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UIInput> feedbackInput;

    void SendFeedback();

protected:
    void Awake() override { Instance.Set(this); }
    void Start() override { ResizeUI(); }
    void Update() override { KeyControl(); }
    void OnDestroy() override { Instance.Clear(this); }
};
