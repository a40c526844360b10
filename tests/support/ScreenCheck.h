#pragma once
// What a person would find wrong with a drawn screen: a shown control off the screen or covered
// at its centre by another control (a touch there would reach the wrong one), or a shown text off
// the screen. A dialog's backdrop, which takes the touches of everything below it on purpose, is
// no control.
// Screen tests draw a frame with a front end and run these checks; with PELMAR_SCREENSHOTS set to
// a folder, the frame is also kept there as a PNG to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/FrontEnd.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"

namespace engine::testing {

// A front end drawing off screen at the phone's design size (1080 × 1920).
inline std::unique_ptr<FrontEnd> OffscreenFrontEnd() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    FrontEndSettings settings;
    settings.openWindow = false;
    std::string error;
    std::unique_ptr<FrontEnd> frontEnd = FrontEnd::Create(settings, error);
    EXPECT_TRUE(frontEnd) << error;
    return frontEnd;
}

inline bool OnScreen(const Rect& area) {
    constexpr float kSlack = 0.5f;
    return area.xMin() >= -kSlack && area.yMin() >= -kSlack &&
           area.xMax() <= static_cast<float>(Screen::width()) + kSlack &&
           area.yMax() <= static_cast<float>(Screen::height()) + kSlack;
}

// Something a click reaches: an object with a click handler.
inline bool IsControl(GameObject& object) {
    for (const auto& component : object.components())
        if (component->HasMethod("OnClick"))
            return true;
    return false;
}

// Checks the frame drawn last; `picture` names it in failures and as the file kept.
inline void CheckScreen(const FrontEnd& frontEnd, const std::string& picture) {
    if (const char* folder = std::getenv("PELMAR_SCREENSHOTS")) {
        EXPECT_TRUE(frontEnd.SaveScreenshot(std::string(folder) + "/" + picture + ".png"));
    }
    for (UIBoxCollider* collider : UIBoxCollider::Active()) {
        const Rect area = collider->screenRect();
        EXPECT_TRUE(OnScreen(area)) << picture << ": " << collider->name() << " is off the screen";
        GameObject* hit = UIEventSystem::HitTest(area.center());
        EXPECT_TRUE(hit == &collider->gameObject() || (hit && !IsControl(*hit)) ||
                    !IsControl(collider->gameObject()))
            << picture << ": " << collider->name() << " is covered at its centre by "
            << (hit ? hit->name() : "none");
    }
    GameObject* root = GameObject::Find("UI Root");
    ASSERT_NE(root, nullptr) << picture;
    for (UILabel* label : root->GetComponentsInChildren<UILabel>()) {
        if (label->isVisible() && !label->text().empty()) {
            EXPECT_TRUE(OnScreen(label->screenRect()))
                << picture << ": \"" << label->text() << "\" is off the screen";
        }
    }
}

}  // namespace engine::testing
