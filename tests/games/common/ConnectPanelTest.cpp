// The in-game connect panel with the simulated plug-in: the scan and its time-out, the search
// again, pages of rows over more than one page and a list that shrinks, connecting a row and the
// success that gives way to the scene's main panel; the connection icon and the search animation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/Templates.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "games/common/CommonBleConnectButtons.h"
#include "games/common/CommonBleConnectControl.h"
#include "games/common/KitScenes.h"
#include "tests/games/common/KitTest.h"

namespace {

using engine::GameObject;
using gamekit::CommonBleConnectControl;

// The panel's object name, from which the paths of its rows, buttons and dialog are built.
constexpr const char* kPanel = "CommonBleConnectPanel";
// The address of the machine that the simulated plug-in lists first, which is the one on Row0.
constexpr const char* kRowingAddress = "C4:7F:51:00:00:01";

// The tests change the simulated plug-in's machines or click the panel, then step time. The rows
// are filled at a periodic refresh, so a new list or page shows only after stepping past the next
// one.
class ConnectPanelTest : public KitTest {
protected:
    // The scene: its main panel (hidden), the connect panel, and the connection icon.
    static CommonBleConnectControl& StartWithPanel() {
        StartScene([](engine::Transform& ui) {
            GameObject& main = GameObject::Create("MainPanel", &ui);
            main.SetActive(false);
            GameObject* panel = engine::Templates::Instantiate(gamekit::KitTemplates::connectPanel, &ui);
            // Set before the first frame, because a machine that is already connected starts the
            // success message there, and that ends by showing this panel.
            panel->GetComponent<CommonBleConnectControl>()->pannelMain = &main;
            GameObject& icon = GameObject::Create("ConnectIcon", &ui);
            // This is neither of the names the icon gets on a change, 5d and 5x, so a test can
            // tell that nothing has touched it.
            icon.AddComponent<engine::UISprite>().SetSpriteName("ble_idle");
            icon.AddComponent<gamekit::CommonConnectState>();
        });
        return *At(kPanel).GetComponent<CommonBleConnectControl>();
    }
    static std::string Text(const std::string& path) {
        return At(path).GetComponent<engine::UILabel>()->text();
    }
    // The names on the rows that are shown, in row order.
    static std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        // A page has six rows; those without a device are hidden and therefore skipped.
        for (int i = 0; i < 6; ++i) {
            const std::string row = std::string(kPanel) + "/Row" + std::to_string(i);
            if (Shown(row))
                names.push_back(Text(row + "/LabelName"));
        }
        return names;
    }
    // Replaces the plug-in's whole list, also while a scan is running.
    void Nearby(int count) {
        std::vector<standins::SimNearbyMachine> machines;
        for (int i = 0; i < count; ++i) {
            // Counting from 100 keeps the last two digits at a fixed width for the address:
            // machine 12 is Device112 and its address ends in 12. The addresses stay distinct for
            // up to 100 machines.
            const std::string n = std::to_string(100 + i);
            machines.push_back(
                {"Device" + n, "AA:BB:CC:00:01:" + n.substr(1), standins::SimMachineKind::Rowing, 0});
        }
        plugin->link().SetNearbyMachines(machines);
    }
    // The range excludes its end: Devices(12, 13) is Device112 alone.
    static std::vector<std::string> Devices(int from, int to) {
        std::vector<std::string> names;
        for (int i = from; i < to; ++i) names.push_back("Device" + std::to_string(100 + i));
        return names;
    }
    // Steps past the next list refresh.
    static void Refresh() { StepSeconds(0.55f); }
};

TEST_F(ConnectPanelTest, ItScansListsEveryDeviceAndStopsAfterTenSeconds) {
    StartWithPanel();
    EXPECT_TRUE(plugin->link().scanning());
    EXPECT_TRUE(CommonBleConnectControl::isSearch);
    EXPECT_TRUE(Shown(std::string(kPanel) + "/Searching"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/SearchAgain"));

    StepSeconds(3);
    // Every kind of machine, unlike the hall.
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"KelvoYN_HC0001", "KelvoYN_PT0002", "KelvoYN_WT0003",
                                                       "KelvoYN_HX0004", "KelvoranYN_JSH0005"}));
    EXPECT_EQ(Text(std::string(kPanel) + "/Row0/LabelAddress"), kRowingAddress);
    EXPECT_EQ(At(std::string(kPanel) + "/Row4").GetComponent<gamekit::CommonButtonConnectBle>()->bleId, 4);

    // 9.9 s in all, so the scan is still on; the next 0.2 s take it past its ten seconds.
    StepSeconds(6.9f);
    EXPECT_TRUE(plugin->link().scanning());
    StepSeconds(0.2f);
    EXPECT_FALSE(plugin->link().scanning());
    EXPECT_FALSE(CommonBleConnectControl::isSearch);
    EXPECT_FALSE(Shown(std::string(kPanel) + "/Searching"));
    EXPECT_TRUE(Shown(std::string(kPanel) + "/SearchAgain"));
    EXPECT_EQ(ListedNames().size(), 5u);  // the rows keep what they show

    ASSERT_TRUE(Click(std::string(kPanel) + "/SearchAgain"));
    EXPECT_TRUE(plugin->link().scanning());
    EXPECT_TRUE(CommonBleConnectControl::isSearch);
    // The second search gets a full ten seconds of its own.
    StepSeconds(10.1f);
    EXPECT_FALSE(plugin->link().scanning());
}

// With an empty list there is no next page, so the index has to stay at 0 and not move to a page
// without rows.
TEST_F(ConnectPanelTest, NothingFoundHidesTheRowsAndOffersASearchAgain) {
    Nearby(0);
    StartWithPanel();
    Refresh();
    EXPECT_TRUE(ListedNames().empty());
    ASSERT_TRUE(Click(std::string(kPanel) + "/PageNext"));
    EXPECT_EQ(CommonBleConnectControl::index, 0);
    StepSeconds(10);
    EXPECT_TRUE(Shown(std::string(kPanel) + "/SearchAgain"));
}

// Thirteen devices make pages of 6, 6 and 1, with index 0 to 2. A click changes the index at once
// and the rows at the next refresh. Neither button wraps at its end.
TEST_F(ConnectPanelTest, PagesOfSixRowsAndAListThatShrinks) {
    Nearby(13);
    StartWithPanel();
    Refresh();
    EXPECT_EQ(ListedNames(), Devices(0, 6));

    const std::string next = std::string(kPanel) + "/PageNext";
    const std::string last = std::string(kPanel) + "/PageLast";
    ASSERT_TRUE(Click(next));
    EXPECT_EQ(ListedNames(), Devices(0, 6));  // the new page shows at the next refresh
    Refresh();
    EXPECT_EQ(ListedNames(), Devices(6, 12));
    ASSERT_TRUE(Click(next));
    Refresh();
    EXPECT_EQ(ListedNames(), Devices(12, 13));
    // bleId is the position in the whole list, not on the page: two full pages of six and row 0
    // give 12.
    EXPECT_EQ(At(std::string(kPanel) + "/Row0").GetComponent<gamekit::CommonButtonConnectBle>()->bleId, 12);
    ASSERT_TRUE(Click(next));
    EXPECT_EQ(CommonBleConnectControl::index, 2);  // the last page
    ASSERT_TRUE(Click(last));
    EXPECT_EQ(CommonBleConnectControl::index, 1);
    // Back to the last page, so that the shorter list leaves the index beyond its end.
    ASSERT_TRUE(Click(next));

    // The plug-in's list shrinks to one page: the page comes back within the list.
    Nearby(4);
    Refresh();
    // Four devices fill one page, so index 2 is brought back to 0.
    EXPECT_EQ(CommonBleConnectControl::index, 0);
    EXPECT_EQ(ListedNames(), Devices(0, 4));
    ASSERT_TRUE(Click(last));
    EXPECT_EQ(CommonBleConnectControl::index, 0);
}

// The click hands the row's address to the plug-in and opens the dialog in its loading state. The
// connection comes some frames later and turns the dialog to its success state, and after about a
// second the main panel takes over.
TEST_F(ConnectPanelTest, ARowConnectsItsMachineAndTheSceneGoesOn) {
    StartWithPanel();
    StepSeconds(1);
    const std::string row = std::string(kPanel) + "/Row0";
    ASSERT_EQ(Text(row + "/LabelName"), "KelvoYN_HC0001");
    ASSERT_TRUE(Click(row));
    const auto binds = plugin->record().CallsTo("ConnectBluetoothDevice");
    // A single click must ask for the connection once.
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds[0].args, std::vector<engine::HostArg>{std::string(kRowingAddress)});
    EXPECT_TRUE(Shown(std::string(kPanel) + "/Dialog"));
    EXPECT_TRUE(Shown(std::string(kPanel) + "/Dialog/DialogLoading"));
    EXPECT_EQ(Text(std::string(kPanel) + "/Dialog/LabelHint"), "正在连接蓝牙，请等待...");

    // The plug-in reports the connection on its own time, so the test steps until the flag is set,
    // up to a limit.
    ASSERT_TRUE(engine::Loop::StepUntil([] { return KelvoGlobal::connect; }, 120));
    EXPECT_EQ(Text(std::string(kPanel) + "/Dialog/LabelHint"), "蓝牙连接成功！");
    EXPECT_FALSE(Shown(std::string(kPanel) + "/Dialog/DialogLoading"));
    EXPECT_TRUE(Shown(std::string(kPanel) + "/Dialog/DialogState"));
    EXPECT_TRUE(CommonBleConnectControl::isConnect);
    EXPECT_EQ(At("ConnectIcon").GetComponent<engine::UISprite>()->spriteName(), "5d");

    // The success message stays for about a second: the panel is still there after 0.9 s and gone
    // after 1.1 s.
    StepSeconds(0.9f);
    EXPECT_TRUE(Shown(kPanel));
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_TRUE(Shown("MainPanel"));
    // Ready for the next time it is shown.
    EXPECT_TRUE(At(std::string(kPanel) + "/Dialog/DialogLoading").activeSelf());
    // The object's own flag is read, because the whole panel is hidden by now and hides everything
    // under it.
    EXPECT_FALSE(At(std::string(kPanel) + "/Dialog/DialogState").activeSelf());
}

// The connection is made before the scene exists, so the panel sees no change of state and must
// look at the current one when it starts.
TEST_F(ConnectPanelTest, AMachineConnectedBeforeTheSceneIsGreetedInTheFirstFrame) {
    KelvoDeviceAndroid::ConnectBluetoothDevice(kRowingAddress);
    StepSeconds(1.5f);
    // The 1.5 s before this let the connection complete.
    StartWithPanel();
    EXPECT_EQ(Text(std::string(kPanel) + "/Dialog/LabelHint"), "蓝牙连接成功！");
    StepSeconds(1.05f);
    EXPECT_TRUE(Shown("MainPanel"));
    EXPECT_FALSE(Shown(kPanel));
}

// The icon is set on a change of the connection and not by its mere state, which is why it keeps
// the scene's own sprite while nothing is connected.
TEST_F(ConnectPanelTest, TheIconChangesOnlyWithTheConnection) {
    StartWithPanel();
    const engine::UISprite& icon = *At("ConnectIcon").GetComponent<engine::UISprite>();
    StepSeconds(1);
    EXPECT_EQ(icon.spriteName(), "ble_idle");  // no change while the state stays
    KelvoDeviceAndroid::ConnectBluetoothDevice(kRowingAddress);
    ASSERT_TRUE(engine::Loop::StepUntil([] { return KelvoGlobal::connect; }, 120));
    EXPECT_EQ(icon.spriteName(), "5d");
    // The loss also reaches the flag some frames later, so it is waited for like the connection.
    plugin->link().LoseLink();
    ASSERT_TRUE(engine::Loop::StepUntil([] { return !KelvoGlobal::connect; }, 10));
    EXPECT_EQ(icon.spriteName(), "5x");
}

// The animation repeats after five steps. Each step takes a fifteenth off the icon's scale and
// shows one more pair of arrows, up to four; the fifth shows none, and the next returns to full
// size with one pair.
TEST_F(ConnectPanelTest, TheSearchAnimationShrinksTheIconAndAddsAPairAStep) {
    StartWithPanel();
    const auto& animation =
        *At(std::string(kPanel) + "/Searching").GetComponent<gamekit::CommonTimedBleAnimation>();
    // A pair counts only if both its arrows are on, so a lone left or right one makes the number
    // wrong.
    const auto shownPairs = [&] {
        int shown = 0;
        for (std::size_t i = 0; i < animation.left.size(); ++i)
            shown +=
                animation.left[i]->gameObject().activeSelf() && animation.right[i]->gameObject().activeSelf();
        return shown;
    };
    // Inside this test the name hides the Step() that advances a frame, so time is advanced with
    // StepSeconds.
    struct Step {
        float scale;
        int pairs;
        std::string firstArrow;
    };
    const std::vector<Step> steps = {{1, 1, "4d"},         {14.f / 15, 2, "4d"}, {13.f / 15, 3, "4d"},
                                     {12.f / 15, 4, "4d"}, {11.f / 15, 0, "4d"}, {1, 1, "4d"}};
    // The state is checked before time moves, as the first step already shows once the panel has
    // started.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(animation.ble->transform().localScale().x, steps[i].scale, 1e-5f);
        EXPECT_EQ(shownPairs(), steps[i].pairs);
        EXPECT_EQ(animation.ble->spriteName(), "5d");
        EXPECT_EQ(animation.left[0]->spriteName(), steps[i].firstArrow);
        // One animation step lasts 0.2 s, here four frames of 0.05 s.
        StepSeconds(0.2f, 0.05f);
    }
    // The arrows differ along the row: the first has 4d and the fourth 1d.
    EXPECT_EQ(animation.left[3]->spriteName(), "1d");
}

}  // namespace
