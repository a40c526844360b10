/*
 * Exercises the bridge through which the engine calls methods of a host plugin by name. A test
 * installs a scripted plugin, finds the player class, gets the current activity from it and calls
 * through that handle. Arguments travel to the plugin as variant values, and its answer is read
 * back as the type the caller asked for. A failure or an answer of another kind becomes a log
 * entry and an empty value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/host/HostBridge.h"
#include "engine/host/HostPlayerClass.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Answers every call with a fixed answer and keeps what it was sent.
class ScriptedPlugin : public HostPlugin {
public:
    HostAnswer Call(std::string_view method, std::span<const HostArg> args) override {
        methods.emplace_back(method);
        // Copied because the span only views the caller's arguments; the copy can be inspected
        // after the call has returned. It is replaced by each call, while the method names
        // accumulate.
        lastArgs.assign(args.begin(), args.end());
        return answer;
    }
    HostAnswer answer;
    std::vector<std::string> methods;
    std::vector<HostArg> lastArgs;
};

class HostBridgeTest : public testing::EngineTest {
protected:
    // Goes through both lookup steps. They are checked with EXPECT because ASSERT cannot be used
    // in a function that returns a value.
    HostActivity InstallAndFind() {
        HostBridge::Install(plugin);
        auto playerClass = HostPlayerClass::Find();
        EXPECT_TRUE(playerClass.ok());
        auto activity = playerClass.value().CurrentActivity();
        EXPECT_TRUE(activity.ok());
        return std::move(activity).value();
    }
    // Shared with the bridge, so a test can change the answer after installing and still read what
    // was sent.
    std::shared_ptr<ScriptedPlugin> plugin = std::make_shared<ScriptedPlugin>();
};

TEST_F(HostBridgeTest, WithoutPluginThePlayerClassIsNotFound) {
    const auto playerClass = HostPlayerClass::Find();
    EXPECT_FALSE(playerClass.ok());
    EXPECT_FALSE(playerClass.error().empty());
}

TEST_F(HostBridgeTest, ActivityIsGoneWhenThePluginWasUninstalledBetweenTheSteps) {
    HostBridge::Install(plugin);
    const auto playerClass = HostPlayerClass::Find();
    ASSERT_TRUE(playerClass.ok());
    // A class found earlier does not guarantee an activity: the second step must notice by itself
    // that the host has gone.
    HostBridge::Uninstall();
    EXPECT_FALSE(playerClass.value().CurrentActivity().ok());
}

TEST_F(HostBridgeTest, AnEngineResetLeavesTheProcessWithoutHost) {
    HostBridge::Install(plugin);
    Loop::Reset();
    // The fixture still holds the plugin, so this tests that the bridge let go of it, not that the
    // plugin was destroyed.
    EXPECT_FALSE(HostBridge::installed());
}

TEST_F(HostBridgeTest, HandleKeepsItsPluginAfterUninstall) {
    const HostActivity activity = InstallAndFind();
    HostBridge::Uninstall();
    // Set after uninstalling, so an answer of 7 shows that the handle still reaches this very
    // plugin object.
    plugin->answer = std::int32_t{7};
    EXPECT_EQ(activity.Call<std::int32_t>("Anything"), 7);
}

TEST_F(HostBridgeTest, ArgumentsAreBoxedByTheirType) {
    const HostActivity activity = InstallAndFind();
    // The 16-bit and 32-bit integers must remain separate kinds, while a literal and a std::string
    // both arrive as std::string. The std::get calls below throw if another kind was stored.
    activity.Call("Method", std::int16_t{3}, std::int32_t{4}, true, 1.5f, "text", std::string("more"));
    ASSERT_EQ(plugin->lastArgs.size(), 6u);
    EXPECT_EQ(std::get<std::int16_t>(plugin->lastArgs[0]), 3);
    EXPECT_EQ(std::get<std::int32_t>(plugin->lastArgs[1]), 4);
    EXPECT_TRUE(std::get<bool>(plugin->lastArgs[2]));
    EXPECT_EQ(std::get<float>(plugin->lastArgs[3]), 1.5f);
    EXPECT_EQ(std::get<std::string>(plugin->lastArgs[4]), "text");
    EXPECT_EQ(std::get<std::string>(plugin->lastArgs[5]), "more");
    // Finding the class and the activity sent nothing to the plugin, so this is the only recorded
    // method.
    EXPECT_EQ(plugin->methods, std::vector<std::string>{"Method"});
}

TEST_F(HostBridgeTest, TypedAnswersReadBack) {
    const HostActivity activity = InstallAndFind();
    plugin->answer = true;
    EXPECT_TRUE(activity.Call<bool>("M"));
    plugin->answer = std::int16_t{-5};
    EXPECT_EQ(activity.Call<std::int16_t>("M"), -5);
    plugin->answer = 2.5f;
    EXPECT_EQ(activity.Call<float>("M"), 2.5f);
    plugin->answer = std::string("abc");
    EXPECT_EQ(activity.Call<std::string>("M"), "abc");
    plugin->answer = HostStringArray(std::vector<std::string>{"a", "b"});
    EXPECT_EQ(activity.Call<HostStringArray>("M"), HostStringArray(std::vector<std::string>{"a", "b"}));
    // An absent array is a valid answer of the array kind: it reads as no value, and the check
    // below shows that it logs no error.
    plugin->answer = HostStringArray();
    EXPECT_FALSE(activity.Call<HostStringArray>("M").has_value());
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(HostBridgeTest, AnswerOfAnotherKindIsLoggedAndReadsEmpty) {
    const HostActivity activity = InstallAndFind();
    struct Case {
        HostAnswer answer;
        const char* expectedInLog;
    };
    // Kinds must match exactly. Even an int16 answer, which would fit into an int32, is refused
    // and not widened.
    const std::vector<Case> cases = {
        {std::monostate{}, "answered none, expected int32"},
        {std::int16_t{3}, "answered int16, expected int32"},
        {2.0f, "answered float, expected int32"},
        {HostFailure{"no such method"}, "failed: no such method"},
    };
    for (const Case& c : cases) {
        plugin->answer = c.answer;
        // Emptied for each case, so an earlier case's message cannot satisfy the check below.
        log().Clear();
        // The result alone cannot tell a mismatch from a genuine 0; the log entry makes the
        // difference.
        EXPECT_EQ(activity.Call<std::int32_t>("Kelvo_GetTempo", std::int16_t{0}), 0);
        EXPECT_TRUE(log().Contains(LogLevel::Error, std::string("Kelvo_GetTempo ") + c.expectedInLog))
            << c.expectedInLog;
    }
}

TEST_F(HostBridgeTest, MismatchedArrayAndTextReadEmpty) {
    const HostActivity activity = InstallAndFind();
    plugin->answer = std::int32_t{1};
    EXPECT_FALSE(activity.Call<HostStringArray>("List").has_value());
    EXPECT_EQ(activity.Call<std::string>("Text"), "");
    // One error for each of the two mismatched calls.
    EXPECT_EQ(log().Count(LogLevel::Error), 2);
}

TEST_F(HostBridgeTest, CallWithoutResultLogsOnlyAFailure) {
    const HostActivity activity = InstallAndFind();
    // No result type is requested, so an unexpected number is not a mismatch. A HostFailure is
    // still logged, since nothing else would tell the caller.
    plugin->answer = std::int32_t{1};
    activity.Call("StopDevice");
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    plugin->answer = HostFailure{"broken"};
    activity.Call("StopDevice");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "host call StopDevice failed: broken"));
}

}  // namespace
}  // namespace engine
