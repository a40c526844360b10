#pragma once
// Stand-ins for the scenes that the hall starts by the scene tables of AppGlobal and that are not
// built yet: each shows its own name and a way back, and goes back by loading "AppScene", as
// every mode does. Registration skips a name that a real scene has taken already, so a mode's own
// scene replaces its stand-in by being registered first.

#include <string>
#include <vector>

#include "engine/core/Component.h"

class ModeScenePlaceholder : public engine::Component {
public:
    // Back to the application scene.
    void BackToApp();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Update() override;
};

class ModeScenes {
public:
    // Every scene name of the tables, once, in table order.
    [[nodiscard]] static std::vector<std::string> TableScenes();
    // A stand-in under each name of the tables that no scene has yet.
    static void Register();

    ModeScenes() = delete;

private:
    static void Build(const std::string& name);
};
