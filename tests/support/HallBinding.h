#pragma once
// The application's hall with a machine bound the way a person binds it, for the tests of the
// games and races that start from there.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "app/state/AppPrefs.h"
#include "app/views/AppScene.h"
#include "app/views/HallButtons.h"
#include "app/views/HallControl.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIEventSystem.h"

namespace engine::testing {

// Loads the hall with the user logged in and binds the simulated plug-in's machine of that address:
// the device button of the machine's kind (its place in the hall's row), the scan's list of the
// machines found, the machine's bind button, until the hall shows it bound.
inline void BindMachineInHall(std::size_t deviceButton, const std::string& address) {
    constexpr float kFrame = 1.0f / 60.0f;
    Prefs::SetInt(AppPrefs::LoginState, 1);
    ASSERT_TRUE(SceneManager::LoadSceneImmediately(AppScene::kName));
    Loop::Step(kFrame);
    HallControl* hall = HallControl::Instance.get();
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(UIEventSystem::Click(hall->deviceButtons[deviceButton]->gameObject()));
    Loop::StepFor(3);
    BindBTButton* bind = nullptr;
    for (BindBTButton* button : hall->bluetoothView->GetComponentsInChildren<BindBTButton>())
        if (button->address == address)
            bind = button;
    ASSERT_NE(bind, nullptr) << address;
    ASSERT_TRUE(UIEventSystem::Click(bind->gameObject()));
    ASSERT_TRUE(Loop::StepUntil([&] { return hall->state == HallControl::State::Binded; }, 600));
    Loop::Step(kFrame);
}

}  // namespace engine::testing
