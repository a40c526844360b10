#pragma once
// Fixture of the Personal tab's tests: a user registered on the stand-in, the application scene
// with that user's stored login, and the way to the Personal tab and the views over it, by
// clicks.

#include <string>

#include "app/views/PersonalControl.h"
#include "engine/ui/UIInput.h"
#include "tests/support/standin/StandinAppTest.h"

class PersonalTest : public engine::testing::StandinAppTest {
protected:
    static constexpr const char* kPhone = "13800000001";

    void SetUp() override;

    // Chooses the Personal tab in the hall.
    PersonalControl& OpenPersonalTab();
    // Clicks an entry of the Personal tab ("UserinfoEntry") and returns the view it opened.
    void OpenEntry(const std::string& entry);
    // Clicks the object at the path under the current view.
    static bool ClickInView(const std::string& path);
    static void Type(engine::UIInput* input, const std::string& text);
    // The stored profile value of the user on the stand-in.
    [[nodiscard]] std::string Stored(const std::string& field);

    Account account;
};
