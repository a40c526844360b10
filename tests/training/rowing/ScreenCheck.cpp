/*
 * Draws the current scene with a front end that has no window and measures its labels. Look is the
 * one-call path: it opens a front end, runs the loop for a sixtieth of a second so that a frame is
 * drawn, keeps the picture, then gathers the problems. Problems walks the labels under "UI Root"
 * and takes its fonts from the front end, so it needs both; an empty list means that no measured
 * label failed.
 */
#include "tests/training/rowing/ScreenCheck.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/ui/UILabel.h"

ScreenCheck::ScreenCheck() {
    // Set before Create, because SDL picks its video driver when video starts; the dummy driver
    // needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    engine::FrontEndSettings settings;
    settings.openWindow = false;
    std::string error;
    frontEnd_ = engine::FrontEnd::Create(settings, error);
    EXPECT_TRUE(frontEnd_) << error;
}

ScreenCheck::~ScreenCheck() = default;

namespace {

// The walk starts at the label's own object, so a name in the list skips a label of that name as
// well as the labels below it.
bool Under(const engine::UILabel& label, const std::vector<std::string>& names) {
    for (const engine::Transform* t = &label.transform(); t; t = t->parent())
        for (const std::string& name : names)
            if (t->gameObject().name() == name)
                return true;
    return false;
}

}  // namespace

std::vector<std::string> ScreenCheck::Look(const std::string& name) {
    return Look(name, {});
}

std::vector<std::string> ScreenCheck::Look(const std::string& name, const std::vector<std::string>& skipped) {
    ScreenCheck screens;
    // A front end that failed to open is reported as a problem, since an empty list would read as
    // a pass.
    if (!screens.open())
        return {"no front end"};
    engine::Loop::Step(1.f / 60.f);
    screens.Keep(name);
    return screens.Problems(skipped);
}

std::vector<std::string> ScreenCheck::Problems(const std::vector<std::string>& skipped) {
    std::vector<std::string> problems;
    const engine::GameObject* root = engine::GameObject::Find("UI Root");
    if (!root || !frontEnd_)
        return {"no screen"};
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    for (const engine::UILabel* label : root->GetComponentsInChildren<engine::UILabel>()) {
        const std::string text = label->plainText();
        if (!label->isVisible() || text.empty() || Under(*label, skipped))
            continue;
        const std::string what =
            label->gameObject().transform().parent()->name() + "/" + label->name() + " \"" + text + "\": ";
        if (label->fontSize() < kSmallestFont)
            problems.push_back(what + "font " + std::to_string(label->fontSize()));
        int textWidth = 0;
        int textHeight = 0;
        if (TTF_Font* font = frontEnd_->fonts().At(label->fontSize()))
            TTF_SizeUTF8(font, text.c_str(), &textWidth, &textHeight);
        if (textWidth > label->width())
            problems.push_back(what + "needs " + std::to_string(textWidth) + " of " +
                               std::to_string(label->width()));
        const engine::Rect at = label->screenRect();
        // The text is taken as centred in its label: a text 200 wide in a rect at x 100 and 300
        // wide starts at 150.
        const float textLeft = at.x + (at.width - static_cast<float>(textWidth)) / 2;
        if (textLeft < 0 || textLeft + static_cast<float>(textWidth) > width || at.y < 0 ||
            at.y + at.height > height)
            problems.push_back(what + "off the screen");
    }
    return problems;
}

void ScreenCheck::Keep(const std::string& name) const {
    const char* folder = std::getenv("PELMAR_SCREENSHOT_DIR");
    if (!folder || !frontEnd_)
        return;
    EXPECT_TRUE(frontEnd_->SaveScreenshot(std::string(folder) + "/" + name + ".png")) << name;
}
