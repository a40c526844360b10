#pragma once
// The buttons of the message layer: the two buttons of the dialog and of the download dialog,
// whose actions the caller of each dialog gives, and the tip's close button.

#include <string>

#include "app/kit/GenericButtons.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

// A dialog button: runs its events when clicked; the layer fills and empties them.
class DialogButton : public EventButton {
public:
    engine::Ref<engine::UILabel> textLabel;

    void SetText(const std::string& text);
};

// A download-dialog button: a dialog button of the other dialog (its OK also locks both buttons
// once the download starts, through the events the layer gives it).
class DownloadButton : public DialogButton {};

// Closes the tip box.
class CloseTipButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};
