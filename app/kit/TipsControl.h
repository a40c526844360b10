#pragma once
// The message layer: the one place where the application tells the user something. It owns four
// overlays, each shown or hidden on its own:
// - the tip box: a text and a close button, optionally closing itself after a time;
// - the loading overlay, covering the view while a request runs, hiding itself after 30 s;
// - the dialog: a text and two buttons whose actions the caller names as (component, method);
// - the download dialog: the same with a progress bar, before and during a bundle download.
// Showing a tip or a dialog hides the loading overlay first, so a request routine only has to
// show its result. Each scene that needs one has its own layer, made from the "TipsView" template;
// callers reach the live one through Instance.

#include <string>

#include "app/kit/BaseView.h"
#include "app/kit/TipsButtons.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

class TipsControl : public BaseView {
public:
    static constexpr const char* kTemplate = "TipsView";
    // How long the loading overlay stays at most.
    static constexpr float kLoadingTimeout = 30.f;

    static inline engine::InstanceSlot<TipsControl> Instance;
    // Registers the layer's template under kTemplate.
    static void RegisterTemplate();

    // Wired in the template.
    engine::Ref<engine::GameObject> TipsInfo;
    engine::Ref<engine::UILabel> tipsLabel;
    engine::Ref<engine::UILabel> buttonLabel;
    engine::Ref<engine::GameObject> dataLoadingObj;
    engine::Ref<engine::GameObject> DialogInfo;
    engine::Ref<engine::UILabel> dialogLabel;
    engine::Ref<DialogButton> dialogOkButton;
    engine::Ref<DialogButton> dialogCancelButton;
    engine::Ref<engine::GameObject> downloadView;
    engine::Ref<engine::UILabel> downloadLabel;
    engine::Ref<DownloadButton> downloadOkButton;
    engine::Ref<DownloadButton> downloadCancelButton;
    engine::Ref<engine::UIProgressBar> downloadProgressBar;

    // Shows the tip until it is closed.
    void ShowTips(const std::string& tips, const std::string& button);
    // A tip with "确定" on the live message layer; nothing when there is none.
    static void Tip(const std::string& tips);
    // Shows the tip and closes it after `length` seconds (a later tip does not extend that).
    void ShowTips(const std::string& tips, float length, const std::string& button);
    void HideTips();
    // Shows the loading overlay; it hides itself 30 s after the first of the calls that came
    // before any hide.
    void ShowDataLoading();
    void HideDataLoading();

    // OK runs okMethod on okBehaviour; Cancel runs cancelMethod on cancelBehaviour, or only closes
    // the dialog when cancelBehaviour is none. The caller's OK method closes it with HideDialog.
    void ShowDialog(const std::string& content, engine::Component* okBehaviour, const std::string& okMethod,
                    const std::string& okText, engine::Component* cancelBehaviour,
                    const std::string& cancelMethod, const std::string& cancelText);
    void HideDialog();
    // As ShowDialog, with the progress bar reset and hidden; OK also locks both buttons.
    void ShowDownloadTips(const std::string& content, engine::Component* okBehaviour,
                          const std::string& okMethod, const std::string& okText,
                          engine::Component* cancelBehaviour, const std::string& cancelMethod,
                          const std::string& cancelText);
    void DisableDownloadButton();
    void HideDownloadTips();
    // Shows the bar if it is hidden and sets it (0 to 1).
    void UpdateDownloadProgress(float progress);

    // Escape, Return or the joystick's first button closes the tip.
    void KeyControl() override;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Empties both lists, then names the actions of this showing.
    void WireButtons(DialogButton* ok, DialogButton* cancel, engine::Component* okBehaviour,
                     const std::string& okMethod, engine::Component* cancelBehaviour,
                     const std::string& cancelMethod, const char* closeMethod);
};
