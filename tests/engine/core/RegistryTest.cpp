/*
 * Runs the same checks over two registries that build by name, Templates and SceneManager, through
 * a table of small adapters. Each adapter files its builder under the fixed name "Thing" while the
 * builder makes an object named by the test, so looking for that object tells which builder ran.
 * The last tests cover the scene build index and the state that Loop::Reset() clears.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

// Builds the named object at the root: what a builder made tells which one ran.
GameObject& MakeNamed(const std::string& name) {
    return GameObject::Create(name);
}

// One registry under test: register, replace and build by name.
struct Registry {
    const char* what;
    std::function<bool(const std::string& made)> registerBuilder;
    std::function<void(const std::string& made)> replaceBuilder;
    std::function<void()> build;
};

const Registry kRegistries[] = {
    {"templates",
     [](const std::string& made) {
         // The return type is spelled out because a lambda would otherwise deduce a GameObject by
         // value. The name is captured by copy, as the builder runs after this call has ended.
         return Templates::Register("Thing", [made](Transform*) -> GameObject& { return MakeNamed(made); });
     },
     [](const std::string& made) {
         Templates::Replace("Thing", [made](Transform*) -> GameObject& { return MakeNamed(made); });
     },
     [] { Templates::Instantiate("Thing"); }},
    {"scenes",
     [](const std::string& made) { return SceneManager::Register("Thing", [made] { MakeNamed(made); }); },
     [](const std::string& made) { SceneManager::Replace("Thing", [made] { MakeNamed(made); }); },
     [] { SceneManager::LoadSceneImmediately("Thing"); }},
};

class RegistryTest : public EngineTest {};

TEST_F(RegistryTest, ASecondRegistrationOfANameIsRefusedAndTheFirstStays) {
    for (const Registry& registry : kRegistries) {
        SCOPED_TRACE(registry.what);
        // Both passes use the same object names, so a "First" left by the templates pass could
        // satisfy the check for scenes.
        Loop::Reset();
        log().Clear();
        EXPECT_TRUE(registry.registerBuilder("First"));
        EXPECT_FALSE(registry.registerBuilder("Second"));
        EXPECT_TRUE(log().Contains(LogLevel::Error, "\"Thing\" is registered already"));
        registry.build();
        EXPECT_NE(GameObject::Find("First"), nullptr);
        EXPECT_EQ(GameObject::Find("Second"), nullptr);
    }
}

TEST_F(RegistryTest, ReplaceSwapsTheBuilderWithoutAnError) {
    for (const Registry& registry : kRegistries) {
        SCOPED_TRACE(registry.what);
        Loop::Reset();
        log().Clear();
        registry.registerBuilder("Real");
        registry.replaceBuilder("StandIn");
        registry.build();
        EXPECT_NE(GameObject::Find("StandIn"), nullptr);
        EXPECT_EQ(GameObject::Find("Real"), nullptr);
        EXPECT_EQ(log().Count(LogLevel::Error), 0);
    }
}

TEST_F(RegistryTest, ReplacingASceneKeepsItsBuildIndex) {
    SceneManager::Register("A", [] {});
    SceneManager::Register("B", [] {});
    SceneManager::Replace("A", [] {});
    // Had Replace removed A and added it at the end, its index would be 1.
    EXPECT_EQ(SceneManager::BuildIndexOf("A"), 0);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
}

struct Counter {
    static inline int value = 0;
};
// Built at namespace scope, so the hook exists before a test runs.
const ResetHook resetCounter{[] { Counter::value = 0; }};

struct Owner {};
InstanceSlot<Owner> ownerSlot;

TEST_F(RegistryTest, RegisteredResetsAndInstanceSlotsAreClearedByEveryReset) {
    Owner owner;
    // Set to something other than 0 so that the reset can be seen.
    Counter::value = 7;
    ownerSlot.Set(&owner);
    Loop::Reset();
    EXPECT_EQ(Counter::value, 0);
    EXPECT_EQ(ownerSlot.get(), nullptr);
}

}  // namespace
}  // namespace engine::testing
