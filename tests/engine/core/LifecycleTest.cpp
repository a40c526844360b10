/*
 * Pins down the order in which components get their hooks, and the moment at which activation,
 * destruction and scene loads take effect. Recorder components write entries of the form
 * label.Hook into the fixture's journal, which a test compares whole or filtered to some hooks.
 * Many tests clear the journal after the set-up, so that it holds just the effects of the step
 * under test. Destroy and LoadScene are requests carried out at the end of a frame, so a Step
 * stands between the call and the check.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

// Records only the hooks named in `keep`, so a case can look at the order it cares about.
std::vector<std::string> Only(const Journal& journal, const std::vector<std::string>& keep) {
    std::vector<std::string> kept;
    for (const auto& e : journal.entries()) {
        // Takes the part after the first dot. Without a dot, find returns npos, npos + 1 wraps to
        // 0, and the entire entry is compared.
        std::string hook = e.substr(e.find('.') + 1);
        if (std::find(keep.begin(), keep.end(), hook) != keep.end())
            kept.push_back(e);
    }
    return kept;
}

struct Early : Component {
    // Lower numbers update first, so this goes ahead of components that state no order, even ones
    // added before it.
    static constexpr int kExecutionOrder = -10;
    Journal* journal = nullptr;
    void Update() override { journal->Add("early"); }
};

class LifecycleTest : public EngineTest {
protected:
    Journal journal;

    // Journal and label are set once AddComponent has returned. In a template or scene builder
    // Awake comes later than that, which is why the tests can find it in the journal.
    Recorder& Add(GameObject& object, const std::string& label) {
        auto& r = object.AddComponent<Recorder>();
        r.journal = &journal;
        r.label = label;
        return r;
    }
};

TEST_F(LifecycleTest, BuildsAwakeEveryComponentBeforeEnablingAny) {
    // The parent is null when the scene builds the pair, which makes Root a top-level object.
    auto build = [this](Transform* parent) -> GameObject& {
        auto& root = GameObject::Create("Root", parent);
        Add(root, "a");
        Add(GameObject::Create("Child", &root.transform()), "b");
        return root;
    };
    Templates::Register("Pair", build);
    // The same builder serves as template and as scene, so both ways must give the same order.
    SceneManager::Register("Scene", [build] { build(nullptr); });
    // Awake reaches the whole tree, parent before child, before the first OnEnable. OnEnable may
    // therefore count on the other components of the tree being awake.
    const std::string expected = "a.Awake b.Awake a.OnEnable b.OnEnable";

    Templates::Instantiate("Pair");
    EXPECT_EQ(journal.Joined(), expected);
    journal.Clear();
    ASSERT_TRUE(SceneManager::LoadSceneImmediately("Scene"));
    EXPECT_EQ(Only(journal, {"Awake", "OnEnable"}),
              (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
    EXPECT_EQ(Templates::Instantiate("Missing"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Missing"));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    auto& object = GameObject::Create("Object");
    Add(object, "r");
    // Two frames, so that a second Start would show.
    StepFrames(2);
    EXPECT_EQ(Only(journal, {"Start", "Update"}),
              (std::vector<std::string>{"r.Start", "r.Update", "r.Update"}));
}

TEST_F(LifecycleTest, ActivationCases) {
    struct Case {
        const char* name;
        // Runs on an active parent and child right after the journal is cleared, so expected lists
        // just what this step causes.
        std::function<void(GameObject& parent, GameObject& child)> act;
        std::string expected;
    };
    std::vector<Case> cases = {
        {"deactivating the parent disables the child",
         [](GameObject& parent, GameObject&) { parent.SetActive(false); }, "c.OnDisable"},
        {"reactivation enables again",
         [](GameObject& parent, GameObject&) {
             parent.SetActive(false);
             parent.SetActive(true);
         },
         "c.OnDisable c.OnEnable"},
        {"an inactive child stays quiet when its parent flips",
         [](GameObject& parent, GameObject& child) {
             // This is what causes the single OnDisable. The child's own flag stays off, so the
             // parent going off and on adds nothing.
             child.SetActive(false);
             parent.SetActive(false);
             parent.SetActive(true);
         },
         "c.OnDisable"},
        {"setting the same value twice does nothing",
         [](GameObject&, GameObject& child) {
             child.SetActive(true);
             child.SetActive(true);
         },
         ""},
        {"moving under an inactive parent disables",
         [](GameObject&, GameObject& child) {
             auto& other = GameObject::Create("Other");
             other.SetActive(false);
             // The child's own flag stays on; it becomes inactive because of what is now above it.
             child.transform().SetParent(&other.transform());
         },
         "c.OnDisable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& parent = GameObject::Create("Parent");
        auto& child = GameObject::Create("Child", &parent.transform());
        Add(child, "c");
        journal.Clear();
        c.act(parent, child);
        EXPECT_EQ(journal.Joined(), c.expected);
        Destroy(parent);
        // Carries out the destruction now, so its hooks land in the journal before the next case
        // clears it.
        Step();
    }
}

TEST_F(LifecycleTest, AwakeWaitsForTheFirstActivation) {
    auto& object = GameObject::Create("Sleeper");
    // Switched off before the component is added, which holds Awake back.
    object.SetActive(false);
    Add(object, "s");
    StepFrames(2);
    EXPECT_EQ(journal.Joined(), "");
    // Both hooks come inside this call, with no frame in between.
    object.SetActive(true);
    EXPECT_EQ(journal.Joined(), "s.Awake s.OnEnable");
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNeitherEnabledNorUpdated) {
    SceneManager::Register("Scene", [this] {
        auto& object = GameObject::Create("Object");
        // Disabled while the scene is still being built, before the hooks run, so Awake comes and
        // OnEnable does not.
        Add(object, "r").SetEnabled(false);
    });
    ASSERT_TRUE(SceneManager::LoadSceneImmediately("Scene"));
    StepFrames(2);
    EXPECT_EQ(journal.Joined(), "r.Awake");
    // OnEnable follows from this, and Start, held back until now, comes in the next frame ahead of
    // Update.
    GameObject::Find("Object")->GetComponent<Recorder>()->SetEnabled(true);
    Step();
    EXPECT_EQ(journal.Joined(), "r.Awake r.OnEnable r.Start r.Update r.LateUpdate");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto& object = GameObject::Create("Doomed");
    Recorder& r = Add(object, "d");
    // A Ref turns false when its target goes. The plain references object and r must not be used
    // after the frame that destroys them.
    Ref<GameObject> ref(&object);
    Ref<Recorder> componentRef(&r);
    Step();
    journal.Clear();
    Destroy(object);
    EXPECT_TRUE(ref) << "still there for the rest of the frame";
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr) << "but no longer found";
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    // The doomed object still gets the Update and LateUpdate of its last frame, then is disabled,
    // then destroyed.
    EXPECT_EQ(journal.Joined(), "d.Update d.LateUpdate d.OnDisable d.OnDestroy");
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildrenAndADelayWaits) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent.transform());
    Ref<GameObject> childRef(&child);
    // Checked at 0.4 s and at 0.6 s, which leaves room for frame rounding on both sides of the
    // delay.
    Destroy(parent, 0.5f);
    StepSeconds(0.4f);
    EXPECT_TRUE(childRef);
    StepSeconds(0.2f);
    EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    auto& object = GameObject::Create("Object");
    Recorder& r = Add(object, "r");
    Destroy(r);
    Step();
    // Safe to ask, because the object itself was not destroyed.
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(GameObject::Find("Object"), nullptr);
}

TEST_F(LifecycleTest, ExecutionOrderThenCreationOrder) {
    struct Plain : Component {
        Journal* journal = nullptr;
        std::string label;
        void Update() override { journal->Add(label); }
    };
    auto& object = GameObject::Create("Object");
    auto& first = object.AddComponent<Plain>();
    first.journal = &journal;
    first.label = "first";
    // Added between the two others yet expected first. Those two share an order and keep the
    // sequence in which they were added.
    object.AddComponent<Early>().journal = &journal;
    auto& second = object.AddComponent<Plain>();
    second.journal = &journal;
    second.label = "second";
    Step();
    EXPECT_EQ(journal.Joined(), "early first second");
}

// Counts the four per-frame hooks; the classes below declare them in every way a class can.
struct HookCounts {
    int update = 0, lateUpdate = 0, fixedUpdate = 0, overlay = 0;
};
struct PublicHooks : Component {
    HookCounts* counts = nullptr;
    void Update() override { ++counts->update; }
    void LateUpdate() override { ++counts->lateUpdate; }
    void FixedUpdate() override { ++counts->fixedUpdate; }
    void OnGUI() override { ++counts->overlay; }
};
class ProtectedHooks : public Component {
public:
    HookCounts* counts = nullptr;

protected:
    void Update() override { ++counts->update; }
    void LateUpdate() override { ++counts->lateUpdate; }
    void FixedUpdate() override { ++counts->fixedUpdate; }
    void OnGUI() override { ++counts->overlay; }
};
class PrivateHooks : public Component {
public:
    HookCounts* counts = nullptr;

private:
    // C++ checks access where a name is used, not when a virtual call is dispatched, so a private
    // override is still reached through the base class.
    void Update() override { ++counts->update; }
    void LateUpdate() override { ++counts->lateUpdate; }
    void FixedUpdate() override { ++counts->fixedUpdate; }
    void OnGUI() override { ++counts->overlay; }
};
class InheritedHooks final : public ProtectedHooks {};
class ReDeclaredHooks final : public ProtectedHooks {
protected:
    // Hands over to the base once, so the count stays at one per frame. The other three hooks are
    // inherited.
    void Update() override { ProtectedHooks::Update(); }
};

// Gives every component type a function of the same signature, so the table can hold them as plain
// function pointers.
template <class T>
void AddCounted(GameObject& object, HookCounts& counts) {
    object.AddComponent<T>().counts = &counts;
}

TEST_F(LifecycleTest, EveryFrameHookRunsWhereverTheClassDeclaresIt) {
    struct Case {
        const char* name;
        void (*add)(GameObject&, HookCounts&);
    };
    const std::vector<Case> cases = {
        {"public", AddCounted<PublicHooks>},
        {"protected", AddCounted<ProtectedHooks>},
        {"private", AddCounted<PrivateHooks>},
        {"in a base only", AddCounted<InheritedHooks>},
        {"in a base and again", AddCounted<ReDeclaredHooks>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The component keeps a pointer to this local. The Destroy and Step that close the round
        // must therefore finish before it goes out of scope.
        HookCounts counts;
        GameObject& object = GameObject::Create(c.name);
        c.add(object, counts);
        StepFrames(3, 0.02f);  // one fixed step per frame
        EXPECT_EQ(counts.update, 3);
        EXPECT_EQ(counts.lateUpdate, 3);
        EXPECT_EQ(counts.fixedUpdate, 3);
        EXPECT_EQ(counts.overlay, 3);
        Destroy(object);
        Step();
    }
}

// A component with one routine and one timed call that both say when they run.
class Busy : public Component {
public:
    Journal* journal = nullptr;
    std::string label;
    RoutineHandle routine;

    void Ring() { journal->Add(label + ".ring"); }

protected:
    // Ties the string passed to Invoke to the method that it should call.
    void RegisterMethods(MethodTable& table) override { table.Add("Ring", &Busy::Ring); }
    void Start() override {
        // The routine and the timed call both wait 0.05 s, which two frames of 0.02 s do not reach
        // and three do. That leaves time to destroy or deactivate before either is due.
        routine = StartRoutine(Tick());
        Invoke("Ring", 0.05f);
    }
    void OnDestroy() override {
        // The flags print as 0 and 1. The expected 0 and 1 mean that the timed call and the
        // routine have ended before this hook runs.
        journal->Add(label + ".OnDestroy invoking=" + std::to_string(IsInvoking()) +
                     " routine-finished=" + std::to_string(routine.finished()));
    }

private:
    Routine Tick() {
        // What follows the wait uses members of the component, so the routine must not resume once
        // the component is gone.
        co_await WaitForSeconds(0.05f);
        journal->Add(label + ".tick");
    }
};

TEST_F(LifecycleTest, DestroyEndsOnlyTheDestroyedComponentsRoutinesAndTimedCalls) {
    auto& parent = GameObject::Create("Parent");
    std::vector<Busy*> busy;
    for (const char* label : {"a", "b", "c", "d"}) {
        Busy& b = GameObject::Create(label, &parent.transform()).AddComponent<Busy>();
        b.journal = &journal;
        b.label = label;
        busy.push_back(&b);
    }
    // Runs Start on all four, so each has a routine and a timed call waiting when two of them are
    // destroyed.
    Step(0.02f);
    Destroy(busy[1]->gameObject());
    Destroy(*busy[3]);  // the component alone
    Step(0.02f);
    EXPECT_EQ(journal.Joined(),
              "b.OnDestroy invoking=0 routine-finished=1 d.OnDestroy invoking=0 routine-finished=1");
    journal.Clear();
    StepFrames(3, 0.02f);
    // The survivors' routines come first, then their timed calls, each group in the order in which
    // it was started.
    EXPECT_EQ(journal.Joined(), "a.tick c.tick a.ring c.ring");

    std::vector<std::string> children;
    // Object b is gone from the list, while d remains because it lost just its component.
    for (Transform* child : parent.transform().children()) children.push_back(child->gameObject().name());
    EXPECT_EQ(children, (std::vector<std::string>{"a", "c", "d"})) << "the others keep their order";
    // Nothing may stay queued for the destroyed components, and the survivors' work is done.
    EXPECT_EQ(Runtime::Get().runningRoutines(), 0u);
    EXPECT_EQ(Runtime::Get().pendingTimedCalls(), 0u);
}

TEST_F(LifecycleTest, DeactivatingASubtreeStopsOnlyItsRoutines) {
    auto& panel = GameObject::Create("Panel");
    auto& row = GameObject::Create("Row", &panel.transform());
    auto& other = GameObject::Create("Other");
    std::vector<Busy*> busy;
    for (GameObject* o : {&panel, &row, &other}) {
        Busy& b = o->AddComponent<Busy>();
        b.journal = &journal;
        b.label = o->name();
        busy.push_back(&b);
    }
    Step(0.02f);
    // Row goes inactive along with Panel, its parent; Other stands outside and keeps its routine.
    panel.SetActive(false);
    StepFrames(3, 0.02f);
    EXPECT_EQ(journal.Joined(), "Other.tick Panel.ring Row.ring Other.ring")
        << "timed calls go on while inactive; routines do not";
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyKeptObjectsAndTakesEffectAtTheEndOfTheFrame) {
    SceneManager::Register("First", [] { GameObject::Create("FirstThing"); });
    SceneManager::Register("Second", [] { GameObject::Create("SecondThing"); });
    ASSERT_TRUE(SceneManager::LoadSceneImmediately("First"));
    auto& kept = GameObject::Create("Kept");
    GameObject::Create("KeptChild", &kept.transform());
    // Named for the parent alone, yet KeptChild has to survive with it.
    DontDestroyOnLoad(kept);

    SceneManager::LoadScene("Second");
    EXPECT_NE(GameObject::Find("FirstThing"), nullptr) << "the load waits for the end of the frame";
    Step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Second");
    // Scenes are numbered from 0 in the order they were registered, so Second is 1.
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
    EXPECT_EQ(GameObject::Find("FirstThing"), nullptr);
    EXPECT_NE(GameObject::Find("SecondThing"), nullptr);
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_NE(GameObject::Find("KeptChild"), nullptr);
}

TEST_F(LifecycleTest, UnknownSceneLogsAndLoadsNothing) {
    SceneManager::Register("Only", [] {});
    ASSERT_TRUE(SceneManager::LoadSceneImmediately("Only"));
    SceneManager::LoadScene("Missing");
    SceneManager::LoadScene(7);
    // An unknown name gives an operation that reports itself as not valid, so callers can test for
    // it.
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Missing").valid());
    Step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Only");
    // One error each for the unknown name, the index out of range and the background load.
    EXPECT_EQ(log().Count(LogLevel::Error), 3);
}

TEST_F(LifecycleTest, BackgroundLoadRisesToNineTenthsAndWaitsForActivation) {
    SceneManager::Register("Start", [] {});
    SceneManager::Register("Target", [] { GameObject::Create("TargetThing"); });
    ASSERT_TRUE(SceneManager::LoadSceneImmediately("Start"));
    SceneManager::SetBackgroundProgressPerFrame(0.25f);
    AsyncOperation op = SceneManager::LoadSceneAsync("Target");
    // Holds the switch back, so the loop can watch the finished load wait.
    op.SetAllowSceneActivation(false);
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Step();
        seen.push_back(op.progress());
    }
    // Steps of 0.25 are exact in a float, so comparing with == works. The fourth step would reach
    // 1.0 but stops at 0.9 while activation is forbidden.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "Start");
    op.SetAllowSceneActivation(true);
    // Permission alone does not switch scenes; the next frame does.
    Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeSceneName(), "Target");
    EXPECT_NE(GameObject::Find("TargetThing"), nullptr);
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnlyAndTransformFindSeesAll) {
    auto& root = GameObject::Create("Root");
    auto& panel = GameObject::Create("Panel", &root.transform());
    GameObject::Create("Label", &panel.transform());
    panel.SetActive(false);
    // Label was not switched off itself; it is hidden from the search by its inactive parent.
    EXPECT_EQ(GameObject::Find("Label"), nullptr);
    // The path is followed one child at a time from root, whether or not the objects are active.
    ASSERT_NE(root.transform().Find("Panel/Label"), nullptr);
    EXPECT_EQ(root.transform().Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root.transform().Find("Label"), nullptr) << "a name finds direct children only";
}

TEST_F(LifecycleTest, GetComponentInChildrenAndParent) {
    auto& root = GameObject::Create("Root");
    auto& child = GameObject::Create("Child", &root.transform());
    auto& grandchild = GameObject::Create("Grandchild", &child.transform());
    Recorder& deep = grandchild.AddComponent<Recorder>();
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &deep);
    // The search upwards starts at the object itself, so it finds its own component.
    EXPECT_EQ(grandchild.GetComponentInParent<Recorder>(), &deep);
    child.SetActive(false);
    // The grandchild is inactive through its parent and is skipped. Passing true includes inactive
    // objects.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &deep);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 1u);
}

TEST_F(LifecycleTest, ResetDestroysEverythingWithHooks) {
    auto& object = GameObject::Create("Object");
    Add(object, "r");
    Step();
    // Drops the entries from the set-up and the first frame, leaving what Reset causes.
    journal.Clear();
    // Works at once, without a Step, and still calls the closing hooks in their usual order.
    Loop::Reset();
    EXPECT_EQ(journal.Joined(), "r.OnDisable r.OnDestroy");
    EXPECT_EQ(GameObject::Find("Object"), nullptr);
}

}  // namespace
}  // namespace engine::testing
