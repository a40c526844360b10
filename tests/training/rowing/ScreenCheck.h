#pragma once
// Drawing the rowing screens with the front end's software renderer (no window) at the design
// canvas of a phone, and checking that a person can read them: every label that shows a text
// uses a font of at least 40 pixels, fits its text on its own width and lies on the screen. With
// the environment variable PELMAR_SCREENSHOT_DIR set, each checked screen is also written there
// as a PNG to look at.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/FrontEnd.h"

class ScreenCheck {
public:
    static constexpr int kSmallestFont = 40;

    // Opens the front end; the screen has the portrait design size while it lives.
    ScreenCheck();
    ~ScreenCheck();

    [[nodiscard]] bool open() const { return frontEnd_ != nullptr; }
    // What is wrong with the labels on screen now, one line per label ("" when nothing).
    [[nodiscard]] std::vector<std::string> Problems();
    // Writes the last drawn frame as `name`.png when screenshots are asked for.
    void Keep(const std::string& name) const;

private:
    std::unique_ptr<engine::FrontEnd> frontEnd_;
};
