/*
 * Starts coroutines on a Runner component, moves time by hand with Step() and its relatives, and
 * reads how far a body came from a step counter. A body does not run when it is called:
 * StartRoutine() takes it up to its first wait, and later frames resume it once that wait is over.
 * Bodies are Runner methods, which can also be started by name, or lambdas written in the test.
 * The fixture makes a fresh Runner for each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

// Runs a routine body given by the test, writing a step count the test can read.
class Runner : public Component {
public:
    int steps = 0;
    // Brings steps to 1 as soon as it is started and to 2 once a frame has passed; several tests
    // below count on these numbers.
    Routine Counted() {
        ++steps;
        co_await NextFrame();
        ++steps;
    }
    Routine CountedWith(int start) {
        steps = start;
        co_await NextFrame();
        ++steps;
    }

protected:
    void RegisterMethods(MethodTable& table) override {
        table.Add("Counted", &Runner::Counted);
        table.Add("CountedWith", &Runner::CountedWith);
    }
};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        runner_ = &GameObject::Create("Runner").AddComponent<Runner>();
    }
    Runner& runner() { return *runner_; }

private:
    // Not owned. It must not be used after the object is destroyed, so the destroy test looks at a
    // weak_ptr instead.
    Runner* runner_ = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    runner().StartRoutine(runner().Counted());
    EXPECT_EQ(runner().steps, 1);
    Step();
    EXPECT_EQ(runner().steps, 2);
}

TEST_F(RoutineTest, EachWaitKindResumesWhenItShould) {
    struct Case {
        const char* name;
        std::function<Routine(Runner&)> body;
        float frame;
        // Two negative values are markers: -1 for a wait on flag, -2 for a wait that ends within
        // the first frame.
        int framesBeforeResume;  // frames that pass with the routine still waiting
    };
    bool flag = false;
    std::vector<Case> cases = {
        {"next frame",
         [](Runner& r) -> Routine {
             ++r.steps;
             co_await NextFrame();
             ++r.steps;
         },
         0.1f, 0},
        {"seconds",
         [](Runner& r) -> Routine {
             ++r.steps;
             // With frames of 0.1 the time stands at 0.1, 0.2 and 0.3 with the wait still on; the
             // fourth frame passes 0.35.
             co_await WaitForSeconds(0.35f);
             ++r.steps;
         },
         0.1f, 3},
        {"zero seconds still waits a frame",
         [](Runner& r) -> Routine {
             ++r.steps;
             co_await WaitForSeconds(0.0f);
             ++r.steps;
         },
         0.1f, 0},
        {"real seconds ignore the time scale",
         [](Runner& r) -> Routine {
             // At scale 0 game time stands still, so it takes real time to end this wait: 0.1 and
             // 0.2 are too early, 0.3 is enough. The loop sets the scale back to 1 for the next
             // case.
             Time::SetTimeScale(0.0f);
             ++r.steps;
             co_await WaitForSecondsRealtime(0.25f);
             ++r.steps;
         },
         0.1f, 2},
        {"until a condition",
         [&flag](Runner& r) -> Routine {
             ++r.steps;
             // The body first runs after the call that made it has returned, and it reaches flag
             // through its closure, which cases keeps alive.
             co_await WaitUntil([&flag] { return flag; });
             ++r.steps;
         },
         0.1f, -1},
        {"while a condition",
         [&flag](Runner& r) -> Routine {
             ++r.steps;
             co_await WaitWhile([&flag] { return !flag; });
             ++r.steps;
         },
         0.1f, -1},
        {"end of frame",
         [](Runner& r) -> Routine {
             ++r.steps;
             co_await WaitForEndOfFrame();
             ++r.steps;
         },
         0.1f, -2},
    };
    // Also among routines that sleep long, started before it (with quiet frames after them) and
    // after it: a wait that ends sooner must not be skipped.
    auto sleep = [](Runner& r) { r.StartRoutine([]() -> Routine { co_await WaitForSeconds(1000.0f); }()); };
    // Sleepers pile up in the second pass, two for each case, and at 1000 seconds none wakes
    // during the test.
    for (bool amongSleepers : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (amongSleepers ? ", among sleepers" : ""));
            Time::SetTimeScale(1.0f);
            flag = false;
            if (amongSleepers) {
                sleep(runner());
                StepFrames(2, c.frame);
            }
            runner().steps = 0;
            runner().StartRoutine(c.body(runner()));
            if (amongSleepers)
                sleep(runner());
            ASSERT_EQ(runner().steps, 1);
            if (c.framesBeforeResume == -2) {  // resumes at the end of the frame it was started in
                Step(c.frame);
                EXPECT_EQ(runner().steps, 2);
                continue;
            }
            if (c.framesBeforeResume == -1) {  // condition: waits until the flag is raised
                StepFrames(5, c.frame);
                EXPECT_EQ(runner().steps, 1);
                flag = true;
                Step(c.frame);
                EXPECT_EQ(runner().steps, 2);
                continue;
            }
            StepFrames(c.framesBeforeResume, c.frame);
            EXPECT_EQ(runner().steps, 1);
            Step(c.frame);
            EXPECT_EQ(runner().steps, 2);
        }
}

TEST_F(RoutineTest, AnEndOfFrameWaitInALoopResumesOncePerFrame) {
    // The runner comes in as a parameter, not a capture: the lambda is a temporary that is gone
    // after this statement, while parameters live in the coroutine's frame.
    runner().StartRoutine([](Runner& r) -> Routine {
        for (;;) {
            co_await WaitForEndOfFrame();
            ++r.steps;
        }
    }(runner()));
    // A wait begun at the end of a frame must hold until the end of the next; if it were served at
    // once, this loop would never leave the first frame.
    StepFrames(3);
    EXPECT_EQ(runner().steps, 3);
}

TEST_F(RoutineTest, RoutinesOfOneComponentEndAndStopIndependently) {
    auto sleep = [](float seconds) -> Routine { co_await WaitForSeconds(seconds); };
    RoutineHandle shortOne = runner().StartRoutine(sleep(0.01f));
    RoutineHandle first = runner().StartRoutine(sleep(100.0f));
    RoutineHandle second = runner().StartRoutine(sleep(100.0f));
    StepFrames(2);
    EXPECT_TRUE(shortOne.finished());
    runner().StopRoutine(first);
    EXPECT_TRUE(first.finished());
    EXPECT_FALSE(second.finished());
    Step();
    runner().StopAllRoutines();
    EXPECT_TRUE(second.finished());
    EXPECT_EQ(Runtime::Get().runningRoutines(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsARoutineForGood) {
    runner().StartRoutine(runner().Counted());
    runner().gameObject().SetActive(false);
    Step();
    runner().gameObject().SetActive(true);
    StepFrames(3);
    EXPECT_EQ(runner().steps, 1);
    EXPECT_EQ(Runtime::Get().runningRoutines(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentAloneDoesNotStopIt) {
    runner().StartRoutine(runner().Counted());
    runner().SetEnabled(false);
    Step();
    EXPECT_EQ(runner().steps, 2);
}

TEST_F(RoutineTest, DestroyStopsTheRoutineAndRunsItsCleanUp) {
    auto guard = std::make_shared<int>(0);
    std::weak_ptr<int> watch = guard;
    // The routine's parameter becomes the sole owner of the int, so watch expires just when the
    // coroutine's frame is freed.
    runner().StartRoutine([](std::shared_ptr<int> held) -> Routine {
        co_await WaitForSeconds(100.0f);
        ++*held;
    }(std::move(guard)));
    EXPECT_FALSE(watch.expired());
    Destroy(runner().gameObject());
    Step();
    EXPECT_TRUE(watch.expired()) << "the routine's frame was freed";
}

TEST_F(RoutineTest, StopByNameHandleAndAll) {
    runner().StartRoutine("Counted");
    RoutineHandle byValue = runner().StartRoutine(runner().Counted());
    EXPECT_EQ(runner().steps, 2);
    runner().StopRoutine("Counted");  // only the one started by name
    Step();
    // Two starts gave 2; the one started by name is stopped, so the frame adds 1 from the other.
    EXPECT_EQ(runner().steps, 3);
    EXPECT_TRUE(byValue.finished());

    runner().steps = 0;
    RoutineHandle handle = runner().StartRoutine(runner().Counted());
    runner().StopRoutine(handle);
    EXPECT_TRUE(handle.finished());
    runner().StartRoutine(runner().Counted());
    runner().StartRoutine("Counted");
    runner().StopAllRoutines();
    Step();
    // Three starts gave 3, and all of them were stopped before the frame, so nothing is added.
    EXPECT_EQ(runner().steps, 3);
}

TEST_F(RoutineTest, StartByNameWithAnArgument) {
    runner().StartRoutine("CountedWith", 10);
    EXPECT_EQ(runner().steps, 10);
    Step();
    EXPECT_EQ(runner().steps, 11);
    EXPECT_FALSE(runner().StartRoutine("Missing").valid());
    // CountedWith takes an int, so a string is refused; with the missing name that makes two
    // errors.
    EXPECT_FALSE(runner().StartRoutine("CountedWith", std::string("text")).valid());
    EXPECT_EQ(log().Count(LogLevel::Error), 2);
}

TEST_F(RoutineTest, ARoutineCanAwaitAnotherAndStopItself) {
    std::string trace;
    runner().StartRoutine([](Runner& r, std::string& t) -> Routine {
        t += "outer ";
        co_await r.StartRoutine([](std::string& t2) -> Routine {
            t2 += "inner ";
            co_await WaitForSeconds(0.2f);
            t2 += "inner-done ";
        }(t));
        t += "outer-done ";
        r.StopAllRoutines();  // stopping the running routine ends it at its next wait
        co_await NextFrame();
        t += "never";
    }(runner(), trace));
    // Ten frames go far past the inner wait of 0.2 seconds, so "never" would have had time to
    // appear.
    StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(trace, "outer inner inner-done outer-done ");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    runner().StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken reply");
    }());
    runner().StartRoutine(runner().Counted());
    Step();
    EXPECT_EQ(runner().steps, 2);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "broken reply"));
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    runner().gameObject().SetActive(false);
    EXPECT_FALSE(runner().StartRoutine(runner().Counted()).valid());
    // Counted() has made the coroutine by now, but a refused start does not run even its first
    // step.
    EXPECT_EQ(runner().steps, 0);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "inactive"));
}

}  // namespace
}  // namespace engine::testing
