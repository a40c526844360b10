// The machine-name rules of the hall and the one filling of the live state's found lists.

#include <algorithm>
#include <string>
#include <vector>

#include "app/kit/FoundDeviceList.h"
#include "app/views/HallNameFilter.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/host/HostBridge.h"
#include "engine/host/HostPlugin.h"
#include "tests/support/EngineTest.h"

namespace {

using Kind = AppGlobal::DeviceType;
using Names = std::vector<std::string>;

// Lists and ServesMore are separate rules and can differ for one name: KelvoYN_HX0004 is not
// listed under More but does serve it, while KelvoYN_WT0003 does neither.
TEST(HallNameFilterTest, EachKindListsItsPrefixes) {
    struct Case {
        const char* name;
        std::vector<Kind> listedBy;
        bool servesMore;
    };
    const std::vector<Case> cases = {
        {"KelvoYN_HC0001", {Kind::Rowing, Kind::More}, true},
        {"KelvoYN_PT0002", {Kind::Bicycle, Kind::More}, true},
        {"KelvoYN_WT0003", {Kind::Bicycle}, false},
        {"KelvoYN_HX0004", {Kind::SkiMachine}, true},
        {"KelvoranYN_JSH0005", {Kind::Treadmill, Kind::More}, true},
        {"KelvoYN_HC", {Kind::Rowing, Kind::More}, true},  // the prefix alone
        {"KelvoYN_H", {}, false},                          // shorter than every prefix
        {"", {}, false},
        {"kelvoyn_hc0001", {}, false},  // case counts
        {"XKelvoYN_HC0001", {}, false},
        {"Heart band", {}, false},
    };
    const std::vector<Kind> kinds = {Kind::None,       Kind::Rowing,    Kind::Bicycle,
                                     Kind::SkiMachine, Kind::Treadmill, Kind::More};
    for (const Case& c : cases) {
        for (Kind kind : kinds) {
            // Each name is tried against all the kinds above, so a prefix that turns up under a
            // wrong kind fails as well. No row names None, so that kind has to list nothing.
            const bool expected = std::find(c.listedBy.begin(), c.listedBy.end(), kind) != c.listedBy.end();
            EXPECT_EQ(HallNameFilter::Lists(kind, c.name), expected)
                << c.name << " " << AppGlobal::DeviceTypeName(kind);
        }
        EXPECT_EQ(HallNameFilter::ServesMore(c.name), c.servesMore) << c.name;
    }
}

TEST(HallNameFilterTest, AConnectedMachineServesItsOwnKindOrMoreByName) {
    // For a single kind the type number decides: 209 serves rowing even with an empty name, and
    // 208 does not in spite of a rowing name.
    EXPECT_TRUE(HallNameFilter::Serves(Kind::Rowing, 209, ""));
    EXPECT_FALSE(HallNameFilter::Serves(Kind::Rowing, 208, "KelvoYN_HC0001"));
    // For More the results agree with ServesMore in the table above: the HX name serves it, the WT
    // name does not.
    EXPECT_TRUE(HallNameFilter::Serves(Kind::More, 210, "KelvoYN_HX0004"));
    EXPECT_FALSE(HallNameFilter::Serves(Kind::More, 208, "KelvoYN_WT0003"));
    // With no kind chosen nothing is served, even by a name that rowing would list.
    EXPECT_FALSE(HallNameFilter::Serves(Kind::None, 0, "KelvoYN_HC0001"));
}

// A plug-in that reports the given lists, absent where unset.
class ListPlugin : public engine::HostPlugin {
public:
    engine::HostStringArray names;
    engine::HostStringArray addresses;

    engine::HostAnswer Call(std::string_view method, std::span<const engine::HostArg>) override {
        if (method == "GetBluetoothDeviceNameList")
            return names;
        if (method == "GetBluetoothDeviceAddressList")
            return addresses;
        // Any other call gets an empty answer, so the device layer can start on this plug-in
        // although it offers only the two lists.
        return std::monostate{};
    }
};

class FoundDeviceListTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The plug-in goes in before AndroidInit, so the device layer already finds it when it
        // starts.
        engine::HostBridge::Install(plugin);
        KelvoDeviceAndroid::AndroidInit();
    }
    void TearDown() override { EngineTest::TearDown(); }
    // The test keeps its own pointer to the installed object, so setting names or addresses
    // between calls changes the next answer.
    std::shared_ptr<ListPlugin> plugin = std::make_shared<ListPlugin>();
};

TEST_F(FoundDeviceListTest, CopyAllTakesEveryEntryAsFarAsBothListsGo) {
    struct Case {
        const char* what;
        engine::HostStringArray names;
        engine::HostStringArray addresses;
        // False only where one of the lists is absent. Two empty lists count as copied.
        bool copied;
        Names expectedNames;
        Names expectedAddresses;
    };
    // Names and addresses pair up by position, and the shorter list sets the end: three names with
    // one address leave just a and 1.
    const std::vector<Case> cases = {
        {"both", Names{"a", "b"}, Names{"1", "2"}, true, {"a", "b"}, {"1", "2"}},
        {"more names", Names{"a", "b", "c"}, Names{"1"}, true, {"a"}, {"1"}},
        {"more addresses", Names{"a"}, Names{"1", "2"}, true, {"a"}, {"1"}},
        {"no names", std::nullopt, Names{"1"}, false, {}, {}},
        {"no addresses", Names{"a"}, std::nullopt, false, {}, {}},
        {"empty", Names{}, Names{}, true, {}, {}},
    };
    for (const Case& c : cases) {
        // Old entries are put in before each round, so an expected empty list shows that CopyAll
        // clears them even when it returns false.
        KelvoGlobal::deviceNameList = {"old"};
        KelvoGlobal::deviceAddressList = {"old"};
        plugin->names = c.names;
        plugin->addresses = c.addresses;
        EXPECT_EQ(FoundDeviceList::CopyAll(), c.copied) << c.what;
        EXPECT_EQ(KelvoGlobal::deviceNameList, c.expectedNames) << c.what;
        EXPECT_EQ(KelvoGlobal::deviceAddressList, c.expectedAddresses) << c.what;
    }
}

TEST_F(FoundDeviceListTest, AppendNewAddsAcceptedAddressesOnceInOrder) {
    KelvoGlobal::deviceNameList = {"KelvoYN_HC_old"};
    KelvoGlobal::deviceAddressList = {"0"};
    // Of these six pairs three are appended: other fails the name rule, address 0 is in the list
    // from the start, and the second 1 was added earlier in the same call. The addresses 1, 3 and
    // 4 remain.
    plugin->names =
        Names{"KelvoYN_HC_a", "other", "KelvoYN_HC_b", "KelvoYN_HC_old", "KelvoYN_HC_a", "KelvoYN_HC_c"};
    plugin->addresses = Names{"1", "2", "3", "0", "1", "4"};
    std::vector<int> counts;
    // The first function decides by name whether an entry is wanted; the second is told the length
    // of the list after each append.
    const int appended = FoundDeviceList::AppendNew(
        [](const std::string& name) { return HallNameFilter::Lists(Kind::Rowing, name); },
        [&](int count) { counts.push_back(count); });
    EXPECT_EQ(appended, 3);
    // The list starts with one entry, so the lengths reported are 2, 3 and 4, while the return
    // value counts just the three new ones.
    EXPECT_EQ(counts, (std::vector<int>{2, 3, 4}));
    // The earlier entry keeps its place in front and the new ones follow in the plug-in's order.
    // Both lists have to grow together, or a name would no longer match its address.
    EXPECT_EQ(KelvoGlobal::deviceAddressList, (Names{"0", "1", "3", "4"}));
    EXPECT_EQ(KelvoGlobal::deviceNameList,
              (Names{"KelvoYN_HC_old", "KelvoYN_HC_a", "KelvoYN_HC_b", "KelvoYN_HC_c"}));

    // Without addresses nothing is appended, although the rule below accepts every name. Unlike
    // CopyAll, which clears the lists in that case, this keeps the four entries.
    plugin->addresses = std::nullopt;
    EXPECT_EQ(FoundDeviceList::AppendNew([](const std::string&) { return true; }, [](int) {}), 0);
    EXPECT_EQ(KelvoGlobal::deviceAddressList.size(), 4u);
}

}  // namespace
