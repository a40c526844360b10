#include "tests/training/classes/ClassTest.h"

#include "app/state/AppGlobal.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"

namespace classtest {

using standins::backend::Connection;

void ClassTest::SetUp() {
    LoggedInAppTest::SetUp();
    AppGlobal::username = "骑行者";
}

void ClassTest::BindMachine(const char* address) {
    LoggedInAppTest::BindMachine(address, kFrame);
    KelvoDeviceAndroid::GetConnect();
    KelvoDeviceAndroid::GetDeviceType();
    // A failed assertion here only leaves this helper; the calling test runs on without a
    // connection.
    ASSERT_TRUE(KelvoGlobal::connect);
}

void ClassTest::LoseMachine() {
    plugin->link().LoseLink();
}

std::vector<standins::backend::ClassRecordRow> ClassTest::StoredRecords(const std::string& kind) {
    return backend->database().Transact(
        [&](Connection& c) { return standins::backend::ClassRecordTable(c).OfUser(userid, kind); });
}

void ClassTest::StoreRecord(const std::string& kind, const std::string& classname,
                            const std::string& addtime) {
    standins::backend::ClassRecordRow row;
    row.userid = userid;
    row.kind = kind;
    row.classname = classname;
    row.sporttime = "2340";
    row.calories = "120.5";
    row.distance = "12.25";
    row.avgpower = "72";
    row.avgheart = "128";
    // Each value list pairs by position with its time list, and the last time equals the sport
    // time, 2340 s.
    row.powerlist = "[0,68.33789,70.1]";
    row.powerlisttime = "[0,5,2340]";
    row.heartlist = "[100,120,150]";
    row.heartlisttime = "[0,5,2340]";
    row.addtime = addtime;
    backend->database().Transact(
        [&](Connection& c) { return standins::backend::ClassRecordTable(c).Add(row); });
}

}  // namespace classtest
