#pragma once
// Where the back-end client's results show in the application shell: the message layer and the
// application controller of the running scene. Each call does nothing while its target is not
// there (a scene without a message layer, a reply after the application scene was left).

#include <string>

#include "engine/web/Fwd.h"

class PhpShell {
public:
    // A tip with one button that closes it (the tip also hides the loading overlay).
    static void Tip(const std::string& text, const std::string& caption);
    // A tip with "确定".
    static void Tip(const std::string& text);
    // The reply's `msg` as a tip with "确定"; false (logged) when `msg` is missing or holds no text.
    static bool TipMsg(const engine::JsonReply& reply);
    static void HideLoading();
    static void LoginSuccess();

    PhpShell() = delete;
};
