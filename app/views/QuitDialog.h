#pragma once
// The question the main views (the hall, the ranking, the Personal tab) ask when the phone's back
// key goes down: "是否确定退出?" with "确定", which ends the application, and "取消".

#include "app/kit/BaseView.h"

class QuitDialog {
public:
    // Asks when Escape went down this frame; the view's Quit ends the application.
    static void AskOnEscape(BaseView& view);

    QuitDialog() = delete;
};
