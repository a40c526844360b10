/*
 * Fills the two labels once at start, after the resize, and skips a label that is not wired;
 * version "1.2" would show as "v1.2".
 */
#include "app/views/AboutControl.h"

#include "engine/core/Application.h"

void AboutControl::Start() {
    ResizeUI();
    InitScene();
}

void AboutControl::InitScene() {
    SetAPPVersion();
    SetGroupNumber();
}

void AboutControl::SetAPPVersion() {
    if (verLabel)
        verLabel->SetText("v" + engine::Application::version());
}

void AboutControl::SetGroupNumber() {
    if (groupLabel)
        groupLabel->SetText(groupNumber);
}
