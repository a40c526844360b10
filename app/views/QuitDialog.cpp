/*
 * Turns a press of Escape into a dialog whose confirming button calls Quit on the given view;
 * without a TipsControl the press does nothing.
 */
#include "app/views/QuitDialog.h"

#include "app/kit/TipsControl.h"
#include "app/state/ConstString.h"
#include "engine/core/Input.h"

void QuitDialog::AskOnEscape(BaseView& view) {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape))
        return;
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDialog(ConstString::IfQuit, &view, "Quit", ConstString::Ensure, nullptr, "",
                         ConstString::Cancel);
}
