/*
 * Each click override acts only when its designer-set field is usable, so a half-wired button does
 * nothing when clicked; quitting needs no field.
 */
#include "app/kit/GenericButtons.h"

#include "app/kit/AppControl.h"
#include "engine/core/Application.h"

void EventButton::DoOnClick() {
    if (events.IsValid())
        events.Execute();
}

void ChangeViewButton::DoOnClick() {
    AppControl* control = AppControl::Instance.get();
    // The control's instance can be null, so it is tested before use.
    if (nextView.empty() || !control)
        return;
    if (stay)
        control->ChangeViewStay(nextView);
    else
        control->ChangeView(nextView, false);
}

void ExitButton::DoOnClick() {
    engine::Application::Quit();
}

void OpenUrlButton::DoOnClick() {
    if (!url.empty())
        engine::Application::OpenURL(url);
}

void SetActiveButton::DoOnClick() {
    if (obj)
        obj->SetActive(active);
}
