#pragma once
// The device link's debug overlay: the debug text over the whole screen and the buttons that
// drive the plug-in by hand (connect, scan, clear, resistance, floating window, heart-rate band).

#include <string>

#include "engine/gui/GUI.h"

class KelvoDebugOverlay {
public:
    // Draws one pass. `resistance` is the text of the resistance field, edited in place.
    static void Draw(const engine::GUIStyle& style, std::string& resistance);

    KelvoDebugOverlay() = delete;
};
