/*
 * Fills, shows and hides the overlays of the message layer. A show method first hides the loading
 * overlay, then sets texts and button actions, and activates its overlay last. Button actions and
 * time-outs are stored as method names, which the engine resolves through the table filled in
 * RegisterMethods. Closing a dialog also empties its buttons' event lists, so these lists hold
 * actions only from one showing to its close. Overlays, labels and buttons that are not wired are
 * skipped.
 */
#include "app/kit/TipsControl.h"

#include "app/state/ConstString.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& overlay, bool shown) {
    if (overlay)
        overlay->SetActive(shown);
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

}  // namespace

// Every method named in a string in this class, for Invoke, CancelInvoke or an event list, needs
// an entry here with the same spelling.
void TipsControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    table.Add("HideTips", &TipsControl::HideTips);
    table.Add("ShowDataLoading", &TipsControl::ShowDataLoading);
    table.Add("HideDataLoading", &TipsControl::HideDataLoading);
    table.Add("HideDialog", &TipsControl::HideDialog);
    table.Add("DisableDownloadButton", &TipsControl::DisableDownloadButton);
    table.Add("HideDownloadTips", &TipsControl::HideDownloadTips);
    table.Add("UpdateDownloadProgress", &TipsControl::UpdateDownloadProgress);
}

// From here until OnDestroy, callers such as Tip and the close button can reach this layer through
// Instance.
void TipsControl::Awake() {
    Instance.Set(this);
}

void TipsControl::OnDestroy() {
    Instance.Clear(this);
}

void TipsControl::Update() {
    if (engine::Screen::width() < engine::Screen::height())
        ResizeUI();
    KeyControl();
}

void TipsControl::KeyControl() {
    using engine::KeyCode;
    for (const KeyCode key :
         {KeyCode::Escape, KeyCode::Return, engine::JoystickButton(0), engine::Joystick1Button(0)}) {
        // The first key found ends the loop, so several keys going down in one frame close the tip
        // once. Open dialogs are not affected by these keys.
        if (engine::Input::GetKeyDown(key)) {
            HideTips();
            return;
        }
    }
}

// --- Tip box -----------------------------------------------------------------------------------

void TipsControl::ShowTips(const std::string& tips, const std::string& button) {
    HideDataLoading();
    SetText(tipsLabel, tips);
    SetText(buttonLabel, button);
    Show(TipsInfo, true);
}

// For callers that hold no reference to a layer; without a live one the text is dropped silently.
void TipsControl::Tip(const std::string& tips) {
    if (TipsControl* layer = Instance.get())
        layer->ShowTips(tips, ConstString::Ensure);
}

void TipsControl::ShowTips(const std::string& tips, float length, const std::string& button) {
    ShowTips(tips, button);
    Invoke("HideTips", length);
}

void TipsControl::HideTips() {
    Show(TipsInfo, false);
}

// --- Loading overlay ---------------------------------------------------------------------------

void TipsControl::ShowDataLoading() {
    // Shown at 0 s and again at 20 s with no hide between, the overlay goes at 30 s, not at 50 s.
    Show(dataLoadingObj, true);
    // Not cancelled here: the first pending time-out hides the overlay and cancels the others.
    Invoke("HideDataLoading", kLoadingTimeout);
}

void TipsControl::HideDataLoading() {
    // Cancelled even when the overlay is already hidden; otherwise the time-out of a finished
    // request could close the overlay of the next one too early.
    CancelInvoke("HideDataLoading");
    if (dataLoadingObj && dataLoadingObj->activeSelf())
        dataLoadingObj->SetActive(false);
}

// --- Dialogs -----------------------------------------------------------------------------------

void TipsControl::WireButtons(DialogButton* ok, DialogButton* cancel, engine::Component* okBehaviour,
                              const std::string& okMethod, engine::Component* cancelBehaviour,
                              const std::string& cancelMethod, const char* closeMethod) {
    // Emptied first, so an action of an earlier dialog that was never closed cannot run on this one.
    if (ok) {
        ok->events.Clear();
        // Without a component OK gets no action here; unlike Cancel it has no fallback that closes
        // the dialog.
        if (okBehaviour)
            ok->events.Add(*okBehaviour, okMethod);
    }
    if (cancel) {
        cancel->events.Clear();
        // The closing method is added only as a fallback, so a caller that supplies its own cancel
        // action must close the dialog in it.
        if (cancelBehaviour)
            cancel->events.Add(*cancelBehaviour, cancelMethod);
        else
            cancel->events.Add(*this, closeMethod);
    }
}

void TipsControl::ShowDialog(const std::string& content, engine::Component* okBehaviour,
                             const std::string& okMethod, const std::string& okText,
                             engine::Component* cancelBehaviour, const std::string& cancelMethod,
                             const std::string& cancelText) {
    HideDataLoading();
    SetText(dialogLabel, content);
    if (dialogOkButton)
        dialogOkButton->SetText(okText);
    if (dialogCancelButton)
        dialogCancelButton->SetText(cancelText);
    WireButtons(dialogOkButton.get(), dialogCancelButton.get(), okBehaviour, okMethod, cancelBehaviour,
                cancelMethod, "HideDialog");
    // Shown last, when texts and actions already belong to this dialog.
    Show(DialogInfo, true);
}

void TipsControl::HideDialog() {
    // The lists name components of the caller; emptying them keeps a closed dialog from holding on
    // to its actions.
    if (dialogOkButton)
        dialogOkButton->events.Clear();
    if (dialogCancelButton)
        dialogCancelButton->events.Clear();
    Show(DialogInfo, false);
}

void TipsControl::ShowDownloadTips(const std::string& content, engine::Component* okBehaviour,
                                   const std::string& okMethod, const std::string& okText,
                                   engine::Component* cancelBehaviour, const std::string& cancelMethod,
                                   const std::string& cancelText) {
    HideDataLoading();
    SetText(downloadLabel, content);
    // An earlier download may have left both buttons locked, and HideDownloadTips does not unlock
    // them, so each showing starts by enabling them.
    for (DownloadButton* button : {downloadOkButton.get(), downloadCancelButton.get()})
        if (button)
            button->SetIsEnabled(true);
    if (downloadOkButton)
        downloadOkButton->SetText(okText);
    if (downloadCancelButton)
        downloadCancelButton->SetText(cancelText);
    if (downloadProgressBar) {
        // Clears the progress of an earlier download; the bar stays hidden until
        // UpdateDownloadProgress is first called.
        downloadProgressBar->SetValue(0);
        downloadProgressBar->gameObject().SetActive(false);
    }
    WireButtons(downloadOkButton.get(), downloadCancelButton.get(), okBehaviour, okMethod, cancelBehaviour,
                cancelMethod, "HideDownloadTips");
    // Must follow WireButtons, which empties the list and would wipe this entry. OK then carries
    // the caller's action, if given, plus the lock.
    if (downloadOkButton)
        downloadOkButton->events.Add(*this, "DisableDownloadButton");
    Show(downloadView, true);
}

// Keeps a second click from starting the download again. Cancel is locked too, so from then on the
// dialog has to be closed by a call to HideDownloadTips.
void TipsControl::DisableDownloadButton() {
    for (DownloadButton* button : {downloadOkButton.get(), downloadCancelButton.get()})
        if (button)
            button->SetIsEnabled(false);
}

void TipsControl::HideDownloadTips() {
    for (DownloadButton* button : {downloadOkButton.get(), downloadCancelButton.get()})
        if (button)
            button->events.Clear();
    Show(downloadView, false);
}

void TipsControl::UpdateDownloadProgress(float progress) {
    if (!downloadProgressBar)
        return;
    // The first report after ShowDownloadTips makes the bar visible; later ones only move it.
    if (!downloadProgressBar->gameObject().activeSelf())
        downloadProgressBar->gameObject().SetActive(true);
    downloadProgressBar->SetValue(progress);
}
