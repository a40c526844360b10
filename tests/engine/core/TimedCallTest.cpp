/*
 * Exercises component methods called by name: after a delay, at an interval, as messages to
 * objects, or directly. The fixture places a Recorder on a new object, and the tests schedule
 * calls on it, advance time with the Step helpers and read back what was recorded. Pending calls
 * belong to the component that asked for them, so cancelling or destroying that component ends
 * them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

class TimedCallTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        recorder_ = &GameObject::Create("Timer").AddComponent<Recorder>();
    }
    Recorder& recorder() { return *recorder_; }

private:
    // Not owned: the component belongs to its game object, so recorder() must not be used once
    // that object has been destroyed.
    Recorder* recorder_ = nullptr;
};

TEST_F(TimedCallTest, InvokeCallsOnceAfterTheDelay) {
    recorder().Invoke("Count", 0.5f);
    EXPECT_TRUE(recorder().IsInvoking("Count"));
    // Steps to 0.45 s and then to 0.55 s stay clear of the 0.5 s due time, so rounding of frame
    // times cannot decide the result.
    StepSeconds(0.45f);
    EXPECT_EQ(recorder().calls, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(recorder().calls, 1);
    StepSeconds(2.0f);
    EXPECT_EQ(recorder().calls, 1);
    EXPECT_FALSE(recorder().IsInvoking("Count"));
}

TEST_F(TimedCallTest, RepeatingCallsAtEachInterval) {
    recorder().InvokeRepeating("Count", 0.0f, 1.0f);
    StepSeconds(3.5f, 0.1f);
    EXPECT_EQ(recorder().calls, 4);  // at 0, 1, 2 and 3 s
    EXPECT_TRUE(recorder().IsInvoking());
}

TEST_F(TimedCallTest, CancelByNameCancelsEveryCallOfThatNameOnly) {
    recorder().Invoke("Count", 1.0f);
    recorder().Invoke("Count", 2.0f);
    // All three "Count" entries would fire within the 3 s below, so zero calls proves they were
    // removed and not just hidden from IsInvoking.
    recorder().InvokeRepeating("Count", 0.5f, 0.5f);
    recorder().Invoke("Ping", 1.0f);
    recorder().CancelInvoke("Count");
    EXPECT_FALSE(recorder().IsInvoking("Count"));
    EXPECT_TRUE(recorder().IsInvoking("Ping"));
    StepSeconds(3.0f);
    EXPECT_EQ(recorder().calls, 0);
    recorder().Invoke("Count", 1.0f);
    recorder().CancelInvoke();
    EXPECT_FALSE(recorder().IsInvoking());
}

TEST_F(TimedCallTest, ACallDueSoonerThanTheOnesAroundItRunsOnTime) {
    recorder().Invoke("Ping", 100.0f);
    StepFrames(3);
    // Added after a call due in 100 s and before one due in 50 s, so a queue that looked only at
    // its oldest or newest entry would miss it.
    recorder().Invoke("Count", 0.1f);
    recorder().Invoke("Ping", 50.0f);
    StepSeconds(0.05f);
    EXPECT_EQ(recorder().calls, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(recorder().calls, 1);
}

TEST_F(TimedCallTest, CancellingAllLeavesLaterCallsAlone) {
    recorder().InvokeRepeating("Count", 0.1f, 0.1f);
    recorder().CancelInvoke();
    recorder().Invoke("Count", 0.1f);
    EXPECT_TRUE(recorder().IsInvoking("Count"));
    StepSeconds(1.0f);
    EXPECT_EQ(recorder().calls, 1);
}

TEST_F(TimedCallTest, GoesOnWhileInactiveAndEndsWithTheComponent) {
    recorder().InvokeRepeating("Count", 0.1f, 0.1f);
    recorder().gameObject().SetActive(false);
    // Calls fall at 0.1, 0.2, 0.3, 0.4 and 0.5 s; the sixth would be due at 0.6 s.
    StepSeconds(0.55f, 0.05f);
    EXPECT_EQ(recorder().calls, 5);
    Destroy(recorder().gameObject());
    Step();
    // Asked of the Runtime, because the recorder no longer exists here.
    EXPECT_EQ(Runtime::Get().pendingTimedCalls(), 0u);
}

TEST_F(TimedCallTest, UnknownMethodLogsAndSchedulesNothing) {
    recorder().Invoke("NoSuchMethod", 0.1f);
    EXPECT_FALSE(recorder().IsInvoking());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "NoSuchMethod"));
}

TEST_F(TimedCallTest, UsesScaledTime) {
    Time::SetTimeScale(0.5f);
    recorder().Invoke("Count", 1.0f);
    // At half speed 1.5 s advance the scaled clock by 0.75 s; the next 0.6 s bring it to 1.05 s,
    // past the delay.
    StepSeconds(1.5f);
    EXPECT_EQ(recorder().calls, 0);
    StepSeconds(0.6f);
    EXPECT_EQ(recorder().calls, 1);
}

TEST_F(TimedCallTest, CallsDueInOneFrameRunInDueOrder) {
    struct Pair : Component {
        std::string order;
        void A() { order += "A"; }
        void B() { order += "B"; }
        void RegisterMethods(MethodTable& table) override {
            table.Add("A", &Pair::A);
            table.Add("B", &Pair::B);
        }
    };
    auto& pair = GameObject::Create("Pair").AddComponent<Pair>();
    pair.Invoke("A", 0.2f);
    pair.Invoke("B", 0.1f);
    // One long frame makes both calls due together. A was scheduled first but is due later, so
    // "BA" can only come from sorting by due time.
    Step(0.3f);
    EXPECT_EQ(pair.order, "BA");
}

TEST_F(TimedCallTest, MessagesReachEveryReceiverAndAMissingOneIsFine) {
    auto& parent = GameObject::Create("Parent");
    auto& a = parent.AddComponent<Recorder>();
    auto& child = GameObject::Create("Child", &parent.transform());
    auto& b = child.AddComponent<Recorder>();
    parent.SendMessage("Count");
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 0);
    parent.BroadcastMessage("Count");
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 1);
    // The upward search starts at the child itself, so both recorders receive the text.
    child.SendMessageUpwards("Say", std::string("hello"));
    EXPECT_EQ(a.lastArgument, "hello");
    EXPECT_EQ(b.lastArgument, "hello");
    parent.SendMessage("Say", "text as a literal");
    EXPECT_EQ(a.lastArgument, "text as a literal");
    parent.SendMessage("NobodyHasThis");
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(TimedCallTest, CallMethodChecksNameAndArgument) {
    EXPECT_TRUE(recorder().CallMethod("Count"));
    EXPECT_EQ(recorder().calls, 1);
    // Say takes text. A wrong type, a missing argument and an unknown name each return false and
    // log one error.
    std::any number = 5;
    EXPECT_FALSE(recorder().CallMethod("Say", &number));
    EXPECT_FALSE(recorder().CallMethod("Say"));
    EXPECT_FALSE(recorder().CallMethod("Missing"));
    EXPECT_EQ(log().Count(LogLevel::Error), 3);
}

}  // namespace
}  // namespace engine::testing
