/*
 * Checks how an event list calls methods by name on its target components: in order, with
 * arguments, past entries that cannot run, and while an action changes the list. The fixture's two
 * receivers each record their calls as text, and the tests compare those records. The lists are
 * locals of the tests, while the components live on game objects.
 */
#include "engine/ui/EventList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using uitest::Receiver;

// A dialog button's action that empties its own list, as a dialog's OK does when it closes.
class Closer : public Component {
public:
    // Borrowed from the test, which must set it before Close runs.
    EventList* list = nullptr;
    int runs = 0;
    void Close() {
        ++runs;
        // This happens while Execute is still working through the same list.
        list->Clear();
    }

protected:
    void RegisterMethods(MethodTable& table) override {
        Component::RegisterMethods(table);
        table.Add("Close", &Closer::Close);
    }
};

class EventListTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        a = &GameObject::Create("A").AddComponent<Receiver>();
        b = &GameObject::Create("B").AddComponent<Receiver>();
    }
    Receiver* a = nullptr;
    Receiver* b = nullptr;
};

TEST_F(EventListTest, ExecutesEntriesInOrderWithTheirArguments) {
    EventList list;
    list.Add(*a, "Handle");
    list.Add(*b, "HandleWith", 7);
    list.Add(*a, "HandleWith", 3);
    list.Execute();
    // Each receiver has its own record: a's shows that its entries ran in order, and b's that the
    // 7 stayed with its own entry.
    EXPECT_EQ(a->calls, (std::vector<std::string>{"Handle", "HandleWith 3"}));
    EXPECT_EQ(b->calls, (std::vector<std::string>{"HandleWith 7"}));
}

TEST_F(EventListTest, MissingMethodIsLoggedAndSkipped) {
    EventList list;
    list.Add(*a, "NoSuchMethod");
    list.Add(*a, "Handle");
    list.Execute();
    EXPECT_EQ(a->calls, (std::vector<std::string>{"Handle"}));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "NoSuchMethod"));
}

TEST_F(EventListTest, ValidWhenSomeEntryCanRun) {
    struct Case {
        std::string name;
        std::vector<std::string> methods;
        // Tells the loop to destroy the target after the entries are added, so the list holds an
        // entry whose target is gone.
        bool destroyTarget;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"empty", {}, false, false},
        {"one good entry", {"Handle"}, false, true},
        {"only a missing method", {"Nope"}, false, false},
        {"a missing method and a good one", {"Nope", "Handle"}, false, true},
        {"target destroyed", {"Handle"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new target for each case keeps a destroyed one from affecting the next.
        auto& target = GameObject::Create("T").AddComponent<Receiver>();
        EventList list;
        for (const std::string& m : c.methods) list.Add(target, m);
        if (c.destroyTarget) {
            Destroy(target.gameObject());
            // Destruction takes effect at the end of the frame, so the list is checked only after
            // one has passed.
            Step();
        }
        EXPECT_EQ(list.IsValid(), c.valid);
        list.Execute();  // a destroyed target is skipped without harm
    }
}

TEST_F(EventListTest, RemoveTakesEveryMatchingEntry) {
    EventList list;
    list.Add(*a, "Handle");
    list.Add(*b, "Handle");
    list.Add(*a, "Handle");
    EXPECT_TRUE(list.Remove(*a, "Handle"));
    // The first call took both of a's entries, so a second finds nothing and returns false, and
    // only b's entry is left.
    EXPECT_FALSE(list.Remove(*a, "Handle"));
    ASSERT_EQ(list.size(), 1u);
    list.Execute();
    EXPECT_TRUE(a->calls.empty());
    EXPECT_EQ(b->calls.size(), 1u);
}

TEST_F(EventListTest, AnActionThatEmptiesTheListDoesNotCutTheRunShort) {
    auto& closer = GameObject::Create("Dialog").AddComponent<Closer>();
    EventList ok;
    closer.list = &ok;
    ok.Add(closer, "Close");
    ok.Add(*a, "Handle");
    ok.Execute();
    EXPECT_EQ(closer.runs, 1);
    EXPECT_EQ(a->calls.size(), 1u);  // the entry after the closing one still ran
    EXPECT_TRUE(ok.empty());
    // The list is empty now, so a second run calls nothing and the closer's count stays at 1.
    ok.Execute();
    EXPECT_EQ(closer.runs, 1);
}

}  // namespace
}  // namespace engine
