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
    [[nodiscard]] std::vector<std::string> Problems(const std::vector<std::string>& skipped = {});
    // Writes the last drawn frame as `name`.png when screenshots are asked for.
    void Keep(const std::string& name) const;

    // The screen as it is now, drawn for one frame by a front end of its own (so that the frames
    // before were not drawn): its problems, the frame kept as `name`.
    [[nodiscard]] static std::vector<std::string> Look(const std::string& name);
    // The same, leaving out the labels under the named objects (screens that are not the rowing
    // family's own, checked by their own builders).
    [[nodiscard]] static std::vector<std::string> Look(const std::string& name,
                                                       const std::vector<std::string>& skipped);

private:
    std::unique_ptr<engine::FrontEnd> frontEnd_;
};
